// Declarations of the triggers that stage eSocial events from the program's
// registers: which source columns fire them and which staging columns they
// write, with the names of the objects they generate. The code of each
// trigger comes from the generator installed as TGeradorTriggersESocial.
#pragma once

#include "core/dictionary/TriggerESocial.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

namespace kelpo::core::esocial {

enum TAcaoDePara { taInsert, taUpdate, taDelete, taNovaValidade };

// The staging column a source column writes on one action; empty writes nothing.
struct TDePara {
  QString campo;
  TAcaoDePara acao = taInsert;
};

// A source column of the trigger and the staging columns it writes.
struct TCampoRelacao {
  QString nome;
  int tamanho = -1;        // -1: the value is copied whole
  bool calculado = false;  // fires the trigger, its value is not copied
  std::vector<TDePara> dePara;
  void AddDePara(std::initializer_list<TDePara> lista) { dePara.insert(dePara.end(), lista); }
};

class TTriggerESocial;

// Renders the code of a declaration's triggers; null: nothing to install.
struct TGeradorTriggersESocial {
  std::function<std::unique_ptr<TTrigger>(const TTriggerESocial&)> principal;
  std::function<std::unique_ptr<TTrigger>(const TTriggerESocial&)> controleStatus;
};

class TTriggerESocial : public core::TTriggerESocial, public IGeradorTriggerESocial {
 public:
  // `versao` as "02_04_01", `evento` as "S-2205".
  TTriggerESocial(const QString& tabelaOrigem, const QString& tabelaESocial, const QString& versao,
                  const QString& evento);

  TCampoRelacao& AddCampo(const QString& nome, int tamanho = -1);
  TCampoRelacao& AddCampoCalculado(const QString& nome, int tamanho = -1);
  void AddVariavel(const QString& declaracao) { variaveis_ << declaracao; }
  void SetSQLHierarquia(const QString& sql);
  void SetSubCadastro(bool v) { subCadastro_ = v; }
  void SetFKSubCadastro(const QString& campo) { fkSubCadastro_ = campo; }
  void SetNomeAbreviado(const QString& nome) { nomeAbreviado_ = nome.left(15); }
  void SetRegistroTemporario(bool v) { registroTemporario_ = v; }

  // Everything of this declaration, for another staging table and version.
  std::unique_ptr<TTriggerESocial> copiar(const QString& tabelaESocial, const QString& versao) const;

  QString tabelaOrigem() const { return tabelaOrigem_; }
  QString versao() const { return versao_; }
  QString evento() const { return evento_; }
  QString nomeAbreviado() const { return nomeAbreviado_; }
  QString fkSubCadastro() const { return fkSubCadastro_; }
  bool registroTemporario() const { return registroTemporario_; }
  QString sqlHierarquia() const { return sqlHierarquia_; }
  const QStringList& variaveis() const { return variaveis_; }
  const std::vector<TCampoRelacao>& campos() const { return campos_; }
  // The columns code can name: a column declared by a blank name is kept in
  // the declaration and left out here.
  std::vector<TCampoRelacao> camposGerados() const;
  // "PCK_KELPO_ESOCIAL_V02_04_01" and "p_<short name>_v02_04_01".
  QString nomePacote() const;
  QString nomeProcedure() const;

  QString GetNomeTrigger() const override;
  QString GetTabelaPaiESocial() const override { return tabelaESocial_; }
  std::unique_ptr<TTrigger> GetTrigger() const override;
  std::unique_ptr<TTrigger> GetTriggerContoleStatus() const override;
  QString GetNomeTriggerControleStatus() const override;
  bool GetSubCadastro() const override { return subCadastro_; }
  bool isValidacaoExclusao() const override { return false; }

 protected:
  virtual std::unique_ptr<TTriggerESocial> novo(const QString& tabelaESocial, const QString& versao) const;

 private:
  TCampoRelacao& adicionar(const QString& nome, int tamanho, bool calculado);

  QString tabelaOrigem_, tabelaESocial_, versao_, evento_;
  QString nomeAbreviado_, fkSubCadastro_, sqlHierarquia_;
  bool subCadastro_ = false, registroTemporario_ = false;
  QStringList variaveis_;
  std::vector<TCampoRelacao> campos_;
};

// Refuses deleting a source row whose event the government already received.
class TTriggerESocialValidacaoExclusao : public TTriggerESocial {
 public:
  using TTriggerESocial::TTriggerESocial;
  bool isValidacaoExclusao() const override { return true; }
  QString GetNomeTriggerControleStatus() const override { return {}; }

 protected:
  std::unique_ptr<TTriggerESocial> novo(const QString& tabelaESocial, const QString& versao) const override;
};

}  // namespace kelpo::core::esocial

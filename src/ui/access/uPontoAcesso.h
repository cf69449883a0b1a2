// Access points and their operations: the vocabulary every access catalogue
// speaks. A right is a point's key times an operation code for one user
// group; the catalogue of the module the user works in answers for it.
#pragma once

#include "core/util/Item.h"

#include <QString>
#include <array>
#include <map>
#include <memory>
#include <vector>

namespace kelpo::ui {

class TOperacao {
 public:
  TOperacao(const QString& nome, const QString& descricao) : FNome(nome), FDescricao(descricao) {}
  const QString& getNome() const { return FNome; }
  const QString& getDescricao() const { return FDescricao; }

 private:
  QString FNome;  // case-sensitive, at most 100 characters
  QString FDescricao;
};

class TPontoAcesso {
 public:
  TPontoAcesso(const QString& nome, const QString& nomePai, const QString& descricao)
      : FNome(nome), FNomePai(nomePai), FDescricao(descricao) {}
  void AddOperacao(std::unique_ptr<TOperacao> operacao) { FOperacao.push_back(std::move(operacao)); }
  void AddOperacao(const QString& nome, const QString& descricao) {
    AddOperacao(std::make_unique<TOperacao>(nome, descricao));
  }
  const QString& getNome() const { return FNome; }
  const QString& getNomePai() const { return FNomePai; }
  void setNomePai(const QString& pai) { FNomePai = pai; }
  const QString& getDescricao() const { return FDescricao; }
  const std::vector<std::unique_ptr<TOperacao>>& getOperacoes() const { return FOperacao; }

 private:
  QString FNome;
  QString FNomePai;
  QString FDescricao;
  std::vector<std::unique_ptr<TOperacao>> FOperacao;  // in the order added
};

using TArrayPontoAcesso = std::vector<std::unique_ptr<TPontoAcesso>>;

// The five standard operations of one key at once.
struct TOperacoesAcesso {
  bool INCLUSAO = false;
  bool ALTERACAO = false;
  bool EXCLUSAO = false;
  bool CONSULTA = false;
  bool ACESSO = false;
};

inline const std::array<QString, 5> operacaoDefault{QStringLiteral("ACE"), QStringLiteral("INC"),
                                                    QStringLiteral("CON"), QStringLiteral("ALT"),
                                                    QStringLiteral("EXC")};
inline const std::array<QString, 5> descOperacaoDefault{
    QStringLiteral("Acesso"), QStringLiteral("Inclusão"), QStringLiteral("Consulta"),
    QStringLiteral("Alteração"), QStringLiteral("Exclusão")};

// Every operation code the desktop catalogues declared, each with the
// caption of the first point that used it.
class TListaOperacoes {
 public:
  static TListaOperacoes& GetInstance();
  static void FreeInstance();
  void AddOperacao(const core::TItem& operacao);
  const std::map<QString, core::TItem>& GetOperacoes() const { return FOperacoesGerais; }

 private:
  std::map<QString, core::TItem> FOperacoesGerais;
};

// An access catalogue. A group id of -1 is the built-in administrator's.
class IAcesso {
 public:
  virtual ~IAcesso() = default;
  virtual bool temAcesso(const QString& nomePontoAcesso, const QString& operacao) = 0;
  virtual TOperacoesAcesso temAcesso(const QString& nomePontoAcesso) = 0;
  virtual void setIdGrupo(int idGrupo) = 0;
  virtual int getIdGrupo() const = 0;
  virtual void gravarTodasOperacoes(const QString& codModulo) = 0;
  virtual TPontoAcesso* getPontoAcesso(const QString& nomePontoAcesso) = 0;
  virtual void LoadCustomReports(const QString& codModulo) = 0;
};

// The catalogue of the module the user works in; set by the shell when the
// module changes, null without one (then no rights are applied). Not owned.
extern IAcesso* AcessoGeral;

}  // namespace kelpo::ui

// Base of the classes that call the routines of the program's and the
// partners' packages. A package is a schema here and its procedures are
// functions of it: OUT parameters come back as the columns of the call's row.
// The instance prefix (a partner schema) is part of the name the caller
// sees; the routine is found through the connection given at creation.
#pragma once

#include "platform/rtl/TypeCodes.h"
#include "platform/rtl/Variant.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace kelpo::db {
class Connection;
}

namespace kelpo::core {

enum TParameterDirection { pdInput, pdOutput, pdInputOutput };

struct TParametroProcedure {
  QString nome;
  rtl::TFieldType tipo = rtl::TFieldType::ftUnknown;
  TParameterDirection direcao = pdInput;
  rtl::Variant valor;
  int tamanho = 0;
};

class TParametrosProcedure {
 public:
  void Clear() { itens_.clear(); }
  TParametroProcedure& add(const QString& nome, rtl::TFieldType tipo, TParameterDirection direcao,
                           const rtl::Variant& valor = {}, int tamanho = 0);
  TParametroProcedure& ParamByName(const QString& nome);  // EArgumentoInvalido when absent
  int Count() const { return int(itens_.size()); }
  std::vector<TParametroProcedure>& itens() { return itens_; }

 private:
  std::vector<TParametroProcedure> itens_;
};

class TProceduresGeral {
 public:
  TProceduresGeral(db::Connection* conexao, const QString& nomeInstancia = {});
  virtual ~TProceduresGeral() = default;

  void setProcedureAtual(const QString& nome, const QString& package = {});
  const QString& getProcedureAtual() const { return fProcedureAtual; }
  TParametrosProcedure& getParameters() { return parametros_; }
  virtual void executeProcedure();
  QString getNomeInstancia(bool addPackage) const;
  virtual void mensagemErroPadrao(int nErro);
  virtual QString getNomePackage() const = 0;

  QStringList& getErros() { return erros; }
  QStringList& getAdvertencias() { return advertencias; }
  bool existsOcorrencias() const { return !erros.isEmpty() || !advertencias.isEmpty(); }
  bool isConectado() const { return conectado; }

 protected:
  void executar(const QString& nome);

  db::Connection* fConexao = nullptr;
  QString fProcedureAtual;
  QString nomeInstancia;
  bool conectado = false;
  QStringList erros, advertencias;
  TParametrosProcedure parametros_;
};

}  // namespace kelpo::core

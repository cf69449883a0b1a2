// Stored procedures and functions of the dictionary, written as PL/pgSQL.
#pragma once

#include <QString>
#include <QStringList>

namespace kelpo::core {

class TStoredMethod {
 public:
  TStoredMethod(const QString& pNomeMetodo, bool quebrarLinhas = false);
  virtual ~TStoredMethod() = default;

  // One parameter-declaration line (it may hold several, with their commas).
  void addParametros(const QString& linha) { parametros_ << linha; }
  void addVariaveis(const QString& linha) { variaveis_ << linha; }
  void addSQL(const QString& linha) { sql_ << linha; }
  void setTransacao(const QString& v) { transacao_ = v; }
  QString getTransacao() const { return transacao_; }
  void setNome(const QString& v) { nome_ = v; }
  QString getNome() const { return nome_; }

  const QStringList& getStringParametros() const { return parametros_; }
  const QStringList& getStringVariaveis() const { return variaveis_; }
  const QStringList& getStringSql() const { return sql_; }
  QString getParametros() const { return parametros_.join(QString()); }
  // With line breaking, lines joined by a line break; otherwise run together.
  QString getVariaveis() const;
  QString getSql() const;

  // The stand-alone creating text.
  virtual QString GetMethodCode() const = 0;
  // "procedure name( p1, p2 )" or "function ... RETURN type", as a package lists it.
  virtual QString getAssinatura() const;
  virtual bool isFunction() const { return false; }

 protected:
  // The PL/pgSQL body: declarations, begin, body, end.
  QString corpo() const;

 private:
  QString nome_;
  QString transacao_;
  QStringList parametros_;
  QStringList variaveis_;
  QStringList sql_;
  bool quebrarLinhas_;
};

class TStoredProcedure : public TStoredMethod {
 public:
  using TStoredMethod::TStoredMethod;
  QString GetMethodCode() const override;
};

class TStoredFunction : public TStoredMethod {
 public:
  using TStoredMethod::TStoredMethod;
  void setReturnType(const QString& v) { returnType_ = v; }
  QString getReturnType() const { return returnType_; }
  QString GetMethodCode() const override;
  QString getAssinatura() const override;
  bool isFunction() const override { return true; }

 private:
  QString returnType_;
};

}  // namespace kelpo::core

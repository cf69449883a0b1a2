// A list of coded entries, each with a name and the values it refers to.
#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

namespace kelpo::ui::folha {

class TReferenciada {
 public:
  TReferenciada(const QString& codigo, const QString& nome) : fCodigo(codigo), fNome(nome) {}
  const QString& getCodigo() const { return fCodigo; }
  const QString& getNome() const { return fNome; }
  QStringList& referenciada() { return fReferenciada; }
  const QStringList& referenciada() const { return fReferenciada; }

 private:
  QString fCodigo;
  QString fNome;
  QStringList fReferenciada;
};

class TReferencia {
 public:
  virtual ~TReferencia() = default;
  void add(const QString& codigo, const QString& nome);
  int getPosReferenciada(const QString& codigo) const;              // -1 when none
  void addReferencia(const QString& codigo, const QString& valor);  // nothing for an unknown code
  const std::vector<std::unique_ptr<TReferenciada>>& referencia() const { return fReferencia; }

 private:
  std::vector<std::unique_ptr<TReferenciada>> fReferencia;
};

}  // namespace kelpo::ui::folha

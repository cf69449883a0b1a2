// Problems that do not stop an operation, gathered and shown together:
// errors block the operation, findings (críticas) and warnings
// (advertências) let the user continue. A message may carry detail lines,
// shown under it.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace kelpo::core {

struct TMensagemOcorrencia {
  QString texto;
  QStringList detalhes;
  bool operator==(const TMensagemOcorrencia&) const = default;
};
using TListaOcorrencias = QList<TMensagemOcorrencia>;

// Whether anything in the lists (each may be absent) is worth showing.
bool haOcorrencias(const TListaOcorrencias* erros, const TListaOcorrencias* advertencias,
                   const TListaOcorrencias* criticas);

// A collector for code that gathers messages over a long run; insertion
// order and duplicates are kept.
class TOcorrencias {
 public:
  void clear();
  // Appends the other collector's errors, warnings and findings.
  void copiar(const TOcorrencias& outra);
  void setErros(const TListaOcorrencias& lista) { oListaErros += lista; }
  void setAdvertencias(const TListaOcorrencias& lista) { oListaAdvertencias += lista; }
  void setCriticas(const TListaOcorrencias& lista) { oListaCriticas += lista; }
  const TListaOcorrencias& getErros() const { return oListaErros; }
  const TListaOcorrencias& getAdvertencias() const { return oListaAdvertencias; }
  const TListaOcorrencias& getCriticas() const { return oListaCriticas; }
  void addErros(const QString& mensagem, const QStringList& detalhes = {});
  void addAdvertencia(const QString& mensagem, const QStringList& detalhes = {});
  void addCriticas(const QString& mensagem, const QStringList& detalhes = {});
  bool foundOcorrencias() const;
  // Shows the lists through the thread's interaction; true: the user chose to
  // continue (always when there is nothing to show, never with errors).
  bool viewOcorrencias(const QString& titulo = {}) const;

 private:
  TListaOcorrencias oListaErros;
  TListaOcorrencias oListaAdvertencias;
  TListaOcorrencias oListaCriticas;
};

}  // namespace kelpo::core

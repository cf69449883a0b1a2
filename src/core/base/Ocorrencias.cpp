#include "core/base/Ocorrencias.h"

#include "core/base/Contexto.h"

namespace kelpo::core {

bool haOcorrencias(const TListaOcorrencias* erros, const TListaOcorrencias* advertencias,
                   const TListaOcorrencias* criticas) {
  for (const TListaOcorrencias* l : {erros, advertencias, criticas})
    if (l && !l->isEmpty()) return true;
  return false;
}

void TOcorrencias::clear() {
  oListaErros.clear();
  oListaAdvertencias.clear();
  oListaCriticas.clear();
}

void TOcorrencias::copiar(const TOcorrencias& outra) {
  // Copies first: `outra` may be this collector.
  const TOcorrencias origem = outra;
  oListaErros += origem.oListaErros;
  oListaAdvertencias += origem.oListaAdvertencias;
  oListaCriticas += origem.oListaCriticas;
}

void TOcorrencias::addErros(const QString& mensagem, const QStringList& detalhes) {
  oListaErros.append({mensagem, detalhes});
}

void TOcorrencias::addAdvertencia(const QString& mensagem, const QStringList& detalhes) {
  oListaAdvertencias.append({mensagem, detalhes});
}

void TOcorrencias::addCriticas(const QString& mensagem, const QStringList& detalhes) {
  oListaCriticas.append({mensagem, detalhes});
}

bool TOcorrencias::foundOcorrencias() const {
  return haOcorrencias(&oListaErros, &oListaAdvertencias, &oListaCriticas);
}

bool TOcorrencias::viewOcorrencias(const QString& titulo) const {
  return mostrarOcorrencias(&oListaErros, &oListaAdvertencias, &oListaCriticas, titulo, false);
}

}  // namespace kelpo::core

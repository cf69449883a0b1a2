#include "ui/folha/Referencia.h"

namespace kelpo::ui::folha {

void TReferencia::add(const QString& codigo, const QString& nome) {
  fReferencia.push_back(std::make_unique<TReferenciada>(codigo, nome));
}

int TReferencia::getPosReferenciada(const QString& codigo) const {
  for (size_t i = 0; i < fReferencia.size(); ++i)
    if (fReferencia[i]->getCodigo() == codigo) return int(i);
  return -1;
}

void TReferencia::addReferencia(const QString& codigo, const QString& valor) {
  const int pos = getPosReferenciada(codigo);
  if (pos >= 0) fReferencia[size_t(pos)]->referenciada() << valor;
}

}  // namespace kelpo::ui::folha

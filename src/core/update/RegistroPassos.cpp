#include "core/update/RegistroPassos.h"

#include "core/update/TDadosPadraoFolha.h"

#include <array>

namespace kelpo::core {

namespace {

using namespace Qt::StringLiterals;

const std::array<TPasso, 1>& passos() {
  static const std::array<TPasso, 1> lista{{
      {u"TDadosPadraoFolha.inserirGCIFixo"_s, TTipoPasso::dadosPadrao, &TDadosPadraoFolha::inserirGCIFixo},
  }};
  return lista;
}

}  // namespace

const TPasso* passoRegistrado(const QString& nome) {
  for (const TPasso& p : passos())
    if (p.nome == nome) return &p;
  return nullptr;
}

}  // namespace kelpo::core

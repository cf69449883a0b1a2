// The rows of the system-report catalogue, read by TStructFolderReport.
#pragma once

#include <span>

namespace kelpo::ui::reports {

enum TMarcaCatalogo : unsigned {
  mcNenhuma = 0,
  mcOculto = 1,       // the report explorer does not list it
  mcQuickReport = 2,  // a banded form printed by other means: no template file
  mcSemModulo = 4,    // stored with an empty module code
  mcPublica = 8,      // only for employers under the public regime
  mcComGPE = 16,      // filed under the module code GPE, and only while GPE is active
};

struct TLinhaCatalogo {
  const char* pasta;
  const char* nomeArquivo;
  const char* descricao;
  const char* classe;
  unsigned marcas = mcNenhuma;
};

std::span<const TLinhaCatalogo> linhasCatalogoRelatorios();

}  // namespace kelpo::ui::reports

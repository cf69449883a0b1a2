// Time-and-attendance lists of putPTE with a leading entry.
#include "ui/lists/putPTE.h"

#include "ui/lists/ListaCodigos.h"

namespace kelpo::ui {

namespace {
constexpr LinhaCodigo kAcoes[] = {{"A", "Abono"},
                                  {"AF", "Abono compensação(flexível)"},
                                  {"CBH", "Crédito (Banco de horas)"},
                                  {"DBH", "Débito (Banco de horas)"},
                                  {"D", "Desconto"},
                                  {"NHE", "Não pagar hora extra"},
                                  {"PHE", "Pagar hora extra"}};
}  // namespace

void putAcoes(rtl::TStringList& items) {
  adicionarNenhum(items);
  adicionarLinhas(items, kAcoes, FormaTexto::Nome);
}

}  // namespace kelpo::ui

// Fixed code tables of putPTE: rows in the order the lists show them.
#include "ui/lists/putPTE.h"

#include "core/base/uFuncoesExtras.h"
#include "ui/lists/ListaCodigos.h"

namespace kelpo::ui {

namespace {

constexpr LinhaCodigo k_putIrregularidades[] = {
    {"0", "Todas"},
    {"1", "Sem marcação de entrada"},
    {"2", "Sem marcação de saída"},
    {"3", "Intervalo irregular"},
    {"4", "Batimento irregular"},
    {"5", "Entrada em atraso"},
    {"6", "Saída antecipada"},
    {"7", "Hora extra irregular"},
    {"8", "Falta"},
    {"9", "Hora extra"},
    {"10", "Atraso"},
    {"22", "Interjornada irregular"},
    {"24", "Diferença dia pago"},
    {"26", "Hora extra acima 2 horas"},
    {"28", "Intrajornada irregular"},
    {"30", "Descanso 24h irregular"},
    {"11", "Não processado"},
};
constexpr LinhaCodigo k_putStatusBancoHoras[] = {
    {"N", "Novo"},
    {"A", "Ativo"},
    {"F", "Fechado"},
};
constexpr LinhaCodigo k_putTipoLimiteBH[] = {
    {"D", "Dias"},
    {"M", "Meses"},
};
constexpr LinhaCodigo k_putGruposBatimento[] = {
    {"N", "Normal (mensalistas/horistas)"},
    {"F", "Flexível"},
};
constexpr LinhaCodigo k_putTipoBatimento[] = {
    {"0", "Fixo (horário de batimento pré-definido)"},
    {"1", "Variável (horário de entrada/saída flexível)"},
};

}  // namespace

void putIrregularidades(rtl::TStringList& items) {
  core::freeListItems(items);
  adicionarLinhas(items, k_putIrregularidades, FormaTexto::Nome);
}
void putStatusBancoHoras(rtl::TStringList& items) {
  adicionarLinhas(items, k_putStatusBancoHoras, FormaTexto::Nome);
}
void putTipoLimiteBH(rtl::TStringList& items) {
  adicionarLinhas(items, k_putTipoLimiteBH, FormaTexto::Nome);
}
void putGruposBatimento(rtl::TStringList& items) {
  adicionarLinhas(items, k_putGruposBatimento, FormaTexto::Nome);
}
void putTipoBatimento(rtl::TStringList& items) {
  adicionarLinhas(items, k_putTipoBatimento, FormaTexto::Nome);
}

}  // namespace kelpo::ui

// Fixed code tables of putBen: rows in the order the lists show them.
#include "ui/lists/putBen.h"

#include "core/base/uFuncoesExtras.h"
#include "ui/lists/ListaCodigos.h"

namespace kelpo::ui {

namespace {

constexpr LinhaCodigo k_putTipoBeneficio[] = {
    {"VT", "Vale-transporte"},      {"VR", "Vale-refeição"},  {"VA", "Vale-alimentação"},
    {"CB", "Cesta básica"},         {"PS", "Plano de saúde"}, {"PO", "Plano odontológico"},
    {"PE", "Previdência especial"}, {"SG", "Seguros"},        {"ES", "Estacionamento"},
    {"MN", "Monetários"},           {"AC", "Auxílio creche"}, {"OU", "Outros"},
    {"RF", "Refeitório"},
};
constexpr LinhaCodigo k_putTipoDescontoBeneficio[] = {
    {"V", "Valor"},
    {"P", "Percentual"},
};
constexpr LinhaCodigo k_putTipoPedidoBen[] = {
    {"I", "Inclusão"},      {"A", "Alteração"}, {"E", "Exclusão"},
    {"2", "2ª via cartão"}, {"C", "Compra"},    {"V", "Compra avulsa"},
};
constexpr LinhaCodigo k_putFormaDescontoEmprestimo[] = {
    {"F", "Em folha"},
    {"B", "Enviado ao banco"},
};
constexpr LinhaCodigo k_putTipoHistoricoMovimentacao[] = {
    {"T", "Todas"},
    {"I", "Inclusão"},
    {"A", "Alteração"},
    {"E", "Exclusão"},
};
constexpr LinhaCodigo k_putCalculosBeneficio[] = {
    {"adt", "Adiantamento"},     {"fol", "Folha"},       {"fer", "Férias"},
    {"sem", "Semanal"},          {"qui", "Quinzenal"},   {"cfo", "Folha Complementar"},
    {"a13", "Adt. 13º Salário"}, {"f13", "13º Salário"}, {"c13", "Compl./Dif. 13º Sal."},
};
constexpr LinhaCodigo k_putTipoContribuicao[] = {
    {"O", "Ordinária"},
    {"V", "Voluntária"},
};
constexpr LinhaCodigo k_putFaixaCompetenciaBeneficio[] = {
    {"-1", "Anterior"},
    {"00", "Atual"},
    {"+1", "Posterior"},
};
constexpr LinhaCodigo k_putTiposConvenioConsignado[] = {
    {"CA", "Caixa"},       {"EC", "Consignado (Zetrasoft)"}, {"SC", "Sicon Consignados"}, {"OU", "Outro"},
    {"ES", "eConsignado"},
};

}  // namespace

void putTipoBeneficio(rtl::TStringList& items) {
  adicionarLinhas(items, k_putTipoBeneficio, FormaTexto::Nome);
}
void putTipoDescontoBeneficio(rtl::TStringList& items) {
  adicionarLinhas(items, k_putTipoDescontoBeneficio, FormaTexto::Nome);
}
void putTipoPedidoBen(rtl::TStringList& items) {
  adicionarLinhas(items, k_putTipoPedidoBen, FormaTexto::Nome);
}
void putFormaDescontoEmprestimo(rtl::TStringList& items) {
  adicionarLinhas(items, k_putFormaDescontoEmprestimo, FormaTexto::Nome);
}
void putTipoHistoricoMovimentacao(rtl::TStringList& items) {
  adicionarLinhas(items, k_putTipoHistoricoMovimentacao, FormaTexto::Nome);
}
void putCalculosBeneficio(rtl::TStringList& items) {
  adicionarLinhas(items, k_putCalculosBeneficio, FormaTexto::Nome);
}
void putTipoContribuicao(rtl::TStringList& items) {
  adicionarLinhas(items, k_putTipoContribuicao, FormaTexto::Nome);
}
void putFaixaCompetenciaBeneficio(rtl::TStringList& items) {
  adicionarLinhas(items, k_putFaixaCompetenciaBeneficio, FormaTexto::Nome);
}
void putTiposConvenioConsignado(rtl::TStringList& items) {
  adicionarLinhas(items, k_putTiposConvenioConsignado, FormaTexto::Nome);
}

}  // namespace kelpo::ui

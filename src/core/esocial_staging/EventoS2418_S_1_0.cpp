// Staging tables of event S-2418, one builder per layout.
#include "core/esocial_staging/EstruturaESocial.h"

namespace kelpo::core::esocial {

using schema::ColunaDecl;
using schema::FkDecl;
using schema::IndexDecl;

namespace {

constexpr ColunaDecl ks2418_0_v_s_1_0_00[] = {
    {.nome = "eSocial", .tipo = tcInt, .no = tcGrupo},
    {.nome = "evtReativBen", .tipo = tcInt, .no = tcGrupo, .pai = "eSocial"},
    {.nome = "Id", .tipo = tcVarchar, .tamanho = 36, .no = tcAtributo, .pai = "evtReativBen"},
    {.nome = "ideEvento", .tipo = tcInt, .no = tcGrupo, .pai = "evtReativBen"},
    {.nome = "indRetif", .tipo = tcChar, .tamanho = 1, .pai = "ideEvento"},
    {.nome = "nrRecibo", .tipo = tcVarchar, .tamanho = 23, .pai = "ideEvento"},
    {.nome = "tpAmb", .tipo = tcChar, .tamanho = 1, .pai = "ideEvento"},
    {.nome = "procEmi", .tipo = tcChar, .tamanho = 1, .valorDefault = "1", .pai = "ideEvento"},
    {.nome = "verProc", .tipo = tcVarchar, .tamanho = 20, .pai = "ideEvento"},
    {.nome = "ideEmpregador", .tipo = tcInt, .no = tcGrupo, .pai = "evtReativBen"},
    {.nome = "tpInsc", .tipo = tcChar, .tamanho = 1, .pai = "ideEmpregador"},
    {.nome = "nrInsc", .tipo = tcVarchar, .tamanho = 14, .pai = "ideEmpregador"},
    {.nome = "ideBeneficio", .tipo = tcInt, .no = tcGrupo, .pai = "evtReativBen"},
    {.nome = "cpfBenef", .tipo = tcVarchar, .tamanho = 11, .pai = "ideBeneficio"},
    {.nome = "nrBeneficio", .tipo = tcVarchar, .tamanho = 20, .pai = "ideBeneficio"},
    {.nome = "infoReativ", .tipo = tcInt, .no = tcGrupo, .pai = "evtReativBen"},
    {.nome = "dtEfetReativ", .tipo = tcDate, .pai = "infoReativ"},
    {.nome = "dtEfeito", .tipo = tcDate, .pai = "infoReativ"},
};

constexpr IndexDecl ks2418_0_v_s_1_0_00_ix[] = {
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "s2418_v_s_1_0_00"}};
constexpr TabelaDecl kMontarEstrutura_S2418_0_V_S_1_0_00[] = {
    {.nome = "s2418_0_v_s_1_0_00",
     .descricao = "Reativação de Benefício - Entes Públicos",
     .colunas = ks2418_0_v_s_1_0_00,
     .indices = ks2418_0_v_s_1_0_00_ix,
     .controle = schema::ccMestre,
     .origem = "reativacoes"},
};

}  // namespace

void TEstrutura_eSocial::MontarEstrutura_S2418_0_V_S_1_0_00() {
  declararTabelas(kMontarEstrutura_S2418_0_V_S_1_0_00);
  versaoDoProgramaEmVerProc("s2418_0_v_s_1_0_00");
}

}  // namespace kelpo::core::esocial

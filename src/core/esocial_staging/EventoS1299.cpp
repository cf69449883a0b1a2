// Staging tables of event S-1299, one builder per layout.
#include "core/esocial_staging/EstruturaESocial.h"
#include "core/esocial_staging/GruposESocial.h"

namespace kelpo::core::esocial {

using schema::ColunaDecl;
using schema::FkDecl;
using schema::IndexDecl;

namespace {

constexpr ColunaDecl kS1299_0_V_2_5_00[] = {
    {.nome = "eSocial", .tipo = tcInt, .no = tcGrupo},
    {.nome = "evtFechaEvPer", .tipo = tcInt, .no = tcGrupo, .pai = "eSocial"},
    {.nome = "Id", .tipo = tcVarchar, .tamanho = 36, .no = tcAtributo, .pai = "evtFechaEvPer"},
    {.nome = "ideEvento", .tipo = tcInt, .no = tcGrupo, .pai = "evtFechaEvPer"},
    {.nome = "indApuracao",
     .tipo = tcInt,
     .check = "chk_S1299_0_V_2_5_00_N_1130",
     .put = "put_eSocial_indicativo_periodo_apuracao",
     .pai = "ideEvento"},
    {.nome = "perApur", .tipo = tcVarchar, .tamanho = 7, .pai = "ideEvento"},
    {.nome = "tpAmb",
     .tipo = tcInt,
     .check = "chk_S1299_0_V_2_5_00_N_1132",
     .put = "put_eSocial_tipo_ambiente",
     .pai = "ideEvento"},
    {.nome = "procEmi",
     .tipo = tcInt,
     .check = "chk_S1299_0_V_2_5_00_N_1133",
     .put = "put_eSocial_processo_emissao",
     .pai = "ideEvento"},
    {.nome = "verProc", .tipo = tcVarchar, .tamanho = 20, .pai = "ideEvento"},
    {.nome = "ideEmpregador", .tipo = tcInt, .no = tcGrupo, .pai = "evtFechaEvPer"},
    {.nome = "tpInsc",
     .tipo = tcInt,
     .check = "chk_S1299_0_V_2_5_00_N_1136",
     .put = "put_eSocial_tipo_documento",
     .pai = "ideEmpregador"},
    {.nome = "nrInsc", .tipo = tcVarchar, .tamanho = 15, .pai = "ideEmpregador"},
    {.nome = "ideRespInf", .tipo = tcInt, .no = tcGrupo, .pai = "evtFechaEvPer"},
    {.nome = "nmResp", .tipo = tcVarchar, .tamanho = 70, .pai = "ideRespInf"},
    {.nome = "cpfResp", .tipo = tcVarchar, .tamanho = 11, .pai = "ideRespInf"},
    {.nome = "telefone", .tipo = tcVarchar, .tamanho = 13, .pai = "ideRespInf"},
    {.nome = "email", .tipo = tcVarchar, .tamanho = 60, .pai = "ideRespInf"},
    {.nome = "infoFech", .tipo = tcInt, .no = tcGrupo, .pai = "evtFechaEvPer"},
    {.nome = "evtRemun",
     .tipo = tcVarchar,
     .tamanho = 1,
     .check = "chk_S1299_0_V_2_5_00_N_1144",
     .put = "put_eSocial_sim_nao",
     .pai = "infoFech"},
    {.nome = "evtPgtos",
     .tipo = tcVarchar,
     .tamanho = 1,
     .check = "chk_S1299_0_V_2_5_00_N_1145",
     .put = "put_eSocial_sim_nao",
     .pai = "infoFech"},
    {.nome = "evtAqProd",
     .tipo = tcVarchar,
     .tamanho = 1,
     .check = "chk_S1299_0_V_2_5_00_N_1146",
     .put = "put_eSocial_sim_nao",
     .pai = "infoFech"},
    {.nome = "evtComProd",
     .tipo = tcVarchar,
     .tamanho = 1,
     .check = "chk_S1299_0_V_2_5_00_N_1147",
     .put = "put_eSocial_sim_nao",
     .pai = "infoFech"},
    {.nome = "evtContratAvNP",
     .tipo = tcVarchar,
     .tamanho = 1,
     .check = "chk_S1299_0_V_2_5_00_N_1148",
     .put = "put_eSocial_sim_nao",
     .pai = "infoFech"},
    {.nome = "evtInfoComplPer",
     .tipo = tcVarchar,
     .tamanho = 1,
     .check = "chk_S1299_0_V_2_5_00_N_1149",
     .put = "put_eSocial_sim_nao",
     .pai = "infoFech"},
    {.nome = "compSemMovto", .tipo = tcVarchar, .tamanho = 7, .pai = "infoFech"},
};

constexpr IndexDecl kS1299_0_V_2_5_00_ix[] = {
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S1299_0_V_2_5_00_I1"}};
constexpr TabelaDecl kMontarEstrutura_S1299_0_V_2_5_00[] = {
    {.nome = "S1299_0_V_2_5_00",
     .descricao = "S-1299 - Fechamento dos Eventos Periódicos",
     .log = "S1299_0_V_2_5_00",
     .colunas = kS1299_0_V_2_5_00,
     .indices = kS1299_0_V_2_5_00_ix,
     .controle = schema::ccInlineMestre},
};

constexpr auto kS1299_0_V_S_1_0_00 = schema::colunas(
    {
        {.nome = "eSocial", .tipo = tcInt, .no = tcGrupo},
        {.nome = "evtFechaEvPer", .tipo = tcInt, .no = tcGrupo, .pai = "eSocial"},
        {.nome = "Id", .tipo = tcVarchar, .tamanho = 36, .no = tcAtributo, .pai = "evtFechaEvPer"},
        {.nome = "ideEvento", .tipo = tcInt, .no = tcGrupo, .pai = "evtFechaEvPer"},
    },
    kIdeEventoDesdeIndApuracao,
    {
        {.nome = "ideEmpregador", .tipo = tcInt, .no = tcGrupo, .pai = "evtFechaEvPer"},
        {.nome = "tpInsc", .tipo = tcChar, .tamanho = 1, .pai = "ideEmpregador"},
        {.nome = "nrInsc", .tipo = tcVarchar, .tamanho = 14, .pai = "ideEmpregador"},
        {.nome = "infoFech", .tipo = tcInt, .no = tcGrupo, .pai = "evtFechaEvPer"},
        {.nome = "evtRemun", .tipo = tcChar, .tamanho = 1, .pai = "infoFech"},
        {.nome = "evtComProd", .tipo = tcChar, .tamanho = 1, .pai = "infoFech"},
        {.nome = "evtContratAvNP", .tipo = tcChar, .tamanho = 1, .pai = "infoFech"},
        {.nome = "evtInfoComplPer", .tipo = tcChar, .tamanho = 1, .pai = "infoFech"},
        {.nome = "indExcApur1250", .tipo = tcChar, .tamanho = 1, .pai = "infoFech"},
        {.nome = "transDCTFWeb", .tipo = tcChar, .tamanho = 1, .pai = "infoFech"},
    });

constexpr TabelaDecl kMontarEstrutura_S1299_0_V_S_1_0_00[] = {
    {.nome = "S1299_0_V_S_1_0_00",
     .descricao = "S-1299 - Fechamento dos Eventos Periódicos",
     .colunas = kS1299_0_V_S_1_0_00,
     .controle = schema::ccMestre,
     .origem = "competencias_esocial"},
};

}  // namespace

void TEstrutura_eSocial::MontarEstrutura_S1299_0_V_2_5_00() {
  declararTabelas(kMontarEstrutura_S1299_0_V_2_5_00);
}

void TEstrutura_eSocial::MontarEstrutura_S1299_0_V_S_1_0_00() {
  declararTabelas(kMontarEstrutura_S1299_0_V_S_1_0_00);
}

}  // namespace kelpo::core::esocial

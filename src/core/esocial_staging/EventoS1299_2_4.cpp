// Staging tables of event S-1299, one builder per layout.
#include "core/esocial_staging/EstruturaESocial.h"

namespace kelpo::core::esocial {

using schema::ColunaDecl;
using schema::FkDecl;
using schema::IndexDecl;

namespace {

constexpr ColunaDecl kS1299_0_V_2_4_01[] = {
    {.nome = "eSocial", .tipo = tcInt, .no = tcGrupo},
    {.nome = "evtFechaEvPer", .tipo = tcInt, .no = tcGrupo, .pai = "eSocial"},
    {.nome = "Id", .tipo = tcVarchar, .tamanho = 36, .no = tcAtributo, .pai = "evtFechaEvPer"},
    {.nome = "ideEvento", .tipo = tcInt, .no = tcGrupo, .pai = "evtFechaEvPer"},
    {.nome = "indApuracao",
     .tipo = tcInt,
     .check = "chk_S1299_0_V_2_4_01_N_1121",
     .put = "put_eSocial_indicativo_periodo_apuracao",
     .pai = "ideEvento"},
    {.nome = "perApur", .tipo = tcVarchar, .tamanho = 7, .pai = "ideEvento"},
    {.nome = "tpAmb",
     .tipo = tcInt,
     .check = "chk_S1299_0_V_2_4_01_N_1123",
     .put = "put_eSocial_tipo_ambiente",
     .pai = "ideEvento"},
    {.nome = "procEmi",
     .tipo = tcInt,
     .check = "chk_S1299_0_V_2_4_01_N_1124",
     .put = "put_eSocial_processo_emissao",
     .pai = "ideEvento"},
    {.nome = "verProc", .tipo = tcVarchar, .tamanho = 20, .pai = "ideEvento"},
    {.nome = "ideEmpregador", .tipo = tcInt, .no = tcGrupo, .pai = "evtFechaEvPer"},
    {.nome = "tpInsc",
     .tipo = tcInt,
     .check = "chk_S1299_0_V_2_4_01_N_1127",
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
     .check = "chk_S1299_0_V_2_4_01_N_1135",
     .put = "put_eSocial_sim_nao",
     .pai = "infoFech"},
    {.nome = "evtPgtos",
     .tipo = tcVarchar,
     .tamanho = 1,
     .check = "chk_S1299_0_V_2_4_01_N_1136",
     .put = "put_eSocial_sim_nao",
     .pai = "infoFech"},
    {.nome = "evtAqProd",
     .tipo = tcVarchar,
     .tamanho = 1,
     .check = "chk_S1299_0_V_2_4_01_N_1137",
     .put = "put_eSocial_sim_nao",
     .pai = "infoFech"},
    {.nome = "evtComProd",
     .tipo = tcVarchar,
     .tamanho = 1,
     .check = "chk_S1299_0_V_2_4_01_N_1138",
     .put = "put_eSocial_sim_nao",
     .pai = "infoFech"},
    {.nome = "evtContratAvNP",
     .tipo = tcVarchar,
     .tamanho = 1,
     .check = "chk_S1299_0_V_2_4_01_N_1139",
     .put = "put_eSocial_sim_nao",
     .pai = "infoFech"},
    {.nome = "evtInfoComplPer",
     .tipo = tcVarchar,
     .tamanho = 1,
     .check = "chk_S1299_0_V_2_4_01_N_1140",
     .put = "put_eSocial_sim_nao",
     .pai = "infoFech"},
    {.nome = "compSemMovto", .tipo = tcVarchar, .tamanho = 7, .pai = "infoFech"},
};

constexpr IndexDecl kS1299_0_V_2_4_01_ix[] = {
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S1299_0_V_2_4_01_I1"}};
constexpr TabelaDecl kMontarEstrutura_S1299_0_V_2_4_01[] = {
    {.nome = "S1299_0_V_2_4_01",
     .descricao = "S-1299 - Fechamento dos Eventos Periódicos",
     .log = "S1299_0_V_2_4_01",
     .colunas = kS1299_0_V_2_4_01,
     .indices = kS1299_0_V_2_4_01_ix,
     .controle = schema::ccInlineMestre},
};

constexpr ColunaDecl kS1299_0_V_2_4_02[] = {
    {.nome = "eSocial", .tipo = tcInt, .no = tcGrupo},
    {.nome = "evtFechaEvPer", .tipo = tcInt, .no = tcGrupo, .pai = "eSocial"},
    {.nome = "Id", .tipo = tcVarchar, .tamanho = 36, .no = tcAtributo, .pai = "evtFechaEvPer"},
    {.nome = "ideEvento", .tipo = tcInt, .no = tcGrupo, .pai = "evtFechaEvPer"},
    {.nome = "indApuracao",
     .tipo = tcInt,
     .check = "chk_S1299_0_V_2_4_02_N_1130",
     .put = "put_eSocial_indicativo_periodo_apuracao",
     .pai = "ideEvento"},
    {.nome = "perApur", .tipo = tcVarchar, .tamanho = 7, .pai = "ideEvento"},
    {.nome = "tpAmb",
     .tipo = tcInt,
     .check = "chk_S1299_0_V_2_4_02_N_1132",
     .put = "put_eSocial_tipo_ambiente",
     .pai = "ideEvento"},
    {.nome = "procEmi",
     .tipo = tcInt,
     .check = "chk_S1299_0_V_2_4_02_N_1133",
     .put = "put_eSocial_processo_emissao",
     .pai = "ideEvento"},
    {.nome = "verProc", .tipo = tcVarchar, .tamanho = 20, .pai = "ideEvento"},
    {.nome = "ideEmpregador", .tipo = tcInt, .no = tcGrupo, .pai = "evtFechaEvPer"},
    {.nome = "tpInsc",
     .tipo = tcInt,
     .check = "chk_S1299_0_V_2_4_02_N_1136",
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
     .check = "chk_S1299_0_V_2_4_02_N_1144",
     .put = "put_eSocial_sim_nao",
     .pai = "infoFech"},
    {.nome = "evtPgtos",
     .tipo = tcVarchar,
     .tamanho = 1,
     .check = "chk_S1299_0_V_2_4_02_N_1145",
     .put = "put_eSocial_sim_nao",
     .pai = "infoFech"},
    {.nome = "evtAqProd",
     .tipo = tcVarchar,
     .tamanho = 1,
     .check = "chk_S1299_0_V_2_4_02_N_1146",
     .put = "put_eSocial_sim_nao",
     .pai = "infoFech"},
    {.nome = "evtComProd",
     .tipo = tcVarchar,
     .tamanho = 1,
     .check = "chk_S1299_0_V_2_4_02_N_1147",
     .put = "put_eSocial_sim_nao",
     .pai = "infoFech"},
    {.nome = "evtContratAvNP",
     .tipo = tcVarchar,
     .tamanho = 1,
     .check = "chk_S1299_0_V_2_4_02_N_1148",
     .put = "put_eSocial_sim_nao",
     .pai = "infoFech"},
    {.nome = "evtInfoComplPer",
     .tipo = tcVarchar,
     .tamanho = 1,
     .check = "chk_S1299_0_V_2_4_02_N_1149",
     .put = "put_eSocial_sim_nao",
     .pai = "infoFech"},
    {.nome = "compSemMovto", .tipo = tcVarchar, .tamanho = 7, .pai = "infoFech"},
};

constexpr IndexDecl kS1299_0_V_2_4_02_ix[] = {
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S1299_0_V_2_4_02_I1"}};
constexpr TabelaDecl kMontarEstrutura_S1299_0_V_2_4_02[] = {
    {.nome = "S1299_0_V_2_4_02",
     .descricao = "S-1299 - Fechamento dos Eventos Periódicos",
     .log = "S1299_0_V_2_4_02",
     .colunas = kS1299_0_V_2_4_02,
     .indices = kS1299_0_V_2_4_02_ix,
     .controle = schema::ccInlineMestre},
};

}  // namespace

void TEstrutura_eSocial::MontarEstrutura_S1299_0_V_2_4_01() {
  declararTabelas(kMontarEstrutura_S1299_0_V_2_4_01);
}

void TEstrutura_eSocial::MontarEstrutura_S1299_0_V_2_4_02() {
  declararTabelas(kMontarEstrutura_S1299_0_V_2_4_02);
}

}  // namespace kelpo::core::esocial

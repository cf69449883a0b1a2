// Staging tables of event S-1298, one builder per layout.
#include "core/esocial_staging/EstruturaESocial.h"

namespace kelpo::core::esocial {

using schema::ColunaDecl;
using schema::FkDecl;
using schema::IndexDecl;

namespace {

constexpr ColunaDecl kS1298_0_V_2_4_01[] = {
    {.nome = "eSocial", .tipo = tcInt, .no = tcGrupo},
    {.nome = "evtReabreEvPer", .tipo = tcInt, .no = tcGrupo, .pai = "eSocial"},
    {.nome = "Id", .tipo = tcVarchar, .tamanho = 36, .no = tcAtributo, .pai = "evtReabreEvPer"},
    {.nome = "ideEvento", .tipo = tcInt, .no = tcGrupo, .pai = "evtReabreEvPer"},
    {.nome = "indApuracao",
     .tipo = tcInt,
     .check = "chk_S1298_0_V_2_4_01_N_1109",
     .put = "put_eSocial_indicativo_periodo_apuracao",
     .pai = "ideEvento"},
    {.nome = "perApur", .tipo = tcVarchar, .tamanho = 7, .pai = "ideEvento"},
    {.nome = "tpAmb",
     .tipo = tcInt,
     .check = "chk_S1298_0_V_2_4_01_N_1111",
     .put = "put_eSocial_tipo_ambiente",
     .pai = "ideEvento"},
    {.nome = "procEmi",
     .tipo = tcInt,
     .check = "chk_S1298_0_V_2_4_01_N_1112",
     .put = "put_eSocial_processo_emissao",
     .pai = "ideEvento"},
    {.nome = "verProc", .tipo = tcVarchar, .tamanho = 20, .pai = "ideEvento"},
    {.nome = "ideEmpregador", .tipo = tcInt, .no = tcGrupo, .pai = "evtReabreEvPer"},
    {.nome = "tpInsc",
     .tipo = tcInt,
     .check = "chk_S1298_0_V_2_4_01_N_1115",
     .put = "put_eSocial_tipo_documento",
     .pai = "ideEmpregador"},
    {.nome = "nrInsc", .tipo = tcVarchar, .tamanho = 15, .pai = "ideEmpregador"},
};

constexpr IndexDecl kS1298_0_V_2_4_01_ix[] = {
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S1298_0_V_2_4_01_I1"}};
constexpr TabelaDecl kMontarEstrutura_S1298_0_V_2_4_01[] = {
    {.nome = "S1298_0_V_2_4_01",
     .descricao = "S-1298 - Reabertura dos Eventos Periódicos",
     .log = "S1298_0_V_2_4_01",
     .colunas = kS1298_0_V_2_4_01,
     .indices = kS1298_0_V_2_4_01_ix,
     .controle = schema::ccInlineMestre},
};

constexpr ColunaDecl kS1298_0_V_2_4_02[] = {
    {.nome = "eSocial", .tipo = tcInt, .no = tcGrupo},
    {.nome = "evtReabreEvPer", .tipo = tcInt, .no = tcGrupo, .pai = "eSocial"},
    {.nome = "Id", .tipo = tcVarchar, .tamanho = 36, .no = tcAtributo, .pai = "evtReabreEvPer"},
    {.nome = "ideEvento", .tipo = tcInt, .no = tcGrupo, .pai = "evtReabreEvPer"},
    {.nome = "indApuracao",
     .tipo = tcInt,
     .check = "chk_S1298_0_V_2_4_02_N_1118",
     .put = "put_eSocial_indicativo_periodo_apuracao",
     .pai = "ideEvento"},
    {.nome = "perApur", .tipo = tcVarchar, .tamanho = 7, .pai = "ideEvento"},
    {.nome = "tpAmb",
     .tipo = tcInt,
     .check = "chk_S1298_0_V_2_4_02_N_1120",
     .put = "put_eSocial_tipo_ambiente",
     .pai = "ideEvento"},
    {.nome = "procEmi",
     .tipo = tcInt,
     .check = "chk_S1298_0_V_2_4_02_N_1121",
     .put = "put_eSocial_processo_emissao",
     .pai = "ideEvento"},
    {.nome = "verProc", .tipo = tcVarchar, .tamanho = 20, .pai = "ideEvento"},
    {.nome = "ideEmpregador", .tipo = tcInt, .no = tcGrupo, .pai = "evtReabreEvPer"},
    {.nome = "tpInsc",
     .tipo = tcInt,
     .check = "chk_S1298_0_V_2_4_02_N_1124",
     .put = "put_eSocial_tipo_documento",
     .pai = "ideEmpregador"},
    {.nome = "nrInsc", .tipo = tcVarchar, .tamanho = 15, .pai = "ideEmpregador"},
};

constexpr IndexDecl kS1298_0_V_2_4_02_ix[] = {
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S1298_0_V_2_4_02_I1"}};
constexpr TabelaDecl kMontarEstrutura_S1298_0_V_2_4_02[] = {
    {.nome = "S1298_0_V_2_4_02",
     .descricao = "S-1298 - Reabertura dos Eventos Periódicos",
     .log = "S1298_0_V_2_4_02",
     .colunas = kS1298_0_V_2_4_02,
     .indices = kS1298_0_V_2_4_02_ix,
     .controle = schema::ccInlineMestre},
};

}  // namespace

void TEstrutura_eSocial::MontarEstrutura_S1298_0_V_2_4_01() {
  declararTabelas(kMontarEstrutura_S1298_0_V_2_4_01);
}

void TEstrutura_eSocial::MontarEstrutura_S1298_0_V_2_4_02() {
  declararTabelas(kMontarEstrutura_S1298_0_V_2_4_02);
}

}  // namespace kelpo::core::esocial

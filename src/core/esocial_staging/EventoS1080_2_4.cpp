// Staging tables of event S-1080, one builder per layout.
#include "core/esocial_staging/EstruturaESocial.h"

namespace kelpo::core::esocial {

using schema::ColunaDecl;
using schema::FkDecl;
using schema::IndexDecl;

namespace {

constexpr ColunaDecl kS1080_0_V_2_4_01[] = {
    {.nome = "eSocial", .tipo = tcInt, .no = tcGrupo},
    {.nome = "evtTabOperPort", .tipo = tcInt, .no = tcGrupo, .pai = "eSocial"},
    {.nome = "Id", .tipo = tcVarchar, .tamanho = 36, .no = tcAtributo, .pai = "evtTabOperPort"},
    {.nome = "ideEvento", .tipo = tcInt, .no = tcGrupo, .pai = "evtTabOperPort"},
    {.nome = "tpAmb",
     .tipo = tcInt,
     .check = "chk_S1080_0_V_2_4_01_N_635",
     .put = "put_eSocial_tipo_ambiente",
     .pai = "ideEvento"},
    {.nome = "procEmi",
     .tipo = tcInt,
     .check = "chk_S1080_0_V_2_4_01_N_636",
     .put = "put_eSocial_processo_emissao",
     .pai = "ideEvento"},
    {.nome = "verProc", .tipo = tcVarchar, .tamanho = 20, .pai = "ideEvento"},
    {.nome = "ideEmpregador", .tipo = tcInt, .no = tcGrupo, .pai = "evtTabOperPort"},
    {.nome = "tpInsc",
     .tipo = tcInt,
     .check = "chk_S1080_0_V_2_4_01_N_639",
     .put = "put_eSocial_tipo_documento",
     .pai = "ideEmpregador"},
    {.nome = "nrInsc", .tipo = tcVarchar, .tamanho = 15, .pai = "ideEmpregador"},
    {.nome = "infoOperPortuario", .tipo = tcInt, .no = tcGrupo, .pai = "evtTabOperPort"},
    {.nome = "inclusao", .tipo = tcInt, .no = tcGrupo, .pai = "infoOperPortuario"},
    {.nome = "ideOperPortuario_KELPO_1", .tipo = tcInt, .no = tcGrupo, .pai = "inclusao"},
    {.nome = "cnpjOpPortuario_KELPO_1", .tipo = tcVarchar, .tamanho = 14, .pai = "ideOperPortuario_KELPO_1"},
    {.nome = "iniValid_KELPO_2", .tipo = tcVarchar, .tamanho = 7, .pai = "ideOperPortuario_KELPO_1"},
    {.nome = "fimValid_KELPO_3", .tipo = tcVarchar, .tamanho = 7, .pai = "ideOperPortuario_KELPO_1"},
    {.nome = "dadosOperPortuario_KELPO_1", .tipo = tcInt, .no = tcGrupo, .pai = "inclusao"},
    {.nome = "aliqRat_KELPO_1",
     .tipo = tcInt,
     .check = "chk_S1080_0_V_2_4_01_N_648",
     .put = "put_eSocial_aliquota_rat",
     .pai = "dadosOperPortuario_KELPO_1"},
    {.nome = "fap", .tipo = tcDecimal, .tamanho = 5, .precisao = 4, .pai = "dadosOperPortuario_KELPO_1"},
    {.nome = "aliqRatAjust",
     .tipo = tcDecimal,
     .tamanho = 5,
     .precisao = 4,
     .pai = "dadosOperPortuario_KELPO_1"},
    {.nome = "alteracao", .tipo = tcInt, .no = tcGrupo, .pai = "infoOperPortuario"},
    {.nome = "ideOperPortuario_KELPO_2", .tipo = tcInt, .no = tcGrupo, .pai = "alteracao"},
    {.nome = "cnpjOpPortuario", .tipo = tcVarchar, .tamanho = 14, .pai = "ideOperPortuario_KELPO_2"},
    {.nome = "iniValid_KELPO_3", .tipo = tcVarchar, .tamanho = 7, .pai = "ideOperPortuario_KELPO_2"},
    {.nome = "fimValid", .tipo = tcVarchar, .tamanho = 7, .pai = "ideOperPortuario_KELPO_2"},
    {.nome = "dadosOperPortuario", .tipo = tcInt, .no = tcGrupo, .pai = "alteracao"},
    {.nome = "aliqRat",
     .tipo = tcInt,
     .check = "chk_S1080_0_V_2_4_01_N_657",
     .put = "put_eSocial_aliquota_rat",
     .pai = "dadosOperPortuario"},
    {.nome = "fap_KELPO_1", .tipo = tcDecimal, .tamanho = 5, .precisao = 4, .pai = "dadosOperPortuario"},
    {.nome = "aliqRatAjust_KELPO_1",
     .tipo = tcDecimal,
     .tamanho = 5,
     .precisao = 4,
     .pai = "dadosOperPortuario"},
    {.nome = "novaValidade", .tipo = tcInt, .no = tcGrupo, .pai = "alteracao"},
    {.nome = "iniValid", .tipo = tcVarchar, .tamanho = 7, .pai = "novaValidade"},
    {.nome = "fimValid_KELPO_2", .tipo = tcVarchar, .tamanho = 7, .pai = "novaValidade"},
    {.nome = "exclusao", .tipo = tcInt, .no = tcGrupo, .pai = "infoOperPortuario"},
    {.nome = "ideOperPortuario", .tipo = tcInt, .no = tcGrupo, .pai = "exclusao"},
    {.nome = "cnpjOpPortuario_KELPO_2", .tipo = tcVarchar, .tamanho = 14, .pai = "ideOperPortuario"},
    {.nome = "iniValid_KELPO_1", .tipo = tcVarchar, .tamanho = 7, .pai = "ideOperPortuario"},
    {.nome = "fimValid_KELPO_1", .tipo = tcVarchar, .tamanho = 7, .pai = "ideOperPortuario"},
};

constexpr IndexDecl kS1080_0_V_2_4_01_ix[] = {
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S1080_0_V_2_4_01_I1"}};
constexpr TabelaDecl kMontarEstrutura_S1080_0_V_2_4_01[] = {
    {.nome = "S1080_0_V_2_4_01",
     .descricao = "S-1080 - Tabela de Operadores Portuários",
     .log = "S1080_0_V_2_4_01",
     .colunas = kS1080_0_V_2_4_01,
     .indices = kS1080_0_V_2_4_01_ix,
     .controle = schema::ccInlineMestre},
};

constexpr ColunaDecl kS1080_0_V_2_4_02[] = {
    {.nome = "eSocial", .tipo = tcInt, .no = tcGrupo},
    {.nome = "evtTabOperPort", .tipo = tcInt, .no = tcGrupo, .pai = "eSocial"},
    {.nome = "Id", .tipo = tcVarchar, .tamanho = 36, .no = tcAtributo, .pai = "evtTabOperPort"},
    {.nome = "ideEvento", .tipo = tcInt, .no = tcGrupo, .pai = "evtTabOperPort"},
    {.nome = "tpAmb",
     .tipo = tcInt,
     .check = "chk_S1080_0_V_2_4_02_N_635",
     .put = "put_eSocial_tipo_ambiente",
     .pai = "ideEvento"},
    {.nome = "procEmi",
     .tipo = tcInt,
     .check = "chk_S1080_0_V_2_4_02_N_636",
     .put = "put_eSocial_processo_emissao",
     .pai = "ideEvento"},
    {.nome = "verProc", .tipo = tcVarchar, .tamanho = 20, .pai = "ideEvento"},
    {.nome = "ideEmpregador", .tipo = tcInt, .no = tcGrupo, .pai = "evtTabOperPort"},
    {.nome = "tpInsc",
     .tipo = tcInt,
     .check = "chk_S1080_0_V_2_4_02_N_639",
     .put = "put_eSocial_tipo_documento",
     .pai = "ideEmpregador"},
    {.nome = "nrInsc", .tipo = tcVarchar, .tamanho = 15, .pai = "ideEmpregador"},
    {.nome = "infoOperPortuario", .tipo = tcInt, .no = tcGrupo, .pai = "evtTabOperPort"},
    {.nome = "inclusao", .tipo = tcInt, .no = tcGrupo, .pai = "infoOperPortuario"},
    {.nome = "ideOperPortuario_KELPO_1", .tipo = tcInt, .no = tcGrupo, .pai = "inclusao"},
    {.nome = "cnpjOpPortuario_KELPO_1", .tipo = tcVarchar, .tamanho = 14, .pai = "ideOperPortuario_KELPO_1"},
    {.nome = "iniValid_KELPO_2", .tipo = tcVarchar, .tamanho = 7, .pai = "ideOperPortuario_KELPO_1"},
    {.nome = "fimValid_KELPO_3", .tipo = tcVarchar, .tamanho = 7, .pai = "ideOperPortuario_KELPO_1"},
    {.nome = "dadosOperPortuario_KELPO_1", .tipo = tcInt, .no = tcGrupo, .pai = "inclusao"},
    {.nome = "aliqRat_KELPO_1",
     .tipo = tcInt,
     .check = "chk_S1080_0_V_2_4_02_N_648",
     .put = "put_eSocial_aliquota_rat",
     .pai = "dadosOperPortuario_KELPO_1"},
    {.nome = "fap", .tipo = tcDecimal, .tamanho = 5, .precisao = 4, .pai = "dadosOperPortuario_KELPO_1"},
    {.nome = "aliqRatAjust",
     .tipo = tcDecimal,
     .tamanho = 5,
     .precisao = 4,
     .pai = "dadosOperPortuario_KELPO_1"},
    {.nome = "alteracao", .tipo = tcInt, .no = tcGrupo, .pai = "infoOperPortuario"},
    {.nome = "ideOperPortuario_KELPO_2", .tipo = tcInt, .no = tcGrupo, .pai = "alteracao"},
    {.nome = "cnpjOpPortuario", .tipo = tcVarchar, .tamanho = 14, .pai = "ideOperPortuario_KELPO_2"},
    {.nome = "iniValid_KELPO_3", .tipo = tcVarchar, .tamanho = 7, .pai = "ideOperPortuario_KELPO_2"},
    {.nome = "fimValid", .tipo = tcVarchar, .tamanho = 7, .pai = "ideOperPortuario_KELPO_2"},
    {.nome = "dadosOperPortuario", .tipo = tcInt, .no = tcGrupo, .pai = "alteracao"},
    {.nome = "aliqRat",
     .tipo = tcInt,
     .check = "chk_S1080_0_V_2_4_02_N_657",
     .put = "put_eSocial_aliquota_rat",
     .pai = "dadosOperPortuario"},
    {.nome = "fap_KELPO_1", .tipo = tcDecimal, .tamanho = 5, .precisao = 4, .pai = "dadosOperPortuario"},
    {.nome = "aliqRatAjust_KELPO_1",
     .tipo = tcDecimal,
     .tamanho = 5,
     .precisao = 4,
     .pai = "dadosOperPortuario"},
    {.nome = "novaValidade", .tipo = tcInt, .no = tcGrupo, .pai = "alteracao"},
    {.nome = "iniValid", .tipo = tcVarchar, .tamanho = 7, .pai = "novaValidade"},
    {.nome = "fimValid_KELPO_2", .tipo = tcVarchar, .tamanho = 7, .pai = "novaValidade"},
    {.nome = "exclusao", .tipo = tcInt, .no = tcGrupo, .pai = "infoOperPortuario"},
    {.nome = "ideOperPortuario", .tipo = tcInt, .no = tcGrupo, .pai = "exclusao"},
    {.nome = "cnpjOpPortuario_KELPO_2", .tipo = tcVarchar, .tamanho = 14, .pai = "ideOperPortuario"},
    {.nome = "iniValid_KELPO_1", .tipo = tcVarchar, .tamanho = 7, .pai = "ideOperPortuario"},
    {.nome = "fimValid_KELPO_1", .tipo = tcVarchar, .tamanho = 7, .pai = "ideOperPortuario"},
};

constexpr IndexDecl kS1080_0_V_2_4_02_ix[] = {
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S1080_0_V_2_4_02_I1"}};
constexpr TabelaDecl kMontarEstrutura_S1080_0_V_2_4_02[] = {
    {.nome = "S1080_0_V_2_4_02",
     .descricao = "S-1080 - Tabela de Operadores Portuários",
     .log = "S1080_0_V_2_4_02",
     .colunas = kS1080_0_V_2_4_02,
     .indices = kS1080_0_V_2_4_02_ix,
     .controle = schema::ccInlineMestre},
};

}  // namespace

void TEstrutura_eSocial::MontarEstrutura_S1080_0_V_2_4_01() {
  declararTabelas(kMontarEstrutura_S1080_0_V_2_4_01);
}

void TEstrutura_eSocial::MontarEstrutura_S1080_0_V_2_4_02() {
  declararTabelas(kMontarEstrutura_S1080_0_V_2_4_02);
}

}  // namespace kelpo::core::esocial

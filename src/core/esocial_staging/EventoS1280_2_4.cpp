// Staging tables of event S-1280, one builder per layout.
#include "core/esocial_staging/EstruturaESocial.h"

namespace kelpo::core::esocial {

using schema::ColunaDecl;
using schema::FkDecl;
using schema::IndexDecl;

namespace {

constexpr ColunaDecl kS1280_0_V_2_4_01[] = {
    {.nome = "eSocial", .tipo = tcInt, .no = tcGrupo},
    {.nome = "evtInfoComplPer", .tipo = tcInt, .no = tcGrupo, .pai = "eSocial"},
    {.nome = "Id", .tipo = tcVarchar, .tamanho = 36, .no = tcAtributo, .pai = "evtInfoComplPer"},
    {.nome = "ideEvento", .tipo = tcInt, .no = tcGrupo, .pai = "evtInfoComplPer"},
    {.nome = "indRetif",
     .tipo = tcInt,
     .check = "chk_S1280_0_V_2_4_01_N_1070",
     .put = "put_eSocial_tipo_arquivo",
     .pai = "ideEvento"},
    {.nome = "nrRecibo", .tipo = tcVarchar, .tamanho = 40, .pai = "ideEvento"},
    {.nome = "indApuracao",
     .tipo = tcInt,
     .check = "chk_S1280_0_V_2_4_01_N_1072",
     .put = "put_eSocial_indicativo_periodo_apuracao",
     .pai = "ideEvento"},
    {.nome = "perApur", .tipo = tcVarchar, .tamanho = 7, .pai = "ideEvento"},
    {.nome = "tpAmb",
     .tipo = tcInt,
     .check = "chk_S1280_0_V_2_4_01_N_1074",
     .put = "put_eSocial_tipo_ambiente",
     .pai = "ideEvento"},
    {.nome = "procEmi",
     .tipo = tcInt,
     .check = "chk_S1280_0_V_2_4_01_N_1075",
     .put = "put_eSocial_processo_emissao",
     .pai = "ideEvento"},
    {.nome = "verProc", .tipo = tcVarchar, .tamanho = 20, .pai = "ideEvento"},
    {.nome = "ideEmpregador", .tipo = tcInt, .no = tcGrupo, .pai = "evtInfoComplPer"},
    {.nome = "tpInsc",
     .tipo = tcInt,
     .check = "chk_S1280_0_V_2_4_01_N_1078",
     .put = "put_eSocial_tipo_documento",
     .pai = "ideEmpregador"},
    {.nome = "nrInsc", .tipo = tcVarchar, .tamanho = 15, .pai = "ideEmpregador"},
    {.nome = "infoSubstPatr", .tipo = tcInt, .no = tcGrupo, .pai = "evtInfoComplPer"},
    {.nome = "indSubstPatr",
     .tipo = tcInt,
     .check = "chk_S1280_0_V_2_4_01_N_1081",
     .put = "put_eSocial_indicativo_substituicao_patronal",
     .pai = "infoSubstPatr"},
    {.nome = "percRedContrib", .tipo = tcDecimal, .tamanho = 5, .precisao = 2, .pai = "infoSubstPatr"},
    {.nome = "infoSubstPatrOpPort_KELPO_1", .tipo = tcInt, .no = tcGrupo, .pai = "evtInfoComplPer"},
    {.nome = "infoAtivConcom", .tipo = tcInt, .no = tcGrupo, .pai = "evtInfoComplPer"},
    {.nome = "fatorMes", .tipo = tcDecimal, .tamanho = 5, .precisao = 4, .pai = "infoAtivConcom"},
    {.nome = "fator13", .tipo = tcDecimal, .tamanho = 5, .precisao = 2, .pai = "infoAtivConcom"},
};

constexpr IndexDecl kS1280_0_V_2_4_01_ix[] = {
    {.campos = "infoSubstPatrOpPort_KELPO_1", .unico = true},
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S1280_0_V_2_4_01_I1"}};
constexpr ColunaDecl kS1280_1_0_V_2_4_01[] = {
    {.nome = "infoSubstPatrOpPort",
     .tipo = tcInt,
     .descricao = "Registro preenchido exclusivamente pelo OGMO ({classTrib}=[09]) listando apenas seus "
                  "Operadores Portuários enquadrados nos artigos 7 a 9 da Lei 12.546/2011."},
    {.nome = "cnpjOpPortuario", .tipo = tcVarchar, .tamanho = 14, .pai = "infoSubstPatrOpPort"},
};

constexpr FkDecl kS1280_1_0_V_2_4_01_fk[] = {{.campos = "infoSubstPatrOpPort",
                                              .tabela = "S1280_0_V_2_4_01",
                                              .referencias = "infoSubstPatrOpPort_KELPO_1",
                                              .onDelete = tfCascade}};
constexpr IndexDecl kS1280_1_0_V_2_4_01_ix[] = {
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S1280_1_0_V_2_4_01_I1"}};
constexpr TabelaDecl kMontarEstrutura_S1280_0_V_2_4_01[] = {
    {.nome = "S1280_0_V_2_4_01",
     .descricao = "S-1280 - Informações Complementares aos Eventos Periódicos",
     .log = "S1280_0_V_2_4_01",
     .colunas = kS1280_0_V_2_4_01,
     .indices = kS1280_0_V_2_4_01_ix,
     .controle = schema::ccInlineMestre},
    {.nome = "S1280_1_0_V_2_4_01",
     .descricao = "Registro preenchido exclusivamente pelo OGMO ({classTrib}=[09]) listando apenas seus "
                  "Operadores Portuários enquadrados nos artigos 7 a 9 da Lei 12.546/2011.",
     .log = "S1280_1_0_V_2_4_01",
     .colunas = kS1280_1_0_V_2_4_01,
     .fks = kS1280_1_0_V_2_4_01_fk,
     .indices = kS1280_1_0_V_2_4_01_ix,
     .controle = schema::ccInlineDetalhe},
};

constexpr ColunaDecl kS1280_0_V_2_4_02[] = {
    {.nome = "eSocial", .tipo = tcInt, .no = tcGrupo},
    {.nome = "evtInfoComplPer", .tipo = tcInt, .no = tcGrupo, .pai = "eSocial"},
    {.nome = "Id", .tipo = tcVarchar, .tamanho = 36, .no = tcAtributo, .pai = "evtInfoComplPer"},
    {.nome = "ideEvento", .tipo = tcInt, .no = tcGrupo, .pai = "evtInfoComplPer"},
    {.nome = "indRetif",
     .tipo = tcInt,
     .check = "chk_S1280_0_V_2_4_02_N_1079",
     .put = "put_eSocial_tipo_arquivo",
     .pai = "ideEvento"},
    {.nome = "nrRecibo", .tipo = tcVarchar, .tamanho = 40, .pai = "ideEvento"},
    {.nome = "indApuracao",
     .tipo = tcInt,
     .check = "chk_S1280_0_V_2_4_02_N_1081",
     .put = "put_eSocial_indicativo_periodo_apuracao",
     .pai = "ideEvento"},
    {.nome = "perApur", .tipo = tcVarchar, .tamanho = 7, .pai = "ideEvento"},
    {.nome = "tpAmb",
     .tipo = tcInt,
     .check = "chk_S1280_0_V_2_4_02_N_1083",
     .put = "put_eSocial_tipo_ambiente",
     .pai = "ideEvento"},
    {.nome = "procEmi",
     .tipo = tcInt,
     .check = "chk_S1280_0_V_2_4_02_N_1084",
     .put = "put_eSocial_processo_emissao",
     .pai = "ideEvento"},
    {.nome = "verProc", .tipo = tcVarchar, .tamanho = 20, .pai = "ideEvento"},
    {.nome = "ideEmpregador", .tipo = tcInt, .no = tcGrupo, .pai = "evtInfoComplPer"},
    {.nome = "tpInsc",
     .tipo = tcInt,
     .check = "chk_S1280_0_V_2_4_02_N_1087",
     .put = "put_eSocial_tipo_documento",
     .pai = "ideEmpregador"},
    {.nome = "nrInsc", .tipo = tcVarchar, .tamanho = 15, .pai = "ideEmpregador"},
    {.nome = "infoSubstPatr", .tipo = tcInt, .no = tcGrupo, .pai = "evtInfoComplPer"},
    {.nome = "indSubstPatr",
     .tipo = tcInt,
     .check = "chk_S1280_0_V_2_4_02_N_1090",
     .put = "put_eSocial_indicativo_substituicao_patronal",
     .pai = "infoSubstPatr"},
    {.nome = "percRedContrib", .tipo = tcDecimal, .tamanho = 5, .precisao = 2, .pai = "infoSubstPatr"},
    {.nome = "infoSubstPatrOpPort_KELPO_1", .tipo = tcInt, .no = tcGrupo, .pai = "evtInfoComplPer"},
    {.nome = "infoAtivConcom", .tipo = tcInt, .no = tcGrupo, .pai = "evtInfoComplPer"},
    {.nome = "fatorMes", .tipo = tcDecimal, .tamanho = 5, .precisao = 2, .pai = "infoAtivConcom"},
    {.nome = "fator13", .tipo = tcDecimal, .tamanho = 5, .precisao = 2, .pai = "infoAtivConcom"},
};

constexpr IndexDecl kS1280_0_V_2_4_02_ix[] = {
    {.campos = "infoSubstPatrOpPort_KELPO_1", .unico = true},
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S1280_0_V_2_4_02_I1"}};
constexpr FkDecl kS1280_1_0_V_2_4_02_fk[] = {{.campos = "infoSubstPatrOpPort",
                                              .tabela = "S1280_0_V_2_4_02",
                                              .referencias = "infoSubstPatrOpPort_KELPO_1",
                                              .onDelete = tfCascade}};
constexpr IndexDecl kS1280_1_0_V_2_4_02_ix[] = {
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S1280_1_0_V_2_4_02_I1"}};
constexpr TabelaDecl kMontarEstrutura_S1280_0_V_2_4_02[] = {
    {.nome = "S1280_0_V_2_4_02",
     .descricao = "S-1280 - Informações Complementares aos Eventos Periódicos",
     .log = "S1280_0_V_2_4_02",
     .colunas = kS1280_0_V_2_4_02,
     .indices = kS1280_0_V_2_4_02_ix,
     .controle = schema::ccInlineMestre},
    {.nome = "S1280_1_0_V_2_4_02",
     .descricao = "Registro preenchido exclusivamente pelo OGMO ({classTrib}=[09]) listando apenas seus "
                  "Operadores Portuários enquadrados nos artigos 7 a 9 da Lei 12.546/2011.",
     .log = "S1280_1_0_V_2_4_02",
     .colunas = kS1280_1_0_V_2_4_01,
     .fks = kS1280_1_0_V_2_4_02_fk,
     .indices = kS1280_1_0_V_2_4_02_ix,
     .controle = schema::ccInlineDetalhe},
};

}  // namespace

void TEstrutura_eSocial::MontarEstrutura_S1280_0_V_2_4_01() {
  declararTabelas(kMontarEstrutura_S1280_0_V_2_4_01);
}

void TEstrutura_eSocial::MontarEstrutura_S1280_0_V_2_4_02() {
  declararTabelas(kMontarEstrutura_S1280_0_V_2_4_02);
}

}  // namespace kelpo::core::esocial

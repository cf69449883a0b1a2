// Staging tables of event S-1280, one builder per layout.
#include "core/esocial_staging/EstruturaESocial.h"

namespace kelpo::core::esocial {

using schema::ColunaDecl;
using schema::FkDecl;
using schema::IndexDecl;

namespace {

constexpr ColunaDecl kS1280_0_V_2_5_00[] = {
    {.nome = "eSocial", .tipo = tcInt, .no = tcGrupo},
    {.nome = "evtInfoComplPer", .tipo = tcInt, .no = tcGrupo, .pai = "eSocial"},
    {.nome = "Id", .tipo = tcVarchar, .tamanho = 36, .no = tcAtributo, .pai = "evtInfoComplPer"},
    {.nome = "ideEvento", .tipo = tcInt, .no = tcGrupo, .pai = "evtInfoComplPer"},
    {.nome = "indRetif",
     .tipo = tcInt,
     .check = "chk_S1280_0_V_2_5_00_N_1079",
     .put = "put_eSocial_tipo_arquivo",
     .pai = "ideEvento"},
    {.nome = "nrRecibo", .tipo = tcVarchar, .tamanho = 40, .pai = "ideEvento"},
    {.nome = "indApuracao",
     .tipo = tcInt,
     .check = "chk_S1280_0_V_2_5_00_N_1081",
     .put = "put_eSocial_indicativo_periodo_apuracao",
     .pai = "ideEvento"},
    {.nome = "perApur", .tipo = tcVarchar, .tamanho = 7, .pai = "ideEvento"},
    {.nome = "tpAmb",
     .tipo = tcInt,
     .check = "chk_S1280_0_V_2_5_00_N_1083",
     .put = "put_eSocial_tipo_ambiente",
     .pai = "ideEvento"},
    {.nome = "procEmi",
     .tipo = tcInt,
     .check = "chk_S1280_0_V_2_5_00_N_1084",
     .put = "put_eSocial_processo_emissao",
     .pai = "ideEvento"},
    {.nome = "verProc", .tipo = tcVarchar, .tamanho = 20, .pai = "ideEvento"},
    {.nome = "ideEmpregador", .tipo = tcInt, .no = tcGrupo, .pai = "evtInfoComplPer"},
    {.nome = "tpInsc",
     .tipo = tcInt,
     .check = "chk_S1280_0_V_2_5_00_N_1087",
     .put = "put_eSocial_tipo_documento",
     .pai = "ideEmpregador"},
    {.nome = "nrInsc", .tipo = tcVarchar, .tamanho = 15, .pai = "ideEmpregador"},
    {.nome = "infoSubstPatr", .tipo = tcInt, .no = tcGrupo, .pai = "evtInfoComplPer"},
    {.nome = "indSubstPatr",
     .tipo = tcInt,
     .check = "chk_S1280_0_V_2_5_00_N_1090",
     .put = "put_eSocial_indicativo_substituicao_patronal",
     .pai = "infoSubstPatr"},
    {.nome = "percRedContrib", .tipo = tcDecimal, .tamanho = 5, .precisao = 2, .pai = "infoSubstPatr"},
    {.nome = "infoSubstPatrOpPort_KELPO_1", .tipo = tcInt, .no = tcGrupo, .pai = "evtInfoComplPer"},
    {.nome = "infoAtivConcom", .tipo = tcInt, .no = tcGrupo, .pai = "evtInfoComplPer"},
    {.nome = "fatorMes", .tipo = tcDecimal, .tamanho = 5, .precisao = 2, .pai = "infoAtivConcom"},
    {.nome = "fator13", .tipo = tcDecimal, .tamanho = 5, .precisao = 2, .pai = "infoAtivConcom"},
};

constexpr IndexDecl kS1280_0_V_2_5_00_ix[] = {
    {.campos = "infoSubstPatrOpPort_KELPO_1", .unico = true},
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S1280_0_V_2_5_00_I1"}};
constexpr ColunaDecl kS1280_1_0_V_2_5_00[] = {
    {.nome = "infoSubstPatrOpPort", .tipo = tcInt},
    {.nome = "cnpjOpPortuario", .tipo = tcVarchar, .tamanho = 14, .pai = "infoSubstPatrOpPort"},
};

constexpr FkDecl kS1280_1_0_V_2_5_00_fk[] = {{.campos = "infoSubstPatrOpPort",
                                              .tabela = "S1280_0_V_2_5_00",
                                              .referencias = "infoSubstPatrOpPort_KELPO_1",
                                              .onDelete = tfCascade}};
constexpr IndexDecl kS1280_1_0_V_2_5_00_ix[] = {
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S1280_1_0_V_2_5_00_I1"}};
constexpr TabelaDecl kMontarEstrutura_S1280_0_V_2_5_00[] = {
    {.nome = "S1280_0_V_2_5_00",
     .descricao = "S-1280 - Informações Complementares aos Eventos Periódicos",
     .log = "S1280_0_V_2_5_00",
     .colunas = kS1280_0_V_2_5_00,
     .indices = kS1280_0_V_2_5_00_ix,
     .controle = schema::ccInlineMestre},
    {.nome = "S1280_1_0_V_2_5_00",
     .descricao = "infoSubstPatrOpPort",
     .log = "S1280_1_0_V_2_5_00",
     .colunas = kS1280_1_0_V_2_5_00,
     .fks = kS1280_1_0_V_2_5_00_fk,
     .indices = kS1280_1_0_V_2_5_00_ix,
     .controle = schema::ccInlineDetalhe},
};

constexpr ColunaDecl kS1280_0_V_S_1_0_00[] = {
    {.nome = "eSocial", .tipo = tcInt, .no = tcGrupo},
    {.nome = "evtInfoComplPer", .tipo = tcInt, .no = tcGrupo, .pai = "eSocial"},
    {.nome = "Id", .tipo = tcVarchar, .tamanho = 36, .no = tcAtributo, .pai = "evtInfoComplPer"},
    {.nome = "ideEvento", .tipo = tcInt, .no = tcGrupo, .pai = "evtInfoComplPer"},
    {.nome = "indRetif", .tipo = tcChar, .tamanho = 1, .pai = "ideEvento"},
    {.nome = "nrRecibo", .tipo = tcVarchar, .tamanho = 40, .pai = "ideEvento"},
    {.nome = "indApuracao", .tipo = tcChar, .tamanho = 1, .pai = "ideEvento"},
    {.nome = "perApur", .tipo = tcVarchar, .tamanho = 7, .pai = "ideEvento"},
    {.nome = "indGuia", .tipo = tcVarchar, .tamanho = 1, .pai = "ideEvento"},
    {.nome = "tpAmb", .tipo = tcChar, .tamanho = 1, .pai = "ideEvento"},
    {.nome = "procEmi", .tipo = tcVarchar, .tamanho = 2, .pai = "ideEvento"},
    {.nome = "verProc", .tipo = tcVarchar, .tamanho = 20, .pai = "ideEvento"},
    {.nome = "ideEmpregador", .tipo = tcInt, .no = tcGrupo, .pai = "evtInfoComplPer"},
    {.nome = "tpInsc", .tipo = tcChar, .tamanho = 1, .pai = "ideEmpregador"},
    {.nome = "nrInsc", .tipo = tcVarchar, .tamanho = 14, .pai = "ideEmpregador"},
    {.nome = "infoSubstPatr", .tipo = tcInt, .no = tcGrupo, .pai = "evtInfoComplPer"},
    {.nome = "indSubstPatr", .tipo = tcVarchar, .tamanho = 1, .pai = "infoSubstPatr"},
    {.nome = "percRedContrib", .tipo = tcDecimal, .tamanho = 5, .precisao = 2, .pai = "infoSubstPatr"},
    {.nome = "infoSubstPatrOpPort", .tipo = tcInt, .no = tcGrupo, .pai = "evtInfoComplPer"},
    {.nome = "infoAtivConcom", .tipo = tcInt, .no = tcGrupo, .pai = "evtInfoComplPer"},
    {.nome = "fatorMes", .tipo = tcDecimal, .tamanho = 5, .precisao = 2, .pai = "infoAtivConcom"},
    {.nome = "fator13", .tipo = tcDecimal, .tamanho = 5, .precisao = 2, .pai = "infoAtivConcom"},
    {.nome = "infoPercTransf11096", .tipo = tcInt, .no = tcGrupo, .pai = "evtInfoComplPer"},
    {.nome = "percTransf", .tipo = tcChar, .tamanho = 1, .pai = "infoPercTransf11096"},
};

constexpr IndexDecl kS1280_0_V_S_1_0_00_ix[] = {{.campos = "infoSubstPatrOpPort", .unico = true}};
constexpr ColunaDecl kS1280_1_0_V_S_1_0_00[] = {
    {.nome = "infoSubstPatrOpPort", .tipo = tcInt},
    {.nome = "codLotacao", .tipo = tcVarchar, .tamanho = 30, .pai = "infoSubstPatrOpPort"},
};

constexpr FkDecl kS1280_1_0_V_S_1_0_00_fk[] = {{.campos = "infoSubstPatrOpPort",
                                                .tabela = "S1280_0_V_S_1_0_00",
                                                .referencias = "infoSubstPatrOpPort",
                                                .onDelete = tfCascade}};
constexpr TabelaDecl kMontarEstrutura_S1280_0_V_S_1_0_00[] = {
    {.nome = "S1280_0_V_S_1_0_00",
     .descricao = "S-1280 - Informações Complementares aos Eventos Periódicos",
     .colunas = kS1280_0_V_S_1_0_00,
     .indices = kS1280_0_V_S_1_0_00_ix,
     .controle = schema::ccMestre,
     .origem = "competencias_esocial"},
    {.nome = "S1280_1_0_V_S_1_0_00",
     .descricao = "Informações sobre a lotação para OGMO",
     .colunas = kS1280_1_0_V_S_1_0_00,
     .fks = kS1280_1_0_V_S_1_0_00_fk,
     .controle = schema::ccDetalhe,
     .origem = "competencias_esocial"},
};

}  // namespace

void TEstrutura_eSocial::MontarEstrutura_S1280_0_V_2_5_00() {
  declararTabelas(kMontarEstrutura_S1280_0_V_2_5_00);
}

void TEstrutura_eSocial::MontarEstrutura_S1280_0_V_S_1_0_00() {
  declararTabelas(kMontarEstrutura_S1280_0_V_S_1_0_00);
}

}  // namespace kelpo::core::esocial

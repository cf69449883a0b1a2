// Staging tables of event S-1270, one builder per layout.
#include "core/esocial_staging/EstruturaESocial.h"

namespace kelpo::core::esocial {

using schema::ColunaDecl;
using schema::FkDecl;
using schema::IndexDecl;

namespace {

constexpr ColunaDecl kS1270_0_V_2_4_01[] = {
    {.nome = "eSocial", .tipo = tcInt, .no = tcGrupo},
    {.nome = "evtContratAvNP", .tipo = tcInt, .no = tcGrupo, .pai = "eSocial"},
    {.nome = "Id", .tipo = tcVarchar, .tamanho = 36, .no = tcAtributo, .pai = "evtContratAvNP"},
    {.nome = "ideEvento", .tipo = tcInt, .no = tcGrupo, .pai = "evtContratAvNP"},
    {.nome = "indRetif",
     .tipo = tcInt,
     .check = "chk_S1270_0_V_2_4_01_N_1045",
     .put = "put_eSocial_tipo_arquivo",
     .pai = "ideEvento"},
    {.nome = "nrRecibo", .tipo = tcVarchar, .tamanho = 40, .pai = "ideEvento"},
    {.nome = "indApuracao",
     .tipo = tcInt,
     .check = "chk_S1270_0_V_2_4_01_N_1047",
     .put = "put_eSocial_fixo_1",
     .pai = "ideEvento"},
    {.nome = "perApur", .tipo = tcVarchar, .tamanho = 7, .pai = "ideEvento"},
    {.nome = "tpAmb",
     .tipo = tcInt,
     .check = "chk_S1270_0_V_2_4_01_N_1049",
     .put = "put_eSocial_tipo_ambiente",
     .pai = "ideEvento"},
    {.nome = "procEmi",
     .tipo = tcInt,
     .check = "chk_S1270_0_V_2_4_01_N_1050",
     .put = "put_eSocial_processo_emissao",
     .pai = "ideEvento"},
    {.nome = "verProc", .tipo = tcVarchar, .tamanho = 20, .pai = "ideEvento"},
    {.nome = "ideEmpregador", .tipo = tcInt, .no = tcGrupo, .pai = "evtContratAvNP"},
    {.nome = "tpInsc",
     .tipo = tcInt,
     .check = "chk_S1270_0_V_2_4_01_N_1053",
     .put = "put_eSocial_tipo_documento",
     .pai = "ideEmpregador"},
    {.nome = "nrInsc", .tipo = tcVarchar, .tamanho = 15, .pai = "ideEmpregador"},
    {.nome = "remunAvNP_KELPO_1", .tipo = tcInt, .no = tcGrupo, .pai = "evtContratAvNP"},
};

constexpr IndexDecl kS1270_0_V_2_4_01_ix[] = {
    {.campos = "remunAvNP_KELPO_1", .unico = true},
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S1270_0_V_2_4_01_I1"}};
constexpr ColunaDecl kS1270_1_0_V_2_4_01[] = {
    {.nome = "remunAvNP",
     .tipo = tcInt,
     .descricao = "Registro que apresenta a remuneração dos trabalhadores avulsos não portuários, de forma "
                  "totalizada por estabelecimento contratante."},
    {.nome = "tpInsc",
     .tipo = tcInt,
     .check = "chk_S1270_1_0_V_2_4_01_N_1056",
     .put = "put_eSocial_tipo_inscricao",
     .pai = "remunAvNP"},
    {.nome = "nrInsc", .tipo = tcVarchar, .tamanho = 15, .pai = "remunAvNP"},
    {.nome = "codLotacao", .tipo = tcVarchar, .tamanho = 30, .pai = "remunAvNP"},
    {.nome = "vrBcCp00", .tipo = tcDecimal, .tamanho = 14, .precisao = 2, .pai = "remunAvNP"},
    {.nome = "vrBcCp15", .tipo = tcDecimal, .tamanho = 14, .precisao = 2, .pai = "remunAvNP"},
    {.nome = "vrBcCp20", .tipo = tcDecimal, .tamanho = 14, .precisao = 2, .pai = "remunAvNP"},
    {.nome = "vrBcCp25", .tipo = tcDecimal, .tamanho = 14, .precisao = 2, .pai = "remunAvNP"},
    {.nome = "vrBcCp13", .tipo = tcDecimal, .tamanho = 14, .precisao = 2, .pai = "remunAvNP"},
    {.nome = "vrBcFgts", .tipo = tcDecimal, .tamanho = 14, .precisao = 2, .pai = "remunAvNP"},
    {.nome = "vrDescCP", .tipo = tcDecimal, .tamanho = 14, .precisao = 2, .pai = "remunAvNP"},
};

constexpr FkDecl kS1270_1_0_V_2_4_01_fk[] = {{.campos = "remunAvNP",
                                              .tabela = "S1270_0_V_2_4_01",
                                              .referencias = "remunAvNP_KELPO_1",
                                              .onDelete = tfCascade}};
constexpr IndexDecl kS1270_1_0_V_2_4_01_ix[] = {
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S1270_1_0_V_2_4_01_I1"}};
constexpr TabelaDecl kMontarEstrutura_S1270_0_V_2_4_01[] = {
    {.nome = "S1270_0_V_2_4_01",
     .descricao = "S-1270 - Contratação de Trabalhadores Avulsos Não Portuários",
     .log = "S1270_0_V_2_4_01",
     .colunas = kS1270_0_V_2_4_01,
     .indices = kS1270_0_V_2_4_01_ix,
     .controle = schema::ccInlineMestre},
    {.nome = "S1270_1_0_V_2_4_01",
     .descricao = "Registro que apresenta a remuneração dos trabalhadores avulsos não portuários, de forma "
                  "totalizada por estabelecimento contratante.",
     .log = "S1270_1_0_V_2_4_01",
     .colunas = kS1270_1_0_V_2_4_01,
     .fks = kS1270_1_0_V_2_4_01_fk,
     .indices = kS1270_1_0_V_2_4_01_ix,
     .controle = schema::ccInlineDetalhe},
};

constexpr ColunaDecl kS1270_0_V_2_4_02[] = {
    {.nome = "eSocial", .tipo = tcInt, .no = tcGrupo},
    {.nome = "evtContratAvNP", .tipo = tcInt, .no = tcGrupo, .pai = "eSocial"},
    {.nome = "Id", .tipo = tcVarchar, .tamanho = 36, .no = tcAtributo, .pai = "evtContratAvNP"},
    {.nome = "ideEvento", .tipo = tcInt, .no = tcGrupo, .pai = "evtContratAvNP"},
    {.nome = "indRetif",
     .tipo = tcInt,
     .check = "chk_S1270_0_V_2_4_02_N_1054",
     .put = "put_eSocial_tipo_arquivo",
     .pai = "ideEvento"},
    {.nome = "nrRecibo", .tipo = tcVarchar, .tamanho = 40, .pai = "ideEvento"},
    {.nome = "indApuracao",
     .tipo = tcInt,
     .check = "chk_S1270_0_V_2_4_02_N_1056",
     .put = "put_eSocial_fixo_1",
     .pai = "ideEvento"},
    {.nome = "perApur", .tipo = tcVarchar, .tamanho = 7, .pai = "ideEvento"},
    {.nome = "tpAmb",
     .tipo = tcInt,
     .check = "chk_S1270_0_V_2_4_02_N_1058",
     .put = "put_eSocial_tipo_ambiente",
     .pai = "ideEvento"},
    {.nome = "procEmi",
     .tipo = tcInt,
     .check = "chk_S1270_0_V_2_4_02_N_1059",
     .put = "put_eSocial_processo_emissao",
     .pai = "ideEvento"},
    {.nome = "verProc", .tipo = tcVarchar, .tamanho = 20, .pai = "ideEvento"},
    {.nome = "ideEmpregador", .tipo = tcInt, .no = tcGrupo, .pai = "evtContratAvNP"},
    {.nome = "tpInsc",
     .tipo = tcInt,
     .check = "chk_S1270_0_V_2_4_02_N_1062",
     .put = "put_eSocial_tipo_documento",
     .pai = "ideEmpregador"},
    {.nome = "nrInsc", .tipo = tcVarchar, .tamanho = 15, .pai = "ideEmpregador"},
    {.nome = "remunAvNP_KELPO_1", .tipo = tcInt, .no = tcGrupo, .pai = "evtContratAvNP"},
};

constexpr IndexDecl kS1270_0_V_2_4_02_ix[] = {
    {.campos = "remunAvNP_KELPO_1", .unico = true},
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S1270_0_V_2_4_02_I1"}};
constexpr ColunaDecl kS1270_1_0_V_2_4_02[] = {
    {.nome = "remunAvNP",
     .tipo = tcInt,
     .descricao = "Registro que apresenta a remuneração dos trabalhadores avulsos não portuários, de forma "
                  "totalizada por estabelecimento contratante."},
    {.nome = "tpInsc",
     .tipo = tcInt,
     .check = "chk_S1270_1_0_V_2_4_02_N_1065",
     .put = "put_eSocial_tipo_inscricao",
     .pai = "remunAvNP"},
    {.nome = "nrInsc", .tipo = tcVarchar, .tamanho = 15, .pai = "remunAvNP"},
    {.nome = "codLotacao", .tipo = tcVarchar, .tamanho = 30, .pai = "remunAvNP"},
    {.nome = "vrBcCp00", .tipo = tcDecimal, .tamanho = 14, .precisao = 2, .pai = "remunAvNP"},
    {.nome = "vrBcCp15", .tipo = tcDecimal, .tamanho = 14, .precisao = 2, .pai = "remunAvNP"},
    {.nome = "vrBcCp20", .tipo = tcDecimal, .tamanho = 14, .precisao = 2, .pai = "remunAvNP"},
    {.nome = "vrBcCp25", .tipo = tcDecimal, .tamanho = 14, .precisao = 2, .pai = "remunAvNP"},
    {.nome = "vrBcCp13", .tipo = tcDecimal, .tamanho = 14, .precisao = 2, .pai = "remunAvNP"},
    {.nome = "vrBcFgts", .tipo = tcDecimal, .tamanho = 14, .precisao = 2, .pai = "remunAvNP"},
    {.nome = "vrDescCP", .tipo = tcDecimal, .tamanho = 14, .precisao = 2, .pai = "remunAvNP"},
};

constexpr FkDecl kS1270_1_0_V_2_4_02_fk[] = {{.campos = "remunAvNP",
                                              .tabela = "S1270_0_V_2_4_02",
                                              .referencias = "remunAvNP_KELPO_1",
                                              .onDelete = tfCascade}};
constexpr IndexDecl kS1270_1_0_V_2_4_02_ix[] = {
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S1270_1_0_V_2_4_02_I1"}};
constexpr TabelaDecl kMontarEstrutura_S1270_0_V_2_4_02[] = {
    {.nome = "S1270_0_V_2_4_02",
     .descricao = "S-1270 - Contratação de Trabalhadores Avulsos Não Portuários",
     .log = "S1270_0_V_2_4_02",
     .colunas = kS1270_0_V_2_4_02,
     .indices = kS1270_0_V_2_4_02_ix,
     .controle = schema::ccInlineMestre},
    {.nome = "S1270_1_0_V_2_4_02",
     .descricao = "Registro que apresenta a remuneração dos trabalhadores avulsos não portuários, de forma "
                  "totalizada por estabelecimento contratante.",
     .log = "S1270_1_0_V_2_4_02",
     .colunas = kS1270_1_0_V_2_4_02,
     .fks = kS1270_1_0_V_2_4_02_fk,
     .indices = kS1270_1_0_V_2_4_02_ix,
     .controle = schema::ccInlineDetalhe},
};

}  // namespace

void TEstrutura_eSocial::MontarEstrutura_S1270_0_V_2_4_01() {
  declararTabelas(kMontarEstrutura_S1270_0_V_2_4_01);
}

void TEstrutura_eSocial::MontarEstrutura_S1270_0_V_2_4_02() {
  declararTabelas(kMontarEstrutura_S1270_0_V_2_4_02);
}

}  // namespace kelpo::core::esocial

// Staging tables of event S-1210, one builder per layout.
#include "core/esocial_staging/EstruturaESocial.h"

namespace kelpo::core::esocial {

using schema::ColunaDecl;
using schema::FkDecl;
using schema::IndexDecl;

namespace {

constexpr ColunaDecl kS1210_0_V_2_4_01[] = {
    {.nome = "eSocial", .tipo = tcInt, .no = tcGrupo},
    {.nome = "evtPgtos", .tipo = tcInt, .no = tcGrupo, .pai = "eSocial"},
    {.nome = "Id", .tipo = tcVarchar, .tamanho = 36, .no = tcAtributo, .pai = "evtPgtos"},
    {.nome = "ideEvento", .tipo = tcInt, .no = tcGrupo, .pai = "evtPgtos"},
    {.nome = "indRetif",
     .tipo = tcInt,
     .check = "chk_S1210_0_V_2_4_01_N_864",
     .put = "put_eSocial_retificação",
     .pai = "ideEvento"},
    {.nome = "nrRecibo", .tipo = tcVarchar, .tamanho = 40, .pai = "ideEvento"},
    {.nome = "indApuracao",
     .tipo = tcInt,
     .check = "chk_S1210_0_V_2_4_01_N_866",
     .put = "put_eSocial_fixo_1",
     .pai = "ideEvento"},
    {.nome = "perApur", .tipo = tcVarchar, .tamanho = 7, .pai = "ideEvento"},
    {.nome = "tpAmb",
     .tipo = tcInt,
     .check = "chk_S1210_0_V_2_4_01_N_868",
     .put = "put_eSocial_tipo_ambiente",
     .pai = "ideEvento"},
    {.nome = "procEmi",
     .tipo = tcInt,
     .check = "chk_S1210_0_V_2_4_01_N_869",
     .put = "put_eSocial_processo_emissao",
     .pai = "ideEvento"},
    {.nome = "verProc", .tipo = tcVarchar, .tamanho = 20, .pai = "ideEvento"},
    {.nome = "ideEmpregador", .tipo = tcInt, .no = tcGrupo, .pai = "evtPgtos"},
    {.nome = "tpInsc",
     .tipo = tcInt,
     .check = "chk_S1210_0_V_2_4_01_N_872",
     .put = "put_eSocial_tipo_documento",
     .pai = "ideEmpregador"},
    {.nome = "nrInsc", .tipo = tcVarchar, .tamanho = 15, .pai = "ideEmpregador"},
    {.nome = "ideBenef", .tipo = tcInt, .no = tcGrupo, .pai = "evtPgtos"},
    {.nome = "cpfBenef", .tipo = tcVarchar, .tamanho = 11, .pai = "ideBenef"},
    {.nome = "deps", .tipo = tcInt, .no = tcGrupo, .pai = "ideBenef"},
    {.nome = "vrDedDep", .tipo = tcDecimal, .tamanho = 14, .precisao = 2, .pai = "deps"},
    {.nome = "infoPgto_KELPO_1", .tipo = tcInt, .no = tcGrupo, .pai = "ideBenef"},
};

constexpr IndexDecl kS1210_0_V_2_4_01_ix[] = {
    {.campos = "infoPgto_KELPO_1", .unico = true},
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S1210_0_V_2_4_01_I1"}};
constexpr ColunaDecl kS1210_1_0_V_2_4_01[] = {
    {.nome = "infoPgto", .tipo = tcInt, .descricao = "Informações dos pagamentos efetuados"},
    {.nome = "dtPgto", .tipo = tcDate, .pai = "infoPgto"},
    {.nome = "tpPgto",
     .tipo = tcInt,
     .check = "chk_S1210_1_0_V_2_4_01_N_880",
     .put = "put_eSocial_tipo_pagto_1200",
     .pai = "infoPgto"},
    {.nome = "indResBr",
     .tipo = tcVarchar,
     .tamanho = 1,
     .check = "chk_S1210_1_0_V_2_4_01_N_881",
     .put = "put_eSocial_sim_nao",
     .pai = "infoPgto"},
    {.nome = "detPgtoFl_KELPO_1", .tipo = tcInt, .no = tcGrupo, .pai = "infoPgto"},
    {.nome = "detPgtoBenPr", .tipo = tcInt, .no = tcGrupo, .pai = "infoPgto"},
    {.nome = "perRef", .tipo = tcVarchar, .tamanho = 7, .pai = "detPgtoBenPr"},
    {.nome = "ideDmDev", .tipo = tcVarchar, .tamanho = 30, .pai = "detPgtoBenPr"},
    {.nome = "indPgtoTt",
     .tipo = tcVarchar,
     .tamanho = 1,
     .check = "chk_S1210_1_0_V_2_4_01_N_886",
     .put = "put_eSocial_sim_nao",
     .pai = "detPgtoBenPr"},
    {.nome = "vrLiq", .tipo = tcDecimal, .tamanho = 14, .precisao = 2, .pai = "detPgtoBenPr"},
    {.nome = "retPgtoTot_KELPO_2", .tipo = tcInt, .no = tcGrupo, .pai = "detPgtoBenPr"},
    {.nome = "infoPgtoParc_KELPO_2", .tipo = tcInt, .no = tcGrupo, .pai = "detPgtoBenPr"},
    {.nome = "detPgtoFer_KELPO_2", .tipo = tcInt, .no = tcGrupo, .pai = "infoPgto"},
    {.nome = "detPgtoAnt_KELPO_3", .tipo = tcInt, .no = tcGrupo, .pai = "infoPgto"},
    {.nome = "idePgtoExt", .tipo = tcInt, .no = tcGrupo, .pai = "infoPgto"},
    {.nome = "idePais", .tipo = tcInt, .no = tcGrupo, .pai = "idePgtoExt"},
    {.nome = "codPais", .tipo = tcVarchar, .tamanho = 3, .pai = "idePais"},
    {.nome = "indNIF",
     .tipo = tcInt,
     .check = "chk_S1210_1_0_V_2_4_01_N_895",
     .put = "put_eSocial_Indicativo_Numero_Fiscal",
     .pai = "idePais"},
    {.nome = "nifBenef", .tipo = tcVarchar, .tamanho = 20, .pai = "idePais"},
    {.nome = "endExt", .tipo = tcInt, .no = tcGrupo, .pai = "idePgtoExt"},
    {.nome = "dscLograd", .tipo = tcVarchar, .tamanho = 80, .pai = "endExt"},
    {.nome = "nrLograd", .tipo = tcVarchar, .tamanho = 10, .pai = "endExt"},
    {.nome = "complem", .tipo = tcVarchar, .tamanho = 30, .pai = "endExt"},
    {.nome = "bairro", .tipo = tcVarchar, .tamanho = 60, .pai = "endExt"},
    {.nome = "nmCid", .tipo = tcVarchar, .tamanho = 50, .pai = "endExt"},
    {.nome = "codPostal", .tipo = tcVarchar, .tamanho = 12, .pai = "endExt"},
};

constexpr FkDecl kS1210_1_0_V_2_4_01_fk[] = {{.campos = "infoPgto",
                                              .tabela = "S1210_0_V_2_4_01",
                                              .referencias = "infoPgto_KELPO_1",
                                              .onDelete = tfCascade}};
constexpr IndexDecl kS1210_1_0_V_2_4_01_ix[] = {
    {.campos = "detPgtoFl_KELPO_1", .unico = true},
    {.campos = "retPgtoTot_KELPO_2", .unico = true},
    {.campos = "infoPgtoParc_KELPO_2", .unico = true},
    {.campos = "detPgtoFer_KELPO_2", .unico = true},
    {.campos = "detPgtoAnt_KELPO_3", .unico = true},
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S1210_1_0_V_2_4_01_I1"}};
constexpr ColunaDecl kS1210_1_1_0_V_2_4_01[] = {
    {.nome = "detPgtoFl",
     .tipo = tcInt,
     .descricao = "Detalhamento dos pagamentos efetuados, relativos a folha de pagamento e rescisões "
                  "contratuais, apurados em S-1200, S-1202, S-2299 e S-2399. O somatório de cada uma das "
                  "rubricas cujo {codIncIRRF} = [31, 32, 33, 34, 35] não pode ser negativo."},
    {.nome = "perRef", .tipo = tcVarchar, .tamanho = 7, .pai = "detPgtoFl"},
    {.nome = "ideDmDev", .tipo = tcVarchar, .tamanho = 30, .pai = "detPgtoFl"},
    {.nome = "indPgtoTt",
     .tipo = tcVarchar,
     .tamanho = 1,
     .check = "chk_S1210_1_1_0_V_2_4_0_N_906",
     .put = "put_eSocial_sim_nao",
     .pai = "detPgtoFl"},
    {.nome = "vrLiq", .tipo = tcDecimal, .tamanho = 14, .precisao = 2, .pai = "detPgtoFl"},
    {.nome = "nrRecArq", .tipo = tcVarchar, .tamanho = 40, .pai = "detPgtoFl"},
    {.nome = "retPgtoTot_KELPO_1", .tipo = tcInt, .no = tcGrupo, .pai = "detPgtoFl"},
    {.nome = "infoPgtoParc_KELPO_1", .tipo = tcInt, .no = tcGrupo, .pai = "detPgtoFl"},
};

constexpr FkDecl kS1210_1_1_0_V_2_4_01_fk[] = {{.campos = "detPgtoFl",
                                                .tabela = "S1210_1_0_V_2_4_01",
                                                .referencias = "detPgtoFl_KELPO_1",
                                                .onDelete = tfCascade}};
constexpr IndexDecl kS1210_1_1_0_V_2_4_01_ix[] = {
    {.campos = "retPgtoTot_KELPO_1", .unico = true},
    {.campos = "infoPgtoParc_KELPO_1", .unico = true},
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S1210_1_1_0_V_2_4_01_I1"}};
constexpr ColunaDecl kS1210_1_1_1_0_V_2_4_01[] = {
    {.nome = "retPgtoTot",
     .tipo = tcInt,
     .descricao = "Retenções efetuadas no ato do pagamento pelo valor total do demonstrativo."},
    {.nome = "codRubr", .tipo = tcVarchar, .tamanho = 30, .pai = "retPgtoTot"},
    {.nome = "ideTabRubr", .tipo = tcVarchar, .tamanho = 8, .pai = "retPgtoTot"},
    {.nome = "qtdRubr", .tipo = tcDecimal, .tamanho = 6, .precisao = 2, .pai = "retPgtoTot"},
    {.nome = "fatorRubr", .tipo = tcDecimal, .tamanho = 5, .precisao = 2, .pai = "retPgtoTot"},
    {.nome = "vrUnit", .tipo = tcDecimal, .tamanho = 14, .precisao = 2, .pai = "retPgtoTot"},
    {.nome = "vrRubr", .tipo = tcDecimal, .tamanho = 14, .precisao = 2, .pai = "retPgtoTot"},
    {.nome = "penAlim_KELPO_1", .tipo = tcInt, .no = tcGrupo, .pai = "retPgtoTot"},
};

constexpr FkDecl kS1210_1_1_1_0_V_2_4_01_fk[] = {{.campos = "retPgtoTot",
                                                  .tabela = "S1210_1_1_0_V_2_4_01",
                                                  .referencias = "retPgtoTot_KELPO_1",
                                                  .onDelete = tfCascade}};
constexpr IndexDecl kS1210_1_1_1_0_V_2_4_01_ix[] = {
    {.campos = "penAlim_KELPO_1", .unico = true},
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S1210_1_1_1_0_V_2_4_01_I1"}};
constexpr ColunaDecl kS1210_1_1_1_1_0_V_2_4_01[] = {
    {.nome = "penAlim", .tipo = tcInt, .descricao = "Informações sobre beneficiários de pensão alimentícia."},
    {.nome = "cpfBenef", .tipo = tcVarchar, .tamanho = 11, .pai = "penAlim"},
    {.nome = "dtNasctoBenef", .tipo = tcDate, .pai = "penAlim"},
    {.nome = "nmBenefic", .tipo = tcVarchar, .tamanho = 70, .pai = "penAlim"},
    {.nome = "vlrPensao", .tipo = tcDecimal, .tamanho = 14, .precisao = 2, .pai = "penAlim"},
};

constexpr FkDecl kS1210_1_1_1_1_0_V_2_4_01_fk[] = {{.campos = "penAlim",
                                                    .tabela = "S1210_1_1_1_0_V_2_4_01",
                                                    .referencias = "penAlim_KELPO_1",
                                                    .onDelete = tfCascade}};
constexpr IndexDecl kS1210_1_1_1_1_0_V_2_4_01_ix[] = {
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S1210_1_1_1_1_0V2_4_01I1"}};
constexpr ColunaDecl kS1210_1_1_2_0_V_2_4_01[] = {
    {.nome = "infoPgtoParc",
     .tipo = tcInt,
     .descricao = "Informações complentares relacionadas ao pagamento efetuado em valor menor que o apurado "
                  "no demonstrativo."},
    {.nome = "codRubr", .tipo = tcVarchar, .tamanho = 30, .pai = "infoPgtoParc"},
    {.nome = "ideTabRubr", .tipo = tcVarchar, .tamanho = 8, .pai = "infoPgtoParc"},
    {.nome = "qtdRubr", .tipo = tcDecimal, .tamanho = 6, .precisao = 2, .pai = "infoPgtoParc"},
    {.nome = "fatorRubr", .tipo = tcDecimal, .tamanho = 5, .precisao = 2, .pai = "infoPgtoParc"},
    {.nome = "vrUnit", .tipo = tcDecimal, .tamanho = 14, .precisao = 2, .pai = "infoPgtoParc"},
    {.nome = "vrRubr", .tipo = tcDecimal, .tamanho = 14, .precisao = 2, .pai = "infoPgtoParc"},
};

constexpr FkDecl kS1210_1_1_2_0_V_2_4_01_fk[] = {{.campos = "infoPgtoParc",
                                                  .tabela = "S1210_1_1_0_V_2_4_01",
                                                  .referencias = "infoPgtoParc_KELPO_1",
                                                  .onDelete = tfCascade}};
constexpr IndexDecl kS1210_1_1_2_0_V_2_4_01_ix[] = {
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S1210_1_1_2_0_V_2_4_01_I1"}};
constexpr ColunaDecl kS1210_1_2_0_V_2_4_01[] = {
    {.nome = "retPgtoTot",
     .tipo = tcInt,
     .descricao = "Retenções efetuadas no ato do pagamento pelo valor integral do demonstrativo"},
    {.nome = "codRubr", .tipo = tcVarchar, .tamanho = 30, .pai = "retPgtoTot"},
    {.nome = "ideTabRubr", .tipo = tcVarchar, .tamanho = 8, .pai = "retPgtoTot"},
    {.nome = "qtdRubr", .tipo = tcDecimal, .tamanho = 6, .precisao = 2, .pai = "retPgtoTot"},
    {.nome = "fatorRubr", .tipo = tcDecimal, .tamanho = 5, .precisao = 2, .pai = "retPgtoTot"},
    {.nome = "vrUnit", .tipo = tcDecimal, .tamanho = 14, .precisao = 2, .pai = "retPgtoTot"},
    {.nome = "vrRubr", .tipo = tcDecimal, .tamanho = 14, .precisao = 2, .pai = "retPgtoTot"},
};

constexpr FkDecl kS1210_1_2_0_V_2_4_01_fk[] = {{.campos = "retPgtoTot",
                                                .tabela = "S1210_1_0_V_2_4_01",
                                                .referencias = "retPgtoTot_KELPO_2",
                                                .onDelete = tfCascade}};
constexpr IndexDecl kS1210_1_2_0_V_2_4_01_ix[] = {
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S1210_1_2_0_V_2_4_01_I1"}};
constexpr ColunaDecl kS1210_1_3_0_V_2_4_01[] = {
    {.nome = "infoPgtoParc",
     .tipo = tcInt,
     .descricao = "Informações complentares relacionadas ao pagamento efetuado em valor menor que o apurado "
                  "no demonstrativo."},
    {.nome = "codRubr", .tipo = tcVarchar, .tamanho = 30, .pai = "infoPgtoParc"},
    {.nome = "ideTabRubr", .tipo = tcVarchar, .tamanho = 8, .pai = "infoPgtoParc"},
    {.nome = "qtdRubr", .tipo = tcDecimal, .tamanho = 6, .precisao = 2, .pai = "infoPgtoParc"},
    {.nome = "fatorRubr", .tipo = tcDecimal, .tamanho = 5, .precisao = 2, .pai = "infoPgtoParc"},
    {.nome = "vrUnit", .tipo = tcDecimal, .tamanho = 14, .precisao = 2, .pai = "infoPgtoParc"},
    {.nome = "vrRubr", .tipo = tcDecimal, .tamanho = 14, .precisao = 2, .pai = "infoPgtoParc"},
};

constexpr FkDecl kS1210_1_3_0_V_2_4_01_fk[] = {{.campos = "infoPgtoParc",
                                                .tabela = "S1210_1_0_V_2_4_01",
                                                .referencias = "infoPgtoParc_KELPO_2",
                                                .onDelete = tfCascade}};
constexpr IndexDecl kS1210_1_3_0_V_2_4_01_ix[] = {
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S1210_1_3_0_V_2_4_01_I1"}};
constexpr ColunaDecl kS1210_1_4_0_V_2_4_01[] = {
    {.nome = "detPgtoFer",
     .tipo = tcInt,
     .descricao = "Detalhamento dos pagamentos efetuados relativos a férias."},
    {.nome = "codCateg", .tipo = tcInt, .pai = "detPgtoFer"},
    {.nome = "dtIniGoz", .tipo = tcDate, .pai = "detPgtoFer"},
    {.nome = "qtDias", .tipo = tcInt, .pai = "detPgtoFer"},
    {.nome = "vrLiq", .tipo = tcDecimal, .tamanho = 14, .precisao = 2, .pai = "detPgtoFer"},
    {.nome = "detRubrFer_KELPO_2", .tipo = tcInt, .no = tcGrupo, .pai = "detPgtoFer"},
};

constexpr FkDecl kS1210_1_4_0_V_2_4_01_fk[] = {{.campos = "detPgtoFer",
                                                .tabela = "S1210_1_0_V_2_4_01",
                                                .referencias = "detPgtoFer_KELPO_2",
                                                .onDelete = tfCascade}};
constexpr IndexDecl kS1210_1_4_0_V_2_4_01_ix[] = {
    {.campos = "detRubrFer_KELPO_2", .unico = true},
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S1210_1_4_0_V_2_4_01_I1"}};
constexpr ColunaDecl kS1210_1_4_1_0_V_2_4_01[] = {
    {.nome = "detRubrFer",
     .tipo = tcInt,
     .descricao = "Detalhamento das rubricas do Recibo Antecipado de Férias"},
    {.nome = "codRubr", .tipo = tcVarchar, .tamanho = 30, .pai = "detRubrFer"},
    {.nome = "ideTabRubr", .tipo = tcVarchar, .tamanho = 8, .pai = "detRubrFer"},
    {.nome = "qtdRubr", .tipo = tcDecimal, .tamanho = 6, .precisao = 2, .pai = "detRubrFer"},
    {.nome = "fatorRubr", .tipo = tcDecimal, .tamanho = 5, .precisao = 2, .pai = "detRubrFer"},
    {.nome = "vrUnit", .tipo = tcDecimal, .tamanho = 14, .precisao = 2, .pai = "detRubrFer"},
    {.nome = "vrRubr", .tipo = tcDecimal, .tamanho = 14, .precisao = 2, .pai = "detRubrFer"},
    {.nome = "penAlim_KELPO_3", .tipo = tcInt, .no = tcGrupo, .pai = "detRubrFer"},
};

constexpr FkDecl kS1210_1_4_1_0_V_2_4_01_fk[] = {{.campos = "detRubrFer",
                                                  .tabela = "S1210_1_4_0_V_2_4_01",
                                                  .referencias = "detRubrFer_KELPO_2",
                                                  .onDelete = tfCascade}};
constexpr IndexDecl kS1210_1_4_1_0_V_2_4_01_ix[] = {
    {.campos = "penAlim_KELPO_3", .unico = true},
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S1210_1_4_1_0_V_2_4_01_I1"}};
constexpr ColunaDecl kS1210_1_4_1_1_0_V_2_4_01[] = {
    {.nome = "penAlim", .tipo = tcInt, .descricao = "Informações sobre beneficiários de pensão alimentícia."},
    {.nome = "cpfBenef", .tipo = tcVarchar, .tamanho = 11, .pai = "penAlim"},
    {.nome = "dtNasctoBenef", .tipo = tcDate, .pai = "penAlim"},
    {.nome = "nmBenefic", .tipo = tcVarchar, .tamanho = 70, .pai = "penAlim"},
    {.nome = "vlrPensao", .tipo = tcDecimal, .tamanho = 14, .precisao = 2, .pai = "penAlim"},
};

constexpr FkDecl kS1210_1_4_1_1_0_V_2_4_01_fk[] = {{.campos = "penAlim",
                                                    .tabela = "S1210_1_4_1_0_V_2_4_01",
                                                    .referencias = "penAlim_KELPO_3",
                                                    .onDelete = tfCascade}};
constexpr IndexDecl kS1210_1_4_1_1_0_V_2_4_01_ix[] = {
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S1210_1_4_1_1_0V2_4_01I1"}};
constexpr ColunaDecl kS1210_1_5_0_V_2_4_01[] = {
    {.nome = "detPgtoAnt",
     .tipo = tcInt,
     .descricao = "Pagamento relativo a competências anteriores ao início de obrigatoriedade dos eventos "
                  "periódicos para o contribuinte"},
    {.nome = "codCateg", .tipo = tcInt, .pai = "detPgtoAnt"},
    {.nome = "infoPgtoAnt_KELPO_3", .tipo = tcInt, .no = tcGrupo, .pai = "detPgtoAnt"},
};

constexpr FkDecl kS1210_1_5_0_V_2_4_01_fk[] = {{.campos = "detPgtoAnt",
                                                .tabela = "S1210_1_0_V_2_4_01",
                                                .referencias = "detPgtoAnt_KELPO_3",
                                                .onDelete = tfCascade}};
constexpr IndexDecl kS1210_1_5_0_V_2_4_01_ix[] = {
    {.campos = "infoPgtoAnt_KELPO_3", .unico = true},
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S1210_1_5_0_V_2_4_01_I1"}};
constexpr ColunaDecl kS1210_1_5_1_0_V_2_4_01[] = {
    {.nome = "infoPgtoAnt", .tipo = tcInt, .descricao = "Detalhamento do pagamento"},
    {.nome = "tpBcIRRF", .tipo = tcVarchar, .tamanho = 3, .pai = "infoPgtoAnt"},
    {.nome = "vrBcIRRF", .tipo = tcDecimal, .tamanho = 14, .precisao = 2, .pai = "infoPgtoAnt"},
};

constexpr FkDecl kS1210_1_5_1_0_V_2_4_01_fk[] = {{.campos = "infoPgtoAnt",
                                                  .tabela = "S1210_1_5_0_V_2_4_01",
                                                  .referencias = "infoPgtoAnt_KELPO_3",
                                                  .onDelete = tfCascade}};
constexpr IndexDecl kS1210_1_5_1_0_V_2_4_01_ix[] = {
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S1210_1_5_1_0_V_2_4_01_I1"}};
constexpr TabelaDecl kMontarEstrutura_S1210_0_V_2_4_01[] = {
    {.nome = "S1210_0_V_2_4_01",
     .descricao = "S-1210 - Pagamentos de Rendimentos do Trabalho",
     .log = "S1210_0_V_2_4_01",
     .colunas = kS1210_0_V_2_4_01,
     .indices = kS1210_0_V_2_4_01_ix,
     .controle = schema::ccInlineMestre},
    {.nome = "S1210_1_0_V_2_4_01",
     .descricao = "Informações dos pagamentos efetuados",
     .log = "S1210_1_0_V_2_4_01",
     .colunas = kS1210_1_0_V_2_4_01,
     .fks = kS1210_1_0_V_2_4_01_fk,
     .indices = kS1210_1_0_V_2_4_01_ix,
     .controle = schema::ccInlineDetalhe},
    {.nome = "S1210_1_1_0_V_2_4_01",
     .descricao = "Detalhamento dos pagamentos efetuados, relativos a folha de pagamento e rescisões "
                  "contratuais, apurados em S-1200, S-1202, S-2299 e S-2399. O somatório de cada uma das "
                  "rubricas cujo {codIncIRRF} = [31, 32, 33, 34, 35] não pode ser negativo.",
     .log = "S1210_1_1_0_V_2_4_01",
     .colunas = kS1210_1_1_0_V_2_4_01,
     .fks = kS1210_1_1_0_V_2_4_01_fk,
     .indices = kS1210_1_1_0_V_2_4_01_ix,
     .controle = schema::ccInlineDetalhe},
    {.nome = "S1210_1_1_1_0_V_2_4_01",
     .descricao = "Retenções efetuadas no ato do pagamento pelo valor total do demonstrativo.",
     .log = "S1210_1_1_1_0_V_T17",
     .colunas = kS1210_1_1_1_0_V_2_4_01,
     .fks = kS1210_1_1_1_0_V_2_4_01_fk,
     .indices = kS1210_1_1_1_0_V_2_4_01_ix,
     .controle = schema::ccInlineDetalhe},
    {.nome = "S1210_1_1_1_1_0_V_2_4_01",
     .descricao = "Informações sobre beneficiários de pensão alimentícia.",
     .log = "S1210_1_1_1_1_0_T18",
     .colunas = kS1210_1_1_1_1_0_V_2_4_01,
     .fks = kS1210_1_1_1_1_0_V_2_4_01_fk,
     .indices = kS1210_1_1_1_1_0_V_2_4_01_ix,
     .controle = schema::ccInlineDetalhe},
    {.nome = "S1210_1_1_2_0_V_2_4_01",
     .descricao = "Informações complentares relacionadas ao pagamento efetuado em valor menor que o apurado "
                  "no demonstrativo.",
     .log = "S1210_1_1_2_0_V_T19",
     .colunas = kS1210_1_1_2_0_V_2_4_01,
     .fks = kS1210_1_1_2_0_V_2_4_01_fk,
     .indices = kS1210_1_1_2_0_V_2_4_01_ix,
     .controle = schema::ccInlineDetalhe},
    {.nome = "S1210_1_2_0_V_2_4_01",
     .descricao = "Retenções efetuadas no ato do pagamento pelo valor integral do demonstrativo",
     .log = "S1210_1_2_0_V_2_4_01",
     .colunas = kS1210_1_2_0_V_2_4_01,
     .fks = kS1210_1_2_0_V_2_4_01_fk,
     .indices = kS1210_1_2_0_V_2_4_01_ix,
     .controle = schema::ccInlineDetalhe},
    {.nome = "S1210_1_3_0_V_2_4_01",
     .descricao = "Informações complentares relacionadas ao pagamento efetuado em valor menor que o apurado "
                  "no demonstrativo.",
     .log = "S1210_1_3_0_V_2_4_01",
     .colunas = kS1210_1_3_0_V_2_4_01,
     .fks = kS1210_1_3_0_V_2_4_01_fk,
     .indices = kS1210_1_3_0_V_2_4_01_ix,
     .controle = schema::ccInlineDetalhe},
    {.nome = "S1210_1_4_0_V_2_4_01",
     .descricao = "Detalhamento dos pagamentos efetuados relativos a férias.",
     .log = "S1210_1_4_0_V_2_4_01",
     .colunas = kS1210_1_4_0_V_2_4_01,
     .fks = kS1210_1_4_0_V_2_4_01_fk,
     .indices = kS1210_1_4_0_V_2_4_01_ix,
     .controle = schema::ccInlineDetalhe},
    {.nome = "S1210_1_4_1_0_V_2_4_01",
     .descricao = "Detalhamento das rubricas do Recibo Antecipado de Férias",
     .log = "S1210_1_4_1_0_V_T20",
     .colunas = kS1210_1_4_1_0_V_2_4_01,
     .fks = kS1210_1_4_1_0_V_2_4_01_fk,
     .indices = kS1210_1_4_1_0_V_2_4_01_ix,
     .controle = schema::ccInlineDetalhe},
    {.nome = "S1210_1_4_1_1_0_V_2_4_01",
     .descricao = "Informações sobre beneficiários de pensão alimentícia.",
     .log = "S1210_1_4_1_1_0_T21",
     .colunas = kS1210_1_4_1_1_0_V_2_4_01,
     .fks = kS1210_1_4_1_1_0_V_2_4_01_fk,
     .indices = kS1210_1_4_1_1_0_V_2_4_01_ix,
     .controle = schema::ccInlineDetalhe},
    {.nome = "S1210_1_5_0_V_2_4_01",
     .descricao = "Pagamento relativo a competências anteriores ao início de obrigatoriedade dos eventos "
                  "periódicos para o contribuinte",
     .log = "S1210_1_5_0_V_2_4_01",
     .colunas = kS1210_1_5_0_V_2_4_01,
     .fks = kS1210_1_5_0_V_2_4_01_fk,
     .indices = kS1210_1_5_0_V_2_4_01_ix,
     .controle = schema::ccInlineDetalhe},
    {.nome = "S1210_1_5_1_0_V_2_4_01",
     .descricao = "Detalhamento do pagamento",
     .log = "S1210_1_5_1_0_V_T22",
     .colunas = kS1210_1_5_1_0_V_2_4_01,
     .fks = kS1210_1_5_1_0_V_2_4_01_fk,
     .indices = kS1210_1_5_1_0_V_2_4_01_ix,
     .controle = schema::ccInlineDetalhe},
};

constexpr ColunaDecl kS1210_0_V_2_4_02[] = {
    {.nome = "eSocial", .tipo = tcInt, .no = tcGrupo},
    {.nome = "evtPgtos", .tipo = tcInt, .no = tcGrupo, .pai = "eSocial"},
    {.nome = "Id", .tipo = tcVarchar, .tamanho = 36, .no = tcAtributo, .pai = "evtPgtos"},
    {.nome = "ideEvento", .tipo = tcInt, .no = tcGrupo, .pai = "evtPgtos"},
    {.nome = "indRetif",
     .tipo = tcInt,
     .check = "chk_S1210_0_V_2_4_02_N_871",
     .put = "put_eSocial_retificação",
     .pai = "ideEvento"},
    {.nome = "nrRecibo", .tipo = tcVarchar, .tamanho = 40, .pai = "ideEvento"},
    {.nome = "indApuracao",
     .tipo = tcInt,
     .check = "chk_S1210_0_V_2_4_02_N_873",
     .put = "put_eSocial_fixo_1",
     .pai = "ideEvento"},
    {.nome = "perApur", .tipo = tcVarchar, .tamanho = 7, .pai = "ideEvento"},
    {.nome = "tpAmb",
     .tipo = tcInt,
     .check = "chk_S1210_0_V_2_4_02_N_875",
     .put = "put_eSocial_tipo_ambiente",
     .pai = "ideEvento"},
    {.nome = "procEmi",
     .tipo = tcInt,
     .check = "chk_S1210_0_V_2_4_02_N_876",
     .put = "put_eSocial_processo_emissao",
     .pai = "ideEvento"},
    {.nome = "verProc", .tipo = tcVarchar, .tamanho = 20, .pai = "ideEvento"},
    {.nome = "ideEmpregador", .tipo = tcInt, .no = tcGrupo, .pai = "evtPgtos"},
    {.nome = "tpInsc",
     .tipo = tcInt,
     .check = "chk_S1210_0_V_2_4_02_N_879",
     .put = "put_eSocial_tipo_documento",
     .pai = "ideEmpregador"},
    {.nome = "nrInsc", .tipo = tcVarchar, .tamanho = 15, .pai = "ideEmpregador"},
    {.nome = "ideBenef", .tipo = tcInt, .no = tcGrupo, .pai = "evtPgtos"},
    {.nome = "cpfBenef", .tipo = tcVarchar, .tamanho = 11, .pai = "ideBenef"},
    {.nome = "deps", .tipo = tcInt, .no = tcGrupo, .pai = "ideBenef"},
    {.nome = "vrDedDep", .tipo = tcDecimal, .tamanho = 14, .precisao = 2, .pai = "deps"},
    {.nome = "infoPgto_KELPO_1", .tipo = tcInt, .no = tcGrupo, .pai = "ideBenef"},
};

constexpr IndexDecl kS1210_0_V_2_4_02_ix[] = {
    {.campos = "infoPgto_KELPO_1", .unico = true},
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S1210_0_V_2_4_02_I1"}};
constexpr ColunaDecl kS1210_1_0_V_2_4_02[] = {
    {.nome = "infoPgto", .tipo = tcInt, .descricao = "Informações dos pagamentos efetuados"},
    {.nome = "dtPgto", .tipo = tcDate, .pai = "infoPgto"},
    {.nome = "tpPgto",
     .tipo = tcInt,
     .check = "chk_S1210_1_0_V_2_4_02_N_887",
     .put = "put_eSocial_tipo_pagto_1200",
     .pai = "infoPgto"},
    {.nome = "indResBr",
     .tipo = tcVarchar,
     .tamanho = 1,
     .check = "chk_S1210_1_0_V_2_4_02_N_888",
     .put = "put_eSocial_sim_nao",
     .pai = "infoPgto"},
    {.nome = "detPgtoFl_KELPO_1", .tipo = tcInt, .no = tcGrupo, .pai = "infoPgto"},
    {.nome = "detPgtoBenPr", .tipo = tcInt, .no = tcGrupo, .pai = "infoPgto"},
    {.nome = "perRef", .tipo = tcVarchar, .tamanho = 7, .pai = "detPgtoBenPr"},
    {.nome = "ideDmDev", .tipo = tcVarchar, .tamanho = 30, .pai = "detPgtoBenPr"},
    {.nome = "indPgtoTt",
     .tipo = tcVarchar,
     .tamanho = 1,
     .check = "chk_S1210_1_0_V_2_4_02_N_893",
     .put = "put_eSocial_sim_nao",
     .pai = "detPgtoBenPr"},
    {.nome = "vrLiq", .tipo = tcDecimal, .tamanho = 14, .precisao = 2, .pai = "detPgtoBenPr"},
    {.nome = "retPgtoTot_KELPO_2", .tipo = tcInt, .no = tcGrupo, .pai = "detPgtoBenPr"},
    {.nome = "infoPgtoParc_KELPO_2", .tipo = tcInt, .no = tcGrupo, .pai = "detPgtoBenPr"},
    {.nome = "detPgtoFer_KELPO_2", .tipo = tcInt, .no = tcGrupo, .pai = "infoPgto"},
    {.nome = "detPgtoAnt_KELPO_3", .tipo = tcInt, .no = tcGrupo, .pai = "infoPgto"},
    {.nome = "idePgtoExt", .tipo = tcInt, .no = tcGrupo, .pai = "infoPgto"},
    {.nome = "idePais", .tipo = tcInt, .no = tcGrupo, .pai = "idePgtoExt"},
    {.nome = "codPais", .tipo = tcVarchar, .tamanho = 3, .pai = "idePais"},
    {.nome = "indNIF",
     .tipo = tcInt,
     .check = "chk_S1210_1_0_V_2_4_02_N_902",
     .put = "put_eSocial_Indicativo_Numero_Fiscal",
     .pai = "idePais"},
    {.nome = "nifBenef", .tipo = tcVarchar, .tamanho = 20, .pai = "idePais"},
    {.nome = "endExt", .tipo = tcInt, .no = tcGrupo, .pai = "idePgtoExt"},
    {.nome = "dscLograd", .tipo = tcVarchar, .tamanho = 80, .pai = "endExt"},
    {.nome = "nrLograd", .tipo = tcVarchar, .tamanho = 10, .pai = "endExt"},
    {.nome = "complem", .tipo = tcVarchar, .tamanho = 30, .pai = "endExt"},
    {.nome = "bairro", .tipo = tcVarchar, .tamanho = 60, .pai = "endExt"},
    {.nome = "nmCid", .tipo = tcVarchar, .tamanho = 50, .pai = "endExt"},
    {.nome = "codPostal", .tipo = tcVarchar, .tamanho = 12, .pai = "endExt"},
};

constexpr FkDecl kS1210_1_0_V_2_4_02_fk[] = {{.campos = "infoPgto",
                                              .tabela = "S1210_0_V_2_4_02",
                                              .referencias = "infoPgto_KELPO_1",
                                              .onDelete = tfCascade}};
constexpr IndexDecl kS1210_1_0_V_2_4_02_ix[] = {
    {.campos = "detPgtoFl_KELPO_1", .unico = true},
    {.campos = "retPgtoTot_KELPO_2", .unico = true},
    {.campos = "infoPgtoParc_KELPO_2", .unico = true},
    {.campos = "detPgtoFer_KELPO_2", .unico = true},
    {.campos = "detPgtoAnt_KELPO_3", .unico = true},
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S1210_1_0_V_2_4_02_I1"}};
constexpr ColunaDecl kS1210_1_1_0_V_2_4_02[] = {
    {.nome = "detPgtoFl",
     .tipo = tcInt,
     .descricao = "Detalhamento dos pagamentos efetuados, relativos a folha de pagamento e rescisões "
                  "contratuais, apurados em S-1200, S-1202, S-2299 e S-2399. O somatório de cada uma das "
                  "rubricas cujo {codIncIRRF} = [31, 32, 33, 34, 35] não pode ser negativo."},
    {.nome = "perRef", .tipo = tcVarchar, .tamanho = 7, .pai = "detPgtoFl"},
    {.nome = "ideDmDev", .tipo = tcVarchar, .tamanho = 30, .pai = "detPgtoFl"},
    {.nome = "indPgtoTt",
     .tipo = tcVarchar,
     .tamanho = 1,
     .check = "chk_S1210_1_1_0_V_2_4_0_N_913",
     .put = "put_eSocial_sim_nao",
     .pai = "detPgtoFl"},
    {.nome = "vrLiq", .tipo = tcDecimal, .tamanho = 14, .precisao = 2, .pai = "detPgtoFl"},
    {.nome = "nrRecArq", .tipo = tcVarchar, .tamanho = 40, .pai = "detPgtoFl"},
    {.nome = "retPgtoTot_KELPO_1", .tipo = tcInt, .no = tcGrupo, .pai = "detPgtoFl"},
    {.nome = "infoPgtoParc_KELPO_1", .tipo = tcInt, .no = tcGrupo, .pai = "detPgtoFl"},
};

constexpr FkDecl kS1210_1_1_0_V_2_4_02_fk[] = {{.campos = "detPgtoFl",
                                                .tabela = "S1210_1_0_V_2_4_02",
                                                .referencias = "detPgtoFl_KELPO_1",
                                                .onDelete = tfCascade}};
constexpr IndexDecl kS1210_1_1_0_V_2_4_02_ix[] = {
    {.campos = "retPgtoTot_KELPO_1", .unico = true},
    {.campos = "infoPgtoParc_KELPO_1", .unico = true},
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S1210_1_1_0_V_2_4_02_I1"}};
constexpr FkDecl kS1210_1_1_1_0_V_2_4_02_fk[] = {{.campos = "retPgtoTot",
                                                  .tabela = "S1210_1_1_0_V_2_4_02",
                                                  .referencias = "retPgtoTot_KELPO_1",
                                                  .onDelete = tfCascade}};
constexpr IndexDecl kS1210_1_1_1_0_V_2_4_02_ix[] = {
    {.campos = "penAlim_KELPO_1", .unico = true},
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S1210_1_1_1_0V2_402I1"}};
constexpr FkDecl kS1210_1_1_1_1_0_V_2_4_02_fk[] = {{.campos = "penAlim",
                                                    .tabela = "S1210_1_1_1_0_V_2_4_02",
                                                    .referencias = "penAlim_KELPO_1",
                                                    .onDelete = tfCascade}};
constexpr IndexDecl kS1210_1_1_1_1_0_V_2_4_02_ix[] = {
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S1210_1_1_1_1_0V2_4_02I1"}};
constexpr ColunaDecl kS1210_1_1_2_0_V_2_4_02[] = {
    {.nome = "infoPgtoParc",
     .tipo = tcInt,
     .descricao = "Informações complentares relacionadas ao pagamento efetuado em valor menor que o apurado "
                  "no demonstrativo."},
    {.nome = "matricula", .tipo = tcVarchar, .tamanho = 30, .pai = "infoPgtoParc"},
    {.nome = "codRubr", .tipo = tcVarchar, .tamanho = 30, .pai = "infoPgtoParc"},
    {.nome = "ideTabRubr", .tipo = tcVarchar, .tamanho = 8, .pai = "infoPgtoParc"},
    {.nome = "qtdRubr", .tipo = tcDecimal, .tamanho = 6, .precisao = 2, .pai = "infoPgtoParc"},
    {.nome = "fatorRubr", .tipo = tcDecimal, .tamanho = 5, .precisao = 2, .pai = "infoPgtoParc"},
    {.nome = "vrUnit", .tipo = tcDecimal, .tamanho = 14, .precisao = 2, .pai = "infoPgtoParc"},
    {.nome = "vrRubr", .tipo = tcDecimal, .tamanho = 14, .precisao = 2, .pai = "infoPgtoParc"},
};

constexpr FkDecl kS1210_1_1_2_0_V_2_4_02_fk[] = {{.campos = "infoPgtoParc",
                                                  .tabela = "S1210_1_1_0_V_2_4_02",
                                                  .referencias = "infoPgtoParc_KELPO_1",
                                                  .onDelete = tfCascade}};
constexpr IndexDecl kS1210_1_1_2_0_V_2_4_02_ix[] = {
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S1210_1_1_2_0V2_402I1"}};
constexpr FkDecl kS1210_1_2_0_V_2_4_02_fk[] = {{.campos = "retPgtoTot",
                                                .tabela = "S1210_1_0_V_2_4_02",
                                                .referencias = "retPgtoTot_KELPO_2",
                                                .onDelete = tfCascade}};
constexpr IndexDecl kS1210_1_2_0_V_2_4_02_ix[] = {
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S1210_1_2_0_V_2_4_02_I1"}};
constexpr FkDecl kS1210_1_3_0_V_2_4_02_fk[] = {{.campos = "infoPgtoParc",
                                                .tabela = "S1210_1_0_V_2_4_02",
                                                .referencias = "infoPgtoParc_KELPO_2",
                                                .onDelete = tfCascade}};
constexpr IndexDecl kS1210_1_3_0_V_2_4_02_ix[] = {
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S1210_1_3_0_V_2_4_02_I1"}};
constexpr ColunaDecl kS1210_1_4_0_V_2_4_02[] = {
    {.nome = "detPgtoFer",
     .tipo = tcInt,
     .descricao = "Detalhamento dos pagamentos efetuados relativos a férias."},
    {.nome = "codCateg", .tipo = tcInt, .pai = "detPgtoFer"},
    {.nome = "matricula", .tipo = tcVarchar, .tamanho = 30, .pai = "detPgtoFer"},
    {.nome = "dtIniGoz", .tipo = tcDate, .pai = "detPgtoFer"},
    {.nome = "qtDias", .tipo = tcInt, .pai = "detPgtoFer"},
    {.nome = "vrLiq", .tipo = tcDecimal, .tamanho = 14, .precisao = 2, .pai = "detPgtoFer"},
    {.nome = "detRubrFer_KELPO_2", .tipo = tcInt, .no = tcGrupo, .pai = "detPgtoFer"},
};

constexpr FkDecl kS1210_1_4_0_V_2_4_02_fk[] = {{.campos = "detPgtoFer",
                                                .tabela = "S1210_1_0_V_2_4_02",
                                                .referencias = "detPgtoFer_KELPO_2",
                                                .onDelete = tfCascade}};
constexpr IndexDecl kS1210_1_4_0_V_2_4_02_ix[] = {
    {.campos = "detRubrFer_KELPO_2", .unico = true},
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S1210_1_4_0_V_2_4_02_I1"}};
constexpr FkDecl kS1210_1_4_1_0_V_2_4_02_fk[] = {{.campos = "detRubrFer",
                                                  .tabela = "S1210_1_4_0_V_2_4_02",
                                                  .referencias = "detRubrFer_KELPO_2",
                                                  .onDelete = tfCascade}};
constexpr IndexDecl kS1210_1_4_1_0_V_2_4_02_ix[] = {
    {.campos = "penAlim_KELPO_3", .unico = true},
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S1210_1_4_1_0V2_402I1"}};
constexpr FkDecl kS1210_1_4_1_1_0_V_2_4_02_fk[] = {{.campos = "penAlim",
                                                    .tabela = "S1210_1_4_1_0_V_2_4_02",
                                                    .referencias = "penAlim_KELPO_3",
                                                    .onDelete = tfCascade}};
constexpr IndexDecl kS1210_1_4_1_1_0_V_2_4_02_ix[] = {
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S1210_1_4_1_1_0V2_4_02I1"}};
constexpr FkDecl kS1210_1_5_0_V_2_4_02_fk[] = {{.campos = "detPgtoAnt",
                                                .tabela = "S1210_1_0_V_2_4_02",
                                                .referencias = "detPgtoAnt_KELPO_3",
                                                .onDelete = tfCascade}};
constexpr IndexDecl kS1210_1_5_0_V_2_4_02_ix[] = {
    {.campos = "infoPgtoAnt_KELPO_3", .unico = true},
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S1210_1_5_0_V_2_4_02_I1"}};
constexpr FkDecl kS1210_1_5_1_0_V_2_4_02_fk[] = {{.campos = "infoPgtoAnt",
                                                  .tabela = "S1210_1_5_0_V_2_4_02",
                                                  .referencias = "infoPgtoAnt_KELPO_3",
                                                  .onDelete = tfCascade}};
constexpr IndexDecl kS1210_1_5_1_0_V_2_4_02_ix[] = {
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S1210_1_5_1_0V2_402I1"}};
constexpr TabelaDecl kMontarEstrutura_S1210_0_V_2_4_02[] = {
    {.nome = "S1210_0_V_2_4_02",
     .descricao = "S-1210 - Pagamentos de Rendimentos do Trabalho",
     .log = "S1210_0_V_2_4_02",
     .colunas = kS1210_0_V_2_4_02,
     .indices = kS1210_0_V_2_4_02_ix,
     .controle = schema::ccInlineMestre},
    {.nome = "S1210_1_0_V_2_4_02",
     .descricao = "Informações dos pagamentos efetuados",
     .log = "S1210_1_0_V_2_4_02",
     .colunas = kS1210_1_0_V_2_4_02,
     .fks = kS1210_1_0_V_2_4_02_fk,
     .indices = kS1210_1_0_V_2_4_02_ix,
     .controle = schema::ccInlineDetalhe},
    {.nome = "S1210_1_1_0_V_2_4_02",
     .descricao = "Detalhamento dos pagamentos efetuados, relativos a folha de pagamento e rescisões "
                  "contratuais, apurados em S-1200, S-1202, S-2299 e S-2399. O somatório de cada uma das "
                  "rubricas cujo {codIncIRRF} = [31, 32, 33, 34, 35] não pode ser negativo.",
     .log = "S1210_1_1_0_V_2_4_02",
     .colunas = kS1210_1_1_0_V_2_4_02,
     .fks = kS1210_1_1_0_V_2_4_02_fk,
     .indices = kS1210_1_1_0_V_2_4_02_ix,
     .controle = schema::ccInlineDetalhe},
    {.nome = "S1210_1_1_1_0_V_2_4_02",
     .descricao = "Retenções efetuadas no ato do pagamento pelo valor total do demonstrativo.",
     .log = "S1210_1_1_1_0_V_T60",
     .colunas = kS1210_1_1_1_0_V_2_4_01,
     .fks = kS1210_1_1_1_0_V_2_4_02_fk,
     .indices = kS1210_1_1_1_0_V_2_4_02_ix,
     .controle = schema::ccInlineDetalhe},
    {.nome = "S1210_1_1_1_1_0_V_2_4_02",
     .descricao = "Informações sobre beneficiários de pensão alimentícia.",
     .log = "S1210_1_1_1_1_0_T61",
     .colunas = kS1210_1_1_1_1_0_V_2_4_01,
     .fks = kS1210_1_1_1_1_0_V_2_4_02_fk,
     .indices = kS1210_1_1_1_1_0_V_2_4_02_ix,
     .controle = schema::ccInlineDetalhe},
    {.nome = "S1210_1_1_2_0_V_2_4_02",
     .descricao = "Informações complentares relacionadas ao pagamento efetuado em valor menor que o apurado "
                  "no demonstrativo.",
     .log = "S1210_1_1_2_0_V_T62",
     .colunas = kS1210_1_1_2_0_V_2_4_02,
     .fks = kS1210_1_1_2_0_V_2_4_02_fk,
     .indices = kS1210_1_1_2_0_V_2_4_02_ix,
     .controle = schema::ccInlineDetalhe},
    {.nome = "S1210_1_2_0_V_2_4_02",
     .descricao = "Retenções efetuadas no ato do pagamento pelo valor integral do demonstrativo",
     .log = "S1210_1_2_0_V_2_4_02",
     .colunas = kS1210_1_2_0_V_2_4_01,
     .fks = kS1210_1_2_0_V_2_4_02_fk,
     .indices = kS1210_1_2_0_V_2_4_02_ix,
     .controle = schema::ccInlineDetalhe},
    {.nome = "S1210_1_3_0_V_2_4_02",
     .descricao = "Informações complentares relacionadas ao pagamento efetuado em valor menor que o apurado "
                  "no demonstrativo.",
     .log = "S1210_1_3_0_V_2_4_02",
     .colunas = kS1210_1_3_0_V_2_4_01,
     .fks = kS1210_1_3_0_V_2_4_02_fk,
     .indices = kS1210_1_3_0_V_2_4_02_ix,
     .controle = schema::ccInlineDetalhe},
    {.nome = "S1210_1_4_0_V_2_4_02",
     .descricao = "Detalhamento dos pagamentos efetuados relativos a férias.",
     .log = "S1210_1_4_0_V_2_4_02",
     .colunas = kS1210_1_4_0_V_2_4_02,
     .fks = kS1210_1_4_0_V_2_4_02_fk,
     .indices = kS1210_1_4_0_V_2_4_02_ix,
     .controle = schema::ccInlineDetalhe},
    {.nome = "S1210_1_4_1_0_V_2_4_02",
     .descricao = "Detalhamento das rubricas do Recibo Antecipado de Férias",
     .log = "S1210_1_4_1_0_V_T63",
     .colunas = kS1210_1_4_1_0_V_2_4_01,
     .fks = kS1210_1_4_1_0_V_2_4_02_fk,
     .indices = kS1210_1_4_1_0_V_2_4_02_ix,
     .controle = schema::ccInlineDetalhe},
    {.nome = "S1210_1_4_1_1_0_V_2_4_02",
     .descricao = "Informações sobre beneficiários de pensão alimentícia.",
     .log = "S1210_1_4_1_1_0_T64",
     .colunas = kS1210_1_4_1_1_0_V_2_4_01,
     .fks = kS1210_1_4_1_1_0_V_2_4_02_fk,
     .indices = kS1210_1_4_1_1_0_V_2_4_02_ix,
     .controle = schema::ccInlineDetalhe},
    {.nome = "S1210_1_5_0_V_2_4_02",
     .descricao = "Pagamento relativo a competências anteriores ao início de obrigatoriedade dos eventos "
                  "periódicos para o contribuinte",
     .log = "S1210_1_5_0_V_2_4_02",
     .colunas = kS1210_1_5_0_V_2_4_01,
     .fks = kS1210_1_5_0_V_2_4_02_fk,
     .indices = kS1210_1_5_0_V_2_4_02_ix,
     .controle = schema::ccInlineDetalhe},
    {.nome = "S1210_1_5_1_0_V_2_4_02",
     .descricao = "Detalhamento do pagamento",
     .log = "S1210_1_5_1_0_V_T65",
     .colunas = kS1210_1_5_1_0_V_2_4_01,
     .fks = kS1210_1_5_1_0_V_2_4_02_fk,
     .indices = kS1210_1_5_1_0_V_2_4_02_ix,
     .controle = schema::ccInlineDetalhe},
};

}  // namespace

void TEstrutura_eSocial::MontarEstrutura_S1210_0_V_2_4_01() {
  declararTabelas(kMontarEstrutura_S1210_0_V_2_4_01);
}

void TEstrutura_eSocial::MontarEstrutura_S1210_0_V_2_4_02() {
  declararTabelas(kMontarEstrutura_S1210_0_V_2_4_02);
}

}  // namespace kelpo::core::esocial

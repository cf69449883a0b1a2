// Staging tables of event S-2299, one builder per layout.
#include "core/esocial_staging/EstruturaESocial.h"
#include "core/esocial_staging/GruposESocial.h"

namespace kelpo::core::esocial {

using schema::ColunaDecl;
using schema::FkDecl;
using schema::IndexDecl;

namespace {

constexpr ColunaDecl kS2299_0_V_2_5_00[] = {
    {.nome = "eSocial", .tipo = tcInt, .no = tcGrupo},
    {.nome = "evtDeslig", .tipo = tcInt, .no = tcGrupo, .pai = "eSocial"},
    {.nome = "Id", .tipo = tcVarchar, .tamanho = 36, .no = tcAtributo, .pai = "evtDeslig"},
    {.nome = "ideEvento", .tipo = tcInt, .no = tcGrupo, .pai = "evtDeslig"},
    {.nome = "indRetif",
     .tipo = tcInt,
     .check = "chk_S2299_0_V_2_5_00_N_1938",
     .put = "put_eSocial_tipo_arquivo",
     .pai = "ideEvento"},
    {.nome = "nrRecibo", .tipo = tcVarchar, .tamanho = 40, .pai = "ideEvento"},
    {.nome = "tpAmb",
     .tipo = tcInt,
     .check = "chk_S2299_0_V_2_5_00_N_1940",
     .put = "put_eSocial_tipo_ambiente",
     .pai = "ideEvento"},
    {.nome = "procEmi",
     .tipo = tcInt,
     .check = "chk_S2299_0_V_2_5_00_N_1941",
     .put = "put_eSocial_processo_emissao",
     .pai = "ideEvento"},
    {.nome = "verProc", .tipo = tcVarchar, .tamanho = 20, .pai = "ideEvento"},
    {.nome = "ideEmpregador", .tipo = tcInt, .no = tcGrupo, .pai = "evtDeslig"},
    {.nome = "tpInsc",
     .tipo = tcInt,
     .check = "chk_S2299_0_V_2_5_00_N_1944",
     .put = "put_eSocial_tipo_documento",
     .pai = "ideEmpregador"},
    {.nome = "nrInsc", .tipo = tcVarchar, .tamanho = 15, .pai = "ideEmpregador"},
    {.nome = "ideVinculo", .tipo = tcInt, .no = tcGrupo, .pai = "evtDeslig"},
    {.nome = "cpfTrab", .tipo = tcVarchar, .tamanho = 11, .pai = "ideVinculo"},
    {.nome = "nisTrab", .tipo = tcVarchar, .tamanho = 11, .pai = "ideVinculo"},
    {.nome = "matricula", .tipo = tcVarchar, .tamanho = 30, .pai = "ideVinculo"},
    {.nome = "infoDeslig", .tipo = tcInt, .no = tcGrupo, .pai = "evtDeslig"},
    {.nome = "mtvDeslig", .tipo = tcVarchar, .tamanho = 2, .pai = "infoDeslig"},
    {.nome = "dtDeslig", .tipo = tcDate, .pai = "infoDeslig"},
    {.nome = "indPagtoAPI",
     .tipo = tcVarchar,
     .tamanho = 1,
     .check = "chk_S2299_0_V_2_5_00_N_1953",
     .put = "put_eSocial_sim_nao",
     .pai = "infoDeslig"},
    {.nome = "dtProjFimAPI", .tipo = tcDate, .pai = "infoDeslig"},
    {.nome = "pensAlim",
     .tipo = tcInt,
     .check = "chk_S2299_0_V_2_5_00_N_1955",
     .put = "put_eSocial_indicativo_pensao_alimenticia",
     .pai = "infoDeslig"},
    {.nome = "percAliment", .tipo = tcDecimal, .tamanho = 5, .precisao = 2, .pai = "infoDeslig"},
    {.nome = "vrAlim", .tipo = tcDecimal, .tamanho = 14, .precisao = 2, .pai = "infoDeslig"},
    {.nome = "nrCertObito", .tipo = tcVarchar, .tamanho = 32, .pai = "infoDeslig"},
    {.nome = "nrProcTrab", .tipo = tcVarchar, .tamanho = 21, .pai = "infoDeslig"},
    {.nome = "indCumprParc",
     .tipo = tcInt,
     .check = "chk_S2299_0_V_2_5_00_N_1960",
     .put = "put_eSocial_indicador_cumprimento_parcial_aviso_previo",
     .pai = "infoDeslig"},
    {.nome = "qtdDiasInterm", .tipo = tcInt, .pai = "infoDeslig"},
    {.nome = "observacoes_KELPO_1", .tipo = tcInt, .no = tcGrupo, .pai = "infoDeslig"},
    {.nome = "sucessaoVinc", .tipo = tcInt, .no = tcGrupo, .pai = "infoDeslig"},
    {.nome = "tpInscSuc",
     .tipo = tcInt,
     .check = "chk_S2299_0_V_2_5_00_N_1944",
     .put = "put_eSocial_tipo_documento",
     .pai = "sucessaoVinc"},
    {.nome = "cnpjSucessora", .tipo = tcVarchar, .tamanho = 14, .pai = "sucessaoVinc"},
    {.nome = "transfTit", .tipo = tcInt, .no = tcGrupo, .pai = "infoDeslig"},
    {.nome = "cpfSubstituto", .tipo = tcVarchar, .tamanho = 11, .pai = "transfTit"},
    {.nome = "dtNascto", .tipo = tcDate, .pai = "transfTit"},
    {.nome = "mudancaCPF", .tipo = tcInt, .no = tcGrupo, .pai = "infoDeslig"},
    {.nome = "novoCPF", .tipo = tcVarchar, .tamanho = 11, .pai = "mudancaCPF"},
    {.nome = "verbasResc", .tipo = tcInt, .no = tcGrupo, .pai = "infoDeslig"},
    {.nome = "dmDev_KELPO_1", .tipo = tcInt, .no = tcGrupo, .pai = "verbasResc"},
    {.nome = "procJudTrab_KELPO_1", .tipo = tcInt, .no = tcGrupo, .pai = "verbasResc"},
    {.nome = "infoMV", .tipo = tcInt, .no = tcGrupo, .pai = "verbasResc"},
    {.nome = "indMV",
     .tipo = tcInt,
     .check = "chk_S2299_0_V_2_5_00_N_1972",
     .put = "put_eSocial_indicador_desconto",
     .pai = "infoMV"},
    {.nome = "remunOutrEmpr_KELPO_1", .tipo = tcInt, .no = tcGrupo, .pai = "infoMV"},
    {.nome = "procCS", .tipo = tcInt, .no = tcGrupo, .pai = "verbasResc"},
    {.nome = "nrProcJud", .tipo = tcVarchar, .tamanho = 21, .pai = "procCS"},
    {.nome = "quarentena", .tipo = tcInt, .no = tcGrupo, .pai = "infoDeslig"},
    {.nome = "dtFimQuar", .tipo = tcDate, .pai = "quarentena"},
    {.nome = "consigFGTS_KELPO_1", .tipo = tcInt, .no = tcGrupo, .pai = "infoDeslig"},
};

constexpr IndexDecl kS2299_0_V_2_5_00_ix[] = {
    {.campos = "dmDev_KELPO_1", .unico = true},
    {.campos = "procJudTrab_KELPO_1", .unico = true},
    {.campos = "remunOutrEmpr_KELPO_1", .unico = true},
    {.campos = "observacoes_KELPO_1", .unico = true},
    {.campos = "consigFGTS_KELPO_1", .unico = true},
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S2299_0_V_2_5_00_I1"}};
// Nodes dmDev to ideADC, alike in S-2299 (layouts 2.5, S-1.0).
constexpr ColunaDecl kDmDev[] = {
    {.nome = "dmDev", .tipo = tcInt},
    {.nome = "ideDmDev", .tipo = tcVarchar, .tamanho = 30, .pai = "dmDev"},
    {.nome = "infoPerApur", .tipo = tcInt, .no = tcGrupo, .pai = "dmDev"},
    {.nome = "ideEstabLot_KELPO_1", .tipo = tcInt, .no = tcGrupo, .pai = "infoPerApur"},
    {.nome = "infoPerAnt", .tipo = tcInt, .no = tcGrupo, .pai = "dmDev"},
    {.nome = "ideADC_KELPO_1", .tipo = tcInt, .no = tcGrupo, .pai = "infoPerAnt"},
};

constexpr auto kS2299_1_0_V_2_5_00 = schema::colunas(
    kDmDev, {
                {.nome = "infoTrabInterm_KELPO_1", .tipo = tcInt, .no = tcGrupo, .pai = "dmDev"},
            });

constexpr FkDecl kS2299_1_0_V_2_5_00_fk[] = {
    {.campos = "dmDev", .tabela = "S2299_0_V_2_5_00", .referencias = "dmDev_KELPO_1", .onDelete = tfCascade}};
constexpr IndexDecl kS2299_1_0_V_2_5_00_ix[] = {
    {.campos = "ideEstabLot_KELPO_1", .unico = true},
    {.campos = "ideADC_KELPO_1", .unico = true},
    {.campos = "infoTrabInterm_KELPO_1", .unico = true},
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S2299_1_0_V_2_5_00_I1"}};
constexpr auto kS2299_1_1_0_V_2_5_00 = schema::colunas(
    {
        {.nome = "ideEstabLot", .tipo = tcInt},
        {.nome = "tpInsc",
         .tipo = tcInt,
         .check = "chk_S2299_1_1_0_V_2_5_0_N_1987",
         .put = "put_eSocial_tipo_inscricao_estabelecimento",
         .pai = "ideEstabLot"},
    },
    kIdeEstabLotDesdeNrInsc,
    {
        {.nome = "indSimples",
         .tipo = tcInt,
         .check = "chk_S2299_1_1_0_V_2_5_0_N_1996",
         .put = "put_eSocial_indicador_contribuicao_substituida",
         .pai = "infoSimples"},
    });

constexpr FkDecl kS2299_1_1_0_V_2_5_00_fk[] = {{.campos = "ideEstabLot",
                                                .tabela = "S2299_1_0_V_2_5_00",
                                                .referencias = "ideEstabLot_KELPO_1",
                                                .onDelete = tfCascade}};
constexpr IndexDecl kS2299_1_1_0_V_2_5_00_ix[] = {
    {.campos = "detVerbas_KELPO_1", .unico = true},
    {.campos = "detOper_KELPO_1", .unico = true},
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S2299_1_1_0_V_2_5_00_I1"}};

constexpr FkDecl kS2299_1_1_1_0_V_2_5_00_fk[] = {{.campos = "detVerbas",
                                                  .tabela = "S2299_1_1_0_V_2_5_00",
                                                  .referencias = "detVerbas_KELPO_1",
                                                  .onDelete = tfCascade}};
constexpr IndexDecl kS2299_1_1_1_0_V_2_5_00_ix[] = {
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S2299_1_1_1_0_V_2_5_00_I1"}};

constexpr FkDecl kS2299_1_1_2_0_V_2_5_00_fk[] = {{.campos = "detOper",
                                                  .tabela = "S2299_1_1_0_V_2_5_00",
                                                  .referencias = "detOper_KELPO_1",
                                                  .onDelete = tfCascade}};
constexpr IndexDecl kS2299_1_1_2_0_V_2_5_00_ix[] = {
    {.campos = "detPlano_KELPO_1", .unico = true},
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S2299_1_1_2_0_V_2_5_00_I1"}};

constexpr FkDecl kS2299_1_1_2_1_0_V_2_5_00_fk[] = {{.campos = "detPlano",
                                                    .tabela = "S2299_1_1_2_0_V_2_5_00",
                                                    .referencias = "detPlano_KELPO_1",
                                                    .onDelete = tfCascade}};
constexpr IndexDecl kS2299_1_1_2_1_0_V_2_5_00_ix[] = {
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S2299_1_1_2_1_0V2_5_00I1"}};
constexpr ColunaDecl kS2299_1_2_0_V_2_5_00[] = {
    {.nome = "ideADC", .tipo = tcInt},
    {.nome = "dtAcConv", .tipo = tcDate, .pai = "ideADC"},
    {.nome = "tpAcConv",
     .tipo = tcVarchar,
     .tamanho = 1,
     .check = "chk_S2299_1_2_0_V_2_5_0_N_2013",
     .put = "put_eSocial_tipo_convencao_2",
     .pai = "ideADC"},
    {.nome = "compAcConv", .tipo = tcVarchar, .tamanho = 7, .pai = "ideADC"},
    {.nome = "dtEfAcConv", .tipo = tcDate, .pai = "ideADC"},
    {.nome = "dsc", .tipo = tcVarchar, .tamanho = 255, .pai = "ideADC"},
    {.nome = "idePeriodo_KELPO_1", .tipo = tcInt, .no = tcGrupo, .pai = "ideADC"},
};

constexpr FkDecl kS2299_1_2_0_V_2_5_00_fk[] = {{.campos = "ideADC",
                                                .tabela = "S2299_1_0_V_2_5_00",
                                                .referencias = "ideADC_KELPO_1",
                                                .onDelete = tfCascade}};
constexpr IndexDecl kS2299_1_2_0_V_2_5_00_ix[] = {
    {.campos = "idePeriodo_KELPO_1", .unico = true},
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S2299_1_2_0_V_2_5_00_I1"}};
constexpr ColunaDecl kS2299_1_2_1_0_V_2_5_00[] = {
    {.nome = "idePeriodo", .tipo = tcInt},
    {.nome = "perRef", .tipo = tcVarchar, .tamanho = 7, .pai = "idePeriodo"},
    {.nome = "ideEstabLot_KELPO_1", .tipo = tcInt, .no = tcGrupo, .pai = "idePeriodo"},
};

constexpr FkDecl kS2299_1_2_1_0_V_2_5_00_fk[] = {{.campos = "idePeriodo",
                                                  .tabela = "S2299_1_2_0_V_2_5_00",
                                                  .referencias = "idePeriodo_KELPO_1",
                                                  .onDelete = tfCascade}};
constexpr IndexDecl kS2299_1_2_1_0_V_2_5_00_ix[] = {
    {.campos = "ideEstabLot_KELPO_1", .unico = true},
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S2299_1_2_1_0_V_2_5_00_I1"}};
constexpr ColunaDecl kS2299_1_2_1_1_0_V_2_5_00[] = {
    {.nome = "ideEstabLot", .tipo = tcInt},
    {.nome = "tpInsc",
     .tipo = tcInt,
     .check = "chk_S2299_1_2_1_1_0_V_2_N_2020",
     .put = "put_eSocial_tipo_inscricao_estabelecimento",
     .pai = "ideEstabLot"},
    {.nome = "nrInsc", .tipo = tcVarchar, .tamanho = 15, .pai = "ideEstabLot"},
    {.nome = "codLotacao", .tipo = tcVarchar, .tamanho = 30, .pai = "ideEstabLot"},
    {.nome = "detVerbas_KELPO_1", .tipo = tcInt, .no = tcGrupo, .pai = "ideEstabLot"},
    {.nome = "infoAgNocivo", .tipo = tcInt, .no = tcGrupo, .pai = "ideEstabLot"},
    {.nome = "grauExp", .tipo = tcInt, .pai = "infoAgNocivo"},
    {.nome = "infoSimples", .tipo = tcInt, .no = tcGrupo, .pai = "ideEstabLot"},
    {.nome = "indSimples",
     .tipo = tcInt,
     .check = "chk_S2299_1_2_1_1_0_V_2_N_2027",
     .put = "put_eSocial_indicador_contribuicao_substituida",
     .pai = "infoSimples"},
};

constexpr FkDecl kS2299_1_2_1_1_0_V_2_5_00_fk[] = {{.campos = "ideEstabLot",
                                                    .tabela = "S2299_1_2_1_0_V_2_5_00",
                                                    .referencias = "ideEstabLot_KELPO_1",
                                                    .onDelete = tfCascade}};
constexpr IndexDecl kS2299_1_2_1_1_0_V_2_5_00_ix[] = {
    {.campos = "detVerbas_KELPO_1", .unico = true},
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S2299_1_2_1_1_0V2_5_00I1"}};

constexpr FkDecl kS2299_1_2_1_1_1_0_V_2_5_00_fk[] = {{.campos = "detVerbas",
                                                      .tabela = "S2299_1_2_1_1_0_V_2_5_00",
                                                      .referencias = "detVerbas_KELPO_1",
                                                      .onDelete = tfCascade}};
constexpr IndexDecl kS2299_1_2_1_1_1_0_V_2_5_00_ix[] = {
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S2299_1_2_1_1_1_0V2500I1"}};

constexpr FkDecl kS2299_1_3_0_V_2_5_00_fk[] = {{.campos = "infoTrabInterm",
                                                .tabela = "S2299_1_0_V_2_5_00",
                                                .referencias = "infoTrabInterm_KELPO_1",
                                                .onDelete = tfCascade}};
constexpr IndexDecl kS2299_1_3_0_V_2_5_00_ix[] = {
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S2299_1_3_0_V_2_5_00_I1"}};
constexpr ColunaDecl kS2299_2_0_V_2_5_00[] = {
    {.nome = "procJudTrab", .tipo = tcInt},
    {.nome = "tpTrib",
     .tipo = tcInt,
     .check = "chk_S2299_2_0_V_2_5_00_N_2035",
     .put = "put_eSocial_tipo_tributacao",
     .pai = "procJudTrab"},
    {.nome = "nrProcJud", .tipo = tcVarchar, .tamanho = 21, .pai = "procJudTrab"},
    {.nome = "codSusp", .tipo = tcInt, .pai = "procJudTrab"},
};

constexpr FkDecl kS2299_2_0_V_2_5_00_fk[] = {{.campos = "procJudTrab",
                                              .tabela = "S2299_0_V_2_5_00",
                                              .referencias = "procJudTrab_KELPO_1",
                                              .onDelete = tfCascade}};
constexpr IndexDecl kS2299_2_0_V_2_5_00_ix[] = {
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S2299_2_0_V_2_5_00_I1"}};
constexpr ColunaDecl kS2299_3_0_V_2_5_00[] = {
    {.nome = "remunOutrEmpr", .tipo = tcInt},
    {.nome = "tpInsc",
     .tipo = tcInt,
     .check = "chk_S2299_3_0_V_2_5_00_N_2038",
     .put = "put_eSocial_tipo_documento",
     .pai = "remunOutrEmpr"},
    {.nome = "nrInsc", .tipo = tcVarchar, .tamanho = 15, .pai = "remunOutrEmpr"},
    {.nome = "codCateg", .tipo = tcInt, .pai = "remunOutrEmpr"},
    {.nome = "vlrRemunOE", .tipo = tcDecimal, .tamanho = 14, .precisao = 2, .pai = "remunOutrEmpr"},
};

constexpr FkDecl kS2299_3_0_V_2_5_00_fk[] = {{.campos = "remunOutrEmpr",
                                              .tabela = "S2299_0_V_2_5_00",
                                              .referencias = "remunOutrEmpr_KELPO_1",
                                              .onDelete = tfCascade}};
constexpr IndexDecl kS2299_3_0_V_2_5_00_ix[] = {
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S2299_3_0_V_2_5_00_I1"}};

constexpr FkDecl kS2299_4_0_V_2_5_00_fk[] = {{.campos = "observacoes",
                                              .tabela = "S2299_0_V_2_5_00",
                                              .referencias = "observacoes_KELPO_1",
                                              .onDelete = tfCascade}};
constexpr IndexDecl kS2299_4_0_V_2_5_00_ix[] = {
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S2299_4_0_V_2_5_00_I1"}};
constexpr ColunaDecl kS2299_5_0_V_2_5_00[] = {
    {.nome = "consigFGTS", .tipo = tcInt},
    {.nome = "insConsig", .tipo = tcVarchar, .tamanho = 5, .pai = "consigFGTS"},
    {.nome = "nrContr", .tipo = tcVarchar, .tamanho = 40, .pai = "consigFGTS"},
};

constexpr FkDecl kS2299_5_0_V_2_5_00_fk[] = {{.campos = "consigFGTS",
                                              .tabela = "S2299_0_V_2_5_00",
                                              .referencias = "consigFGTS_KELPO_1",
                                              .onDelete = tfCascade}};
constexpr IndexDecl kS2299_5_0_V_2_5_00_ix[] = {
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S2299_5_0_V_2_5_00_I1"}};
constexpr TabelaDecl kMontarEstrutura_S2299_0_V_2_5_00[] = {
    {.nome = "S2299_0_V_2_5_00",
     .descricao = "S-2299 - Desligamento",
     .log = "S2299_0_V_2_5_00",
     .colunas = kS2299_0_V_2_5_00,
     .indices = kS2299_0_V_2_5_00_ix,
     .controle = schema::ccInlineMestre},
    {.nome = "S2299_1_0_V_2_5_00",
     .descricao = "dmDev",
     .log = "S2299_1_0_V_2_5_00",
     .colunas = kS2299_1_0_V_2_5_00,
     .fks = kS2299_1_0_V_2_5_00_fk,
     .indices = kS2299_1_0_V_2_5_00_ix,
     .controle = schema::ccInlineDetalhe},
    {.nome = "S2299_1_1_0_V_2_5_00",
     .descricao = "ideEstabLot",
     .log = "S2299_1_1_0_V_2_5_00",
     .colunas = kS2299_1_1_0_V_2_5_00,
     .fks = kS2299_1_1_0_V_2_5_00_fk,
     .indices = kS2299_1_1_0_V_2_5_00_ix,
     .controle = schema::ccInlineDetalhe},
    {.nome = "S2299_1_1_1_0_V_2_5_00",
     .descricao = "detVerbas",
     .log = "S2299_1_1_1_0_V250",
     .colunas = kDetVerbas_2_5,
     .fks = kS2299_1_1_1_0_V_2_5_00_fk,
     .indices = kS2299_1_1_1_0_V_2_5_00_ix,
     .controle = schema::ccInlineDetalhe},
    {.nome = "S2299_1_1_2_0_V_2_5_00",
     .descricao = "Detalhamento dos valores pagos a Operadoras de Planos de Saúde.",
     .log = "S2299_1_1_2_0_V250",
     .colunas = kDetOper,
     .fks = kS2299_1_1_2_0_V_2_5_00_fk,
     .indices = kS2299_1_1_2_0_V_2_5_00_ix,
     .controle = schema::ccInlineDetalhe},
    {.nome = "S2299_1_1_2_1_0_V_2_5_00",
     .descricao = "Informações do dependente do plano privado de saúde.",
     .log = "S2299_1_1_2_1_0_V250",
     .colunas = kDetPlano,
     .fks = kS2299_1_1_2_1_0_V_2_5_00_fk,
     .indices = kS2299_1_1_2_1_0_V_2_5_00_ix,
     .controle = schema::ccInlineDetalhe},
    {.nome = "S2299_1_2_0_V_2_5_00",
     .descricao = "ideADC",
     .log = "S2299_1_2_0_V_2_5_00",
     .colunas = kS2299_1_2_0_V_2_5_00,
     .fks = kS2299_1_2_0_V_2_5_00_fk,
     .indices = kS2299_1_2_0_V_2_5_00_ix,
     .controle = schema::ccInlineDetalhe},
    {.nome = "S2299_1_2_1_0_V_2_5_00",
     .descricao = "Identificação do período ao qual se referem as diferenças de remuneração.",
     .log = "S2299_1_2_1_0_V250",
     .colunas = kS2299_1_2_1_0_V_2_5_00,
     .fks = kS2299_1_2_1_0_V_2_5_00_fk,
     .indices = kS2299_1_2_1_0_V_2_5_00_ix,
     .controle = schema::ccInlineDetalhe},
    {.nome = "S2299_1_2_1_1_0_V_2_5_00",
     .descricao = "ideEstabLot",
     .log = "S2299_1_2_1_1_0_V250",
     .colunas = kS2299_1_2_1_1_0_V_2_5_00,
     .fks = kS2299_1_2_1_1_0_V_2_5_00_fk,
     .indices = kS2299_1_2_1_1_0_V_2_5_00_ix,
     .controle = schema::ccInlineDetalhe},
    {.nome = "S2299_1_2_1_1_1_0_V_2_5_00",
     .descricao = "Registro que relaciona as rubricas que compõem a remuneração do trabalhador.",
     .log = "S2299_1_2_1_1_1_V250",
     .colunas = kDetVerbas_2_5,
     .fks = kS2299_1_2_1_1_1_0_V_2_5_00_fk,
     .indices = kS2299_1_2_1_1_1_0_V_2_5_00_ix,
     .controle = schema::ccInlineDetalhe},
    {.nome = "S2299_1_3_0_V_2_5_00",
     .descricao = "Informações da(s) convocação(ões) de trabalho intermitente",
     .log = "S2299_1_3_0_V_2_5_00",
     .colunas = kInfoTrabInterm,
     .fks = kS2299_1_3_0_V_2_5_00_fk,
     .indices = kS2299_1_3_0_V_2_5_00_ix,
     .controle = schema::ccInlineDetalhe},
    {.nome = "S2299_2_0_V_2_5_00",
     .descricao = "procJudTrab",
     .log = "S2299_2_0_V_2_5_00",
     .colunas = kS2299_2_0_V_2_5_00,
     .fks = kS2299_2_0_V_2_5_00_fk,
     .indices = kS2299_2_0_V_2_5_00_ix,
     .controle = schema::ccInlineDetalhe},
    {.nome = "S2299_3_0_V_2_5_00",
     .descricao = "remunOutrEmpr",
     .log = "S2299_3_0_V_2_5_00",
     .colunas = kS2299_3_0_V_2_5_00,
     .fks = kS2299_3_0_V_2_5_00_fk,
     .indices = kS2299_3_0_V_2_5_00_ix,
     .controle = schema::ccInlineDetalhe},
    {.nome = "S2299_4_0_V_2_5_00",
     .descricao = "Observações sobre o desligamento",
     .log = "S2299_4_0_V_2_5_00",
     .colunas = kObservacoes,
     .fks = kS2299_4_0_V_2_5_00_fk,
     .indices = kS2299_4_0_V_2_5_00_ix,
     .controle = schema::ccInlineDetalhe},
    {.nome = "S2299_5_0_V_2_5_00",
     .descricao = "Informações sobre operação de crédito consignado com garantia de FGTS",
     .log = "S2299_5_0_V_2_5_00",
     .colunas = kS2299_5_0_V_2_5_00,
     .fks = kS2299_5_0_V_2_5_00_fk,
     .indices = kS2299_5_0_V_2_5_00_ix,
     .controle = schema::ccInlineDetalhe},
};

// Nodes eSocial to vrAlim, alike in S-2299 (layouts S-1.0, S-1.1, S-1.2).
constexpr ColunaDecl kEvtDesligAteInfoDeslig[] = {
    {.nome = "eSocial", .tipo = tcInt, .no = tcGrupo},
    {.nome = "evtDeslig", .tipo = tcInt, .no = tcGrupo, .pai = "eSocial"},
    {.nome = "Id", .tipo = tcVarchar, .tamanho = 36, .no = tcAtributo, .pai = "evtDeslig"},
    {.nome = "ideEvento", .tipo = tcInt, .no = tcGrupo, .pai = "evtDeslig"},
    {.nome = "indRetif", .tipo = tcChar, .tamanho = 1, .pai = "ideEvento"},
    {.nome = "nrRecibo", .tipo = tcVarchar, .tamanho = 23, .pai = "ideEvento"},
    {.nome = "indGuia", .tipo = tcChar, .tamanho = 1, .pai = "ideEvento"},
    {.nome = "tpAmb", .tipo = tcChar, .tamanho = 1, .pai = "ideEvento"},
    {.nome = "procEmi", .tipo = tcVarchar, .tamanho = 2, .pai = "ideEvento"},
    {.nome = "verProc", .tipo = tcVarchar, .tamanho = 20, .pai = "ideEvento"},
    {.nome = "ideEmpregador", .tipo = tcInt, .no = tcGrupo, .pai = "evtDeslig"},
    {.nome = "tpInsc", .tipo = tcChar, .tamanho = 1, .pai = "ideEmpregador"},
    {.nome = "nrInsc", .tipo = tcVarchar, .tamanho = 14, .pai = "ideEmpregador"},
    {.nome = "ideVinculo", .tipo = tcInt, .no = tcGrupo, .pai = "evtDeslig"},
    {.nome = "cpfTrab", .tipo = tcVarchar, .tamanho = 11, .pai = "ideVinculo"},
    {.nome = "matricula", .tipo = tcVarchar, .tamanho = 30, .pai = "ideVinculo"},
    {.nome = "infoDeslig", .tipo = tcInt, .no = tcGrupo, .pai = "evtDeslig"},
    {.nome = "mtvDeslig", .tipo = tcVarchar, .tamanho = 2, .pai = "infoDeslig"},
    {.nome = "dtDeslig", .tipo = tcDate, .pai = "infoDeslig"},
    {.nome = "dtAvPrv", .tipo = tcDate, .pai = "infoDeslig"},
    {.nome = "indPagtoAPI", .tipo = tcChar, .tamanho = 1, .pai = "infoDeslig"},
    {.nome = "dtProjFimAPI", .tipo = tcDate, .pai = "infoDeslig"},
    {.nome = "pensAlim", .tipo = tcChar, .tamanho = 1, .pai = "infoDeslig"},
    {.nome = "percAliment", .tipo = tcDecimal, .tamanho = 5, .precisao = 2, .pai = "infoDeslig"},
    {.nome = "vrAlim", .tipo = tcDecimal, .tamanho = 14, .precisao = 2, .pai = "infoDeslig"},
};

// Nodes observacoes to nrProcJud, alike in S-2299 (layouts S-1.0, S-1.1, S-1.2).
constexpr ColunaDecl kObservacoesAteVerbasResc[] = {
    {.nome = "observacoes_KELPO_1", .tipo = tcInt, .no = tcGrupo, .pai = "infoDeslig"},
    {.nome = "sucessaoVinc", .tipo = tcInt, .no = tcGrupo, .pai = "infoDeslig"},
    {.nome = "tpInsc_KELPO_2", .tipo = tcChar, .tamanho = 1, .pai = "sucessaoVinc"},
    {.nome = "nrInsc_KELPO_2", .tipo = tcVarchar, .tamanho = 14, .pai = "sucessaoVinc"},
    {.nome = "transfTit", .tipo = tcInt, .no = tcGrupo, .pai = "infoDeslig"},
    {.nome = "cpfSubstituto", .tipo = tcVarchar, .tamanho = 11, .pai = "transfTit"},
    {.nome = "dtNascto", .tipo = tcDate, .pai = "transfTit"},
    {.nome = "mudancaCPF", .tipo = tcInt, .no = tcGrupo, .pai = "infoDeslig"},
    {.nome = "novoCPF", .tipo = tcVarchar, .tamanho = 11, .pai = "mudancaCPF"},
    {.nome = "verbasResc", .tipo = tcInt, .no = tcGrupo, .pai = "infoDeslig"},
    {.nome = "dmDev_KELPO_1", .tipo = tcInt, .no = tcGrupo, .pai = "verbasResc"},
    {.nome = "procJudTrab_KELPO_1", .tipo = tcInt, .no = tcGrupo, .pai = "verbasResc"},
    {.nome = "infoMV", .tipo = tcInt, .no = tcGrupo, .pai = "verbasResc"},
    {.nome = "indMV", .tipo = tcChar, .tamanho = 1, .pai = "infoMV"},
    {.nome = "remunOutrEmpr_KELPO_1", .tipo = tcInt, .no = tcGrupo, .pai = "infoMV"},
    {.nome = "procCS", .tipo = tcInt, .no = tcGrupo, .pai = "verbasResc"},
    {.nome = "nrProcJud", .tipo = tcVarchar, .tamanho = 21, .pai = "procCS"},
};

constexpr auto kS2299_0_V_S_1_0_00 =
    schema::colunas(kEvtDesligAteInfoDeslig,
                    {
                        {.nome = "infoInterm_KELPO_1", .tipo = tcInt, .no = tcGrupo, .pai = "infoDeslig"},
                        {.nome = "nrProcTrab", .tipo = tcVarchar, .tamanho = 20, .pai = "infoDeslig"},
                    },
                    kObservacoesAteVerbasResc,
                    {
                        {.nome = "quarentena", .tipo = tcInt, .no = tcGrupo, .pai = "infoDeslig"},
                        {.nome = "dtFimQuar", .tipo = tcDate, .pai = "quarentena"},
                        {.nome = "consigFGTS_KELPO_1", .tipo = tcInt, .no = tcGrupo, .pai = "infoDeslig"},
                    });

constexpr IndexDecl kS2299_0_V_S_1_0_00_ix[] = {
    {.campos = "infoInterm_KELPO_1", .unico = true},  {.campos = "dmDev_KELPO_1", .unico = true},
    {.campos = "procJudTrab_KELPO_1", .unico = true}, {.campos = "remunOutrEmpr_KELPO_1", .unico = true},
    {.campos = "observacoes_KELPO_1", .unico = true}, {.campos = "consigFGTS_KELPO_1", .unico = true}};

constexpr FkDecl kS2299_1_0_V_S_1_0_00_fk[] = {{.campos = "dmDev",
                                                .tabela = "S2299_0_V_S_1_0_00",
                                                .referencias = "dmDev_KELPO_1",
                                                .onDelete = tfCascade}};
constexpr IndexDecl kS2299_1_0_V_S_1_0_00_ix[] = {{.campos = "ideEstabLot_KELPO_1", .unico = true},
                                                  {.campos = "ideADC_KELPO_1", .unico = true}};

constexpr FkDecl kS2299_1_1_0_V_S_1_0_00_fk[] = {{.campos = "ideEstabLot",
                                                  .tabela = "S2299_1_0_V_S_1_0_00",
                                                  .referencias = "ideEstabLot_KELPO_1",
                                                  .onDelete = tfCascade}};
constexpr IndexDecl kS2299_1_1_0_V_S_1_0_00_ix[] = {{.campos = "detVerbas_KELPO_1", .unico = true}};

constexpr FkDecl kS2299_1_1_1_0_V_S_1_0_00_fk[] = {{.campos = "detVerbas",
                                                    .tabela = "S2299_1_1_0_V_S_1_0_00",
                                                    .referencias = "detVerbas_KELPO_1",
                                                    .onDelete = tfCascade}};
constexpr ColunaDecl kS2299_1_2_0_V_S_1_0_00[] = {
    {.nome = "ideADC", .tipo = tcInt},
    {.nome = "dtAcConv", .tipo = tcDate, .pai = "ideADC"},
    {.nome = "tpAcConv", .tipo = tcChar, .tamanho = 1, .pai = "ideADC"},
    {.nome = "dsc", .tipo = tcVarchar, .tamanho = 255, .pai = "ideADC"},
    {.nome = "idePeriodo_KELPO_1", .tipo = tcInt, .no = tcGrupo, .pai = "ideADC"},
};

constexpr FkDecl kS2299_1_2_0_V_S_1_0_00_fk[] = {{.campos = "ideADC",
                                                  .tabela = "S2299_1_0_V_S_1_0_00",
                                                  .referencias = "ideADC_KELPO_1",
                                                  .onDelete = tfCascade}};
constexpr IndexDecl kS2299_1_2_0_V_S_1_0_00_ix[] = {{.campos = "idePeriodo_KELPO_1", .unico = true}};

constexpr FkDecl kS2299_1_2_1_0_V_S_1_0_00_fk[] = {{.campos = "idePeriodo",
                                                    .tabela = "S2299_1_2_0_V_S_1_0_00",
                                                    .referencias = "idePeriodo_KELPO_1",
                                                    .onDelete = tfCascade}};
constexpr IndexDecl kS2299_1_2_1_0_V_S_1_0_00_ix[] = {{.campos = "ideEstabLot_KELPO_1", .unico = true}};

constexpr FkDecl kS2299_1_2_1_1_0_V_S_1_0_00_fk[] = {{.campos = "ideEstabLot",
                                                      .tabela = "S2299_1_2_1_0_V_S_1_0_00",
                                                      .referencias = "ideEstabLot_KELPO_1",
                                                      .onDelete = tfCascade}};
constexpr IndexDecl kS2299_1_2_1_1_0_V_S_1_0_00_ix[] = {{.campos = "detVerbas_KELPO_1", .unico = true}};

constexpr FkDecl kS2299_1_2_1_1_1_0_V_S_1_0_00_fk[] = {{.campos = "detVerbas",
                                                        .tabela = "S2299_1_2_1_1_0_V_S_1_0_00",
                                                        .referencias = "detVerbas_KELPO_1",
                                                        .onDelete = tfCascade}};

constexpr FkDecl kS2299_2_0_V_S_1_0_00_fk[] = {{.campos = "procJudTrab",
                                                .tabela = "S2299_0_V_S_1_0_00",
                                                .referencias = "procJudTrab_KELPO_1",
                                                .onDelete = tfCascade}};
constexpr ColunaDecl kS2299_3_0_V_S_1_0_00[] = {
    {.nome = "remunOutrEmpr", .tipo = tcInt},
    {.nome = "tpInsc", .tipo = tcChar, .tamanho = 1, .pai = "remunOutrEmpr"},
    {.nome = "nrInsc", .tipo = tcVarchar, .tamanho = 14, .pai = "remunOutrEmpr"},
    {.nome = "codCateg", .tipo = tcVarchar, .tamanho = 3, .pai = "remunOutrEmpr"},
    {.nome = "vlrRemunOE", .tipo = tcDecimal, .tamanho = 14, .precisao = 2, .pai = "remunOutrEmpr"},
};

constexpr FkDecl kS2299_3_0_V_S_1_0_00_fk[] = {{.campos = "remunOutrEmpr",
                                                .tabela = "S2299_0_V_S_1_0_00",
                                                .referencias = "remunOutrEmpr_KELPO_1",
                                                .onDelete = tfCascade}};

constexpr FkDecl kS2299_4_0_V_S_1_0_00_fk[] = {{.campos = "observacoes",
                                                .tabela = "S2299_0_V_S_1_0_00",
                                                .referencias = "observacoes_KELPO_1",
                                                .onDelete = tfCascade}};

constexpr FkDecl kS2299_5_0_V_S_1_0_00_fk[] = {{.campos = "consigFGTS",
                                                .tabela = "S2299_0_V_S_1_0_00",
                                                .referencias = "consigFGTS_KELPO_1",
                                                .onDelete = tfCascade}};

constexpr FkDecl kS2299_6_0_V_S_1_0_00_fk[] = {{.campos = "infoInterm",
                                                .tabela = "S2299_0_V_S_1_0_00",
                                                .referencias = "infoInterm_KELPO_1",
                                                .onDelete = tfCascade}};
constexpr TabelaDecl kMontarEstrutura_S2299_0_V_S_1_0_00[] = {
    {.nome = "S2299_0_V_S_1_0_00",
     .descricao = "S-2299 - Desligamento",
     .colunas = kS2299_0_V_S_1_0_00,
     .indices = kS2299_0_V_S_1_0_00_ix,
     .controle = schema::ccMestre,
     .origem = "rescisoes",
     .sequencia = "S2299_V_S_1_0_00"},
    {.nome = "S2299_1_0_V_S_1_0_00",
     .descricao = "dmDev",
     .colunas = kDmDev,
     .fks = kS2299_1_0_V_S_1_0_00_fk,
     .indices = kS2299_1_0_V_S_1_0_00_ix,
     .controle = schema::ccDetalhe,
     .origem = "rescisoes",
     .sequencia = "S2299_1_V_S_1_0_00"},
    {.nome = "S2299_1_1_0_V_S_1_0_00",
     .descricao = "ideEstabLot",
     .colunas = kIdeEstabLot,
     .fks = kS2299_1_1_0_V_S_1_0_00_fk,
     .indices = kS2299_1_1_0_V_S_1_0_00_ix,
     .controle = schema::ccDetalhe,
     .origem = "rescisoes",
     .sequencia = "S2299_11_V_S_1_0_00"},
    {.nome = "S2299_1_1_1_0_V_S_1_0_00",
     .descricao = "detVerbas",
     .colunas = kDetVerbas,
     .fks = kS2299_1_1_1_0_V_S_1_0_00_fk,
     .controle = schema::ccDetalhe,
     .origem = "rescisoes",
     .sequencia = "S2299_111_V_S_1_0_00"},
    {.nome = "S2299_1_2_0_V_S_1_0_00",
     .descricao = "ideADC",
     .colunas = kS2299_1_2_0_V_S_1_0_00,
     .fks = kS2299_1_2_0_V_S_1_0_00_fk,
     .indices = kS2299_1_2_0_V_S_1_0_00_ix,
     .controle = schema::ccDetalhe,
     .origem = "rescisoes",
     .sequencia = "S2299_12_V_S_1_0_00"},
    {.nome = "S2299_1_2_1_0_V_S_1_0_00",
     .descricao = "Identificação do período ao qual se referem as diferenças de remuneração.",
     .colunas = kS2299_1_2_1_0_V_2_5_00,
     .fks = kS2299_1_2_1_0_V_S_1_0_00_fk,
     .indices = kS2299_1_2_1_0_V_S_1_0_00_ix,
     .controle = schema::ccDetalhe,
     .origem = "rescisoes",
     .sequencia = "S2299_121_V_S_1_0_00"},
    {.nome = "S2299_1_2_1_1_0_V_S_1_0_00",
     .descricao = "ideEstabLot",
     .colunas = kIdeEstabLot,
     .fks = kS2299_1_2_1_1_0_V_S_1_0_00_fk,
     .indices = kS2299_1_2_1_1_0_V_S_1_0_00_ix,
     .controle = schema::ccDetalhe,
     .origem = "rescisoes",
     .sequencia = "S2299_1211_V_S_1_0_00"},
    {.nome = "S2299_1_2_1_1_1_0_V_S_1_0_00",
     .descricao = "Registro que relaciona as rubricas que compõem a remuneração do trabalhador.",
     .colunas = kDetVerbas,
     .fks = kS2299_1_2_1_1_1_0_V_S_1_0_00_fk,
     .controle = schema::ccDetalhe,
     .origem = "rescisoes",
     .sequencia = "S2299_12111_V_S_1_0_00"},
    {.nome = "S2299_2_0_V_S_1_0_00",
     .descricao = "procJudTrab",
     .colunas = kProcJudTrab,
     .fks = kS2299_2_0_V_S_1_0_00_fk,
     .controle = schema::ccDetalhe,
     .origem = "rescisoes",
     .sequencia = "S2299_2_V_S_1_0_00"},
    {.nome = "S2299_3_0_V_S_1_0_00",
     .descricao = "Informações relativas ao trabalhador que possui vínculo empregatício",
     .colunas = kS2299_3_0_V_S_1_0_00,
     .fks = kS2299_3_0_V_S_1_0_00_fk,
     .controle = schema::ccDetalhe,
     .origem = "rescisoes",
     .sequencia = "S2299_3_V_S_1_0_00"},
    {.nome = "S2299_4_0_V_S_1_0_00",
     .descricao = "Observações sobre o desligamento",
     .colunas = kObservacoes,
     .fks = kS2299_4_0_V_S_1_0_00_fk,
     .controle = schema::ccDetalhe,
     .origem = "rescisoes",
     .sequencia = "S2299_4_V_S_1_0_00"},
    {.nome = "S2299_5_0_V_S_1_0_00",
     .descricao = "Informações sobre operação de crédito consignado com garantia de FGTS",
     .colunas = kS2299_5_0_V_2_5_00,
     .fks = kS2299_5_0_V_S_1_0_00_fk,
     .controle = schema::ccDetalhe,
     .origem = "rescisoes",
     .sequencia = "S2299_5_V_S_1_0_00"},
    {.nome = "S2299_6_0_V_S_1_0_00",
     .descricao = "Informações relativas ao trabalho intermitente",
     .colunas = kInfoInterm,
     .fks = kS2299_6_0_V_S_1_0_00_fk,
     .controle = schema::ccDetalhe,
     .origem = "rescisoes",
     .sequencia = "S2299_6_V_S_1_0_00"},
};

constexpr auto kS2299_V_S_1_1_00 = schema::colunas(
    kEvtDesligAteInfoDeslig,
    {
        {.nome = "nrProcTrab", .tipo = tcVarchar, .tamanho = 20, .pai = "infoDeslig"},
        {.nome = "infoInterm_KELPO_1", .tipo = tcInt, .no = tcGrupo, .pai = "infoDeslig"},
    },
    kObservacoesAteVerbasResc,
    {
        {.nome = "remunAposDeslig", .tipo = tcChar, .tamanho = 1, .no = tcGrupo, .pai = "infoDeslig"},
        {.nome = "indRemun", .tipo = tcChar, .tamanho = 1, .pai = "remunAposDeslig"},
        {.nome = "dtFimRemun", .tipo = tcDate, .pai = "remunAposDeslig"},
        {.nome = "consigFGTS_KELPO_1", .tipo = tcInt, .no = tcGrupo, .pai = "infoDeslig"},
    });

constexpr IndexDecl kS2299_V_S_1_1_00_ix[] = {
    {.campos = "infoInterm_KELPO_1", .unico = true},  {.campos = "dmDev_KELPO_1", .unico = true},
    {.campos = "procJudTrab_KELPO_1", .unico = true}, {.campos = "remunOutrEmpr_KELPO_1", .unico = true},
    {.campos = "observacoes_KELPO_1", .unico = true}, {.campos = "consigFGTS_KELPO_1", .unico = true}};
constexpr auto kS2299_dm_V_S_1_1_00 = schema::colunas(
    {
        {.nome = "dmDev", .tipo = tcInt},
        {.nome = "ideDmDev", .tipo = tcVarchar, .tamanho = 30, .pai = "dmDev"},
        {.nome = "indRRA", .tipo = tcChar, .tamanho = 1, .pai = "dmDev"},
    },
    kInfoRRA,
    {
        {.nome = "infoPerApur", .tipo = tcInt, .no = tcGrupo, .pai = "dmDev"},
        {.nome = "ideEstabLot_KELPO_1", .tipo = tcInt, .no = tcGrupo, .pai = "infoPerApur"},
        {.nome = "infoPerAnt", .tipo = tcInt, .no = tcGrupo, .pai = "dmDev"},
        {.nome = "ideADC_KELPO_1", .tipo = tcInt, .no = tcGrupo, .pai = "infoPerAnt"},
    });

constexpr FkDecl kS2299_dm_V_S_1_1_00_fk[] = {
    {.campos = "dmDev", .tabela = "S2299_V_S_1_1_00", .referencias = "dmDev_KELPO_1", .onDelete = tfCascade}};
constexpr IndexDecl kS2299_dm_V_S_1_1_00_ix[] = {{.campos = "ideEstabLot_KELPO_1", .unico = true},
                                                 {.campos = "ideADC_KELPO_1", .unico = true},
                                                 {.campos = "ideAdv_KELPO", .unico = true}};

constexpr FkDecl kS2299_adv_V_S_1_1_00_fk[] = {{.campos = "ideAdv",
                                                .tabela = "S2299_dm_V_S_1_1_00",
                                                .referencias = "ideAdv_KELPO",
                                                .onDelete = tfCascade}};
constexpr FkDecl kS2299_estab_V_S_1_1_00_fk[] = {{.campos = "ideEstabLot",
                                                  .tabela = "S2299_dm_V_S_1_1_00",
                                                  .referencias = "ideEstabLot_KELPO_1",
                                                  .onDelete = tfCascade}};
constexpr IndexDecl kS2299_estab_V_S_1_1_00_ix[] = {{.campos = "detVerbas_KELPO_1", .unico = true}};
constexpr FkDecl kS2299_verbas_V_S_1_1_00_fk[] = {{.campos = "detVerbas",
                                                   .tabela = "S2299_estab_V_S_1_1_00",
                                                   .referencias = "detVerbas_KELPO_1",
                                                   .onDelete = tfCascade}};
constexpr FkDecl kS2299_adc_V_S_1_1_00_fk[] = {{.campos = "ideADC",
                                                .tabela = "S2299_dm_V_S_1_1_00",
                                                .referencias = "ideADC_KELPO_1",
                                                .onDelete = tfCascade}};
constexpr IndexDecl kS2299_adc_V_S_1_1_00_ix[] = {{.campos = "idePeriodo_KELPO_1", .unico = true}};
constexpr FkDecl kS2299_perant_V_S_1_1_00_fk[] = {{.campos = "idePeriodo",
                                                   .tabela = "S2299_adc_V_S_1_1_00",
                                                   .referencias = "idePeriodo_KELPO_1",
                                                   .onDelete = tfCascade}};
constexpr IndexDecl kS2299_perant_V_S_1_1_00_ix[] = {{.campos = "ideEstabLot_KELPO_1", .unico = true}};
constexpr FkDecl kS2299_estant_V_S_1_1_00_fk[] = {{.campos = "ideEstabLot",
                                                   .tabela = "S2299_perant_V_S_1_1_00",
                                                   .referencias = "ideEstabLot_KELPO_1",
                                                   .onDelete = tfCascade}};
constexpr IndexDecl kS2299_estant_V_S_1_1_00_ix[] = {{.campos = "detVerbas_KELPO_1", .unico = true}};
constexpr FkDecl kS2299_verbant_V_S_1_1_00_fk[] = {{.campos = "detVerbas",
                                                    .tabela = "S2299_estant_V_S_1_1_00",
                                                    .referencias = "detVerbas_KELPO_1",
                                                    .onDelete = tfCascade}};
constexpr FkDecl kS2299_proc_V_S_1_1_00_fk[] = {{.campos = "procJudTrab",
                                                 .tabela = "S2299_V_S_1_1_00",
                                                 .referencias = "procJudTrab_KELPO_1",
                                                 .onDelete = tfCascade}};
constexpr FkDecl kS2299_outvinc_V_S_1_1_00_fk[] = {{.campos = "remunOutrEmpr",
                                                    .tabela = "S2299_V_S_1_1_00",
                                                    .referencias = "remunOutrEmpr_KELPO_1",
                                                    .onDelete = tfCascade}};
constexpr FkDecl kS2299_obs_V_S_1_1_00_fk[] = {{.campos = "observacoes",
                                                .tabela = "S2299_V_S_1_1_00",
                                                .referencias = "observacoes_KELPO_1",
                                                .onDelete = tfCascade}};
constexpr FkDecl kS2299_consig_V_S_1_1_00_fk[] = {{.campos = "consigFGTS",
                                                   .tabela = "S2299_V_S_1_1_00",
                                                   .referencias = "consigFGTS_KELPO_1",
                                                   .onDelete = tfCascade}};
constexpr FkDecl kS2299_interm_V_S_1_1_00_fk[] = {{.campos = "infoInterm",
                                                   .tabela = "S2299_V_S_1_1_00",
                                                   .referencias = "infoInterm_KELPO_1",
                                                   .onDelete = tfCascade}};
constexpr TabelaDecl kMontarEstrutura_S2299_0_V_S_1_1_00[] = {
    {.nome = "S2299_V_S_1_1_00",
     .descricao = "S-2299 - Desligamento",
     .colunas = kS2299_V_S_1_1_00,
     .indices = kS2299_V_S_1_1_00_ix,
     .controle = schema::ccMestre,
     .origem = "rescisoes",
     .sequencia = "S2299_V_S_1_1_00"},
    {.nome = "S2299_dm_V_S_1_1_00",
     .descricao = "Demonstrativos de valores devidos ao trabalhador",
     .colunas = kS2299_dm_V_S_1_1_00,
     .fks = kS2299_dm_V_S_1_1_00_fk,
     .indices = kS2299_dm_V_S_1_1_00_ix,
     .controle = schema::ccDetalhe,
     .origem = "rescisoes",
     .sequencia = "S2299_dm_V_S_1_1_00"},
    {.nome = "S2299_adv_V_S_1_1_00",
     .descricao = "Identificação dos advogados",
     .colunas = kIdeAdv,
     .fks = kS2299_adv_V_S_1_1_00_fk,
     .controle = schema::ccDetalhe,
     .origem = "rescisoes",
     .sequencia = "S2299_adv_V_S_1_1_00"},
    {.nome = "S2299_estab_V_S_1_1_00",
     .descricao = "Registro que identifica o Estabelecimento/Lotação",
     .colunas = kIdeEstabLot,
     .fks = kS2299_estab_V_S_1_1_00_fk,
     .indices = kS2299_estab_V_S_1_1_00_ix,
     .controle = schema::ccDetalhe,
     .origem = "rescisoes",
     .sequencia = "S2299_estab_V_S_1_1_00"},
    {.nome = "S2299_verbas_V_S_1_1_00",
     .descricao = "Verbas rescisórias",
     .colunas = kDetVerbas,
     .fks = kS2299_verbas_V_S_1_1_00_fk,
     .controle = schema::ccDetalhe,
     .origem = "rescisoes",
     .sequencia = "S2299_verbas_V_S_1_1_00"},
    {.nome = "S2299_adc_V_S_1_1_00",
     .descricao = "ideADC",
     .colunas = kS2299_1_2_0_V_S_1_0_00,
     .fks = kS2299_adc_V_S_1_1_00_fk,
     .indices = kS2299_adc_V_S_1_1_00_ix,
     .controle = schema::ccDetalhe,
     .origem = "rescisoes",
     .sequencia = "S2299_adc_V_S_1_1_00"},
    {.nome = "S2299_perant_V_S_1_1_00",
     .descricao = "Identificação do período ao qual se referem as diferenças",
     .colunas = kS2299_1_2_1_0_V_2_5_00,
     .fks = kS2299_perant_V_S_1_1_00_fk,
     .indices = kS2299_perant_V_S_1_1_00_ix,
     .controle = schema::ccDetalhe,
     .origem = "rescisoes",
     .sequencia = "S2299_perant_V_S_1_1_00"},
    {.nome = "S2299_estant_V_S_1_1_00",
     .descricao = "O registro identifica o estabelecimento e lotação ao qual se referem as diferenças",
     .colunas = kIdeEstabLot,
     .fks = kS2299_estant_V_S_1_1_00_fk,
     .indices = kS2299_estant_V_S_1_1_00_ix,
     .controle = schema::ccDetalhe,
     .origem = "rescisoes",
     .sequencia = "S2299_estant_V_S_1_1_00"},
    {.nome = "S2299_verbant_V_S_1_1_00",
     .descricao = "Registro que relaciona as rubricas que compõem a remuneração",
     .colunas = kDetVerbas,
     .fks = kS2299_verbant_V_S_1_1_00_fk,
     .controle = schema::ccDetalhe,
     .origem = "rescisoes",
     .sequencia = "S2299_verbant_V_S_1_1_00"},
    {.nome = "S2299_proc_V_S_1_1_00",
     .descricao = "procJudTrab",
     .colunas = kProcJudTrab,
     .fks = kS2299_proc_V_S_1_1_00_fk,
     .controle = schema::ccDetalhe,
     .origem = "rescisoes",
     .sequencia = "S2299_proc_V_S_1_1_00"},
    {.nome = "S2299_outvinc_V_S_1_1_00",
     .descricao = "Informações relativas ao trabalhador que possui vínculo empregatício",
     .colunas = kS2299_3_0_V_S_1_0_00,
     .fks = kS2299_outvinc_V_S_1_1_00_fk,
     .controle = schema::ccDetalhe,
     .origem = "rescisoes",
     .sequencia = "S2299_outvinc_V_S_1_1_00"},
    {.nome = "S2299_obs_V_S_1_1_00",
     .descricao = "Observações sobre o desligamento",
     .colunas = kObservacoes,
     .fks = kS2299_obs_V_S_1_1_00_fk,
     .controle = schema::ccDetalhe,
     .origem = "rescisoes",
     .sequencia = "S2299_obs_V_S_1_1_00"},
    {.nome = "S2299_consig_V_S_1_1_00",
     .descricao = "Crédito consignado com garantia de FGTS",
     .colunas = kS2299_5_0_V_2_5_00,
     .fks = kS2299_consig_V_S_1_1_00_fk,
     .controle = schema::ccDetalhe,
     .origem = "rescisoes",
     .sequencia = "S2299_consig_V_S_1_1_00"},
    {.nome = "S2299_interm_V_S_1_1_00",
     .descricao = "Informações relativas ao trabalho intermitente",
     .colunas = kInfoInterm,
     .fks = kS2299_interm_V_S_1_1_00_fk,
     .controle = schema::ccDetalhe,
     .origem = "rescisoes",
     .sequencia = "S2299_interm_V_S_1_1_00"},
};

constexpr auto kS2299_V_S_1_2_00 = schema::colunas(
    kEvtDesligAteInfoDeslig,
    {
        {.nome = "nrProcTrab", .tipo = tcVarchar, .tamanho = 20, .pai = "infoDeslig"},
        {.nome = "indPDV", .tipo = tcChar, .tamanho = 1, .pai = "infoDeslig"},
        {.nome = "infoInterm_KELPO_1", .tipo = tcInt, .no = tcGrupo, .pai = "infoDeslig"},
    },
    kObservacoesAteVerbasResc,
    {
        {.nome = "remunAposDeslig", .tipo = tcChar, .tamanho = 1, .no = tcGrupo, .pai = "infoDeslig"},
        {.nome = "indRemun", .tipo = tcChar, .tamanho = 1, .pai = "remunAposDeslig"},
        {.nome = "dtFimRemun", .tipo = tcDate, .pai = "remunAposDeslig"},
        {.nome = "consigFGTS_KELPO_1", .tipo = tcInt, .no = tcGrupo, .pai = "infoDeslig"},
    });

constexpr IndexDecl kS2299_V_S_1_2_00_ix[] = {
    {.campos = "infoInterm_KELPO_1", .unico = true},  {.campos = "dmDev_KELPO_1", .unico = true},
    {.campos = "procJudTrab_KELPO_1", .unico = true}, {.campos = "remunOutrEmpr_KELPO_1", .unico = true},
    {.campos = "observacoes_KELPO_1", .unico = true}, {.campos = "consigFGTS_KELPO_1", .unico = true}};
constexpr FkDecl kS2299_dm_V_S_1_2_00_fk[] = {
    {.campos = "dmDev", .tabela = "S2299_V_S_1_2_00", .referencias = "dmDev_KELPO_1", .onDelete = tfCascade}};
constexpr IndexDecl kS2299_dm_V_S_1_2_00_ix[] = {{.campos = "ideEstabLot_KELPO_1", .unico = true},
                                                 {.campos = "ideADC_KELPO_1", .unico = true},
                                                 {.campos = "ideAdv_KELPO", .unico = true}};
constexpr FkDecl kS2299_adv_V_S_1_2_00_fk[] = {{.campos = "ideAdv",
                                                .tabela = "S2299_dm_V_S_1_2_00",
                                                .referencias = "ideAdv_KELPO",
                                                .onDelete = tfCascade}};
constexpr FkDecl kS2299_estab_V_S_1_2_00_fk[] = {{.campos = "ideEstabLot",
                                                  .tabela = "S2299_dm_V_S_1_2_00",
                                                  .referencias = "ideEstabLot_KELPO_1",
                                                  .onDelete = tfCascade}};
constexpr IndexDecl kS2299_estab_V_S_1_2_00_ix[] = {{.campos = "detVerbas_KELPO_1", .unico = true}};
constexpr FkDecl kS2299_verbas_V_S_1_2_00_fk[] = {{.campos = "detVerbas",
                                                   .tabela = "S2299_estab_V_S_1_2_00",
                                                   .referencias = "detVerbas_KELPO_1",
                                                   .onDelete = tfCascade}};
constexpr FkDecl kS2299_adc_V_S_1_2_00_fk[] = {{.campos = "ideADC",
                                                .tabela = "S2299_dm_V_S_1_2_00",
                                                .referencias = "ideADC_KELPO_1",
                                                .onDelete = tfCascade}};
constexpr IndexDecl kS2299_adc_V_S_1_2_00_ix[] = {{.campos = "idePeriodo_KELPO_1", .unico = true}};
constexpr FkDecl kS2299_perant_V_S_1_2_00_fk[] = {{.campos = "idePeriodo",
                                                   .tabela = "S2299_adc_V_S_1_2_00",
                                                   .referencias = "idePeriodo_KELPO_1",
                                                   .onDelete = tfCascade}};
constexpr IndexDecl kS2299_perant_V_S_1_2_00_ix[] = {{.campos = "ideEstabLot_KELPO_1", .unico = true}};
constexpr FkDecl kS2299_estant_V_S_1_2_00_fk[] = {{.campos = "ideEstabLot",
                                                   .tabela = "S2299_perant_V_S_1_2_00",
                                                   .referencias = "ideEstabLot_KELPO_1",
                                                   .onDelete = tfCascade}};
constexpr IndexDecl kS2299_estant_V_S_1_2_00_ix[] = {{.campos = "detVerbas_KELPO_1", .unico = true}};
constexpr FkDecl kS2299_verbant_V_S_1_2_00_fk[] = {{.campos = "detVerbas",
                                                    .tabela = "S2299_estant_V_S_1_2_00",
                                                    .referencias = "detVerbas_KELPO_1",
                                                    .onDelete = tfCascade}};
constexpr FkDecl kS2299_proc_V_S_1_2_00_fk[] = {{.campos = "procJudTrab",
                                                 .tabela = "S2299_V_S_1_2_00",
                                                 .referencias = "procJudTrab_KELPO_1",
                                                 .onDelete = tfCascade}};
constexpr FkDecl kS2299_outvinc_V_S_1_2_00_fk[] = {{.campos = "remunOutrEmpr",
                                                    .tabela = "S2299_V_S_1_2_00",
                                                    .referencias = "remunOutrEmpr_KELPO_1",
                                                    .onDelete = tfCascade}};
constexpr FkDecl kS2299_obs_V_S_1_2_00_fk[] = {{.campos = "observacoes",
                                                .tabela = "S2299_V_S_1_2_00",
                                                .referencias = "observacoes_KELPO_1",
                                                .onDelete = tfCascade}};
constexpr FkDecl kS2299_consig_V_S_1_2_00_fk[] = {{.campos = "consigFGTS",
                                                   .tabela = "S2299_V_S_1_2_00",
                                                   .referencias = "consigFGTS_KELPO_1",
                                                   .onDelete = tfCascade}};
constexpr FkDecl kS2299_interm_V_S_1_2_00_fk[] = {{.campos = "infoInterm",
                                                   .tabela = "S2299_V_S_1_2_00",
                                                   .referencias = "infoInterm_KELPO_1",
                                                   .onDelete = tfCascade}};
constexpr TabelaDecl kMontarEstrutura_S2299_0_V_S_1_2_00[] = {
    {.nome = "S2299_V_S_1_2_00",
     .descricao = "S-2299 - Desligamento",
     .colunas = kS2299_V_S_1_2_00,
     .indices = kS2299_V_S_1_2_00_ix,
     .controle = schema::ccMestre,
     .origem = "rescisoes",
     .sequencia = "S2299_V_S_1_2_00"},
    {.nome = "S2299_dm_V_S_1_2_00",
     .descricao = "Demonstrativos de valores devidos ao trabalhador",
     .colunas = kS2299_dm_V_S_1_1_00,
     .fks = kS2299_dm_V_S_1_2_00_fk,
     .indices = kS2299_dm_V_S_1_2_00_ix,
     .controle = schema::ccDetalhe,
     .origem = "rescisoes",
     .sequencia = "S2299_dm_V_S_1_2_00"},
    {.nome = "S2299_adv_V_S_1_2_00",
     .descricao = "Identificação dos advogados",
     .colunas = kIdeAdv,
     .fks = kS2299_adv_V_S_1_2_00_fk,
     .controle = schema::ccDetalhe,
     .origem = "rescisoes",
     .sequencia = "S2299_adv_V_S_1_2_00"},
    {.nome = "S2299_estab_V_S_1_2_00",
     .descricao = "Registro que identifica o Estabelecimento/Lotação",
     .colunas = kIdeEstabLot,
     .fks = kS2299_estab_V_S_1_2_00_fk,
     .indices = kS2299_estab_V_S_1_2_00_ix,
     .controle = schema::ccDetalhe,
     .origem = "rescisoes",
     .sequencia = "S2299_estab_V_S_1_2_00"},
    {.nome = "S2299_verbas_V_S_1_2_00",
     .descricao = "Verbas rescisórias",
     .colunas = kDetVerbas,
     .fks = kS2299_verbas_V_S_1_2_00_fk,
     .controle = schema::ccDetalhe,
     .origem = "rescisoes",
     .sequencia = "S2299_verbas_V_S_1_2_00"},
    {.nome = "S2299_adc_V_S_1_2_00",
     .descricao = "ideADC",
     .colunas = kS2299_1_2_0_V_S_1_0_00,
     .fks = kS2299_adc_V_S_1_2_00_fk,
     .indices = kS2299_adc_V_S_1_2_00_ix,
     .controle = schema::ccDetalhe,
     .origem = "rescisoes",
     .sequencia = "S2299_adc_V_S_1_2_00"},
    {.nome = "S2299_perant_V_S_1_2_00",
     .descricao = "Identificação do período ao qual se referem as diferenças",
     .colunas = kS2299_1_2_1_0_V_2_5_00,
     .fks = kS2299_perant_V_S_1_2_00_fk,
     .indices = kS2299_perant_V_S_1_2_00_ix,
     .controle = schema::ccDetalhe,
     .origem = "rescisoes",
     .sequencia = "S2299_perant_V_S_1_2_00"},
    {.nome = "S2299_estant_V_S_1_2_00",
     .descricao = "O registro identifica o estabelecimento e lotação ao qual se referem as diferenças",
     .colunas = kIdeEstabLot,
     .fks = kS2299_estant_V_S_1_2_00_fk,
     .indices = kS2299_estant_V_S_1_2_00_ix,
     .controle = schema::ccDetalhe,
     .origem = "rescisoes",
     .sequencia = "S2299_estant_V_S_1_2_00"},
    {.nome = "S2299_verbant_V_S_1_2_00",
     .descricao = "Registro que relaciona as rubricas que compõem a remuneração",
     .colunas = kDetVerbas,
     .fks = kS2299_verbant_V_S_1_2_00_fk,
     .controle = schema::ccDetalhe,
     .origem = "rescisoes",
     .sequencia = "S2299_verbant_V_S_1_2_00"},
    {.nome = "S2299_proc_V_S_1_2_00",
     .descricao = "procJudTrab",
     .colunas = kProcJudTrab,
     .fks = kS2299_proc_V_S_1_2_00_fk,
     .controle = schema::ccDetalhe,
     .origem = "rescisoes",
     .sequencia = "S2299_proc_V_S_1_2_00"},
    {.nome = "S2299_outvinc_V_S_1_2_00",
     .descricao = "Informações relativas ao trabalhador que possui vínculo empregatício",
     .colunas = kS2299_3_0_V_S_1_0_00,
     .fks = kS2299_outvinc_V_S_1_2_00_fk,
     .controle = schema::ccDetalhe,
     .origem = "rescisoes",
     .sequencia = "S2299_outvinc_V_S_1_2_00"},
    {.nome = "S2299_obs_V_S_1_2_00",
     .descricao = "Observações sobre o desligamento",
     .colunas = kObservacoes,
     .fks = kS2299_obs_V_S_1_2_00_fk,
     .controle = schema::ccDetalhe,
     .origem = "rescisoes",
     .sequencia = "S2299_obs_V_S_1_2_00"},
    {.nome = "S2299_consig_V_S_1_2_00",
     .descricao = "Crédito consignado com garantia de FGTS",
     .colunas = kS2299_5_0_V_2_5_00,
     .fks = kS2299_consig_V_S_1_2_00_fk,
     .controle = schema::ccDetalhe,
     .origem = "rescisoes",
     .sequencia = "S2299_consig_V_S_1_2_00"},
    {.nome = "S2299_interm_V_S_1_2_00",
     .descricao = "Informações relativas ao trabalho intermitente",
     .colunas = kInfoInterm,
     .fks = kS2299_interm_V_S_1_2_00_fk,
     .controle = schema::ccDetalhe,
     .origem = "rescisoes",
     .sequencia = "S2299_interm_V_S_1_2_00"},
};

constexpr IndexDecl kS2299_V_S_1_3_00_ix[] = {
    {.campos = "infoInterm_KELPO_1", .unico = true},  {.campos = "dmDev_KELPO_1", .unico = true},
    {.campos = "procJudTrab_KELPO_1", .unico = true}, {.campos = "remunOutrEmpr_KELPO_1", .unico = true},
    {.campos = "observacoes_KELPO_1", .unico = true}, {.campos = "consigFGTS_KELPO_1", .unico = true}};
constexpr auto kS2299_dm_V_S_1_3_00 = schema::colunas(
    {
        {.nome = "dmDev", .tipo = tcInt},
        {.nome = "ideDmDev", .tipo = tcVarchar, .tamanho = 30, .pai = "dmDev"},
        {.nome = "indRRA", .tipo = tcChar, .tamanho = 1, .pai = "dmDev"},
        {.nome = "notAFT", .tipo = tcVarchar, .tamanho = 9, .pai = "dmDev"},
    },
    kInfoRRA,
    {
        {.nome = "infoPerApur", .tipo = tcInt, .no = tcGrupo, .pai = "dmDev"},
        {.nome = "ideEstabLot_KELPO_1", .tipo = tcInt, .no = tcGrupo, .pai = "infoPerApur"},
        {.nome = "infoPerAnt", .tipo = tcInt, .no = tcGrupo, .pai = "dmDev"},
        {.nome = "ideADC_KELPO_1", .tipo = tcInt, .no = tcGrupo, .pai = "infoPerAnt"},
    });

constexpr FkDecl kS2299_dm_V_S_1_3_00_fk[] = {
    {.campos = "dmDev", .tabela = "S2299_V_S_1_3_00", .referencias = "dmDev_KELPO_1", .onDelete = tfCascade}};
constexpr IndexDecl kS2299_dm_V_S_1_3_00_ix[] = {{.campos = "ideEstabLot_KELPO_1", .unico = true},
                                                 {.campos = "ideADC_KELPO_1", .unico = true},
                                                 {.campos = "ideAdv_KELPO", .unico = true}};
constexpr FkDecl kS2299_adv_V_S_1_3_00_fk[] = {{.campos = "ideAdv",
                                                .tabela = "S2299_dm_V_S_1_3_00",
                                                .referencias = "ideAdv_KELPO",
                                                .onDelete = tfCascade}};
constexpr FkDecl kS2299_estab_V_S_1_3_00_fk[] = {{.campos = "ideEstabLot",
                                                  .tabela = "S2299_dm_V_S_1_3_00",
                                                  .referencias = "ideEstabLot_KELPO_1",
                                                  .onDelete = tfCascade}};
constexpr IndexDecl kS2299_estab_V_S_1_3_00_ix[] = {{.campos = "detVerbas_KELPO_1", .unico = true}};

constexpr FkDecl kS2299_verbas_V_S_1_3_00_fk[] = {{.campos = "detVerbas",
                                                   .tabela = "S2299_estab_V_S_1_3_00",
                                                   .referencias = "detVerbas_KELPO_1",
                                                   .onDelete = tfCascade}};
constexpr FkDecl kS2299_adc_V_S_1_3_00_fk[] = {{.campos = "ideADC",
                                                .tabela = "S2299_dm_V_S_1_3_00",
                                                .referencias = "ideADC_KELPO_1",
                                                .onDelete = tfCascade}};
constexpr IndexDecl kS2299_adc_V_S_1_3_00_ix[] = {{.campos = "idePeriodo_KELPO_1", .unico = true}};
constexpr FkDecl kS2299_perant_V_S_1_3_00_fk[] = {{.campos = "idePeriodo",
                                                   .tabela = "S2299_adc_V_S_1_3_00",
                                                   .referencias = "idePeriodo_KELPO_1",
                                                   .onDelete = tfCascade}};
constexpr IndexDecl kS2299_perant_V_S_1_3_00_ix[] = {{.campos = "ideEstabLot_KELPO_1", .unico = true}};
constexpr FkDecl kS2299_estant_V_S_1_3_00_fk[] = {{.campos = "ideEstabLot",
                                                   .tabela = "S2299_perant_V_S_1_3_00",
                                                   .referencias = "ideEstabLot_KELPO_1",
                                                   .onDelete = tfCascade}};
constexpr IndexDecl kS2299_estant_V_S_1_3_00_ix[] = {{.campos = "detVerbas_KELPO_1", .unico = true}};
constexpr FkDecl kS2299_verbant_V_S_1_3_00_fk[] = {{.campos = "detVerbas",
                                                    .tabela = "S2299_estant_V_S_1_3_00",
                                                    .referencias = "detVerbas_KELPO_1",
                                                    .onDelete = tfCascade}};
constexpr FkDecl kS2299_proc_V_S_1_3_00_fk[] = {{.campos = "procJudTrab",
                                                 .tabela = "S2299_V_S_1_3_00",
                                                 .referencias = "procJudTrab_KELPO_1",
                                                 .onDelete = tfCascade}};
constexpr FkDecl kS2299_outvinc_V_S_1_3_00_fk[] = {{.campos = "remunOutrEmpr",
                                                    .tabela = "S2299_V_S_1_3_00",
                                                    .referencias = "remunOutrEmpr_KELPO_1",
                                                    .onDelete = tfCascade}};
constexpr FkDecl kS2299_obs_V_S_1_3_00_fk[] = {{.campos = "observacoes",
                                                .tabela = "S2299_V_S_1_3_00",
                                                .referencias = "observacoes_KELPO_1",
                                                .onDelete = tfCascade}};
constexpr FkDecl kS2299_consig_V_S_1_3_00_fk[] = {{.campos = "consigFGTS",
                                                   .tabela = "S2299_V_S_1_3_00",
                                                   .referencias = "consigFGTS_KELPO_1",
                                                   .onDelete = tfCascade}};
constexpr FkDecl kS2299_interm_V_S_1_3_00_fk[] = {{.campos = "infoInterm",
                                                   .tabela = "S2299_V_S_1_3_00",
                                                   .referencias = "infoInterm_KELPO_1",
                                                   .onDelete = tfCascade}};
constexpr TabelaDecl kMontarEstrutura_S2299_0_V_S_1_3_00[] = {
    {.nome = "S2299_V_S_1_3_00",
     .descricao = "S-2299 - Desligamento",
     .colunas = kS2299_V_S_1_2_00,
     .indices = kS2299_V_S_1_3_00_ix,
     .controle = schema::ccMestre,
     .origem = "rescisoes",
     .sequencia = "S2299_V_S_1_3_00"},
    {.nome = "S2299_dm_V_S_1_3_00",
     .descricao = "Demonstrativos de valores devidos ao trabalhador",
     .colunas = kS2299_dm_V_S_1_3_00,
     .fks = kS2299_dm_V_S_1_3_00_fk,
     .indices = kS2299_dm_V_S_1_3_00_ix,
     .controle = schema::ccDetalhe,
     .origem = "rescisoes",
     .sequencia = "S2299_dm_V_S_1_3_00"},
    {.nome = "S2299_adv_V_S_1_3_00",
     .descricao = "Identificação dos advogados",
     .colunas = kIdeAdv,
     .fks = kS2299_adv_V_S_1_3_00_fk,
     .controle = schema::ccDetalhe,
     .origem = "rescisoes",
     .sequencia = "S2299_adv_V_S_1_3_00"},
    {.nome = "S2299_estab_V_S_1_3_00",
     .descricao = "Registro que identifica o Estabelecimento/Lotação",
     .colunas = kIdeEstabLot,
     .fks = kS2299_estab_V_S_1_3_00_fk,
     .indices = kS2299_estab_V_S_1_3_00_ix,
     .controle = schema::ccDetalhe,
     .origem = "rescisoes",
     .sequencia = "S2299_estab_V_S_1_3_00"},
    {.nome = "S2299_verbas_V_S_1_3_00",
     .descricao = "Verbas rescisórias",
     .colunas = kDetVerbas_S_1_3,
     .fks = kS2299_verbas_V_S_1_3_00_fk,
     .controle = schema::ccDetalhe,
     .origem = "rescisoes",
     .sequencia = "S2299_verbas_V_S_1_3_00"},
    {.nome = "S2299_adc_V_S_1_3_00",
     .descricao = "ideADC",
     .colunas = kS2299_1_2_0_V_S_1_0_00,
     .fks = kS2299_adc_V_S_1_3_00_fk,
     .indices = kS2299_adc_V_S_1_3_00_ix,
     .controle = schema::ccDetalhe,
     .origem = "rescisoes",
     .sequencia = "S2299_adc_V_S_1_3_00"},
    {.nome = "S2299_perant_V_S_1_3_00",
     .descricao = "Identificação do período ao qual se referem as diferenças",
     .colunas = kS2299_1_2_1_0_V_2_5_00,
     .fks = kS2299_perant_V_S_1_3_00_fk,
     .indices = kS2299_perant_V_S_1_3_00_ix,
     .controle = schema::ccDetalhe,
     .origem = "rescisoes",
     .sequencia = "S2299_perant_V_S_1_3_00"},
    {.nome = "S2299_estant_V_S_1_3_00",
     .descricao = "O registro identifica o estabelecimento e lotação ao qual se referem as diferenças",
     .colunas = kIdeEstabLot,
     .fks = kS2299_estant_V_S_1_3_00_fk,
     .indices = kS2299_estant_V_S_1_3_00_ix,
     .controle = schema::ccDetalhe,
     .origem = "rescisoes",
     .sequencia = "S2299_estant_V_S_1_3_00"},
    {.nome = "S2299_verbant_V_S_1_3_00",
     .descricao = "Registro que relaciona as rubricas que compõem a remuneração",
     .colunas = kDetVerbas,
     .fks = kS2299_verbant_V_S_1_3_00_fk,
     .controle = schema::ccDetalhe,
     .origem = "rescisoes",
     .sequencia = "S2299_verbant_V_S_1_3_00"},
    {.nome = "S2299_proc_V_S_1_3_00",
     .descricao = "procJudTrab",
     .colunas = kProcJudTrab,
     .fks = kS2299_proc_V_S_1_3_00_fk,
     .controle = schema::ccDetalhe,
     .origem = "rescisoes",
     .sequencia = "S2299_proc_V_S_1_3_00"},
    {.nome = "S2299_outvinc_V_S_1_3_00",
     .descricao = "Informações relativas ao trabalhador que possui vínculo empregatício",
     .colunas = kS2299_3_0_V_S_1_0_00,
     .fks = kS2299_outvinc_V_S_1_3_00_fk,
     .controle = schema::ccDetalhe,
     .origem = "rescisoes",
     .sequencia = "S2299_outvinc_V_S_1_3_00"},
    {.nome = "S2299_obs_V_S_1_3_00",
     .descricao = "Observações sobre o desligamento",
     .colunas = kObservacoes,
     .fks = kS2299_obs_V_S_1_3_00_fk,
     .controle = schema::ccDetalhe,
     .origem = "rescisoes",
     .sequencia = "S2299_obs_V_S_1_3_00"},
    {.nome = "S2299_consig_V_S_1_3_00",
     .descricao = "Crédito consignado com garantia de FGTS",
     .colunas = kS2299_5_0_V_2_5_00,
     .fks = kS2299_consig_V_S_1_3_00_fk,
     .controle = schema::ccDetalhe,
     .origem = "rescisoes",
     .sequencia = "S2299_consig_V_S_1_3_00"},
    {.nome = "S2299_interm_V_S_1_3_00",
     .descricao = "Informações relativas ao trabalho intermitente",
     .colunas = kInfoInterm,
     .fks = kS2299_interm_V_S_1_3_00_fk,
     .controle = schema::ccDetalhe,
     .origem = "rescisoes",
     .sequencia = "S2299_interm_V_S_1_3_00"},
};

}  // namespace

void TEstrutura_eSocial::MontarEstrutura_S2299_0_V_2_5_00() {
  declararTabelas(kMontarEstrutura_S2299_0_V_2_5_00);
}

void TEstrutura_eSocial::MontarEstrutura_S2299_0_V_S_1_0_00() {
  declararTabelas(kMontarEstrutura_S2299_0_V_S_1_0_00);
}

void TEstrutura_eSocial::MontarEstrutura_S2299_0_V_S_1_1_00() {
  declararTabelas(kMontarEstrutura_S2299_0_V_S_1_1_00);
}

void TEstrutura_eSocial::MontarEstrutura_S2299_0_V_S_1_2_00() {
  declararTabelas(kMontarEstrutura_S2299_0_V_S_1_2_00);
}

void TEstrutura_eSocial::MontarEstrutura_S2299_0_V_S_1_3_00() {
  declararTabelas(kMontarEstrutura_S2299_0_V_S_1_3_00);
}

}  // namespace kelpo::core::esocial

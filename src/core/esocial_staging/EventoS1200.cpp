// Staging tables of event S-1200, one builder per layout.
#include "core/esocial_staging/EstruturaESocial.h"
#include "core/esocial_staging/GruposESocial.h"

namespace kelpo::core::esocial {

using schema::ColunaDecl;
using schema::FkDecl;
using schema::IndexDecl;

namespace {

constexpr ColunaDecl kS1200_0_V_2_5_00[] = {
    {.nome = "eSocial", .tipo = tcInt, .no = tcGrupo},
    {.nome = "evtRemun", .tipo = tcInt, .no = tcGrupo, .pai = "eSocial"},
    {.nome = "Id", .tipo = tcVarchar, .tamanho = 36, .no = tcAtributo, .pai = "evtRemun"},
    {.nome = "ideEvento", .tipo = tcInt, .no = tcGrupo, .pai = "evtRemun"},
    {.nome = "indRetif",
     .tipo = tcInt,
     .check = "chk_S1200_0_V_2_5_00_N_672",
     .put = "put_eSocial_retificação",
     .pai = "ideEvento"},
    {.nome = "nrRecibo", .tipo = tcVarchar, .tamanho = 40, .pai = "ideEvento"},
    {.nome = "indApuracao",
     .tipo = tcInt,
     .check = "chk_S1200_0_V_2_5_00_N_674",
     .put = "put_eSocial_indicativo_periodo_apuracao",
     .pai = "ideEvento"},
    {.nome = "perApur", .tipo = tcVarchar, .tamanho = 7, .pai = "ideEvento"},
    {.nome = "tpAmb",
     .tipo = tcInt,
     .check = "chk_S1200_0_V_2_5_00_N_676",
     .put = "put_eSocial_tipo_ambiente",
     .pai = "ideEvento"},
    {.nome = "procEmi",
     .tipo = tcInt,
     .check = "chk_S1200_0_V_2_5_00_N_677",
     .put = "put_eSocial_processo_emissao",
     .pai = "ideEvento"},
    {.nome = "verProc", .tipo = tcVarchar, .tamanho = 20, .pai = "ideEvento"},
    {.nome = "ideEmpregador", .tipo = tcInt, .no = tcGrupo, .pai = "evtRemun"},
    {.nome = "tpInsc",
     .tipo = tcInt,
     .check = "chk_S1200_0_V_2_5_00_N_680",
     .put = "put_eSocial_tipo_documento",
     .pai = "ideEmpregador"},
    {.nome = "nrInsc", .tipo = tcVarchar, .tamanho = 15, .pai = "ideEmpregador"},
    {.nome = "ideTrabalhador", .tipo = tcInt, .no = tcGrupo, .pai = "evtRemun"},
    {.nome = "cpfTrab", .tipo = tcVarchar, .tamanho = 11, .pai = "ideTrabalhador"},
    {.nome = "nisTrab", .tipo = tcVarchar, .tamanho = 11, .pai = "ideTrabalhador"},
    {.nome = "infoMV", .tipo = tcInt, .no = tcGrupo, .pai = "ideTrabalhador"},
    {.nome = "indMV",
     .tipo = tcInt,
     .check = "chk_S1200_0_V_2_5_00_N_686",
     .put = "put_eSocial_indicador_desconto",
     .pai = "infoMV"},
    {.nome = "remunOutrEmpr_KELPO_1", .tipo = tcInt, .no = tcGrupo, .pai = "infoMV"},
    {.nome = "infoComplem", .tipo = tcInt, .no = tcGrupo, .pai = "ideTrabalhador"},
    {.nome = "nmTrab", .tipo = tcVarchar, .tamanho = 70, .pai = "infoComplem"},
    {.nome = "dtNascto", .tipo = tcDate, .pai = "infoComplem"},
    {.nome = "sucessaoVinc", .tipo = tcInt, .no = tcGrupo, .pai = "infoComplem"},
    {.nome = "tpInscAnt",
     .tipo = tcInt,
     .check = "chk_S1200_0_V_2_5_00_N_680",
     .put = "put_eSocial_tipo_documento",
     .pai = "sucessaoVinc"},
    {.nome = "cnpjEmpregAnt", .tipo = tcVarchar, .tamanho = 14, .pai = "sucessaoVinc"},
    {.nome = "matricAnt", .tipo = tcVarchar, .tamanho = 30, .pai = "sucessaoVinc"},
    {.nome = "dtAdm", .tipo = tcDate, .pai = "sucessaoVinc"},
    {.nome = "observacao", .tipo = tcVarchar, .tamanho = 255, .pai = "sucessaoVinc"},
    {.nome = "procJudTrab_KELPO_1", .tipo = tcInt, .no = tcGrupo, .pai = "ideTrabalhador"},
    {.nome = "infoInterm", .tipo = tcInt, .no = tcGrupo, .pai = "ideTrabalhador"},
    {.nome = "qtdDiasInterm", .tipo = tcInt, .pai = "infoInterm"},
    {.nome = "dmDev_KELPO_1", .tipo = tcInt, .no = tcGrupo, .pai = "evtRemun"},
};

constexpr IndexDecl kS1200_0_V_2_5_00_ix[] = {
    {.campos = "remunOutrEmpr_KELPO_1", .unico = true},
    {.campos = "procJudTrab_KELPO_1", .unico = true},
    {.campos = "dmDev_KELPO_1", .unico = true},
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S1200_0_V_2_5_00_I1"}};
constexpr ColunaDecl kS1200_1_0_V_2_5_00[] = {
    {.nome = "remunOutrEmpr", .tipo = tcInt},
    {.nome = "tpInsc",
     .tipo = tcInt,
     .check = "chk_S1200_1_0_V_2_5_00_N_701",
     .put = "put_eSocial_tipo_documento",
     .pai = "remunOutrEmpr"},
    {.nome = "nrInsc", .tipo = tcVarchar, .tamanho = 15, .pai = "remunOutrEmpr"},
    {.nome = "codCateg", .tipo = tcInt, .pai = "remunOutrEmpr"},
    {.nome = "vlrRemunOE", .tipo = tcDecimal, .tamanho = 14, .precisao = 2, .pai = "remunOutrEmpr"},
};

constexpr FkDecl kS1200_1_0_V_2_5_00_fk[] = {{.campos = "remunOutrEmpr",
                                              .tabela = "S1200_0_V_2_5_00",
                                              .referencias = "remunOutrEmpr_KELPO_1",
                                              .onDelete = tfCascade}};
constexpr IndexDecl kS1200_1_0_V_2_5_00_ix[] = {
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S1200_1_0_V_2_5_00_I1"}};
constexpr ColunaDecl kS1200_2_0_V_2_5_00[] = {
    {.nome = "procJudTrab", .tipo = tcInt},
    {.nome = "tpTrib",
     .tipo = tcInt,
     .check = "chk_S1200_2_0_V_2_5_00_N_705",
     .put = "put_eSocial_tipo_tributacao",
     .pai = "procJudTrab"},
    {.nome = "nrProcJud", .tipo = tcVarchar, .tamanho = 21, .pai = "procJudTrab"},
    {.nome = "codSusp", .tipo = tcInt, .pai = "procJudTrab"},
};

constexpr FkDecl kS1200_2_0_V_2_5_00_fk[] = {{.campos = "procJudTrab",
                                              .tabela = "S1200_0_V_2_5_00",
                                              .referencias = "procJudTrab_KELPO_1",
                                              .onDelete = tfCascade}};
constexpr IndexDecl kS1200_2_0_V_2_5_00_ix[] = {
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S1200_2_0_V_2_5_00_I1"}};
// Nodes infoPerApur to codCBO, alike in S-1200 (layouts 2.5, S-1.0, S-1.1, S-1.3).
constexpr ColunaDecl kInfoPerApurAteInfoComplCont[] = {
    {.nome = "infoPerApur", .tipo = tcInt, .no = tcGrupo, .pai = "dmDev"},
    {.nome = "ideEstabLot_KELPO_1", .tipo = tcInt, .no = tcGrupo, .pai = "infoPerApur"},
    {.nome = "infoPerAnt", .tipo = tcInt, .no = tcGrupo, .pai = "dmDev"},
    {.nome = "ideADC_KELPO_1", .tipo = tcInt, .no = tcGrupo, .pai = "infoPerAnt"},
    {.nome = "infoComplCont", .tipo = tcInt, .no = tcGrupo, .pai = "dmDev"},
    {.nome = "codCBO", .tipo = tcVarchar, .tamanho = 6, .pai = "infoComplCont"},
};

constexpr auto kS1200_3_0_V_2_5_00 = schema::colunas(
    {
        {.nome = "dmDev", .tipo = tcInt},
        {.nome = "ideDmDev", .tipo = tcVarchar, .tamanho = 30, .pai = "dmDev"},
        {.nome = "codCateg", .tipo = tcInt, .pai = "dmDev"},
    },
    kInfoPerApurAteInfoComplCont,
    {
        {.nome = "natAtividade",
         .tipo = tcInt,
         .check = "chk_S1200_3_0_V_2_5_00_N_717",
         .put = "put_eSocial_natureza_atividade",
         .pai = "infoComplCont"},
        {.nome = "qtdDiasTrab", .tipo = tcInt, .pai = "infoComplCont"},
    });

constexpr FkDecl kS1200_3_0_V_2_5_00_fk[] = {
    {.campos = "dmDev", .tabela = "S1200_0_V_2_5_00", .referencias = "dmDev_KELPO_1", .onDelete = tfCascade}};
constexpr IndexDecl kS1200_3_0_V_2_5_00_ix[] = {
    {.campos = "ideEstabLot_KELPO_1", .unico = true},
    {.campos = "ideADC_KELPO_1", .unico = true},
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S1200_3_0_V_2_5_00_I1"}};
constexpr ColunaDecl kS1200_3_1_0_V_2_5_00[] = {
    {.nome = "ideEstabLot", .tipo = tcInt},
    {.nome = "tpInsc",
     .tipo = tcInt,
     .check = "chk_S1200_3_1_0_V_2_5_0_N_715",
     .put = "put_eSocial_tipo_inscricao_estabelecimento",
     .pai = "ideEstabLot"},
    {.nome = "nrInsc", .tipo = tcVarchar, .tamanho = 15, .pai = "ideEstabLot"},
    {.nome = "codLotacao", .tipo = tcVarchar, .tamanho = 30, .pai = "ideEstabLot"},
    {.nome = "qtdDiasAv", .tipo = tcInt, .pai = "ideEstabLot"},
    {.nome = "remunPerApur_KELPO_1", .tipo = tcInt, .no = tcGrupo, .pai = "ideEstabLot"},
};

constexpr FkDecl kS1200_3_1_0_V_2_5_00_fk[] = {{.campos = "ideEstabLot",
                                                .tabela = "S1200_3_0_V_2_5_00",
                                                .referencias = "ideEstabLot_KELPO_1",
                                                .onDelete = tfCascade}};
constexpr IndexDecl kS1200_3_1_0_V_2_5_00_ix[] = {
    {.campos = "remunPerApur_KELPO_1", .unico = true},
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S1200_3_1_0_V_2_5_00_I1"}};
constexpr ColunaDecl kS1200_3_1_1_0_V_2_5_00[] = {
    {.nome = "remunPerApur", .tipo = tcInt},
    {.nome = "matricula", .tipo = tcVarchar, .tamanho = 30, .pai = "remunPerApur"},
    {.nome = "indSimples",
     .tipo = tcInt,
     .check = "chk_S1200_3_1_1_0_V_2_5_N_721",
     .put = "put_eSocial_indicador_contribuicao_substituida",
     .pai = "remunPerApur"},
    {.nome = "itensRemun_KELPO_1", .tipo = tcInt, .no = tcGrupo, .pai = "remunPerApur"},
    {.nome = "infoSaudeColet", .tipo = tcInt, .no = tcGrupo, .pai = "remunPerApur"},
    {.nome = "detOper_KELPO_1", .tipo = tcInt, .no = tcGrupo, .pai = "infoSaudeColet"},
    {.nome = "infoAgNocivo", .tipo = tcInt, .no = tcGrupo, .pai = "remunPerApur"},
    {.nome = "grauExp", .tipo = tcInt, .pai = "infoAgNocivo"},
    {.nome = "infoTrabInterm_KELPO_1", .tipo = tcInt, .no = tcGrupo, .pai = "remunPerApur"},
};

constexpr FkDecl kS1200_3_1_1_0_V_2_5_00_fk[] = {{.campos = "remunPerApur",
                                                  .tabela = "S1200_3_1_0_V_2_5_00",
                                                  .referencias = "remunPerApur_KELPO_1",
                                                  .onDelete = tfCascade}};
constexpr IndexDecl kS1200_3_1_1_0_V_2_5_00_ix[] = {
    {.campos = "itensRemun_KELPO_1", .unico = true},
    {.campos = "detOper_KELPO_1", .unico = true},
    {.campos = "infoTrabInterm_KELPO_1", .unico = true},
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S1200_3_1_1_0_V_2_5_00_I1"}};
constexpr ColunaDecl kS1200_3_1_1_1_0_V_2_5_00[] = {
    {.nome = "itensRemun", .tipo = tcInt},
    {.nome = "codRubr", .tipo = tcVarchar, .tamanho = 30, .pai = "itensRemun"},
    {.nome = "ideTabRubr", .tipo = tcVarchar, .tamanho = 8, .pai = "itensRemun"},
    {.nome = "qtdRubr", .tipo = tcDecimal, .tamanho = 6, .precisao = 2, .pai = "itensRemun"},
    {.nome = "fatorRubr", .tipo = tcDecimal, .tamanho = 5, .precisao = 2, .pai = "itensRemun"},
    {.nome = "vrUnit", .tipo = tcDecimal, .tamanho = 14, .precisao = 2, .pai = "itensRemun"},
    {.nome = "vrRubr", .tipo = tcDecimal, .tamanho = 14, .precisao = 2, .pai = "itensRemun"},
};

constexpr FkDecl kS1200_3_1_1_1_0_V_2_5_00_fk[] = {{.campos = "itensRemun",
                                                    .tabela = "S1200_3_1_1_0_V_2_5_00",
                                                    .referencias = "itensRemun_KELPO_1",
                                                    .onDelete = tfCascade}};
constexpr IndexDecl kS1200_3_1_1_1_0_V_2_5_00_ix[] = {
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S1200_3_1_1_1_0V2_5_00_I1"}};

constexpr FkDecl kS1200_3_1_1_2_0_V_2_5_00_fk[] = {{.campos = "detOper",
                                                    .tabela = "S1200_3_1_1_0_V_2_5_00",
                                                    .referencias = "detOper_KELPO_1",
                                                    .onDelete = tfCascade}};
constexpr IndexDecl kS1200_3_1_1_2_0_V_2_5_00_ix[] = {
    {.campos = "detPlano_KELPO_1", .unico = true},
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S1200_3_1_1_2_0V2_5_00_I1"}};

constexpr FkDecl kS1200_3_1_1_2_1_0_V_2_5_00_fk[] = {{.campos = "detPlano",
                                                      .tabela = "S1200_3_1_1_2_0_V_2_5_00",
                                                      .referencias = "detPlano_KELPO_1",
                                                      .onDelete = tfCascade}};
constexpr IndexDecl kS1200_3_1_1_2_1_0_V_2_5_00_ix[] = {
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S1200_3_1_1_2_1_0V2_500I1"}};

constexpr FkDecl kS1200_3_1_1_3_0_V_2_5_00_fk[] = {{.campos = "infoTrabInterm",
                                                    .tabela = "S1200_3_1_1_0_V_2_5_00",
                                                    .referencias = "infoTrabInterm_KELPO_1",
                                                    .onDelete = tfCascade}};
constexpr IndexDecl kS1200_3_1_1_3_0_V_2_5_00_ix[] = {
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S1200_3_1_1_3_0V2_500I1"}};
constexpr ColunaDecl kS1200_3_2_0_V_2_5_00[] = {
    {.nome = "ideADC", .tipo = tcInt},
    {.nome = "dtAcConv", .tipo = tcDate, .pai = "ideADC"},
    {.nome = "tpAcConv",
     .tipo = tcVarchar,
     .tamanho = 1,
     .check = "chk_S1200_3_2_0_V_2_5_0_N_743",
     .put = "put_eSocial_tipo_convencao",
     .pai = "ideADC"},
    {.nome = "compAcConv", .tipo = tcVarchar, .tamanho = 7, .pai = "ideADC"},
    {.nome = "dtEfAcConv", .tipo = tcDate, .pai = "ideADC"},
    {.nome = "dsc", .tipo = tcVarchar, .tamanho = 255, .pai = "ideADC"},
    {.nome = "remunSuc",
     .tipo = tcVarchar,
     .tamanho = 1,
     .check = "chk_S1200_3_2_0_V_2_5_0_N_747",
     .put = "put_eSocial_sim_nao",
     .pai = "ideADC"},
    {.nome = "idePeriodo_KELPO_1", .tipo = tcInt, .no = tcGrupo, .pai = "ideADC"},
};

constexpr FkDecl kS1200_3_2_0_V_2_5_00_fk[] = {{.campos = "ideADC",
                                                .tabela = "S1200_3_0_V_2_5_00",
                                                .referencias = "ideADC_KELPO_1",
                                                .onDelete = tfCascade}};
constexpr IndexDecl kS1200_3_2_0_V_2_5_00_ix[] = {
    {.campos = "idePeriodo_KELPO_1", .unico = true},
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S1200_3_2_0_V_2_5_00_I1"}};
constexpr ColunaDecl kS1200_3_2_1_0_V_2_5_00[] = {
    {.nome = "idePeriodo", .tipo = tcInt},
    {.nome = "perRef", .tipo = tcVarchar, .tamanho = 7, .pai = "idePeriodo"},
    {.nome = "ideEstabLot_KELPO_2", .tipo = tcInt, .no = tcGrupo, .pai = "idePeriodo"},
};

constexpr FkDecl kS1200_3_2_1_0_V_2_5_00_fk[] = {{.campos = "idePeriodo",
                                                  .tabela = "S1200_3_2_0_V_2_5_00",
                                                  .referencias = "idePeriodo_KELPO_1",
                                                  .onDelete = tfCascade}};
constexpr IndexDecl kS1200_3_2_1_0_V_2_5_00_ix[] = {
    {.campos = "ideEstabLot_KELPO_2", .unico = true},
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S1200_3_2_1_0_V_2_5_00_I1"}};
constexpr ColunaDecl kS1200_3_2_1_1_0_V_2_5_00[] = {
    {.nome = "ideEstabLot", .tipo = tcInt},
    {.nome = "tpInsc",
     .tipo = tcInt,
     .check = "chk_S1200_3_2_1_1_0_V_2_N_751",
     .put = "put_eSocial_tipo_inscricao_estabelecimento",
     .pai = "ideEstabLot"},
    {.nome = "nrInsc", .tipo = tcVarchar, .tamanho = 15, .pai = "ideEstabLot"},
    {.nome = "codLotacao", .tipo = tcVarchar, .tamanho = 30, .pai = "ideEstabLot"},
    {.nome = "remunPerAnt_KELPO_2", .tipo = tcInt, .no = tcGrupo, .pai = "ideEstabLot"},
};

constexpr FkDecl kS1200_3_2_1_1_0_V_2_5_00_fk[] = {{.campos = "ideEstabLot",
                                                    .tabela = "S1200_3_2_1_0_V_2_5_00",
                                                    .referencias = "ideEstabLot_KELPO_2",
                                                    .onDelete = tfCascade}};
constexpr IndexDecl kS1200_3_2_1_1_0_V_2_5_00_ix[] = {
    {.campos = "remunPerAnt_KELPO_2", .unico = true},
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S1200_3_2_1_1_0V2_5_00_I1"}};
constexpr ColunaDecl kS1200_3_2_1_1_1_0_V_2_5_00[] = {
    {.nome = "remunPerAnt", .tipo = tcInt},
    {.nome = "matricula", .tipo = tcVarchar, .tamanho = 30, .pai = "remunPerAnt"},
    {.nome = "indSimples",
     .tipo = tcInt,
     .check = "chk_S1200_3_2_1_1_1_0_V_N_756",
     .put = "put_eSocial_indicador_contribuicao_substituida",
     .pai = "remunPerAnt"},
    {.nome = "itensRemun_KELPO_2", .tipo = tcInt, .no = tcGrupo, .pai = "remunPerAnt"},
    {.nome = "infoAgNocivo", .tipo = tcInt, .no = tcGrupo, .pai = "remunPerAnt"},
    {.nome = "grauExp", .tipo = tcInt, .pai = "infoAgNocivo"},
    {.nome = "infoTrabInterm_KELPO_2", .tipo = tcInt, .no = tcGrupo, .pai = "remunPerAnt"},
};

constexpr FkDecl kS1200_3_2_1_1_1_0_V_2_5_00_fk[] = {{.campos = "remunPerAnt",
                                                      .tabela = "S1200_3_2_1_1_0_V_2_5_00",
                                                      .referencias = "remunPerAnt_KELPO_2",
                                                      .onDelete = tfCascade}};
constexpr IndexDecl kS1200_3_2_1_1_1_0_V_2_5_00_ix[] = {
    {.campos = "itensRemun_KELPO_2", .unico = true},
    {.campos = "infoTrabInterm_KELPO_2", .unico = true},
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S1200_3_2_1_1_1_0V2_500I1"}};

constexpr FkDecl kS1200_3_2_1_1_1_1_0_V_2_5_00_fk[] = {{.campos = "itensRemun",
                                                        .tabela = "S1200_3_2_1_1_1_0_V_2_5_00",
                                                        .referencias = "itensRemun_KELPO_2",
                                                        .onDelete = tfCascade}};
constexpr IndexDecl kS1200_3_2_1_1_1_1_0_V_2_5_00_ix[] = {
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S1200_3_2_1_1_1_10V2500I1"}};

constexpr FkDecl kS1200_3_2_1_1_1_2_0_V_2_5_00_fk[] = {{.campos = "infoTrabInterm",
                                                        .tabela = "S1200_3_2_1_1_1_0_V_2_5_00",
                                                        .referencias = "infoTrabInterm_KELPO_2",
                                                        .onDelete = tfCascade}};
constexpr IndexDecl kS1200_3_2_1_1_1_2_0_V_2_5_00_ix[] = {
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S1200_3_2_1_1_1_20V2500I1"}};
constexpr TabelaDecl kMontarEstrutura_S1200_0_V_2_5_00[] = {
    {.nome = "S1200_0_V_2_5_00",
     .descricao = "S-1200 - Remuneração de trabalhador vinculado ao Regime Geral de Previd. Social",
     .log = "S1200_0_V_2_5_00",
     .colunas = kS1200_0_V_2_5_00,
     .indices = kS1200_0_V_2_5_00_ix,
     .controle = schema::ccInlineDetalhe},
    {.nome = "S1200_1_0_V_2_5_00",
     .descricao = "remunOutrEmpr",
     .log = "S1200_1_0_V_2_5_00",
     .colunas = kS1200_1_0_V_2_5_00,
     .fks = kS1200_1_0_V_2_5_00_fk,
     .indices = kS1200_1_0_V_2_5_00_ix,
     .controle = schema::ccInlineDetalhe},
    {.nome = "S1200_2_0_V_2_5_00",
     .descricao = "procJudTrab",
     .log = "S1200_2_0_V_2_5_00",
     .colunas = kS1200_2_0_V_2_5_00,
     .fks = kS1200_2_0_V_2_5_00_fk,
     .indices = kS1200_2_0_V_2_5_00_ix,
     .controle = schema::ccInlineDetalhe},
    {.nome = "S1200_3_0_V_2_5_00",
     .descricao = "dmDev",
     .log = "S1200_3_0_V_2_5_00",
     .colunas = kS1200_3_0_V_2_5_00,
     .fks = kS1200_3_0_V_2_5_00_fk,
     .indices = kS1200_3_0_V_2_5_00_ix,
     .controle = schema::ccInlineDetalhe},
    {.nome = "S1200_3_1_0_V_2_5_00",
     .descricao = "ideEstabLot",
     .log = "S1200_3_1_0_V_2_5_00",
     .colunas = kS1200_3_1_0_V_2_5_00,
     .fks = kS1200_3_1_0_V_2_5_00_fk,
     .indices = kS1200_3_1_0_V_2_5_00_ix,
     .controle = schema::ccInlineDetalhe},
    {.nome = "S1200_3_1_1_0_V_2_5_00",
     .descricao = "Informações relativas a remuneração do trabalhador no período de apuração",
     .log = "S1200_3_1_1_0V2500T1",
     .colunas = kS1200_3_1_1_0_V_2_5_00,
     .fks = kS1200_3_1_1_0_V_2_5_00_fk,
     .indices = kS1200_3_1_1_0_V_2_5_00_ix,
     .controle = schema::ccInlineDetalhe},
    {.nome = "S1200_3_1_1_1_0_V_2_5_00",
     .descricao = "Registro que relaciona as rubricas que compõem a remuneração do trabalhador.",
     .log = "S1200_3_1_1_1_0_V250",
     .colunas = kS1200_3_1_1_1_0_V_2_5_00,
     .fks = kS1200_3_1_1_1_0_V_2_5_00_fk,
     .indices = kS1200_3_1_1_1_0_V_2_5_00_ix,
     .controle = schema::ccInlineDetalhe},
    {.nome = "S1200_3_1_1_2_0_V_2_5_00",
     .descricao = "Detalhamento dos valores pagos a Operadoras de Planos de Saúde.",
     .log = "S1200_3_1_1_2_0_V250",
     .colunas = kDetOper,
     .fks = kS1200_3_1_1_2_0_V_2_5_00_fk,
     .indices = kS1200_3_1_1_2_0_V_2_5_00_ix,
     .controle = schema::ccInlineDetalhe},
    {.nome = "S1200_3_1_1_2_1_0_V_2_5_00",
     .descricao = "Informações do dependente do plano privado de saúde.",
     .log = "S1200_3_1_1_2_1_V250",
     .colunas = kDetPlano,
     .fks = kS1200_3_1_1_2_1_0_V_2_5_00_fk,
     .indices = kS1200_3_1_1_2_1_0_V_2_5_00_ix,
     .controle = schema::ccInlineDetalhe},
    {.nome = "S1200_3_1_1_3_0_V_2_5_00",
     .descricao = "Informações da(s) convocação(ões) de trabalho intermitente",
     .log = "S1200_3_1_1_3_0_V250",
     .colunas = kInfoTrabInterm,
     .fks = kS1200_3_1_1_3_0_V_2_5_00_fk,
     .indices = kS1200_3_1_1_3_0_V_2_5_00_ix,
     .controle = schema::ccInlineDetalhe},
    {.nome = "S1200_3_2_0_V_2_5_00",
     .descricao = "ideADC",
     .log = "S1200_3_2_0_V_2_5_00",
     .colunas = kS1200_3_2_0_V_2_5_00,
     .fks = kS1200_3_2_0_V_2_5_00_fk,
     .indices = kS1200_3_2_0_V_2_5_00_ix,
     .controle = schema::ccInlineDetalhe},
    {.nome = "S1200_3_2_1_0_V_2_5_00",
     .descricao = "Identificação do período ao qual se referem as diferenças de remuneração.",
     .log = "S1200_3_2_1_0_V250",
     .colunas = kS1200_3_2_1_0_V_2_5_00,
     .fks = kS1200_3_2_1_0_V_2_5_00_fk,
     .indices = kS1200_3_2_1_0_V_2_5_00_ix,
     .controle = schema::ccInlineDetalhe},
    {.nome = "S1200_3_2_1_1_0_V_2_5_00",
     .descricao = "ideEstabLot",
     .log = "S1200_3_2_1_1_0_V250",
     .colunas = kS1200_3_2_1_1_0_V_2_5_00,
     .fks = kS1200_3_2_1_1_0_V_2_5_00_fk,
     .indices = kS1200_3_2_1_1_0_V_2_5_00_ix,
     .controle = schema::ccInlineDetalhe},
    {.nome = "S1200_3_2_1_1_1_0_V_2_5_00",
     .descricao =
         "Informações relativas a remuneração do trabalhador em períodos anteriores ao período de apuração",
     .log = "S1200_3_2_1_1_1V250",
     .colunas = kS1200_3_2_1_1_1_0_V_2_5_00,
     .fks = kS1200_3_2_1_1_1_0_V_2_5_00_fk,
     .indices = kS1200_3_2_1_1_1_0_V_2_5_00_ix,
     .controle = schema::ccInlineDetalhe},
    {.nome = "S1200_3_2_1_1_1_1_0_V_2_5_00",
     .descricao = "Registro que relaciona as rubricas que compõem a remuneração do trabalhador.",
     .log = "S1200_3_2_1_1_11V250",
     .colunas = kS1200_3_1_1_1_0_V_2_5_00,
     .fks = kS1200_3_2_1_1_1_1_0_V_2_5_00_fk,
     .indices = kS1200_3_2_1_1_1_1_0_V_2_5_00_ix,
     .controle = schema::ccInlineDetalhe,
     .sequencia = "S1200_3_21111_0_V_2_5_00"},
    {.nome = "S1200_3_2_1_1_1_2_0_V_2_5_00",
     .descricao = "Informações da(s) convocação(ões) de trabalho intermitente",
     .log = "S1200_3_2_1_1_12V250",
     .colunas = kInfoTrabInterm,
     .fks = kS1200_3_2_1_1_1_2_0_V_2_5_00_fk,
     .indices = kS1200_3_2_1_1_1_2_0_V_2_5_00_ix,
     .controle = schema::ccInlineDetalhe,
     .sequencia = "S1200_3_21112_0_V_2_5_00"},
};

constexpr auto kS1200_0_V_S_1_0_00 = schema::colunas(
    {
        {.nome = "eSocial", .tipo = tcInt, .no = tcGrupo},
        {.nome = "evtRemun", .tipo = tcInt, .no = tcGrupo, .pai = "eSocial"},
        {.nome = "Id", .tipo = tcVarchar, .tamanho = 36, .no = tcAtributo, .pai = "evtRemun"},
        {.nome = "ideEvento", .tipo = tcInt, .no = tcGrupo, .pai = "evtRemun"},
        {.nome = "indRetif", .tipo = tcChar, .tamanho = 1, .pai = "ideEvento"},
        {.nome = "nrRecibo", .tipo = tcVarchar, .tamanho = 23, .pai = "ideEvento"},
    },
    kIdeEventoDesdeIndApuracao,
    {
        {.nome = "ideEmpregador", .tipo = tcInt, .no = tcGrupo, .pai = "evtRemun"},
        {.nome = "tpInsc", .tipo = tcChar, .tamanho = 1, .pai = "ideEmpregador"},
        {.nome = "nrInsc", .tipo = tcVarchar, .tamanho = 14, .pai = "ideEmpregador"},
        {.nome = "ideTrabalhador", .tipo = tcInt, .no = tcGrupo, .pai = "evtRemun"},
        {.nome = "cpfTrab", .tipo = tcVarchar, .tamanho = 11, .pai = "ideTrabalhador"},
        {.nome = "infoMV", .tipo = tcInt, .no = tcGrupo, .pai = "ideTrabalhador"},
        {.nome = "indMV", .tipo = tcChar, .tamanho = 1, .pai = "infoMV"},
        {.nome = "remunOutrEmpr_KELPO_1", .tipo = tcInt, .no = tcGrupo, .pai = "infoMV"},
        {.nome = "infoComplem", .tipo = tcInt, .no = tcGrupo, .pai = "ideTrabalhador"},
        {.nome = "nmTrab", .tipo = tcVarchar, .tamanho = 70, .pai = "infoComplem"},
        {.nome = "dtNascto", .tipo = tcDate, .pai = "infoComplem"},
        {.nome = "sucessaoVinc", .tipo = tcInt, .no = tcGrupo, .pai = "infoComplem"},
        {.nome = "tpInsc_KELPO_2", .tipo = tcChar, .tamanho = 1, .pai = "sucessaoVinc"},
        {.nome = "nrInsc_KELPO_2", .tipo = tcVarchar, .tamanho = 14, .pai = "sucessaoVinc"},
        {.nome = "matricAnt", .tipo = tcVarchar, .tamanho = 30, .pai = "sucessaoVinc"},
        {.nome = "dtAdm", .tipo = tcDate, .pai = "sucessaoVinc"},
        {.nome = "observacao", .tipo = tcVarchar, .tamanho = 255, .pai = "sucessaoVinc"},
        {.nome = "procJudTrab_KELPO_1", .tipo = tcInt, .no = tcGrupo, .pai = "ideTrabalhador"},
        {.nome = "infoInterm_KELPO_1", .tipo = tcInt, .no = tcGrupo, .pai = "ideTrabalhador"},
        {.nome = "dmDev_KELPO_1", .tipo = tcInt, .no = tcGrupo, .pai = "evtRemun"},
    });

constexpr IndexDecl kS1200_0_V_S_1_0_00_ix[] = {{.campos = "remunOutrEmpr_KELPO_1", .unico = true},
                                                {.campos = "procJudTrab_KELPO_1", .unico = true},
                                                {.campos = "infoInterm_KELPO_1", .unico = true},
                                                {.campos = "dmDev_KELPO_1", .unico = true}};
constexpr ColunaDecl kS1200_1_0_V_S_1_0_00[] = {
    {.nome = "remunOutrEmpr", .tipo = tcInt},
    {.nome = "tpInsc", .tipo = tcChar, .tamanho = 1, .pai = "remunOutrEmpr"},
    {.nome = "nrInsc", .tipo = tcVarchar, .tamanho = 14, .pai = "remunOutrEmpr"},
    {.nome = "codCateg", .tipo = tcChar, .tamanho = 3, .pai = "remunOutrEmpr"},
    {.nome = "vlrRemunOE", .tipo = tcDecimal, .tamanho = 14, .precisao = 2, .pai = "remunOutrEmpr"},
};

constexpr FkDecl kS1200_1_0_V_S_1_0_00_fk[] = {{.campos = "remunOutrEmpr",
                                                .tabela = "S1200_0_V_S_1_0_00",
                                                .referencias = "remunOutrEmpr_KELPO_1",
                                                .onDelete = tfCascade}};

constexpr FkDecl kS1200_2_0_V_S_1_0_00_fk[] = {{.campos = "procJudTrab",
                                                .tabela = "S1200_0_V_S_1_0_00",
                                                .referencias = "procJudTrab_KELPO_1",
                                                .onDelete = tfCascade}};

constexpr FkDecl kS1200_3_0_V_S_1_0_00_fk[] = {{.campos = "infoInterm",
                                                .tabela = "S1200_0_V_S_1_0_00",
                                                .referencias = "infoInterm_KELPO_1",
                                                .onDelete = tfCascade}};
constexpr auto kS1200_4_0_V_S_1_0_00 = schema::colunas(
    {
        {.nome = "dmDev", .tipo = tcInt},
        {.nome = "ideDmDev", .tipo = tcVarchar, .tamanho = 30, .pai = "dmDev"},
        {.nome = "codCateg", .tipo = tcChar, .tamanho = 3, .pai = "dmDev"},
    },
    kInfoPerApurAteInfoComplCont,
    {
        {.nome = "natAtividade", .tipo = tcChar, .tamanho = 1, .pai = "infoComplCont"},
        {.nome = "qtdDiasTrab", .tipo = tcInt, .pai = "infoComplCont"},
    });

constexpr FkDecl kS1200_4_0_V_S_1_0_00_fk[] = {{.campos = "dmDev",
                                                .tabela = "S1200_0_V_S_1_0_00",
                                                .referencias = "dmDev_KELPO_1",
                                                .onDelete = tfCascade}};
constexpr IndexDecl kS1200_4_0_V_S_1_0_00_ix[] = {{.campos = "ideEstabLot_KELPO_1", .unico = true},
                                                  {.campos = "ideADC_KELPO_1", .unico = true}};
constexpr ColunaDecl kS1200_4_1_0_V_S_1_0_00[] = {
    {.nome = "ideEstabLot", .tipo = tcInt},
    {.nome = "tpInsc", .tipo = tcChar, .tamanho = 1, .pai = "ideEstabLot"},
    {.nome = "nrInsc", .tipo = tcVarchar, .tamanho = 14, .pai = "ideEstabLot"},
    {.nome = "codLotacao", .tipo = tcVarchar, .tamanho = 30, .pai = "ideEstabLot"},
    {.nome = "qtdDiasAv", .tipo = tcInt, .pai = "ideEstabLot"},
    {.nome = "remunPerApur_KELPO_1", .tipo = tcInt, .no = tcGrupo, .pai = "ideEstabLot"},
};

constexpr FkDecl kS1200_4_1_0_V_S_1_0_00_fk[] = {{.campos = "ideEstabLot",
                                                  .tabela = "S1200_4_0_V_S_1_0_00",
                                                  .referencias = "ideEstabLot_KELPO_1",
                                                  .onDelete = tfCascade}};
constexpr IndexDecl kS1200_4_1_0_V_S_1_0_00_ix[] = {{.campos = "remunPerApur_KELPO_1", .unico = true}};
constexpr ColunaDecl kS1200_4_1_1_0_V_S_1_0_00[] = {
    {.nome = "remunPerApur", .tipo = tcInt},
    {.nome = "matricula", .tipo = tcVarchar, .tamanho = 30, .pai = "remunPerApur"},
    {.nome = "indSimples", .tipo = tcChar, .tamanho = 1, .pai = "remunPerApur"},
    {.nome = "itensRemun_KELPO_1", .tipo = tcInt, .no = tcGrupo, .pai = "remunPerApur"},
    {.nome = "infoAgNocivo", .tipo = tcInt, .no = tcGrupo, .pai = "remunPerApur"},
    {.nome = "grauExp", .tipo = tcChar, .tamanho = 1, .pai = "infoAgNocivo"},
};

constexpr FkDecl kS1200_4_1_1_0_V_S_1_0_00_fk[] = {{.campos = "remunPerApur",
                                                    .tabela = "S1200_4_1_0_V_S_1_0_00",
                                                    .referencias = "remunPerApur_KELPO_1",
                                                    .onDelete = tfCascade}};
constexpr IndexDecl kS1200_4_1_1_0_V_S_1_0_00_ix[] = {{.campos = "itensRemun_KELPO_1", .unico = true}};
// Nodes itensRemun to indApurIR, alike in S-1200 (layouts S-1.0, S-1.3).
constexpr ColunaDecl kItensRemun[] = {
    {.nome = "itensRemun", .tipo = tcInt},
    {.nome = "codRubr", .tipo = tcVarchar, .tamanho = 30, .pai = "itensRemun"},
    {.nome = "ideTabRubr", .tipo = tcVarchar, .tamanho = 8, .pai = "itensRemun"},
    {.nome = "qtdRubr", .tipo = tcDecimal, .tamanho = 12, .precisao = 2, .pai = "itensRemun"},
    {.nome = "fatorRubr", .tipo = tcDecimal, .tamanho = 5, .precisao = 2, .pai = "itensRemun"},
    {.nome = "vrRubr", .tipo = tcDecimal, .tamanho = 14, .precisao = 2, .pai = "itensRemun"},
    {.nome = "indApurIR", .tipo = tcChar, .tamanho = 1, .pai = "itensRemun"},
};

constexpr FkDecl kS1200_4_1_1_1_0_V_S_1_0_00_fk[] = {{.campos = "itensRemun",
                                                      .tabela = "S1200_4_1_1_0_V_S_1_0_00",
                                                      .referencias = "itensRemun_KELPO_1",
                                                      .onDelete = tfCascade}};
constexpr ColunaDecl kS1200_4_2_0_V_S_1_0_00[] = {
    {.nome = "ideADC", .tipo = tcInt},
    {.nome = "dtAcConv", .tipo = tcDate, .pai = "ideADC"},
    {.nome = "tpAcConv", .tipo = tcChar, .tamanho = 1, .pai = "ideADC"},
    {.nome = "dsc", .tipo = tcVarchar, .tamanho = 255, .pai = "ideADC"},
    {.nome = "remunSuc", .tipo = tcChar, .tamanho = 1, .pai = "ideADC"},
    {.nome = "idePeriodo_KELPO_1", .tipo = tcInt, .no = tcGrupo, .pai = "ideADC"},
};

constexpr FkDecl kS1200_4_2_0_V_S_1_0_00_fk[] = {{.campos = "ideADC",
                                                  .tabela = "S1200_4_0_V_S_1_0_00",
                                                  .referencias = "ideADC_KELPO_1",
                                                  .onDelete = tfCascade}};
constexpr IndexDecl kS1200_4_2_0_V_S_1_0_00_ix[] = {{.campos = "idePeriodo_KELPO_1", .unico = true}};

constexpr FkDecl kS1200_4_2_1_0_V_S_1_0_00_fk[] = {{.campos = "idePeriodo",
                                                    .tabela = "S1200_4_2_0_V_S_1_0_00",
                                                    .referencias = "idePeriodo_KELPO_1",
                                                    .onDelete = tfCascade}};
constexpr IndexDecl kS1200_4_2_1_0_V_S_1_0_00_ix[] = {{.campos = "ideEstabLot_KELPO_2", .unico = true}};
constexpr ColunaDecl kS1200_4_2_1_1_0_V_S_1_0_00[] = {
    {.nome = "ideEstabLot", .tipo = tcInt},
    {.nome = "tpInsc", .tipo = tcChar, .tamanho = 1, .pai = "ideEstabLot"},
    {.nome = "nrInsc", .tipo = tcVarchar, .tamanho = 14, .pai = "ideEstabLot"},
    {.nome = "codLotacao", .tipo = tcVarchar, .tamanho = 30, .pai = "ideEstabLot"},
    {.nome = "remunPerAnt_KELPO_2", .tipo = tcInt, .no = tcGrupo, .pai = "ideEstabLot"},
};

constexpr FkDecl kS1200_4_2_1_1_0_V_S_1_0_00_fk[] = {{.campos = "ideEstabLot",
                                                      .tabela = "S1200_4_2_1_0_V_S_1_0_00",
                                                      .referencias = "ideEstabLot_KELPO_2",
                                                      .onDelete = tfCascade}};
constexpr IndexDecl kS1200_4_2_1_1_0_V_S_1_0_00_ix[] = {{.campos = "remunPerAnt_KELPO_2", .unico = true}};
constexpr ColunaDecl kS1200_4_2_1_1_1_0_V_S_1_0_00[] = {
    {.nome = "remunPerAnt", .tipo = tcInt},
    {.nome = "matricula", .tipo = tcVarchar, .tamanho = 30, .pai = "remunPerAnt"},
    {.nome = "indSimples", .tipo = tcChar, .tamanho = 1, .pai = "remunPerAnt"},
    {.nome = "itensRemun_KELPO_2", .tipo = tcInt, .no = tcGrupo, .pai = "remunPerAnt"},
    {.nome = "infoAgNocivo", .tipo = tcInt, .no = tcGrupo, .pai = "remunPerAnt"},
    {.nome = "grauExp", .tipo = tcChar, .tamanho = 1, .pai = "infoAgNocivo"},
};

constexpr FkDecl kS1200_4_2_1_1_1_0_V_S_1_0_00_fk[] = {{.campos = "remunPerAnt",
                                                        .tabela = "S1200_4_2_1_1_0_V_S_1_0_00",
                                                        .referencias = "remunPerAnt_KELPO_2",
                                                        .onDelete = tfCascade}};
constexpr IndexDecl kS1200_4_2_1_1_1_0_V_S_1_0_00_ix[] = {{.campos = "itensRemun_KELPO_2", .unico = true}};

constexpr FkDecl kS1200_4_2_1_1_1_1_0_V_S_1_0_00_fk[] = {{.campos = "itensRemun",
                                                          .tabela = "S1200_4_2_1_1_1_0_V_S_1_0_00",
                                                          .referencias = "itensRemun_KELPO_2",
                                                          .onDelete = tfCascade}};
constexpr TabelaDecl kMontarEstrutura_S1200_0_V_S_1_0_00[] = {
    {.nome = "S1200_0_V_S_1_0_00",
     .descricao = "S-1200 - Remuneração de trabalhador vinculado ao Regime Geral de Previd. Social",
     .colunas = kS1200_0_V_S_1_0_00,
     .indices = kS1200_0_V_S_1_0_00_ix,
     .controle = schema::ccMestre,
     .origem = "pessoas_processo_esocial",
     .sequencia = "S1200_V_S_1_0_00"},
    {.nome = "S1200_1_0_V_S_1_0_00",
     .descricao = "remunOutrEmpr",
     .colunas = kS1200_1_0_V_S_1_0_00,
     .fks = kS1200_1_0_V_S_1_0_00_fk,
     .controle = schema::ccDetalhe,
     .origem = "pessoas_processo_esocial",
     .sequencia = "S1200_1_V_S_1_0_00"},
    {.nome = "S1200_2_0_V_S_1_0_00",
     .descricao = "procJudTrab",
     .colunas = kProcJudTrab,
     .fks = kS1200_2_0_V_S_1_0_00_fk,
     .controle = schema::ccDetalhe,
     .origem = "pessoas_processo_esocial",
     .sequencia = "S1200_2_V_S_1_0_00"},
    {.nome = "S1200_3_0_V_S_1_0_00",
     .descricao = "Informações relativas ao trabalho intermitente",
     .colunas = kInfoInterm,
     .fks = kS1200_3_0_V_S_1_0_00_fk,
     .controle = schema::ccDetalhe,
     .origem = "pessoas_processo_esocial",
     .sequencia = "S1200_3_V_S_1_0_00"},
    {.nome = "S1200_4_0_V_S_1_0_00",
     .descricao = "dmDev",
     .colunas = kS1200_4_0_V_S_1_0_00,
     .fks = kS1200_4_0_V_S_1_0_00_fk,
     .indices = kS1200_4_0_V_S_1_0_00_ix,
     .controle = schema::ccDetalhe,
     .origem = "pessoas_processo_esocial",
     .sequencia = "S1200_4_V_S_1_0_00"},
    {.nome = "S1200_4_1_0_V_S_1_0_00",
     .descricao = "ideEstabLot",
     .colunas = kS1200_4_1_0_V_S_1_0_00,
     .fks = kS1200_4_1_0_V_S_1_0_00_fk,
     .indices = kS1200_4_1_0_V_S_1_0_00_ix,
     .controle = schema::ccDetalhe,
     .origem = "pessoas_processo_esocial",
     .sequencia = "S1200_41_V_S_1_0_00"},
    {.nome = "S1200_4_1_1_0_V_S_1_0_00",
     .descricao = "Informações relativas a remuneração do trabalhador no período de apuração",
     .colunas = kS1200_4_1_1_0_V_S_1_0_00,
     .fks = kS1200_4_1_1_0_V_S_1_0_00_fk,
     .indices = kS1200_4_1_1_0_V_S_1_0_00_ix,
     .controle = schema::ccDetalhe,
     .origem = "pessoas_processo_esocial",
     .sequencia = "S1200_411_V_S_1_0_00"},
    {.nome = "S1200_4_1_1_1_0_V_S_1_0_00",
     .descricao = "Registro que relaciona as rubricas que compõem a remuneração do trabalhador.",
     .colunas = kItensRemun,
     .fks = kS1200_4_1_1_1_0_V_S_1_0_00_fk,
     .controle = schema::ccDetalhe,
     .origem = "pessoas_processo_esocial",
     .sequencia = "S1200_4111_V_S_1_0_00"},
    {.nome = "S1200_4_2_0_V_S_1_0_00",
     .descricao = "ideADC",
     .colunas = kS1200_4_2_0_V_S_1_0_00,
     .fks = kS1200_4_2_0_V_S_1_0_00_fk,
     .indices = kS1200_4_2_0_V_S_1_0_00_ix,
     .controle = schema::ccDetalhe,
     .origem = "pessoas_processo_esocial",
     .sequencia = "S1200_42_V_S_1_0_00"},
    {.nome = "S1200_4_2_1_0_V_S_1_0_00",
     .descricao = "Identificação do período ao qual se referem as diferenças de remuneração.",
     .colunas = kS1200_3_2_1_0_V_2_5_00,
     .fks = kS1200_4_2_1_0_V_S_1_0_00_fk,
     .indices = kS1200_4_2_1_0_V_S_1_0_00_ix,
     .controle = schema::ccDetalhe,
     .origem = "pessoas_processo_esocial",
     .sequencia = "S1200_421_V_S_1_0_00"},
    {.nome = "S1200_4_2_1_1_0_V_S_1_0_00",
     .descricao = "ideEstabLot",
     .colunas = kS1200_4_2_1_1_0_V_S_1_0_00,
     .fks = kS1200_4_2_1_1_0_V_S_1_0_00_fk,
     .indices = kS1200_4_2_1_1_0_V_S_1_0_00_ix,
     .controle = schema::ccDetalhe,
     .origem = "pessoas_processo_esocial",
     .sequencia = "S1200_4211_V_S_1_0_00"},
    {.nome = "S1200_4_2_1_1_1_0_V_S_1_0_00",
     .descricao =
         "Informações relativas a remuneração do trabalhador em períodos anteriores ao período de apuração",
     .colunas = kS1200_4_2_1_1_1_0_V_S_1_0_00,
     .fks = kS1200_4_2_1_1_1_0_V_S_1_0_00_fk,
     .indices = kS1200_4_2_1_1_1_0_V_S_1_0_00_ix,
     .controle = schema::ccDetalhe,
     .origem = "pessoas_processo_esocial",
     .sequencia = "S1200_42111_V_S_1_0_00"},
    {.nome = "S1200_4_2_1_1_1_1_0_V_S_1_0_00",
     .descricao = "Registro que relaciona as rubricas que compõem a remuneração do trabalhador.",
     .colunas = kItensRemun,
     .fks = kS1200_4_2_1_1_1_1_0_V_S_1_0_00_fk,
     .controle = schema::ccDetalhe,
     .origem = "pessoas_processo_esocial",
     .sequencia = "S1200_421111_V_S_1_0_00"},
};

constexpr IndexDecl kS1200_V_S_1_1_00_ix[] = {{.campos = "remunOutrEmpr_KELPO_1", .unico = true},
                                              {.campos = "procJudTrab_KELPO_1", .unico = true},
                                              {.campos = "infoInterm_KELPO_1", .unico = true},
                                              {.campos = "dmDev_KELPO_1", .unico = true}};
constexpr FkDecl kS1200_outvinc_V_S_1_1_00_fk[] = {{.campos = "remunOutrEmpr",
                                                    .tabela = "S1200_V_S_1_1_00",
                                                    .referencias = "remunOutrEmpr_KELPO_1",
                                                    .onDelete = tfCascade}};
constexpr FkDecl kS1200_proc_V_S_1_1_00_fk[] = {{.campos = "procJudTrab",
                                                 .tabela = "S1200_V_S_1_1_00",
                                                 .referencias = "procJudTrab_KELPO_1",
                                                 .onDelete = tfCascade}};
constexpr FkDecl kS1200_interm_V_S_1_1_00_fk[] = {{.campos = "infoInterm",
                                                   .tabela = "S1200_V_S_1_1_00",
                                                   .referencias = "infoInterm_KELPO_1",
                                                   .onDelete = tfCascade}};
constexpr auto kS1200_dm_V_S_1_1_00 = schema::colunas(
    {
        {.nome = "dmDev", .tipo = tcInt},
        {.nome = "ideDmDev", .tipo = tcVarchar, .tamanho = 30, .pai = "dmDev"},
        {.nome = "codCateg", .tipo = tcChar, .tamanho = 3, .pai = "dmDev"},
        {.nome = "indRRA", .tipo = tcChar, .tamanho = 1, .pai = "dmDev"},
    },
    kInfoRRA, kInfoPerApurAteInfoComplCont,
    {
        {.nome = "natAtividade", .tipo = tcChar, .tamanho = 1, .pai = "infoComplCont"},
        {.nome = "qtdDiasTrab", .tipo = tcInt, .pai = "infoComplCont"},
    });

constexpr FkDecl kS1200_dm_V_S_1_1_00_fk[] = {
    {.campos = "dmDev", .tabela = "S1200_V_S_1_1_00", .referencias = "dmDev_KELPO_1", .onDelete = tfCascade}};
constexpr IndexDecl kS1200_dm_V_S_1_1_00_ix[] = {{.campos = "ideEstabLot_KELPO_1", .unico = true},
                                                 {.campos = "ideADC_KELPO_1", .unico = true},
                                                 {.campos = "ideAdv_KELPO", .unico = true}};

constexpr FkDecl kS1200_adv_V_S_1_1_00_fk[] = {{.campos = "ideAdv",
                                                .tabela = "S1200_dm_V_S_1_1_00",
                                                .referencias = "ideAdv_KELPO",
                                                .onDelete = tfCascade}};
constexpr FkDecl kS1200_estab_V_S_1_1_00_fk[] = {{.campos = "ideEstabLot",
                                                  .tabela = "S1200_dm_V_S_1_1_00",
                                                  .referencias = "ideEstabLot_KELPO_1",
                                                  .onDelete = tfCascade}};
constexpr IndexDecl kS1200_estab_V_S_1_1_00_ix[] = {{.campos = "remunPerApur_KELPO_1", .unico = true}};
constexpr FkDecl kS1200_perapur_V_S_1_1_00_fk[] = {{.campos = "remunPerApur",
                                                    .tabela = "S1200_estab_V_S_1_1_00",
                                                    .referencias = "remunPerApur_KELPO_1",
                                                    .onDelete = tfCascade}};
constexpr IndexDecl kS1200_perapur_V_S_1_1_00_ix[] = {{.campos = "itensRemun_KELPO_1", .unico = true}};
constexpr FkDecl kS1200_verbas_V_S_1_1_00_fk[] = {{.campos = "itensRemun",
                                                   .tabela = "S1200_perapur_V_S_1_1_00",
                                                   .referencias = "itensRemun_KELPO_1",
                                                   .onDelete = tfCascade}};

constexpr FkDecl kS1200_adc_V_S_1_1_00_fk[] = {{.campos = "ideADC",
                                                .tabela = "S1200_dm_V_S_1_1_00",
                                                .referencias = "ideADC_KELPO_1",
                                                .onDelete = tfCascade}};
constexpr IndexDecl kS1200_adc_V_S_1_1_00_ix[] = {{.campos = "idePeriodo_KELPO_1", .unico = true}};
constexpr FkDecl kS1200_perref_V_S_1_1_00_fk[] = {{.campos = "idePeriodo",
                                                   .tabela = "S1200_adc_V_S_1_1_00",
                                                   .referencias = "idePeriodo_KELPO_1",
                                                   .onDelete = tfCascade}};
constexpr IndexDecl kS1200_perref_V_S_1_1_00_ix[] = {{.campos = "ideEstabLot_KELPO_2", .unico = true}};
constexpr FkDecl kS1200_estant_V_S_1_1_00_fk[] = {{.campos = "ideEstabLot",
                                                   .tabela = "S1200_perref_V_S_1_1_00",
                                                   .referencias = "ideEstabLot_KELPO_2",
                                                   .onDelete = tfCascade}};
constexpr IndexDecl kS1200_estant_V_S_1_1_00_ix[] = {{.campos = "remunPerAnt_KELPO_2", .unico = true}};
constexpr FkDecl kS1200_perant_V_S_1_1_00_fk[] = {{.campos = "remunPerAnt",
                                                   .tabela = "S1200_estant_V_S_1_1_00",
                                                   .referencias = "remunPerAnt_KELPO_2",
                                                   .onDelete = tfCascade}};
constexpr IndexDecl kS1200_perant_V_S_1_1_00_ix[] = {{.campos = "itensRemun_KELPO_2", .unico = true}};
constexpr FkDecl kS1200_verbant_V_S_1_1_00_fk[] = {{.campos = "itensRemun",
                                                    .tabela = "S1200_perant_V_S_1_1_00",
                                                    .referencias = "itensRemun_KELPO_2",
                                                    .onDelete = tfCascade}};
constexpr TabelaDecl kMontarEstrutura_S1200_0_V_S_1_1_00[] = {
    {.nome = "S1200_V_S_1_1_00",
     .descricao = "S-1200 - Remuneração de trabalhador vinculado ao Regime Geral de Previd. Social",
     .colunas = kS1200_0_V_S_1_0_00,
     .indices = kS1200_V_S_1_1_00_ix,
     .controle = schema::ccMestre,
     .origem = "pessoas_processo_esocial",
     .sequencia = "S1200_V_S_1_1_00"},
    {.nome = "S1200_outvinc_V_S_1_1_00",
     .descricao = "remunOutrEmpr",
     .colunas = kS1200_1_0_V_S_1_0_00,
     .fks = kS1200_outvinc_V_S_1_1_00_fk,
     .controle = schema::ccDetalhe,
     .origem = "pessoas_processo_esocial",
     .sequencia = "S1200_outvinc_V_S_1_1_00"},
    {.nome = "S1200_proc_V_S_1_1_00",
     .descricao = "procJudTrab",
     .colunas = kProcJudTrab,
     .fks = kS1200_proc_V_S_1_1_00_fk,
     .controle = schema::ccDetalhe,
     .origem = "pessoas_processo_esocial",
     .sequencia = "S1200_proc_V_S_1_1_00"},
    {.nome = "S1200_interm_V_S_1_1_00",
     .descricao = "Informações relativas ao trabalho intermitente",
     .colunas = kInfoInterm,
     .fks = kS1200_interm_V_S_1_1_00_fk,
     .controle = schema::ccDetalhe,
     .origem = "pessoas_processo_esocial",
     .sequencia = "S1200_iterm_V_S_1_1_00"},
    {.nome = "S1200_dm_V_S_1_1_00",
     .descricao = "dmDev",
     .colunas = kS1200_dm_V_S_1_1_00,
     .fks = kS1200_dm_V_S_1_1_00_fk,
     .indices = kS1200_dm_V_S_1_1_00_ix,
     .controle = schema::ccDetalhe,
     .origem = "pessoas_processo_esocial",
     .sequencia = "S1200_dm_V_S_1_1_00"},
    {.nome = "S1200_adv_V_S_1_1_00",
     .descricao = "Identificação dos advogados",
     .colunas = kIdeAdv,
     .fks = kS1200_adv_V_S_1_1_00_fk,
     .controle = schema::ccDetalhe,
     .origem = "pessoas_processo_esocial",
     .sequencia = "S1200_adv_V_S_1_1_00"},
    {.nome = "S1200_estab_V_S_1_1_00",
     .descricao = "ideEstabLot",
     .colunas = kS1200_4_1_0_V_S_1_0_00,
     .fks = kS1200_estab_V_S_1_1_00_fk,
     .indices = kS1200_estab_V_S_1_1_00_ix,
     .controle = schema::ccDetalhe,
     .origem = "pessoas_processo_esocial",
     .sequencia = "S1200_estab_V_S_1_1_00"},
    {.nome = "S1200_perapur_V_S_1_1_00",
     .descricao = "Informações relativas a remuneração do trabalhador no período de apuração",
     .colunas = kS1200_4_1_1_0_V_S_1_0_00,
     .fks = kS1200_perapur_V_S_1_1_00_fk,
     .indices = kS1200_perapur_V_S_1_1_00_ix,
     .controle = schema::ccDetalhe,
     .origem = "pessoas_processo_esocial",
     .sequencia = "S1200_perapur_V_S_1_1_00"},
    {.nome = "S1200_verbas_V_S_1_1_00",
     .descricao = "Registro que relaciona as rubricas que compõem a remuneração do trabalhador.",
     .colunas = kItensRemun,
     .fks = kS1200_verbas_V_S_1_1_00_fk,
     .controle = schema::ccDetalhe,
     .origem = "pessoas_processo_esocial",
     .sequencia = "S1200_verbas_V_S_1_1_00"},
    {.nome = "S1200_adc_V_S_1_1_00",
     .descricao =
         "Instrumento ou situação ensejadora da remuneração relativa a Períodos de Apuração Anteriores.",
     .colunas = kS1200_4_2_0_V_S_1_0_00,
     .fks = kS1200_adc_V_S_1_1_00_fk,
     .indices = kS1200_adc_V_S_1_1_00_ix,
     .controle = schema::ccDetalhe,
     .origem = "pessoas_processo_esocial",
     .sequencia = "S1200_adc_V_S_1_1_00"},
    {.nome = "S1200_perref_V_S_1_1_00",
     .descricao = "Identificação do período ao qual se referem as diferenças de remuneração.",
     .colunas = kS1200_3_2_1_0_V_2_5_00,
     .fks = kS1200_perref_V_S_1_1_00_fk,
     .indices = kS1200_perref_V_S_1_1_00_ix,
     .controle = schema::ccDetalhe,
     .origem = "pessoas_processo_esocial",
     .sequencia = "S1200_perref_V_S_1_1_00"},
    {.nome = "S1200_estant_V_S_1_1_00",
     .descricao = "ideEstabLot",
     .colunas = kS1200_4_2_1_1_0_V_S_1_0_00,
     .fks = kS1200_estant_V_S_1_1_00_fk,
     .indices = kS1200_estant_V_S_1_1_00_ix,
     .controle = schema::ccDetalhe,
     .origem = "pessoas_processo_esocial",
     .sequencia = "S1200_estant_V_S_1_1_00"},
    {.nome = "S1200_perant_V_S_1_1_00",
     .descricao =
         "Informações relativas a remuneração do trabalhador em períodos anteriores ao período de apuração",
     .colunas = kS1200_4_2_1_1_1_0_V_S_1_0_00,
     .fks = kS1200_perant_V_S_1_1_00_fk,
     .indices = kS1200_perant_V_S_1_1_00_ix,
     .controle = schema::ccDetalhe,
     .origem = "pessoas_processo_esocial",
     .sequencia = "S1200_perant_V_S_1_1_00"},
    {.nome = "S1200_verbant_V_S_1_1_00",
     .descricao = "Registro que relaciona as rubricas que compõem a remuneração do trabalhador.",
     .colunas = kItensRemun,
     .fks = kS1200_verbant_V_S_1_1_00_fk,
     .controle = schema::ccDetalhe,
     .origem = "pessoas_processo_esocial",
     .sequencia = "S1200_verbant_V_S_1_1_00"},
};

constexpr IndexDecl kS1200_V_S_1_2_00_ix[] = {{.campos = "remunOutrEmpr_KELPO_1", .unico = true},
                                              {.campos = "procJudTrab_KELPO_1", .unico = true},
                                              {.campos = "infoInterm_KELPO_1", .unico = true},
                                              {.campos = "dmDev_KELPO_1", .unico = true}};
constexpr FkDecl kS1200_outvinc_V_S_1_2_00_fk[] = {{.campos = "remunOutrEmpr",
                                                    .tabela = "S1200_V_S_1_2_00",
                                                    .referencias = "remunOutrEmpr_KELPO_1",
                                                    .onDelete = tfCascade}};
constexpr FkDecl kS1200_proc_V_S_1_2_00_fk[] = {{.campos = "procJudTrab",
                                                 .tabela = "S1200_V_S_1_2_00",
                                                 .referencias = "procJudTrab_KELPO_1",
                                                 .onDelete = tfCascade}};
constexpr FkDecl kS1200_interm_V_S_1_2_00_fk[] = {{.campos = "infoInterm",
                                                   .tabela = "S1200_V_S_1_2_00",
                                                   .referencias = "infoInterm_KELPO_1",
                                                   .onDelete = tfCascade}};
constexpr FkDecl kS1200_dm_V_S_1_2_00_fk[] = {
    {.campos = "dmDev", .tabela = "S1200_V_S_1_2_00", .referencias = "dmDev_KELPO_1", .onDelete = tfCascade}};
constexpr IndexDecl kS1200_dm_V_S_1_2_00_ix[] = {{.campos = "ideEstabLot_KELPO_1", .unico = true},
                                                 {.campos = "ideADC_KELPO_1", .unico = true},
                                                 {.campos = "ideAdv_KELPO", .unico = true}};
constexpr FkDecl kS1200_adv_V_S_1_2_00_fk[] = {{.campos = "ideAdv",
                                                .tabela = "S1200_dm_V_S_1_2_00",
                                                .referencias = "ideAdv_KELPO",
                                                .onDelete = tfCascade}};
constexpr FkDecl kS1200_estab_V_S_1_2_00_fk[] = {{.campos = "ideEstabLot",
                                                  .tabela = "S1200_dm_V_S_1_2_00",
                                                  .referencias = "ideEstabLot_KELPO_1",
                                                  .onDelete = tfCascade}};
constexpr IndexDecl kS1200_estab_V_S_1_2_00_ix[] = {{.campos = "remunPerApur_KELPO_1", .unico = true}};
constexpr FkDecl kS1200_perapur_V_S_1_2_00_fk[] = {{.campos = "remunPerApur",
                                                    .tabela = "S1200_estab_V_S_1_2_00",
                                                    .referencias = "remunPerApur_KELPO_1",
                                                    .onDelete = tfCascade}};
constexpr IndexDecl kS1200_perapur_V_S_1_2_00_ix[] = {{.campos = "itensRemun_KELPO_1", .unico = true}};
constexpr FkDecl kS1200_verbas_V_S_1_2_00_fk[] = {{.campos = "itensRemun",
                                                   .tabela = "S1200_perapur_V_S_1_2_00",
                                                   .referencias = "itensRemun_KELPO_1",
                                                   .onDelete = tfCascade}};
constexpr FkDecl kS1200_adc_V_S_1_2_00_fk[] = {{.campos = "ideADC",
                                                .tabela = "S1200_dm_V_S_1_2_00",
                                                .referencias = "ideADC_KELPO_1",
                                                .onDelete = tfCascade}};
constexpr IndexDecl kS1200_adc_V_S_1_2_00_ix[] = {{.campos = "idePeriodo_KELPO_1", .unico = true}};
constexpr FkDecl kS1200_perref_V_S_1_2_00_fk[] = {{.campos = "idePeriodo",
                                                   .tabela = "S1200_adc_V_S_1_2_00",
                                                   .referencias = "idePeriodo_KELPO_1",
                                                   .onDelete = tfCascade}};
constexpr IndexDecl kS1200_perref_V_S_1_2_00_ix[] = {{.campos = "ideEstabLot_KELPO_2", .unico = true}};
constexpr FkDecl kS1200_estant_V_S_1_2_00_fk[] = {{.campos = "ideEstabLot",
                                                   .tabela = "S1200_perref_V_S_1_2_00",
                                                   .referencias = "ideEstabLot_KELPO_2",
                                                   .onDelete = tfCascade}};
constexpr IndexDecl kS1200_estant_V_S_1_2_00_ix[] = {{.campos = "remunPerAnt_KELPO_2", .unico = true}};
constexpr FkDecl kS1200_perant_V_S_1_2_00_fk[] = {{.campos = "remunPerAnt",
                                                   .tabela = "S1200_estant_V_S_1_2_00",
                                                   .referencias = "remunPerAnt_KELPO_2",
                                                   .onDelete = tfCascade}};
constexpr IndexDecl kS1200_perant_V_S_1_2_00_ix[] = {{.campos = "itensRemun_KELPO_2", .unico = true}};
constexpr FkDecl kS1200_verbant_V_S_1_2_00_fk[] = {{.campos = "itensRemun",
                                                    .tabela = "S1200_perant_V_S_1_2_00",
                                                    .referencias = "itensRemun_KELPO_2",
                                                    .onDelete = tfCascade}};
constexpr TabelaDecl kMontarEstrutura_S1200_0_V_S_1_2_00[] = {
    {.nome = "S1200_V_S_1_2_00",
     .descricao = "S-1200 - Remuneração de trabalhador vinculado ao Regime Geral de Previd. Social",
     .colunas = kS1200_0_V_S_1_0_00,
     .indices = kS1200_V_S_1_2_00_ix,
     .controle = schema::ccMestre,
     .origem = "pessoas_processo_esocial",
     .sequencia = "S1200_V_S_1_2_00"},
    {.nome = "S1200_outvinc_V_S_1_2_00",
     .descricao = "remunOutrEmpr",
     .colunas = kS1200_1_0_V_S_1_0_00,
     .fks = kS1200_outvinc_V_S_1_2_00_fk,
     .controle = schema::ccDetalhe,
     .origem = "pessoas_processo_esocial",
     .sequencia = "S1200_outvinc_V_S_1_2_00"},
    {.nome = "S1200_proc_V_S_1_2_00",
     .descricao = "procJudTrab",
     .colunas = kProcJudTrab,
     .fks = kS1200_proc_V_S_1_2_00_fk,
     .controle = schema::ccDetalhe,
     .origem = "pessoas_processo_esocial",
     .sequencia = "S1200_proc_V_S_1_2_00"},
    {.nome = "S1200_interm_V_S_1_2_00",
     .descricao = "Informações relativas ao trabalho intermitente",
     .colunas = kInfoInterm,
     .fks = kS1200_interm_V_S_1_2_00_fk,
     .controle = schema::ccDetalhe,
     .origem = "pessoas_processo_esocial",
     .sequencia = "S1200_iterm_V_S_1_2_00"},
    {.nome = "S1200_dm_V_S_1_2_00",
     .descricao = "dmDev",
     .colunas = kS1200_dm_V_S_1_1_00,
     .fks = kS1200_dm_V_S_1_2_00_fk,
     .indices = kS1200_dm_V_S_1_2_00_ix,
     .controle = schema::ccDetalhe,
     .origem = "pessoas_processo_esocial",
     .sequencia = "S1200_dm_V_S_1_2_00"},
    {.nome = "S1200_adv_V_S_1_2_00",
     .descricao = "Identificação dos advogados",
     .colunas = kIdeAdv,
     .fks = kS1200_adv_V_S_1_2_00_fk,
     .controle = schema::ccDetalhe,
     .origem = "pessoas_processo_esocial",
     .sequencia = "S1200_adv_V_S_1_2_00"},
    {.nome = "S1200_estab_V_S_1_2_00",
     .descricao = "ideEstabLot",
     .colunas = kS1200_4_1_0_V_S_1_0_00,
     .fks = kS1200_estab_V_S_1_2_00_fk,
     .indices = kS1200_estab_V_S_1_2_00_ix,
     .controle = schema::ccDetalhe,
     .origem = "pessoas_processo_esocial",
     .sequencia = "S1200_estab_V_S_1_2_00"},
    {.nome = "S1200_perapur_V_S_1_2_00",
     .descricao = "Informações relativas a remuneração do trabalhador no período de apuração",
     .colunas = kS1200_4_1_1_0_V_S_1_0_00,
     .fks = kS1200_perapur_V_S_1_2_00_fk,
     .indices = kS1200_perapur_V_S_1_2_00_ix,
     .controle = schema::ccDetalhe,
     .origem = "pessoas_processo_esocial",
     .sequencia = "S1200_perapur_V_S_1_2_00"},
    {.nome = "S1200_verbas_V_S_1_2_00",
     .descricao = "Registro que relaciona as rubricas que compõem a remuneração do trabalhador.",
     .colunas = kItensRemun,
     .fks = kS1200_verbas_V_S_1_2_00_fk,
     .controle = schema::ccDetalhe,
     .origem = "pessoas_processo_esocial",
     .sequencia = "S1200_verbas_V_S_1_2_00"},
    {.nome = "S1200_adc_V_S_1_2_00",
     .descricao =
         "Instrumento ou situação ensejadora da remuneração relativa a Períodos de Apuração Anteriores.",
     .colunas = kS1200_4_2_0_V_S_1_0_00,
     .fks = kS1200_adc_V_S_1_2_00_fk,
     .indices = kS1200_adc_V_S_1_2_00_ix,
     .controle = schema::ccDetalhe,
     .origem = "pessoas_processo_esocial",
     .sequencia = "S1200_adc_V_S_1_2_00"},
    {.nome = "S1200_perref_V_S_1_2_00",
     .descricao = "Identificação do período ao qual se referem as diferenças de remuneração.",
     .colunas = kS1200_3_2_1_0_V_2_5_00,
     .fks = kS1200_perref_V_S_1_2_00_fk,
     .indices = kS1200_perref_V_S_1_2_00_ix,
     .controle = schema::ccDetalhe,
     .origem = "pessoas_processo_esocial",
     .sequencia = "S1200_perref_V_S_1_2_00"},
    {.nome = "S1200_estant_V_S_1_2_00",
     .descricao = "ideEstabLot",
     .colunas = kS1200_4_2_1_1_0_V_S_1_0_00,
     .fks = kS1200_estant_V_S_1_2_00_fk,
     .indices = kS1200_estant_V_S_1_2_00_ix,
     .controle = schema::ccDetalhe,
     .origem = "pessoas_processo_esocial",
     .sequencia = "S1200_estant_V_S_1_2_00"},
    {.nome = "S1200_perant_V_S_1_2_00",
     .descricao =
         "Informações relativas a remuneração do trabalhador em períodos anteriores ao período de apuração",
     .colunas = kS1200_4_2_1_1_1_0_V_S_1_0_00,
     .fks = kS1200_perant_V_S_1_2_00_fk,
     .indices = kS1200_perant_V_S_1_2_00_ix,
     .controle = schema::ccDetalhe,
     .origem = "pessoas_processo_esocial",
     .sequencia = "S1200_perant_V_S_1_2_00"},
    {.nome = "S1200_verbant_V_S_1_2_00",
     .descricao = "Registro que relaciona as rubricas que compõem a remuneração do trabalhador.",
     .colunas = kItensRemun,
     .fks = kS1200_verbant_V_S_1_2_00_fk,
     .controle = schema::ccDetalhe,
     .origem = "pessoas_processo_esocial",
     .sequencia = "S1200_verbant_V_S_1_2_00"},
};

constexpr IndexDecl kS1200_V_S_1_3_00_ix[] = {{.campos = "remunOutrEmpr_KELPO_1", .unico = true},
                                              {.campos = "procJudTrab_KELPO_1", .unico = true},
                                              {.campos = "infoInterm_KELPO_1", .unico = true},
                                              {.campos = "dmDev_KELPO_1", .unico = true}};
constexpr FkDecl kS1200_outvinc_V_S_1_3_00_fk[] = {{.campos = "remunOutrEmpr",
                                                    .tabela = "S1200_V_S_1_3_00",
                                                    .referencias = "remunOutrEmpr_KELPO_1",
                                                    .onDelete = tfCascade}};
constexpr FkDecl kS1200_proc_V_S_1_3_00_fk[] = {{.campos = "procJudTrab",
                                                 .tabela = "S1200_V_S_1_3_00",
                                                 .referencias = "procJudTrab_KELPO_1",
                                                 .onDelete = tfCascade}};
constexpr ColunaDecl kS1200_interm_V_S_1_3_00[] = {
    {.nome = "infoInterm", .tipo = tcInt},
    {.nome = "dia", .tipo = tcInt, .nulo = tcNotNull, .pai = "infoInterm"},
    {.nome = "hrsTrab", .tipo = tcVarchar, .tamanho = 4, .pai = "infoInterm"},
};

constexpr FkDecl kS1200_interm_V_S_1_3_00_fk[] = {{.campos = "infoInterm",
                                                   .tabela = "S1200_V_S_1_3_00",
                                                   .referencias = "infoInterm_KELPO_1",
                                                   .onDelete = tfCascade}};
constexpr auto kS1200_dm_V_S_1_3_00 = schema::colunas(
    {
        {.nome = "dmDev", .tipo = tcInt},
        {.nome = "ideDmDev", .tipo = tcVarchar, .tamanho = 30, .pai = "dmDev"},
        {.nome = "codCateg", .tipo = tcChar, .tamanho = 3, .pai = "dmDev"},
        {.nome = "indRRA", .tipo = tcChar, .tamanho = 1, .pai = "dmDev"},
        {.nome = "notAFT", .tipo = tcVarchar, .tamanho = 9, .pai = "dmDev"},
    },
    kInfoRRA, kInfoPerApurAteInfoComplCont,
    {
        {.nome = "natAtividade", .tipo = tcChar, .tamanho = 1, .pai = "infoComplCont"},
        {.nome = "qtdDiasTrab", .tipo = tcInt, .pai = "infoComplCont"},
    });

constexpr FkDecl kS1200_dm_V_S_1_3_00_fk[] = {
    {.campos = "dmDev", .tabela = "S1200_V_S_1_3_00", .referencias = "dmDev_KELPO_1", .onDelete = tfCascade}};
constexpr IndexDecl kS1200_dm_V_S_1_3_00_ix[] = {{.campos = "ideEstabLot_KELPO_1", .unico = true},
                                                 {.campos = "ideADC_KELPO_1", .unico = true},
                                                 {.campos = "ideAdv_KELPO", .unico = true}};
constexpr FkDecl kS1200_adv_V_S_1_3_00_fk[] = {{.campos = "ideAdv",
                                                .tabela = "S1200_dm_V_S_1_3_00",
                                                .referencias = "ideAdv_KELPO",
                                                .onDelete = tfCascade}};
constexpr FkDecl kS1200_estab_V_S_1_3_00_fk[] = {{.campos = "ideEstabLot",
                                                  .tabela = "S1200_dm_V_S_1_3_00",
                                                  .referencias = "ideEstabLot_KELPO_1",
                                                  .onDelete = tfCascade}};
constexpr IndexDecl kS1200_estab_V_S_1_3_00_ix[] = {{.campos = "remunPerApur_KELPO_1", .unico = true}};
constexpr FkDecl kS1200_perapur_V_S_1_3_00_fk[] = {{.campos = "remunPerApur",
                                                    .tabela = "S1200_estab_V_S_1_3_00",
                                                    .referencias = "remunPerApur_KELPO_1",
                                                    .onDelete = tfCascade}};
constexpr IndexDecl kS1200_perapur_V_S_1_3_00_ix[] = {{.campos = "itensRemun_KELPO_1", .unico = true}};
constexpr auto kS1200_verbas_V_S_1_3_00 = schema::colunas(
    kItensRemun, {
                     {.nome = "descFolha", .tipo = tcInt, .no = tcGrupo, .pai = "itensRemun"},
                     {.nome = "tpDesc", .tipo = tcChar, .tamanho = 1, .pai = "descFolha"},
                     {.nome = "instFinanc", .tipo = tcVarchar, .tamanho = 3, .pai = "descFolha"},
                     {.nome = "nrDoc", .tipo = tcVarchar, .tamanho = 15, .pai = "descFolha"},
                     {.nome = "observacao", .tipo = tcVarchar, .tamanho = 255, .pai = "descFolha"},
                 });

constexpr FkDecl kS1200_verbas_V_S_1_3_00_fk[] = {{.campos = "itensRemun",
                                                   .tabela = "S1200_perapur_V_S_1_3_00",
                                                   .referencias = "itensRemun_KELPO_1",
                                                   .onDelete = tfCascade}};
constexpr FkDecl kS1200_adc_V_S_1_3_00_fk[] = {{.campos = "ideADC",
                                                .tabela = "S1200_dm_V_S_1_3_00",
                                                .referencias = "ideADC_KELPO_1",
                                                .onDelete = tfCascade}};
constexpr IndexDecl kS1200_adc_V_S_1_3_00_ix[] = {{.campos = "idePeriodo_KELPO_1", .unico = true}};
constexpr FkDecl kS1200_perref_V_S_1_3_00_fk[] = {{.campos = "idePeriodo",
                                                   .tabela = "S1200_adc_V_S_1_3_00",
                                                   .referencias = "idePeriodo_KELPO_1",
                                                   .onDelete = tfCascade}};
constexpr IndexDecl kS1200_perref_V_S_1_3_00_ix[] = {{.campos = "ideEstabLot_KELPO_2", .unico = true}};
constexpr FkDecl kS1200_estant_V_S_1_3_00_fk[] = {{.campos = "ideEstabLot",
                                                   .tabela = "S1200_perref_V_S_1_3_00",
                                                   .referencias = "ideEstabLot_KELPO_2",
                                                   .onDelete = tfCascade}};
constexpr IndexDecl kS1200_estant_V_S_1_3_00_ix[] = {{.campos = "remunPerAnt_KELPO_2", .unico = true}};
constexpr FkDecl kS1200_perant_V_S_1_3_00_fk[] = {{.campos = "remunPerAnt",
                                                   .tabela = "S1200_estant_V_S_1_3_00",
                                                   .referencias = "remunPerAnt_KELPO_2",
                                                   .onDelete = tfCascade}};
constexpr IndexDecl kS1200_perant_V_S_1_3_00_ix[] = {{.campos = "itensRemun_KELPO_2", .unico = true}};
constexpr FkDecl kS1200_verbant_V_S_1_3_00_fk[] = {{.campos = "itensRemun",
                                                    .tabela = "S1200_perant_V_S_1_3_00",
                                                    .referencias = "itensRemun_KELPO_2",
                                                    .onDelete = tfCascade}};
constexpr TabelaDecl kMontarEstrutura_S1200_0_V_S_1_3_00[] = {
    {.nome = "S1200_V_S_1_3_00",
     .descricao = "S-1200 - Remuneração de trabalhador vinculado ao Regime Geral de Previd. Social",
     .colunas = kS1200_0_V_S_1_0_00,
     .indices = kS1200_V_S_1_3_00_ix,
     .controle = schema::ccMestre,
     .origem = "pessoas_processo_esocial",
     .sequencia = "S1200_V_S_1_3_00"},
    {.nome = "S1200_outvinc_V_S_1_3_00",
     .descricao = "remunOutrEmpr",
     .colunas = kS1200_1_0_V_S_1_0_00,
     .fks = kS1200_outvinc_V_S_1_3_00_fk,
     .controle = schema::ccDetalhe,
     .origem = "pessoas_processo_esocial",
     .sequencia = "S1200_outvinc_V_S_1_3_00"},
    {.nome = "S1200_proc_V_S_1_3_00",
     .descricao = "procJudTrab",
     .colunas = kProcJudTrab,
     .fks = kS1200_proc_V_S_1_3_00_fk,
     .controle = schema::ccDetalhe,
     .origem = "pessoas_processo_esocial",
     .sequencia = "S1200_proc_V_S_1_3_00"},
    {.nome = "S1200_interm_V_S_1_3_00",
     .descricao = "Informações relativas ao trabalho intermitente",
     .colunas = kS1200_interm_V_S_1_3_00,
     .fks = kS1200_interm_V_S_1_3_00_fk,
     .controle = schema::ccDetalhe,
     .origem = "pessoas_processo_esocial",
     .sequencia = "S1200_iterm_V_S_1_3_00"},
    {.nome = "S1200_dm_V_S_1_3_00",
     .descricao = "dmDev",
     .colunas = kS1200_dm_V_S_1_3_00,
     .fks = kS1200_dm_V_S_1_3_00_fk,
     .indices = kS1200_dm_V_S_1_3_00_ix,
     .controle = schema::ccDetalhe,
     .origem = "pessoas_processo_esocial",
     .sequencia = "S1200_dm_V_S_1_3_00"},
    {.nome = "S1200_adv_V_S_1_3_00",
     .descricao = "Identificação dos advogados",
     .colunas = kIdeAdv,
     .fks = kS1200_adv_V_S_1_3_00_fk,
     .controle = schema::ccDetalhe,
     .origem = "pessoas_processo_esocial",
     .sequencia = "S1200_adv_V_S_1_3_00"},
    {.nome = "S1200_estab_V_S_1_3_00",
     .descricao = "ideEstabLot",
     .colunas = kS1200_4_1_0_V_S_1_0_00,
     .fks = kS1200_estab_V_S_1_3_00_fk,
     .indices = kS1200_estab_V_S_1_3_00_ix,
     .controle = schema::ccDetalhe,
     .origem = "pessoas_processo_esocial",
     .sequencia = "S1200_estab_V_S_1_3_00"},
    {.nome = "S1200_perapur_V_S_1_3_00",
     .descricao = "Informações relativas a remuneração do trabalhador no período de apuração",
     .colunas = kS1200_4_1_1_0_V_S_1_0_00,
     .fks = kS1200_perapur_V_S_1_3_00_fk,
     .indices = kS1200_perapur_V_S_1_3_00_ix,
     .controle = schema::ccDetalhe,
     .origem = "pessoas_processo_esocial",
     .sequencia = "S1200_perapur_V_S_1_3_00"},
    {.nome = "S1200_verbas_V_S_1_3_00",
     .descricao = "Registro que relaciona as rubricas que compõem a remuneração do trabalhador.",
     .colunas = kS1200_verbas_V_S_1_3_00,
     .fks = kS1200_verbas_V_S_1_3_00_fk,
     .controle = schema::ccDetalhe,
     .origem = "pessoas_processo_esocial",
     .sequencia = "S1200_verbas_V_S_1_3_00"},
    {.nome = "S1200_adc_V_S_1_3_00",
     .descricao =
         "Instrumento ou situação ensejadora da remuneração relativa a Períodos de Apuração Anteriores.",
     .colunas = kS1200_4_2_0_V_S_1_0_00,
     .fks = kS1200_adc_V_S_1_3_00_fk,
     .indices = kS1200_adc_V_S_1_3_00_ix,
     .controle = schema::ccDetalhe,
     .origem = "pessoas_processo_esocial",
     .sequencia = "S1200_adc_V_S_1_3_00"},
    {.nome = "S1200_perref_V_S_1_3_00",
     .descricao = "Identificação do período ao qual se referem as diferenças de remuneração.",
     .colunas = kS1200_3_2_1_0_V_2_5_00,
     .fks = kS1200_perref_V_S_1_3_00_fk,
     .indices = kS1200_perref_V_S_1_3_00_ix,
     .controle = schema::ccDetalhe,
     .origem = "pessoas_processo_esocial",
     .sequencia = "S1200_perref_V_S_1_3_00"},
    {.nome = "S1200_estant_V_S_1_3_00",
     .descricao = "ideEstabLot",
     .colunas = kS1200_4_2_1_1_0_V_S_1_0_00,
     .fks = kS1200_estant_V_S_1_3_00_fk,
     .indices = kS1200_estant_V_S_1_3_00_ix,
     .controle = schema::ccDetalhe,
     .origem = "pessoas_processo_esocial",
     .sequencia = "S1200_estant_V_S_1_3_00"},
    {.nome = "S1200_perant_V_S_1_3_00",
     .descricao =
         "Informações relativas a remuneração do trabalhador em períodos anteriores ao período de apuração",
     .colunas = kS1200_4_2_1_1_1_0_V_S_1_0_00,
     .fks = kS1200_perant_V_S_1_3_00_fk,
     .indices = kS1200_perant_V_S_1_3_00_ix,
     .controle = schema::ccDetalhe,
     .origem = "pessoas_processo_esocial",
     .sequencia = "S1200_perant_V_S_1_3_00"},
    {.nome = "S1200_verbant_V_S_1_3_00",
     .descricao = "Registro que relaciona as rubricas que compõem a remuneração do trabalhador.",
     .colunas = kItensRemun,
     .fks = kS1200_verbant_V_S_1_3_00_fk,
     .controle = schema::ccDetalhe,
     .origem = "pessoas_processo_esocial",
     .sequencia = "S1200_verbant_V_S_1_3_00"},
};

}  // namespace

void TEstrutura_eSocial::MontarEstrutura_S1200_0_V_2_5_00() {
  declararTabelas(kMontarEstrutura_S1200_0_V_2_5_00);
}

void TEstrutura_eSocial::MontarEstrutura_S1200_0_V_S_1_0_00() {
  declararTabelas(kMontarEstrutura_S1200_0_V_S_1_0_00);
}

void TEstrutura_eSocial::MontarEstrutura_S1200_0_V_S_1_1_00() {
  declararTabelas(kMontarEstrutura_S1200_0_V_S_1_1_00);
}

void TEstrutura_eSocial::MontarEstrutura_S1200_0_V_S_1_2_00() {
  declararTabelas(kMontarEstrutura_S1200_0_V_S_1_2_00);
}

void TEstrutura_eSocial::MontarEstrutura_S1200_0_V_S_1_3_00() {
  declararTabelas(kMontarEstrutura_S1200_0_V_S_1_3_00);
}

}  // namespace kelpo::core::esocial

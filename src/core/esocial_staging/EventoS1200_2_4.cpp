// Staging tables of event S-1200, one builder per layout.
#include "core/esocial_staging/EstruturaESocial.h"

namespace kelpo::core::esocial {

using schema::ColunaDecl;
using schema::FkDecl;
using schema::IndexDecl;

namespace {

constexpr ColunaDecl kS1200_0_V_2_4_01[] = {
    {.nome = "eSocial", .tipo = tcInt, .no = tcGrupo},
    {.nome = "evtRemun", .tipo = tcInt, .no = tcGrupo, .pai = "eSocial"},
    {.nome = "Id", .tipo = tcVarchar, .tamanho = 36, .no = tcAtributo, .pai = "evtRemun"},
    {.nome = "ideEvento", .tipo = tcInt, .no = tcGrupo, .pai = "evtRemun"},
    {.nome = "indRetif",
     .tipo = tcInt,
     .check = "chk_S1200_0_V_2_4_01_N_672",
     .put = "put_eSocial_retificação",
     .pai = "ideEvento"},
    {.nome = "nrRecibo", .tipo = tcVarchar, .tamanho = 40, .pai = "ideEvento"},
    {.nome = "indApuracao",
     .tipo = tcInt,
     .check = "chk_S1200_0_V_2_4_01_N_674",
     .put = "put_eSocial_indicativo_periodo_apuracao",
     .pai = "ideEvento"},
    {.nome = "perApur", .tipo = tcVarchar, .tamanho = 7, .pai = "ideEvento"},
    {.nome = "tpAmb",
     .tipo = tcInt,
     .check = "chk_S1200_0_V_2_4_01_N_676",
     .put = "put_eSocial_tipo_ambiente",
     .pai = "ideEvento"},
    {.nome = "procEmi",
     .tipo = tcInt,
     .check = "chk_S1200_0_V_2_4_01_N_677",
     .put = "put_eSocial_processo_emissao",
     .pai = "ideEvento"},
    {.nome = "verProc", .tipo = tcVarchar, .tamanho = 20, .pai = "ideEvento"},
    {.nome = "ideEmpregador", .tipo = tcInt, .no = tcGrupo, .pai = "evtRemun"},
    {.nome = "tpInsc",
     .tipo = tcInt,
     .check = "chk_S1200_0_V_2_4_01_N_680",
     .put = "put_eSocial_tipo_documento",
     .pai = "ideEmpregador"},
    {.nome = "nrInsc", .tipo = tcVarchar, .tamanho = 15, .pai = "ideEmpregador"},
    {.nome = "ideTrabalhador", .tipo = tcInt, .no = tcGrupo, .pai = "evtRemun"},
    {.nome = "cpfTrab", .tipo = tcVarchar, .tamanho = 11, .pai = "ideTrabalhador"},
    {.nome = "nisTrab", .tipo = tcVarchar, .tamanho = 11, .pai = "ideTrabalhador"},
    {.nome = "infoMV", .tipo = tcInt, .no = tcGrupo, .pai = "ideTrabalhador"},
    {.nome = "indMV",
     .tipo = tcInt,
     .check = "chk_S1200_0_V_2_4_01_N_686",
     .put = "put_eSocial_indicador_desconto",
     .pai = "infoMV"},
    {.nome = "remunOutrEmpr_KELPO_1", .tipo = tcInt, .no = tcGrupo, .pai = "infoMV"},
    {.nome = "infoComplem", .tipo = tcInt, .no = tcGrupo, .pai = "ideTrabalhador"},
    {.nome = "nmTrab", .tipo = tcVarchar, .tamanho = 70, .pai = "infoComplem"},
    {.nome = "dtNascto", .tipo = tcDate, .pai = "infoComplem"},
    {.nome = "codCBO", .tipo = tcVarchar, .tamanho = 6, .pai = "infoComplem"},
    {.nome = "natAtividade",
     .tipo = tcInt,
     .check = "chk_S1200_0_V_2_4_01_N_692",
     .put = "put_eSocial_natureza_atividade",
     .pai = "infoComplem"},
    {.nome = "qtdDiasTrab", .tipo = tcInt, .pai = "infoComplem"},
    {.nome = "sucessaoVinc", .tipo = tcInt, .no = tcGrupo, .pai = "infoComplem"},
    {.nome = "cnpjEmpregAnt", .tipo = tcVarchar, .tamanho = 14, .pai = "sucessaoVinc"},
    {.nome = "matricAnt", .tipo = tcVarchar, .tamanho = 30, .pai = "sucessaoVinc"},
    {.nome = "dtAdm", .tipo = tcDate, .pai = "sucessaoVinc"},
    {.nome = "observacao", .tipo = tcVarchar, .tamanho = 255, .pai = "sucessaoVinc"},
    {.nome = "procJudTrab_KELPO_1", .tipo = tcInt, .no = tcGrupo, .pai = "ideTrabalhador"},
    {.nome = "dmDev_KELPO_1", .tipo = tcInt, .no = tcGrupo, .pai = "evtRemun"},
};

constexpr IndexDecl kS1200_0_V_2_4_01_ix[] = {
    {.campos = "remunOutrEmpr_KELPO_1", .unico = true},
    {.campos = "procJudTrab_KELPO_1", .unico = true},
    {.campos = "dmDev_KELPO_1", .unico = true},
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S1200_0_V_2_4_01_I1"}};
constexpr ColunaDecl kS1200_1_0_V_2_4_01[] = {
    {.nome = "remunOutrEmpr",
     .tipo = tcInt,
     .descricao = "Informações relativas ao trabalhador que possui vínculo empregatício com outra(s) "
                  "empresa(s) e/ou que exerce outras atividades como contribuinte individual, detalhando as "
                  "empresas que efetuaram (ou efetuarão) desconto da contribuição, ou ainda valore"},
    {.nome = "tpInsc",
     .tipo = tcInt,
     .check = "chk_S1200_1_0_V_2_4_01_N_701",
     .put = "put_eSocial_tipo_documento",
     .pai = "remunOutrEmpr"},
    {.nome = "nrInsc", .tipo = tcVarchar, .tamanho = 15, .pai = "remunOutrEmpr"},
    {.nome = "codCateg", .tipo = tcInt, .pai = "remunOutrEmpr"},
    {.nome = "vlrRemunOE", .tipo = tcDecimal, .tamanho = 14, .precisao = 2, .pai = "remunOutrEmpr"},
};

constexpr FkDecl kS1200_1_0_V_2_4_01_fk[] = {{.campos = "remunOutrEmpr",
                                              .tabela = "S1200_0_V_2_4_01",
                                              .referencias = "remunOutrEmpr_KELPO_1",
                                              .onDelete = tfCascade}};
constexpr IndexDecl kS1200_1_0_V_2_4_01_ix[] = {
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S1200_1_0_V_2_4_01_I1"}};
constexpr ColunaDecl kS1200_2_0_V_2_4_01[] = {
    {.nome = "procJudTrab",
     .tipo = tcInt,
     .descricao = "Informações sobre a existência de processos judiciais do trabalhador com decisão "
                  "favorável quanto à não incidência ou alterações na incidência de contribuições sociais "
                  "e/ou Imposto de Renda sobre as rubricas apresentadas nos subregistros de {dmDev}."},
    {.nome = "tpTrib",
     .tipo = tcInt,
     .check = "chk_S1200_2_0_V_2_4_01_N_705",
     .put = "put_eSocial_tipo_tributacao",
     .pai = "procJudTrab"},
    {.nome = "nrProcJud", .tipo = tcVarchar, .tamanho = 20, .pai = "procJudTrab"},
    {.nome = "codSusp", .tipo = tcInt, .pai = "procJudTrab"},
};

constexpr FkDecl kS1200_2_0_V_2_4_01_fk[] = {{.campos = "procJudTrab",
                                              .tabela = "S1200_0_V_2_4_01",
                                              .referencias = "procJudTrab_KELPO_1",
                                              .onDelete = tfCascade}};
constexpr IndexDecl kS1200_2_0_V_2_4_01_ix[] = {
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S1200_2_0_V_2_4_01_I1"}};
constexpr ColunaDecl kS1200_3_0_V_2_4_01[] = {
    {.nome = "dmDev",
     .tipo = tcInt,
     .descricao = "Identificação de cada um dos demonstrativos de valores devidos ao trabalhador antes das "
                  "retenções de pensão alimentícia e IRRF."},
    {.nome = "ideDmDev", .tipo = tcVarchar, .tamanho = 30, .pai = "dmDev"},
    {.nome = "codCateg", .tipo = tcInt, .pai = "dmDev"},
    {.nome = "infoPerApur", .tipo = tcInt, .no = tcGrupo, .pai = "dmDev"},
    {.nome = "ideEstabLot_KELPO_1", .tipo = tcInt, .no = tcGrupo, .pai = "infoPerApur"},
    {.nome = "infoPerAnt", .tipo = tcInt, .no = tcGrupo, .pai = "dmDev"},
    {.nome = "ideADC_KELPO_1", .tipo = tcInt, .no = tcGrupo, .pai = "infoPerAnt"},
    {.nome = "infoTrabInterm_KELPO_1", .tipo = tcInt, .no = tcGrupo, .pai = "dmDev"},
};

constexpr FkDecl kS1200_3_0_V_2_4_01_fk[] = {
    {.campos = "dmDev", .tabela = "S1200_0_V_2_4_01", .referencias = "dmDev_KELPO_1", .onDelete = tfCascade}};
constexpr IndexDecl kS1200_3_0_V_2_4_01_ix[] = {
    {.campos = "ideEstabLot_KELPO_1", .unico = true},
    {.campos = "ideADC_KELPO_1", .unico = true},
    {.campos = "infoTrabInterm_KELPO_1", .unico = true},
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S1200_3_0_V_2_4_01_I1"}};
constexpr ColunaDecl kS1200_3_1_0_V_2_4_01[] = {
    {.nome = "ideEstabLot",
     .tipo = tcInt,
     .descricao = "Registro que identifica o Estabelecimento/Lotação no qual o trabalhador possui "
                  "remuneração no período de apuração. O estabelecimento identificado no registro pode ser: "
                  "o número do CNPJ do estabelecimento da própria empresa (matriz/filial), o número d"},
    {.nome = "tpInsc",
     .tipo = tcInt,
     .check = "chk_S1200_3_1_0_V_2_4_0_N_715",
     .put = "put_eSocial_tipo_inscricao_estabelecimento",
     .pai = "ideEstabLot"},
    {.nome = "nrInsc", .tipo = tcVarchar, .tamanho = 15, .pai = "ideEstabLot"},
    {.nome = "codLotacao", .tipo = tcVarchar, .tamanho = 30, .pai = "ideEstabLot"},
    {.nome = "qtdDiasAv", .tipo = tcInt, .pai = "ideEstabLot"},
    {.nome = "remunPerApur_KELPO_1", .tipo = tcInt, .no = tcGrupo, .pai = "ideEstabLot"},
};

constexpr FkDecl kS1200_3_1_0_V_2_4_01_fk[] = {{.campos = "ideEstabLot",
                                                .tabela = "S1200_3_0_V_2_4_01",
                                                .referencias = "ideEstabLot_KELPO_1",
                                                .onDelete = tfCascade}};
constexpr IndexDecl kS1200_3_1_0_V_2_4_01_ix[] = {
    {.campos = "remunPerApur_KELPO_1", .unico = true},
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S1200_3_1_0_V_2_4_01_I1"}};
constexpr ColunaDecl kS1200_3_1_1_0_V_2_4_01[] = {
    {.nome = "remunPerApur",
     .tipo = tcInt,
     .descricao = "Informações relativas a remuneração do trabalhador no período de apuração"},
    {.nome = "matricula", .tipo = tcVarchar, .tamanho = 30, .pai = "remunPerApur"},
    {.nome = "indSimples",
     .tipo = tcInt,
     .check = "chk_S1200_3_1_1_0_V_2_4_N_721",
     .put = "put_eSocial_indicador_contribuicao_substituida",
     .pai = "remunPerApur"},
    {.nome = "itensRemun_KELPO_1", .tipo = tcInt, .no = tcGrupo, .pai = "remunPerApur"},
    {.nome = "infoSaudeColet", .tipo = tcInt, .no = tcGrupo, .pai = "remunPerApur"},
    {.nome = "detOper_KELPO_1", .tipo = tcInt, .no = tcGrupo, .pai = "infoSaudeColet"},
    {.nome = "infoAgNocivo", .tipo = tcInt, .no = tcGrupo, .pai = "remunPerApur"},
    {.nome = "grauExp", .tipo = tcInt, .pai = "infoAgNocivo"},
};

constexpr FkDecl kS1200_3_1_1_0_V_2_4_01_fk[] = {{.campos = "remunPerApur",
                                                  .tabela = "S1200_3_1_0_V_2_4_01",
                                                  .referencias = "remunPerApur_KELPO_1",
                                                  .onDelete = tfCascade}};
constexpr IndexDecl kS1200_3_1_1_0_V_2_4_01_ix[] = {
    {.campos = "itensRemun_KELPO_1", .unico = true},
    {.campos = "detOper_KELPO_1", .unico = true},
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S1200_3_1_1_0_V_2_4_01_I1"}};
constexpr ColunaDecl kS1200_3_1_1_1_0_V_2_4_01[] = {
    {.nome = "itensRemun",
     .tipo = tcInt,
     .descricao = "Registro que relaciona as rubricas que compõem a remuneração do trabalhador."},
    {.nome = "codRubr", .tipo = tcVarchar, .tamanho = 30, .pai = "itensRemun"},
    {.nome = "ideTabRubr", .tipo = tcVarchar, .tamanho = 8, .pai = "itensRemun"},
    {.nome = "qtdRubr", .tipo = tcDecimal, .tamanho = 6, .precisao = 2, .pai = "itensRemun"},
    {.nome = "fatorRubr", .tipo = tcDecimal, .tamanho = 5, .precisao = 2, .pai = "itensRemun"},
    {.nome = "vrUnit", .tipo = tcDecimal, .tamanho = 14, .precisao = 2, .pai = "itensRemun"},
    {.nome = "vrRubr", .tipo = tcDecimal, .tamanho = 14, .precisao = 2, .pai = "itensRemun"},
};

constexpr FkDecl kS1200_3_1_1_1_0_V_2_4_01_fk[] = {{.campos = "itensRemun",
                                                    .tabela = "S1200_3_1_1_0_V_2_4_01",
                                                    .referencias = "itensRemun_KELPO_1",
                                                    .onDelete = tfCascade}};
constexpr IndexDecl kS1200_3_1_1_1_0_V_2_4_01_ix[] = {
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S1200_3_1_1_1_0V2_4_01_I1"}};
constexpr ColunaDecl kS1200_3_1_1_2_0_V_2_4_01[] = {
    {.nome = "detOper",
     .tipo = tcInt,
     .descricao = "Detalhamento dos valores pagos a Operadoras de Planos de Saúde."},
    {.nome = "cnpjOper", .tipo = tcVarchar, .tamanho = 14, .pai = "detOper"},
    {.nome = "regANS", .tipo = tcVarchar, .tamanho = 6, .pai = "detOper"},
    {.nome = "vrPgTit", .tipo = tcDecimal, .tamanho = 14, .precisao = 2, .pai = "detOper"},
    {.nome = "detPlano_KELPO_1", .tipo = tcInt, .no = tcGrupo, .pai = "detOper"},
};

constexpr FkDecl kS1200_3_1_1_2_0_V_2_4_01_fk[] = {{.campos = "detOper",
                                                    .tabela = "S1200_3_1_1_0_V_2_4_01",
                                                    .referencias = "detOper_KELPO_1",
                                                    .onDelete = tfCascade}};
constexpr IndexDecl kS1200_3_1_1_2_0_V_2_4_01_ix[] = {
    {.campos = "detPlano_KELPO_1", .unico = true},
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S1200_3_1_1_2_0V2_4_01_I1"}};
constexpr ColunaDecl kS1200_3_1_1_2_1_0_V_2_4_01[] = {
    {.nome = "detPlano", .tipo = tcInt, .descricao = "Informações do dependente do plano privado de saúde."},
    {.nome = "tpDep", .tipo = tcVarchar, .tamanho = 2, .pai = "detPlano"},
    {.nome = "cpfDep", .tipo = tcVarchar, .tamanho = 11, .pai = "detPlano"},
    {.nome = "nmDep", .tipo = tcVarchar, .tamanho = 70, .pai = "detPlano"},
    {.nome = "dtNascto", .tipo = tcDate, .pai = "detPlano"},
    {.nome = "vlrPgDep", .tipo = tcDecimal, .tamanho = 14, .precisao = 2, .pai = "detPlano"},
};

constexpr FkDecl kS1200_3_1_1_2_1_0_V_2_4_01_fk[] = {{.campos = "detPlano",
                                                      .tabela = "S1200_3_1_1_2_0_V_2_4_01",
                                                      .referencias = "detPlano_KELPO_1",
                                                      .onDelete = tfCascade}};
constexpr IndexDecl kS1200_3_1_1_2_1_0_V_2_4_01_ix[] = {
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S1200_3_1_1_2_1_0V2_401I1"}};
constexpr ColunaDecl kS1200_3_2_0_V_2_4_01[] = {
    {.nome = "ideADC",
     .tipo = tcInt,
     .descricao = "Identificação do Instrumento ou situação ensejadora da remuneração relativa a Períodos de "
                  "Apuração Anteriores."},
    {.nome = "dtAcConv", .tipo = tcDate, .pai = "ideADC"},
    {.nome = "tpAcConv",
     .tipo = tcVarchar,
     .tamanho = 1,
     .check = "chk_S1200_3_2_0_V_2_4_0_N_743",
     .put = "put_eSocial_tipo_convencao",
     .pai = "ideADC"},
    {.nome = "compAcConv", .tipo = tcVarchar, .tamanho = 7, .pai = "ideADC"},
    {.nome = "dtEfAcConv", .tipo = tcDate, .pai = "ideADC"},
    {.nome = "dsc", .tipo = tcVarchar, .tamanho = 255, .pai = "ideADC"},
    {.nome = "remunSuc",
     .tipo = tcVarchar,
     .tamanho = 1,
     .check = "chk_S1200_3_2_0_V_2_4_0_N_747",
     .put = "put_eSocial_sim_nao",
     .pai = "ideADC"},
    {.nome = "idePeriodo_KELPO_1", .tipo = tcInt, .no = tcGrupo, .pai = "ideADC"},
};

constexpr FkDecl kS1200_3_2_0_V_2_4_01_fk[] = {{.campos = "ideADC",
                                                .tabela = "S1200_3_0_V_2_4_01",
                                                .referencias = "ideADC_KELPO_1",
                                                .onDelete = tfCascade}};
constexpr IndexDecl kS1200_3_2_0_V_2_4_01_ix[] = {
    {.campos = "idePeriodo_KELPO_1", .unico = true},
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S1200_3_2_0_V_2_4_01_I1"}};
constexpr ColunaDecl kS1200_3_2_1_0_V_2_4_01[] = {
    {.nome = "idePeriodo",
     .tipo = tcInt,
     .descricao = "Identificação do período ao qual se referem as diferenças de remuneração."},
    {.nome = "perRef", .tipo = tcVarchar, .tamanho = 7, .pai = "idePeriodo"},
    {.nome = "ideEstabLot_KELPO_2", .tipo = tcInt, .no = tcGrupo, .pai = "idePeriodo"},
};

constexpr FkDecl kS1200_3_2_1_0_V_2_4_01_fk[] = {{.campos = "idePeriodo",
                                                  .tabela = "S1200_3_2_0_V_2_4_01",
                                                  .referencias = "idePeriodo_KELPO_1",
                                                  .onDelete = tfCascade}};
constexpr IndexDecl kS1200_3_2_1_0_V_2_4_01_ix[] = {
    {.campos = "ideEstabLot_KELPO_2", .unico = true},
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S1200_3_2_1_0_V_2_4_01_I1"}};
constexpr ColunaDecl kS1200_3_2_1_1_0_V_2_4_01[] = {
    {.nome = "ideEstabLot",
     .tipo = tcInt,
     .descricao = "O registro identifica o estabelecimento e lotação ao qual se referem as diferenças de "
                  "remuneração do mês identificado no registro superior"},
    {.nome = "tpInsc",
     .tipo = tcInt,
     .check = "chk_S1200_3_2_1_1_0_V_2_N_751",
     .put = "put_eSocial_tipo_inscricao_estabelecimento",
     .pai = "ideEstabLot"},
    {.nome = "nrInsc", .tipo = tcVarchar, .tamanho = 15, .pai = "ideEstabLot"},
    {.nome = "codLotacao", .tipo = tcVarchar, .tamanho = 30, .pai = "ideEstabLot"},
    {.nome = "remunPerAnt_KELPO_2", .tipo = tcInt, .no = tcGrupo, .pai = "ideEstabLot"},
};

constexpr FkDecl kS1200_3_2_1_1_0_V_2_4_01_fk[] = {{.campos = "ideEstabLot",
                                                    .tabela = "S1200_3_2_1_0_V_2_4_01",
                                                    .referencias = "ideEstabLot_KELPO_2",
                                                    .onDelete = tfCascade}};
constexpr IndexDecl kS1200_3_2_1_1_0_V_2_4_01_ix[] = {
    {.campos = "remunPerAnt_KELPO_2", .unico = true},
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S1200_3_2_1_1_0V2_4_01_I1"}};
constexpr ColunaDecl kS1200_3_2_1_1_1_0_V_2_4_01[] = {
    {.nome = "remunPerAnt",
     .tipo = tcInt,
     .descricao =
         "Informações relativas a remuneração do trabalhador em períodos anteriores ao período de apuração"},
    {.nome = "matricula", .tipo = tcVarchar, .tamanho = 30, .pai = "remunPerAnt"},
    {.nome = "indSimples",
     .tipo = tcInt,
     .check = "chk_S1200_3_2_1_1_1_0_V_N_756",
     .put = "put_eSocial_indicador_contribuicao_substituida",
     .pai = "remunPerAnt"},
    {.nome = "itensRemun_KELPO_2", .tipo = tcInt, .no = tcGrupo, .pai = "remunPerAnt"},
    {.nome = "infoAgNocivo", .tipo = tcInt, .no = tcGrupo, .pai = "remunPerAnt"},
    {.nome = "grauExp", .tipo = tcInt, .pai = "infoAgNocivo"},
};

constexpr FkDecl kS1200_3_2_1_1_1_0_V_2_4_01_fk[] = {{.campos = "remunPerAnt",
                                                      .tabela = "S1200_3_2_1_1_0_V_2_4_01",
                                                      .referencias = "remunPerAnt_KELPO_2",
                                                      .onDelete = tfCascade}};
constexpr IndexDecl kS1200_3_2_1_1_1_0_V_2_4_01_ix[] = {
    {.campos = "itensRemun_KELPO_2", .unico = true},
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S1200_3_2_1_1_1_0V2_401I1"}};
constexpr ColunaDecl kS1200_3_2_1_1_1_1_0_V_2_4_01[] = {
    {.nome = "itensRemun",
     .tipo = tcInt,
     .descricao = "Registro que relaciona as rubricas que compõem a remuneração do trabalhador."},
    {.nome = "codRubr", .tipo = tcVarchar, .tamanho = 30, .pai = "itensRemun"},
    {.nome = "ideTabRubr", .tipo = tcVarchar, .tamanho = 8, .pai = "itensRemun"},
    {.nome = "qtdRubr", .tipo = tcDecimal, .tamanho = 6, .precisao = 2, .pai = "itensRemun"},
    {.nome = "fatorRubr", .tipo = tcDecimal, .tamanho = 5, .precisao = 2, .pai = "itensRemun"},
    {.nome = "vrUnit", .tipo = tcDecimal, .tamanho = 14, .precisao = 2, .pai = "itensRemun"},
    {.nome = "vrRubr", .tipo = tcDecimal, .tamanho = 14, .precisao = 2, .pai = "itensRemun"},
};

constexpr FkDecl kS1200_3_2_1_1_1_1_0_V_2_4_01_fk[] = {{.campos = "itensRemun",
                                                        .tabela = "S1200_3_2_1_1_1_0_V_2_4_01",
                                                        .referencias = "itensRemun_KELPO_2",
                                                        .onDelete = tfCascade}};
constexpr IndexDecl kS1200_3_2_1_1_1_1_0_V_2_4_01_ix[] = {
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S1200_3_2_1_1_1_10V2401I1"}};
constexpr ColunaDecl kS1200_3_3_0_V_2_4_01[] = {
    {.nome = "infoTrabInterm",
     .tipo = tcInt,
     .descricao = "Informações da(s) convocação(ões) de trabalho intermitente"},
    {.nome = "codConv", .tipo = tcVarchar, .tamanho = 30, .pai = "infoTrabInterm"},
};

constexpr FkDecl kS1200_3_3_0_V_2_4_01_fk[] = {{.campos = "infoTrabInterm",
                                                .tabela = "S1200_3_0_V_2_4_01",
                                                .referencias = "infoTrabInterm_KELPO_1",
                                                .onDelete = tfCascade}};
constexpr IndexDecl kS1200_3_3_0_V_2_4_01_ix[] = {
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S1200_3_3_0_V_2_4_01_I1"}};
constexpr TabelaDecl kMontarEstrutura_S1200_0_V_2_4_01[] = {
    {.nome = "S1200_0_V_2_4_01",
     .descricao = "S-1200 - Remuneração de trabalhador vinculado ao Regime Geral de Previd. Social",
     .log = "S1200_0_V_2_4_01",
     .colunas = kS1200_0_V_2_4_01,
     .indices = kS1200_0_V_2_4_01_ix,
     .controle = schema::ccInlineMestre},
    {.nome = "S1200_1_0_V_2_4_01",
     .descricao = "Informações relativas ao trabalhador que possui vínculo empregatício com outra(s) "
                  "empresa(s) e/ou que exerce outras atividades como contribuinte individual, detalhando as "
                  "empresas que efetuaram (ou efetuarão) desconto da contribuição, ou ainda valore",
     .log = "S1200_1_0_V_2_4_01",
     .colunas = kS1200_1_0_V_2_4_01,
     .fks = kS1200_1_0_V_2_4_01_fk,
     .indices = kS1200_1_0_V_2_4_01_ix,
     .controle = schema::ccInlineDetalhe},
    {.nome = "S1200_2_0_V_2_4_01",
     .descricao = "Informações sobre a existência de processos judiciais do trabalhador com decisão "
                  "favorável quanto à não incidência ou alterações na incidência de contribuições sociais "
                  "e/ou Imposto de Renda sobre as rubricas apresentadas nos subregistros de {dmDev}.",
     .log = "S1200_2_0_V_2_4_01",
     .colunas = kS1200_2_0_V_2_4_01,
     .fks = kS1200_2_0_V_2_4_01_fk,
     .indices = kS1200_2_0_V_2_4_01_ix,
     .controle = schema::ccInlineDetalhe},
    {.nome = "S1200_3_0_V_2_4_01",
     .descricao = "Identificação de cada um dos demonstrativos de valores devidos ao trabalhador antes das "
                  "retenções de pensão alimentícia e IRRF.",
     .log = "S1200_3_0_V_2_4_01",
     .colunas = kS1200_3_0_V_2_4_01,
     .fks = kS1200_3_0_V_2_4_01_fk,
     .indices = kS1200_3_0_V_2_4_01_ix,
     .controle = schema::ccInlineDetalhe},
    {.nome = "S1200_3_1_0_V_2_4_01",
     .descricao = "Registro que identifica o Estabelecimento/Lotação no qual o trabalhador possui "
                  "remuneração no período de apuração. O estabelecimento identificado no registro pode ser: "
                  "o número do CNPJ do estabelecimento da própria empresa (matriz/filial), o número d",
     .log = "S1200_3_1_0_V_2_4_01",
     .colunas = kS1200_3_1_0_V_2_4_01,
     .fks = kS1200_3_1_0_V_2_4_01_fk,
     .indices = kS1200_3_1_0_V_2_4_01_ix,
     .controle = schema::ccInlineDetalhe},
    {.nome = "S1200_3_1_1_0_V_2_4_01",
     .descricao = "Informações relativas a remuneração do trabalhador no período de apuração",
     .log = "S1200_3_1_1_0_V_T1",
     .colunas = kS1200_3_1_1_0_V_2_4_01,
     .fks = kS1200_3_1_1_0_V_2_4_01_fk,
     .indices = kS1200_3_1_1_0_V_2_4_01_ix,
     .controle = schema::ccInlineDetalhe},
    {.nome = "S1200_3_1_1_1_0_V_2_4_01",
     .descricao = "Registro que relaciona as rubricas que compõem a remuneração do trabalhador.",
     .log = "S1200_3_1_1_1_0_T2",
     .colunas = kS1200_3_1_1_1_0_V_2_4_01,
     .fks = kS1200_3_1_1_1_0_V_2_4_01_fk,
     .indices = kS1200_3_1_1_1_0_V_2_4_01_ix,
     .controle = schema::ccInlineDetalhe},
    {.nome = "S1200_3_1_1_2_0_V_2_4_01",
     .descricao = "Detalhamento dos valores pagos a Operadoras de Planos de Saúde.",
     .log = "S1200_3_1_1_2_0_T3",
     .colunas = kS1200_3_1_1_2_0_V_2_4_01,
     .fks = kS1200_3_1_1_2_0_V_2_4_01_fk,
     .indices = kS1200_3_1_1_2_0_V_2_4_01_ix,
     .controle = schema::ccInlineDetalhe},
    {.nome = "S1200_3_1_1_2_1_0_V_2_4_01",
     .descricao = "Informações do dependente do plano privado de saúde.",
     .log = "S1200_3_1_1_2_1_T4",
     .colunas = kS1200_3_1_1_2_1_0_V_2_4_01,
     .fks = kS1200_3_1_1_2_1_0_V_2_4_01_fk,
     .indices = kS1200_3_1_1_2_1_0_V_2_4_01_ix,
     .controle = schema::ccInlineDetalhe},
    {.nome = "S1200_3_2_0_V_2_4_01",
     .descricao = "Identificação do Instrumento ou situação ensejadora da remuneração relativa a Períodos de "
                  "Apuração Anteriores.",
     .log = "S1200_3_2_0_V_2_4_01",
     .colunas = kS1200_3_2_0_V_2_4_01,
     .fks = kS1200_3_2_0_V_2_4_01_fk,
     .indices = kS1200_3_2_0_V_2_4_01_ix,
     .controle = schema::ccInlineDetalhe},
    {.nome = "S1200_3_2_1_0_V_2_4_01",
     .descricao = "Identificação do período ao qual se referem as diferenças de remuneração.",
     .log = "S1200_3_2_1_0_V_T5",
     .colunas = kS1200_3_2_1_0_V_2_4_01,
     .fks = kS1200_3_2_1_0_V_2_4_01_fk,
     .indices = kS1200_3_2_1_0_V_2_4_01_ix,
     .controle = schema::ccInlineDetalhe},
    {.nome = "S1200_3_2_1_1_0_V_2_4_01",
     .descricao = "O registro identifica o estabelecimento e lotação ao qual se referem as diferenças de "
                  "remuneração do mês identificado no registro superior",
     .log = "S1200_3_2_1_1_0_T6",
     .colunas = kS1200_3_2_1_1_0_V_2_4_01,
     .fks = kS1200_3_2_1_1_0_V_2_4_01_fk,
     .indices = kS1200_3_2_1_1_0_V_2_4_01_ix,
     .controle = schema::ccInlineDetalhe},
    {.nome = "S1200_3_2_1_1_1_0_V_2_4_01",
     .descricao =
         "Informações relativas a remuneração do trabalhador em períodos anteriores ao período de apuração",
     .log = "S1200_3_2_1_1_1_T7",
     .colunas = kS1200_3_2_1_1_1_0_V_2_4_01,
     .fks = kS1200_3_2_1_1_1_0_V_2_4_01_fk,
     .indices = kS1200_3_2_1_1_1_0_V_2_4_01_ix,
     .controle = schema::ccInlineDetalhe},
    {.nome = "S1200_3_2_1_1_1_1_0_V_2_4_01",
     .descricao = "Registro que relaciona as rubricas que compõem a remuneração do trabalhador.",
     .log = "S1200_3_2_1_1_1_T8",
     .colunas = kS1200_3_2_1_1_1_1_0_V_2_4_01,
     .fks = kS1200_3_2_1_1_1_1_0_V_2_4_01_fk,
     .indices = kS1200_3_2_1_1_1_1_0_V_2_4_01_ix,
     .controle = schema::ccInlineDetalhe,
     .sequencia = "S1200_3_21111_0_V_2_4_01"},
    {.nome = "S1200_3_3_0_V_2_4_01",
     .descricao = "Informações da(s) convocação(ões) de trabalho intermitente",
     .log = "S1200_3_3_0_V_2_4_01",
     .colunas = kS1200_3_3_0_V_2_4_01,
     .fks = kS1200_3_3_0_V_2_4_01_fk,
     .indices = kS1200_3_3_0_V_2_4_01_ix,
     .controle = schema::ccInlineDetalhe},
};

constexpr ColunaDecl kS1200_0_V_2_4_02[] = {
    {.nome = "eSocial", .tipo = tcInt, .no = tcGrupo},
    {.nome = "evtRemun", .tipo = tcInt, .no = tcGrupo, .pai = "eSocial"},
    {.nome = "Id", .tipo = tcVarchar, .tamanho = 36, .no = tcAtributo, .pai = "evtRemun"},
    {.nome = "ideEvento", .tipo = tcInt, .no = tcGrupo, .pai = "evtRemun"},
    {.nome = "indRetif",
     .tipo = tcInt,
     .check = "chk_S1200_0_V_2_4_02_N_672",
     .put = "put_eSocial_retificação",
     .pai = "ideEvento"},
    {.nome = "nrRecibo", .tipo = tcVarchar, .tamanho = 40, .pai = "ideEvento"},
    {.nome = "indApuracao",
     .tipo = tcInt,
     .check = "chk_S1200_0_V_2_4_02_N_674",
     .put = "put_eSocial_indicativo_periodo_apuracao",
     .pai = "ideEvento"},
    {.nome = "perApur", .tipo = tcVarchar, .tamanho = 7, .pai = "ideEvento"},
    {.nome = "tpAmb",
     .tipo = tcInt,
     .check = "chk_S1200_0_V_2_4_02_N_676",
     .put = "put_eSocial_tipo_ambiente",
     .pai = "ideEvento"},
    {.nome = "procEmi",
     .tipo = tcInt,
     .check = "chk_S1200_0_V_2_4_02_N_677",
     .put = "put_eSocial_processo_emissao",
     .pai = "ideEvento"},
    {.nome = "verProc", .tipo = tcVarchar, .tamanho = 20, .pai = "ideEvento"},
    {.nome = "ideEmpregador", .tipo = tcInt, .no = tcGrupo, .pai = "evtRemun"},
    {.nome = "tpInsc",
     .tipo = tcInt,
     .check = "chk_S1200_0_V_2_4_02_N_680",
     .put = "put_eSocial_tipo_documento",
     .pai = "ideEmpregador"},
    {.nome = "nrInsc", .tipo = tcVarchar, .tamanho = 15, .pai = "ideEmpregador"},
    {.nome = "ideTrabalhador", .tipo = tcInt, .no = tcGrupo, .pai = "evtRemun"},
    {.nome = "cpfTrab", .tipo = tcVarchar, .tamanho = 11, .pai = "ideTrabalhador"},
    {.nome = "nisTrab", .tipo = tcVarchar, .tamanho = 11, .pai = "ideTrabalhador"},
    {.nome = "infoMV", .tipo = tcInt, .no = tcGrupo, .pai = "ideTrabalhador"},
    {.nome = "indMV",
     .tipo = tcInt,
     .check = "chk_S1200_0_V_2_4_02_N_686",
     .put = "put_eSocial_indicador_desconto",
     .pai = "infoMV"},
    {.nome = "remunOutrEmpr_KELPO_1", .tipo = tcInt, .no = tcGrupo, .pai = "infoMV"},
    {.nome = "infoComplem", .tipo = tcInt, .no = tcGrupo, .pai = "ideTrabalhador"},
    {.nome = "nmTrab", .tipo = tcVarchar, .tamanho = 70, .pai = "infoComplem"},
    {.nome = "dtNascto", .tipo = tcDate, .pai = "infoComplem"},
    {.nome = "sucessaoVinc", .tipo = tcInt, .no = tcGrupo, .pai = "infoComplem"},
    {.nome = "cnpjEmpregAnt", .tipo = tcVarchar, .tamanho = 14, .pai = "sucessaoVinc"},
    {.nome = "matricAnt", .tipo = tcVarchar, .tamanho = 30, .pai = "sucessaoVinc"},
    {.nome = "dtAdm", .tipo = tcDate, .pai = "sucessaoVinc"},
    {.nome = "observacao", .tipo = tcVarchar, .tamanho = 255, .pai = "sucessaoVinc"},
    {.nome = "procJudTrab_KELPO_1", .tipo = tcInt, .no = tcGrupo, .pai = "ideTrabalhador"},
    {.nome = "infoInterm", .tipo = tcInt, .no = tcGrupo, .pai = "ideTrabalhador"},
    {.nome = "qtdDiasInterm", .tipo = tcInt, .pai = "infoInterm"},
    {.nome = "dmDev_KELPO_1", .tipo = tcInt, .no = tcGrupo, .pai = "evtRemun"},
};

constexpr IndexDecl kS1200_0_V_2_4_02_ix[] = {
    {.campos = "remunOutrEmpr_KELPO_1", .unico = true},
    {.campos = "procJudTrab_KELPO_1", .unico = true},
    {.campos = "dmDev_KELPO_1", .unico = true},
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S1200_0_V_2_4_02_I1"}};
constexpr ColunaDecl kS1200_1_0_V_2_4_02[] = {
    {.nome = "remunOutrEmpr",
     .tipo = tcInt,
     .descricao = "Informações relativas ao trabalhador que possui vínculo empregatício com outra(s) "
                  "empresa(s) e/ou que exerce outras atividades como contribuinte individual, detalhando as "
                  "empresas que efetuaram (ou efetuarão) desconto da contribuição, ou ainda valore"},
    {.nome = "tpInsc",
     .tipo = tcInt,
     .check = "chk_S1200_1_0_V_2_4_02_N_701",
     .put = "put_eSocial_tipo_documento",
     .pai = "remunOutrEmpr"},
    {.nome = "nrInsc", .tipo = tcVarchar, .tamanho = 15, .pai = "remunOutrEmpr"},
    {.nome = "codCateg", .tipo = tcInt, .pai = "remunOutrEmpr"},
    {.nome = "vlrRemunOE", .tipo = tcDecimal, .tamanho = 14, .precisao = 2, .pai = "remunOutrEmpr"},
};

constexpr FkDecl kS1200_1_0_V_2_4_02_fk[] = {{.campos = "remunOutrEmpr",
                                              .tabela = "S1200_0_V_2_4_02",
                                              .referencias = "remunOutrEmpr_KELPO_1",
                                              .onDelete = tfCascade}};
constexpr IndexDecl kS1200_1_0_V_2_4_02_ix[] = {
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S1200_1_0_V_2_4_02_I1"}};
constexpr ColunaDecl kS1200_2_0_V_2_4_02[] = {
    {.nome = "procJudTrab",
     .tipo = tcInt,
     .descricao = "Informações sobre a existência de processos judiciais do trabalhador com decisão "
                  "favorável quanto à não incidência ou alterações na incidência de contribuições sociais "
                  "e/ou Imposto de Renda sobre as rubricas apresentadas nos subregistros de {dmDev}."},
    {.nome = "tpTrib",
     .tipo = tcInt,
     .check = "chk_S1200_2_0_V_2_4_02_N_705",
     .put = "put_eSocial_tipo_tributacao",
     .pai = "procJudTrab"},
    {.nome = "nrProcJud", .tipo = tcVarchar, .tamanho = 21, .pai = "procJudTrab"},
    {.nome = "codSusp", .tipo = tcInt, .pai = "procJudTrab"},
};

constexpr FkDecl kS1200_2_0_V_2_4_02_fk[] = {{.campos = "procJudTrab",
                                              .tabela = "S1200_0_V_2_4_02",
                                              .referencias = "procJudTrab_KELPO_1",
                                              .onDelete = tfCascade}};
constexpr IndexDecl kS1200_2_0_V_2_4_02_ix[] = {
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S1200_2_0_V_2_4_02_I1"}};
constexpr ColunaDecl kS1200_3_0_V_2_4_02[] = {
    {.nome = "dmDev",
     .tipo = tcInt,
     .descricao = "Identificação de cada um dos demonstrativos de valores devidos ao trabalhador antes das "
                  "retenções de pensão alimentícia e IRRF."},
    {.nome = "ideDmDev", .tipo = tcVarchar, .tamanho = 30, .pai = "dmDev"},
    {.nome = "codCateg", .tipo = tcInt, .pai = "dmDev"},
    {.nome = "infoPerApur", .tipo = tcInt, .no = tcGrupo, .pai = "dmDev"},
    {.nome = "ideEstabLot_KELPO_1", .tipo = tcInt, .no = tcGrupo, .pai = "infoPerApur"},
    {.nome = "infoPerAnt", .tipo = tcInt, .no = tcGrupo, .pai = "dmDev"},
    {.nome = "ideADC_KELPO_1", .tipo = tcInt, .no = tcGrupo, .pai = "infoPerAnt"},
    {.nome = "infoComplCont", .tipo = tcInt, .no = tcGrupo, .pai = "dmDev"},
    {.nome = "codCBO", .tipo = tcVarchar, .tamanho = 6, .pai = "infoComplCont"},
    {.nome = "natAtividade",
     .tipo = tcInt,
     .check = "chk_S1200_3_0_V_2_4_02_N_717",
     .put = "put_eSocial_natureza_atividade",
     .pai = "infoComplCont"},
    {.nome = "qtdDiasTrab", .tipo = tcInt, .pai = "infoComplCont"},
};

constexpr FkDecl kS1200_3_0_V_2_4_02_fk[] = {
    {.campos = "dmDev", .tabela = "S1200_0_V_2_4_02", .referencias = "dmDev_KELPO_1", .onDelete = tfCascade}};
constexpr IndexDecl kS1200_3_0_V_2_4_02_ix[] = {
    {.campos = "ideEstabLot_KELPO_1", .unico = true},
    {.campos = "ideADC_KELPO_1", .unico = true},
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S1200_3_0_V_2_4_02_I1"}};
constexpr FkDecl kS1200_3_1_0_V_2_4_02_fk[] = {{.campos = "ideEstabLot",
                                                .tabela = "S1200_3_0_V_2_4_02",
                                                .referencias = "ideEstabLot_KELPO_1",
                                                .onDelete = tfCascade}};
constexpr IndexDecl kS1200_3_1_0_V_2_4_02_ix[] = {
    {.campos = "remunPerApur_KELPO_1", .unico = true},
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S1200_3_1_0_V_2_4_02_I1"}};
constexpr ColunaDecl kS1200_3_1_1_0_V_2_4_02[] = {
    {.nome = "remunPerApur",
     .tipo = tcInt,
     .descricao = "Informações relativas a remuneração do trabalhador no período de apuração"},
    {.nome = "matricula", .tipo = tcVarchar, .tamanho = 30, .pai = "remunPerApur"},
    {.nome = "indSimples",
     .tipo = tcInt,
     .check = "chk_S1200_3_1_1_0_V_2_4_N_721",
     .put = "put_eSocial_indicador_contribuicao_substituida",
     .pai = "remunPerApur"},
    {.nome = "itensRemun_KELPO_1", .tipo = tcInt, .no = tcGrupo, .pai = "remunPerApur"},
    {.nome = "infoSaudeColet", .tipo = tcInt, .no = tcGrupo, .pai = "remunPerApur"},
    {.nome = "detOper_KELPO_1", .tipo = tcInt, .no = tcGrupo, .pai = "infoSaudeColet"},
    {.nome = "infoAgNocivo", .tipo = tcInt, .no = tcGrupo, .pai = "remunPerApur"},
    {.nome = "grauExp", .tipo = tcInt, .pai = "infoAgNocivo"},
    {.nome = "infoTrabInterm_KELPO_1", .tipo = tcInt, .no = tcGrupo, .pai = "remunPerApur"},
};

constexpr FkDecl kS1200_3_1_1_0_V_2_4_02_fk[] = {{.campos = "remunPerApur",
                                                  .tabela = "S1200_3_1_0_V_2_4_02",
                                                  .referencias = "remunPerApur_KELPO_1",
                                                  .onDelete = tfCascade}};
constexpr IndexDecl kS1200_3_1_1_0_V_2_4_02_ix[] = {
    {.campos = "itensRemun_KELPO_1", .unico = true},
    {.campos = "detOper_KELPO_1", .unico = true},
    {.campos = "infoTrabInterm_KELPO_1", .unico = true},
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S1200_3_1_1_0_V_2_4_02_I1"}};
constexpr FkDecl kS1200_3_1_1_1_0_V_2_4_02_fk[] = {{.campos = "itensRemun",
                                                    .tabela = "S1200_3_1_1_0_V_2_4_02",
                                                    .referencias = "itensRemun_KELPO_1",
                                                    .onDelete = tfCascade}};
constexpr IndexDecl kS1200_3_1_1_1_0_V_2_4_02_ix[] = {
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S1200_3_1_1_1_0V2_4_02_I1"}};
constexpr FkDecl kS1200_3_1_1_2_0_V_2_4_02_fk[] = {{.campos = "detOper",
                                                    .tabela = "S1200_3_1_1_0_V_2_4_02",
                                                    .referencias = "detOper_KELPO_1",
                                                    .onDelete = tfCascade}};
constexpr IndexDecl kS1200_3_1_1_2_0_V_2_4_02_ix[] = {
    {.campos = "detPlano_KELPO_1", .unico = true},
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S1200_3_1_1_2_0V2_4_02_I1"}};
constexpr FkDecl kS1200_3_1_1_2_1_0_V_2_4_02_fk[] = {{.campos = "detPlano",
                                                      .tabela = "S1200_3_1_1_2_0_V_2_4_02",
                                                      .referencias = "detPlano_KELPO_1",
                                                      .onDelete = tfCascade}};
constexpr IndexDecl kS1200_3_1_1_2_1_0_V_2_4_02_ix[] = {
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S1200_3_1_1_2_1_0V2_402I1"}};
constexpr ColunaDecl kS1200_3_1_1_3_0_V_2_4_02[] = {
    {.nome = "infoTrabInterm",
     .tipo = tcInt,
     .descricao = "Informações da(s) convocação(ões) de trabalho intermitente"},
    {.nome = "codConv", .tipo = tcVarchar, .tamanho = 30, .pai = "infoTrabInterm"},
};

constexpr FkDecl kS1200_3_1_1_3_0_V_2_4_02_fk[] = {{.campos = "infoTrabInterm",
                                                    .tabela = "S1200_3_1_1_0_V_2_4_02",
                                                    .referencias = "infoTrabInterm_KELPO_1",
                                                    .onDelete = tfCascade}};
constexpr IndexDecl kS1200_3_1_1_3_0_V_2_4_02_ix[] = {
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S1200_3_1_1_3_0V2_402I1"}};
constexpr FkDecl kS1200_3_2_0_V_2_4_02_fk[] = {{.campos = "ideADC",
                                                .tabela = "S1200_3_0_V_2_4_02",
                                                .referencias = "ideADC_KELPO_1",
                                                .onDelete = tfCascade}};
constexpr IndexDecl kS1200_3_2_0_V_2_4_02_ix[] = {
    {.campos = "idePeriodo_KELPO_1", .unico = true},
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S1200_3_2_0_V_2_4_02_I1"}};
constexpr FkDecl kS1200_3_2_1_0_V_2_4_02_fk[] = {{.campos = "idePeriodo",
                                                  .tabela = "S1200_3_2_0_V_2_4_02",
                                                  .referencias = "idePeriodo_KELPO_1",
                                                  .onDelete = tfCascade}};
constexpr IndexDecl kS1200_3_2_1_0_V_2_4_02_ix[] = {
    {.campos = "ideEstabLot_KELPO_2", .unico = true},
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S1200_3_2_1_0_V_2_4_02_I1"}};
constexpr FkDecl kS1200_3_2_1_1_0_V_2_4_02_fk[] = {{.campos = "ideEstabLot",
                                                    .tabela = "S1200_3_2_1_0_V_2_4_02",
                                                    .referencias = "ideEstabLot_KELPO_2",
                                                    .onDelete = tfCascade}};
constexpr IndexDecl kS1200_3_2_1_1_0_V_2_4_02_ix[] = {
    {.campos = "remunPerAnt_KELPO_2", .unico = true},
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S1200_3_2_1_1_0V2_4_02_I1"}};
constexpr ColunaDecl kS1200_3_2_1_1_1_0_V_2_4_02[] = {
    {.nome = "remunPerAnt",
     .tipo = tcInt,
     .descricao =
         "Informações relativas a remuneração do trabalhador em períodos anteriores ao período de apuração"},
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

constexpr FkDecl kS1200_3_2_1_1_1_0_V_2_4_02_fk[] = {{.campos = "remunPerAnt",
                                                      .tabela = "S1200_3_2_1_1_0_V_2_4_02",
                                                      .referencias = "remunPerAnt_KELPO_2",
                                                      .onDelete = tfCascade}};
constexpr IndexDecl kS1200_3_2_1_1_1_0_V_2_4_02_ix[] = {
    {.campos = "itensRemun_KELPO_2", .unico = true},
    {.campos = "infoTrabInterm_KELPO_2", .unico = true},
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S1200_3_2_1_1_1_0V2_402I1"}};
constexpr FkDecl kS1200_3_2_1_1_1_1_0_V_2_4_02_fk[] = {{.campos = "itensRemun",
                                                        .tabela = "S1200_3_2_1_1_1_0_V_2_4_02",
                                                        .referencias = "itensRemun_KELPO_2",
                                                        .onDelete = tfCascade}};
constexpr IndexDecl kS1200_3_2_1_1_1_1_0_V_2_4_02_ix[] = {
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S1200_3_2_1_1_1_10V2402I1"}};
constexpr ColunaDecl kS1200_3_2_1_1_1_2_0_V_2_4_02[] = {
    {.nome = "infoTrabInterm",
     .tipo = tcInt,
     .descricao = "Informações da(s) convocação(ões) de trabalho intermitente"},
    {.nome = "codConv", .tipo = tcVarchar, .tamanho = 30, .pai = "infoTrabInterm"},
};

constexpr FkDecl kS1200_3_2_1_1_1_2_0_V_2_4_02_fk[] = {{.campos = "infoTrabInterm",
                                                        .tabela = "S1200_3_2_1_1_1_0_V_2_4_02",
                                                        .referencias = "infoTrabInterm_KELPO_2",
                                                        .onDelete = tfCascade}};
constexpr IndexDecl kS1200_3_2_1_1_1_2_0_V_2_4_02_ix[] = {
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S1200_3_2_1_1_1_20V2402I1"}};
constexpr TabelaDecl kMontarEstrutura_S1200_0_V_2_4_02[] = {
    {.nome = "S1200_0_V_2_4_02",
     .descricao = "S-1200 - Remuneração de trabalhador vinculado ao Regime Geral de Previd. Social",
     .log = "S1200_0_V_2_4_02",
     .colunas = kS1200_0_V_2_4_02,
     .indices = kS1200_0_V_2_4_02_ix,
     .controle = schema::ccInlineMestre},
    {.nome = "S1200_1_0_V_2_4_02",
     .descricao = "Informações relativas ao trabalhador que possui vínculo empregatício com outra(s) "
                  "empresa(s) e/ou que exerce outras atividades como contribuinte individual, detalhando as "
                  "empresas que efetuaram (ou efetuarão) desconto da contribuição, ou ainda valore",
     .log = "S1200_1_0_V_2_4_02",
     .colunas = kS1200_1_0_V_2_4_02,
     .fks = kS1200_1_0_V_2_4_02_fk,
     .indices = kS1200_1_0_V_2_4_02_ix,
     .controle = schema::ccInlineDetalhe},
    {.nome = "S1200_2_0_V_2_4_02",
     .descricao = "Informações sobre a existência de processos judiciais do trabalhador com decisão "
                  "favorável quanto à não incidência ou alterações na incidência de contribuições sociais "
                  "e/ou Imposto de Renda sobre as rubricas apresentadas nos subregistros de {dmDev}.",
     .log = "S1200_2_0_V_2_4_02",
     .colunas = kS1200_2_0_V_2_4_02,
     .fks = kS1200_2_0_V_2_4_02_fk,
     .indices = kS1200_2_0_V_2_4_02_ix,
     .controle = schema::ccInlineDetalhe},
    {.nome = "S1200_3_0_V_2_4_02",
     .descricao = "Identificação de cada um dos demonstrativos de valores devidos ao trabalhador antes das "
                  "retenções de pensão alimentícia e IRRF.",
     .log = "S1200_3_0_V_2_4_02",
     .colunas = kS1200_3_0_V_2_4_02,
     .fks = kS1200_3_0_V_2_4_02_fk,
     .indices = kS1200_3_0_V_2_4_02_ix,
     .controle = schema::ccInlineDetalhe},
    {.nome = "S1200_3_1_0_V_2_4_02",
     .descricao = "Registro que identifica o Estabelecimento/Lotação no qual o trabalhador possui "
                  "remuneração no período de apuração. O estabelecimento identificado no registro pode ser: "
                  "o número do CNPJ do estabelecimento da própria empresa (matriz/filial), o número d",
     .log = "S1200_3_1_0_V_2_4_02",
     .colunas = kS1200_3_1_0_V_2_4_01,
     .fks = kS1200_3_1_0_V_2_4_02_fk,
     .indices = kS1200_3_1_0_V_2_4_02_ix,
     .controle = schema::ccInlineDetalhe},
    {.nome = "S1200_3_1_1_0_V_2_4_02",
     .descricao = "Informações relativas a remuneração do trabalhador no período de apuração",
     .log = "S1200_3_1_1_0V2402T1",
     .colunas = kS1200_3_1_1_0_V_2_4_02,
     .fks = kS1200_3_1_1_0_V_2_4_02_fk,
     .indices = kS1200_3_1_1_0_V_2_4_02_ix,
     .controle = schema::ccInlineDetalhe},
    {.nome = "S1200_3_1_1_1_0_V_2_4_02",
     .descricao = "Registro que relaciona as rubricas que compõem a remuneração do trabalhador.",
     .log = "S1200_3_1_1_1_0_T44",
     .colunas = kS1200_3_1_1_1_0_V_2_4_01,
     .fks = kS1200_3_1_1_1_0_V_2_4_02_fk,
     .indices = kS1200_3_1_1_1_0_V_2_4_02_ix,
     .controle = schema::ccInlineDetalhe},
    {.nome = "S1200_3_1_1_2_0_V_2_4_02",
     .descricao = "Detalhamento dos valores pagos a Operadoras de Planos de Saúde.",
     .log = "S1200_3_1_1_2_0_T45",
     .colunas = kS1200_3_1_1_2_0_V_2_4_01,
     .fks = kS1200_3_1_1_2_0_V_2_4_02_fk,
     .indices = kS1200_3_1_1_2_0_V_2_4_02_ix,
     .controle = schema::ccInlineDetalhe},
    {.nome = "S1200_3_1_1_2_1_0_V_2_4_02",
     .descricao = "Informações do dependente do plano privado de saúde.",
     .log = "S1200_3_1_1_2_1_T90",
     .colunas = kS1200_3_1_1_2_1_0_V_2_4_01,
     .fks = kS1200_3_1_1_2_1_0_V_2_4_02_fk,
     .indices = kS1200_3_1_1_2_1_0_V_2_4_02_ix,
     .controle = schema::ccInlineDetalhe},
    {.nome = "S1200_3_1_1_3_0_V_2_4_02",
     .descricao = "Informações da(s) convocação(ões) de trabalho intermitente",
     .log = "S1200_3_1_1_3_0_T46",
     .colunas = kS1200_3_1_1_3_0_V_2_4_02,
     .fks = kS1200_3_1_1_3_0_V_2_4_02_fk,
     .indices = kS1200_3_1_1_3_0_V_2_4_02_ix,
     .controle = schema::ccInlineDetalhe},
    {.nome = "S1200_3_2_0_V_2_4_02",
     .descricao = "Identificação do Instrumento ou situação ensejadora da remuneração relativa a Períodos de "
                  "Apuração Anteriores.",
     .log = "S1200_3_2_0_V_2_4_02",
     .colunas = kS1200_3_2_0_V_2_4_01,
     .fks = kS1200_3_2_0_V_2_4_02_fk,
     .indices = kS1200_3_2_0_V_2_4_02_ix,
     .controle = schema::ccInlineDetalhe},
    {.nome = "S1200_3_2_1_0_V_2_4_02",
     .descricao = "Identificação do período ao qual se referem as diferenças de remuneração.",
     .log = "S1200_3_2_1_0_V_T47",
     .colunas = kS1200_3_2_1_0_V_2_4_01,
     .fks = kS1200_3_2_1_0_V_2_4_02_fk,
     .indices = kS1200_3_2_1_0_V_2_4_02_ix,
     .controle = schema::ccInlineDetalhe},
    {.nome = "S1200_3_2_1_1_0_V_2_4_02",
     .descricao = "O registro identifica o estabelecimento e lotação ao qual se referem as diferenças de "
                  "remuneração do mês identificado no registro superior",
     .log = "S1200_3_2_1_1_0_T48",
     .colunas = kS1200_3_2_1_1_0_V_2_4_01,
     .fks = kS1200_3_2_1_1_0_V_2_4_02_fk,
     .indices = kS1200_3_2_1_1_0_V_2_4_02_ix,
     .controle = schema::ccInlineDetalhe},
    {.nome = "S1200_3_2_1_1_1_0_V_2_4_02",
     .descricao =
         "Informações relativas a remuneração do trabalhador em períodos anteriores ao período de apuração",
     .log = "S1200_3_2_1_1_1_T49",
     .colunas = kS1200_3_2_1_1_1_0_V_2_4_02,
     .fks = kS1200_3_2_1_1_1_0_V_2_4_02_fk,
     .indices = kS1200_3_2_1_1_1_0_V_2_4_02_ix,
     .controle = schema::ccInlineDetalhe},
    {.nome = "S1200_3_2_1_1_1_1_0_V_2_4_02",
     .descricao = "Registro que relaciona as rubricas que compõem a remuneração do trabalhador.",
     .log = "S1200_3_2_1_1_1_T50",
     .colunas = kS1200_3_2_1_1_1_1_0_V_2_4_01,
     .fks = kS1200_3_2_1_1_1_1_0_V_2_4_02_fk,
     .indices = kS1200_3_2_1_1_1_1_0_V_2_4_02_ix,
     .controle = schema::ccInlineDetalhe,
     .sequencia = "S1200_3_21111_0_V_2_4_02"},
    {.nome = "S1200_3_2_1_1_1_2_0_V_2_4_02",
     .descricao = "Informações da(s) convocação(ões) de trabalho intermitente",
     .log = "S1200_3_2_1_1_1_T51",
     .colunas = kS1200_3_2_1_1_1_2_0_V_2_4_02,
     .fks = kS1200_3_2_1_1_1_2_0_V_2_4_02_fk,
     .indices = kS1200_3_2_1_1_1_2_0_V_2_4_02_ix,
     .controle = schema::ccInlineDetalhe,
     .sequencia = "S1200_3_21112_0_V_2_4_02"},
};

}  // namespace

void TEstrutura_eSocial::MontarEstrutura_S1200_0_V_2_4_01() {
  declararTabelas(kMontarEstrutura_S1200_0_V_2_4_01);
}

void TEstrutura_eSocial::MontarEstrutura_S1200_0_V_2_4_02() {
  declararTabelas(kMontarEstrutura_S1200_0_V_2_4_02);
}

}  // namespace kelpo::core::esocial

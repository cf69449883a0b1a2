// Staging tables of event S-2299, one builder per layout.
#include "core/esocial_staging/EstruturaESocial.h"
#include "core/esocial_staging/GruposESocial.h"

namespace kelpo::core::esocial {

using schema::ColunaDecl;
using schema::FkDecl;
using schema::IndexDecl;

namespace {

constexpr ColunaDecl kS2299_0_V_2_4_01[] = {
    {.nome = "eSocial", .tipo = tcInt, .no = tcGrupo},
    {.nome = "evtDeslig", .tipo = tcInt, .no = tcGrupo, .pai = "eSocial"},
    {.nome = "Id", .tipo = tcVarchar, .tamanho = 36, .no = tcAtributo, .pai = "evtDeslig"},
    {.nome = "ideEvento", .tipo = tcInt, .no = tcGrupo, .pai = "evtDeslig"},
    {.nome = "indRetif",
     .tipo = tcInt,
     .check = "chk_S2299_0_V_2_4_01_N_1920",
     .put = "put_eSocial_tipo_arquivo",
     .pai = "ideEvento"},
    {.nome = "nrRecibo", .tipo = tcVarchar, .tamanho = 40, .pai = "ideEvento"},
    {.nome = "tpAmb",
     .tipo = tcInt,
     .check = "chk_S2299_0_V_2_4_01_N_1922",
     .put = "put_eSocial_tipo_ambiente",
     .pai = "ideEvento"},
    {.nome = "procEmi",
     .tipo = tcInt,
     .check = "chk_S2299_0_V_2_4_01_N_1923",
     .put = "put_eSocial_processo_emissao",
     .pai = "ideEvento"},
    {.nome = "verProc", .tipo = tcVarchar, .tamanho = 20, .pai = "ideEvento"},
    {.nome = "ideEmpregador", .tipo = tcInt, .no = tcGrupo, .pai = "evtDeslig"},
    {.nome = "tpInsc",
     .tipo = tcInt,
     .check = "chk_S2299_0_V_2_4_01_N_1926",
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
     .check = "chk_S2299_0_V_2_4_01_N_1935",
     .put = "put_eSocial_sim_nao",
     .pai = "infoDeslig"},
    {.nome = "dtProjFimAPI", .tipo = tcDate, .pai = "infoDeslig"},
    {.nome = "pensAlim",
     .tipo = tcInt,
     .check = "chk_S2299_0_V_2_4_01_N_1937",
     .put = "put_eSocial_indicativo_pensao_alimenticia",
     .pai = "infoDeslig"},
    {.nome = "percAliment", .tipo = tcDecimal, .tamanho = 5, .precisao = 2, .pai = "infoDeslig"},
    {.nome = "vrAlim", .tipo = tcDecimal, .tamanho = 14, .precisao = 2, .pai = "infoDeslig"},
    {.nome = "nrCertObito", .tipo = tcVarchar, .tamanho = 32, .pai = "infoDeslig"},
    {.nome = "nrProcTrab", .tipo = tcVarchar, .tamanho = 20, .pai = "infoDeslig"},
    {.nome = "indCumprParc",
     .tipo = tcInt,
     .check = "chk_S2299_0_V_2_4_01_N_1942",
     .put = "put_eSocial_indicador_cumprimento_parcial_aviso_previo",
     .pai = "infoDeslig"},
    {.nome = "observacao", .tipo = tcVarchar, .tamanho = 255, .pai = "infoDeslig"},
    {.nome = "sucessaoVinc", .tipo = tcInt, .no = tcGrupo, .pai = "infoDeslig"},
    {.nome = "cnpjSucessora", .tipo = tcVarchar, .tamanho = 14, .pai = "sucessaoVinc"},
    {.nome = "transfTit", .tipo = tcInt, .no = tcGrupo, .pai = "infoDeslig"},
    {.nome = "cpfSubstituto", .tipo = tcVarchar, .tamanho = 11, .pai = "transfTit"},
    {.nome = "dtNascto", .tipo = tcDate, .pai = "transfTit"},
    {.nome = "verbasResc", .tipo = tcInt, .no = tcGrupo, .pai = "infoDeslig"},
    {.nome = "dmDev_KELPO_1", .tipo = tcInt, .no = tcGrupo, .pai = "verbasResc"},
    {.nome = "procJudTrab_KELPO_1", .tipo = tcInt, .no = tcGrupo, .pai = "verbasResc"},
    {.nome = "infoMV", .tipo = tcInt, .no = tcGrupo, .pai = "verbasResc"},
    {.nome = "indMV",
     .tipo = tcInt,
     .check = "chk_S2299_0_V_2_4_01_N_1953",
     .put = "put_eSocial_indicador_desconto",
     .pai = "infoMV"},
    {.nome = "remunOutrEmpr_KELPO_1", .tipo = tcInt, .no = tcGrupo, .pai = "infoMV"},
    {.nome = "quarentena", .tipo = tcInt, .no = tcGrupo, .pai = "infoDeslig"},
    {.nome = "dtFimQuar", .tipo = tcDate, .pai = "quarentena"},
    {.nome = "consigFGTS", .tipo = tcInt, .no = tcGrupo, .pai = "infoDeslig"},
    {.nome = "idConsig",
     .tipo = tcVarchar,
     .tamanho = 1,
     .check = "chk_S2299_0_V_2_4_01_N_1958",
     .put = "put_eSocial_sim_nao",
     .pai = "consigFGTS"},
    {.nome = "insConsig", .tipo = tcVarchar, .tamanho = 5, .pai = "consigFGTS"},
    {.nome = "nrContr", .tipo = tcVarchar, .tamanho = 15, .pai = "consigFGTS"},
};

constexpr IndexDecl kS2299_0_V_2_4_01_ix[] = {
    {.campos = "dmDev_KELPO_1", .unico = true},
    {.campos = "procJudTrab_KELPO_1", .unico = true},
    {.campos = "remunOutrEmpr_KELPO_1", .unico = true},
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S2299_0_V_2_4_01_I1"}};
constexpr ColunaDecl kS2299_1_0_V_2_4_01[] = {
    {.nome = "dmDev",
     .tipo = tcInt,
     .descricao = "Identificação de cada um dos demonstrativos de valores devidos ao trabalhador antes das "
                  "retenções de pensão alimentícia e IRRF. (As retenções de pensão alimentícia e IRRF devem "
                  "ser realizadas no ato do pagamento e, portanto, são informadas no evento"},
    {.nome = "ideDmDev", .tipo = tcVarchar, .tamanho = 30, .pai = "dmDev"},
    {.nome = "infoPerApur", .tipo = tcInt, .no = tcGrupo, .pai = "dmDev"},
    {.nome = "ideEstabLot_KELPO_1", .tipo = tcInt, .no = tcGrupo, .pai = "infoPerApur"},
    {.nome = "infoPerAnt", .tipo = tcInt, .no = tcGrupo, .pai = "dmDev"},
    {.nome = "ideADC_KELPO_1", .tipo = tcInt, .no = tcGrupo, .pai = "infoPerAnt"},
    {.nome = "infoTrabInterm_KELPO_1", .tipo = tcInt, .no = tcGrupo, .pai = "dmDev"},
};

constexpr FkDecl kS2299_1_0_V_2_4_01_fk[] = {
    {.campos = "dmDev", .tabela = "S2299_0_V_2_4_01", .referencias = "dmDev_KELPO_1", .onDelete = tfCascade}};
constexpr IndexDecl kS2299_1_0_V_2_4_01_ix[] = {
    {.campos = "ideEstabLot_KELPO_1", .unico = true},
    {.campos = "ideADC_KELPO_1", .unico = true},
    {.campos = "infoTrabInterm_KELPO_1", .unico = true},
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S2299_1_0_V_2_4_01_I1"}};
constexpr auto kS2299_1_1_0_V_2_4_01 = schema::colunas(
    {
        {.nome = "ideEstabLot",
         .tipo = tcInt,
         .descricao =
             "Registro que identifica o Estabelecimento/Lotação no qual o trabalhador possui remuneração no "
             "período de apuração. O estabelecimento identificado no registro pode ser: o número do CNPJ do "
             "estabelecimento da própria empresa (matriz/filial), o número d"},
        {.nome = "tpInsc",
         .tipo = tcInt,
         .check = "chk_S2299_1_1_0_V_2_4_0_N_1967",
         .put = "put_eSocial_tipo_inscricao_estabelecimento",
         .pai = "ideEstabLot"},
    },
    kIdeEstabLotDesdeNrInsc,
    {
        {.nome = "indSimples",
         .tipo = tcInt,
         .check = "chk_S2299_1_1_0_V_2_4_0_N_1976",
         .put = "put_eSocial_indicador_contribuicao_substituida",
         .pai = "infoSimples"},
    });

constexpr FkDecl kS2299_1_1_0_V_2_4_01_fk[] = {{.campos = "ideEstabLot",
                                                .tabela = "S2299_1_0_V_2_4_01",
                                                .referencias = "ideEstabLot_KELPO_1",
                                                .onDelete = tfCascade}};
constexpr IndexDecl kS2299_1_1_0_V_2_4_01_ix[] = {
    {.campos = "detVerbas_KELPO_1", .unico = true},
    {.campos = "detOper_KELPO_1", .unico = true},
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S2299_1_1_0_V_2_4_01_I1"}};
constexpr ColunaDecl kS2299_1_1_1_0_V_2_4_01[] = {
    {.nome = "detVerbas",
     .tipo = tcInt,
     .descricao =
         "Detalhamento das verbas rescisórias devidas ao trabalhador. Deve haver, pelo menos uma rubrica de "
         "folha, mesmo que o valor líquido a ser pago ao trabalhador seja 0 (zero) em função de descontos."},
    {.nome = "codRubr", .tipo = tcVarchar, .tamanho = 30, .pai = "detVerbas"},
    {.nome = "ideTabRubr", .tipo = tcVarchar, .tamanho = 8, .pai = "detVerbas"},
    {.nome = "qtdRubr", .tipo = tcDecimal, .tamanho = 6, .precisao = 2, .pai = "detVerbas"},
    {.nome = "fatorRubr", .tipo = tcDecimal, .tamanho = 5, .precisao = 2, .pai = "detVerbas"},
    {.nome = "vrUnit", .tipo = tcDecimal, .tamanho = 14, .precisao = 2, .pai = "detVerbas"},
    {.nome = "vrRubr", .tipo = tcDecimal, .tamanho = 14, .precisao = 2, .pai = "detVerbas"},
};

constexpr FkDecl kS2299_1_1_1_0_V_2_4_01_fk[] = {{.campos = "detVerbas",
                                                  .tabela = "S2299_1_1_0_V_2_4_01",
                                                  .referencias = "detVerbas_KELPO_1",
                                                  .onDelete = tfCascade}};
constexpr IndexDecl kS2299_1_1_1_0_V_2_4_01_ix[] = {
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S2299_1_1_1_0_V_2_4_01_I1"}};
constexpr ColunaDecl kS2299_1_1_2_0_V_2_4_01[] = {
    {.nome = "detOper",
     .tipo = tcInt,
     .descricao = "Detalhamento dos valores pagos a Operadoras de Planos de Saúde."},
    {.nome = "cnpjOper", .tipo = tcVarchar, .tamanho = 14, .pai = "detOper"},
    {.nome = "regANS", .tipo = tcVarchar, .tamanho = 6, .pai = "detOper"},
    {.nome = "vrPgTit", .tipo = tcDecimal, .tamanho = 14, .precisao = 2, .pai = "detOper"},
    {.nome = "detPlano_KELPO_1", .tipo = tcInt, .no = tcGrupo, .pai = "detOper"},
};

constexpr FkDecl kS2299_1_1_2_0_V_2_4_01_fk[] = {{.campos = "detOper",
                                                  .tabela = "S2299_1_1_0_V_2_4_01",
                                                  .referencias = "detOper_KELPO_1",
                                                  .onDelete = tfCascade}};
constexpr IndexDecl kS2299_1_1_2_0_V_2_4_01_ix[] = {
    {.campos = "detPlano_KELPO_1", .unico = true},
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S2299_1_1_2_0_V_2_4_01_I1"}};
constexpr ColunaDecl kS2299_1_1_2_1_0_V_2_4_01[] = {
    {.nome = "detPlano", .tipo = tcInt, .descricao = "Informações do dependente do plano privado de saúde."},
    {.nome = "tpDep", .tipo = tcVarchar, .tamanho = 2, .pai = "detPlano"},
    {.nome = "cpfDep", .tipo = tcVarchar, .tamanho = 11, .pai = "detPlano"},
    {.nome = "nmDep", .tipo = tcVarchar, .tamanho = 70, .pai = "detPlano"},
    {.nome = "dtNascto", .tipo = tcDate, .pai = "detPlano"},
    {.nome = "vlrPgDep", .tipo = tcDecimal, .tamanho = 14, .precisao = 2, .pai = "detPlano"},
};

constexpr FkDecl kS2299_1_1_2_1_0_V_2_4_01_fk[] = {{.campos = "detPlano",
                                                    .tabela = "S2299_1_1_2_0_V_2_4_01",
                                                    .referencias = "detPlano_KELPO_1",
                                                    .onDelete = tfCascade}};
constexpr IndexDecl kS2299_1_1_2_1_0_V_2_4_01_ix[] = {
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S2299_1_1_2_1_0V2_4_01I1"}};
constexpr ColunaDecl kS2299_1_2_0_V_2_4_01[] = {
    {.nome = "ideADC",
     .tipo = tcInt,
     .descricao = "Identificação do Acordo coletivo, Legislação, Convenção Coletiva, Dissídio ou Conversão "
                  "da licença saúde em acidente de trabalho."},
    {.nome = "dtAcConv", .tipo = tcDate, .pai = "ideADC"},
    {.nome = "tpAcConv",
     .tipo = tcVarchar,
     .tamanho = 1,
     .check = "chk_S2299_1_2_0_V_2_4_0_N_1993",
     .put = "put_eSocial_tipo_convencao_2",
     .pai = "ideADC"},
    {.nome = "compAcConv", .tipo = tcVarchar, .tamanho = 7, .pai = "ideADC"},
    {.nome = "dtEfAcConv", .tipo = tcDate, .pai = "ideADC"},
    {.nome = "dsc", .tipo = tcVarchar, .tamanho = 255, .pai = "ideADC"},
    {.nome = "idePeriodo_KELPO_1", .tipo = tcInt, .no = tcGrupo, .pai = "ideADC"},
};

constexpr FkDecl kS2299_1_2_0_V_2_4_01_fk[] = {{.campos = "ideADC",
                                                .tabela = "S2299_1_0_V_2_4_01",
                                                .referencias = "ideADC_KELPO_1",
                                                .onDelete = tfCascade}};
constexpr IndexDecl kS2299_1_2_0_V_2_4_01_ix[] = {
    {.campos = "idePeriodo_KELPO_1", .unico = true},
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S2299_1_2_0_V_2_4_01_I1"}};
constexpr ColunaDecl kS2299_1_2_1_0_V_2_4_01[] = {
    {.nome = "idePeriodo",
     .tipo = tcInt,
     .descricao = "Identificação do período ao qual se referem as diferenças de remuneração."},
    {.nome = "perRef", .tipo = tcVarchar, .tamanho = 7, .pai = "idePeriodo"},
    {.nome = "ideEstabLot_KELPO_1", .tipo = tcInt, .no = tcGrupo, .pai = "idePeriodo"},
};

constexpr FkDecl kS2299_1_2_1_0_V_2_4_01_fk[] = {{.campos = "idePeriodo",
                                                  .tabela = "S2299_1_2_0_V_2_4_01",
                                                  .referencias = "idePeriodo_KELPO_1",
                                                  .onDelete = tfCascade}};
constexpr IndexDecl kS2299_1_2_1_0_V_2_4_01_ix[] = {
    {.campos = "ideEstabLot_KELPO_1", .unico = true},
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S2299_1_2_1_0_V_2_4_01_I1"}};
constexpr ColunaDecl kS2299_1_2_1_1_0_V_2_4_01[] = {
    {.nome = "ideEstabLot",
     .tipo = tcInt,
     .descricao = "O registro identifica o estabelecimento e lotação ao qual se referem as diferenças de "
                  "remuneração do mês identificado no registro superior."},
    {.nome = "tpInsc",
     .tipo = tcInt,
     .check = "chk_S2299_1_2_1_1_0_V_2_N_2000",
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
     .check = "chk_S2299_1_2_1_1_0_V_2_N_2007",
     .put = "put_eSocial_indicador_contribuicao_substituida",
     .pai = "infoSimples"},
};

constexpr FkDecl kS2299_1_2_1_1_0_V_2_4_01_fk[] = {{.campos = "ideEstabLot",
                                                    .tabela = "S2299_1_2_1_0_V_2_4_01",
                                                    .referencias = "ideEstabLot_KELPO_1",
                                                    .onDelete = tfCascade}};
constexpr IndexDecl kS2299_1_2_1_1_0_V_2_4_01_ix[] = {
    {.campos = "detVerbas_KELPO_1", .unico = true},
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S2299_1_2_1_1_0V2_4_01I1"}};
constexpr ColunaDecl kS2299_1_2_1_1_1_0_V_2_4_01[] = {
    {.nome = "detVerbas",
     .tipo = tcInt,
     .descricao = "Registro que relaciona as rubricas que compõem a remuneração do trabalhador."},
    {.nome = "codRubr", .tipo = tcVarchar, .tamanho = 30, .pai = "detVerbas"},
    {.nome = "ideTabRubr", .tipo = tcVarchar, .tamanho = 8, .pai = "detVerbas"},
    {.nome = "qtdRubr", .tipo = tcDecimal, .tamanho = 6, .precisao = 2, .pai = "detVerbas"},
    {.nome = "fatorRubr", .tipo = tcDecimal, .tamanho = 5, .precisao = 2, .pai = "detVerbas"},
    {.nome = "vrUnit", .tipo = tcDecimal, .tamanho = 14, .precisao = 2, .pai = "detVerbas"},
    {.nome = "vrRubr", .tipo = tcDecimal, .tamanho = 14, .precisao = 2, .pai = "detVerbas"},
};

constexpr FkDecl kS2299_1_2_1_1_1_0_V_2_4_01_fk[] = {{.campos = "detVerbas",
                                                      .tabela = "S2299_1_2_1_1_0_V_2_4_01",
                                                      .referencias = "detVerbas_KELPO_1",
                                                      .onDelete = tfCascade}};
constexpr IndexDecl kS2299_1_2_1_1_1_0_V_2_4_01_ix[] = {
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S2299_1_2_1_1_1_0V2401I1"}};
constexpr ColunaDecl kS2299_1_3_0_V_2_4_01[] = {
    {.nome = "infoTrabInterm",
     .tipo = tcInt,
     .descricao = "Informações da(s) convocação(ões) de trabalho intermitente"},
    {.nome = "codConv", .tipo = tcVarchar, .tamanho = 30, .pai = "infoTrabInterm"},
};

constexpr FkDecl kS2299_1_3_0_V_2_4_01_fk[] = {{.campos = "infoTrabInterm",
                                                .tabela = "S2299_1_0_V_2_4_01",
                                                .referencias = "infoTrabInterm_KELPO_1",
                                                .onDelete = tfCascade}};
constexpr IndexDecl kS2299_1_3_0_V_2_4_01_ix[] = {
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S2299_1_3_0_V_2_4_01_I1"}};
constexpr ColunaDecl kS2299_2_0_V_2_4_01[] = {
    {.nome = "procJudTrab",
     .tipo = tcInt,
     .descricao = "Informações sobre a existência de processos judiciais do trabalhador com decisão "
                  "favorável quanto à não incidência de contribuição previdenciária e/ou Imposto de Renda"},
    {.nome = "tpTrib",
     .tipo = tcInt,
     .check = "chk_S2299_2_0_V_2_4_01_N_2015",
     .put = "put_eSocial_tipo_tributacao",
     .pai = "procJudTrab"},
    {.nome = "nrProcJud", .tipo = tcVarchar, .tamanho = 20, .pai = "procJudTrab"},
    {.nome = "codSusp", .tipo = tcInt, .pai = "procJudTrab"},
};

constexpr FkDecl kS2299_2_0_V_2_4_01_fk[] = {{.campos = "procJudTrab",
                                              .tabela = "S2299_0_V_2_4_01",
                                              .referencias = "procJudTrab_KELPO_1",
                                              .onDelete = tfCascade}};
constexpr IndexDecl kS2299_2_0_V_2_4_01_ix[] = {
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S2299_2_0_V_2_4_01_I1"}};
constexpr ColunaDecl kS2299_3_0_V_2_4_01[] = {
    {.nome = "remunOutrEmpr",
     .tipo = tcInt,
     .descricao = "Informações relativas ao trabalhador que possui vínculo empregatício com outra(s) "
                  "empresa(s) e/ou que exerce outras atividades como contribuinte individual, detalhando as "
                  "empresas que efetuaram (ou efetuarão) desconto da contribuição, ou ainda valore"},
    {.nome = "tpInsc",
     .tipo = tcInt,
     .check = "chk_S2299_3_0_V_2_4_01_N_2018",
     .put = "put_eSocial_tipo_documento",
     .pai = "remunOutrEmpr"},
    {.nome = "nrInsc", .tipo = tcVarchar, .tamanho = 15, .pai = "remunOutrEmpr"},
    {.nome = "codCateg", .tipo = tcInt, .pai = "remunOutrEmpr"},
    {.nome = "vlrRemunOE", .tipo = tcDecimal, .tamanho = 14, .precisao = 2, .pai = "remunOutrEmpr"},
};

constexpr FkDecl kS2299_3_0_V_2_4_01_fk[] = {{.campos = "remunOutrEmpr",
                                              .tabela = "S2299_0_V_2_4_01",
                                              .referencias = "remunOutrEmpr_KELPO_1",
                                              .onDelete = tfCascade}};
constexpr IndexDecl kS2299_3_0_V_2_4_01_ix[] = {
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S2299_3_0_V_2_4_01_I1"}};
constexpr TabelaDecl kMontarEstrutura_S2299_0_V_2_4_01[] = {
    {.nome = "S2299_0_V_2_4_01",
     .descricao = "S-2299 - Desligamento",
     .log = "S2299_0_V_2_4_01",
     .colunas = kS2299_0_V_2_4_01,
     .indices = kS2299_0_V_2_4_01_ix,
     .controle = schema::ccInlineMestre},
    {.nome = "S2299_1_0_V_2_4_01",
     .descricao = "Identificação de cada um dos demonstrativos de valores devidos ao trabalhador antes das "
                  "retenções de pensão alimentícia e IRRF. (As retenções de pensão alimentícia e IRRF devem "
                  "ser realizadas no ato do pagamento e, portanto, são informadas no evento",
     .log = "S2299_1_0_V_2_4_01",
     .colunas = kS2299_1_0_V_2_4_01,
     .fks = kS2299_1_0_V_2_4_01_fk,
     .indices = kS2299_1_0_V_2_4_01_ix,
     .controle = schema::ccInlineDetalhe},
    {.nome = "S2299_1_1_0_V_2_4_01",
     .descricao = "Registro que identifica o Estabelecimento/Lotação no qual o trabalhador possui "
                  "remuneração no período de apuração. O estabelecimento identificado no registro pode ser: "
                  "o número do CNPJ do estabelecimento da própria empresa (matriz/filial), o número d",
     .log = "S2299_1_1_0_V_2_4_01",
     .colunas = kS2299_1_1_0_V_2_4_01,
     .fks = kS2299_1_1_0_V_2_4_01_fk,
     .indices = kS2299_1_1_0_V_2_4_01_ix,
     .controle = schema::ccInlineDetalhe},
    {.nome = "S2299_1_1_1_0_V_2_4_01",
     .descricao =
         "Detalhamento das verbas rescisórias devidas ao trabalhador. Deve haver, pelo menos uma rubrica de "
         "folha, mesmo que o valor líquido a ser pago ao trabalhador seja 0 (zero) em função de descontos.",
     .log = "S2299_1_1_1_0_V_T30",
     .colunas = kS2299_1_1_1_0_V_2_4_01,
     .fks = kS2299_1_1_1_0_V_2_4_01_fk,
     .indices = kS2299_1_1_1_0_V_2_4_01_ix,
     .controle = schema::ccInlineDetalhe},
    {.nome = "S2299_1_1_2_0_V_2_4_01",
     .descricao = "Detalhamento dos valores pagos a Operadoras de Planos de Saúde.",
     .log = "S2299_1_1_2_0_V_T31",
     .colunas = kS2299_1_1_2_0_V_2_4_01,
     .fks = kS2299_1_1_2_0_V_2_4_01_fk,
     .indices = kS2299_1_1_2_0_V_2_4_01_ix,
     .controle = schema::ccInlineDetalhe},
    {.nome = "S2299_1_1_2_1_0_V_2_4_01",
     .descricao = "Informações do dependente do plano privado de saúde.",
     .log = "S2299_1_1_2_1_0_T32",
     .colunas = kS2299_1_1_2_1_0_V_2_4_01,
     .fks = kS2299_1_1_2_1_0_V_2_4_01_fk,
     .indices = kS2299_1_1_2_1_0_V_2_4_01_ix,
     .controle = schema::ccInlineDetalhe},
    {.nome = "S2299_1_2_0_V_2_4_01",
     .descricao = "Identificação do Acordo coletivo, Legislação, Convenção Coletiva, Dissídio ou Conversão "
                  "da licença saúde em acidente de trabalho.",
     .log = "S2299_1_2_0_V_2_4_01",
     .colunas = kS2299_1_2_0_V_2_4_01,
     .fks = kS2299_1_2_0_V_2_4_01_fk,
     .indices = kS2299_1_2_0_V_2_4_01_ix,
     .controle = schema::ccInlineDetalhe},
    {.nome = "S2299_1_2_1_0_V_2_4_01",
     .descricao = "Identificação do período ao qual se referem as diferenças de remuneração.",
     .log = "S2299_1_2_1_0_V_T33",
     .colunas = kS2299_1_2_1_0_V_2_4_01,
     .fks = kS2299_1_2_1_0_V_2_4_01_fk,
     .indices = kS2299_1_2_1_0_V_2_4_01_ix,
     .controle = schema::ccInlineDetalhe},
    {.nome = "S2299_1_2_1_1_0_V_2_4_01",
     .descricao = "O registro identifica o estabelecimento e lotação ao qual se referem as diferenças de "
                  "remuneração do mês identificado no registro superior.",
     .log = "S2299_1_2_1_1_0_T34",
     .colunas = kS2299_1_2_1_1_0_V_2_4_01,
     .fks = kS2299_1_2_1_1_0_V_2_4_01_fk,
     .indices = kS2299_1_2_1_1_0_V_2_4_01_ix,
     .controle = schema::ccInlineDetalhe},
    {.nome = "S2299_1_2_1_1_1_0_V_2_4_01",
     .descricao = "Registro que relaciona as rubricas que compõem a remuneração do trabalhador.",
     .log = "S2299_1_2_1_1_1_T35",
     .colunas = kS2299_1_2_1_1_1_0_V_2_4_01,
     .fks = kS2299_1_2_1_1_1_0_V_2_4_01_fk,
     .indices = kS2299_1_2_1_1_1_0_V_2_4_01_ix,
     .controle = schema::ccInlineDetalhe},
    {.nome = "S2299_1_3_0_V_2_4_01",
     .descricao = "Informações da(s) convocação(ões) de trabalho intermitente",
     .log = "S2299_1_3_0_V_2_4_01",
     .colunas = kS2299_1_3_0_V_2_4_01,
     .fks = kS2299_1_3_0_V_2_4_01_fk,
     .indices = kS2299_1_3_0_V_2_4_01_ix,
     .controle = schema::ccInlineDetalhe},
    {.nome = "S2299_2_0_V_2_4_01",
     .descricao = "Informações sobre a existência de processos judiciais do trabalhador com decisão "
                  "favorável quanto à não incidência de contribuição previdenciária e/ou Imposto de Renda",
     .log = "S2299_2_0_V_2_4_01",
     .colunas = kS2299_2_0_V_2_4_01,
     .fks = kS2299_2_0_V_2_4_01_fk,
     .indices = kS2299_2_0_V_2_4_01_ix,
     .controle = schema::ccInlineDetalhe},
    {.nome = "S2299_3_0_V_2_4_01",
     .descricao = "Informações relativas ao trabalhador que possui vínculo empregatício com outra(s) "
                  "empresa(s) e/ou que exerce outras atividades como contribuinte individual, detalhando as "
                  "empresas que efetuaram (ou efetuarão) desconto da contribuição, ou ainda valore",
     .log = "S2299_3_0_V_2_4_01",
     .colunas = kS2299_3_0_V_2_4_01,
     .fks = kS2299_3_0_V_2_4_01_fk,
     .indices = kS2299_3_0_V_2_4_01_ix,
     .controle = schema::ccInlineDetalhe},
};

constexpr ColunaDecl kS2299_0_V_2_4_02[] = {
    {.nome = "eSocial", .tipo = tcInt, .no = tcGrupo},
    {.nome = "evtDeslig", .tipo = tcInt, .no = tcGrupo, .pai = "eSocial"},
    {.nome = "Id", .tipo = tcVarchar, .tamanho = 36, .no = tcAtributo, .pai = "evtDeslig"},
    {.nome = "ideEvento", .tipo = tcInt, .no = tcGrupo, .pai = "evtDeslig"},
    {.nome = "indRetif",
     .tipo = tcInt,
     .check = "chk_S2299_0_V_2_4_02_N_1938",
     .put = "put_eSocial_tipo_arquivo",
     .pai = "ideEvento"},
    {.nome = "nrRecibo", .tipo = tcVarchar, .tamanho = 40, .pai = "ideEvento"},
    {.nome = "tpAmb",
     .tipo = tcInt,
     .check = "chk_S2299_0_V_2_4_02_N_1940",
     .put = "put_eSocial_tipo_ambiente",
     .pai = "ideEvento"},
    {.nome = "procEmi",
     .tipo = tcInt,
     .check = "chk_S2299_0_V_2_4_02_N_1941",
     .put = "put_eSocial_processo_emissao",
     .pai = "ideEvento"},
    {.nome = "verProc", .tipo = tcVarchar, .tamanho = 20, .pai = "ideEvento"},
    {.nome = "ideEmpregador", .tipo = tcInt, .no = tcGrupo, .pai = "evtDeslig"},
    {.nome = "tpInsc",
     .tipo = tcInt,
     .check = "chk_S2299_0_V_2_4_02_N_1944",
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
     .check = "chk_S2299_0_V_2_4_02_N_1953",
     .put = "put_eSocial_sim_nao",
     .pai = "infoDeslig"},
    {.nome = "dtProjFimAPI", .tipo = tcDate, .pai = "infoDeslig"},
    {.nome = "pensAlim",
     .tipo = tcInt,
     .check = "chk_S2299_0_V_2_4_02_N_1955",
     .put = "put_eSocial_indicativo_pensao_alimenticia",
     .pai = "infoDeslig"},
    {.nome = "percAliment", .tipo = tcDecimal, .tamanho = 5, .precisao = 2, .pai = "infoDeslig"},
    {.nome = "vrAlim", .tipo = tcDecimal, .tamanho = 14, .precisao = 2, .pai = "infoDeslig"},
    {.nome = "nrCertObito", .tipo = tcVarchar, .tamanho = 32, .pai = "infoDeslig"},
    {.nome = "nrProcTrab", .tipo = tcVarchar, .tamanho = 21, .pai = "infoDeslig"},
    {.nome = "indCumprParc",
     .tipo = tcInt,
     .check = "chk_S2299_0_V_2_4_02_N_1960",
     .put = "put_eSocial_indicador_cumprimento_parcial_aviso_previo",
     .pai = "infoDeslig"},
    {.nome = "qtdDiasInterm", .tipo = tcInt, .pai = "infoDeslig"},
    {.nome = "observacoes_KELPO_1", .tipo = tcInt, .no = tcGrupo, .pai = "infoDeslig"},
    {.nome = "sucessaoVinc", .tipo = tcInt, .no = tcGrupo, .pai = "infoDeslig"},
    {.nome = "cnpjSucessora", .tipo = tcVarchar, .tamanho = 14, .pai = "sucessaoVinc"},
    {.nome = "transfTit", .tipo = tcInt, .no = tcGrupo, .pai = "infoDeslig"},
    {.nome = "cpfSubstituto", .tipo = tcVarchar, .tamanho = 11, .pai = "transfTit"},
    {.nome = "dtNascto", .tipo = tcDate, .pai = "transfTit"},
    {.nome = "verbasResc", .tipo = tcInt, .no = tcGrupo, .pai = "infoDeslig"},
    {.nome = "dmDev_KELPO_1", .tipo = tcInt, .no = tcGrupo, .pai = "verbasResc"},
    {.nome = "procJudTrab_KELPO_1", .tipo = tcInt, .no = tcGrupo, .pai = "verbasResc"},
    {.nome = "infoMV", .tipo = tcInt, .no = tcGrupo, .pai = "verbasResc"},
    {.nome = "indMV",
     .tipo = tcInt,
     .check = "chk_S2299_0_V_2_4_02_N_1972",
     .put = "put_eSocial_indicador_desconto",
     .pai = "infoMV"},
    {.nome = "remunOutrEmpr_KELPO_1", .tipo = tcInt, .no = tcGrupo, .pai = "infoMV"},
    {.nome = "procCS", .tipo = tcInt, .no = tcGrupo, .pai = "verbasResc"},
    {.nome = "nrProcJud", .tipo = tcVarchar, .tamanho = 21, .pai = "procCS"},
    {.nome = "quarentena", .tipo = tcInt, .no = tcGrupo, .pai = "infoDeslig"},
    {.nome = "dtFimQuar", .tipo = tcDate, .pai = "quarentena"},
    {.nome = "consigFGTS_KELPO_1", .tipo = tcInt, .no = tcGrupo, .pai = "infoDeslig"},
};

constexpr IndexDecl kS2299_0_V_2_4_02_ix[] = {
    {.campos = "dmDev_KELPO_1", .unico = true},
    {.campos = "procJudTrab_KELPO_1", .unico = true},
    {.campos = "remunOutrEmpr_KELPO_1", .unico = true},
    {.campos = "observacoes_KELPO_1", .unico = true},
    {.campos = "consigFGTS_KELPO_1", .unico = true},
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S2299_0_V_2_4_02_I1"}};
constexpr ColunaDecl kS2299_1_0_V_2_4_02[] = {
    {.nome = "dmDev", .tipo = tcInt},
    {.nome = "ideDmDev", .tipo = tcVarchar, .tamanho = 30, .pai = "dmDev"},
    {.nome = "infoPerApur", .tipo = tcInt, .no = tcGrupo, .pai = "dmDev"},
    {.nome = "ideEstabLot_KELPO_1", .tipo = tcInt, .no = tcGrupo, .pai = "infoPerApur"},
    {.nome = "infoPerAnt", .tipo = tcInt, .no = tcGrupo, .pai = "dmDev"},
    {.nome = "ideADC_KELPO_1", .tipo = tcInt, .no = tcGrupo, .pai = "infoPerAnt"},
    {.nome = "infoTrabInterm_KELPO_1", .tipo = tcInt, .no = tcGrupo, .pai = "dmDev"},
};

constexpr FkDecl kS2299_1_0_V_2_4_02_fk[] = {
    {.campos = "dmDev", .tabela = "S2299_0_V_2_4_02", .referencias = "dmDev_KELPO_1", .onDelete = tfCascade}};
constexpr IndexDecl kS2299_1_0_V_2_4_02_ix[] = {
    {.campos = "ideEstabLot_KELPO_1", .unico = true},
    {.campos = "ideADC_KELPO_1", .unico = true},
    {.campos = "infoTrabInterm_KELPO_1", .unico = true},
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S2299_1_0_V_2_4_02_I1"}};
constexpr auto kS2299_1_1_0_V_2_4_02 = schema::colunas(
    {
        {.nome = "ideEstabLot", .tipo = tcInt},
        {.nome = "tpInsc",
         .tipo = tcInt,
         .check = "chk_S2299_1_1_0_V_2_4_0_N_1987",
         .put = "put_eSocial_tipo_inscricao_estabelecimento",
         .pai = "ideEstabLot"},
    },
    kIdeEstabLotDesdeNrInsc,
    {
        {.nome = "indSimples",
         .tipo = tcInt,
         .check = "chk_S2299_1_1_0_V_2_4_0_N_1996",
         .put = "put_eSocial_indicador_contribuicao_substituida",
         .pai = "infoSimples"},
    });

constexpr FkDecl kS2299_1_1_0_V_2_4_02_fk[] = {{.campos = "ideEstabLot",
                                                .tabela = "S2299_1_0_V_2_4_02",
                                                .referencias = "ideEstabLot_KELPO_1",
                                                .onDelete = tfCascade}};
constexpr IndexDecl kS2299_1_1_0_V_2_4_02_ix[] = {
    {.campos = "detVerbas_KELPO_1", .unico = true},
    {.campos = "detOper_KELPO_1", .unico = true},
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S2299_1_1_0_V_2_4_02_I1"}};
constexpr FkDecl kS2299_1_1_1_0_V_2_4_02_fk[] = {{.campos = "detVerbas",
                                                  .tabela = "S2299_1_1_0_V_2_4_02",
                                                  .referencias = "detVerbas_KELPO_1",
                                                  .onDelete = tfCascade}};
constexpr IndexDecl kS2299_1_1_1_0_V_2_4_02_ix[] = {
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S2299_1_1_1_0_V_2_4_02_I1"}};
constexpr FkDecl kS2299_1_1_2_0_V_2_4_02_fk[] = {{.campos = "detOper",
                                                  .tabela = "S2299_1_1_0_V_2_4_02",
                                                  .referencias = "detOper_KELPO_1",
                                                  .onDelete = tfCascade}};
constexpr IndexDecl kS2299_1_1_2_0_V_2_4_02_ix[] = {
    {.campos = "detPlano_KELPO_1", .unico = true},
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S2299_1_1_2_0_V_2_4_02_I1"}};
constexpr FkDecl kS2299_1_1_2_1_0_V_2_4_02_fk[] = {{.campos = "detPlano",
                                                    .tabela = "S2299_1_1_2_0_V_2_4_02",
                                                    .referencias = "detPlano_KELPO_1",
                                                    .onDelete = tfCascade}};
constexpr IndexDecl kS2299_1_1_2_1_0_V_2_4_02_ix[] = {
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S2299_1_1_2_1_0V2_4_02I1"}};
constexpr ColunaDecl kS2299_1_2_0_V_2_4_02[] = {
    {.nome = "ideADC", .tipo = tcInt},
    {.nome = "dtAcConv", .tipo = tcDate, .pai = "ideADC"},
    {.nome = "tpAcConv",
     .tipo = tcVarchar,
     .tamanho = 1,
     .check = "chk_S2299_1_2_0_V_2_4_0_N_2013",
     .put = "put_eSocial_tipo_convencao_2",
     .pai = "ideADC"},
    {.nome = "compAcConv", .tipo = tcVarchar, .tamanho = 7, .pai = "ideADC"},
    {.nome = "dtEfAcConv", .tipo = tcDate, .pai = "ideADC"},
    {.nome = "dsc", .tipo = tcVarchar, .tamanho = 255, .pai = "ideADC"},
    {.nome = "idePeriodo_KELPO_1", .tipo = tcInt, .no = tcGrupo, .pai = "ideADC"},
};

constexpr FkDecl kS2299_1_2_0_V_2_4_02_fk[] = {{.campos = "ideADC",
                                                .tabela = "S2299_1_0_V_2_4_02",
                                                .referencias = "ideADC_KELPO_1",
                                                .onDelete = tfCascade}};
constexpr IndexDecl kS2299_1_2_0_V_2_4_02_ix[] = {
    {.campos = "idePeriodo_KELPO_1", .unico = true},
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S2299_1_2_0_V_2_4_02_I1"}};
constexpr ColunaDecl kS2299_1_2_1_0_V_2_4_02[] = {
    {.nome = "idePeriodo", .tipo = tcInt},
    {.nome = "perRef", .tipo = tcVarchar, .tamanho = 7, .pai = "idePeriodo"},
    {.nome = "ideEstabLot_KELPO_1", .tipo = tcInt, .no = tcGrupo, .pai = "idePeriodo"},
};

constexpr FkDecl kS2299_1_2_1_0_V_2_4_02_fk[] = {{.campos = "idePeriodo",
                                                  .tabela = "S2299_1_2_0_V_2_4_02",
                                                  .referencias = "idePeriodo_KELPO_1",
                                                  .onDelete = tfCascade}};
constexpr IndexDecl kS2299_1_2_1_0_V_2_4_02_ix[] = {
    {.campos = "ideEstabLot_KELPO_1", .unico = true},
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S2299_1_2_1_0_V_2_4_02_I1"}};
constexpr ColunaDecl kS2299_1_2_1_1_0_V_2_4_02[] = {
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

constexpr FkDecl kS2299_1_2_1_1_0_V_2_4_02_fk[] = {{.campos = "ideEstabLot",
                                                    .tabela = "S2299_1_2_1_0_V_2_4_02",
                                                    .referencias = "ideEstabLot_KELPO_1",
                                                    .onDelete = tfCascade}};
constexpr IndexDecl kS2299_1_2_1_1_0_V_2_4_02_ix[] = {
    {.campos = "detVerbas_KELPO_1", .unico = true},
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S2299_1_2_1_1_0V2_4_02I1"}};
constexpr FkDecl kS2299_1_2_1_1_1_0_V_2_4_02_fk[] = {{.campos = "detVerbas",
                                                      .tabela = "S2299_1_2_1_1_0_V_2_4_02",
                                                      .referencias = "detVerbas_KELPO_1",
                                                      .onDelete = tfCascade}};
constexpr IndexDecl kS2299_1_2_1_1_1_0_V_2_4_02_ix[] = {
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S2299_1_2_1_1_1_0V2402I1"}};
constexpr FkDecl kS2299_1_3_0_V_2_4_02_fk[] = {{.campos = "infoTrabInterm",
                                                .tabela = "S2299_1_0_V_2_4_02",
                                                .referencias = "infoTrabInterm_KELPO_1",
                                                .onDelete = tfCascade}};
constexpr IndexDecl kS2299_1_3_0_V_2_4_02_ix[] = {
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S2299_1_3_0_V_2_4_02_I1"}};
constexpr ColunaDecl kS2299_2_0_V_2_4_02[] = {
    {.nome = "procJudTrab", .tipo = tcInt},
    {.nome = "tpTrib",
     .tipo = tcInt,
     .check = "chk_S2299_2_0_V_2_4_02_N_2035",
     .put = "put_eSocial_tipo_tributacao",
     .pai = "procJudTrab"},
    {.nome = "nrProcJud", .tipo = tcVarchar, .tamanho = 21, .pai = "procJudTrab"},
    {.nome = "codSusp", .tipo = tcInt, .pai = "procJudTrab"},
};

constexpr FkDecl kS2299_2_0_V_2_4_02_fk[] = {{.campos = "procJudTrab",
                                              .tabela = "S2299_0_V_2_4_02",
                                              .referencias = "procJudTrab_KELPO_1",
                                              .onDelete = tfCascade}};
constexpr IndexDecl kS2299_2_0_V_2_4_02_ix[] = {
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S2299_2_0_V_2_4_02_I1"}};
constexpr ColunaDecl kS2299_3_0_V_2_4_02[] = {
    {.nome = "remunOutrEmpr", .tipo = tcInt},
    {.nome = "tpInsc",
     .tipo = tcInt,
     .check = "chk_S2299_3_0_V_2_4_02_N_2038",
     .put = "put_eSocial_tipo_documento",
     .pai = "remunOutrEmpr"},
    {.nome = "nrInsc", .tipo = tcVarchar, .tamanho = 15, .pai = "remunOutrEmpr"},
    {.nome = "codCateg", .tipo = tcInt, .pai = "remunOutrEmpr"},
    {.nome = "vlrRemunOE", .tipo = tcDecimal, .tamanho = 14, .precisao = 2, .pai = "remunOutrEmpr"},
};

constexpr FkDecl kS2299_3_0_V_2_4_02_fk[] = {{.campos = "remunOutrEmpr",
                                              .tabela = "S2299_0_V_2_4_02",
                                              .referencias = "remunOutrEmpr_KELPO_1",
                                              .onDelete = tfCascade}};
constexpr IndexDecl kS2299_3_0_V_2_4_02_ix[] = {
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S2299_3_0_V_2_4_02_I1"}};
constexpr FkDecl kS2299_4_0_V_2_4_02_fk[] = {{.campos = "observacoes",
                                              .tabela = "S2299_0_V_2_4_02",
                                              .referencias = "observacoes_KELPO_1",
                                              .onDelete = tfCascade}};
constexpr IndexDecl kS2299_4_0_V_2_4_02_ix[] = {
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S2299_4_0_V_2_4_02_I1"}};
constexpr ColunaDecl kS2299_5_0_V_2_4_02[] = {
    {.nome = "consigFGTS", .tipo = tcInt},
    {.nome = "insConsig", .tipo = tcVarchar, .tamanho = 5, .pai = "consigFGTS"},
    {.nome = "nrContr", .tipo = tcVarchar, .tamanho = 40, .pai = "consigFGTS"},
};

constexpr FkDecl kS2299_5_0_V_2_4_02_fk[] = {{.campos = "consigFGTS",
                                              .tabela = "S2299_0_V_2_4_02",
                                              .referencias = "consigFGTS_KELPO_1",
                                              .onDelete = tfCascade}};
constexpr IndexDecl kS2299_5_0_V_2_4_02_ix[] = {
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S2299_5_0_V_2_4_02_I1"}};
constexpr TabelaDecl kMontarEstrutura_S2299_0_V_2_4_02[] = {
    {.nome = "S2299_0_V_2_4_02",
     .descricao = "S-2299 - Desligamento",
     .log = "S2299_0_V_2_4_02",
     .colunas = kS2299_0_V_2_4_02,
     .indices = kS2299_0_V_2_4_02_ix,
     .controle = schema::ccInlineMestre},
    {.nome = "S2299_1_0_V_2_4_02",
     .descricao = "Identificação de cada um dos demonstrativos de valores devidos ao trabalhador antes das "
                  "retenções de pensão alimentícia e IRRF. (As retenções de pensão alimentícia e IRRF devem "
                  "ser realizadas no ato do pagamento e, portanto, são informadas no evento",
     .log = "S2299_1_0_V_2_4_02",
     .colunas = kS2299_1_0_V_2_4_02,
     .fks = kS2299_1_0_V_2_4_02_fk,
     .indices = kS2299_1_0_V_2_4_02_ix,
     .controle = schema::ccInlineDetalhe},
    {.nome = "S2299_1_1_0_V_2_4_02",
     .descricao = "Registro que identifica o Estabelecimento/Lotação no qual o trabalhador possui "
                  "remuneração no período de apuração. O estabelecimento identificado no registro pode ser: "
                  "o número do CNPJ do estabelecimento da própria empresa (matriz/filial), o número d",
     .log = "S2299_1_1_0_V_2_4_02",
     .colunas = kS2299_1_1_0_V_2_4_02,
     .fks = kS2299_1_1_0_V_2_4_02_fk,
     .indices = kS2299_1_1_0_V_2_4_02_ix,
     .controle = schema::ccInlineDetalhe},
    {.nome = "S2299_1_1_1_0_V_2_4_02",
     .descricao =
         "Detalhamento das verbas rescisórias devidas ao trabalhador. Deve haver, pelo menos uma rubrica de "
         "folha, mesmo que o valor líquido a ser pago ao trabalhador seja 0 (zero) em função de descontos.",
     .log = "S2299_1_1_1_0_V_T74",
     .colunas = kDetVerbas_2_5,
     .fks = kS2299_1_1_1_0_V_2_4_02_fk,
     .indices = kS2299_1_1_1_0_V_2_4_02_ix,
     .controle = schema::ccInlineDetalhe},
    {.nome = "S2299_1_1_2_0_V_2_4_02",
     .descricao = "Detalhamento dos valores pagos a Operadoras de Planos de Saúde.",
     .log = "S2299_1_1_2_0_V_T75",
     .colunas = kDetOper,
     .fks = kS2299_1_1_2_0_V_2_4_02_fk,
     .indices = kS2299_1_1_2_0_V_2_4_02_ix,
     .controle = schema::ccInlineDetalhe},
    {.nome = "S2299_1_1_2_1_0_V_2_4_02",
     .descricao = "Informações do dependente do plano privado de saúde.",
     .log = "S2299_1_1_2_1_0_T76",
     .colunas = kDetPlano,
     .fks = kS2299_1_1_2_1_0_V_2_4_02_fk,
     .indices = kS2299_1_1_2_1_0_V_2_4_02_ix,
     .controle = schema::ccInlineDetalhe},
    {.nome = "S2299_1_2_0_V_2_4_02",
     .descricao = "Identificação do Acordo coletivo, Legislação, Convenção Coletiva, Dissídio ou Conversão "
                  "da licença saúde em acidente de trabalho.",
     .log = "S2299_1_2_0_V_2_4_02",
     .colunas = kS2299_1_2_0_V_2_4_02,
     .fks = kS2299_1_2_0_V_2_4_02_fk,
     .indices = kS2299_1_2_0_V_2_4_02_ix,
     .controle = schema::ccInlineDetalhe},
    {.nome = "S2299_1_2_1_0_V_2_4_02",
     .descricao = "Identificação do período ao qual se referem as diferenças de remuneração.",
     .log = "S2299_1_2_1_0_V_T77",
     .colunas = kS2299_1_2_1_0_V_2_4_02,
     .fks = kS2299_1_2_1_0_V_2_4_02_fk,
     .indices = kS2299_1_2_1_0_V_2_4_02_ix,
     .controle = schema::ccInlineDetalhe},
    {.nome = "S2299_1_2_1_1_0_V_2_4_02",
     .descricao = "O registro identifica o estabelecimento e lotação ao qual se referem as diferenças de "
                  "remuneração do mês identificado no registro superior.",
     .log = "S2299_1_2_1_1_0_T78",
     .colunas = kS2299_1_2_1_1_0_V_2_4_02,
     .fks = kS2299_1_2_1_1_0_V_2_4_02_fk,
     .indices = kS2299_1_2_1_1_0_V_2_4_02_ix,
     .controle = schema::ccInlineDetalhe},
    {.nome = "S2299_1_2_1_1_1_0_V_2_4_02",
     .descricao = "Registro que relaciona as rubricas que compõem a remuneração do trabalhador.",
     .log = "S2299_1_2_1_1_1_T79",
     .colunas = kDetVerbas_2_5,
     .fks = kS2299_1_2_1_1_1_0_V_2_4_02_fk,
     .indices = kS2299_1_2_1_1_1_0_V_2_4_02_ix,
     .controle = schema::ccInlineDetalhe},
    {.nome = "S2299_1_3_0_V_2_4_02",
     .descricao = "Informações da(s) convocação(ões) de trabalho intermitente",
     .log = "S2299_1_3_0_V_2_4_02",
     .colunas = kInfoTrabInterm,
     .fks = kS2299_1_3_0_V_2_4_02_fk,
     .indices = kS2299_1_3_0_V_2_4_02_ix,
     .controle = schema::ccInlineDetalhe},
    {.nome = "S2299_2_0_V_2_4_02",
     .descricao = "Informações sobre a existência de processos judiciais do trabalhador com decisão "
                  "favorável quanto à não incidência de contribuição previdenciária e/ou Imposto de Renda",
     .log = "S2299_2_0_V_2_4_02",
     .colunas = kS2299_2_0_V_2_4_02,
     .fks = kS2299_2_0_V_2_4_02_fk,
     .indices = kS2299_2_0_V_2_4_02_ix,
     .controle = schema::ccInlineDetalhe},
    {.nome = "S2299_3_0_V_2_4_02",
     .descricao = "Informações relativas ao trabalhador que possui vínculo empregatício com outra(s) "
                  "empresa(s) e/ou que exerce outras atividades como contribuinte individual, detalhando as "
                  "empresas que efetuaram (ou efetuarão) desconto da contribuição, ou ainda valore",
     .log = "S2299_3_0_V_2_4_02",
     .colunas = kS2299_3_0_V_2_4_02,
     .fks = kS2299_3_0_V_2_4_02_fk,
     .indices = kS2299_3_0_V_2_4_02_ix,
     .controle = schema::ccInlineDetalhe},
    {.nome = "S2299_4_0_V_2_4_02",
     .descricao = "Observações sobre o desligamento",
     .log = "S2299_4_0_V_2_4_02",
     .colunas = kObservacoes,
     .fks = kS2299_4_0_V_2_4_02_fk,
     .indices = kS2299_4_0_V_2_4_02_ix,
     .controle = schema::ccInlineDetalhe},
    {.nome = "S2299_5_0_V_2_4_02",
     .descricao = "Informações sobre operação de crédito consignado com garantia de FGTS",
     .log = "S2299_5_0_V_2_4_02",
     .colunas = kS2299_5_0_V_2_4_02,
     .fks = kS2299_5_0_V_2_4_02_fk,
     .indices = kS2299_5_0_V_2_4_02_ix,
     .controle = schema::ccInlineDetalhe},
};

}  // namespace

void TEstrutura_eSocial::MontarEstrutura_S2299_0_V_2_4_01() {
  declararTabelas(kMontarEstrutura_S2299_0_V_2_4_01);
}

void TEstrutura_eSocial::MontarEstrutura_S2299_0_V_2_4_02() {
  declararTabelas(kMontarEstrutura_S2299_0_V_2_4_02);
}

}  // namespace kelpo::core::esocial

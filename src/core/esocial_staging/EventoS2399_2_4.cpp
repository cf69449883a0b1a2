// Staging tables of event S-2399, one builder per layout.
#include "core/esocial_staging/EstruturaESocial.h"
#include "core/esocial_staging/GruposESocial.h"

namespace kelpo::core::esocial {

using schema::ColunaDecl;
using schema::FkDecl;
using schema::IndexDecl;

namespace {

constexpr ColunaDecl kS2399_0_V_2_4_01[] = {
    {.nome = "eSocial", .tipo = tcInt, .no = tcGrupo},
    {.nome = "evtTSVTermino", .tipo = tcInt, .no = tcGrupo, .pai = "eSocial"},
    {.nome = "Id", .tipo = tcVarchar, .tamanho = 36, .no = tcAtributo, .pai = "evtTSVTermino"},
    {.nome = "ideEvento", .tipo = tcInt, .no = tcGrupo, .pai = "evtTSVTermino"},
    {.nome = "indRetif", .tipo = tcInt, .pai = "ideEvento"},
    {.nome = "nrRecibo", .tipo = tcVarchar, .tamanho = 40, .pai = "ideEvento"},
    {.nome = "tpAmb",
     .tipo = tcInt,
     .check = "chk_S2399_0_V_2_4_01_N_2247",
     .put = "put_eSocial_tipo_ambiente",
     .pai = "ideEvento"},
    {.nome = "procEmi", .tipo = tcInt, .pai = "ideEvento"},
    {.nome = "verProc", .tipo = tcVarchar, .tamanho = 20, .pai = "ideEvento"},
    {.nome = "ideEmpregador", .tipo = tcInt, .no = tcGrupo, .pai = "evtTSVTermino"},
    {.nome = "tpInsc",
     .tipo = tcInt,
     .check = "chk_S2399_0_V_2_4_01_N_2251",
     .put = "put_eSocial_tipo_documento",
     .pai = "ideEmpregador"},
    {.nome = "nrInsc", .tipo = tcVarchar, .tamanho = 15, .pai = "ideEmpregador"},
    {.nome = "ideTrabSemVinculo", .tipo = tcInt, .no = tcGrupo, .pai = "evtTSVTermino"},
    {.nome = "cpfTrab", .tipo = tcVarchar, .tamanho = 11, .pai = "ideTrabSemVinculo"},
    {.nome = "nisTrab", .tipo = tcVarchar, .tamanho = 11, .pai = "ideTrabSemVinculo"},
    {.nome = "codCateg", .tipo = tcInt, .pai = "ideTrabSemVinculo"},
    {.nome = "infoTSVTermino", .tipo = tcInt, .no = tcGrupo, .pai = "evtTSVTermino"},
    {.nome = "dtTerm", .tipo = tcDate, .pai = "infoTSVTermino"},
    {.nome = "mtvDesligTSV",
     .tipo = tcVarchar,
     .tamanho = 2,
     .check = "chk_S2399_0_V_2_4_01_N_2259",
     .put = "put_eSocial_motivo_desligamento_diretor",
     .pai = "infoTSVTermino"},
    {.nome = "verbasResc", .tipo = tcInt, .no = tcGrupo, .pai = "infoTSVTermino"},
    {.nome = "dmDev_KELPO_1", .tipo = tcInt, .no = tcGrupo, .pai = "verbasResc"},
    {.nome = "procJudTrab_KELPO_1", .tipo = tcInt, .no = tcGrupo, .pai = "verbasResc"},
    {.nome = "infoMV", .tipo = tcInt, .no = tcGrupo, .pai = "verbasResc"},
    {.nome = "indMV",
     .tipo = tcInt,
     .check = "chk_S2399_0_V_2_4_01_N_2264",
     .put = "put_eSocial_indicador_desconto",
     .pai = "infoMV"},
    {.nome = "remunOutrEmpr_KELPO_1", .tipo = tcInt, .no = tcGrupo, .pai = "infoMV"},
    {.nome = "quarentena", .tipo = tcInt, .no = tcGrupo, .pai = "infoTSVTermino"},
    {.nome = "dtFimQuar", .tipo = tcDate, .pai = "quarentena"},
};

constexpr IndexDecl kS2399_0_V_2_4_01_ix[] = {
    {.campos = "dmDev_KELPO_1", .unico = true},
    {.campos = "procJudTrab_KELPO_1", .unico = true},
    {.campos = "remunOutrEmpr_KELPO_1", .unico = true},
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S2399_0_V_2_4_01_I1"}};
constexpr ColunaDecl kS2399_1_0_V_2_4_01[] = {
    {.nome = "dmDev",
     .tipo = tcInt,
     .descricao = "Identificação de cada um dos demonstrativos de valores devidos ao trabalhador antes das "
                  "retenções de pensão alimentícia e IRRF. (As retenções de pensão alimentícia e IRRF devem "
                  "ser realizadas no ato do pagamento e, portanto, são informadas no evento"},
    {.nome = "ideDmDev", .tipo = tcVarchar, .tamanho = 30, .pai = "dmDev"},
    {.nome = "ideEstabLot_KELPO_1", .tipo = tcInt, .no = tcGrupo, .pai = "dmDev"},
};

constexpr FkDecl kS2399_1_0_V_2_4_01_fk[] = {
    {.campos = "dmDev", .tabela = "S2399_0_V_2_4_01", .referencias = "dmDev_KELPO_1", .onDelete = tfCascade}};
constexpr IndexDecl kS2399_1_0_V_2_4_01_ix[] = {
    {.campos = "ideEstabLot_KELPO_1", .unico = true},
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S2399_1_0_V_2_4_01_I1"}};
constexpr auto kS2399_1_1_0_V_2_4_01 = schema::colunas(
    {
        {.nome = "ideEstabLot",
         .tipo = tcInt,
         .descricao = "Identificação do Estabelecimento/Lotação no qual o trabalhador possui remuneração no "
                      "período de apuração. O estabelecimento identificado no registro pode ser: o número do "
                      "CNPJ do estabelecimento da própria empresa (matriz/filial), o número da obra (p"},
        {.nome = "tpInsc",
         .tipo = tcInt,
         .check = "chk_S2399_1_1_0_V_2_4_0_N_2270",
         .put = "put_eSocial_tipo_inscricao",
         .pai = "ideEstabLot"},
    },
    kIdeEstabLotDesdeNrInsc,
    {
        {.nome = "indSimples", .tipo = tcInt, .pai = "infoSimples"},
    });

constexpr FkDecl kS2399_1_1_0_V_2_4_01_fk[] = {{.campos = "ideEstabLot",
                                                .tabela = "S2399_1_0_V_2_4_01",
                                                .referencias = "ideEstabLot_KELPO_1",
                                                .onDelete = tfCascade}};
constexpr IndexDecl kS2399_1_1_0_V_2_4_01_ix[] = {
    {.campos = "detVerbas_KELPO_1", .unico = true},
    {.campos = "detOper_KELPO_1", .unico = true},
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S2399_1_1_0_V_2_4_01_I1"}};
constexpr ColunaDecl kS2399_1_1_1_0_V_2_4_01[] = {
    {.nome = "detVerbas",
     .tipo = tcInt,
     .descricao = "Registro onde são prestadas as informações relativas às verbas rescisórias do "
                  "trabalhador, se houver."},
    {.nome = "codRubr", .tipo = tcVarchar, .tamanho = 30, .pai = "detVerbas"},
    {.nome = "ideTabRubr", .tipo = tcVarchar, .tamanho = 8, .pai = "detVerbas"},
    {.nome = "qtdRubr", .tipo = tcDecimal, .tamanho = 6, .precisao = 2, .pai = "detVerbas"},
    {.nome = "fatorRubr", .tipo = tcDecimal, .tamanho = 5, .precisao = 2, .pai = "detVerbas"},
    {.nome = "vrUnit", .tipo = tcDecimal, .tamanho = 14, .precisao = 2, .pai = "detVerbas"},
    {.nome = "vrRubr", .tipo = tcDecimal, .tamanho = 14, .precisao = 2, .pai = "detVerbas"},
};

constexpr FkDecl kS2399_1_1_1_0_V_2_4_01_fk[] = {{.campos = "detVerbas",
                                                  .tabela = "S2399_1_1_0_V_2_4_01",
                                                  .referencias = "detVerbas_KELPO_1",
                                                  .onDelete = tfCascade}};
constexpr IndexDecl kS2399_1_1_1_0_V_2_4_01_ix[] = {
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S2399_1_1_1_0_V_2_4_01_I1"}};
constexpr ColunaDecl kS2399_1_1_2_0_V_2_4_01[] = {
    {.nome = "detOper",
     .tipo = tcInt,
     .descricao = "Detalhamento dos valores pagos a Operadoras de Planos de Saúde."},
    {.nome = "cnpjOper", .tipo = tcVarchar, .tamanho = 14, .pai = "detOper"},
    {.nome = "regANS", .tipo = tcVarchar, .tamanho = 6, .pai = "detOper"},
    {.nome = "vrPgTit", .tipo = tcDecimal, .tamanho = 14, .precisao = 2, .pai = "detOper"},
    {.nome = "detPlano_KELPO_1", .tipo = tcInt, .no = tcGrupo, .pai = "detOper"},
};

constexpr FkDecl kS2399_1_1_2_0_V_2_4_01_fk[] = {{.campos = "detOper",
                                                  .tabela = "S2399_1_1_0_V_2_4_01",
                                                  .referencias = "detOper_KELPO_1",
                                                  .onDelete = tfCascade}};
constexpr IndexDecl kS2399_1_1_2_0_V_2_4_01_ix[] = {
    {.campos = "detPlano_KELPO_1", .unico = true},
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S2399_1_1_2_0_V_2_4_01_I1"}};
constexpr ColunaDecl kS2399_1_1_2_1_0_V_2_4_01[] = {
    {.nome = "detPlano", .tipo = tcInt, .descricao = "Informações do dependente do plano privado de saúde."},
    {.nome = "tpDep", .tipo = tcVarchar, .tamanho = 2, .pai = "detPlano"},
    {.nome = "cpfDep", .tipo = tcVarchar, .tamanho = 11, .pai = "detPlano"},
    {.nome = "nmDep", .tipo = tcVarchar, .tamanho = 70, .pai = "detPlano"},
    {.nome = "dtNascto", .tipo = tcDate, .pai = "detPlano"},
    {.nome = "vlrPgDep", .tipo = tcDecimal, .tamanho = 14, .precisao = 2, .pai = "detPlano"},
};

constexpr FkDecl kS2399_1_1_2_1_0_V_2_4_01_fk[] = {{.campos = "detPlano",
                                                    .tabela = "S2399_1_1_2_0_V_2_4_01",
                                                    .referencias = "detPlano_KELPO_1",
                                                    .onDelete = tfCascade}};
constexpr IndexDecl kS2399_1_1_2_1_0_V_2_4_01_ix[] = {
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S2399_1_1_2_1_0_V2401I1"}};
constexpr ColunaDecl kS2399_2_0_V_2_4_01[] = {
    {.nome = "procJudTrab",
     .tipo = tcInt,
     .descricao = "Informações sobre a existência de processos judiciais do trabalhador com decisão "
                  "favorável quanto à não incidência de contribuição previdenciária e/ou Imposto de Renda"},
    {.nome = "tpTrib",
     .tipo = tcInt,
     .check = "chk_S2399_2_0_V_2_4_01_N_2295",
     .put = "put_eSocial_tipo_tributacao",
     .pai = "procJudTrab"},
    {.nome = "nrProcJud", .tipo = tcVarchar, .tamanho = 20, .pai = "procJudTrab"},
    {.nome = "codSusp", .tipo = tcInt, .pai = "procJudTrab"},
};

constexpr FkDecl kS2399_2_0_V_2_4_01_fk[] = {{.campos = "procJudTrab",
                                              .tabela = "S2399_0_V_2_4_01",
                                              .referencias = "procJudTrab_KELPO_1",
                                              .onDelete = tfCascade}};
constexpr IndexDecl kS2399_2_0_V_2_4_01_ix[] = {
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S2399_2_0_V_2_4_01_I1"}};
constexpr ColunaDecl kS2399_3_0_V_2_4_01[] = {
    {.nome = "remunOutrEmpr",
     .tipo = tcInt,
     .descricao = "Informações relativas ao trabalhador que possui vínculo empregatício com outra(s) "
                  "empresa(s) e/ou que exerce outras atividades como contribuinte individual, detalhando as "
                  "empresas que efetuaram (ou efetuarão) desconto da contribuição, ou ainda valore"},
    {.nome = "tpInsc",
     .tipo = tcInt,
     .check = "chk_S2399_3_0_V_2_4_01_N_2298",
     .put = "put_eSocial_tipo_documento",
     .pai = "remunOutrEmpr"},
    {.nome = "nrInsc", .tipo = tcVarchar, .tamanho = 15, .pai = "remunOutrEmpr"},
    {.nome = "codCateg", .tipo = tcInt, .pai = "remunOutrEmpr"},
    {.nome = "vlrRemunOE", .tipo = tcDecimal, .tamanho = 14, .precisao = 2, .pai = "remunOutrEmpr"},
};

constexpr FkDecl kS2399_3_0_V_2_4_01_fk[] = {{.campos = "remunOutrEmpr",
                                              .tabela = "S2399_0_V_2_4_01",
                                              .referencias = "remunOutrEmpr_KELPO_1",
                                              .onDelete = tfCascade}};
constexpr IndexDecl kS2399_3_0_V_2_4_01_ix[] = {
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S2399_3_0_V_2_4_01_I1"}};
constexpr TabelaDecl kMontarEstrutura_S2399_0_V_2_4_01[] = {
    {.nome = "S2399_0_V_2_4_01",
     .descricao = "S-2399 - Trabalhador Sem Vínculo de Emprego/Estatutário - Término",
     .log = "S2399_0_V_2_4_01",
     .colunas = kS2399_0_V_2_4_01,
     .indices = kS2399_0_V_2_4_01_ix,
     .controle = schema::ccInlineMestre},
    {.nome = "S2399_1_0_V_2_4_01",
     .descricao = "Identificação de cada um dos demonstrativos de valores devidos ao trabalhador antes das "
                  "retenções de pensão alimentícia e IRRF. (As retenções de pensão alimentícia e IRRF devem "
                  "ser realizadas no ato do pagamento e, portanto, são informadas no evento",
     .log = "S2399_1_0_V_2_4_01",
     .colunas = kS2399_1_0_V_2_4_01,
     .fks = kS2399_1_0_V_2_4_01_fk,
     .indices = kS2399_1_0_V_2_4_01_ix,
     .controle = schema::ccInlineDetalhe},
    {.nome = "S2399_1_1_0_V_2_4_01",
     .descricao = "Identificação do Estabelecimento/Lotação no qual o trabalhador possui remuneração no "
                  "período de apuração. O estabelecimento identificado no registro pode ser: o número do "
                  "CNPJ do estabelecimento da própria empresa (matriz/filial), o número da obra (p",
     .log = "S2399_1_1_0_V_2_4_01",
     .colunas = kS2399_1_1_0_V_2_4_01,
     .fks = kS2399_1_1_0_V_2_4_01_fk,
     .indices = kS2399_1_1_0_V_2_4_01_ix,
     .controle = schema::ccInlineDetalhe},
    {.nome = "S2399_1_1_1_0_V_2_4_01",
     .descricao = "Registro onde são prestadas as informações relativas às verbas rescisórias do "
                  "trabalhador, se houver.",
     .log = "S2399_1_1_1_0_V_T36",
     .colunas = kS2399_1_1_1_0_V_2_4_01,
     .fks = kS2399_1_1_1_0_V_2_4_01_fk,
     .indices = kS2399_1_1_1_0_V_2_4_01_ix,
     .controle = schema::ccInlineDetalhe},
    {.nome = "S2399_1_1_2_0_V_2_4_01",
     .descricao = "Detalhamento dos valores pagos a Operadoras de Planos de Saúde.",
     .log = "S2399_1_1_2_0_V_T37",
     .colunas = kS2399_1_1_2_0_V_2_4_01,
     .fks = kS2399_1_1_2_0_V_2_4_01_fk,
     .indices = kS2399_1_1_2_0_V_2_4_01_ix,
     .controle = schema::ccInlineDetalhe},
    {.nome = "S2399_1_1_2_1_0_V_2_4_01",
     .descricao = "Informações do dependente do plano privado de saúde.",
     .log = "S2399_1_1_2_1_0_T38",
     .colunas = kS2399_1_1_2_1_0_V_2_4_01,
     .fks = kS2399_1_1_2_1_0_V_2_4_01_fk,
     .indices = kS2399_1_1_2_1_0_V_2_4_01_ix,
     .controle = schema::ccInlineDetalhe},
    {.nome = "S2399_2_0_V_2_4_01",
     .descricao = "Informações sobre a existência de processos judiciais do trabalhador com decisão "
                  "favorável quanto à não incidência de contribuição previdenciária e/ou Imposto de Renda",
     .log = "S2399_2_0_V_2_4_01",
     .colunas = kS2399_2_0_V_2_4_01,
     .fks = kS2399_2_0_V_2_4_01_fk,
     .indices = kS2399_2_0_V_2_4_01_ix,
     .controle = schema::ccInlineDetalhe},
    {.nome = "S2399_3_0_V_2_4_01",
     .descricao = "Informações relativas ao trabalhador que possui vínculo empregatício com outra(s) "
                  "empresa(s) e/ou que exerce outras atividades como contribuinte individual, detalhando as "
                  "empresas que efetuaram (ou efetuarão) desconto da contribuição, ou ainda valore",
     .log = "S2399_3_0_V_2_4_01",
     .colunas = kS2399_3_0_V_2_4_01,
     .fks = kS2399_3_0_V_2_4_01_fk,
     .indices = kS2399_3_0_V_2_4_01_ix,
     .controle = schema::ccInlineDetalhe},
};

constexpr ColunaDecl kS2399_0_V_2_4_02[] = {
    {.nome = "eSocial", .tipo = tcInt, .no = tcGrupo},
    {.nome = "evtTSVTermino", .tipo = tcInt, .no = tcGrupo, .pai = "eSocial"},
    {.nome = "Id", .tipo = tcVarchar, .tamanho = 36, .no = tcAtributo, .pai = "evtTSVTermino"},
    {.nome = "ideEvento", .tipo = tcInt, .no = tcGrupo, .pai = "evtTSVTermino"},
    {.nome = "indRetif",
     .tipo = tcInt,
     .check = "chk_S2399_0_V_2_4_02_N_2266",
     .put = "put_eSocial_tipo_arquivo",
     .pai = "ideEvento"},
    {.nome = "nrRecibo", .tipo = tcVarchar, .tamanho = 40, .pai = "ideEvento"},
    {.nome = "tpAmb",
     .tipo = tcInt,
     .check = "chk_S2399_0_V_2_4_02_N_2268",
     .put = "put_eSocial_tipo_ambiente",
     .pai = "ideEvento"},
    {.nome = "procEmi",
     .tipo = tcInt,
     .check = "chk_S2399_0_V_2_4_02_N_2269",
     .put = "put_eSocial_processo_emissao",
     .pai = "ideEvento"},
    {.nome = "verProc", .tipo = tcVarchar, .tamanho = 20, .pai = "ideEvento"},
    {.nome = "ideEmpregador", .tipo = tcInt, .no = tcGrupo, .pai = "evtTSVTermino"},
    {.nome = "tpInsc",
     .tipo = tcInt,
     .check = "chk_S2399_0_V_2_4_02_N_2272",
     .put = "put_eSocial_tipo_documento",
     .pai = "ideEmpregador"},
    {.nome = "nrInsc", .tipo = tcVarchar, .tamanho = 15, .pai = "ideEmpregador"},
    {.nome = "ideTrabSemVinculo", .tipo = tcInt, .no = tcGrupo, .pai = "evtTSVTermino"},
    {.nome = "cpfTrab", .tipo = tcVarchar, .tamanho = 11, .pai = "ideTrabSemVinculo"},
    {.nome = "nisTrab", .tipo = tcVarchar, .tamanho = 11, .pai = "ideTrabSemVinculo"},
    {.nome = "codCateg", .tipo = tcInt, .pai = "ideTrabSemVinculo"},
    {.nome = "infoTSVTermino", .tipo = tcInt, .no = tcGrupo, .pai = "evtTSVTermino"},
    {.nome = "dtTerm", .tipo = tcDate, .pai = "infoTSVTermino"},
    {.nome = "mtvDesligTSV",
     .tipo = tcVarchar,
     .tamanho = 2,
     .check = "chk_S2399_0_V_2_4_02_N_2280",
     .put = "put_eSocial_motivo_desligamento_diretor",
     .pai = "infoTSVTermino"},
    {.nome = "verbasResc", .tipo = tcInt, .no = tcGrupo, .pai = "infoTSVTermino"},
    {.nome = "dmDev_KELPO_1", .tipo = tcInt, .no = tcGrupo, .pai = "verbasResc"},
    {.nome = "procJudTrab_KELPO_1", .tipo = tcInt, .no = tcGrupo, .pai = "verbasResc"},
    {.nome = "infoMV", .tipo = tcInt, .no = tcGrupo, .pai = "verbasResc"},
    {.nome = "indMV",
     .tipo = tcInt,
     .check = "chk_S2399_0_V_2_4_02_N_2285",
     .put = "put_eSocial_indicador_desconto",
     .pai = "infoMV"},
    {.nome = "remunOutrEmpr_KELPO_1", .tipo = tcInt, .no = tcGrupo, .pai = "infoMV"},
    {.nome = "quarentena", .tipo = tcInt, .no = tcGrupo, .pai = "infoTSVTermino"},
    {.nome = "dtFimQuar", .tipo = tcDate, .pai = "quarentena"},
};

constexpr IndexDecl kS2399_0_V_2_4_02_ix[] = {
    {.campos = "dmDev_KELPO_1", .unico = true},
    {.campos = "procJudTrab_KELPO_1", .unico = true},
    {.campos = "remunOutrEmpr_KELPO_1", .unico = true},
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S2399_0_V_2_4_02_I1"}};
constexpr ColunaDecl kS2399_1_0_V_2_4_02[] = {
    {.nome = "dmDev", .tipo = tcInt},
    {.nome = "ideDmDev", .tipo = tcVarchar, .tamanho = 30, .pai = "dmDev"},
    {.nome = "ideEstabLot_KELPO_1", .tipo = tcInt, .no = tcGrupo, .pai = "dmDev"},
};

constexpr FkDecl kS2399_1_0_V_2_4_02_fk[] = {
    {.campos = "dmDev", .tabela = "S2399_0_V_2_4_02", .referencias = "dmDev_KELPO_1", .onDelete = tfCascade}};
constexpr IndexDecl kS2399_1_0_V_2_4_02_ix[] = {
    {.campos = "ideEstabLot_KELPO_1", .unico = true},
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S2399_1_0_V_2_4_02_I1"}};
constexpr auto kS2399_1_1_0_V_2_4_02 = schema::colunas(
    {
        {.nome = "ideEstabLot", .tipo = tcInt},
        {.nome = "tpInsc",
         .tipo = tcInt,
         .check = "chk_S2399_1_1_0_V_2_4_0_N_2291",
         .put = "put_eSocial_tipo_inscricao",
         .pai = "ideEstabLot"},
    },
    kIdeEstabLotDesdeNrInsc,
    {
        {.nome = "indSimples", .tipo = tcInt, .pai = "infoSimples"},
    });

constexpr FkDecl kS2399_1_1_0_V_2_4_02_fk[] = {{.campos = "ideEstabLot",
                                                .tabela = "S2399_1_0_V_2_4_02",
                                                .referencias = "ideEstabLot_KELPO_1",
                                                .onDelete = tfCascade}};
constexpr IndexDecl kS2399_1_1_0_V_2_4_02_ix[] = {
    {.campos = "detVerbas_KELPO_1", .unico = true},
    {.campos = "detOper_KELPO_1", .unico = true},
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S2399_1_1_0_V_2_4_02_I1"}};
constexpr FkDecl kS2399_1_1_1_0_V_2_4_02_fk[] = {{.campos = "detVerbas",
                                                  .tabela = "S2399_1_1_0_V_2_4_02",
                                                  .referencias = "detVerbas_KELPO_1",
                                                  .onDelete = tfCascade}};
constexpr IndexDecl kS2399_1_1_1_0_V_2_4_02_ix[] = {
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S2399_1_1_1_0V2_402I1"}};
constexpr FkDecl kS2399_1_1_2_0_V_2_4_02_fk[] = {{.campos = "detOper",
                                                  .tabela = "S2399_1_1_0_V_2_4_02",
                                                  .referencias = "detOper_KELPO_1",
                                                  .onDelete = tfCascade}};
constexpr IndexDecl kS2399_1_1_2_0_V_2_4_02_ix[] = {
    {.campos = "detPlano_KELPO_1", .unico = true},
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S2399_1_1_2_0V2_402I1"}};
constexpr FkDecl kS2399_1_1_2_1_0_V_2_4_02_fk[] = {{.campos = "detPlano",
                                                    .tabela = "S2399_1_1_2_0_V_2_4_02",
                                                    .referencias = "detPlano_KELPO_1",
                                                    .onDelete = tfCascade}};
constexpr IndexDecl kS2399_1_1_2_1_0_V_2_4_02_ix[] = {
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S2399_1_1_2_1_0_V2402I1"}};
constexpr ColunaDecl kS2399_2_0_V_2_4_02[] = {
    {.nome = "procJudTrab", .tipo = tcInt},
    {.nome = "tpTrib",
     .tipo = tcInt,
     .check = "chk_S2399_2_0_V_2_4_02_N_2316",
     .put = "put_eSocial_tipo_tributacao",
     .pai = "procJudTrab"},
    {.nome = "nrProcJud", .tipo = tcVarchar, .tamanho = 21, .pai = "procJudTrab"},
    {.nome = "codSusp", .tipo = tcInt, .pai = "procJudTrab"},
};

constexpr FkDecl kS2399_2_0_V_2_4_02_fk[] = {{.campos = "procJudTrab",
                                              .tabela = "S2399_0_V_2_4_02",
                                              .referencias = "procJudTrab_KELPO_1",
                                              .onDelete = tfCascade}};
constexpr IndexDecl kS2399_2_0_V_2_4_02_ix[] = {
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S2399_2_0_V_2_4_02_I1"}};
constexpr ColunaDecl kS2399_3_0_V_2_4_02[] = {
    {.nome = "remunOutrEmpr", .tipo = tcInt},
    {.nome = "tpInsc",
     .tipo = tcInt,
     .check = "chk_S2399_3_0_V_2_4_02_N_2319",
     .put = "put_eSocial_tipo_documento",
     .pai = "remunOutrEmpr"},
    {.nome = "nrInsc", .tipo = tcVarchar, .tamanho = 15, .pai = "remunOutrEmpr"},
    {.nome = "codCateg", .tipo = tcInt, .pai = "remunOutrEmpr"},
    {.nome = "vlrRemunOE", .tipo = tcDecimal, .tamanho = 14, .precisao = 2, .pai = "remunOutrEmpr"},
};

constexpr FkDecl kS2399_3_0_V_2_4_02_fk[] = {{.campos = "remunOutrEmpr",
                                              .tabela = "S2399_0_V_2_4_02",
                                              .referencias = "remunOutrEmpr_KELPO_1",
                                              .onDelete = tfCascade}};
constexpr IndexDecl kS2399_3_0_V_2_4_02_ix[] = {
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S2399_3_0_V_2_4_02_I1"}};
constexpr TabelaDecl kMontarEstrutura_S2399_0_V_2_4_02[] = {
    {.nome = "S2399_0_V_2_4_02",
     .descricao = "S-2399 - Trabalhador Sem Vínculo de Emprego/Estatutário - Término",
     .log = "S2399_0_V_2_4_02",
     .colunas = kS2399_0_V_2_4_02,
     .indices = kS2399_0_V_2_4_02_ix,
     .controle = schema::ccInlineMestre},
    {.nome = "S2399_1_0_V_2_4_02",
     .descricao = "Identificação de cada um dos demonstrativos de valores devidos ao trabalhador antes das "
                  "retenções de pensão alimentícia e IRRF. (As retenções de pensão alimentícia e IRRF devem "
                  "ser realizadas no ato do pagamento e, portanto, são informadas no evento",
     .log = "S2399_1_0_V_2_4_02",
     .colunas = kS2399_1_0_V_2_4_02,
     .fks = kS2399_1_0_V_2_4_02_fk,
     .indices = kS2399_1_0_V_2_4_02_ix,
     .controle = schema::ccInlineDetalhe},
    {.nome = "S2399_1_1_0_V_2_4_02",
     .descricao = "Identificação do Estabelecimento/Lotação no qual o trabalhador possui remuneração no "
                  "período de apuração. O estabelecimento identificado no registro pode ser: o número do "
                  "CNPJ do estabelecimento da própria empresa (matriz/filial), o número da obra (p",
     .log = "S2399_1_1_0_V_2_4_02",
     .colunas = kS2399_1_1_0_V_2_4_02,
     .fks = kS2399_1_1_0_V_2_4_02_fk,
     .indices = kS2399_1_1_0_V_2_4_02_ix,
     .controle = schema::ccInlineDetalhe},
    {.nome = "S2399_1_1_1_0_V_2_4_02",
     .descricao = "Registro onde são prestadas as informações relativas às verbas rescisórias do "
                  "trabalhador, se houver.",
     .log = "S2399_1_1_1_0_V_T80",
     .colunas = kDetVerbas_2_5,
     .fks = kS2399_1_1_1_0_V_2_4_02_fk,
     .indices = kS2399_1_1_1_0_V_2_4_02_ix,
     .controle = schema::ccInlineDetalhe},
    {.nome = "S2399_1_1_2_0_V_2_4_02",
     .descricao = "Detalhamento dos valores pagos a Operadoras de Planos de Saúde.",
     .log = "S2399_1_1_2_0_V_T81",
     .colunas = kDetOper,
     .fks = kS2399_1_1_2_0_V_2_4_02_fk,
     .indices = kS2399_1_1_2_0_V_2_4_02_ix,
     .controle = schema::ccInlineDetalhe},
    {.nome = "S2399_1_1_2_1_0_V_2_4_02",
     .descricao = "Informações do dependente do plano privado de saúde.",
     .log = "S2399_1_1_2_1_0_T82",
     .colunas = kDetPlano,
     .fks = kS2399_1_1_2_1_0_V_2_4_02_fk,
     .indices = kS2399_1_1_2_1_0_V_2_4_02_ix,
     .controle = schema::ccInlineDetalhe},
    {.nome = "S2399_2_0_V_2_4_02",
     .descricao = "Informações sobre a existência de processos judiciais do trabalhador com decisão "
                  "favorável quanto à não incidência de contribuição previdenciária e/ou Imposto de Renda",
     .log = "S2399_2_0_V_2_4_02",
     .colunas = kS2399_2_0_V_2_4_02,
     .fks = kS2399_2_0_V_2_4_02_fk,
     .indices = kS2399_2_0_V_2_4_02_ix,
     .controle = schema::ccInlineDetalhe},
    {.nome = "S2399_3_0_V_2_4_02",
     .descricao = "Informações relativas ao trabalhador que possui vínculo empregatício com outra(s) "
                  "empresa(s) e/ou que exerce outras atividades como contribuinte individual, detalhando as "
                  "empresas que efetuaram (ou efetuarão) desconto da contribuição, ou ainda valore",
     .log = "S2399_3_0_V_2_4_02",
     .colunas = kS2399_3_0_V_2_4_02,
     .fks = kS2399_3_0_V_2_4_02_fk,
     .indices = kS2399_3_0_V_2_4_02_ix,
     .controle = schema::ccInlineDetalhe},
};

}  // namespace

void TEstrutura_eSocial::MontarEstrutura_S2399_0_V_2_4_01() {
  declararTabelas(kMontarEstrutura_S2399_0_V_2_4_01);
}

void TEstrutura_eSocial::MontarEstrutura_S2399_0_V_2_4_02() {
  declararTabelas(kMontarEstrutura_S2399_0_V_2_4_02);
}

}  // namespace kelpo::core::esocial

// Staging tables of event S-2399, one builder per layout.
#include "core/esocial_staging/EstruturaESocial.h"
#include "core/esocial_staging/GruposESocial.h"

namespace kelpo::core::esocial {

using schema::ColunaDecl;
using schema::FkDecl;
using schema::IndexDecl;

namespace {

constexpr ColunaDecl kS2399_0_V_2_5_00[] = {
    {.nome = "eSocial", .tipo = tcInt, .no = tcGrupo},
    {.nome = "evtTSVTermino", .tipo = tcInt, .no = tcGrupo, .pai = "eSocial"},
    {.nome = "Id", .tipo = tcVarchar, .tamanho = 36, .no = tcAtributo, .pai = "evtTSVTermino"},
    {.nome = "ideEvento", .tipo = tcInt, .no = tcGrupo, .pai = "evtTSVTermino"},
    {.nome = "indRetif",
     .tipo = tcInt,
     .check = "chk_S2399_0_V_2_5_00_N_2266",
     .put = "put_eSocial_tipo_arquivo",
     .pai = "ideEvento"},
    {.nome = "nrRecibo", .tipo = tcVarchar, .tamanho = 40, .pai = "ideEvento"},
    {.nome = "tpAmb",
     .tipo = tcInt,
     .check = "chk_S2399_0_V_2_5_00_N_2268",
     .put = "put_eSocial_tipo_ambiente",
     .pai = "ideEvento"},
    {.nome = "procEmi",
     .tipo = tcInt,
     .check = "chk_S2399_0_V_2_5_00_N_2269",
     .put = "put_eSocial_processo_emissao",
     .pai = "ideEvento"},
    {.nome = "verProc", .tipo = tcVarchar, .tamanho = 20, .pai = "ideEvento"},
    {.nome = "ideEmpregador", .tipo = tcInt, .no = tcGrupo, .pai = "evtTSVTermino"},
    {.nome = "tpInsc",
     .tipo = tcInt,
     .check = "chk_S2399_0_V_2_5_00_N_2272",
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
     .check = "chk_S2399_0_V_2_5_00_N_2280",
     .put = "put_eSocial_motivo_desligamento_diretor",
     .pai = "infoTSVTermino"},
    {.nome = "pensAlim",
     .tipo = tcInt,
     .check = "chk_S2399_0_V_2_5_00_N_1955",
     .put = "put_eSocial_indicativo_pensao_alimenticia",
     .pai = "infoTSVTermino"},
    {.nome = "percAliment", .tipo = tcDecimal, .tamanho = 5, .precisao = 2, .pai = "infoTSVTermino"},
    {.nome = "vrAlim", .tipo = tcDecimal, .tamanho = 14, .precisao = 2, .pai = "infoTSVTermino"},
    {.nome = "mudancaCPF", .tipo = tcInt, .no = tcGrupo, .pai = "infoTSVTermino"},
    {.nome = "novoCPF", .tipo = tcVarchar, .tamanho = 11, .pai = "mudancaCPF"},
    {.nome = "verbasResc", .tipo = tcInt, .no = tcGrupo, .pai = "infoTSVTermino"},
    {.nome = "dmDev_KELPO_1", .tipo = tcInt, .no = tcGrupo, .pai = "verbasResc"},
    {.nome = "procJudTrab_KELPO_1", .tipo = tcInt, .no = tcGrupo, .pai = "verbasResc"},
    {.nome = "infoMV", .tipo = tcInt, .no = tcGrupo, .pai = "verbasResc"},
    {.nome = "indMV",
     .tipo = tcInt,
     .check = "chk_S2399_0_V_2_5_00_N_2285",
     .put = "put_eSocial_indicador_desconto",
     .pai = "infoMV"},
    {.nome = "remunOutrEmpr_KELPO_1", .tipo = tcInt, .no = tcGrupo, .pai = "infoMV"},
    {.nome = "quarentena", .tipo = tcInt, .no = tcGrupo, .pai = "infoTSVTermino"},
    {.nome = "dtFimQuar", .tipo = tcDate, .pai = "quarentena"},
};

constexpr IndexDecl kS2399_0_V_2_5_00_ix[] = {
    {.campos = "dmDev_KELPO_1", .unico = true},
    {.campos = "procJudTrab_KELPO_1", .unico = true},
    {.campos = "remunOutrEmpr_KELPO_1", .unico = true},
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S2399_0_V_2_5_00_I1"}};
constexpr ColunaDecl kS2399_1_0_V_2_5_00[] = {
    {.nome = "dmDev", .tipo = tcInt},
    {.nome = "ideDmDev", .tipo = tcVarchar, .tamanho = 30, .pai = "dmDev"},
    {.nome = "ideEstabLot_KELPO_1", .tipo = tcInt, .no = tcGrupo, .pai = "dmDev"},
};

constexpr FkDecl kS2399_1_0_V_2_5_00_fk[] = {
    {.campos = "dmDev", .tabela = "S2399_0_V_2_5_00", .referencias = "dmDev_KELPO_1", .onDelete = tfCascade}};
constexpr IndexDecl kS2399_1_0_V_2_5_00_ix[] = {
    {.campos = "ideEstabLot_KELPO_1", .unico = true},
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S2399_1_0_V_2_5_00_I1"}};
constexpr auto kS2399_1_1_0_V_2_5_00 = schema::colunas(
    {
        {.nome = "ideEstabLot", .tipo = tcInt},
        {.nome = "tpInsc",
         .tipo = tcInt,
         .check = "chk_S2399_1_1_0_V_2_5_0_N_2291",
         .put = "put_eSocial_tipo_inscricao",
         .pai = "ideEstabLot"},
    },
    kIdeEstabLotDesdeNrInsc,
    {
        {.nome = "indSimples", .tipo = tcInt, .pai = "infoSimples"},
    });

constexpr FkDecl kS2399_1_1_0_V_2_5_00_fk[] = {{.campos = "ideEstabLot",
                                                .tabela = "S2399_1_0_V_2_5_00",
                                                .referencias = "ideEstabLot_KELPO_1",
                                                .onDelete = tfCascade}};
constexpr IndexDecl kS2399_1_1_0_V_2_5_00_ix[] = {
    {.campos = "detVerbas_KELPO_1", .unico = true},
    {.campos = "detOper_KELPO_1", .unico = true},
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S2399_1_1_0_V_2_5_00_I1"}};

constexpr FkDecl kS2399_1_1_1_0_V_2_5_00_fk[] = {{.campos = "detVerbas",
                                                  .tabela = "S2399_1_1_0_V_2_5_00",
                                                  .referencias = "detVerbas_KELPO_1",
                                                  .onDelete = tfCascade}};
constexpr IndexDecl kS2399_1_1_1_0_V_2_5_00_ix[] = {
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S2399_1_1_1_0V2_500I1"}};

constexpr FkDecl kS2399_1_1_2_0_V_2_5_00_fk[] = {{.campos = "detOper",
                                                  .tabela = "S2399_1_1_0_V_2_5_00",
                                                  .referencias = "detOper_KELPO_1",
                                                  .onDelete = tfCascade}};
constexpr IndexDecl kS2399_1_1_2_0_V_2_5_00_ix[] = {
    {.campos = "detPlano_KELPO_1", .unico = true},
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S2399_1_1_2_0V2_500I1"}};

constexpr FkDecl kS2399_1_1_2_1_0_V_2_5_00_fk[] = {{.campos = "detPlano",
                                                    .tabela = "S2399_1_1_2_0_V_2_5_00",
                                                    .referencias = "detPlano_KELPO_1",
                                                    .onDelete = tfCascade}};
constexpr IndexDecl kS2399_1_1_2_1_0_V_2_5_00_ix[] = {
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S2399_1_1_2_1_0_V2500I1"}};
constexpr ColunaDecl kS2399_2_0_V_2_5_00[] = {
    {.nome = "procJudTrab", .tipo = tcInt},
    {.nome = "tpTrib",
     .tipo = tcInt,
     .check = "chk_S2399_2_0_V_2_5_00_N_2316",
     .put = "put_eSocial_tipo_tributacao",
     .pai = "procJudTrab"},
    {.nome = "nrProcJud", .tipo = tcVarchar, .tamanho = 21, .pai = "procJudTrab"},
    {.nome = "codSusp", .tipo = tcInt, .pai = "procJudTrab"},
};

constexpr FkDecl kS2399_2_0_V_2_5_00_fk[] = {{.campos = "procJudTrab",
                                              .tabela = "S2399_0_V_2_5_00",
                                              .referencias = "procJudTrab_KELPO_1",
                                              .onDelete = tfCascade}};
constexpr IndexDecl kS2399_2_0_V_2_5_00_ix[] = {
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S2399_2_0_V_2_5_00_I1"}};
constexpr ColunaDecl kS2399_3_0_V_2_5_00[] = {
    {.nome = "remunOutrEmpr", .tipo = tcInt},
    {.nome = "tpInsc",
     .tipo = tcInt,
     .check = "chk_S2399_3_0_V_2_5_00_N_2319",
     .put = "put_eSocial_tipo_documento",
     .pai = "remunOutrEmpr"},
    {.nome = "nrInsc", .tipo = tcVarchar, .tamanho = 15, .pai = "remunOutrEmpr"},
    {.nome = "codCateg", .tipo = tcInt, .pai = "remunOutrEmpr"},
    {.nome = "vlrRemunOE", .tipo = tcDecimal, .tamanho = 14, .precisao = 2, .pai = "remunOutrEmpr"},
};

constexpr FkDecl kS2399_3_0_V_2_5_00_fk[] = {{.campos = "remunOutrEmpr",
                                              .tabela = "S2399_0_V_2_5_00",
                                              .referencias = "remunOutrEmpr_KELPO_1",
                                              .onDelete = tfCascade}};
constexpr IndexDecl kS2399_3_0_V_2_5_00_ix[] = {
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S2399_3_0_V_2_5_00_I1"}};
constexpr TabelaDecl kMontarEstrutura_S2399_0_V_2_5_00[] = {
    {.nome = "S2399_0_V_2_5_00",
     .descricao = "S-2399 - Trabalhador Sem Vínculo de Emprego/Estatutário - Término",
     .log = "S2399_0_V_2_5_00",
     .colunas = kS2399_0_V_2_5_00,
     .indices = kS2399_0_V_2_5_00_ix,
     .controle = schema::ccInlineMestre},
    {.nome = "S2399_1_0_V_2_5_00",
     .descricao = "dmDev",
     .log = "S2399_1_0_V_2_5_00",
     .colunas = kS2399_1_0_V_2_5_00,
     .fks = kS2399_1_0_V_2_5_00_fk,
     .indices = kS2399_1_0_V_2_5_00_ix,
     .controle = schema::ccInlineDetalhe},
    {.nome = "S2399_1_1_0_V_2_5_00",
     .descricao = "ideEstabLot",
     .log = "S2399_1_1_0_V_2_5_00",
     .colunas = kS2399_1_1_0_V_2_5_00,
     .fks = kS2399_1_1_0_V_2_5_00_fk,
     .indices = kS2399_1_1_0_V_2_5_00_ix,
     .controle = schema::ccInlineDetalhe},
    {.nome = "S2399_1_1_1_0_V_2_5_00",
     .descricao = "verbasResc",
     .log = "S2399_1_1_1_0_V250",
     .colunas = kDetVerbas_2_5,
     .fks = kS2399_1_1_1_0_V_2_5_00_fk,
     .indices = kS2399_1_1_1_0_V_2_5_00_ix,
     .controle = schema::ccInlineDetalhe},
    {.nome = "S2399_1_1_2_0_V_2_5_00",
     .descricao = "Detalhamento dos valores pagos a Operadoras de Planos de Saúde.",
     .log = "S2399_1_1_2_0_V250",
     .colunas = kDetOper,
     .fks = kS2399_1_1_2_0_V_2_5_00_fk,
     .indices = kS2399_1_1_2_0_V_2_5_00_ix,
     .controle = schema::ccInlineDetalhe},
    {.nome = "S2399_1_1_2_1_0_V_2_5_00",
     .descricao = "Informações do dependente do plano privado de saúde.",
     .log = "S2399_1_1_2_1_0_V250",
     .colunas = kDetPlano,
     .fks = kS2399_1_1_2_1_0_V_2_5_00_fk,
     .indices = kS2399_1_1_2_1_0_V_2_5_00_ix,
     .controle = schema::ccInlineDetalhe},
    {.nome = "S2399_2_0_V_2_5_00",
     .descricao = "procJudTrab",
     .log = "S2399_2_0_V_2_5_00",
     .colunas = kS2399_2_0_V_2_5_00,
     .fks = kS2399_2_0_V_2_5_00_fk,
     .indices = kS2399_2_0_V_2_5_00_ix,
     .controle = schema::ccInlineDetalhe},
    {.nome = "S2399_3_0_V_2_5_00",
     .descricao = "remunOutrEmpr",
     .log = "S2399_3_0_V_2_5_00",
     .colunas = kS2399_3_0_V_2_5_00,
     .fks = kS2399_3_0_V_2_5_00_fk,
     .indices = kS2399_3_0_V_2_5_00_ix,
     .controle = schema::ccInlineDetalhe},
};

// Nodes eSocial to remunOutrEmpr, alike in S-2399 (layouts S-1.0, S-1.1).
constexpr ColunaDecl kEvtTSVTerminoAteRemunOutrEmpr[] = {
    {.nome = "eSocial", .tipo = tcInt, .no = tcGrupo},
    {.nome = "evtTSVTermino", .tipo = tcInt, .no = tcGrupo, .pai = "eSocial"},
    {.nome = "Id", .tipo = tcVarchar, .tamanho = 36, .no = tcAtributo, .pai = "evtTSVTermino"},
    {.nome = "ideEvento", .tipo = tcInt, .no = tcGrupo, .pai = "evtTSVTermino"},
    {.nome = "indRetif", .tipo = tcChar, .tamanho = 1, .pai = "ideEvento"},
    {.nome = "nrRecibo", .tipo = tcVarchar, .tamanho = 23, .pai = "ideEvento"},
    {.nome = "indGuia", .tipo = tcChar, .tamanho = 1, .pai = "ideEvento"},
    {.nome = "tpAmb", .tipo = tcChar, .tamanho = 1, .pai = "ideEvento"},
    {.nome = "procEmi", .tipo = tcVarchar, .tamanho = 2, .pai = "ideEvento"},
    {.nome = "verProc", .tipo = tcVarchar, .tamanho = 20, .pai = "ideEvento"},
    {.nome = "ideEmpregador", .tipo = tcInt, .no = tcGrupo, .pai = "evtTSVTermino"},
    {.nome = "tpInsc", .tipo = tcChar, .tamanho = 1, .pai = "ideEmpregador"},
    {.nome = "nrInsc", .tipo = tcVarchar, .tamanho = 14, .pai = "ideEmpregador"},
    {.nome = "ideTrabSemVinculo", .tipo = tcInt, .no = tcGrupo, .pai = "evtTSVTermino"},
    {.nome = "cpfTrab", .tipo = tcVarchar, .tamanho = 11, .pai = "ideTrabSemVinculo"},
    {.nome = "matricula", .tipo = tcVarchar, .tamanho = 30, .pai = "ideTrabSemVinculo"},
    {.nome = "codCateg", .tipo = tcVarchar, .tamanho = 3, .pai = "ideTrabSemVinculo"},
    {.nome = "infoTSVTermino", .tipo = tcInt, .no = tcGrupo, .pai = "evtTSVTermino"},
    {.nome = "dtTerm", .tipo = tcDate, .pai = "infoTSVTermino"},
    {.nome = "mtvDesligTSV", .tipo = tcVarchar, .tamanho = 2, .pai = "infoTSVTermino"},
    {.nome = "pensAlim", .tipo = tcChar, .tamanho = 1, .pai = "infoTSVTermino"},
    {.nome = "percAliment", .tipo = tcDecimal, .tamanho = 5, .precisao = 2, .pai = "infoTSVTermino"},
    {.nome = "vrAlim", .tipo = tcDecimal, .tamanho = 14, .precisao = 2, .pai = "infoTSVTermino"},
    {.nome = "nrProcTrab", .tipo = tcVarchar, .tamanho = 20, .pai = "infoTSVTermino"},
    {.nome = "mudancaCPF", .tipo = tcInt, .no = tcGrupo, .pai = "infoTSVTermino"},
    {.nome = "novoCPF", .tipo = tcVarchar, .tamanho = 11, .pai = "mudancaCPF"},
    {.nome = "verbasResc", .tipo = tcInt, .no = tcGrupo, .pai = "infoTSVTermino"},
    {.nome = "dmDev_KELPO_1", .tipo = tcInt, .no = tcGrupo, .pai = "verbasResc"},
    {.nome = "procJudTrab_KELPO_1", .tipo = tcInt, .no = tcGrupo, .pai = "verbasResc"},
    {.nome = "infoMV", .tipo = tcInt, .no = tcGrupo, .pai = "verbasResc"},
    {.nome = "indMV", .tipo = tcChar, .tamanho = 1, .pai = "infoMV"},
    {.nome = "remunOutrEmpr_KELPO_1", .tipo = tcInt, .no = tcGrupo, .pai = "infoMV"},
};

constexpr auto kS2399_0_V_S_1_0_00 =
    schema::colunas(kEvtTSVTerminoAteRemunOutrEmpr,
                    {
                        {.nome = "quarentena", .tipo = tcInt, .no = tcGrupo, .pai = "infoTSVTermino"},
                        {.nome = "dtFimQuar", .tipo = tcDate, .pai = "quarentena"},
                    });

constexpr IndexDecl kS2399_0_V_S_1_0_00_ix[] = {{.campos = "dmDev_KELPO_1", .unico = true},
                                                {.campos = "procJudTrab_KELPO_1", .unico = true},
                                                {.campos = "remunOutrEmpr_KELPO_1", .unico = true}};

constexpr FkDecl kS2399_1_0_V_S_1_0_00_fk[] = {{.campos = "dmDev",
                                                .tabela = "S2399_0_V_S_1_0_00",
                                                .referencias = "dmDev_KELPO_1",
                                                .onDelete = tfCascade}};
constexpr IndexDecl kS2399_1_0_V_S_1_0_00_ix[] = {{.campos = "ideEstabLot_KELPO_1", .unico = true}};

constexpr FkDecl kS2399_1_1_0_V_S_1_0_00_fk[] = {{.campos = "ideEstabLot",
                                                  .tabela = "S2399_1_0_V_S_1_0_00",
                                                  .referencias = "ideEstabLot_KELPO_1",
                                                  .onDelete = tfCascade}};
constexpr IndexDecl kS2399_1_1_0_V_S_1_0_00_ix[] = {{.campos = "detVerbas_KELPO_1", .unico = true}};

constexpr FkDecl kS2399_1_1_1_0_V_S_1_0_00_fk[] = {{.campos = "detVerbas",
                                                    .tabela = "S2399_1_1_0_V_S_1_0_00",
                                                    .referencias = "detVerbas_KELPO_1",
                                                    .onDelete = tfCascade}};

constexpr FkDecl kS2399_2_0_V_S_1_0_00_fk[] = {{.campos = "procJudTrab",
                                                .tabela = "S2399_0_V_S_1_0_00",
                                                .referencias = "procJudTrab_KELPO_1",
                                                .onDelete = tfCascade}};
constexpr ColunaDecl kS2399_3_0_V_S_1_0_00[] = {
    {.nome = "remunOutrEmpr", .tipo = tcInt},
    {.nome = "tpInsc", .tipo = tcInt, .pai = "remunOutrEmpr"},
    {.nome = "nrInsc", .tipo = tcVarchar, .tamanho = 14, .pai = "remunOutrEmpr"},
    {.nome = "codCateg", .tipo = tcInt, .pai = "remunOutrEmpr"},
    {.nome = "vlrRemunOE", .tipo = tcDecimal, .tamanho = 14, .precisao = 2, .pai = "remunOutrEmpr"},
};

constexpr FkDecl kS2399_3_0_V_S_1_0_00_fk[] = {{.campos = "remunOutrEmpr",
                                                .tabela = "S2399_0_V_S_1_0_00",
                                                .referencias = "remunOutrEmpr_KELPO_1",
                                                .onDelete = tfCascade}};
constexpr TabelaDecl kMontarEstrutura_S2399_0_V_S_1_0_00[] = {
    {.nome = "S2399_0_V_S_1_0_00",
     .descricao = "S-2399 - Trabalhador Sem Vínculo de Emprego/Estatutário - Término",
     .colunas = kS2399_0_V_S_1_0_00,
     .indices = kS2399_0_V_S_1_0_00_ix,
     .controle = schema::ccMestre,
     .origem = "terminoContratos",
     .sequencia = "S2399_V_S_1_0_00"},
    {.nome = "S2399_1_0_V_S_1_0_00",
     .descricao = "Identificação de cada um dos demonstrativos de valores devidos ao trabalhador",
     .colunas = kS2399_1_0_V_2_5_00,
     .fks = kS2399_1_0_V_S_1_0_00_fk,
     .indices = kS2399_1_0_V_S_1_0_00_ix,
     .controle = schema::ccDetalhe,
     .origem = "terminoContratos",
     .sequencia = "S2399_1_V_S_1_0_00"},
    {.nome = "S2399_1_1_0_V_S_1_0_00",
     .descricao =
         "Identificação do Estabelecimento/Lotação no qual o trabalhador possui remuneração no período",
     .colunas = kIdeEstabLot,
     .fks = kS2399_1_1_0_V_S_1_0_00_fk,
     .indices = kS2399_1_1_0_V_S_1_0_00_ix,
     .controle = schema::ccDetalhe,
     .origem = "terminoContratos",
     .sequencia = "S2399_11_V_S_1_0_00"},
    {.nome = "S2399_1_1_1_0_V_S_1_0_00",
     .descricao = "verbasResc",
     .colunas = kDetVerbas,
     .fks = kS2399_1_1_1_0_V_S_1_0_00_fk,
     .controle = schema::ccDetalhe,
     .origem = "terminoContratos",
     .sequencia = "S2399_111_V_S_1_0_00"},
    {.nome = "S2399_2_0_V_S_1_0_00",
     .descricao = "Informações sobre a existência de processos judiciais do trabalhador",
     .colunas = kProcJudTrab,
     .fks = kS2399_2_0_V_S_1_0_00_fk,
     .controle = schema::ccDetalhe,
     .origem = "terminoContratos",
     .sequencia = "S2399_2_V_S_1_0_00"},
    {.nome = "S2399_3_0_V_S_1_0_00",
     .descricao =
         "Informações relativas ao trabalhador que possui vínculo empregatício com outra(s) empresa(s)",
     .colunas = kS2399_3_0_V_S_1_0_00,
     .fks = kS2399_3_0_V_S_1_0_00_fk,
     .controle = schema::ccDetalhe,
     .origem = "terminoContratos",
     .sequencia = "S2399_3_V_S_1_0_00"},
};

constexpr auto kS2399_V_S_1_1_00 = schema::colunas(
    kEvtTSVTerminoAteRemunOutrEmpr,
    {
        {.nome = "remunAposDeslig", .tipo = tcChar, .tamanho = 1, .no = tcGrupo, .pai = "infoTSVTermino"},
        {.nome = "indRemun", .tipo = tcChar, .tamanho = 1, .pai = "remunAposDeslig"},
        {.nome = "dtFimRemun", .tipo = tcDate, .pai = "remunAposDeslig"},
    });

constexpr IndexDecl kS2399_V_S_1_1_00_ix[] = {{.campos = "dmDev_KELPO_1", .unico = true},
                                              {.campos = "procJudTrab_KELPO_1", .unico = true},
                                              {.campos = "remunOutrEmpr_KELPO_1", .unico = true}};
constexpr auto kS2399_dm_V_S_1_1_00 = schema::colunas(
    {
        {.nome = "dmDev", .tipo = tcInt},
        {.nome = "ideDmDev", .tipo = tcVarchar, .tamanho = 30, .pai = "dmDev"},
        {.nome = "indRRA", .tipo = tcChar, .tamanho = 1, .pai = "dmDev"},
    },
    kInfoRRA,
    {
        {.nome = "ideEstabLot_KELPO_1", .tipo = tcInt, .no = tcGrupo, .pai = "dmDev"},
    });

constexpr FkDecl kS2399_dm_V_S_1_1_00_fk[] = {
    {.campos = "dmDev", .tabela = "S2399_V_S_1_1_00", .referencias = "dmDev_KELPO_1", .onDelete = tfCascade}};
constexpr IndexDecl kS2399_dm_V_S_1_1_00_ix[] = {{.campos = "ideEstabLot_KELPO_1", .unico = true},
                                                 {.campos = "ideAdv_KELPO", .unico = true}};

constexpr FkDecl kS2399_adv_V_S_1_1_00_fk[] = {{.campos = "ideAdv",
                                                .tabela = "S2399_dm_V_S_1_1_00",
                                                .referencias = "ideAdv_KELPO",
                                                .onDelete = tfCascade}};
constexpr ColunaDecl kS2399_estab_V_S_1_1_00[] = {
    {.nome = "ideEstabLot", .tipo = tcInt},
    {.nome = "tpInsc", .tipo = tcChar, .tamanho = 1, .pai = "ideEstabLot"},
    {.nome = "nrInsc", .tipo = tcVarchar, .tamanho = 14, .pai = "ideEstabLot"},
    {.nome = "codLotacao", .tipo = tcVarchar, .tamanho = 30, .pai = "ideEstabLot"},
    {.nome = "detVerbas_KELPO_1", .tipo = tcInt, .no = tcGrupo, .pai = "ideEstabLot"},
    {.nome = "infoSimples", .tipo = tcInt, .no = tcGrupo, .pai = "ideEstabLot"},
    {.nome = "indSimples", .tipo = tcChar, .tamanho = 1, .pai = "infoSimples"},
};

constexpr FkDecl kS2399_estab_V_S_1_1_00_fk[] = {{.campos = "ideEstabLot",
                                                  .tabela = "S2399_dm_V_S_1_1_00",
                                                  .referencias = "ideEstabLot_KELPO_1",
                                                  .onDelete = tfCascade}};
constexpr IndexDecl kS2399_estab_V_S_1_1_00_ix[] = {{.campos = "detVerbas_KELPO_1", .unico = true}};

constexpr FkDecl kS2399_verbas_V_S_1_1_00_fk[] = {{.campos = "detVerbas",
                                                   .tabela = "S2399_estab_V_S_1_1_00",
                                                   .referencias = "detVerbas_KELPO_1",
                                                   .onDelete = tfCascade}};

constexpr FkDecl kS2399_proc_V_S_1_1_00_fk[] = {{.campos = "procJudTrab",
                                                 .tabela = "S2399_V_S_1_1_00",
                                                 .referencias = "procJudTrab_KELPO_1",
                                                 .onDelete = tfCascade}};

constexpr FkDecl kS2399_outvinc_V_S_1_1_00_fk[] = {{.campos = "remunOutrEmpr",
                                                    .tabela = "S2399_V_S_1_1_00",
                                                    .referencias = "remunOutrEmpr_KELPO_1",
                                                    .onDelete = tfCascade}};
constexpr TabelaDecl kMontarEstrutura_S2399_0_V_S_1_1_00[] = {
    {.nome = "S2399_V_S_1_1_00",
     .descricao = "S-2399 - Trabalhador Sem Vínculo de Emprego/Estatutário - Término",
     .colunas = kS2399_V_S_1_1_00,
     .indices = kS2399_V_S_1_1_00_ix,
     .controle = schema::ccMestre,
     .origem = "terminoContratos",
     .sequencia = "S2399_V_S_1_1_00"},
    {.nome = "S2399_dm_V_S_1_1_00",
     .descricao = "Identificação de cada um dos demonstrativos de valores devidos ao trabalhador",
     .colunas = kS2399_dm_V_S_1_1_00,
     .fks = kS2399_dm_V_S_1_1_00_fk,
     .indices = kS2399_dm_V_S_1_1_00_ix,
     .controle = schema::ccDetalhe,
     .origem = "terminoContratos",
     .sequencia = "S2399_dm_V_S_1_1_00"},
    {.nome = "S2399_adv_V_S_1_1_00",
     .descricao = "Identificação dos advogados",
     .colunas = kIdeAdv,
     .fks = kS2399_adv_V_S_1_1_00_fk,
     .controle = schema::ccDetalhe,
     .origem = "terminoContratos",
     .sequencia = "S2399_adv_V_S_1_1_00"},
    {.nome = "S2399_estab_V_S_1_1_00",
     .descricao = "Identificação do Estabelecimento/Lotação no qual o trabalhador possui remuneração",
     .colunas = kS2399_estab_V_S_1_1_00,
     .fks = kS2399_estab_V_S_1_1_00_fk,
     .indices = kS2399_estab_V_S_1_1_00_ix,
     .controle = schema::ccDetalhe,
     .origem = "terminoContratos",
     .sequencia = "S2399_estab_V_S_1_1_00"},
    {.nome = "S2399_verbas_V_S_1_1_00",
     .descricao = "verbasResc",
     .colunas = kDetVerbas,
     .fks = kS2399_verbas_V_S_1_1_00_fk,
     .controle = schema::ccDetalhe,
     .origem = "terminoContratos",
     .sequencia = "S2399_verbas_V_S_1_1_00"},
    {.nome = "S2399_proc_V_S_1_1_00",
     .descricao = "Informações sobre a existência de processos judiciais do trabalhador",
     .colunas = kProcJudTrab,
     .fks = kS2399_proc_V_S_1_1_00_fk,
     .controle = schema::ccDetalhe,
     .origem = "terminoContratos",
     .sequencia = "S2399_proc_V_S_1_1_00"},
    {.nome = "S2399_outvinc_V_S_1_1_00",
     .descricao =
         "Informações relativas ao trabalhador que possui vínculo empregatício com outra(s) empresa(s)",
     .colunas = kS2399_3_0_V_S_1_0_00,
     .fks = kS2399_outvinc_V_S_1_1_00_fk,
     .controle = schema::ccDetalhe,
     .origem = "terminoContratos",
     .sequencia = "S2399_outvinc_V_S_1_1_00"},
};

constexpr IndexDecl kS2399_V_S_1_2_00_ix[] = {{.campos = "dmDev_KELPO_1", .unico = true},
                                              {.campos = "procJudTrab_KELPO_1", .unico = true},
                                              {.campos = "remunOutrEmpr_KELPO_1", .unico = true}};
constexpr FkDecl kS2399_dm_V_S_1_2_00_fk[] = {
    {.campos = "dmDev", .tabela = "S2399_V_S_1_2_00", .referencias = "dmDev_KELPO_1", .onDelete = tfCascade}};
constexpr IndexDecl kS2399_dm_V_S_1_2_00_ix[] = {{.campos = "ideEstabLot_KELPO_1", .unico = true},
                                                 {.campos = "ideAdv_KELPO", .unico = true}};
constexpr FkDecl kS2399_adv_V_S_1_2_00_fk[] = {{.campos = "ideAdv",
                                                .tabela = "S2399_dm_V_S_1_2_00",
                                                .referencias = "ideAdv_KELPO",
                                                .onDelete = tfCascade}};
constexpr FkDecl kS2399_estab_V_S_1_2_00_fk[] = {{.campos = "ideEstabLot",
                                                  .tabela = "S2399_dm_V_S_1_2_00",
                                                  .referencias = "ideEstabLot_KELPO_1",
                                                  .onDelete = tfCascade}};
constexpr IndexDecl kS2399_estab_V_S_1_2_00_ix[] = {{.campos = "detVerbas_KELPO_1", .unico = true}};
constexpr FkDecl kS2399_verbas_V_S_1_2_00_fk[] = {{.campos = "detVerbas",
                                                   .tabela = "S2399_estab_V_S_1_2_00",
                                                   .referencias = "detVerbas_KELPO_1",
                                                   .onDelete = tfCascade}};
constexpr FkDecl kS2399_proc_V_S_1_2_00_fk[] = {{.campos = "procJudTrab",
                                                 .tabela = "S2399_V_S_1_2_00",
                                                 .referencias = "procJudTrab_KELPO_1",
                                                 .onDelete = tfCascade}};
constexpr FkDecl kS2399_outvinc_V_S_1_2_00_fk[] = {{.campos = "remunOutrEmpr",
                                                    .tabela = "S2399_V_S_1_2_00",
                                                    .referencias = "remunOutrEmpr_KELPO_1",
                                                    .onDelete = tfCascade}};
constexpr TabelaDecl kMontarEstrutura_S2399_0_V_S_1_2_00[] = {
    {.nome = "S2399_V_S_1_2_00",
     .descricao = "S-2399 - Trabalhador Sem Vínculo de Emprego/Estatutário - Término",
     .colunas = kS2399_V_S_1_1_00,
     .indices = kS2399_V_S_1_2_00_ix,
     .controle = schema::ccMestre,
     .origem = "terminoContratos",
     .sequencia = "S2399_V_S_1_2_00"},
    {.nome = "S2399_dm_V_S_1_2_00",
     .descricao = "Identificação de cada um dos demonstrativos de valores devidos ao trabalhador",
     .colunas = kS2399_dm_V_S_1_1_00,
     .fks = kS2399_dm_V_S_1_2_00_fk,
     .indices = kS2399_dm_V_S_1_2_00_ix,
     .controle = schema::ccDetalhe,
     .origem = "terminoContratos",
     .sequencia = "S2399_dm_V_S_1_2_00"},
    {.nome = "S2399_adv_V_S_1_2_00",
     .descricao = "Identificação dos advogados",
     .colunas = kIdeAdv,
     .fks = kS2399_adv_V_S_1_2_00_fk,
     .controle = schema::ccDetalhe,
     .origem = "terminoContratos",
     .sequencia = "S2399_adv_V_S_1_2_00"},
    {.nome = "S2399_estab_V_S_1_2_00",
     .descricao = "Identificação do Estabelecimento/Lotação no qual o trabalhador possui remuneração",
     .colunas = kS2399_estab_V_S_1_1_00,
     .fks = kS2399_estab_V_S_1_2_00_fk,
     .indices = kS2399_estab_V_S_1_2_00_ix,
     .controle = schema::ccDetalhe,
     .origem = "terminoContratos",
     .sequencia = "S2399_estab_V_S_1_2_00"},
    {.nome = "S2399_verbas_V_S_1_2_00",
     .descricao = "verbasResc",
     .colunas = kDetVerbas,
     .fks = kS2399_verbas_V_S_1_2_00_fk,
     .controle = schema::ccDetalhe,
     .origem = "terminoContratos",
     .sequencia = "S2399_verbas_V_S_1_2_00"},
    {.nome = "S2399_proc_V_S_1_2_00",
     .descricao = "Informações sobre a existência de processos judiciais do trabalhador",
     .colunas = kProcJudTrab,
     .fks = kS2399_proc_V_S_1_2_00_fk,
     .controle = schema::ccDetalhe,
     .origem = "terminoContratos",
     .sequencia = "S2399_proc_V_S_1_2_00"},
    {.nome = "S2399_outvinc_V_S_1_2_00",
     .descricao =
         "Informações relativas ao trabalhador que possui vínculo empregatício com outra(s) empresa(s)",
     .colunas = kS2399_3_0_V_S_1_0_00,
     .fks = kS2399_outvinc_V_S_1_2_00_fk,
     .controle = schema::ccDetalhe,
     .origem = "terminoContratos",
     .sequencia = "S2399_outvinc_V_S_1_2_00"},
};

constexpr IndexDecl kS2399_V_S_1_3_00_ix[] = {{.campos = "dmDev_KELPO_1", .unico = true},
                                              {.campos = "procJudTrab_KELPO_1", .unico = true},
                                              {.campos = "remunOutrEmpr_KELPO_1", .unico = true}};
constexpr auto kS2399_dm_V_S_1_3_00 = schema::colunas(
    {
        {.nome = "dmDev", .tipo = tcInt},
        {.nome = "ideDmDev", .tipo = tcVarchar, .tamanho = 30, .pai = "dmDev"},
        {.nome = "indRRA", .tipo = tcChar, .tamanho = 1, .pai = "dmDev"},
        {.nome = "notAFT", .tipo = tcVarchar, .tamanho = 9, .pai = "dmDev"},
    },
    kInfoRRA,
    {
        {.nome = "ideEstabLot_KELPO_1", .tipo = tcInt, .no = tcGrupo, .pai = "dmDev"},
    });

constexpr FkDecl kS2399_dm_V_S_1_3_00_fk[] = {
    {.campos = "dmDev", .tabela = "S2399_V_S_1_3_00", .referencias = "dmDev_KELPO_1", .onDelete = tfCascade}};
constexpr IndexDecl kS2399_dm_V_S_1_3_00_ix[] = {{.campos = "ideEstabLot_KELPO_1", .unico = true},
                                                 {.campos = "ideAdv_KELPO", .unico = true}};
constexpr FkDecl kS2399_adv_V_S_1_3_00_fk[] = {{.campos = "ideAdv",
                                                .tabela = "S2399_dm_V_S_1_3_00",
                                                .referencias = "ideAdv_KELPO",
                                                .onDelete = tfCascade}};
constexpr FkDecl kS2399_estab_V_S_1_3_00_fk[] = {{.campos = "ideEstabLot",
                                                  .tabela = "S2399_dm_V_S_1_3_00",
                                                  .referencias = "ideEstabLot_KELPO_1",
                                                  .onDelete = tfCascade}};
constexpr IndexDecl kS2399_estab_V_S_1_3_00_ix[] = {{.campos = "detVerbas_KELPO_1", .unico = true}};

constexpr FkDecl kS2399_verbas_V_S_1_3_00_fk[] = {{.campos = "detVerbas",
                                                   .tabela = "S2399_estab_V_S_1_3_00",
                                                   .referencias = "detVerbas_KELPO_1",
                                                   .onDelete = tfCascade}};
constexpr FkDecl kS2399_proc_V_S_1_3_00_fk[] = {{.campos = "procJudTrab",
                                                 .tabela = "S2399_V_S_1_3_00",
                                                 .referencias = "procJudTrab_KELPO_1",
                                                 .onDelete = tfCascade}};
constexpr FkDecl kS2399_outvinc_V_S_1_3_00_fk[] = {{.campos = "remunOutrEmpr",
                                                    .tabela = "S2399_V_S_1_3_00",
                                                    .referencias = "remunOutrEmpr_KELPO_1",
                                                    .onDelete = tfCascade}};
constexpr TabelaDecl kMontarEstrutura_S2399_0_V_S_1_3_00[] = {
    {.nome = "S2399_V_S_1_3_00",
     .descricao = "S-2399 - Trabalhador Sem Vínculo de Emprego/Estatutário - Término",
     .colunas = kS2399_V_S_1_1_00,
     .indices = kS2399_V_S_1_3_00_ix,
     .controle = schema::ccMestre,
     .origem = "terminoContratos",
     .sequencia = "S2399_V_S_1_3_00"},
    {.nome = "S2399_dm_V_S_1_3_00",
     .descricao = "Identificação de cada um dos demonstrativos de valores devidos ao trabalhador",
     .colunas = kS2399_dm_V_S_1_3_00,
     .fks = kS2399_dm_V_S_1_3_00_fk,
     .indices = kS2399_dm_V_S_1_3_00_ix,
     .controle = schema::ccDetalhe,
     .origem = "terminoContratos",
     .sequencia = "S2399_dm_V_S_1_3_00"},
    {.nome = "S2399_adv_V_S_1_3_00",
     .descricao = "Identificação dos advogados",
     .colunas = kIdeAdv,
     .fks = kS2399_adv_V_S_1_3_00_fk,
     .controle = schema::ccDetalhe,
     .origem = "terminoContratos",
     .sequencia = "S2399_adv_V_S_1_3_00"},
    {.nome = "S2399_estab_V_S_1_3_00",
     .descricao = "Identificação do Estabelecimento/Lotação no qual o trabalhador possui remuneração",
     .colunas = kS2399_estab_V_S_1_1_00,
     .fks = kS2399_estab_V_S_1_3_00_fk,
     .indices = kS2399_estab_V_S_1_3_00_ix,
     .controle = schema::ccDetalhe,
     .origem = "terminoContratos",
     .sequencia = "S2399_estab_V_S_1_3_00"},
    {.nome = "S2399_verbas_V_S_1_3_00",
     .descricao = "verbasResc",
     .colunas = kDetVerbas_S_1_3,
     .fks = kS2399_verbas_V_S_1_3_00_fk,
     .controle = schema::ccDetalhe,
     .origem = "terminoContratos",
     .sequencia = "S2399_verbas_V_S_1_3_00"},
    {.nome = "S2399_proc_V_S_1_3_00",
     .descricao = "Informações sobre a existência de processos judiciais do trabalhador",
     .colunas = kProcJudTrab,
     .fks = kS2399_proc_V_S_1_3_00_fk,
     .controle = schema::ccDetalhe,
     .origem = "terminoContratos",
     .sequencia = "S2399_proc_V_S_1_3_00"},
    {.nome = "S2399_outvinc_V_S_1_3_00",
     .descricao =
         "Informações relativas ao trabalhador que possui vínculo empregatício com outra(s) empresa(s)",
     .colunas = kS2399_3_0_V_S_1_0_00,
     .fks = kS2399_outvinc_V_S_1_3_00_fk,
     .controle = schema::ccDetalhe,
     .origem = "terminoContratos",
     .sequencia = "S2399_outvinc_V_S_1_3_00"},
};

}  // namespace

void TEstrutura_eSocial::MontarEstrutura_S2399_0_V_2_5_00() {
  declararTabelas(kMontarEstrutura_S2399_0_V_2_5_00);
}

void TEstrutura_eSocial::MontarEstrutura_S2399_0_V_S_1_0_00() {
  declararTabelas(kMontarEstrutura_S2399_0_V_S_1_0_00);
}

void TEstrutura_eSocial::MontarEstrutura_S2399_0_V_S_1_1_00() {
  declararTabelas(kMontarEstrutura_S2399_0_V_S_1_1_00);
}

void TEstrutura_eSocial::MontarEstrutura_S2399_0_V_S_1_2_00() {
  declararTabelas(kMontarEstrutura_S2399_0_V_S_1_2_00);
}

void TEstrutura_eSocial::MontarEstrutura_S2399_0_V_S_1_3_00() {
  declararTabelas(kMontarEstrutura_S2399_0_V_S_1_3_00);
}

}  // namespace kelpo::core::esocial

// Staging tables of event S-3000, one builder per layout.
#include "core/esocial_staging/EstruturaESocial.h"

namespace kelpo::core::esocial {

using schema::ColunaDecl;
using schema::FkDecl;
using schema::IndexDecl;

namespace {

constexpr ColunaDecl kS3000_0_V_2_4_01[] = {
    {.nome = "eSocial", .tipo = tcInt, .no = tcGrupo},
    {.nome = "evtExclusao", .tipo = tcInt, .no = tcGrupo, .pai = "eSocial"},
    {.nome = "Id", .tipo = tcVarchar, .tamanho = 36, .no = tcAtributo, .pai = "evtExclusao"},
    {.nome = "ideEvento", .tipo = tcInt, .no = tcGrupo, .pai = "evtExclusao"},
    {.nome = "tpAmb",
     .tipo = tcInt,
     .check = "chk_S3000_0_V_2_4_01_N_2371",
     .put = "put_eSocial_tipo_ambiente",
     .pai = "ideEvento"},
    {.nome = "procEmi",
     .tipo = tcInt,
     .check = "chk_S3000_0_V_2_4_01_N_2372",
     .put = "put_eSocial_processo_emissao",
     .pai = "ideEvento"},
    {.nome = "verProc", .tipo = tcVarchar, .tamanho = 20, .pai = "ideEvento"},
    {.nome = "ideEmpregador", .tipo = tcInt, .no = tcGrupo, .pai = "evtExclusao"},
    {.nome = "tpInsc",
     .tipo = tcInt,
     .check = "chk_S3000_0_V_2_4_01_N_2375",
     .put = "put_eSocial_tipo_documento",
     .pai = "ideEmpregador"},
    {.nome = "nrInsc", .tipo = tcVarchar, .tamanho = 15, .pai = "ideEmpregador"},
    {.nome = "infoExclusao", .tipo = tcInt, .no = tcGrupo, .pai = "evtExclusao"},
    {.nome = "tpEvento", .tipo = tcVarchar, .tamanho = 6, .pai = "infoExclusao"},
    {.nome = "nrRecEvt", .tipo = tcVarchar, .tamanho = 40, .pai = "infoExclusao"},
    {.nome = "ideTrabalhador", .tipo = tcInt, .no = tcGrupo, .pai = "infoExclusao"},
    {.nome = "cpfTrab", .tipo = tcVarchar, .tamanho = 11, .pai = "ideTrabalhador"},
    {.nome = "nisTrab", .tipo = tcVarchar, .tamanho = 11, .pai = "ideTrabalhador"},
    {.nome = "ideFolhaPagto", .tipo = tcInt, .no = tcGrupo, .pai = "infoExclusao"},
    {.nome = "indApuracao",
     .tipo = tcInt,
     .check = "chk_S3000_0_V_2_4_01_N_2384",
     .put = "put_eSocial_indicativo_periodo_apuracao",
     .pai = "ideFolhaPagto"},
    {.nome = "perApur", .tipo = tcVarchar, .tamanho = 7, .pai = "ideFolhaPagto"},
};

constexpr IndexDecl kS3000_0_V_2_4_01_ix[] = {
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S3000_0_V_2_4_01_I1"}};
constexpr TabelaDecl kMontarEstrutura_S3000_0_V_2_4_01[] = {
    {.nome = "S3000_0_V_2_4_01",
     .descricao = "S-3000 - Exclusão de eventos",
     .log = "S3000_0_V_2_4_01",
     .colunas = kS3000_0_V_2_4_01,
     .indices = kS3000_0_V_2_4_01_ix,
     .controle = schema::ccInlineMestre},
};

constexpr ColunaDecl kS3000_0_V_2_4_02[] = {
    {.nome = "eSocial", .tipo = tcInt, .no = tcGrupo},
    {.nome = "evtExclusao", .tipo = tcInt, .no = tcGrupo, .pai = "eSocial"},
    {.nome = "Id", .tipo = tcVarchar, .tamanho = 36, .no = tcAtributo, .pai = "evtExclusao"},
    {.nome = "ideEvento", .tipo = tcInt, .no = tcGrupo, .pai = "evtExclusao"},
    {.nome = "tpAmb",
     .tipo = tcInt,
     .check = "chk_S3000_0_V_2_4_02_N_2392",
     .put = "put_eSocial_tipo_ambiente",
     .pai = "ideEvento"},
    {.nome = "procEmi",
     .tipo = tcInt,
     .check = "chk_S3000_0_V_2_4_02_N_2393",
     .put = "put_eSocial_processo_emissao",
     .pai = "ideEvento"},
    {.nome = "verProc", .tipo = tcVarchar, .tamanho = 20, .pai = "ideEvento"},
    {.nome = "ideEmpregador", .tipo = tcInt, .no = tcGrupo, .pai = "evtExclusao"},
    {.nome = "tpInsc",
     .tipo = tcInt,
     .check = "chk_S3000_0_V_2_4_02_N_2396",
     .put = "put_eSocial_tipo_documento",
     .pai = "ideEmpregador"},
    {.nome = "nrInsc", .tipo = tcVarchar, .tamanho = 15, .pai = "ideEmpregador"},
    {.nome = "infoExclusao", .tipo = tcInt, .no = tcGrupo, .pai = "evtExclusao"},
    {.nome = "tpEvento", .tipo = tcVarchar, .tamanho = 6, .pai = "infoExclusao"},
    {.nome = "nrRecEvt", .tipo = tcVarchar, .tamanho = 40, .pai = "infoExclusao"},
    {.nome = "ideTrabalhador", .tipo = tcInt, .no = tcGrupo, .pai = "infoExclusao"},
    {.nome = "cpfTrab", .tipo = tcVarchar, .tamanho = 11, .pai = "ideTrabalhador"},
    {.nome = "nisTrab", .tipo = tcVarchar, .tamanho = 11, .pai = "ideTrabalhador"},
    {.nome = "ideFolhaPagto", .tipo = tcInt, .no = tcGrupo, .pai = "infoExclusao"},
    {.nome = "indApuracao",
     .tipo = tcInt,
     .check = "chk_S3000_0_V_2_4_02_N_2405",
     .put = "put_eSocial_indicativo_periodo_apuracao",
     .pai = "ideFolhaPagto"},
    {.nome = "perApur", .tipo = tcVarchar, .tamanho = 7, .pai = "ideFolhaPagto"},
};

constexpr IndexDecl kS3000_0_V_2_4_02_ix[] = {
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S3000_0_V_2_4_02_I1"}};
constexpr TabelaDecl kMontarEstrutura_S3000_0_V_2_4_02[] = {
    {.nome = "S3000_0_V_2_4_02",
     .descricao = "S-3000 - Exclusão de eventos",
     .log = "S3000_0_V_2_4_02",
     .colunas = kS3000_0_V_2_4_02,
     .indices = kS3000_0_V_2_4_02_ix,
     .controle = schema::ccInlineMestre},
};

}  // namespace

void TEstrutura_eSocial::MontarEstrutura_S3000_0_V_2_4_01() {
  declararTabelas(kMontarEstrutura_S3000_0_V_2_4_01);
}

void TEstrutura_eSocial::MontarEstrutura_S3000_0_V_2_4_02() {
  declararTabelas(kMontarEstrutura_S3000_0_V_2_4_02);
}

}  // namespace kelpo::core::esocial

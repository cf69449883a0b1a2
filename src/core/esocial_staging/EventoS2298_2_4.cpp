// Staging tables of event S-2298, one builder per layout.
#include "core/esocial_staging/EstruturaESocial.h"

namespace kelpo::core::esocial {

using schema::ColunaDecl;
using schema::FkDecl;
using schema::IndexDecl;

namespace {

constexpr ColunaDecl kS2298_0_V_2_4_01[] = {
    {.nome = "eSocial", .tipo = tcInt, .no = tcGrupo},
    {.nome = "evtReintegr", .tipo = tcInt, .no = tcGrupo, .pai = "eSocial"},
    {.nome = "Id", .tipo = tcVarchar, .tamanho = 36, .no = tcAtributo, .pai = "evtReintegr"},
    {.nome = "ideEvento", .tipo = tcInt, .no = tcGrupo, .pai = "evtReintegr"},
    {.nome = "indRetif",
     .tipo = tcInt,
     .check = "chk_S2298_0_V_2_4_01_N_1897",
     .put = "put_eSocial_tipo_arquivo",
     .pai = "ideEvento"},
    {.nome = "nrRecibo", .tipo = tcVarchar, .tamanho = 40, .pai = "ideEvento"},
    {.nome = "tpAmb",
     .tipo = tcInt,
     .check = "chk_S2298_0_V_2_4_01_N_1899",
     .put = "put_eSocial_tipo_ambiente",
     .pai = "ideEvento"},
    {.nome = "procEmi",
     .tipo = tcInt,
     .check = "chk_S2298_0_V_2_4_01_N_1900",
     .put = "put_eSocial_processo_emissao",
     .pai = "ideEvento"},
    {.nome = "verProc", .tipo = tcVarchar, .tamanho = 20, .pai = "ideEvento"},
    {.nome = "ideEmpregador", .tipo = tcInt, .no = tcGrupo, .pai = "evtReintegr"},
    {.nome = "tpInsc",
     .tipo = tcInt,
     .check = "chk_S2298_0_V_2_4_01_N_1903",
     .put = "put_eSocial_tipo_documento",
     .pai = "ideEmpregador"},
    {.nome = "nrInsc", .tipo = tcVarchar, .tamanho = 15, .pai = "ideEmpregador"},
    {.nome = "ideVinculo", .tipo = tcInt, .no = tcGrupo, .pai = "evtReintegr"},
    {.nome = "cpfTrab", .tipo = tcVarchar, .tamanho = 11, .pai = "ideVinculo"},
    {.nome = "nisTrab", .tipo = tcVarchar, .tamanho = 11, .pai = "ideVinculo"},
    {.nome = "matricula", .tipo = tcVarchar, .tamanho = 30, .pai = "ideVinculo"},
    {.nome = "infoReintegr", .tipo = tcInt, .no = tcGrupo, .pai = "evtReintegr"},
    {.nome = "tpReint",
     .tipo = tcInt,
     .check = "chk_S2298_0_V_2_4_01_N_1910",
     .put = "put_eSocial_tipo_integracao",
     .pai = "infoReintegr"},
    {.nome = "nrProcJud", .tipo = tcVarchar, .tamanho = 20, .pai = "infoReintegr"},
    {.nome = "nrLeiAnistia", .tipo = tcVarchar, .tamanho = 13, .pai = "infoReintegr"},
    {.nome = "dtEfetRetorno", .tipo = tcDate, .pai = "infoReintegr"},
    {.nome = "dtEfeito", .tipo = tcDate, .pai = "infoReintegr"},
    {.nome = "indPagtoJuizo",
     .tipo = tcVarchar,
     .tamanho = 1,
     .check = "chk_S2298_0_V_2_4_01_N_1915",
     .put = "put_eSocial_sim_nao",
     .pai = "infoReintegr"},
};

constexpr IndexDecl kS2298_0_V_2_4_01_ix[] = {
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S2298_0_V_2_4_01_I1"}};
constexpr TabelaDecl kMontarEstrutura_S2298_0_V_2_4_01[] = {
    {.nome = "S2298_0_V_2_4_01",
     .descricao = "S-2298 - Reintegração",
     .log = "S2298_0_V_2_4_01",
     .colunas = kS2298_0_V_2_4_01,
     .indices = kS2298_0_V_2_4_01_ix,
     .controle = schema::ccInlineMestre},
};

constexpr ColunaDecl kS2298_0_V_2_4_02[] = {
    {.nome = "eSocial", .tipo = tcInt, .no = tcGrupo},
    {.nome = "evtReintegr", .tipo = tcInt, .no = tcGrupo, .pai = "eSocial"},
    {.nome = "Id", .tipo = tcVarchar, .tamanho = 36, .no = tcAtributo, .pai = "evtReintegr"},
    {.nome = "ideEvento", .tipo = tcInt, .no = tcGrupo, .pai = "evtReintegr"},
    {.nome = "indRetif",
     .tipo = tcInt,
     .check = "chk_S2298_0_V_2_4_02_N_1915",
     .put = "put_eSocial_tipo_arquivo",
     .pai = "ideEvento"},
    {.nome = "nrRecibo", .tipo = tcVarchar, .tamanho = 40, .pai = "ideEvento"},
    {.nome = "tpAmb",
     .tipo = tcInt,
     .check = "chk_S2298_0_V_2_4_02_N_1917",
     .put = "put_eSocial_tipo_ambiente",
     .pai = "ideEvento"},
    {.nome = "procEmi",
     .tipo = tcInt,
     .check = "chk_S2298_0_V_2_4_02_N_1918",
     .put = "put_eSocial_processo_emissao",
     .pai = "ideEvento"},
    {.nome = "verProc", .tipo = tcVarchar, .tamanho = 20, .pai = "ideEvento"},
    {.nome = "ideEmpregador", .tipo = tcInt, .no = tcGrupo, .pai = "evtReintegr"},
    {.nome = "tpInsc",
     .tipo = tcInt,
     .check = "chk_S2298_0_V_2_4_02_N_1921",
     .put = "put_eSocial_tipo_documento",
     .pai = "ideEmpregador"},
    {.nome = "nrInsc", .tipo = tcVarchar, .tamanho = 15, .pai = "ideEmpregador"},
    {.nome = "ideVinculo", .tipo = tcInt, .no = tcGrupo, .pai = "evtReintegr"},
    {.nome = "cpfTrab", .tipo = tcVarchar, .tamanho = 11, .pai = "ideVinculo"},
    {.nome = "nisTrab", .tipo = tcVarchar, .tamanho = 11, .pai = "ideVinculo"},
    {.nome = "matricula", .tipo = tcVarchar, .tamanho = 30, .pai = "ideVinculo"},
    {.nome = "infoReintegr", .tipo = tcInt, .no = tcGrupo, .pai = "evtReintegr"},
    {.nome = "tpReint",
     .tipo = tcInt,
     .check = "chk_S2298_0_V_2_4_02_N_1928",
     .put = "put_eSocial_tipo_integracao",
     .pai = "infoReintegr"},
    {.nome = "nrProcJud", .tipo = tcVarchar, .tamanho = 21, .pai = "infoReintegr"},
    {.nome = "nrLeiAnistia", .tipo = tcVarchar, .tamanho = 13, .pai = "infoReintegr"},
    {.nome = "dtEfetRetorno", .tipo = tcDate, .pai = "infoReintegr"},
    {.nome = "dtEfeito", .tipo = tcDate, .pai = "infoReintegr"},
    {.nome = "indPagtoJuizo",
     .tipo = tcVarchar,
     .tamanho = 1,
     .check = "chk_S2298_0_V_2_4_02_N_1933",
     .put = "put_eSocial_sim_nao",
     .pai = "infoReintegr"},
};

constexpr IndexDecl kS2298_0_V_2_4_02_ix[] = {
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S2298_0_V_2_4_02_I1"}};
constexpr TabelaDecl kMontarEstrutura_S2298_0_V_2_4_02[] = {
    {.nome = "S2298_0_V_2_4_02",
     .descricao = "S-2298 - Reintegração",
     .log = "S2298_0_V_2_4_02",
     .colunas = kS2298_0_V_2_4_02,
     .indices = kS2298_0_V_2_4_02_ix,
     .controle = schema::ccInlineMestre},
};

}  // namespace

void TEstrutura_eSocial::MontarEstrutura_S2298_0_V_2_4_01() {
  declararTabelas(kMontarEstrutura_S2298_0_V_2_4_01);
}

void TEstrutura_eSocial::MontarEstrutura_S2298_0_V_2_4_02() {
  declararTabelas(kMontarEstrutura_S2298_0_V_2_4_02);
}

}  // namespace kelpo::core::esocial

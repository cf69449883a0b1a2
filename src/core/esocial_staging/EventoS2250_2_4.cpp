// Staging tables of event S-2250, one builder per layout.
#include "core/esocial_staging/EstruturaESocial.h"

namespace kelpo::core::esocial {

using schema::ColunaDecl;
using schema::FkDecl;
using schema::IndexDecl;

namespace {

constexpr ColunaDecl kS2250_0_V_2_4_01[] = {
    {.nome = "eSocial", .tipo = tcInt, .no = tcGrupo},
    {.nome = "evtAvPrevio", .tipo = tcInt, .no = tcGrupo, .pai = "eSocial"},
    {.nome = "Id", .tipo = tcVarchar, .tamanho = 36, .no = tcAtributo, .pai = "evtAvPrevio"},
    {.nome = "ideEvento", .tipo = tcInt, .no = tcGrupo, .pai = "evtAvPrevio"},
    {.nome = "indRetif",
     .tipo = tcInt,
     .check = "chk_S2250_0_V_2_4_01_N_1837",
     .put = "put_eSocial_tipo_arquivo",
     .pai = "ideEvento"},
    {.nome = "nrRecibo", .tipo = tcVarchar, .tamanho = 40, .pai = "ideEvento"},
    {.nome = "tpAmb",
     .tipo = tcInt,
     .check = "chk_S2250_0_V_2_4_01_N_1839",
     .put = "put_eSocial_tipo_ambiente",
     .pai = "ideEvento"},
    {.nome = "procEmi",
     .tipo = tcInt,
     .check = "chk_S2250_0_V_2_4_01_N_1840",
     .put = "put_eSocial_processo_emissao",
     .pai = "ideEvento"},
    {.nome = "verProc", .tipo = tcVarchar, .tamanho = 20, .pai = "ideEvento"},
    {.nome = "ideEmpregador", .tipo = tcInt, .no = tcGrupo, .pai = "evtAvPrevio"},
    {.nome = "tpInsc",
     .tipo = tcInt,
     .check = "chk_S2250_0_V_2_4_01_N_1843",
     .put = "put_eSocial_tipo_documento",
     .pai = "ideEmpregador"},
    {.nome = "nrInsc", .tipo = tcVarchar, .tamanho = 15, .pai = "ideEmpregador"},
    {.nome = "ideVinculo", .tipo = tcInt, .no = tcGrupo, .pai = "evtAvPrevio"},
    {.nome = "cpfTrab", .tipo = tcVarchar, .tamanho = 11, .pai = "ideVinculo"},
    {.nome = "nisTrab", .tipo = tcVarchar, .tamanho = 11, .pai = "ideVinculo"},
    {.nome = "matricula", .tipo = tcVarchar, .tamanho = 30, .pai = "ideVinculo"},
    {.nome = "infoAvPrevio", .tipo = tcInt, .no = tcGrupo, .pai = "evtAvPrevio"},
    {.nome = "detAvPrevio", .tipo = tcInt, .no = tcGrupo, .pai = "infoAvPrevio"},
    {.nome = "dtAvPrv", .tipo = tcDate, .pai = "detAvPrevio"},
    {.nome = "dtPrevDeslig", .tipo = tcDate, .pai = "detAvPrevio"},
    {.nome = "tpAvPrevio",
     .tipo = tcInt,
     .check = "chk_S2250_0_V_2_4_01_N_1853",
     .put = "put_eSocial_tipo_aviso_previo",
     .pai = "detAvPrevio"},
    {.nome = "observacao", .tipo = tcVarchar, .tamanho = 255, .pai = "detAvPrevio"},
    {.nome = "cancAvPrevio", .tipo = tcInt, .no = tcGrupo, .pai = "infoAvPrevio"},
    {.nome = "dtCancAvPrv", .tipo = tcDate, .pai = "cancAvPrevio"},
    {.nome = "observacao_KELPO_1", .tipo = tcVarchar, .tamanho = 255, .pai = "cancAvPrevio"},
    {.nome = "mtvCancAvPrevio",
     .tipo = tcInt,
     .check = "chk_S2250_0_V_2_4_01_N_1858",
     .put = "put_eSocial_motivo_cancelamento_aviso_previo",
     .pai = "cancAvPrevio"},
};

constexpr IndexDecl kS2250_0_V_2_4_01_ix[] = {
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S2250_0_V_2_4_01_I1"}};
constexpr TabelaDecl kMontarEstrutura_S2250_0_V_2_4_01[] = {
    {.nome = "S2250_0_V_2_4_01",
     .descricao = "S-2250 - Aviso Prévio",
     .log = "S2250_0_V_2_4_01",
     .colunas = kS2250_0_V_2_4_01,
     .indices = kS2250_0_V_2_4_01_ix,
     .controle = schema::ccInlineMestre},
};

constexpr ColunaDecl kS2250_0_V_2_4_02[] = {
    {.nome = "eSocial", .tipo = tcInt, .no = tcGrupo},
    {.nome = "evtAvPrevio", .tipo = tcInt, .no = tcGrupo, .pai = "eSocial"},
    {.nome = "Id", .tipo = tcVarchar, .tamanho = 36, .no = tcAtributo, .pai = "evtAvPrevio"},
    {.nome = "ideEvento", .tipo = tcInt, .no = tcGrupo, .pai = "evtAvPrevio"},
    {.nome = "indRetif",
     .tipo = tcInt,
     .check = "chk_S2250_0_V_2_4_02_N_1854",
     .put = "put_eSocial_tipo_arquivo",
     .pai = "ideEvento"},
    {.nome = "nrRecibo", .tipo = tcVarchar, .tamanho = 40, .pai = "ideEvento"},
    {.nome = "tpAmb",
     .tipo = tcInt,
     .check = "chk_S2250_0_V_2_4_02_N_1856",
     .put = "put_eSocial_tipo_ambiente",
     .pai = "ideEvento"},
    {.nome = "procEmi",
     .tipo = tcInt,
     .check = "chk_S2250_0_V_2_4_02_N_1857",
     .put = "put_eSocial_processo_emissao",
     .pai = "ideEvento"},
    {.nome = "verProc", .tipo = tcVarchar, .tamanho = 20, .pai = "ideEvento"},
    {.nome = "ideEmpregador", .tipo = tcInt, .no = tcGrupo, .pai = "evtAvPrevio"},
    {.nome = "tpInsc",
     .tipo = tcInt,
     .check = "chk_S2250_0_V_2_4_02_N_1860",
     .put = "put_eSocial_tipo_documento",
     .pai = "ideEmpregador"},
    {.nome = "nrInsc", .tipo = tcVarchar, .tamanho = 15, .pai = "ideEmpregador"},
    {.nome = "ideVinculo", .tipo = tcInt, .no = tcGrupo, .pai = "evtAvPrevio"},
    {.nome = "cpfTrab", .tipo = tcVarchar, .tamanho = 11, .pai = "ideVinculo"},
    {.nome = "nisTrab", .tipo = tcVarchar, .tamanho = 11, .pai = "ideVinculo"},
    {.nome = "matricula", .tipo = tcVarchar, .tamanho = 30, .pai = "ideVinculo"},
    {.nome = "infoAvPrevio", .tipo = tcInt, .no = tcGrupo, .pai = "evtAvPrevio"},
    {.nome = "detAvPrevio", .tipo = tcInt, .no = tcGrupo, .pai = "infoAvPrevio"},
    {.nome = "dtAvPrv", .tipo = tcDate, .pai = "detAvPrevio"},
    {.nome = "dtPrevDeslig", .tipo = tcDate, .pai = "detAvPrevio"},
    {.nome = "tpAvPrevio",
     .tipo = tcInt,
     .check = "chk_S2250_0_V_2_4_02_N_1870",
     .put = "put_eSocial_tipo_aviso_previo",
     .pai = "detAvPrevio"},
    {.nome = "observacao", .tipo = tcVarchar, .tamanho = 255, .pai = "detAvPrevio"},
    {.nome = "cancAvPrevio", .tipo = tcInt, .no = tcGrupo, .pai = "infoAvPrevio"},
    {.nome = "dtCancAvPrv", .tipo = tcDate, .pai = "cancAvPrevio"},
    {.nome = "observacao_KELPO_1", .tipo = tcVarchar, .tamanho = 255, .pai = "cancAvPrevio"},
    {.nome = "mtvCancAvPrevio",
     .tipo = tcInt,
     .check = "chk_S2250_0_V_2_4_02_N_1875",
     .put = "put_eSocial_motivo_cancelamento_aviso_previo",
     .pai = "cancAvPrevio"},
};

constexpr IndexDecl kS2250_0_V_2_4_02_ix[] = {
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S2250_0_V_2_4_02_I1"}};
constexpr TabelaDecl kMontarEstrutura_S2250_0_V_2_4_02[] = {
    {.nome = "S2250_0_V_2_4_02",
     .descricao = "S-2250 - Aviso Prévio",
     .log = "S2250_0_V_2_4_02",
     .colunas = kS2250_0_V_2_4_02,
     .indices = kS2250_0_V_2_4_02_ix,
     .controle = schema::ccInlineMestre},
};

}  // namespace

void TEstrutura_eSocial::MontarEstrutura_S2250_0_V_2_4_01() {
  declararTabelas(kMontarEstrutura_S2250_0_V_2_4_01);
}

void TEstrutura_eSocial::MontarEstrutura_S2250_0_V_2_4_02() {
  declararTabelas(kMontarEstrutura_S2250_0_V_2_4_02);
}

}  // namespace kelpo::core::esocial

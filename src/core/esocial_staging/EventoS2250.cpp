// Staging tables of event S-2250, one builder per layout.
#include "core/esocial_staging/EstruturaESocial.h"

namespace kelpo::core::esocial {

using schema::ColunaDecl;
using schema::FkDecl;
using schema::IndexDecl;

namespace {

constexpr ColunaDecl kS2250_0_V_2_5_00[] = {
    {.nome = "eSocial", .tipo = tcInt, .no = tcGrupo},
    {.nome = "evtAvPrevio", .tipo = tcInt, .no = tcGrupo, .pai = "eSocial"},
    {.nome = "Id", .tipo = tcVarchar, .tamanho = 36, .no = tcAtributo, .pai = "evtAvPrevio"},
    {.nome = "ideEvento", .tipo = tcInt, .no = tcGrupo, .pai = "evtAvPrevio"},
    {.nome = "indRetif",
     .tipo = tcInt,
     .check = "chk_S2250_0_V_2_5_00_N_1854",
     .put = "put_eSocial_tipo_arquivo",
     .pai = "ideEvento"},
    {.nome = "nrRecibo", .tipo = tcVarchar, .tamanho = 40, .pai = "ideEvento"},
    {.nome = "tpAmb",
     .tipo = tcInt,
     .check = "chk_S2250_0_V_2_5_00_N_1856",
     .put = "put_eSocial_tipo_ambiente",
     .pai = "ideEvento"},
    {.nome = "procEmi",
     .tipo = tcInt,
     .check = "chk_S2250_0_V_2_5_00_N_1857",
     .put = "put_eSocial_processo_emissao",
     .pai = "ideEvento"},
    {.nome = "verProc", .tipo = tcVarchar, .tamanho = 20, .pai = "ideEvento"},
    {.nome = "ideEmpregador", .tipo = tcInt, .no = tcGrupo, .pai = "evtAvPrevio"},
    {.nome = "tpInsc",
     .tipo = tcInt,
     .check = "chk_S2250_0_V_2_5_00_N_1860",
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
     .check = "chk_S2250_0_V_2_5_00_N_1870",
     .put = "put_eSocial_tipo_aviso_previo",
     .pai = "detAvPrevio"},
    {.nome = "observacao", .tipo = tcVarchar, .tamanho = 255, .pai = "detAvPrevio"},
    {.nome = "cancAvPrevio", .tipo = tcInt, .no = tcGrupo, .pai = "infoAvPrevio"},
    {.nome = "dtCancAvPrv", .tipo = tcDate, .pai = "cancAvPrevio"},
    {.nome = "observacao_KELPO_1", .tipo = tcVarchar, .tamanho = 255, .pai = "cancAvPrevio"},
    {.nome = "mtvCancAvPrevio",
     .tipo = tcInt,
     .check = "chk_S2250_0_V_2_5_00_N_1875",
     .put = "put_eSocial_motivo_cancelamento_aviso_previo",
     .pai = "cancAvPrevio"},
};

constexpr IndexDecl kS2250_0_V_2_5_00_ix[] = {
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S2250_0_V_2_5_00_I1"}};
constexpr TabelaDecl kMontarEstrutura_S2250_0_V_2_5_00[] = {
    {.nome = "S2250_0_V_2_5_00",
     .descricao = "S-2250 - Aviso Prévio",
     .log = "S2250_0_V_2_5_00",
     .colunas = kS2250_0_V_2_5_00,
     .indices = kS2250_0_V_2_5_00_ix,
     .controle = schema::ccInlineMestre},
};

}  // namespace

void TEstrutura_eSocial::MontarEstrutura_S2250_0_V_2_5_00() {
  declararTabelas(kMontarEstrutura_S2250_0_V_2_5_00);
}

}  // namespace kelpo::core::esocial

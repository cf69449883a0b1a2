// Staging tables of event S-2231, one builder per layout.
#include "core/esocial_staging/EstruturaESocial.h"

namespace kelpo::core::esocial {

using schema::ColunaDecl;
using schema::FkDecl;
using schema::IndexDecl;

namespace {

constexpr ColunaDecl kS2231_0_V_S_1_0_00[] = {
    {.nome = "eSocial", .tipo = tcInt, .no = tcGrupo},
    {.nome = "evtCessao", .tipo = tcInt, .no = tcGrupo, .pai = "eSocial"},
    {.nome = "Id", .tipo = tcVarchar, .tamanho = 36, .no = tcAtributo, .pai = "evtCessao"},
    {.nome = "ideEvento", .tipo = tcInt, .no = tcGrupo, .pai = "evtCessao"},
    {.nome = "indRetif", .tipo = tcInt, .pai = "ideEvento"},
    {.nome = "nrRecibo", .tipo = tcVarchar, .tamanho = 40, .pai = "ideEvento"},
    {.nome = "tpAmb", .tipo = tcInt, .pai = "ideEvento"},
    {.nome = "procEmi", .tipo = tcInt, .valorDefault = "1", .pai = "ideEvento"},
    {.nome = "verProc", .tipo = tcVarchar, .tamanho = 20, .pai = "ideEvento"},
    {.nome = "ideEmpregador", .tipo = tcInt, .no = tcGrupo, .pai = "evtCessao"},
    {.nome = "tpInsc", .tipo = tcInt, .pai = "ideEmpregador"},
    {.nome = "nrInsc", .tipo = tcVarchar, .tamanho = 15, .pai = "ideEmpregador"},
    {.nome = "ideVinculo", .tipo = tcInt, .no = tcGrupo, .pai = "evtCessao"},
    {.nome = "cpfTrab", .tipo = tcVarchar, .tamanho = 11, .pai = "ideVinculo"},
    {.nome = "matricula", .tipo = tcVarchar, .tamanho = 30, .pai = "ideVinculo"},
    {.nome = "infoCessao", .tipo = tcInt, .no = tcGrupo, .pai = "evtCessao"},
    {.nome = "iniCessao", .tipo = tcInt, .no = tcGrupo, .pai = "infoCessao"},
    {.nome = "dtIniCessao", .tipo = tcDate, .pai = "iniCessao"},
    {.nome = "cnpjCess", .tipo = tcVarchar, .tamanho = 14, .pai = "iniCessao"},
    {.nome = "respRemun", .tipo = tcVarchar, .tamanho = 1, .pai = "iniCessao"},
    {.nome = "fimCessao", .tipo = tcInt, .no = tcGrupo, .pai = "infoCessao"},
    {.nome = "dtTermCessao", .tipo = tcDate, .pai = "fimCessao"},
};

constexpr TabelaDecl kMontarEstrutura_S2231_0_V_S_1_0_00[] = {
    {.nome = "S2231_0_V_S_1_0_00",
     .descricao = "S-2231 - Cessão/Exercício em outro órgão",
     .colunas = kS2231_0_V_S_1_0_00,
     .controle = schema::ccMestre,
     .origem = "cessoes"},
};

}  // namespace

void TEstrutura_eSocial::MontarEstrutura_S2231_0_V_S_1_0_00() {
  declararTabelas(kMontarEstrutura_S2231_0_V_S_1_0_00);
}

}  // namespace kelpo::core::esocial

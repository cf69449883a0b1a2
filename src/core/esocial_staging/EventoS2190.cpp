// Staging tables of event S-2190, one builder per layout.
#include "core/esocial_staging/EstruturaESocial.h"

namespace kelpo::core::esocial {

using schema::ColunaDecl;
using schema::FkDecl;
using schema::IndexDecl;

namespace {

constexpr ColunaDecl ks2190_0_v_s_1_0_00[] = {
    {.nome = "eSocial", .tipo = tcInt, .no = tcGrupo},
    {.nome = "evtAdmPrelim", .tipo = tcInt, .no = tcGrupo, .pai = "eSocial"},
    {.nome = "Id", .tipo = tcVarchar, .tamanho = 36, .no = tcAtributo, .pai = "evtAdmPrelim"},
    {.nome = "ideEvento", .tipo = tcInt, .no = tcGrupo, .pai = "evtAdmPrelim"},
    {.nome = "indRetif", .tipo = tcInt, .pai = "ideEvento"},
    {.nome = "nrRecibo", .tipo = tcVarchar, .tamanho = 40, .pai = "ideEvento"},
    {.nome = "tpAmb", .tipo = tcInt, .pai = "ideEvento"},
    {.nome = "procEmi", .tipo = tcInt, .pai = "ideEvento"},
    {.nome = "verProc", .tipo = tcVarchar, .tamanho = 20, .pai = "ideEvento"},
    {.nome = "ideEmpregador", .tipo = tcInt, .no = tcGrupo, .pai = "evtAdmPrelim"},
    {.nome = "tpInsc", .tipo = tcInt, .pai = "ideEmpregador"},
    {.nome = "nrInsc", .tipo = tcVarchar, .tamanho = 15, .pai = "ideEmpregador"},
    {.nome = "infoRegPrelim", .tipo = tcInt, .no = tcGrupo, .pai = "evtAdmPrelim"},
    {.nome = "cpfTrab", .tipo = tcVarchar, .tamanho = 11, .pai = "infoRegPrelim"},
    {.nome = "dtNascto", .tipo = tcDate, .pai = "infoRegPrelim"},
    {.nome = "dtAdm", .tipo = tcDate, .pai = "infoRegPrelim"},
    {.nome = "matricula", .tipo = tcVarchar, .tamanho = 30, .pai = "infoRegPrelim"},
    {.nome = "codCateg", .tipo = tcVarchar, .tamanho = 3, .pai = "infoRegPrelim"},
    {.nome = "natAtividade", .tipo = tcInt, .pai = "infoRegPrelim"},
    {.nome = "infoRegCTPS", .tipo = tcInt, .no = tcGrupo, .pai = "infoRegPrelim"},
    {.nome = "CBOCargo", .tipo = tcVarchar, .tamanho = 6, .pai = "infoRegCTPS"},
    {.nome = "vrSalFx", .tipo = tcDecimal, .tamanho = 14, .precisao = 2, .pai = "infoRegCTPS"},
    {.nome = "undSalFixo", .tipo = tcInt, .pai = "infoRegCTPS"},
    {.nome = "tpContr", .tipo = tcInt, .pai = "infoRegCTPS"},
    {.nome = "dtTerm", .tipo = tcDate, .pai = "infoRegCTPS"},
};

constexpr TabelaDecl kMontarEstrutura_S2190_0_V_S_1_0_00[] = {
    {.nome = "s2190_0_v_s_1_0_00",
     .descricao = "S-2190 - Registro Preliminar de Trabalhador",
     .colunas = ks2190_0_v_s_1_0_00,
     .controle = schema::ccMestre,
     .origem = "pessoas_pre_admissao"},
};

}  // namespace

void TEstrutura_eSocial::MontarEstrutura_S2190_0_V_S_1_0_00() {
  declararTabelas(kMontarEstrutura_S2190_0_V_S_1_0_00);
}

}  // namespace kelpo::core::esocial

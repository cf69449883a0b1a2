// Staging tables of event S-2420, one builder per layout.
#include "core/esocial_staging/EstruturaESocial.h"

namespace kelpo::core::esocial {

using schema::ColunaDecl;
using schema::FkDecl;
using schema::IndexDecl;

namespace {

constexpr ColunaDecl ks2420_0_v_s_1_0_00[] = {
    {.nome = "eSocial", .tipo = tcInt, .no = tcGrupo},
    {.nome = "evtCdBenTerm", .tipo = tcInt, .no = tcGrupo, .pai = "eSocial"},
    {.nome = "Id", .tipo = tcVarchar, .tamanho = 36, .no = tcAtributo, .pai = "evtCdBenTerm"},
    {.nome = "ideEvento", .tipo = tcInt, .no = tcGrupo, .pai = "evtCdBenTerm"},
    {.nome = "indRetif", .tipo = tcChar, .tamanho = 1, .pai = "ideEvento"},
    {.nome = "nrRecibo", .tipo = tcVarchar, .tamanho = 23, .pai = "ideEvento"},
    {.nome = "tpAmb", .tipo = tcChar, .tamanho = 1, .pai = "ideEvento"},
    {.nome = "procEmi", .tipo = tcChar, .tamanho = 1, .valorDefault = "1", .pai = "ideEvento"},
    {.nome = "verProc", .tipo = tcVarchar, .tamanho = 20, .pai = "ideEvento"},
    {.nome = "ideEmpregador", .tipo = tcInt, .no = tcGrupo, .pai = "evtCdBenTerm"},
    {.nome = "tpInsc", .tipo = tcChar, .tamanho = 1, .pai = "ideEmpregador"},
    {.nome = "nrInsc", .tipo = tcVarchar, .tamanho = 14, .pai = "ideEmpregador"},
    {.nome = "ideBeneficio", .tipo = tcInt, .no = tcGrupo, .pai = "evtCdBenTerm"},
    {.nome = "cpfBenef", .tipo = tcVarchar, .tamanho = 11, .pai = "ideBeneficio"},
    {.nome = "nrBeneficio", .tipo = tcVarchar, .tamanho = 20, .pai = "ideBeneficio"},
    {.nome = "infoBenTermino", .tipo = tcInt, .no = tcGrupo, .pai = "evtCdBenTerm"},
    {.nome = "dtTermBeneficio", .tipo = tcDate, .pai = "infoBenTermino"},
    {.nome = "mtvTermino", .tipo = tcVarchar, .tamanho = 2, .pai = "infoBenTermino"},
    {.nome = "cnpjOrgaoSuc", .tipo = tcVarchar, .tamanho = 14, .pai = "infoBenTermino"},
    {.nome = "novoCPF", .tipo = tcVarchar, .tamanho = 11, .pai = "infoBenTermino"},
};

constexpr IndexDecl ks2420_0_v_s_1_0_00_ix[] = {
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S2420_V_S_1_0_00"}};
constexpr TabelaDecl kMontarEstrutura_S2420_0_V_S_1_0_00[] = {
    {.nome = "s2420_0_v_s_1_0_00",
     .descricao = "Cessação de benefícios - Entes Públicos",
     .colunas = ks2420_0_v_s_1_0_00,
     .indices = ks2420_0_v_s_1_0_00_ix,
     .controle = schema::ccMestre,
     .origem = "cessacoes"},
};

}  // namespace

void TEstrutura_eSocial::MontarEstrutura_S2420_0_V_S_1_0_00() {
  declararTabelas(kMontarEstrutura_S2420_0_V_S_1_0_00);
  versaoDoProgramaEmVerProc("s2420_0_v_s_1_0_00");
}

}  // namespace kelpo::core::esocial

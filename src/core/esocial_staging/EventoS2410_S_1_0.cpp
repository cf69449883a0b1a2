// Staging tables of event S-2410, one builder per layout.
#include "core/esocial_staging/EstruturaESocial.h"

namespace kelpo::core::esocial {

using schema::ColunaDecl;
using schema::FkDecl;
using schema::IndexDecl;

namespace {

constexpr ColunaDecl kS2410_0_V_S_1_0_00[] = {
    {.nome = "KELPO_ID",
     .tipo = tcAutoInt,
     .nulo = tcNotNull,
     .descricao = "ID da Tabela controlado pelo KELPO"},
    {.nome = "KELPO_DATA_INCLUSAO",
     .tipo = tcTimeStamp,
     .nulo = tcNotNull,
     .valorDefault = "NOW",
     .descricao = "Data da inclusão do registro"},
    {.nome = "KELPO_TABELA",
     .tipo = tcVarchar,
     .tamanho = 30,
     .nulo = tcNotNull,
     .valorDefault = "info_beneficios",
     .descricao = "Tabela que gerou o registro"},
    {.nome = "KELPO_CHAVE",
     .tipo = tcVarchar,
     .tamanho = 15,
     .nulo = tcNotNull,
     .descricao = "Chave da tabela que gerou o registro"},
    {.nome = "KELPO_CODIGO_RETORNO",
     .tipo = tcVarchar,
     .tamanho = 3,
     .descricao = "Código de retorno do eSocial"},
    {.nome = "eSocial", .tipo = tcInt, .no = tcGrupo},
    {.nome = "evtCdBenIn", .tipo = tcInt, .no = tcGrupo, .pai = "eSocial"},
    {.nome = "Id", .tipo = tcVarchar, .tamanho = 36, .no = tcAtributo, .pai = "evtCdBenIn"},
    {.nome = "ideEvento", .tipo = tcInt, .no = tcGrupo, .pai = "evtCdBenIn"},
    {.nome = "indRetif", .tipo = tcChar, .tamanho = 1, .pai = "ideEvento"},
    {.nome = "nrRecibo", .tipo = tcVarchar, .tamanho = 23, .pai = "ideEvento"},
    {.nome = "tpAmb", .tipo = tcChar, .tamanho = 1, .pai = "ideEvento"},
    {.nome = "procEmi", .tipo = tcChar, .tamanho = 1, .valorDefault = "1", .pai = "ideEvento"},
    {.nome = "verProc", .tipo = tcVarchar, .tamanho = 20, .pai = "ideEvento"},
    {.nome = "ideEmpregador", .tipo = tcInt, .no = tcGrupo, .pai = "evtCdBenIn"},
    {.nome = "tpInsc", .tipo = tcChar, .tamanho = 1, .pai = "ideEmpregador"},
    {.nome = "nrInsc", .tipo = tcVarchar, .tamanho = 14, .pai = "ideEmpregador"},
    {.nome = "beneficiario", .tipo = tcInt, .no = tcGrupo, .pai = "evtCdBenIn"},
    {.nome = "cpfBenef", .tipo = tcVarchar, .tamanho = 11, .pai = "beneficiario"},
    {.nome = "matricula", .tipo = tcVarchar, .tamanho = 30, .pai = "beneficiario"},
    {.nome = "cnpjOrigem", .tipo = tcVarchar, .tamanho = 14, .pai = "beneficiario"},
    {.nome = "infoBenInicio", .tipo = tcInt, .no = tcGrupo, .pai = "evtCdBenIn"},
    {.nome = "cadIni", .tipo = tcChar, .tamanho = 1, .pai = "infoBenInicio"},
    {.nome = "indSitBenef", .tipo = tcChar, .tamanho = 1, .pai = "infoBenInicio"},
    {.nome = "nrBeneficio", .tipo = tcVarchar, .tamanho = 20, .pai = "infoBenInicio"},
    {.nome = "dtIniBeneficio", .tipo = tcDate, .pai = "infoBenInicio"},
    {.nome = "dtPublic", .tipo = tcDate, .pai = "infoBenInicio"},
    {.nome = "dadosBeneficio", .tipo = tcInt, .no = tcGrupo, .pai = "infoBenInicio"},
    {.nome = "tpBeneficio", .tipo = tcVarchar, .tamanho = 4, .pai = "dadosBeneficio"},
    {.nome = "tpPlanRP", .tipo = tcChar, .tamanho = 1, .pai = "dadosBeneficio"},
    {.nome = "dsc", .tipo = tcVarchar, .tamanho = 255, .pai = "dadosBeneficio"},
    {.nome = "indDecJud", .tipo = tcChar, .tamanho = 1, .pai = "dadosBeneficio"},
    {.nome = "infoPenMorte", .tipo = tcInt, .no = tcGrupo, .pai = "dadosBeneficio"},
    {.nome = "tpPenMorte", .tipo = tcChar, .tamanho = 1, .pai = "infoPenMorte"},
    {.nome = "instPenMorte", .tipo = tcInt, .no = tcGrupo, .pai = "infoPenMorte"},
    {.nome = "cpfInst", .tipo = tcVarchar, .tamanho = 11, .pai = "instPenMorte"},
    {.nome = "dtInst", .tipo = tcDate, .pai = "instPenMorte"},
    {.nome = "sucessaoBenef", .tipo = tcInt, .no = tcGrupo, .pai = "infoBenInicio"},
    {.nome = "cnpjOrgaoAnt", .tipo = tcVarchar, .tamanho = 14, .pai = "sucessaoBenef"},
    {.nome = "nrBeneficioAnt", .tipo = tcVarchar, .tamanho = 20, .pai = "sucessaoBenef"},
    {.nome = "dtTransf", .tipo = tcDate, .pai = "sucessaoBenef"},
    {.nome = "observacao", .tipo = tcVarchar, .tamanho = 255, .pai = "sucessaoBenef"},
    {.nome = "mudancaCPF", .tipo = tcInt, .no = tcGrupo, .pai = "infoBenInicio"},
    {.nome = "cpfAnt", .tipo = tcVarchar, .tamanho = 11, .pai = "mudancaCPF"},
    {.nome = "nrBeneficioAnt_KELPO_CPF", .tipo = tcVarchar, .tamanho = 20, .pai = "mudancaCPF"},
    {.nome = "dtAltCPF", .tipo = tcDate, .pai = "mudancaCPF"},
    {.nome = "observacao_KELPO_CPF", .tipo = tcVarchar, .tamanho = 255, .pai = "mudancaCPF"},
    {.nome = "infoBenTermino", .tipo = tcInt, .no = tcGrupo, .pai = "infoBenInicio"},
    {.nome = "dtTermBeneficio", .tipo = tcDate, .pai = "infoBenTermino"},
    {.nome = "mtvTermino", .tipo = tcVarchar, .tamanho = 2, .pai = "infoBenTermino"},
};

constexpr IndexDecl kS2410_0_V_S_1_0_00_ix[] = {
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S2410_V_S_1_0_00"}};
constexpr TabelaDecl kMontarEstrutura_S2410_0_V_S_1_0_00[] = {
    {.nome = "S2410_0_V_S_1_0_00",
     .descricao = "Cadastro de Benefício - Entes Públicos",
     .log = "S2410_V_S_1_0_00",
     .colunas = kS2410_0_V_S_1_0_00,
     .indices = kS2410_0_V_S_1_0_00_ix,
     .controle = schema::ccNenhum},
};

}  // namespace

void TEstrutura_eSocial::MontarEstrutura_S2410_0_V_S_1_0_00() {
  declararTabelas(kMontarEstrutura_S2410_0_V_S_1_0_00);
  versaoDoProgramaEmVerProc("S2410_0_V_S_1_0_00");
}

}  // namespace kelpo::core::esocial

// Staging tables of event S-2416, one builder per layout.
#include "core/esocial_staging/EstruturaESocial.h"

namespace kelpo::core::esocial {

using schema::ColunaDecl;
using schema::FkDecl;
using schema::IndexDecl;

namespace {

constexpr ColunaDecl kS2416_0_V_S_1_0_00[] = {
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
    {.nome = "evtCdBenAlt", .tipo = tcInt, .no = tcGrupo, .pai = "eSocial"},
    {.nome = "Id", .tipo = tcVarchar, .tamanho = 36, .no = tcAtributo, .pai = "evtCdBenAlt"},
    {.nome = "ideEvento", .tipo = tcInt, .no = tcGrupo, .pai = "evtCdBenAlt"},
    {.nome = "indRetif", .tipo = tcChar, .tamanho = 1, .pai = "ideEvento"},
    {.nome = "nrRecibo", .tipo = tcVarchar, .tamanho = 23, .pai = "ideEvento"},
    {.nome = "tpAmb", .tipo = tcChar, .tamanho = 1, .pai = "ideEvento"},
    {.nome = "procEmi", .tipo = tcChar, .tamanho = 1, .valorDefault = "1", .pai = "ideEvento"},
    {.nome = "verProc", .tipo = tcVarchar, .tamanho = 20, .pai = "ideEvento"},
    {.nome = "ideEmpregador", .tipo = tcInt, .no = tcGrupo, .pai = "evtCdBenAlt"},
    {.nome = "tpInsc", .tipo = tcChar, .tamanho = 1, .pai = "ideEmpregador"},
    {.nome = "nrInsc", .tipo = tcVarchar, .tamanho = 14, .pai = "ideEmpregador"},
    {.nome = "ideBeneficio", .tipo = tcInt, .no = tcGrupo, .pai = "evtCdBenAlt"},
    {.nome = "cpfBenef", .tipo = tcVarchar, .tamanho = 11, .pai = "ideBeneficio"},
    {.nome = "nrBeneficio", .tipo = tcVarchar, .tamanho = 20, .pai = "ideBeneficio"},
    {.nome = "infoBenAlteracao", .tipo = tcInt, .no = tcGrupo, .pai = "evtCdBenAlt"},
    {.nome = "dtAltBeneficio", .tipo = tcDate, .pai = "infoBenAlteracao"},
    {.nome = "dadosBeneficio", .tipo = tcInt, .no = tcGrupo, .pai = "infoBenAlteracao"},
    {.nome = "tpBeneficio", .tipo = tcVarchar, .tamanho = 4, .pai = "dadosBeneficio"},
    {.nome = "tpPlanRP", .tipo = tcChar, .tamanho = 1, .pai = "dadosBeneficio"},
    {.nome = "dsc", .tipo = tcVarchar, .tamanho = 255, .pai = "dadosBeneficio"},
    {.nome = "indSuspensao", .tipo = tcChar, .tamanho = 1, .pai = "dadosBeneficio"},
    {.nome = "infoPenMorte", .tipo = tcInt, .no = tcGrupo, .pai = "dadosBeneficio"},
    {.nome = "tpPenMorte", .tipo = tcChar, .tamanho = 1, .pai = "infoPenMorte"},
    {.nome = "suspensao", .tipo = tcInt, .no = tcGrupo, .pai = "dadosBeneficio"},
    {.nome = "mtvSuspensao", .tipo = tcVarchar, .tamanho = 2, .pai = "suspensao"},
    {.nome = "dscSuspensao", .tipo = tcVarchar, .tamanho = 255, .pai = "suspensao"},
};

constexpr IndexDecl kS2416_0_V_S_1_0_00_ix[] = {
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S2416_V_S_1_0_00"}};
constexpr TabelaDecl kMontarEstrutura_S2416_0_V_S_1_0_00[] = {
    {.nome = "S2416_0_V_S_1_0_00",
     .descricao = "Cadastro de Benefício - Entes Públicos",
     .log = "S2416_V_S_1_0_00",
     .colunas = kS2416_0_V_S_1_0_00,
     .indices = kS2416_0_V_S_1_0_00_ix,
     .controle = schema::ccNenhum},
};

}  // namespace

void TEstrutura_eSocial::MontarEstrutura_S2416_0_V_S_1_0_00() {
  declararTabelas(kMontarEstrutura_S2416_0_V_S_1_0_00);
  versaoDoProgramaEmVerProc("S2416_0_V_S_1_0_00");
}

}  // namespace kelpo::core::esocial

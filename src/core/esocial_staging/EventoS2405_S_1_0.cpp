// Staging tables of event S-2405, one builder per layout.
#include "core/esocial_staging/EstruturaESocial.h"

namespace kelpo::core::esocial {

using schema::ColunaDecl;
using schema::FkDecl;
using schema::IndexDecl;

namespace {

constexpr ColunaDecl kS2405_0_V_S_1_0_00[] = {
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
     .valorDefault = "beneficiarios",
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
    {.nome = "evtCdBenefAlt", .tipo = tcInt, .no = tcGrupo, .pai = "eSocial"},
    {.nome = "Id", .tipo = tcVarchar, .tamanho = 36, .no = tcAtributo, .pai = "evtCdBenefAlt"},
    {.nome = "ideEvento", .tipo = tcInt, .no = tcGrupo, .pai = "evtCdBenefAlt"},
    {.nome = "indRetif", .tipo = tcChar, .tamanho = 1, .pai = "ideEvento"},
    {.nome = "nrRecibo", .tipo = tcVarchar, .tamanho = 23, .pai = "ideEvento"},
    {.nome = "tpAmb", .tipo = tcChar, .tamanho = 1, .pai = "ideEvento"},
    {.nome = "procEmi", .tipo = tcChar, .tamanho = 1, .valorDefault = "1", .pai = "ideEvento"},
    {.nome = "verProc", .tipo = tcVarchar, .tamanho = 20, .pai = "ideEvento"},
    {.nome = "ideEmpregador", .tipo = tcInt, .no = tcGrupo, .pai = "evtCdBenefAlt"},
    {.nome = "tpInsc", .tipo = tcChar, .tamanho = 1, .pai = "ideEmpregador"},
    {.nome = "nrInsc", .tipo = tcVarchar, .tamanho = 14, .pai = "ideEmpregador"},
    {.nome = "ideBenef", .tipo = tcInt, .no = tcGrupo, .pai = "evtCdBenefAlt"},
    {.nome = "cpfBenef", .tipo = tcVarchar, .tamanho = 11, .pai = "ideBenef"},
    {.nome = "alteracao", .tipo = tcInt, .no = tcGrupo, .pai = "evtCdBenefAlt"},
    {.nome = "dtAlteracao", .tipo = tcDate, .pai = "alteracao"},
    {.nome = "nmBenefic", .tipo = tcVarchar, .tamanho = 70, .pai = "ideBenef"},
    {.nome = "sexo", .tipo = tcChar, .tamanho = 1, .pai = "ideBenef"},
    {.nome = "racaCor", .tipo = tcChar, .tamanho = 1, .pai = "ideBenef"},
    {.nome = "estCiv", .tipo = tcChar, .tamanho = 1, .pai = "ideBenef"},
    {.nome = "incFisMen", .tipo = tcChar, .tamanho = 1, .pai = "ideBenef"},
    {.nome = "endereco", .tipo = tcInt, .no = tcGrupo, .pai = "ideBenef"},
    {.nome = "brasil", .tipo = tcInt, .no = tcGrupo, .pai = "endereco"},
    {.nome = "tpLograd", .tipo = tcVarchar, .tamanho = 4, .pai = "brasil"},
    {.nome = "dscLograd", .tipo = tcVarchar, .tamanho = 100, .pai = "brasil"},
    {.nome = "nrLograd", .tipo = tcVarchar, .tamanho = 10, .pai = "brasil"},
    {.nome = "complemento", .tipo = tcVarchar, .tamanho = 30, .pai = "brasil"},
    {.nome = "bairro", .tipo = tcVarchar, .tamanho = 90, .pai = "brasil"},
    {.nome = "cep", .tipo = tcVarchar, .tamanho = 8, .pai = "brasil"},
    {.nome = "codMunic", .tipo = tcVarchar, .tamanho = 7, .pai = "brasil"},
    {.nome = "uf", .tipo = tcVarchar, .tamanho = 2, .pai = "brasil"},
    {.nome = "exterior", .tipo = tcInt, .no = tcGrupo, .pai = "endereco"},
    {.nome = "paisResid", .tipo = tcVarchar, .tamanho = 3, .pai = "exterior"},
    {.nome = "dscLograd_KELPO_ext", .tipo = tcVarchar, .tamanho = 100, .pai = "exterior"},
    {.nome = "nrLograd_KELPO_ext", .tipo = tcVarchar, .tamanho = 10, .pai = "exterior"},
    {.nome = "complemento_KELPO_ext", .tipo = tcVarchar, .tamanho = 30, .pai = "exterior"},
    {.nome = "bairro_KELPO_ext", .tipo = tcVarchar, .tamanho = 90, .pai = "exterior"},
    {.nome = "nmCid", .tipo = tcVarchar, .tamanho = 50, .pai = "exterior"},
    {.nome = "codPostal", .tipo = tcVarchar, .tamanho = 12, .pai = "exterior"},
    {.nome = "dependente", .tipo = tcInt, .no = tcGrupo, .pai = "ideBenef"},
};

constexpr IndexDecl kS2405_0_V_S_1_0_00_ix[] = {
    {.campos = "dependente", .unico = true}, {.campos = "KELPO_DATA_INCLUSAO", .nome = "S2405_V_S_1_0_00"}};
constexpr ColunaDecl kS2405_dep_V_S_1_0_00[] = {
    {.nome = "dependente", .tipo = tcInt},
    {.nome = "tpDep", .tipo = tcVarchar, .tamanho = 2, .pai = "dependente"},
    {.nome = "nmDep", .tipo = tcVarchar, .tamanho = 70, .pai = "dependente"},
    {.nome = "dtNascto", .tipo = tcDate, .pai = "dependente"},
    {.nome = "cpfDep", .tipo = tcVarchar, .tamanho = 11, .pai = "dependente"},
    {.nome = "sexoDep", .tipo = tcChar, .tamanho = 1, .pai = "dependente"},
    {.nome = "depIRRF", .tipo = tcChar, .tamanho = 1, .pai = "dependente"},
    {.nome = "incFisMen", .tipo = tcVarchar, .tamanho = 1, .pai = "dependente"},
};

constexpr FkDecl kS2405_dep_V_S_1_0_00_fk[] = {{.campos = "dependente",
                                                .tabela = "S2405_0_V_S_1_0_00",
                                                .referencias = "dependente",
                                                .onDelete = tfCascade}};
constexpr TabelaDecl kMontarEstrutura_S2405_0_V_S_1_0_00[] = {
    {.nome = "S2405_0_V_S_1_0_00",
     .descricao = "Cadastro de Beneficiário - Entes Públicos",
     .log = "S2405_V_S_1_0_00",
     .colunas = kS2405_0_V_S_1_0_00,
     .indices = kS2405_0_V_S_1_0_00_ix,
     .controle = schema::ccNenhum},
    {.nome = "S2405_dep_V_S_1_0_00",
     .descricao = "Informações dos dependentes",
     .colunas = kS2405_dep_V_S_1_0_00,
     .fks = kS2405_dep_V_S_1_0_00_fk,
     .controle = schema::ccDetalhe,
     .origem = "pessoas_dependentes"},
};

}  // namespace

void TEstrutura_eSocial::MontarEstrutura_S2405_0_V_S_1_0_00() {
  declararTabelas(kMontarEstrutura_S2405_0_V_S_1_0_00);
  versaoDoProgramaEmVerProc("S2405_0_V_S_1_0_00");
}

}  // namespace kelpo::core::esocial

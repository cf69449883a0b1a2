// Staging tables of event S-2220, one builder per layout.
#include "core/esocial_staging/EstruturaESocial.h"

namespace kelpo::core::esocial {

using schema::ColunaDecl;
using schema::FkDecl;
using schema::IndexDecl;

namespace {

constexpr ColunaDecl kS2220_0_V_S_1_0_00[] = {
    {.nome = "eSocial", .tipo = tcInt, .no = tcGrupo},
    {.nome = "evtMonit", .tipo = tcInt, .no = tcGrupo, .pai = "eSocial"},
    {.nome = "Id", .tipo = tcVarchar, .tamanho = 36, .no = tcAtributo, .pai = "evtMonit"},
    {.nome = "ideEvento", .tipo = tcInt, .no = tcGrupo, .pai = "evtMonit"},
    {.nome = "indRetif", .tipo = tcInt, .pai = "ideEvento"},
    {.nome = "nrRecibo", .tipo = tcVarchar, .tamanho = 40, .pai = "ideEvento"},
    {.nome = "tpAmb", .tipo = tcInt, .pai = "ideEvento"},
    {.nome = "procEmi", .tipo = tcInt, .valorDefault = "1", .pai = "ideEvento"},
    {.nome = "verProc", .tipo = tcVarchar, .tamanho = 20, .pai = "ideEvento"},
    {.nome = "ideEmpregador", .tipo = tcInt, .no = tcGrupo, .pai = "evtMonit"},
    {.nome = "tpInsc", .tipo = tcInt, .pai = "ideEmpregador"},
    {.nome = "nrInsc", .tipo = tcVarchar, .tamanho = 15, .pai = "ideEmpregador"},
    {.nome = "ideVinculo", .tipo = tcInt, .no = tcGrupo, .pai = "evtMonit"},
    {.nome = "cpfTrab", .tipo = tcVarchar, .tamanho = 11, .pai = "ideVinculo"},
    {.nome = "matricula", .tipo = tcVarchar, .tamanho = 30, .pai = "ideVinculo"},
    {.nome = "codCateg", .tipo = tcVarchar, .tamanho = 3, .pai = "ideVinculo"},
    {.nome = "exMedOcup", .tipo = tcInt, .no = tcGrupo, .pai = "evtMonit"},
    {.nome = "tpExameOcup", .tipo = tcChar, .tamanho = 1, .pai = "exMedOcup"},
    {.nome = "aso", .tipo = tcInt, .no = tcGrupo, .pai = "exMedOcup"},
    {.nome = "dtAso", .tipo = tcDate, .pai = "aso"},
    {.nome = "resAso", .tipo = tcChar, .tamanho = 1, .pai = "aso"},
    {.nome = "exame_KELPO_1", .tipo = tcInt, .no = tcGrupo, .pai = "aso"},
    {.nome = "medico", .tipo = tcInt, .no = tcGrupo, .pai = "aso"},
    {.nome = "nmMed", .tipo = tcVarchar, .tamanho = 70, .pai = "medico"},
    {.nome = "nrCRM", .tipo = tcVarchar, .tamanho = 8, .pai = "medico"},
    {.nome = "ufCRM", .tipo = tcVarchar, .tamanho = 2, .pai = "medico"},
    {.nome = "respMonit", .tipo = tcInt, .no = tcGrupo, .pai = "exMedOcup"},
    {.nome = "cpfResp", .tipo = tcVarchar, .tamanho = 11, .pai = "respMonit"},
    {.nome = "nmResp", .tipo = tcVarchar, .tamanho = 70, .pai = "respMonit"},
    {.nome = "nrCRM_KELPO_1", .tipo = tcVarchar, .tamanho = 8, .pai = "respMonit"},
    {.nome = "ufCRM_KELPO_1", .tipo = tcVarchar, .tamanho = 2, .pai = "respMonit"},
};

constexpr IndexDecl kS2220_0_V_S_1_0_00_ix[] = {{.campos = "exame_KELPO_1", .unico = true}};
constexpr ColunaDecl kS2220_1_0_V_S_1_0_00[] = {
    {.nome = "exame", .tipo = tcInt},
    {.nome = "dtExm", .tipo = tcDate, .pai = "exame"},
    {.nome = "procRealizado", .tipo = tcVarchar, .tamanho = 4, .pai = "exame"},
    {.nome = "obsProc", .tipo = tcVarchar, .tamanho = 999, .pai = "exame"},
    {.nome = "ordExame", .tipo = tcChar, .tamanho = 1, .pai = "exame"},
    {.nome = "indResult", .tipo = tcChar, .tamanho = 1, .pai = "exame"},
};

constexpr FkDecl kS2220_1_0_V_S_1_0_00_fk[] = {{.campos = "exame",
                                                .tabela = "S2220_0_V_S_1_0_00",
                                                .referencias = "exame_KELPO_1",
                                                .onDelete = tfCascade}};
constexpr TabelaDecl kMontarEstrutura_S2220_0_V_S_1_0_00[] = {
    {.nome = "S2220_0_V_S_1_0_00",
     .descricao = "S-2220 - Monitoramento da Saúde do Trabalhador",
     .colunas = kS2220_0_V_S_1_0_00,
     .indices = kS2220_0_V_S_1_0_00_ix,
     .controle = schema::ccMestre,
     .origem = "smt_aso"},
    {.nome = "S2220_1_0_V_S_1_0_00",
     .descricao = "exame",
     .colunas = kS2220_1_0_V_S_1_0_00,
     .fks = kS2220_1_0_V_S_1_0_00_fk,
     .controle = schema::ccDetalhe,
     .origem = "smt_aso"},
};

}  // namespace

void TEstrutura_eSocial::MontarEstrutura_S2220_0_V_S_1_0_00() {
  declararTabelas(kMontarEstrutura_S2220_0_V_S_1_0_00);
}

}  // namespace kelpo::core::esocial

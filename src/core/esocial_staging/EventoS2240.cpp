// Staging tables of event S-2240, one builder per layout.
#include "core/esocial_staging/EstruturaESocial.h"

namespace kelpo::core::esocial {

using schema::ColunaDecl;
using schema::FkDecl;
using schema::IndexDecl;

namespace {

constexpr ColunaDecl kS2240_0_V_S_1_0_00[] = {
    {.nome = "eSocial", .tipo = tcInt, .no = tcGrupo},
    {.nome = "evtExpRisco", .tipo = tcInt, .no = tcGrupo, .pai = "eSocial"},
    {.nome = "Id", .tipo = tcVarchar, .tamanho = 36, .no = tcAtributo, .pai = "evtExpRisco"},
    {.nome = "ideEvento", .tipo = tcInt, .no = tcGrupo, .pai = "evtExpRisco"},
    {.nome = "indRetif",
     .tipo = tcInt,
     .check = "chk_S2220_0_V_2_5_00_N_1643",
     .put = "put_eSocial_tipo_arquivo",
     .pai = "ideEvento"},
    {.nome = "nrRecibo", .tipo = tcVarchar, .tamanho = 40, .pai = "ideEvento"},
    {.nome = "tpAmb",
     .tipo = tcInt,
     .check = "chk_S2220_0_V_2_5_00_N_1645",
     .put = "put_eSocial_tipo_ambiente",
     .pai = "ideEvento"},
    {.nome = "procEmi", .tipo = tcInt, .valorDefault = "1", .pai = "ideEvento"},
    {.nome = "verProc", .tipo = tcVarchar, .tamanho = 20, .pai = "ideEvento"},
    {.nome = "ideEmpregador", .tipo = tcInt, .no = tcGrupo, .pai = "evtExpRisco"},
    {.nome = "tpInsc",
     .tipo = tcInt,
     .check = "chk_S2220_0_V_2_5_00_N_1649",
     .put = "put_eSocial_tipo_documento",
     .pai = "ideEmpregador"},
    {.nome = "nrInsc", .tipo = tcVarchar, .tamanho = 15, .pai = "ideEmpregador"},
    {.nome = "ideVinculo", .tipo = tcInt, .no = tcGrupo, .pai = "evtExpRisco"},
    {.nome = "cpfTrab", .tipo = tcVarchar, .tamanho = 11, .pai = "ideVinculo"},
    {.nome = "matricula", .tipo = tcVarchar, .tamanho = 30, .pai = "ideVinculo"},
    {.nome = "codCateg", .tipo = tcVarchar, .tamanho = 3, .pai = "ideVinculo"},
    {.nome = "infoExpRisco", .tipo = tcInt, .no = tcGrupo, .pai = "evtExpRisco"},
    {.nome = "dtIniCondicao", .tipo = tcDate, .pai = "infoExpRisco"},
    {.nome = "infoAmb", .tipo = tcInt, .no = tcGrupo, .pai = "infoExpRisco"},
    {.nome = "localAmb", .tipo = tcVarchar, .tamanho = 1, .pai = "infoAmb"},
    {.nome = "dscSetor", .tipo = tcVarchar, .tamanho = 100, .pai = "infoAmb"},
    {.nome = "tpInsc_KELPO_1", .tipo = tcVarchar, .tamanho = 1, .pai = "infoAmb"},
    {.nome = "nrInsc_KELPO_1", .tipo = tcVarchar, .tamanho = 14, .pai = "infoAmb"},
    {.nome = "infoAtiv", .tipo = tcInt, .no = tcGrupo, .pai = "infoExpRisco"},
    {.nome = "dscAtivDes", .tipo = tcVarchar, .tamanho = 999, .pai = "infoAtiv"},
    {.nome = "agNoc_KELPO_1", .tipo = tcInt, .no = tcGrupo, .pai = "infoExpRisco"},
    {.nome = "respReg_KELPO_1", .tipo = tcInt, .no = tcGrupo, .pai = "infoExpRisco"},
    {.nome = "obs", .tipo = tcInt, .no = tcGrupo, .pai = "infoExpRisco"},
    {.nome = "obsCompl", .tipo = tcVarchar, .tamanho = 999, .pai = "obs"},
};

constexpr IndexDecl kS2240_0_V_S_1_0_00_ix[] = {{.campos = "agNoc_KELPO_1", .unico = true},
                                                {.campos = "respReg_KELPO_1", .unico = true}};
constexpr ColunaDecl kS2240_1_0_V_S_1_0_00[] = {
    {.nome = "agNoc", .tipo = tcInt},
    {.nome = "codAgNoc", .tipo = tcVarchar, .tamanho = 9, .pai = "agNoc"},
    {.nome = "dscAgNoc", .tipo = tcVarchar, .tamanho = 999, .pai = "agNoc"},
    {.nome = "tpAval", .tipo = tcVarchar, .tamanho = 1, .pai = "agNoc"},
    {.nome = "intConc", .tipo = tcDecimal, .tamanho = 10, .precisao = 4, .pai = "agNoc"},
    {.nome = "limTol", .tipo = tcDecimal, .tamanho = 10, .precisao = 4, .pai = "agNoc"},
    {.nome = "unMed", .tipo = tcVarchar, .tamanho = 2, .pai = "agNoc"},
    {.nome = "tecMedicao", .tipo = tcVarchar, .tamanho = 40, .pai = "agNoc"},
    {.nome = "epcEpi", .tipo = tcInt, .no = tcGrupo, .pai = "agNoc"},
    {.nome = "utilizEPC", .tipo = tcVarchar, .tamanho = 1, .pai = "epcEpi"},
    {.nome = "eficEpc", .tipo = tcVarchar, .tamanho = 1, .pai = "epcEpi"},
    {.nome = "utilizEPI", .tipo = tcVarchar, .tamanho = 1, .pai = "epcEpi"},
    {.nome = "eficEpi", .tipo = tcVarchar, .tamanho = 1, .pai = "epcEpi"},
    {.nome = "epi_KELPO_1", .tipo = tcInt, .no = tcGrupo, .pai = "epcEpi"},
    {.nome = "epiCompl", .tipo = tcInt, .no = tcGrupo, .pai = "epcEpi"},
    {.nome = "medProtecao", .tipo = tcVarchar, .tamanho = 1, .pai = "epiCompl"},
    {.nome = "condFuncto", .tipo = tcVarchar, .tamanho = 1, .pai = "epiCompl"},
    {.nome = "usoInint", .tipo = tcVarchar, .tamanho = 1, .pai = "epiCompl"},
    {.nome = "przValid", .tipo = tcVarchar, .tamanho = 1, .pai = "epiCompl"},
    {.nome = "periodicTroca", .tipo = tcVarchar, .tamanho = 1, .pai = "epiCompl"},
    {.nome = "higienizacao", .tipo = tcVarchar, .tamanho = 1, .pai = "epiCompl"},
};

constexpr FkDecl kS2240_1_0_V_S_1_0_00_fk[] = {{.campos = "agNoc",
                                                .tabela = "S2240_0_V_S_1_0_00",
                                                .referencias = "agNoc_KELPO_1",
                                                .onDelete = tfCascade}};
constexpr IndexDecl kS2240_1_0_V_S_1_0_00_ix[] = {{.campos = "epi_KELPO_1", .unico = true}};
constexpr ColunaDecl kS2240_1_1_0_V_S_1_0_00[] = {
    {.nome = "epi", .tipo = tcInt},
    {.nome = "docAval", .tipo = tcVarchar, .tamanho = 255, .pai = "epi"},
    {.nome = "dscEPI", .tipo = tcVarchar, .tamanho = 999, .pai = "epi"},
};

constexpr FkDecl kS2240_1_1_0_V_S_1_0_00_fk[] = {
    {.campos = "epi", .tabela = "S2240_1_0_V_S_1_0_00", .referencias = "epi_KELPO_1", .onDelete = tfCascade}};
constexpr ColunaDecl kS2240_2_0_V_S_1_0_00[] = {
    {.nome = "respReg", .tipo = tcInt},
    {.nome = "cpfResp", .tipo = tcVarchar, .tamanho = 11, .pai = "respReg"},
    {.nome = "ideOC", .tipo = tcVarchar, .tamanho = 1, .pai = "respReg"},
    {.nome = "dscOC", .tipo = tcVarchar, .tamanho = 20, .pai = "respReg"},
    {.nome = "nrOC", .tipo = tcVarchar, .tamanho = 14, .pai = "respReg"},
    {.nome = "ufOC", .tipo = tcVarchar, .tamanho = 2, .pai = "respReg"},
};

constexpr FkDecl kS2240_2_0_V_S_1_0_00_fk[] = {{.campos = "respReg",
                                                .tabela = "S2240_0_V_S_1_0_00",
                                                .referencias = "respReg_KELPO_1",
                                                .onDelete = tfCascade}};
constexpr TabelaDecl kMontarEstrutura_S2240_0_V_S_1_0_00[] = {
    {.nome = "S2240_0_V_S_1_0_00",
     .descricao = "S-2240 - Condições Ambientais do Trabalho - Fatores de Risco",
     .colunas = kS2240_0_V_S_1_0_00,
     .indices = kS2240_0_V_S_1_0_00_ix,
     .controle = schema::ccMestre,
     .origem = "condicoes_ambientais"},
    {.nome = "S2240_1_0_V_S_1_0_00",
     .descricao = "Agente(s) nocivo(s) ao(s) qual(is) o trabalhador está exposto",
     .colunas = kS2240_1_0_V_S_1_0_00,
     .fks = kS2240_1_0_V_S_1_0_00_fk,
     .indices = kS2240_1_0_V_S_1_0_00_ix,
     .controle = schema::ccDetalhe,
     .origem = "condicoes_ambientais"},
    {.nome = "S2240_1_1_0_V_S_1_0_00",
     .descricao = "Relação dos itens de EPI",
     .colunas = kS2240_1_1_0_V_S_1_0_00,
     .fks = kS2240_1_1_0_V_S_1_0_00_fk,
     .controle = schema::ccDetalhe,
     .origem = "condicoes_ambientais"},
    {.nome = "S2240_2_0_V_S_1_0_00",
     .descricao = "Informações relativas ao responsável pelos registros ambientais",
     .colunas = kS2240_2_0_V_S_1_0_00,
     .fks = kS2240_2_0_V_S_1_0_00_fk,
     .controle = schema::ccDetalhe,
     .origem = "condicoes_ambientais"},
};

}  // namespace

void TEstrutura_eSocial::MontarEstrutura_S2240_0_V_S_1_0_00() {
  declararTabelas(kMontarEstrutura_S2240_0_V_S_1_0_00);
}

}  // namespace kelpo::core::esocial

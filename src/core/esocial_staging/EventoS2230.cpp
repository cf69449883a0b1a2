// Staging tables of event S-2230, one builder per layout.
#include "core/esocial_staging/EstruturaESocial.h"

namespace kelpo::core::esocial {

using schema::ColunaDecl;
using schema::FkDecl;
using schema::IndexDecl;

namespace {

// Nodes matricula to codMotAfast, alike in S-2230 (layouts 2.5, S-1.0).
constexpr ColunaDecl kIdeVinculoDesdeMatricula[] = {
    {.nome = "matricula", .tipo = tcVarchar, .tamanho = 30, .pai = "ideVinculo"},
    {.nome = "codCateg", .tipo = tcInt, .pai = "ideVinculo"},
    {.nome = "infoAfastamento", .tipo = tcInt, .no = tcGrupo, .pai = "evtAfastTemp"},
    {.nome = "iniAfastamento", .tipo = tcInt, .no = tcGrupo, .pai = "infoAfastamento"},
    {.nome = "dtIniAfast", .tipo = tcDate, .pai = "iniAfastamento"},
    {.nome = "codMotAfast", .tipo = tcVarchar, .tamanho = 2, .pai = "iniAfastamento"},
};

constexpr auto kS2230_0_V_2_5_00 = schema::colunas(
    {
        {.nome = "eSocial", .tipo = tcInt, .no = tcGrupo},
        {.nome = "evtAfastTemp", .tipo = tcInt, .no = tcGrupo, .pai = "eSocial"},
        {.nome = "Id", .tipo = tcVarchar, .tamanho = 36, .no = tcAtributo, .pai = "evtAfastTemp"},
        {.nome = "ideEvento", .tipo = tcInt, .no = tcGrupo, .pai = "evtAfastTemp"},
        {.nome = "indRetif",
         .tipo = tcInt,
         .check = "chk_S2230_0_V_2_5_00_N_1685",
         .put = "put_eSocial_tipo_arquivo",
         .pai = "ideEvento"},
        {.nome = "nrRecibo", .tipo = tcVarchar, .tamanho = 40, .pai = "ideEvento"},
        {.nome = "tpAmb",
         .tipo = tcInt,
         .check = "chk_S2230_0_V_2_5_00_N_1687",
         .put = "put_eSocial_tipo_ambiente",
         .pai = "ideEvento"},
        {.nome = "procEmi",
         .tipo = tcInt,
         .check = "chk_S2230_0_V_2_5_00_N_1688",
         .put = "put_eSocial_processo_emissao",
         .pai = "ideEvento"},
        {.nome = "verProc", .tipo = tcVarchar, .tamanho = 20, .pai = "ideEvento"},
        {.nome = "ideEmpregador", .tipo = tcInt, .no = tcGrupo, .pai = "evtAfastTemp"},
        {.nome = "tpInsc",
         .tipo = tcInt,
         .check = "chk_S2230_0_V_2_5_00_N_1691",
         .put = "put_eSocial_tipo_documento",
         .pai = "ideEmpregador"},
        {.nome = "nrInsc", .tipo = tcVarchar, .tamanho = 15, .pai = "ideEmpregador"},
        {.nome = "ideVinculo", .tipo = tcInt, .no = tcGrupo, .pai = "evtAfastTemp"},
        {.nome = "cpfTrab", .tipo = tcVarchar, .tamanho = 11, .pai = "ideVinculo"},
        {.nome = "nisTrab", .tipo = tcVarchar, .tamanho = 11, .pai = "ideVinculo"},
    },
    kIdeVinculoDesdeMatricula,
    {
        {.nome = "infoMesmoMtv",
         .tipo = tcVarchar,
         .tamanho = 1,
         .check = "chk_S2230_0_V_2_5_00_N_1702",
         .put = "put_eSocial_sim_nao",
         .pai = "iniAfastamento"},
        {.nome = "tpAcidTransito",
         .tipo = tcInt,
         .check = "chk_S2230_0_V_2_5_00_N_1703",
         .put = "put_eSocial_tipo_acidente_transito",
         .pai = "iniAfastamento"},
        {.nome = "observacao", .tipo = tcVarchar, .tamanho = 255, .pai = "iniAfastamento"},
        {.nome = "infoAtestado_KELPO_1", .tipo = tcInt, .no = tcGrupo, .pai = "iniAfastamento"},
        {.nome = "infoCessao", .tipo = tcInt, .no = tcGrupo, .pai = "iniAfastamento"},
        {.nome = "cnpjCess", .tipo = tcVarchar, .tamanho = 14, .pai = "infoCessao"},
        {.nome = "infOnus",
         .tipo = tcInt,
         .check = "chk_S2230_0_V_2_5_00_N_1708",
         .put = "Put_eSocial_onus_cessao",
         .pai = "infoCessao"},
        {.nome = "infoMandSind", .tipo = tcInt, .no = tcGrupo, .pai = "iniAfastamento"},
        {.nome = "cnpjSind", .tipo = tcVarchar, .tamanho = 14, .pai = "infoMandSind"},
        {.nome = "infOnusRemun",
         .tipo = tcInt,
         .check = "chk_S2230_0_V_2_5_00_N_1711",
         .put = "Put_eSocial_onus_remuneracao",
         .pai = "infoMandSind"},
        {.nome = "infoRetif", .tipo = tcInt, .no = tcGrupo, .pai = "infoAfastamento"},
        {.nome = "origRetif",
         .tipo = tcInt,
         .check = "chk_S2230_0_V_2_5_00_N_1713",
         .put = "Put_eSocial_origem_alteracao",
         .pai = "infoRetif"},
        {.nome = "tpProc",
         .tipo = tcInt,
         .check = "chk_S2230_0_V_2_5_00_N_1714",
         .put = "Put_eSocial_tipo_processo_2",
         .pai = "infoRetif"},
        {.nome = "nrProc", .tipo = tcVarchar, .tamanho = 21, .pai = "infoRetif"},
        {.nome = "fimAfastamento", .tipo = tcInt, .no = tcGrupo, .pai = "infoAfastamento"},
        {.nome = "dtTermAfast", .tipo = tcDate, .pai = "fimAfastamento"},
    });

constexpr IndexDecl kS2230_0_V_2_5_00_ix[] = {
    {.campos = "infoAtestado_KELPO_1", .unico = true},
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S2230_0_V_2_5_00_I1"}};
constexpr ColunaDecl kS2230_1_0_V_2_5_00[] = {
    {.nome = "infoAtestado", .tipo = tcInt},
    {.nome = "codCID", .tipo = tcVarchar, .tamanho = 4, .pai = "infoAtestado"},
    {.nome = "qtdDiasAfast", .tipo = tcInt, .pai = "infoAtestado"},
    {.nome = "emitente", .tipo = tcInt, .no = tcGrupo, .pai = "infoAtestado"},
    {.nome = "nmEmit", .tipo = tcVarchar, .tamanho = 70, .pai = "emitente"},
    {.nome = "ideOC",
     .tipo = tcInt,
     .check = "chk_S2230_1_0_V_2_5_00_N_1722",
     .put = "put_eSocial_orgao_classe",
     .pai = "emitente"},
    {.nome = "nrOc", .tipo = tcVarchar, .tamanho = 14, .pai = "emitente"},
    {.nome = "ufOC",
     .tipo = tcVarchar,
     .tamanho = 2,
     .check = "chk_S2230_1_0_V_2_5_00_N_1724",
     .put = "put_eSocial_UF",
     .pai = "emitente"},
};

constexpr FkDecl kS2230_1_0_V_2_5_00_fk[] = {{.campos = "infoAtestado",
                                              .tabela = "S2230_0_V_2_5_00",
                                              .referencias = "infoAtestado_KELPO_1",
                                              .onDelete = tfCascade}};
constexpr IndexDecl kS2230_1_0_V_2_5_00_ix[] = {
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S2230_1_0_V_2_5_00_I1"}};
constexpr TabelaDecl kMontarEstrutura_S2230_0_V_2_5_00[] = {
    {.nome = "S2230_0_V_2_5_00",
     .descricao = "S-2230 - Afastamento Temporário",
     .log = "S2230_0_V_2_5_00",
     .colunas = kS2230_0_V_2_5_00,
     .indices = kS2230_0_V_2_5_00_ix,
     .controle = schema::ccInlineMestre},
    {.nome = "S2230_1_0_V_2_5_00",
     .descricao =
         "Informações complementares relativas ao atestado médico, obrigatórias apenas {codMotAfast} = [01]",
     .log = "S2230_1_0_V_2_5_00",
     .colunas = kS2230_1_0_V_2_5_00,
     .fks = kS2230_1_0_V_2_5_00_fk,
     .indices = kS2230_1_0_V_2_5_00_ix,
     .controle = schema::ccInlineMestre},
};

constexpr auto kS2230_0_V_S_1_0_00 = schema::colunas(
    {
        {.nome = "eSocial", .tipo = tcInt, .no = tcGrupo},
        {.nome = "evtAfastTemp", .tipo = tcInt, .no = tcGrupo, .pai = "eSocial"},
        {.nome = "Id", .tipo = tcVarchar, .tamanho = 36, .no = tcAtributo, .pai = "evtAfastTemp"},
        {.nome = "ideEvento", .tipo = tcInt, .no = tcGrupo, .pai = "evtAfastTemp"},
        {.nome = "indRetif", .tipo = tcChar, .tamanho = 1, .pai = "ideEvento"},
        {.nome = "nrRecibo", .tipo = tcVarchar, .tamanho = 23, .pai = "ideEvento"},
        {.nome = "tpAmb", .tipo = tcChar, .tamanho = 1, .pai = "ideEvento"},
        {.nome = "procEmi", .tipo = tcInt, .pai = "ideEvento"},
        {.nome = "verProc", .tipo = tcVarchar, .tamanho = 20, .pai = "ideEvento"},
        {.nome = "ideEmpregador", .tipo = tcInt, .no = tcGrupo, .pai = "evtAfastTemp"},
        {.nome = "tpInsc", .tipo = tcChar, .tamanho = 1, .pai = "ideEmpregador"},
        {.nome = "nrInsc", .tipo = tcVarchar, .tamanho = 15, .pai = "ideEmpregador"},
        {.nome = "ideVinculo", .tipo = tcInt, .no = tcGrupo, .pai = "evtAfastTemp"},
        {.nome = "cpfTrab", .tipo = tcVarchar, .tamanho = 11, .pai = "ideVinculo"},
    },
    kIdeVinculoDesdeMatricula,
    {
        {.nome = "infoMesmoMtv", .tipo = tcVarchar, .tamanho = 1, .pai = "iniAfastamento"},
        {.nome = "tpAcidTransito", .tipo = tcChar, .tamanho = 1, .pai = "iniAfastamento"},
        {.nome = "observacao", .tipo = tcVarchar, .tamanho = 255, .pai = "iniAfastamento"},
        {.nome = "perAquis", .tipo = tcInt, .no = tcGrupo, .pai = "iniAfastamento"},
        {.nome = "dtInicio", .tipo = tcDate, .pai = "perAquis"},
        {.nome = "dtFim", .tipo = tcDate, .pai = "perAquis"},
        {.nome = "infoCessao", .tipo = tcInt, .no = tcGrupo, .pai = "iniAfastamento"},
        {.nome = "cnpjCess", .tipo = tcVarchar, .tamanho = 14, .pai = "infoCessao"},
        {.nome = "infOnus", .tipo = tcChar, .tamanho = 1, .pai = "infoCessao"},
        {.nome = "infoMandSind", .tipo = tcInt, .no = tcGrupo, .pai = "iniAfastamento"},
        {.nome = "cnpjSind", .tipo = tcVarchar, .tamanho = 14, .pai = "infoMandSind"},
        {.nome = "infOnusRemun", .tipo = tcChar, .tamanho = 1, .pai = "infoMandSind"},
        {.nome = "infoMandElet", .tipo = tcInt, .no = tcGrupo, .pai = "iniAfastamento"},
        {.nome = "cnpjMandElet", .tipo = tcVarchar, .tamanho = 14, .pai = "infoMandElet"},
        {.nome = "indRemunCargo", .tipo = tcChar, .tamanho = 1, .pai = "infoMandElet"},
        {.nome = "infoRetif", .tipo = tcInt, .no = tcGrupo, .pai = "infoAfastamento"},
        {.nome = "origRetif", .tipo = tcChar, .tamanho = 1, .pai = "infoRetif"},
        {.nome = "tpProc", .tipo = tcInt, .pai = "infoRetif"},
        {.nome = "nrProc", .tipo = tcVarchar, .tamanho = 21, .pai = "infoRetif"},
        {.nome = "fimAfastamento", .tipo = tcInt, .no = tcGrupo, .pai = "infoAfastamento"},
        {.nome = "dtTermAfast", .tipo = tcDate, .pai = "fimAfastamento"},
    });

constexpr IndexDecl kS2230_0_V_S_1_0_00_ix[] = {
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S2230_V_S_1_0_00"}};
constexpr TabelaDecl kMontarEstrutura_S2230_0_V_S_1_0_00[] = {
    {.nome = "S2230_0_V_S_1_0_00",
     .descricao = "S-2230 - Afastamento Temporário",
     .log = "S2230_V_S_1_0_00",
     .colunas = kS2230_0_V_S_1_0_00,
     .indices = kS2230_0_V_S_1_0_00_ix,
     .controle = schema::ccMestre,
     .origem = "pessoas_movimentacoes"},
};

}  // namespace

void TEstrutura_eSocial::MontarEstrutura_S2230_0_V_2_5_00() {
  declararTabelas(kMontarEstrutura_S2230_0_V_2_5_00);
}

void TEstrutura_eSocial::MontarEstrutura_S2230_0_V_S_1_0_00() {
  declararTabelas(kMontarEstrutura_S2230_0_V_S_1_0_00);
}

}  // namespace kelpo::core::esocial

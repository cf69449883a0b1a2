// Staging tables of event S-2306, one builder per layout.
#include "core/esocial_staging/EstruturaESocial.h"
#include "core/esocial_staging/GruposESocial.h"

namespace kelpo::core::esocial {

using schema::ColunaDecl;
using schema::FkDecl;
using schema::IndexDecl;

namespace {

constexpr auto kS2306_0_V_2_5_00 = schema::colunas(
    {
        {.nome = "eSocial", .tipo = tcInt, .no = tcGrupo},
        {.nome = "evtTSVAltContr", .tipo = tcInt, .no = tcGrupo, .pai = "eSocial"},
        {.nome = "Id", .tipo = tcVarchar, .tamanho = 36, .no = tcAtributo, .pai = "evtTSVAltContr"},
        {.nome = "ideEvento", .tipo = tcInt, .no = tcGrupo, .pai = "evtTSVAltContr"},
        {.nome = "indRetif",
         .tipo = tcInt,
         .check = "chk_S2306_0_V_2_5_00_N_2211",
         .put = "put_eSocial_tipo_arquivo",
         .pai = "ideEvento"},
        {.nome = "nrRecibo", .tipo = tcVarchar, .tamanho = 40, .pai = "ideEvento"},
        {.nome = "tpAmb",
         .tipo = tcInt,
         .check = "chk_S2306_0_V_2_5_00_N_2213",
         .put = "put_eSocial_tipo_ambiente",
         .pai = "ideEvento"},
        {.nome = "procEmi",
         .tipo = tcInt,
         .check = "chk_S2306_0_V_2_5_00_N_2214",
         .put = "put_eSocial_processo_emissao",
         .pai = "ideEvento"},
        {.nome = "verProc", .tipo = tcVarchar, .tamanho = 20, .pai = "ideEvento"},
        {.nome = "ideEmpregador", .tipo = tcInt, .no = tcGrupo, .pai = "evtTSVAltContr"},
        {.nome = "tpInsc",
         .tipo = tcInt,
         .check = "chk_S2306_0_V_2_5_00_N_2217",
         .put = "put_eSocial_tipo_documento",
         .pai = "ideEmpregador"},
        {.nome = "nrInsc", .tipo = tcVarchar, .tamanho = 15, .pai = "ideEmpregador"},
        {.nome = "ideTrabSemVinculo", .tipo = tcInt, .no = tcGrupo, .pai = "evtTSVAltContr"},
        {.nome = "cpfTrab", .tipo = tcVarchar, .tamanho = 11, .pai = "ideTrabSemVinculo"},
        {.nome = "nisTrab", .tipo = tcVarchar, .tamanho = 11, .pai = "ideTrabSemVinculo"},
        {.nome = "codCateg", .tipo = tcInt, .pai = "ideTrabSemVinculo"},
        {.nome = "infoTSVAlteracao", .tipo = tcInt, .no = tcGrupo, .pai = "evtTSVAltContr"},
        {.nome = "dtAlteracao", .tipo = tcDate, .pai = "infoTSVAlteracao"},
        {.nome = "natAtividade",
         .tipo = tcInt,
         .check = "chk_S2306_0_V_2_5_00_N_2225",
         .put = "put_eSocial_natureza_atividade",
         .pai = "infoTSVAlteracao"},
        {.nome = "infoComplementares", .tipo = tcInt, .no = tcGrupo, .pai = "infoTSVAlteracao"},
        {.nome = "cargoFuncao", .tipo = tcInt, .no = tcGrupo, .pai = "infoComplementares"},
        {.nome = "codCargo", .tipo = tcVarchar, .tamanho = 30, .pai = "cargoFuncao"},
        {.nome = "codFuncao", .tipo = tcVarchar, .tamanho = 30, .pai = "cargoFuncao"},
        {.nome = "remuneracao", .tipo = tcInt, .no = tcGrupo, .pai = "infoComplementares"},
        {.nome = "vrSalFx", .tipo = tcDecimal, .tamanho = 14, .precisao = 2, .pai = "remuneracao"},
        {.nome = "undSalFixo",
         .tipo = tcInt,
         .check = "chk_S2306_0_V_2_5_00_N_2232",
         .put = "put_eSocial_unidade_pagamento",
         .pai = "remuneracao"},
        {.nome = "dscSalVar", .tipo = tcVarchar, .tamanho = 255, .pai = "remuneracao"},
        {.nome = "infoEstagiario", .tipo = tcInt, .no = tcGrupo, .pai = "infoComplementares"},
        {.nome = "natEstagio",
         .tipo = tcVarchar,
         .tamanho = 1,
         .check = "chk_S2306_0_V_2_5_00_N_2235",
         .put = "put_eSocial_Natureza_Estagio",
         .pai = "infoEstagiario"},
        {.nome = "nivEstagio",
         .tipo = tcInt,
         .check = "chk_S2306_0_V_2_5_00_N_2236",
         .put = "put_eSocial_nivel_estagio",
         .pai = "infoEstagiario"},
    },
    kInfoEstagiarioDesdeAreaAtuacao,
    {
        {.nome = "dscLograd", .tipo = tcVarchar, .tamanho = 80, .pai = "instEnsino"},
        {.nome = "nrLograd", .tipo = tcVarchar, .tamanho = 10, .pai = "instEnsino"},
        {.nome = "bairro", .tipo = tcVarchar, .tamanho = 60, .pai = "instEnsino"},
        {.nome = "cep", .tipo = tcVarchar, .tamanho = 8, .pai = "instEnsino"},
        {.nome = "codMunic_KELPO_1", .tipo = tcInt, .pai = "instEnsino"},
        {.nome = "uf_KELPO_1",
         .tipo = tcVarchar,
         .tamanho = 2,
         .check = "chk_S2306_0_V_2_5_00_N_2249",
         .put = "put_eSocial_UF",
         .pai = "instEnsino"},
        {.nome = "ageIntegracao", .tipo = tcInt, .no = tcGrupo, .pai = "infoEstagiario"},
        {.nome = "cnpjAgntInteg", .tipo = tcVarchar, .tamanho = 14, .pai = "ageIntegracao"},
        {.nome = "nmRazao", .tipo = tcVarchar, .tamanho = 100, .pai = "ageIntegracao"},
        {.nome = "dscLograd_KELPO_1", .tipo = tcVarchar, .tamanho = 80, .pai = "ageIntegracao"},
        {.nome = "nrLograd_KELPO_1",
         .tipo = tcVarchar,
         .tamanho = 10,
         .check = "chk_S2306_0_V_2_5_00_N_2254",
         .put = "put_eSocial_sim_nao",
         .pai = "ageIntegracao"},
        {.nome = "bairro_KELPO_1", .tipo = tcVarchar, .tamanho = 60, .pai = "ageIntegracao"},
        {.nome = "cep_KELPO_1", .tipo = tcVarchar, .tamanho = 8, .pai = "ageIntegracao"},
        {.nome = "codMunic", .tipo = tcInt, .pai = "ageIntegracao"},
        {.nome = "uf",
         .tipo = tcVarchar,
         .tamanho = 2,
         .check = "chk_S2306_0_V_2_5_00_N_2258",
         .put = "put_eSocial_UF",
         .pai = "ageIntegracao"},
        {.nome = "supervisorEstagio", .tipo = tcInt, .no = tcGrupo, .pai = "infoEstagiario"},
        {.nome = "cpfSupervisor", .tipo = tcVarchar, .tamanho = 11, .pai = "supervisorEstagio"},
        {.nome = "nmSuperv", .tipo = tcVarchar, .tamanho = 70, .pai = "supervisorEstagio"},
    });

constexpr IndexDecl kS2306_0_V_2_5_00_ix[] = {
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S2306_0_V_2_5_00_I1"}};
constexpr TabelaDecl kMontarEstrutura_S2306_0_V_2_5_00[] = {
    {.nome = "S2306_0_V_2_5_00",
     .descricao = "S-2306 - Trabalhador Sem Vínculo de Emprego/Estatutário - Alteração Contratual",
     .log = "S2306_0_V_2_5_00",
     .colunas = kS2306_0_V_2_5_00,
     .indices = kS2306_0_V_2_5_00_ix,
     .controle = schema::ccInlineMestre},
};

// Nodes eSocial to cpfSupervisor, alike in S-2306 (layouts S-1.0, S-1.1, S-1.2, S-1.3).
constexpr ColunaDecl kEvtTSVAltContrAteSupervisorEstagio[] = {
    {.nome = "eSocial", .tipo = tcInt, .no = tcGrupo},
    {.nome = "evtTSVAltContr", .tipo = tcInt, .no = tcGrupo, .pai = "eSocial"},
    {.nome = "Id", .tipo = tcVarchar, .tamanho = 36, .no = tcAtributo, .pai = "evtTSVAltContr"},
    {.nome = "ideEvento", .tipo = tcInt, .no = tcGrupo, .pai = "evtTSVAltContr"},
    {.nome = "indRetif", .tipo = tcChar, .tamanho = 1, .pai = "ideEvento"},
    {.nome = "nrRecibo", .tipo = tcVarchar, .tamanho = 23, .pai = "ideEvento"},
    {.nome = "tpAmb", .tipo = tcChar, .tamanho = 1, .pai = "ideEvento"},
    {.nome = "procEmi", .tipo = tcVarchar, .tamanho = 2, .pai = "ideEvento"},
    {.nome = "verProc", .tipo = tcVarchar, .tamanho = 20, .pai = "ideEvento"},
    {.nome = "ideEmpregador", .tipo = tcInt, .no = tcGrupo, .pai = "evtTSVAltContr"},
    {.nome = "tpInsc", .tipo = tcChar, .tamanho = 1, .pai = "ideEmpregador"},
    {.nome = "nrInsc", .tipo = tcVarchar, .tamanho = 14, .pai = "ideEmpregador"},
    {.nome = "ideTrabSemVinculo", .tipo = tcInt, .no = tcGrupo, .pai = "evtTSVAltContr"},
    {.nome = "cpfTrab", .tipo = tcVarchar, .tamanho = 11, .pai = "ideTrabSemVinculo"},
    {.nome = "matricula", .tipo = tcVarchar, .tamanho = 30, .pai = "ideTrabSemVinculo"},
    {.nome = "codCateg", .tipo = tcChar, .tamanho = 3, .pai = "ideTrabSemVinculo"},
    {.nome = "infoTSVAlteracao", .tipo = tcInt, .no = tcGrupo, .pai = "evtTSVAltContr"},
    {.nome = "dtAlteracao", .tipo = tcDate, .pai = "infoTSVAlteracao"},
    {.nome = "natAtividade", .tipo = tcChar, .tamanho = 1, .pai = "infoTSVAlteracao"},
    {.nome = "infoComplementares", .tipo = tcInt, .no = tcGrupo, .pai = "infoTSVAlteracao"},
    {.nome = "cargoFuncao", .tipo = tcInt, .no = tcGrupo, .pai = "infoComplementares"},
    {.nome = "nmCargo", .tipo = tcVarchar, .tamanho = 100, .pai = "cargoFuncao"},
    {.nome = "CBOCargo", .tipo = tcVarchar, .tamanho = 6, .pai = "cargoFuncao"},
    {.nome = "nmFuncao", .tipo = tcVarchar, .tamanho = 100, .pai = "cargoFuncao"},
    {.nome = "CBOFuncao", .tipo = tcVarchar, .tamanho = 6, .pai = "cargoFuncao"},
    {.nome = "remuneracao", .tipo = tcInt, .no = tcGrupo, .pai = "infoComplementares"},
    {.nome = "vrSalFx", .tipo = tcDecimal, .tamanho = 14, .precisao = 2, .pai = "remuneracao"},
    {.nome = "undSalFixo", .tipo = tcChar, .tamanho = 1, .pai = "remuneracao"},
    {.nome = "dscSalVar", .tipo = tcVarchar, .tamanho = 999, .pai = "remuneracao"},
    {.nome = "infoDirigenteSindical", .tipo = tcInt, .no = tcGrupo, .pai = "infoComplementares"},
    {.nome = "tpRegPrev_KELPO_Sind", .tipo = tcChar, .tamanho = 1, .pai = "infoDirigenteSindical"},
    {.nome = "infoTrabCedido", .tipo = tcInt, .no = tcGrupo, .pai = "infoComplementares"},
    {.nome = "tpRegPrev_KELPO_Ced", .tipo = tcChar, .tamanho = 1, .pai = "infoTrabCedido"},
    {.nome = "infoMandElet", .tipo = tcInt, .no = tcGrupo, .pai = "infoComplementares"},
    {.nome = "indRemunCargo", .tipo = tcChar, .tamanho = 1, .pai = "infoMandElet"},
    {.nome = "tpRegPrev_KELPO_Elet", .tipo = tcChar, .tamanho = 1, .pai = "infoMandElet"},
    {.nome = "infoEstagiario", .tipo = tcInt, .no = tcGrupo, .pai = "infoComplementares"},
    {.nome = "natEstagio", .tipo = tcChar, .tamanho = 1, .pai = "infoEstagiario"},
    {.nome = "nivEstagio", .tipo = tcChar, .tamanho = 1, .pai = "infoEstagiario"},
    {.nome = "areaAtuacao", .tipo = tcVarchar, .tamanho = 100, .pai = "infoEstagiario"},
    {.nome = "nrApol", .tipo = tcVarchar, .tamanho = 30, .pai = "infoEstagiario"},
    {.nome = "dtPrevTerm", .tipo = tcDate, .pai = "infoEstagiario"},
    {.nome = "instEnsino", .tipo = tcInt, .no = tcGrupo, .pai = "infoEstagiario"},
    {.nome = "cnpjInstEnsino", .tipo = tcVarchar, .tamanho = 14, .pai = "instEnsino"},
    {.nome = "nmRazao_KELPO_IE", .tipo = tcVarchar, .tamanho = 100, .pai = "instEnsino"},
    {.nome = "dscLograd", .tipo = tcVarchar, .tamanho = 100, .pai = "instEnsino"},
    {.nome = "nrLograd", .tipo = tcVarchar, .tamanho = 10, .pai = "instEnsino"},
    {.nome = "bairro", .tipo = tcVarchar, .tamanho = 90, .pai = "instEnsino"},
    {.nome = "cep", .tipo = tcVarchar, .tamanho = 8, .pai = "instEnsino"},
    {.nome = "codMunic_KELPO_IE", .tipo = tcVarchar, .tamanho = 7, .pai = "instEnsino"},
    {.nome = "uf_KELPO_IE", .tipo = tcVarchar, .tamanho = 2, .pai = "instEnsino"},
    {.nome = "ageIntegracao", .tipo = tcInt, .no = tcGrupo, .pai = "infoEstagiario"},
    {.nome = "cnpjAgntInteg", .tipo = tcVarchar, .tamanho = 14, .pai = "ageIntegracao"},
    {.nome = "supervisorEstagio", .tipo = tcInt, .no = tcGrupo, .pai = "infoEstagiario"},
    {.nome = "cpfSupervisor", .tipo = tcVarchar, .tamanho = 11, .pai = "supervisorEstagio"},
};

constexpr IndexDecl kS2306_0_V_S_1_0_00_ix[] = {
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S2306_V_S_1_0_00"}};
constexpr TabelaDecl kMontarEstrutura_S2306_0_V_S_1_0_00[] = {
    {.nome = "S2306_0_V_S_1_0_00",
     .descricao = "S-2306 - Trabalhador Sem Vínculo de Emprego/Estatutário - Alteração Contratual",
     .log = "S2306_V_S_1_0_00",
     .colunas = kEvtTSVAltContrAteSupervisorEstagio,
     .indices = kS2306_0_V_S_1_0_00_ix,
     .controle = schema::ccMestre,
     .origem = "pessoas_contrato_alt_sv"},
};

constexpr TabelaDecl kMontarEstrutura_S2306_0_V_S_1_1_00[] = {
    {.nome = "s2306_0_v_s_1_1_00",
     .descricao = "S-2306 - Trabalhador Sem Vínculo de Emprego/Estatutário - Alteração Contratual",
     .colunas = kEvtTSVAltContrAteSupervisorEstagio,
     .controle = schema::ccMestre,
     .origem = "pessoas_contrato_alt_sv"},
};

constexpr auto ks2306_0_v_s_1_2_00 = schema::colunas(
    kEvtTSVAltContrAteSupervisorEstagio,
    {
        {.nome = "localTrabGeral", .tipo = tcInt, .no = tcGrupo, .pai = "infoComplementares"},
        {.nome = "tpInsc_KELPO_localTrabGeral", .tipo = tcInt, .pai = "localTrabGeral"},
        {.nome = "nrInsc_KELPO_localTrabGeral", .tipo = tcVarchar, .tamanho = 15, .pai = "localTrabGeral"},
        {.nome = "descComp_KELPO_localTrabGeral", .tipo = tcVarchar, .tamanho = 80, .pai = "localTrabGeral"},
    });

constexpr TabelaDecl kMontarEstrutura_S2306_0_V_S_1_2_00[] = {
    {.nome = "s2306_0_v_s_1_2_00",
     .descricao = "S-2306 - Trabalhador Sem Vínculo de Emprego/Estatutário - Alteração Contratual",
     .colunas = ks2306_0_v_s_1_2_00,
     .controle = schema::ccMestre,
     .origem = "pessoas_contrato_alt_sv"},
};

constexpr TabelaDecl kMontarEstrutura_S2306_0_V_S_1_3_00[] = {
    {.nome = "s2306_0_v_s_1_3_00",
     .descricao = "S-2306 - Trabalhador Sem Vínculo de Emprego/Estatutário - Alteração Contratual",
     .colunas = ks2306_0_v_s_1_2_00,
     .controle = schema::ccMestre,
     .origem = "pessoas_contrato_alt_sv"},
};

}  // namespace

void TEstrutura_eSocial::MontarEstrutura_S2306_0_V_2_5_00() {
  declararTabelas(kMontarEstrutura_S2306_0_V_2_5_00);
}

void TEstrutura_eSocial::MontarEstrutura_S2306_0_V_S_1_0_00() {
  declararTabelas(kMontarEstrutura_S2306_0_V_S_1_0_00);
}

void TEstrutura_eSocial::MontarEstrutura_S2306_0_V_S_1_1_00() {
  declararTabelas(kMontarEstrutura_S2306_0_V_S_1_1_00);
}

void TEstrutura_eSocial::MontarEstrutura_S2306_0_V_S_1_2_00() {
  declararTabelas(kMontarEstrutura_S2306_0_V_S_1_2_00);
}

void TEstrutura_eSocial::MontarEstrutura_S2306_0_V_S_1_3_00() {
  declararTabelas(kMontarEstrutura_S2306_0_V_S_1_3_00);
}

}  // namespace kelpo::core::esocial

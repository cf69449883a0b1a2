// Column groups that the staging tables of several eSocial events declare
// alike; each table lists them where they stand among its own columns.
#pragma once

#include "core/schema/DeclaracaoTabela.h"

namespace kelpo::core::esocial {

using schema::ColunaDecl;

// Columns of the detOper table, alike in S-1200, S-2299, S-2399 (layout 2.5).
inline constexpr ColunaDecl kDetOper[] = {
    {.nome = "detOper", .tipo = tcInt},
    {.nome = "cnpjOper", .tipo = tcVarchar, .tamanho = 14, .pai = "detOper"},
    {.nome = "regANS", .tipo = tcVarchar, .tamanho = 6, .pai = "detOper"},
    {.nome = "vrPgTit", .tipo = tcDecimal, .tamanho = 14, .precisao = 2, .pai = "detOper"},
    {.nome = "detPlano_KELPO_1", .tipo = tcInt, .no = tcGrupo, .pai = "detOper"},
};

// Columns of the detPlano table, alike in S-1200, S-2299, S-2399 (layout 2.5).
inline constexpr ColunaDecl kDetPlano[] = {
    {.nome = "detPlano", .tipo = tcInt},
    {.nome = "tpDep", .tipo = tcVarchar, .tamanho = 2, .pai = "detPlano"},
    {.nome = "cpfDep", .tipo = tcVarchar, .tamanho = 11, .pai = "detPlano"},
    {.nome = "nmDep", .tipo = tcVarchar, .tamanho = 70, .pai = "detPlano"},
    {.nome = "dtNascto", .tipo = tcDate, .pai = "detPlano"},
    {.nome = "vlrPgDep", .tipo = tcDecimal, .tamanho = 14, .precisao = 2, .pai = "detPlano"},
};

// Columns of the infoTrabInterm table, alike in S-1200, S-2299 (layout 2.5).
inline constexpr ColunaDecl kInfoTrabInterm[] = {
    {.nome = "infoTrabInterm", .tipo = tcInt},
    {.nome = "codConv", .tipo = tcVarchar, .tamanho = 30, .pai = "infoTrabInterm"},
};

// Nodes indApuracao to verProc, alike in S-1200, S-1298, S-1299 (layout S-1.0).
inline constexpr ColunaDecl kIdeEventoDesdeIndApuracao[] = {
    {.nome = "indApuracao", .tipo = tcChar, .tamanho = 1, .pai = "ideEvento"},
    {.nome = "perApur", .tipo = tcVarchar, .tamanho = 7, .pai = "ideEvento"},
    {.nome = "indGuia", .tipo = tcChar, .tamanho = 1, .pai = "ideEvento"},
    {.nome = "tpAmb", .tipo = tcChar, .tamanho = 1, .pai = "ideEvento"},
    {.nome = "procEmi", .tipo = tcVarchar, .tamanho = 2, .pai = "ideEvento"},
    {.nome = "verProc", .tipo = tcVarchar, .tamanho = 20, .pai = "ideEvento"},
};

// Columns of the procJudTrab table, alike in S-1200, S-2299, S-2399 (layouts S-1.0, S-1.1).
inline constexpr ColunaDecl kProcJudTrab[] = {
    {.nome = "procJudTrab", .tipo = tcInt},
    {.nome = "tpTrib", .tipo = tcChar, .tamanho = 1, .pai = "procJudTrab"},
    {.nome = "nrProcJud", .tipo = tcVarchar, .tamanho = 20, .pai = "procJudTrab"},
    {.nome = "codSusp", .tipo = tcVarchar, .tamanho = 14, .pai = "procJudTrab"},
};

// Columns of the infoInterm table, alike in S-1200, S-2299 (layout S-1.0).
inline constexpr ColunaDecl kInfoInterm[] = {
    {.nome = "infoInterm", .tipo = tcInt},
    {.nome = "dia", .tipo = tcInt, .nulo = tcNotNull, .pai = "infoInterm"},
};

// Nodes infoRRA to ideAdv, alike in S-1200, S-2299, S-2399 (layouts S-1.1, S-1.3).
inline constexpr ColunaDecl kInfoRRA[] = {
    {.nome = "infoRRA", .tipo = tcInt, .no = tcGrupo, .pai = "dmDev"},
    {.nome = "tpProcRRA", .tipo = tcChar, .tamanho = 1, .pai = "infoRRA"},
    {.nome = "nrProcRRA", .tipo = tcVarchar, .tamanho = 21, .pai = "infoRRA"},
    {.nome = "descRRA", .tipo = tcChar, .tamanho = 50, .pai = "infoRRA"},
    {.nome = "qtdMesesRRA", .tipo = tcInt, .tamanho = 4, .pai = "infoRRA"},
    {.nome = "despProcJud", .tipo = tcInt, .no = tcGrupo, .pai = "infoRRA"},
    {.nome = "vlrDespCustas", .tipo = tcDecimal, .tamanho = 14, .precisao = 2, .pai = "despProcJud"},
    {.nome = "vlrDespAdvogados", .tipo = tcDecimal, .tamanho = 14, .precisao = 2, .pai = "despProcJud"},
    {.nome = "ideAdv_KELPO", .tipo = tcInt, .no = tcGrupo, .pai = "infoRRA"},
};

// Columns of the ideAdv table, alike in S-1200, S-2299, S-2399 (layout S-1.1).
inline constexpr ColunaDecl kIdeAdv[] = {
    {.nome = "ideAdv", .tipo = tcInt},
    {.nome = "tpInsc", .tipo = tcChar, .tamanho = 1, .pai = "ideAdv"},
    {.nome = "nrInsc", .tipo = tcVarchar, .tamanho = 14, .pai = "ideAdv"},
    {.nome = "vlrAdv", .tipo = tcDecimal, .tamanho = 14, .precisao = 2, .pai = "ideAdv"},
};

// Nodes paisNascto to serieCtps, alike in S-2200, S-2300 (layout 2.5).
inline constexpr ColunaDecl kNascimentoDesdePaisNascto[] = {
    {.nome = "paisNascto", .tipo = tcVarchar, .tamanho = 3, .pai = "nascimento"},
    {.nome = "paisNac", .tipo = tcVarchar, .tamanho = 3, .pai = "nascimento"},
    {.nome = "nmMae", .tipo = tcVarchar, .tamanho = 70, .pai = "nascimento"},
    {.nome = "nmPai", .tipo = tcVarchar, .tamanho = 70, .pai = "nascimento"},
    {.nome = "documentos", .tipo = tcInt, .no = tcGrupo, .pai = "trabalhador"},
    {.nome = "CTPS", .tipo = tcInt, .no = tcGrupo, .pai = "documentos"},
    {.nome = "nrCtps", .tipo = tcVarchar, .tamanho = 11, .pai = "CTPS"},
    {.nome = "serieCtps", .tipo = tcVarchar, .tamanho = 5, .pai = "CTPS"},
};

// Nodes codCargo to vrSalFx, alike in S-2200, S-2206 (layout 2.5).
inline constexpr ColunaDecl kInfoContratoDesdeCodCargo[] = {
    {.nome = "codCargo", .tipo = tcVarchar, .tamanho = 30, .pai = "infoContrato"},
    {.nome = "codFuncao", .tipo = tcVarchar, .tamanho = 30, .pai = "infoContrato"},
    {.nome = "codCateg", .tipo = tcInt, .pai = "infoContrato"},
    {.nome = "codCarreira", .tipo = tcVarchar, .tamanho = 30, .pai = "infoContrato"},
    {.nome = "dtIngrCarr", .tipo = tcDate, .pai = "infoContrato"},
    {.nome = "remuneracao", .tipo = tcInt, .no = tcGrupo, .pai = "infoContrato"},
    {.nome = "vrSalFx", .tipo = tcDecimal, .tamanho = 14, .precisao = 2, .pai = "remuneracao"},
};

// Columns of the filiacaoSindical table, alike in S-2200, S-2206 (layout 2.5).
inline constexpr ColunaDecl kFiliacaoSindical[] = {
    {.nome = "filiacaoSindical", .tipo = tcInt},
    {.nome = "cnpjSindTrab", .tipo = tcVarchar, .tamanho = 14, .pai = "filiacaoSindical"},
};

// Columns of the observacoes table, alike in S-2200, S-2206, S-2299 (layouts 2.5, S-1.0).
inline constexpr ColunaDecl kObservacoes[] = {
    {.nome = "observacoes", .tipo = tcInt},
    {.nome = "observacao", .tipo = tcVarchar, .tamanho = 255, .pai = "observacoes"},
};

// Nodes nmFuncao to dtTerm, alike in S-2200, S-2206 (layouts S-1.0, S-1.2).
inline constexpr ColunaDecl kInfoContratoDesdeNmFuncao[] = {
    {.nome = "nmFuncao", .tipo = tcVarchar, .tamanho = 100, .pai = "infoContrato"},
    {.nome = "CBOFuncao", .tipo = tcVarchar, .tamanho = 6, .pai = "infoContrato"},
    {.nome = "acumCargo", .tipo = tcVarchar, .tamanho = 1, .pai = "infoContrato"},
    {.nome = "codCateg", .tipo = tcVarchar, .tamanho = 3, .pai = "infoContrato"},
    {.nome = "remuneracao", .tipo = tcInt, .no = tcGrupo, .pai = "infoContrato"},
    {.nome = "vrSalFx", .tipo = tcDecimal, .tamanho = 14, .precisao = 2, .pai = "remuneracao"},
    {.nome = "undSalFixo", .tipo = tcInt, .pai = "remuneracao"},
    {.nome = "dscSalVar", .tipo = tcVarchar, .tamanho = 255, .pai = "remuneracao"},
    {.nome = "duracao", .tipo = tcInt, .no = tcGrupo, .pai = "infoContrato"},
    {.nome = "tpContr", .tipo = tcInt, .pai = "duracao"},
    {.nome = "dtTerm", .tipo = tcDate, .pai = "duracao"},
};

// Nodes objDet to treiCap, alike in S-2200, S-2206 (layouts S-1.0, S-1.2).
inline constexpr ColunaDecl kDuracaoDesdeObjDet[] = {
    {.nome = "objDet", .tipo = tcVarchar, .tamanho = 255, .pai = "duracao"},
    {.nome = "localTrabalho", .tipo = tcInt, .no = tcGrupo, .pai = "infoContrato"},
    {.nome = "localTrabGeral", .tipo = tcInt, .no = tcGrupo, .pai = "localTrabalho"},
    {.nome = "tpInsc_KELPO_localTrabGeral", .tipo = tcInt, .pai = "localTrabGeral"},
    {.nome = "nrInsc_KELPO_localTrabGeral", .tipo = tcVarchar, .tamanho = 15, .pai = "localTrabGeral"},
    {.nome = "descComp_KELPO_localTrabGeral", .tipo = tcVarchar, .tamanho = 80, .pai = "localTrabGeral"},
    {.nome = "localTempDom", .tipo = tcInt, .no = tcGrupo, .pai = "localTrabalho"},
    {.nome = "tpLograd_KELPO_localTempDom", .tipo = tcVarchar, .tamanho = 4, .pai = "localTempDom"},
    {.nome = "dscLograd_KELPO_localTempDom", .tipo = tcVarchar, .tamanho = 80, .pai = "localTempDom"},
    {.nome = "nrLograd_KELPO_localTempDom", .tipo = tcVarchar, .tamanho = 10, .pai = "localTempDom"},
    {.nome = "complemento_KELPO_localTempDom", .tipo = tcVarchar, .tamanho = 30, .pai = "localTempDom"},
    {.nome = "bairro_KELPO_localTempDom", .tipo = tcVarchar, .tamanho = 60, .pai = "localTempDom"},
    {.nome = "cep_KELPO_localTempDom", .tipo = tcVarchar, .tamanho = 8, .pai = "localTempDom"},
    {.nome = "codMunic_KELPO_localTempDom", .tipo = tcInt, .pai = "localTempDom"},
    {.nome = "uf_KELPO_localTempDom", .tipo = tcVarchar, .tamanho = 2, .pai = "localTempDom"},
    {.nome = "horContratual", .tipo = tcInt, .no = tcGrupo, .pai = "infoContrato"},
    {.nome = "qtdHrsSem", .tipo = tcDecimal, .tamanho = 4, .precisao = 2, .pai = "horContratual"},
    {.nome = "tpJornada", .tipo = tcInt, .pai = "horContratual"},
    {.nome = "tmpParc", .tipo = tcInt, .pai = "horContratual"},
    {.nome = "horNoturno", .tipo = tcVarchar, .tamanho = 1, .pai = "horContratual"},
    {.nome = "dscJorn", .tipo = tcVarchar, .tamanho = 999, .pai = "horContratual"},
    {.nome = "alvaraJudicial", .tipo = tcInt, .no = tcGrupo, .pai = "infoContrato"},
    {.nome = "nrProcJud", .tipo = tcVarchar, .tamanho = 20, .pai = "alvaraJudicial"},
    {.nome = "observacoes", .tipo = tcInt, .no = tcGrupo, .pai = "infoContrato"},
    {.nome = "treiCap", .tipo = tcInt, .no = tcGrupo, .pai = "infoContrato"},
};

// Nodes dependente to incTrab, alike in S-2200, S-2205 (layouts S-1.0, S-1.2).
inline constexpr ColunaDecl kDependente[] = {
    {.nome = "dependente", .tipo = tcInt},
    {.nome = "tpDep", .tipo = tcVarchar, .tamanho = 2, .pai = "dependente"},
    {.nome = "nmDep", .tipo = tcVarchar, .tamanho = 70, .pai = "dependente"},
    {.nome = "dtNascto", .tipo = tcDate, .pai = "dependente"},
    {.nome = "cpfDep", .tipo = tcVarchar, .tamanho = 11, .pai = "dependente"},
    {.nome = "sexoDep", .tipo = tcVarchar, .tamanho = 1, .pai = "dependente"},
    {.nome = "depIRRF",
     .tipo = tcVarchar,
     .tamanho = 1,
     .check = "chk_S2200_1_0_V_2_5_00_N_1379",
     .put = "put_eSocial_sim_nao",
     .pai = "dependente"},
    {.nome = "depSF",
     .tipo = tcVarchar,
     .tamanho = 1,
     .check = "chk_S2200_1_0_V_2_5_00_N_1380",
     .put = "put_eSocial_sim_nao",
     .pai = "dependente"},
    {.nome = "incTrab",
     .tipo = tcVarchar,
     .tamanho = 1,
     .check = "chk_S2200_1_0_V_2_5_00_N_1381",
     .put = "put_eSocial_sim_nao",
     .pai = "dependente"},
};

// Columns of the dependente table, alike in S-2200, S-2205 (layout S-1.2).
inline constexpr auto kDependente_S_1_2 = schema::colunas(
    kDependente, {
                     {.nome = "descrDep", .tipo = tcVarchar, .tamanho = 100, .pai = "dependente"},
                 });

// Nodes nrInsc to infoSimples, alike in S-2299, S-2399 (layout 2.5).
inline constexpr ColunaDecl kIdeEstabLotDesdeNrInsc[] = {
    {.nome = "nrInsc", .tipo = tcVarchar, .tamanho = 15, .pai = "ideEstabLot"},
    {.nome = "codLotacao", .tipo = tcVarchar, .tamanho = 30, .pai = "ideEstabLot"},
    {.nome = "detVerbas_KELPO_1", .tipo = tcInt, .no = tcGrupo, .pai = "ideEstabLot"},
    {.nome = "infoSaudeColet", .tipo = tcInt, .no = tcGrupo, .pai = "ideEstabLot"},
    {.nome = "detOper_KELPO_1", .tipo = tcInt, .no = tcGrupo, .pai = "infoSaudeColet"},
    {.nome = "infoAgNocivo", .tipo = tcInt, .no = tcGrupo, .pai = "ideEstabLot"},
    {.nome = "grauExp", .tipo = tcInt, .pai = "infoAgNocivo"},
    {.nome = "infoSimples", .tipo = tcInt, .no = tcGrupo, .pai = "ideEstabLot"},
};

// Columns of the detVerbas table, alike in S-2299, S-2399 (layout 2.5).
inline constexpr ColunaDecl kDetVerbas_2_5[] = {
    {.nome = "detVerbas", .tipo = tcInt},
    {.nome = "codRubr", .tipo = tcVarchar, .tamanho = 30, .pai = "detVerbas"},
    {.nome = "ideTabRubr", .tipo = tcVarchar, .tamanho = 8, .pai = "detVerbas"},
    {.nome = "qtdRubr", .tipo = tcDecimal, .tamanho = 6, .precisao = 2, .pai = "detVerbas"},
    {.nome = "fatorRubr", .tipo = tcDecimal, .tamanho = 5, .precisao = 2, .pai = "detVerbas"},
    {.nome = "vrUnit", .tipo = tcDecimal, .tamanho = 14, .precisao = 2, .pai = "detVerbas"},
    {.nome = "vrRubr", .tipo = tcDecimal, .tamanho = 14, .precisao = 2, .pai = "detVerbas"},
};

// Columns of the ideEstabLot table, alike in S-2299, S-2399 (layout S-1.0).
inline constexpr ColunaDecl kIdeEstabLot[] = {
    {.nome = "ideEstabLot", .tipo = tcInt},
    {.nome = "tpInsc", .tipo = tcChar, .tamanho = 1, .pai = "ideEstabLot"},
    {.nome = "nrInsc", .tipo = tcVarchar, .tamanho = 14, .pai = "ideEstabLot"},
    {.nome = "codLotacao", .tipo = tcVarchar, .tamanho = 30, .pai = "ideEstabLot"},
    {.nome = "detVerbas_KELPO_1", .tipo = tcInt, .no = tcGrupo, .pai = "ideEstabLot"},
    {.nome = "infoAgNocivo", .tipo = tcInt, .no = tcGrupo, .pai = "ideEstabLot"},
    {.nome = "grauExp", .tipo = tcChar, .tamanho = 1, .pai = "infoAgNocivo"},
    {.nome = "infoSimples", .tipo = tcInt, .no = tcGrupo, .pai = "ideEstabLot"},
    {.nome = "indSimples", .tipo = tcChar, .tamanho = 1, .pai = "infoSimples"},
};

// Nodes detVerbas to indApurIR, alike in S-2299, S-2399 (layouts S-1.0, S-1.1, S-1.3).
inline constexpr ColunaDecl kDetVerbas[] = {
    {.nome = "detVerbas", .tipo = tcInt},
    {.nome = "codRubr", .tipo = tcVarchar, .tamanho = 30, .pai = "detVerbas"},
    {.nome = "ideTabRubr", .tipo = tcVarchar, .tamanho = 8, .pai = "detVerbas"},
    {.nome = "qtdRubr", .tipo = tcDecimal, .tamanho = 12, .precisao = 2, .pai = "detVerbas"},
    {.nome = "fatorRubr", .tipo = tcDecimal, .tamanho = 5, .precisao = 2, .pai = "detVerbas"},
    {.nome = "vrRubr", .tipo = tcDecimal, .tamanho = 14, .precisao = 2, .pai = "detVerbas"},
    {.nome = "indApurIR", .tipo = tcChar, .tamanho = 1, .pai = "detVerbas"},
};

// Columns of the detVerbas table, alike in S-2299, S-2399 (layout S-1.3).
inline constexpr auto kDetVerbas_S_1_3 = schema::colunas(
    kDetVerbas, {
                    {.nome = "descFolha", .tipo = tcInt, .no = tcGrupo, .pai = "detVerbas"},
                    {.nome = "tpDesc", .tipo = tcChar, .tamanho = 1, .pai = "descFolha"},
                    {.nome = "instFinanc", .tipo = tcVarchar, .tamanho = 3, .pai = "descFolha"},
                    {.nome = "nrDoc", .tipo = tcVarchar, .tamanho = 15, .pai = "descFolha"},
                    {.nome = "observacao", .tipo = tcVarchar, .tamanho = 255, .pai = "descFolha"},
                });

// Nodes areaAtuacao to nmRazao, alike in S-2300, S-2306 (layout 2.5).
inline constexpr ColunaDecl kInfoEstagiarioDesdeAreaAtuacao[] = {
    {.nome = "areaAtuacao", .tipo = tcVarchar, .tamanho = 50, .pai = "infoEstagiario"},
    {.nome = "nrApol", .tipo = tcVarchar, .tamanho = 30, .pai = "infoEstagiario"},
    {.nome = "vlrBolsa", .tipo = tcDecimal, .tamanho = 14, .precisao = 2, .pai = "infoEstagiario"},
    {.nome = "dtPrevTerm", .tipo = tcDate, .pai = "infoEstagiario"},
    {.nome = "instEnsino", .tipo = tcInt, .no = tcGrupo, .pai = "infoEstagiario"},
    {.nome = "cnpjInstEnsino", .tipo = tcVarchar, .tamanho = 14, .pai = "instEnsino"},
    {.nome = "nmRazao_KELPO_1", .tipo = tcVarchar, .tamanho = 100, .pai = "instEnsino"},
};

}  // namespace kelpo::core::esocial

// Staging tables of event S-2206, one builder per layout.
#include "core/esocial_staging/EstruturaESocial.h"
#include "core/esocial_staging/GruposESocial.h"

namespace kelpo::core::esocial {

using schema::ColunaDecl;
using schema::FkDecl;
using schema::IndexDecl;

namespace {

constexpr auto kS2206_0_V_2_5_00 = schema::colunas(
    {
        {.nome = "eSocial", .tipo = tcInt, .no = tcGrupo},
        {.nome = "evtAltContratual", .tipo = tcInt, .no = tcGrupo, .pai = "eSocial"},
        {.nome = "Id", .tipo = tcVarchar, .tamanho = 36, .no = tcAtributo, .pai = "evtAltContratual"},
        {.nome = "ideEvento", .tipo = tcInt, .no = tcGrupo, .pai = "evtAltContratual"},
        {.nome = "indRetif",
         .tipo = tcInt,
         .check = "chk_S2206_0_V_2_5_00_N_1499",
         .put = "put_eSocial_tipo_arquivo",
         .pai = "ideEvento"},
        {.nome = "nrRecibo", .tipo = tcVarchar, .tamanho = 40, .pai = "ideEvento"},
        {.nome = "tpAmb",
         .tipo = tcInt,
         .check = "chk_S2206_0_V_2_5_00_N_1501",
         .put = "put_eSocial_tipo_ambiente",
         .pai = "ideEvento"},
        {.nome = "procEmi",
         .tipo = tcInt,
         .check = "chk_S2206_0_V_2_5_00_N_1502",
         .put = "put_eSocial_processo_emissao",
         .pai = "ideEvento"},
        {.nome = "verProc", .tipo = tcVarchar, .tamanho = 20, .pai = "ideEvento"},
        {.nome = "ideEmpregador", .tipo = tcInt, .no = tcGrupo, .pai = "evtAltContratual"},
        {.nome = "tpInsc",
         .tipo = tcInt,
         .check = "chk_S2206_0_V_2_5_00_N_1505",
         .put = "put_eSocial_tipo_documento",
         .pai = "ideEmpregador"},
        {.nome = "nrInsc", .tipo = tcVarchar, .tamanho = 15, .pai = "ideEmpregador"},
        {.nome = "ideVinculo", .tipo = tcInt, .no = tcGrupo, .pai = "evtAltContratual"},
        {.nome = "cpfTrab", .tipo = tcVarchar, .tamanho = 11, .pai = "ideVinculo"},
        {.nome = "nisTrab", .tipo = tcVarchar, .tamanho = 11, .pai = "ideVinculo"},
        {.nome = "matricula", .tipo = tcVarchar, .tamanho = 30, .pai = "ideVinculo"},
        {.nome = "altContratual", .tipo = tcInt, .no = tcGrupo, .pai = "evtAltContratual"},
        {.nome = "dtAlteracao", .tipo = tcDate, .pai = "altContratual"},
        {.nome = "dtEf", .tipo = tcDate, .pai = "altContratual"},
        {.nome = "dscAlt", .tipo = tcVarchar, .tamanho = 150, .pai = "altContratual"},
        {.nome = "vinculo", .tipo = tcInt, .no = tcGrupo, .pai = "altContratual"},
        {.nome = "tpRegPrev",
         .tipo = tcInt,
         .check = "chk_S2206_0_V_2_5_00_N_1516",
         .put = "put_eSocial_tipo_regime_previdenciario",
         .pai = "vinculo"},
        {.nome = "infoRegimeTrab", .tipo = tcInt, .no = tcGrupo, .pai = "altContratual"},
        {.nome = "infoCeletista", .tipo = tcInt, .no = tcGrupo, .pai = "infoRegimeTrab"},
        {.nome = "tpRegJor",
         .tipo = tcInt,
         .check = "chk_S2206_0_V_2_5_00_N_1519",
         .put = "put_eSocial_tipo_jornada_empregado",
         .pai = "infoCeletista"},
        {.nome = "natAtividade",
         .tipo = tcInt,
         .check = "chk_S2206_0_V_2_5_00_N_1520",
         .put = "put_eSocial_natureza_atividade",
         .pai = "infoCeletista"},
        {.nome = "dtBase", .tipo = tcInt, .pai = "infoCeletista"},
        {.nome = "cnpjSindCategProf", .tipo = tcVarchar, .tamanho = 14, .pai = "infoCeletista"},
        {.nome = "trabTemp", .tipo = tcInt, .no = tcGrupo, .pai = "infoCeletista"},
        {.nome = "justProrr", .tipo = tcVarchar, .tamanho = 999, .pai = "trabTemp"},
        {.nome = "aprend", .tipo = tcInt, .no = tcGrupo, .pai = "infoCeletista"},
        {.nome = "tpInsc_KELPO_2",
         .tipo = tcInt,
         .check = "chk_S2206_0_V_2_5_00_N_1526",
         .put = "put_eSocial_tipo_documento",
         .pai = "aprend"},
        {.nome = "nrInsc_KELPO_1", .tipo = tcVarchar, .tamanho = 15, .pai = "aprend"},
        {.nome = "infoEstatutario", .tipo = tcInt, .no = tcGrupo, .pai = "infoRegimeTrab"},
        {.nome = "tpPlanRP", .tipo = tcInt, .pai = "infoEstatutario"},
        {.nome = "infoContrato", .tipo = tcInt, .no = tcGrupo, .pai = "altContratual"},
    },
    kInfoContratoDesdeCodCargo,
    {
        {.nome = "undSalFixo",
         .tipo = tcInt,
         .check = "chk_S2206_0_V_2_5_00_N_1538",
         .put = "put_eSocial_unidade_pagamento",
         .pai = "remuneracao"},
        {.nome = "dscSalVar", .tipo = tcVarchar, .tamanho = 255, .pai = "remuneracao"},
        {.nome = "duracao", .tipo = tcInt, .no = tcGrupo, .pai = "infoContrato"},
        {.nome = "tpContr",
         .tipo = tcInt,
         .check = "chk_S2206_0_V_2_5_00_N_1541",
         .put = "put_eSocial_tipo_contrato_trabalho",
         .pai = "duracao"},
        {.nome = "dtTerm", .tipo = tcDate, .pai = "duracao"},
        {.nome = "objDet", .tipo = tcVarchar, .tamanho = 255, .pai = "duracao"},
        {.nome = "localTrabalho", .tipo = tcInt, .no = tcGrupo, .pai = "infoContrato"},
        {.nome = "localTrabGeral", .tipo = tcInt, .no = tcGrupo, .pai = "localTrabalho"},
        {.nome = "tpInsc_KELPO_1",
         .tipo = tcInt,
         .check = "chk_S2206_0_V_2_5_00_N_1545",
         .put = "put_eSocial_tipo_inscricao",
         .pai = "localTrabGeral"},
        {.nome = "nrInsc_KELPO_2", .tipo = tcVarchar, .tamanho = 15, .pai = "localTrabGeral"},
        {.nome = "descComp", .tipo = tcVarchar, .tamanho = 80, .pai = "localTrabGeral"},
        {.nome = "localTrabDom", .tipo = tcInt, .no = tcGrupo, .pai = "localTrabalho"},
        {.nome = "tpLograd", .tipo = tcVarchar, .tamanho = 4, .pai = "localTrabDom"},
        {.nome = "dscLograd", .tipo = tcVarchar, .tamanho = 80, .pai = "localTrabDom"},
        {.nome = "nrLograd",
         .tipo = tcVarchar,
         .tamanho = 10,
         .check = "chk_S2206_0_V_2_5_00_N_1551",
         .put = "put_eSocial_sim_nao",
         .pai = "localTrabDom"},
        {.nome = "complemento", .tipo = tcVarchar, .tamanho = 30, .pai = "localTrabDom"},
        {.nome = "bairro", .tipo = tcVarchar, .tamanho = 60, .pai = "localTrabDom"},
        {.nome = "cep", .tipo = tcVarchar, .tamanho = 8, .pai = "localTrabDom"},
        {.nome = "codMunic", .tipo = tcInt, .pai = "localTrabDom"},
        {.nome = "uf",
         .tipo = tcVarchar,
         .tamanho = 2,
         .check = "chk_S2206_0_V_2_5_00_N_1556",
         .put = "put_eSocial_UF",
         .pai = "localTrabDom"},
        {.nome = "horContratual", .tipo = tcInt, .no = tcGrupo, .pai = "infoContrato"},
        {.nome = "qtdHrsSem", .tipo = tcDecimal, .tamanho = 4, .precisao = 2, .pai = "horContratual"},
        {.nome = "tpJornada",
         .tipo = tcInt,
         .check = "chk_S2206_0_V_2_5_00_N_1559",
         .put = "put_eSocial_tipo_jornada_contratual",
         .pai = "horContratual"},
        {.nome = "dscTpJorn", .tipo = tcVarchar, .tamanho = 100, .pai = "horContratual"},
        {.nome = "tmpParc",
         .tipo = tcInt,
         .check = "chk_S2206_0_V_2_5_00_N_1561",
         .put = "put_eSocial_tipo_contrato_tempoParcial",
         .pai = "horContratual"},
        {.nome = "horario_KELPO_1", .tipo = tcInt, .no = tcGrupo, .pai = "horContratual"},
        {.nome = "filiacaoSindical_KELPO_1", .tipo = tcInt, .no = tcGrupo, .pai = "infoContrato"},
        {.nome = "alvaraJudicial", .tipo = tcInt, .no = tcGrupo, .pai = "infoContrato"},
        {.nome = "nrProcJud", .tipo = tcVarchar, .tamanho = 21, .pai = "alvaraJudicial"},
        {.nome = "observacoes_KELPO_1", .tipo = tcInt, .no = tcGrupo, .pai = "infoContrato"},
        {.nome = "servPubl", .tipo = tcInt, .no = tcGrupo, .pai = "infoContrato"},
        {.nome = "mtvAlter",
         .tipo = tcInt,
         .check = "chk_S2206_0_V_2_5_00_N_1568",
         .put = "put_eSocial_motivo_alteracao_cargo_funcao",
         .pai = "servPubl"},
    });

constexpr IndexDecl kS2206_0_V_2_5_00_ix[] = {
    {.campos = "horario_KELPO_1", .unico = true},
    {.campos = "filiacaoSindical_KELPO_1", .unico = true},
    {.campos = "observacoes_KELPO_1", .unico = true},
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S2206_0_V_2_5_00_I1"}};
constexpr ColunaDecl kS2206_1_0_V_2_5_00[] = {
    {.nome = "horario", .tipo = tcInt},
    {.nome = "dia",
     .tipo = tcInt,
     .check = "chk_S2206_1_0_V_2_5_00_N_1569",
     .put = "put_eSocial_dias_semana",
     .pai = "horario"},
    {.nome = "codHorContrat", .tipo = tcVarchar, .tamanho = 30, .pai = "horario"},
};

constexpr FkDecl kS2206_1_0_V_2_5_00_fk[] = {{.campos = "horario",
                                              .tabela = "S2206_0_V_2_5_00",
                                              .referencias = "horario_KELPO_1",
                                              .onDelete = tfCascade}};
constexpr IndexDecl kS2206_1_0_V_2_5_00_ix[] = {
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S2206_1_0_V_2_5_00_I1"}};

constexpr FkDecl kS2206_2_0_V_2_5_00_fk[] = {{.campos = "filiacaoSindical",
                                              .tabela = "S2206_0_V_2_5_00",
                                              .referencias = "filiacaoSindical_KELPO_1",
                                              .onDelete = tfCascade}};
constexpr IndexDecl kS2206_2_0_V_2_5_00_ix[] = {
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S2206_2_0_V_2_5_00_I1"}};

constexpr FkDecl kS2206_3_0_V_2_5_00_fk[] = {{.campos = "observacoes",
                                              .tabela = "S2206_0_V_2_5_00",
                                              .referencias = "observacoes_KELPO_1",
                                              .onDelete = tfCascade}};
constexpr IndexDecl kS2206_3_0_V_2_5_00_ix[] = {
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S2206_3_0_V_2_5_00_I1"}};
constexpr TabelaDecl kMontarEstrutura_S2206_0_V_2_5_00[] = {
    {.nome = "S2206_0_V_2_5_00",
     .descricao = "S-2206 - Alteração de Contrato de Trabalho",
     .log = "S2206_0_V_2_5_00",
     .colunas = kS2206_0_V_2_5_00,
     .indices = kS2206_0_V_2_5_00_ix,
     .controle = schema::ccInlineMestre},
    {.nome = "S2206_1_0_V_2_5_00",
     .descricao = "Informações diárias do horário contratual",
     .log = "S2206_1_0_V_2_5_00",
     .colunas = kS2206_1_0_V_2_5_00,
     .fks = kS2206_1_0_V_2_5_00_fk,
     .indices = kS2206_1_0_V_2_5_00_ix,
     .controle = schema::ccInlineDetalhe},
    {.nome = "S2206_2_0_V_2_5_00",
     .descricao = "Filiação Sindical do Trabalhador",
     .log = "S2206_2_0_V_2_5_00",
     .colunas = kFiliacaoSindical,
     .fks = kS2206_2_0_V_2_5_00_fk,
     .indices = kS2206_2_0_V_2_5_00_ix,
     .controle = schema::ccInlineDetalhe},
    {.nome = "S2206_3_0_V_2_5_00",
     .descricao = "Observações do contrato de trabalho",
     .log = "S2206_3_0_V_2_5_00",
     .colunas = kObservacoes,
     .fks = kS2206_3_0_V_2_5_00_fk,
     .indices = kS2206_3_0_V_2_5_00_ix,
     .controle = schema::ccInlineDetalhe},
};

// Nodes eSocial to aprend, alike in S-2206 (layouts S-1.0, S-1.2).
constexpr ColunaDecl kEvtAltContratualAteAprend[] = {
    {.nome = "eSocial", .tipo = tcInt, .no = tcGrupo},
    {.nome = "evtAltContratual", .tipo = tcInt, .no = tcGrupo, .pai = "eSocial"},
    {.nome = "Id", .tipo = tcVarchar, .tamanho = 36, .no = tcAtributo, .pai = "evtAltContratual"},
    {.nome = "ideEvento", .tipo = tcInt, .no = tcGrupo, .pai = "evtAltContratual"},
    {.nome = "indRetif", .tipo = tcInt, .pai = "ideEvento"},
    {.nome = "nrRecibo", .tipo = tcVarchar, .tamanho = 40, .pai = "ideEvento"},
    {.nome = "tpAmb", .tipo = tcInt, .pai = "ideEvento"},
    {.nome = "procEmi", .tipo = tcInt, .pai = "ideEvento"},
    {.nome = "verProc", .tipo = tcVarchar, .tamanho = 20, .pai = "ideEvento"},
    {.nome = "ideEmpregador", .tipo = tcInt, .no = tcGrupo, .pai = "evtAltContratual"},
    {.nome = "tpInsc", .tipo = tcInt, .pai = "ideEmpregador"},
    {.nome = "nrInsc", .tipo = tcVarchar, .tamanho = 15, .pai = "ideEmpregador"},
    {.nome = "ideVinculo", .tipo = tcInt, .no = tcGrupo, .pai = "evtAltContratual"},
    {.nome = "cpfTrab", .tipo = tcVarchar, .tamanho = 11, .pai = "ideVinculo"},
    {.nome = "matricula", .tipo = tcVarchar, .tamanho = 30, .pai = "ideVinculo"},
    {.nome = "altContratual", .tipo = tcInt, .no = tcGrupo, .pai = "evtAltContratual"},
    {.nome = "dtAlteracao", .tipo = tcDate, .pai = "altContratual"},
    {.nome = "dtEf", .tipo = tcDate, .pai = "altContratual"},
    {.nome = "dscAlt", .tipo = tcVarchar, .tamanho = 150, .pai = "altContratual"},
    {.nome = "vinculo", .tipo = tcInt, .no = tcGrupo, .pai = "altContratual"},
    {.nome = "tpRegPrev", .tipo = tcInt, .pai = "vinculo"},
    {.nome = "infoRegimeTrab", .tipo = tcInt, .no = tcGrupo, .pai = "vinculo"},
    {.nome = "infoCeletista", .tipo = tcInt, .no = tcGrupo, .pai = "infoRegimeTrab"},
    {.nome = "tpRegJor", .tipo = tcInt, .pai = "infoCeletista"},
    {.nome = "natAtividade", .tipo = tcInt, .pai = "infoCeletista"},
    {.nome = "dtBase", .tipo = tcInt, .pai = "infoCeletista"},
    {.nome = "cnpjSindCategProf", .tipo = tcVarchar, .tamanho = 14, .pai = "infoCeletista"},
    {.nome = "trabTemporario", .tipo = tcInt, .no = tcGrupo, .pai = "infoCeletista"},
    {.nome = "justProrr", .tipo = tcVarchar, .tamanho = 999, .pai = "trabTemporario"},
    {.nome = "aprend", .tipo = tcInt, .no = tcGrupo, .pai = "infoCeletista"},
};

// Nodes infoEstatutario to CBOCargo, alike in S-2206 (layouts S-1.0, S-1.2).
constexpr ColunaDecl kInfoEstatutario[] = {
    {.nome = "infoEstatutario", .tipo = tcInt, .no = tcGrupo, .pai = "infoRegimeTrab"},
    {.nome = "tpPlanRP", .tipo = tcInt, .pai = "infoEstatutario"},
    {.nome = "indTetoRGPS", .tipo = tcVarchar, .tamanho = 1, .pai = "infoEstatutario"},
    {.nome = "indAbonoPerm", .tipo = tcVarchar, .tamanho = 1, .pai = "infoEstatutario"},
    {.nome = "infoContrato", .tipo = tcInt, .no = tcGrupo, .pai = "vinculo"},
    {.nome = "nmCargo", .tipo = tcVarchar, .tamanho = 100, .pai = "infoContrato"},
    {.nome = "CBOCargo", .tipo = tcVarchar, .tamanho = 6, .pai = "infoContrato"},
};

constexpr auto ks2206_0_v_s_1_0_00 =
    schema::colunas(kEvtAltContratualAteAprend,
                    {
                        {.nome = "tpInsc_KELPO_aprend",
                         .tipo = tcInt,
                         .check = "chk_S2200_0_V_2_5_00_N_1312",
                         .put = "put_eSocial_tipo_documento",
                         .pai = "aprend"},
                        {.nome = "nrInsc_KELPO_aprend", .tipo = tcVarchar, .tamanho = 15, .pai = "aprend"},
                    },
                    kInfoEstatutario, kInfoContratoDesdeNmFuncao, kDuracaoDesdeObjDet);

constexpr IndexDecl ks2206_0_v_s_1_0_00_ix[] = {{.campos = "observacoes", .unico = true},
                                                {.campos = "treiCap", .unico = true}};
constexpr ColunaDecl ks2206_obs_v_s_1_0_00[] = {
    {.nome = "observacoes", .tipo = tcInt},
    {.nome = "observacao", .tipo = tcVarchar, .tamanho = 255, .nulo = tcNotNull, .pai = "observacoes"},
};

constexpr FkDecl ks2206_obs_v_s_1_0_00_fk[] = {{.campos = "observacoes",
                                                .tabela = "s2206_0_v_s_1_0_00",
                                                .referencias = "observacoes",
                                                .onDelete = tfCascade}};
constexpr ColunaDecl ks2206_tre_v_s_1_0_00[] = {
    {.nome = "treiCap", .tipo = tcInt},
    {.nome = "codTreiCap", .tipo = tcVarchar, .tamanho = 4, .nulo = tcNotNull, .pai = "treiCap"},
};

constexpr FkDecl ks2206_tre_v_s_1_0_00_fk[] = {
    {.campos = "treiCap", .tabela = "s2206_0_v_s_1_0_00", .referencias = "treiCap", .onDelete = tfCascade}};
constexpr TabelaDecl kMontarEstrutura_S2206_0_V_S_1_0_00[] = {
    {.nome = "s2206_0_v_s_1_0_00",
     .descricao = "Alterações contratuais do trabalhador",
     .colunas = ks2206_0_v_s_1_0_00,
     .indices = ks2206_0_v_s_1_0_00_ix,
     .controle = schema::ccMestre,
     .origem = "pessoas_contrato_alt_vinc"},
    {.nome = "s2206_obs_v_s_1_0_00",
     .descricao = "Observações do contrato de trabalho",
     .colunas = ks2206_obs_v_s_1_0_00,
     .fks = ks2206_obs_v_s_1_0_00_fk,
     .controle = schema::ccDetalhe,
     .origem = "pessoas"},
    {.nome = "s2206_tre_v_s_1_0_00",
     .descricao = "Treinamentos, etc, que devam ser anotadas no RE e/ou CTPS, por determinação de NR",
     .colunas = ks2206_tre_v_s_1_0_00,
     .fks = ks2206_tre_v_s_1_0_00_fk,
     .controle = schema::ccDetalhe,
     .origem = "pessoas"},
};

constexpr IndexDecl ks2206_0_v_s_1_1_00_ix[] = {{.campos = "observacoes", .unico = true},
                                                {.campos = "treiCap", .unico = true}};
constexpr FkDecl ks2206_obs_v_s_1_1_00_fk[] = {{.campos = "observacoes",
                                                .tabela = "s2206_0_v_s_1_1_00",
                                                .referencias = "observacoes",
                                                .onDelete = tfCascade}};
constexpr FkDecl ks2206_tre_v_s_1_1_00_fk[] = {
    {.campos = "treiCap", .tabela = "s2206_0_v_s_1_1_00", .referencias = "treiCap", .onDelete = tfCascade}};
constexpr TabelaDecl kMontarEstrutura_S2206_0_V_S_1_1_00[] = {
    {.nome = "s2206_0_v_s_1_1_00",
     .descricao = "Alterações contratuais do trabalhador",
     .colunas = ks2206_0_v_s_1_0_00,
     .indices = ks2206_0_v_s_1_1_00_ix,
     .controle = schema::ccMestre,
     .origem = "pessoas_contrato_alt_vinc"},
    {.nome = "s2206_obs_v_s_1_1_00",
     .descricao = "Observações do contrato de trabalho",
     .colunas = ks2206_obs_v_s_1_0_00,
     .fks = ks2206_obs_v_s_1_1_00_fk,
     .controle = schema::ccDetalhe,
     .origem = "pessoas"},
    {.nome = "s2206_tre_v_s_1_1_00",
     .descricao = "Treinamentos, etc, que devam ser anotadas no RE e/ou CTPS, por determinação de NR",
     .colunas = ks2206_tre_v_s_1_0_00,
     .fks = ks2206_tre_v_s_1_1_00_fk,
     .controle = schema::ccDetalhe,
     .origem = "pessoas"},
};

constexpr auto ks2206_0_v_s_1_2_00 = schema::colunas(
    kEvtAltContratualAteAprend,
    {
        {.nome = "indAprend_KELPO_aprend", .tipo = tcVarchar, .tamanho = 1, .pai = "aprend"},
        {.nome = "cnpjEntQual_KELPO_aprend", .tipo = tcVarchar, .tamanho = 14, .pai = "aprend"},
        {.nome = "tpInsc_KELPO_aprend", .tipo = tcInt, .pai = "aprend"},
        {.nome = "nrInsc_KELPO_aprend", .tipo = tcVarchar, .tamanho = 15, .pai = "aprend"},
        {.nome = "cnpjPrat_KELPO_aprend", .tipo = tcVarchar, .tamanho = 14, .pai = "aprend"},
    },
    kInfoEstatutario, kInfoContratoDesdeNmFuncao, kDuracaoDesdeObjDet);

constexpr IndexDecl ks2206_0_v_s_1_2_00_ix[] = {{.campos = "observacoes", .unico = true},
                                                {.campos = "treiCap", .unico = true}};
constexpr FkDecl ks2206_obs_v_s_1_2_00_fk[] = {{.campos = "observacoes",
                                                .tabela = "s2206_0_v_s_1_2_00",
                                                .referencias = "observacoes",
                                                .onDelete = tfCascade}};
constexpr FkDecl ks2206_tre_v_s_1_2_00_fk[] = {
    {.campos = "treiCap", .tabela = "s2206_0_v_s_1_2_00", .referencias = "treiCap", .onDelete = tfCascade}};
constexpr TabelaDecl kMontarEstrutura_S2206_0_V_S_1_2_00[] = {
    {.nome = "s2206_0_v_s_1_2_00",
     .descricao = "Alterações contratuais do trabalhador",
     .colunas = ks2206_0_v_s_1_2_00,
     .indices = ks2206_0_v_s_1_2_00_ix,
     .controle = schema::ccMestre,
     .origem = "pessoas_contrato_alt_vinc"},
    {.nome = "s2206_obs_v_s_1_2_00",
     .descricao = "Observações do contrato de trabalho",
     .colunas = ks2206_obs_v_s_1_0_00,
     .fks = ks2206_obs_v_s_1_2_00_fk,
     .controle = schema::ccDetalhe,
     .origem = "pessoas"},
    {.nome = "s2206_tre_v_s_1_2_00",
     .descricao = "Treinamentos, etc, que devam ser anotadas no RE e/ou CTPS, por determinação de NR",
     .colunas = ks2206_tre_v_s_1_0_00,
     .fks = ks2206_tre_v_s_1_2_00_fk,
     .controle = schema::ccDetalhe,
     .origem = "pessoas"},
};

constexpr IndexDecl ks2206_0_v_s_1_3_00_ix[] = {{.campos = "observacoes", .unico = true},
                                                {.campos = "treiCap", .unico = true}};
constexpr FkDecl ks2206_obs_v_s_1_3_00_fk[] = {{.campos = "observacoes",
                                                .tabela = "s2206_0_v_s_1_3_00",
                                                .referencias = "observacoes",
                                                .onDelete = tfCascade}};
constexpr FkDecl ks2206_tre_v_s_1_3_00_fk[] = {
    {.campos = "treiCap", .tabela = "s2206_0_v_s_1_3_00", .referencias = "treiCap", .onDelete = tfCascade}};
constexpr TabelaDecl kMontarEstrutura_S2206_0_V_S_1_3_00[] = {
    {.nome = "s2206_0_v_s_1_3_00",
     .descricao = "Alterações contratuais do trabalhador",
     .colunas = ks2206_0_v_s_1_2_00,
     .indices = ks2206_0_v_s_1_3_00_ix,
     .controle = schema::ccMestre,
     .origem = "pessoas_contrato_alt_vinc"},
    {.nome = "s2206_obs_v_s_1_3_00",
     .descricao = "Observações do contrato de trabalho",
     .colunas = ks2206_obs_v_s_1_0_00,
     .fks = ks2206_obs_v_s_1_3_00_fk,
     .controle = schema::ccDetalhe,
     .origem = "pessoas"},
    {.nome = "s2206_tre_v_s_1_3_00",
     .descricao = "Treinamentos, etc, que devam ser anotadas no RE e/ou CTPS, por determinação de NR",
     .colunas = ks2206_tre_v_s_1_0_00,
     .fks = ks2206_tre_v_s_1_3_00_fk,
     .controle = schema::ccDetalhe,
     .origem = "pessoas"},
};

}  // namespace

void TEstrutura_eSocial::MontarEstrutura_S2206_0_V_2_5_00() {
  declararTabelas(kMontarEstrutura_S2206_0_V_2_5_00);
}

void TEstrutura_eSocial::MontarEstrutura_S2206_0_V_S_1_0_00() {
  declararTabelas(kMontarEstrutura_S2206_0_V_S_1_0_00);
}

void TEstrutura_eSocial::MontarEstrutura_S2206_0_V_S_1_1_00() {
  declararTabelas(kMontarEstrutura_S2206_0_V_S_1_1_00);
}

void TEstrutura_eSocial::MontarEstrutura_S2206_0_V_S_1_2_00() {
  declararTabelas(kMontarEstrutura_S2206_0_V_S_1_2_00);
}

void TEstrutura_eSocial::MontarEstrutura_S2206_0_V_S_1_3_00() {
  declararTabelas(kMontarEstrutura_S2206_0_V_S_1_3_00);
}

}  // namespace kelpo::core::esocial

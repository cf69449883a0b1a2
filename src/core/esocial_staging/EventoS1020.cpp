// Staging tables of event S-1020, one builder per layout.
#include "core/esocial_staging/EstruturaESocial.h"

namespace kelpo::core::esocial {

using schema::ColunaDecl;
using schema::FkDecl;
using schema::IndexDecl;

namespace {

constexpr ColunaDecl kS1020_0_V_2_5_00[] = {
    {.nome = "eSocial", .tipo = tcInt, .no = tcGrupo},
    {.nome = "evtTabLotacao", .tipo = tcInt, .no = tcGrupo, .pai = "eSocial"},
    {.nome = "Id", .tipo = tcVarchar, .tamanho = 36, .no = tcAtributo, .pai = "evtTabLotacao"},
    {.nome = "ideEvento", .tipo = tcInt, .no = tcGrupo, .pai = "evtTabLotacao"},
    {.nome = "tpAmb",
     .tipo = tcInt,
     .check = "chk_S1020_0_V_2_5_00_N_297",
     .put = "put_eSocial_tipo_ambiente",
     .pai = "ideEvento"},
    {.nome = "procEmi",
     .tipo = tcInt,
     .check = "chk_S1020_0_V_2_5_00_N_298",
     .put = "put_eSocial_processo_emissao",
     .pai = "ideEvento"},
    {.nome = "verProc", .tipo = tcVarchar, .tamanho = 20, .pai = "ideEvento"},
    {.nome = "ideEmpregador", .tipo = tcInt, .no = tcGrupo, .pai = "evtTabLotacao"},
    {.nome = "tpInsc",
     .tipo = tcInt,
     .check = "chk_S1020_0_V_2_5_00_N_301",
     .put = "put_eSocial_tipo_documento",
     .pai = "ideEmpregador"},
    {.nome = "nrInsc", .tipo = tcVarchar, .tamanho = 15, .pai = "ideEmpregador"},
    {.nome = "infoLotacao", .tipo = tcInt, .no = tcGrupo, .pai = "evtTabLotacao"},
    {.nome = "inclusao", .tipo = tcInt, .no = tcGrupo, .pai = "infoLotacao"},
    {.nome = "ideLotacao_KELPO_1", .tipo = tcInt, .no = tcGrupo, .pai = "inclusao"},
    {.nome = "codLotacao", .tipo = tcVarchar, .tamanho = 30, .pai = "ideLotacao_KELPO_1"},
    {.nome = "iniValid", .tipo = tcVarchar, .tamanho = 7, .pai = "ideLotacao_KELPO_1"},
    {.nome = "fimValid_KELPO_3", .tipo = tcVarchar, .tamanho = 7, .pai = "ideLotacao_KELPO_1"},
    {.nome = "dadosLotacao_KELPO_1", .tipo = tcInt, .no = tcGrupo, .pai = "inclusao"},
    {.nome = "tpLotacao_KELPO_1", .tipo = tcVarchar, .tamanho = 2, .pai = "dadosLotacao_KELPO_1"},
    {.nome = "tpInsc_KELPO_1", .tipo = tcInt, .pai = "dadosLotacao_KELPO_1"},
    {.nome = "nrInsc_KELPO_2", .tipo = tcVarchar, .tamanho = 15, .pai = "dadosLotacao_KELPO_1"},
    {.nome = "fpasLotacao", .tipo = tcInt, .no = tcGrupo, .pai = "dadosLotacao_KELPO_1"},
    {.nome = "fpas", .tipo = tcInt, .pai = "fpasLotacao"},
    {.nome = "codTercs", .tipo = tcVarchar, .tamanho = 4, .pai = "fpasLotacao"},
    {.nome = "codTercsSusp", .tipo = tcVarchar, .tamanho = 4, .pai = "fpasLotacao"},
    {.nome = "infoProcJudTerceiros_KELPO_1", .tipo = tcInt, .no = tcGrupo, .pai = "fpasLotacao"},
    {.nome = "procJudTerceiro_KELPO_1", .tipo = tcInt, .no = tcGrupo, .pai = "infoProcJudTerceiros_KELPO_1"},
    {.nome = "infoEmprParcial_KELPO_1", .tipo = tcInt, .no = tcGrupo, .pai = "dadosLotacao_KELPO_1"},
    {.nome = "tpInscContrat_KELPO_1",
     .tipo = tcInt,
     .check = "chk_S1020_0_V_2_5_00_N_320",
     .put = "put_eSocial_tipo_documento",
     .pai = "infoEmprParcial_KELPO_1"},
    {.nome = "nrInscContrat", .tipo = tcVarchar, .tamanho = 14, .pai = "infoEmprParcial_KELPO_1"},
    {.nome = "tpInscProp",
     .tipo = tcInt,
     .check = "chk_S1020_0_V_2_5_00_N_322",
     .put = "put_eSocial_tipo_documento",
     .pai = "infoEmprParcial_KELPO_1"},
    {.nome = "nrInscProp", .tipo = tcVarchar, .tamanho = 14, .pai = "infoEmprParcial_KELPO_1"},
    {.nome = "alteracao", .tipo = tcInt, .no = tcGrupo, .pai = "infoLotacao"},
    {.nome = "ideLotacao", .tipo = tcInt, .no = tcGrupo, .pai = "alteracao"},
    {.nome = "codLotacao_KELPO_1", .tipo = tcVarchar, .tamanho = 30, .pai = "ideLotacao"},
    {.nome = "iniValid_KELPO_1", .tipo = tcVarchar, .tamanho = 7, .pai = "ideLotacao"},
    {.nome = "fimValid_KELPO_1", .tipo = tcVarchar, .tamanho = 7, .pai = "ideLotacao"},
    {.nome = "dadosLotacao", .tipo = tcInt, .no = tcGrupo, .pai = "alteracao"},
    {.nome = "tpLotacao", .tipo = tcVarchar, .tamanho = 2, .pai = "dadosLotacao"},
    {.nome = "tpInsc_KELPO_2",
     .tipo = tcInt,
     .check = "chk_S1020_0_V_2_5_00_N_331",
     .put = "put_eSocial_tipo_inscricao_lotacao",
     .pai = "dadosLotacao"},
    {.nome = "nrInsc_KELPO_1", .tipo = tcVarchar, .tamanho = 15, .pai = "dadosLotacao"},
    {.nome = "fpasLotacao_KELPO_1", .tipo = tcInt, .no = tcGrupo, .pai = "dadosLotacao"},
    {.nome = "fpas_KELPO_1", .tipo = tcInt, .pai = "fpasLotacao_KELPO_1"},
    {.nome = "codTercs_KELPO_1", .tipo = tcVarchar, .tamanho = 4, .pai = "fpasLotacao_KELPO_1"},
    {.nome = "codTercsSusp_KELPO_1", .tipo = tcVarchar, .tamanho = 4, .pai = "fpasLotacao_KELPO_1"},
    {.nome = "infoProcJudTerceiros", .tipo = tcInt, .no = tcGrupo, .pai = "fpasLotacao_KELPO_1"},
    {.nome = "procJudTerceiro_KELPO_2", .tipo = tcInt, .no = tcGrupo, .pai = "infoProcJudTerceiros"},
    {.nome = "infoEmprParcial", .tipo = tcInt, .no = tcGrupo, .pai = "dadosLotacao"},
    {.nome = "tpInscContrat",
     .tipo = tcInt,
     .check = "chk_S1020_0_V_2_5_00_N_340",
     .put = "put_eSocial_tipo_documento",
     .pai = "infoEmprParcial"},
    {.nome = "nrInscContrat_KELPO_1", .tipo = tcVarchar, .tamanho = 14, .pai = "infoEmprParcial"},
    {.nome = "tpInscProp_KELPO_1",
     .tipo = tcInt,
     .check = "chk_S1020_0_V_2_5_00_N_342",
     .put = "put_eSocial_tipo_documento",
     .pai = "infoEmprParcial"},
    {.nome = "nrInscProp_KELPO_1", .tipo = tcVarchar, .tamanho = 14, .pai = "infoEmprParcial"},
    {.nome = "novaValidade", .tipo = tcInt, .no = tcGrupo, .pai = "alteracao"},
    {.nome = "iniValid_KELPO_2", .tipo = tcVarchar, .tamanho = 7, .pai = "novaValidade"},
    {.nome = "fimValid", .tipo = tcVarchar, .tamanho = 7, .pai = "novaValidade"},
    {.nome = "exclusao", .tipo = tcInt, .no = tcGrupo, .pai = "infoLotacao"},
    {.nome = "ideLotacao_KELPO_2", .tipo = tcInt, .no = tcGrupo, .pai = "exclusao"},
    {.nome = "codLotacao_KELPO_2", .tipo = tcVarchar, .tamanho = 30, .pai = "ideLotacao_KELPO_2"},
    {.nome = "iniValid_KELPO_3", .tipo = tcVarchar, .tamanho = 7, .pai = "ideLotacao_KELPO_2"},
    {.nome = "fimValid_KELPO_2", .tipo = tcVarchar, .tamanho = 7, .pai = "ideLotacao_KELPO_2"},
};

constexpr IndexDecl kS1020_0_V_2_5_00_ix[] = {
    {.campos = "procJudTerceiro_KELPO_1", .unico = true},
    {.campos = "procJudTerceiro_KELPO_2", .unico = true},
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S1020_0_V_2_5_00_I1"}};
constexpr ColunaDecl kS1020_1_0_V_2_5_00[] = {
    {.nome = "procJudTerceiro", .tipo = tcInt},
    {.nome = "codTerc", .tipo = tcVarchar, .tamanho = 4, .pai = "procJudTerceiro"},
    {.nome = "nrProcJud", .tipo = tcVarchar, .tamanho = 21, .pai = "procJudTerceiro"},
    {.nome = "codSusp", .tipo = tcInt, .pai = "procJudTerceiro"},
};

constexpr FkDecl kS1020_1_0_V_2_5_00_fk[] = {{.campos = "procJudTerceiro",
                                              .tabela = "S1020_0_V_2_5_00",
                                              .referencias = "procJudTerceiro_KELPO_1",
                                              .onDelete = tfCascade}};
constexpr IndexDecl kS1020_1_0_V_2_5_00_ix[] = {
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S1020_1_0_V_2_5_00_I1"}};

constexpr FkDecl kS1020_2_0_V_2_5_00_fk[] = {{.campos = "procJudTerceiro",
                                              .tabela = "S1020_0_V_2_5_00",
                                              .referencias = "procJudTerceiro_KELPO_2",
                                              .onDelete = tfCascade}};
constexpr IndexDecl kS1020_2_0_V_2_5_00_ix[] = {
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S1020_2_0_V_2_5_00_I1"}};
constexpr TabelaDecl kMontarEstrutura_S1020_0_V_2_5_00[] = {
    {.nome = "S1020_0_V_2_5_00",
     .descricao = "S-1020 - Tabela de Lotações Tributárias",
     .log = "S1020_0_V_2_5_00",
     .colunas = kS1020_0_V_2_5_00,
     .indices = kS1020_0_V_2_5_00_ix,
     .controle = schema::ccInlineMestre},
    {.nome = "S1020_1_0_V_2_5_00",
     .descricao = "Identificação do Processo Judicial",
     .log = "S1020_1_0_V_2_5_00",
     .colunas = kS1020_1_0_V_2_5_00,
     .fks = kS1020_1_0_V_2_5_00_fk,
     .indices = kS1020_1_0_V_2_5_00_ix,
     .controle = schema::ccInlineDetalheChave},
    {.nome = "S1020_2_0_V_2_5_00",
     .descricao = "Identificação do Processo Judicial",
     .log = "S1020_2_0_V_2_5_00",
     .colunas = kS1020_1_0_V_2_5_00,
     .fks = kS1020_2_0_V_2_5_00_fk,
     .indices = kS1020_2_0_V_2_5_00_ix,
     .controle = schema::ccInlineDetalheChave},
};

constexpr ColunaDecl kS1020_0_V_S_1_0_00[] = {
    {.nome = "eSocial", .tipo = tcInt, .no = tcGrupo},
    {.nome = "evtTabLotacao", .tipo = tcInt, .no = tcGrupo, .pai = "eSocial"},
    {.nome = "Id", .tipo = tcVarchar, .tamanho = 36, .no = tcAtributo, .pai = "evtTabLotacao"},
    {.nome = "ideEvento", .tipo = tcInt, .no = tcGrupo, .pai = "evtTabLotacao"},
    {.nome = "tpAmb", .tipo = tcInt, .pai = "ideEvento"},
    {.nome = "procEmi", .tipo = tcInt, .valorDefault = "1", .pai = "ideEvento"},
    {.nome = "verProc", .tipo = tcVarchar, .tamanho = 20, .pai = "ideEvento"},
    {.nome = "ideEmpregador", .tipo = tcInt, .no = tcGrupo, .pai = "evtTabLotacao"},
    {.nome = "tpInsc", .tipo = tcInt, .pai = "ideEmpregador"},
    {.nome = "nrInsc", .tipo = tcVarchar, .tamanho = 15, .pai = "ideEmpregador"},
    {.nome = "infoLotacao", .tipo = tcInt, .no = tcGrupo, .pai = "evtTabLotacao"},
    {.nome = "inclusao", .tipo = tcInt, .no = tcGrupo, .pai = "infoLotacao"},
    {.nome = "ideLotacao_KELPO_1", .tipo = tcInt, .no = tcGrupo, .pai = "inclusao"},
    {.nome = "codLotacao_KELPO_1", .tipo = tcVarchar, .tamanho = 30, .pai = "ideLotacao_KELPO_1"},
    {.nome = "iniValid_KELPO_1", .tipo = tcVarchar, .tamanho = 7, .pai = "ideLotacao_KELPO_1"},
    {.nome = "fimValid_KELPO_1", .tipo = tcVarchar, .tamanho = 7, .pai = "ideLotacao_KELPO_1"},
    {.nome = "dadosLotacao_KELPO_1", .tipo = tcInt, .no = tcGrupo, .pai = "inclusao"},
    {.nome = "tpLotacao_KELPO_1", .tipo = tcVarchar, .tamanho = 2, .pai = "dadosLotacao_KELPO_1"},
    {.nome = "tpInsc_KELPO_1", .tipo = tcInt, .pai = "dadosLotacao_KELPO_1"},
    {.nome = "nrInsc_KELPO_1", .tipo = tcVarchar, .tamanho = 15, .pai = "dadosLotacao_KELPO_1"},
    {.nome = "fpasLotacao_KELPO_1", .tipo = tcInt, .no = tcGrupo, .pai = "dadosLotacao_KELPO_1"},
    {.nome = "fpas_KELPO_1", .tipo = tcInt, .pai = "fpasLotacao_KELPO_1"},
    {.nome = "codTercs_KELPO_1", .tipo = tcVarchar, .tamanho = 4, .pai = "fpasLotacao_KELPO_1"},
    {.nome = "codTercsSusp_KELPO_1", .tipo = tcVarchar, .tamanho = 4, .pai = "fpasLotacao_KELPO_1"},
    {.nome = "infoProcJudTerceiros_KELPO_1", .tipo = tcInt, .no = tcGrupo, .pai = "fpasLotacao_KELPO_1"},
    {.nome = "procJudTerceiro_KELPO_1", .tipo = tcInt, .no = tcGrupo, .pai = "infoProcJudTerceiros_KELPO_1"},
    {.nome = "infoEmprParcial_KELPO_1", .tipo = tcInt, .no = tcGrupo, .pai = "dadosLotacao_KELPO_1"},
    {.nome = "tpInscContrat_KELPO_1", .tipo = tcInt, .pai = "infoEmprParcial_KELPO_1"},
    {.nome = "nrInscContrat_KELPO_1", .tipo = tcVarchar, .tamanho = 14, .pai = "infoEmprParcial_KELPO_1"},
    {.nome = "tpInscProp_KELPO_1", .tipo = tcInt, .pai = "infoEmprParcial_KELPO_1"},
    {.nome = "nrInscProp_KELPO_1", .tipo = tcVarchar, .tamanho = 14, .pai = "infoEmprParcial_KELPO_1"},
    {.nome = "alteracao", .tipo = tcInt, .no = tcGrupo, .pai = "infoLotacao"},
    {.nome = "ideLotacao_KELPO_2", .tipo = tcInt, .no = tcGrupo, .pai = "alteracao"},
    {.nome = "codLotacao_KELPO_2", .tipo = tcVarchar, .tamanho = 30, .pai = "ideLotacao_KELPO_2"},
    {.nome = "iniValid_KELPO_2", .tipo = tcVarchar, .tamanho = 7, .pai = "ideLotacao_KELPO_2"},
    {.nome = "fimValid_KELPO_2", .tipo = tcVarchar, .tamanho = 7, .pai = "ideLotacao_KELPO_2"},
    {.nome = "dadosLotacao_KELPO_2", .tipo = tcInt, .no = tcGrupo, .pai = "alteracao"},
    {.nome = "tpLotacao_KELPO_2", .tipo = tcVarchar, .tamanho = 2, .pai = "dadosLotacao_KELPO_2"},
    {.nome = "tpInsc_KELPO_2", .tipo = tcInt, .pai = "dadosLotacao_KELPO_2"},
    {.nome = "nrInsc_KELPO_2", .tipo = tcVarchar, .tamanho = 15, .pai = "dadosLotacao_KELPO_2"},
    {.nome = "fpasLotacao_KELPO_2", .tipo = tcInt, .no = tcGrupo, .pai = "dadosLotacao_KELPO_2"},
    {.nome = "fpas_KELPO_2", .tipo = tcInt, .pai = "fpasLotacao_KELPO_2"},
    {.nome = "codTercs_KELPO_2", .tipo = tcVarchar, .tamanho = 4, .pai = "fpasLotacao_KELPO_2"},
    {.nome = "codTercsSusp_KELPO_2", .tipo = tcVarchar, .tamanho = 4, .pai = "fpasLotacao_KELPO_2"},
    {.nome = "infoProcJudTerceiros_KELPO_2", .tipo = tcInt, .no = tcGrupo, .pai = "fpasLotacao_KELPO_2"},
    {.nome = "procJudTerceiro_KELPO_2", .tipo = tcInt, .no = tcGrupo, .pai = "infoProcJudTerceiros_KELPO_2"},
    {.nome = "infoEmprParcial_KELPO_2", .tipo = tcInt, .no = tcGrupo, .pai = "dadosLotacao_KELPO_2"},
    {.nome = "tpInscContrat_KELPO_2", .tipo = tcInt, .pai = "infoEmprParcial_KELPO_2"},
    {.nome = "nrInscContrat_KELPO_2", .tipo = tcVarchar, .tamanho = 14, .pai = "infoEmprParcial_KELPO_2"},
    {.nome = "tpInscProp_KELPO_2", .tipo = tcInt, .pai = "infoEmprParcial_KELPO_2"},
    {.nome = "nrInscProp_KELPO_2", .tipo = tcVarchar, .tamanho = 14, .pai = "infoEmprParcial_KELPO_2"},
    {.nome = "novaValidade", .tipo = tcInt, .no = tcGrupo, .pai = "alteracao"},
    {.nome = "iniValid_KELPO_3", .tipo = tcVarchar, .tamanho = 7, .pai = "novaValidade"},
    {.nome = "fimValid_KELPO_3", .tipo = tcVarchar, .tamanho = 7, .pai = "novaValidade"},
    {.nome = "exclusao", .tipo = tcInt, .no = tcGrupo, .pai = "infoLotacao"},
    {.nome = "ideLotacao_KELPO_4", .tipo = tcInt, .no = tcGrupo, .pai = "exclusao"},
    {.nome = "codLotacao_KELPO_4", .tipo = tcVarchar, .tamanho = 30, .pai = "ideLotacao_KELPO_4"},
    {.nome = "iniValid_KELPO_4", .tipo = tcVarchar, .tamanho = 7, .pai = "ideLotacao_KELPO_4"},
    {.nome = "fimValid_KELPO_4", .tipo = tcVarchar, .tamanho = 7, .pai = "ideLotacao_KELPO_4"},
};

constexpr IndexDecl kS1020_0_V_S_1_0_00_ix[] = {{.campos = "procJudTerceiro_KELPO_1", .unico = true},
                                                {.campos = "procJudTerceiro_KELPO_2", .unico = true}};

constexpr FkDecl kS1020_proc_1_V_S_1_0_00_fk[] = {{.campos = "procJudTerceiro",
                                                   .tabela = "S1020_0_V_S_1_0_00",
                                                   .referencias = "procJudTerceiro_KELPO_1",
                                                   .onDelete = tfCascade}};

constexpr FkDecl kS1020_proc_2_V_S_1_0_00_fk[] = {{.campos = "procJudTerceiro",
                                                   .tabela = "S1020_0_V_S_1_0_00",
                                                   .referencias = "procJudTerceiro_KELPO_2",
                                                   .onDelete = tfCascade}};
constexpr TabelaDecl kMontarEstrutura_S1020_0_V_S_1_0_00[] = {
    {.nome = "S1020_0_V_S_1_0_00",
     .descricao = "S-1020 - Tabela de Lotações Tributárias",
     .colunas = kS1020_0_V_S_1_0_00,
     .indices = kS1020_0_V_S_1_0_00_ix,
     .controle = schema::ccMestre,
     .origem = "lotacoes_tributarias"},
    {.nome = "S1020_proc_1_V_S_1_0_00",
     .descricao = "Inclusão dos processos da lotação",
     .colunas = kS1020_1_0_V_2_5_00,
     .fks = kS1020_proc_1_V_S_1_0_00_fk,
     .controle = schema::ccDetalhe,
     .origem = "lotacoes_processos"},
    {.nome = "S1020_proc_2_V_S_1_0_00",
     .descricao = "Altertações dos processos da lotação",
     .colunas = kS1020_1_0_V_2_5_00,
     .fks = kS1020_proc_2_V_S_1_0_00_fk,
     .controle = schema::ccDetalhe,
     .origem = "lotacoes_processos"},
};

}  // namespace

void TEstrutura_eSocial::MontarEstrutura_S1020_0_V_2_5_00() {
  declararTabelas(kMontarEstrutura_S1020_0_V_2_5_00);
}

void TEstrutura_eSocial::MontarEstrutura_S1020_0_V_S_1_0_00() {
  declararTabelas(kMontarEstrutura_S1020_0_V_S_1_0_00);
}

}  // namespace kelpo::core::esocial

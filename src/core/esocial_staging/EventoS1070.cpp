// Staging tables of event S-1070, one builder per layout.
#include "core/esocial_staging/EstruturaESocial.h"

namespace kelpo::core::esocial {

using schema::ColunaDecl;
using schema::FkDecl;
using schema::IndexDecl;

namespace {

// Nodes verProc to inclusao, alike in S-1070 (layouts 2.5, S-1.0).
constexpr ColunaDecl kIdeEventoDesdeVerProc[] = {
    {.nome = "verProc", .tipo = tcVarchar, .tamanho = 20, .pai = "ideEvento"},
    {.nome = "ideEmpregador", .tipo = tcInt, .no = tcGrupo, .pai = "evtTabProcesso"},
    {.nome = "tpInsc",
     .tipo = tcInt,
     .check = "chk_S1070_0_V_2_5_00_N_583",
     .put = "put_eSocial_tipo_documento",
     .pai = "ideEmpregador"},
    {.nome = "nrInsc", .tipo = tcVarchar, .tamanho = 15, .pai = "ideEmpregador"},
    {.nome = "infoProcesso", .tipo = tcInt, .no = tcGrupo, .pai = "evtTabProcesso"},
    {.nome = "inclusao", .tipo = tcInt, .no = tcGrupo, .pai = "infoProcesso"},
};

constexpr auto kS1070_0_V_2_5_00 = schema::colunas(
    {
        {.nome = "eSocial", .tipo = tcInt, .no = tcGrupo},
        {.nome = "evtTabProcesso", .tipo = tcInt, .no = tcGrupo, .pai = "eSocial"},
        {.nome = "Id", .tipo = tcVarchar, .tamanho = 36, .no = tcAtributo, .pai = "evtTabProcesso"},
        {.nome = "ideEvento", .tipo = tcInt, .no = tcGrupo, .pai = "evtTabProcesso"},
        {.nome = "tpAmb",
         .tipo = tcInt,
         .check = "chk_S1070_0_V_2_5_00_N_579",
         .put = "put_eSocial_tipo_ambiente",
         .pai = "ideEvento"},
        {.nome = "procEmi",
         .tipo = tcInt,
         .check = "chk_S1070_0_V_2_5_00_N_580",
         .put = "put_eSocial_processo_emissao",
         .pai = "ideEvento"},
    },
    kIdeEventoDesdeVerProc,
    {
        {.nome = "ideProcesso_KELPO_2", .tipo = tcInt, .no = tcGrupo, .pai = "inclusao"},
        {.nome = "tpProc_KELPO_2",
         .tipo = tcInt,
         .check = "chk_S1070_0_V_2_5_00_N_588",
         .put = "Put_eSocial_tipo_processo_2",
         .pai = "ideProcesso_KELPO_2"},
        {.nome = "nrProc_KELPO_2", .tipo = tcVarchar, .tamanho = 21, .pai = "ideProcesso_KELPO_2"},
        {.nome = "iniValid_KELPO_3", .tipo = tcVarchar, .tamanho = 7, .pai = "ideProcesso_KELPO_2"},
        {.nome = "fimValid", .tipo = tcVarchar, .tamanho = 7, .pai = "ideProcesso_KELPO_2"},
        {.nome = "dadosProc", .tipo = tcInt, .no = tcGrupo, .pai = "inclusao"},
        {.nome = "indAutoria_KELPO_1",
         .tipo = tcInt,
         .check = "chk_S1070_0_V_2_5_00_N_593",
         .put = "put_eSocial_indicativo_judicial",
         .pai = "dadosProc"},
        {.nome = "indMatProc_KELPO_1", .tipo = tcInt, .pai = "dadosProc"},
        {.nome = "observacao_KELPO_1", .tipo = tcVarchar, .tamanho = 255, .pai = "dadosProc"},
        {.nome = "dadosProcJud_KELPO_1", .tipo = tcInt, .no = tcGrupo, .pai = "dadosProc"},
        {.nome = "ufVara", .tipo = tcVarchar, .tamanho = 2, .pai = "dadosProcJud_KELPO_1"},
        {.nome = "codMunic", .tipo = tcInt, .pai = "dadosProcJud_KELPO_1"},
        {.nome = "idVara_KELPO_1", .tipo = tcInt, .pai = "dadosProcJud_KELPO_1"},
        {.nome = "infoSusp_KELPO_1", .tipo = tcInt, .no = tcGrupo, .pai = "dadosProc"},
        {.nome = "alteracao", .tipo = tcInt, .no = tcGrupo, .pai = "infoProcesso"},
        {.nome = "ideProcesso", .tipo = tcInt, .no = tcGrupo, .pai = "alteracao"},
        {.nome = "tpProc_KELPO_1",
         .tipo = tcInt,
         .check = "chk_S1070_0_V_2_5_00_N_602",
         .put = "Put_eSocial_tipo_processo_2",
         .pai = "ideProcesso"},
        {.nome = "nrProc_KELPO_1", .tipo = tcVarchar, .tamanho = 21, .pai = "ideProcesso"},
        {.nome = "iniValid", .tipo = tcVarchar, .tamanho = 7, .pai = "ideProcesso"},
        {.nome = "fimValid_KELPO_1", .tipo = tcVarchar, .tamanho = 7, .pai = "ideProcesso"},
        {.nome = "dadosProc_KELPO_1", .tipo = tcInt, .no = tcGrupo, .pai = "alteracao"},
        {.nome = "indAutoria",
         .tipo = tcInt,
         .check = "chk_S1070_0_V_2_5_00_N_607",
         .put = "put_eSocial_indicativo_judicial",
         .pai = "dadosProc_KELPO_1"},
        {.nome = "indMatProc", .tipo = tcInt, .pai = "dadosProc_KELPO_1"},
        {.nome = "observacao_KELPO_2", .tipo = tcVarchar, .tamanho = 255, .pai = "dadosProc_KELPO_1"},
        {.nome = "dadosProcJud", .tipo = tcInt, .no = tcGrupo, .pai = "dadosProc_KELPO_1"},
        {.nome = "ufVara_KELPO_1", .tipo = tcVarchar, .tamanho = 2, .pai = "dadosProcJud"},
        {.nome = "codMunic_KELPO_1", .tipo = tcInt, .pai = "dadosProcJud"},
        {.nome = "idVara", .tipo = tcInt, .pai = "dadosProcJud"},
        {.nome = "infoSusp_KELPO_2", .tipo = tcInt, .no = tcGrupo, .pai = "dadosProc_KELPO_1"},
        {.nome = "novaValidade", .tipo = tcInt, .no = tcGrupo, .pai = "alteracao"},
        {.nome = "iniValid_KELPO_1", .tipo = tcVarchar, .tamanho = 7, .pai = "novaValidade"},
        {.nome = "fimValid_KELPO_3", .tipo = tcVarchar, .tamanho = 7, .pai = "novaValidade"},
        {.nome = "exclusao", .tipo = tcInt, .no = tcGrupo, .pai = "infoProcesso"},
        {.nome = "ideProcesso_KELPO_1", .tipo = tcInt, .no = tcGrupo, .pai = "exclusao"},
        {.nome = "tpProc",
         .tipo = tcInt,
         .check = "chk_S1070_0_V_2_5_00_N_619",
         .put = "Put_eSocial_tipo_processo_2",
         .pai = "ideProcesso_KELPO_1"},
        {.nome = "nrProc", .tipo = tcVarchar, .tamanho = 21, .pai = "ideProcesso_KELPO_1"},
        {.nome = "iniValid_KELPO_2", .tipo = tcVarchar, .tamanho = 7, .pai = "ideProcesso_KELPO_1"},
        {.nome = "fimValid_KELPO_2", .tipo = tcVarchar, .tamanho = 7, .pai = "ideProcesso_KELPO_1"},
    });

constexpr IndexDecl kS1070_0_V_2_5_00_ix[] = {
    {.campos = "infoSusp_KELPO_1", .unico = true},
    {.campos = "infoSusp_KELPO_2", .unico = true},
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S1070_0_V_2_5_00_I1"}};
constexpr ColunaDecl kS1070_1_0_V_2_5_00[] = {
    {.nome = "infoSusp", .tipo = tcInt},
    {.nome = "codSusp", .tipo = tcInt, .pai = "infoSusp"},
    {.nome = "indSusp",
     .tipo = tcVarchar,
     .tamanho = 2,
     .check = "chk_S1070_1_0_V_2_5_00_N_624",
     .put = "put_eSocial_indicativo_suspensao_exigibilidade",
     .pai = "infoSusp"},
    {.nome = "dtDecisao", .tipo = tcDate, .pai = "infoSusp"},
    {.nome = "indDeposito",
     .tipo = tcVarchar,
     .tamanho = 1,
     .check = "chk_S1070_1_0_V_2_5_00_N_626",
     .put = "put_eSocial_sim_nao",
     .pai = "infoSusp"},
};

constexpr FkDecl kS1070_1_0_V_2_5_00_fk[] = {{.campos = "infoSusp",
                                              .tabela = "S1070_0_V_2_5_00",
                                              .referencias = "infoSusp_KELPO_1",
                                              .onDelete = tfCascade}};
constexpr IndexDecl kS1070_1_0_V_2_5_00_ix[] = {
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S1070_1_0_V_2_5_00_I1"}};
constexpr ColunaDecl kS1070_2_0_V_2_5_00[] = {
    {.nome = "infoSusp", .tipo = tcInt},
    {.nome = "codSusp", .tipo = tcInt, .pai = "infoSusp"},
    {.nome = "indSusp",
     .tipo = tcVarchar,
     .tamanho = 2,
     .check = "chk_S1070_2_0_V_2_5_00_N_628",
     .put = "put_eSocial_indicativo_suspensao_exigibilidade",
     .pai = "infoSusp"},
    {.nome = "dtDecisao", .tipo = tcDate, .pai = "infoSusp"},
    {.nome = "indDeposito",
     .tipo = tcVarchar,
     .tamanho = 1,
     .check = "chk_S1070_2_0_V_2_5_00_N_630",
     .put = "put_eSocial_sim_nao",
     .pai = "infoSusp"},
};

constexpr FkDecl kS1070_2_0_V_2_5_00_fk[] = {{.campos = "infoSusp",
                                              .tabela = "S1070_0_V_2_5_00",
                                              .referencias = "infoSusp_KELPO_2",
                                              .onDelete = tfCascade}};
constexpr IndexDecl kS1070_2_0_V_2_5_00_ix[] = {
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S1070_2_0_V_2_5_00_I1"}};
constexpr TabelaDecl kMontarEstrutura_S1070_0_V_2_5_00[] = {
    {.nome = "S1070_0_V_2_5_00",
     .descricao = "S-1070 - Tabela de Processos Administrativos/Judiciais",
     .log = "S1070_0_V_2_5_00",
     .colunas = kS1070_0_V_2_5_00,
     .indices = kS1070_0_V_2_5_00_ix,
     .controle = schema::ccInlineMestre},
    {.nome = "S1070_1_0_V_2_5_00",
     .descricao = "infoSusp",
     .log = "S1070_1_0_V_2_5_00",
     .colunas = kS1070_1_0_V_2_5_00,
     .fks = kS1070_1_0_V_2_5_00_fk,
     .indices = kS1070_1_0_V_2_5_00_ix,
     .controle = schema::ccInlineDetalheChave},
    {.nome = "S1070_2_0_V_2_5_00",
     .descricao = "infoSusp",
     .log = "S1070_2_0_V_2_5_00",
     .colunas = kS1070_2_0_V_2_5_00,
     .fks = kS1070_2_0_V_2_5_00_fk,
     .indices = kS1070_2_0_V_2_5_00_ix,
     .controle = schema::ccInlineDetalheChave},
};

constexpr auto kS1070_0_V_S_1_0_00 = schema::colunas(
    {
        {.nome = "eSocial", .tipo = tcInt, .no = tcGrupo},
        {.nome = "evtTabProcesso", .tipo = tcInt, .no = tcGrupo, .pai = "eSocial"},
        {.nome = "Id", .tipo = tcVarchar, .tamanho = 36, .no = tcAtributo, .pai = "evtTabProcesso"},
        {.nome = "ideEvento", .tipo = tcInt, .no = tcGrupo, .pai = "evtTabProcesso"},
        {.nome = "tpAmb", .tipo = tcInt, .pai = "ideEvento"},
        {.nome = "procEmi", .tipo = tcInt, .valorDefault = "1", .pai = "ideEvento"},
    },
    kIdeEventoDesdeVerProc,
    {
        {.nome = "ideProcesso_KELPO_1", .tipo = tcInt, .no = tcGrupo, .pai = "inclusao"},
        {.nome = "tpProc_KELPO_1", .tipo = tcInt, .pai = "ideProcesso_KELPO_1"},
        {.nome = "nrProc_KELPO_1", .tipo = tcVarchar, .tamanho = 21, .pai = "ideProcesso_KELPO_1"},
        {.nome = "iniValid_KELPO_1", .tipo = tcVarchar, .tamanho = 7, .pai = "ideProcesso_KELPO_1"},
        {.nome = "fimValid_KELPO_1", .tipo = tcVarchar, .tamanho = 7, .pai = "ideProcesso_KELPO_1"},
        {.nome = "dadosProc_KELPO_1", .tipo = tcInt, .no = tcGrupo, .pai = "inclusao"},
        {.nome = "indAutoria_KELPO_1", .tipo = tcInt, .pai = "dadosProc_KELPO_1"},
        {.nome = "indMatProc_KELPO_1", .tipo = tcInt, .pai = "dadosProc_KELPO_1"},
        {.nome = "observacao_KELPO_1", .tipo = tcVarchar, .tamanho = 255, .pai = "dadosProc_KELPO_1"},
        {.nome = "dadosProcJud_KELPO_1", .tipo = tcInt, .no = tcGrupo, .pai = "dadosProc_KELPO_1"},
        {.nome = "ufVara_KELPO_1", .tipo = tcVarchar, .tamanho = 2, .pai = "dadosProcJud_KELPO_1"},
        {.nome = "codMunic_KELPO_1", .tipo = tcInt, .pai = "dadosProcJud_KELPO_1"},
        {.nome = "idVara_KELPO_1", .tipo = tcInt, .pai = "dadosProcJud_KELPO_1"},
        {.nome = "infoSusp_KELPO_1", .tipo = tcInt, .no = tcGrupo, .pai = "dadosProc_KELPO_1"},
        {.nome = "alteracao", .tipo = tcInt, .no = tcGrupo, .pai = "infoProcesso"},
        {.nome = "ideProcesso_KELPO_2", .tipo = tcInt, .no = tcGrupo, .pai = "alteracao"},
        {.nome = "tpProc_KELPO_2", .tipo = tcInt, .pai = "ideProcesso_KELPO_2"},
        {.nome = "nrProc_KELPO_2", .tipo = tcVarchar, .tamanho = 21, .pai = "ideProcesso_KELPO_2"},
        {.nome = "iniValid_KELPO_2", .tipo = tcVarchar, .tamanho = 7, .pai = "ideProcesso_KELPO_2"},
        {.nome = "fimValid_KELPO_2", .tipo = tcVarchar, .tamanho = 7, .pai = "ideProcesso_KELPO_2"},
        {.nome = "dadosProc_KELPO_2", .tipo = tcInt, .no = tcGrupo, .pai = "alteracao"},
        {.nome = "indAutoria_KELPO_2", .tipo = tcInt, .pai = "dadosProc_KELPO_2"},
        {.nome = "indMatProc_KELPO_2", .tipo = tcInt, .pai = "dadosProc_KELPO_2"},
        {.nome = "observacao_KELPO_2", .tipo = tcVarchar, .tamanho = 255, .pai = "dadosProc_KELPO_2"},
        {.nome = "dadosProcJud_KELPO_2", .tipo = tcInt, .no = tcGrupo, .pai = "dadosProc_KELPO_2"},
        {.nome = "ufVara_KELPO_2", .tipo = tcVarchar, .tamanho = 2, .pai = "dadosProcJud_KELPO_2"},
        {.nome = "codMunic_KELPO_2", .tipo = tcInt, .pai = "dadosProcJud_KELPO_2"},
        {.nome = "idVara_KELPO_2", .tipo = tcInt, .pai = "dadosProcJud_KELPO_2"},
        {.nome = "infoSusp_KELPO_2", .tipo = tcInt, .no = tcGrupo, .pai = "dadosProc_KELPO_2"},
        {.nome = "novaValidade", .tipo = tcInt, .no = tcGrupo, .pai = "alteracao"},
        {.nome = "iniValid_KELPO_3", .tipo = tcVarchar, .tamanho = 7, .pai = "novaValidade"},
        {.nome = "fimValid_KELPO_3", .tipo = tcVarchar, .tamanho = 7, .pai = "novaValidade"},
        {.nome = "exclusao", .tipo = tcInt, .no = tcGrupo, .pai = "infoProcesso"},
        {.nome = "ideProcesso_KELPO_4", .tipo = tcInt, .no = tcGrupo, .pai = "exclusao"},
        {.nome = "tpProc_KELPO_4", .tipo = tcInt, .pai = "ideProcesso_KELPO_4"},
        {.nome = "nrProc_KELPO_4", .tipo = tcVarchar, .tamanho = 21, .pai = "ideProcesso_KELPO_4"},
        {.nome = "iniValid_KELPO_4", .tipo = tcVarchar, .tamanho = 7, .pai = "ideProcesso_KELPO_4"},
        {.nome = "fimValid_KELPO_4", .tipo = tcVarchar, .tamanho = 7, .pai = "ideProcesso_KELPO_4"},
    });

constexpr IndexDecl kS1070_0_V_S_1_0_00_ix[] = {{.campos = "infoSusp_KELPO_1", .unico = true},
                                                {.campos = "infoSusp_KELPO_2", .unico = true}};
constexpr ColunaDecl kS1070_susp_1_V_S_1_0_00[] = {
    {.nome = "infoSusp", .tipo = tcInt},
    {.nome = "codSusp", .tipo = tcInt, .pai = "infoSusp"},
    {.nome = "indSusp", .tipo = tcVarchar, .tamanho = 2, .pai = "infoSusp"},
    {.nome = "dtDecisao", .tipo = tcDate, .pai = "infoSusp"},
    {.nome = "indDeposito", .tipo = tcVarchar, .tamanho = 1, .pai = "infoSusp"},
};

constexpr FkDecl kS1070_susp_1_V_S_1_0_00_fk[] = {{.campos = "infoSusp",
                                                   .tabela = "S1070_0_V_S_1_0_00",
                                                   .referencias = "infoSusp_KELPO_1",
                                                   .onDelete = tfCascade}};

constexpr FkDecl kS1070_susp_2_V_S_1_0_00_fk[] = {{.campos = "infoSusp",
                                                   .tabela = "S1070_0_V_S_1_0_00",
                                                   .referencias = "infoSusp_KELPO_2",
                                                   .onDelete = tfCascade}};
constexpr TabelaDecl kMontarEstrutura_S1070_0_V_S_1_0_00[] = {
    {.nome = "S1070_0_V_S_1_0_00",
     .descricao = "S-1070 - Tabela de Processos Administrativos/Judiciais",
     .colunas = kS1070_0_V_S_1_0_00,
     .indices = kS1070_0_V_S_1_0_00_ix,
     .controle = schema::ccMestre,
     .origem = "tabela_processos_judiciais"},
    {.nome = "S1070_susp_1_V_S_1_0_00",
     .descricao = "infoSusp",
     .colunas = kS1070_susp_1_V_S_1_0_00,
     .fks = kS1070_susp_1_V_S_1_0_00_fk,
     .controle = schema::ccDetalhe,
     .origem = "tabela_processos_judiciais"},
    {.nome = "S1070_susp_2_V_S_1_0_00",
     .descricao = "infoSusp",
     .colunas = kS1070_susp_1_V_S_1_0_00,
     .fks = kS1070_susp_2_V_S_1_0_00_fk,
     .controle = schema::ccDetalhe,
     .origem = "tabela_processos_judiciais"},
};

}  // namespace

void TEstrutura_eSocial::MontarEstrutura_S1070_0_V_2_5_00() {
  declararTabelas(kMontarEstrutura_S1070_0_V_2_5_00);
}

void TEstrutura_eSocial::MontarEstrutura_S1070_0_V_S_1_0_00() {
  declararTabelas(kMontarEstrutura_S1070_0_V_S_1_0_00);
}

}  // namespace kelpo::core::esocial

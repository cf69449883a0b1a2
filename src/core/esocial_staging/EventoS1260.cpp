// Staging tables of event S-1260, one builder per layout.
#include "core/esocial_staging/EstruturaESocial.h"

namespace kelpo::core::esocial {

using schema::ColunaDecl;
using schema::FkDecl;
using schema::IndexDecl;

namespace {

constexpr ColunaDecl kS1260_0_V_2_5_00[] = {
    {.nome = "eSocial", .tipo = tcInt, .no = tcGrupo},
    {.nome = "evtComProd", .tipo = tcInt, .no = tcGrupo, .pai = "eSocial"},
    {.nome = "Id", .tipo = tcVarchar, .tamanho = 36, .no = tcAtributo, .pai = "evtComProd"},
    {.nome = "ideEvento", .tipo = tcInt, .no = tcGrupo, .pai = "evtComProd"},
    {.nome = "indRetif",
     .tipo = tcInt,
     .check = "chk_S1260_0_V_2_5_00_N_1015",
     .put = "put_eSocial_retificação",
     .pai = "ideEvento"},
    {.nome = "nrRecibo", .tipo = tcVarchar, .tamanho = 40, .pai = "ideEvento"},
    {.nome = "indApuracao",
     .tipo = tcInt,
     .check = "chk_S1260_0_V_2_5_00_N_1017",
     .put = "put_eSocial_fixo_1",
     .pai = "ideEvento"},
    {.nome = "perApur", .tipo = tcVarchar, .tamanho = 7, .pai = "ideEvento"},
    {.nome = "tpAmb",
     .tipo = tcInt,
     .check = "chk_S1260_0_V_2_5_00_N_1019",
     .put = "put_eSocial_tipo_ambiente",
     .pai = "ideEvento"},
    {.nome = "procEmi",
     .tipo = tcInt,
     .check = "chk_S1260_0_V_2_5_00_N_1020",
     .put = "put_eSocial_processo_emissao",
     .pai = "ideEvento"},
    {.nome = "verProc", .tipo = tcVarchar, .tamanho = 20, .pai = "ideEvento"},
    {.nome = "ideEmpregador", .tipo = tcInt, .no = tcGrupo, .pai = "evtComProd"},
    {.nome = "tpInsc",
     .tipo = tcInt,
     .check = "chk_S1260_0_V_2_5_00_N_1023",
     .put = "put_eSocial_fixo_2",
     .pai = "ideEmpregador"},
    {.nome = "nrInsc", .tipo = tcVarchar, .tamanho = 15, .pai = "ideEmpregador"},
    {.nome = "infoComProd", .tipo = tcInt, .no = tcGrupo, .pai = "evtComProd"},
    {.nome = "ideEstabel", .tipo = tcInt, .no = tcGrupo, .pai = "infoComProd"},
    {.nome = "nrInscEstabRural", .tipo = tcVarchar, .tamanho = 15, .pai = "ideEstabel"},
    {.nome = "tpComerc_KELPO_1", .tipo = tcInt, .no = tcGrupo, .pai = "ideEstabel"},
};

constexpr IndexDecl kS1260_0_V_2_5_00_ix[] = {
    {.campos = "tpComerc_KELPO_1", .unico = true},
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S1260_0_V_2_5_00_I1"}};
constexpr ColunaDecl kS1260_1_0_V_2_5_00[] = {
    {.nome = "tpComerc", .tipo = tcInt},
    {.nome = "indComerc",
     .tipo = tcInt,
     .check = "chk_S1260_1_0_V_2_5_00_N_1029",
     .put = "put_eSocial_indicativo_comercializacao",
     .pai = "tpComerc"},
    {.nome = "vrTotCom", .tipo = tcDecimal, .tamanho = 14, .precisao = 2, .pai = "tpComerc"},
    {.nome = "ideAdquir_KELPO_1", .tipo = tcInt, .no = tcGrupo, .pai = "tpComerc"},
    {.nome = "infoProcJud_KELPO_1", .tipo = tcInt, .no = tcGrupo, .pai = "tpComerc"},
};

constexpr FkDecl kS1260_1_0_V_2_5_00_fk[] = {{.campos = "tpComerc",
                                              .tabela = "S1260_0_V_2_5_00",
                                              .referencias = "tpComerc_KELPO_1",
                                              .onDelete = tfCascade}};
constexpr IndexDecl kS1260_1_0_V_2_5_00_ix[] = {
    {.campos = "ideAdquir_KELPO_1", .unico = true},
    {.campos = "infoProcJud_KELPO_1", .unico = true},
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S1260_1_0_V_2_5_00_I1"}};
constexpr ColunaDecl kS1260_1_1_0_V_2_5_00[] = {
    {.nome = "ideAdquir", .tipo = tcInt},
    {.nome = "tpInsc", .tipo = tcInt, .pai = "ideAdquir"},
    {.nome = "nrInsc", .tipo = tcVarchar, .tamanho = 15, .pai = "ideAdquir"},
    {.nome = "vrComerc", .tipo = tcDecimal, .tamanho = 14, .precisao = 2, .pai = "ideAdquir"},
    {.nome = "nfs_KELPO_1", .tipo = tcInt, .no = tcGrupo, .pai = "ideAdquir"},
};

constexpr FkDecl kS1260_1_1_0_V_2_5_00_fk[] = {{.campos = "ideAdquir",
                                                .tabela = "S1260_1_0_V_2_5_00",
                                                .referencias = "ideAdquir_KELPO_1",
                                                .onDelete = tfCascade}};
constexpr IndexDecl kS1260_1_1_0_V_2_5_00_ix[] = {
    {.campos = "nfs_KELPO_1", .unico = true},
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S1260_1_1_0_V_2_5_00_I1"}};
constexpr ColunaDecl kS1260_1_1_1_0_V_2_5_00[] = {
    {.nome = "nfs", .tipo = tcInt},
    {.nome = "serie", .tipo = tcVarchar, .tamanho = 5, .pai = "nfs"},
    {.nome = "nrDocto", .tipo = tcVarchar, .tamanho = 20, .pai = "nfs"},
    {.nome = "dtEmisNF", .tipo = tcDate, .pai = "nfs"},
    {.nome = "vlrBruto", .tipo = tcDecimal, .tamanho = 14, .precisao = 2, .pai = "nfs"},
    {.nome = "vrCPDescPR", .tipo = tcDecimal, .tamanho = 14, .precisao = 2, .pai = "nfs"},
    {.nome = "vrRatDescPR", .tipo = tcDecimal, .tamanho = 14, .precisao = 2, .pai = "nfs"},
    {.nome = "vrSenarDesc", .tipo = tcDecimal, .tamanho = 14, .precisao = 2, .pai = "nfs"},
};

constexpr FkDecl kS1260_1_1_1_0_V_2_5_00_fk[] = {
    {.campos = "nfs", .tabela = "S1260_1_1_0_V_2_5_00", .referencias = "nfs_KELPO_1", .onDelete = tfCascade}};
constexpr IndexDecl kS1260_1_1_1_0_V_2_5_00_ix[] = {
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S1260_1_1_1_0_V_2_5_00_I1"}};
constexpr ColunaDecl kS1260_1_2_0_V_2_5_00[] = {
    {.nome = "infoProcJud", .tipo = tcInt},
    {.nome = "tpProc",
     .tipo = tcInt,
     .check = "chk_S1260_1_2_0_V_2_5_0_N_1044",
     .put = "put_eSocial_tipo_processo",
     .pai = "infoProcJud"},
    {.nome = "nrProc", .tipo = tcVarchar, .tamanho = 21, .pai = "infoProcJud"},
    {.nome = "codSusp", .tipo = tcInt, .pai = "infoProcJud"},
    {.nome = "vrCPSusp", .tipo = tcDecimal, .tamanho = 14, .precisao = 2, .pai = "infoProcJud"},
    {.nome = "vrRatSusp", .tipo = tcDecimal, .tamanho = 14, .precisao = 2, .pai = "infoProcJud"},
    {.nome = "vrSenarSusp", .tipo = tcDecimal, .tamanho = 14, .precisao = 2, .pai = "infoProcJud"},
};

constexpr FkDecl kS1260_1_2_0_V_2_5_00_fk[] = {{.campos = "infoProcJud",
                                                .tabela = "S1260_1_0_V_2_5_00",
                                                .referencias = "infoProcJud_KELPO_1",
                                                .onDelete = tfCascade}};
constexpr IndexDecl kS1260_1_2_0_V_2_5_00_ix[] = {
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S1260_1_2_0_V_2_5_00_I1"}};
constexpr TabelaDecl kMontarEstrutura_S1260_0_V_2_5_00[] = {
    {.nome = "S1260_0_V_2_5_00",
     .descricao = "S-1260 - Comercialização da Produção Rural Pessoa Física",
     .log = "S1260_0_V_2_5_00",
     .colunas = kS1260_0_V_2_5_00,
     .indices = kS1260_0_V_2_5_00_ix,
     .controle = schema::ccInlineMestre},
    {.nome = "S1260_1_0_V_2_5_00",
     .descricao = "Registro que apresenta o valor total da comercialização por ",
     .log = "S1260_1_0_V_2_5_00",
     .colunas = kS1260_1_0_V_2_5_00,
     .fks = kS1260_1_0_V_2_5_00_fk,
     .indices = kS1260_1_0_V_2_5_00_ix,
     .controle = schema::ccInlineDetalhe},
    {.nome = "S1260_1_1_0_V_2_5_00",
     .descricao = "Identificação dos Adquirentes da Produção.",
     .log = "S1260_1_1_0_V2_5_00",
     .colunas = kS1260_1_1_0_V_2_5_00,
     .fks = kS1260_1_1_0_V_2_5_00_fk,
     .indices = kS1260_1_1_0_V_2_5_00_ix,
     .controle = schema::ccInlineDetalhe},
    {.nome = "S1260_1_1_1_0_V_2_5_00",
     .descricao = "nfs",
     .log = "S1260_1_1_1_0_V250",
     .colunas = kS1260_1_1_1_0_V_2_5_00,
     .fks = kS1260_1_1_1_0_V_2_5_00_fk,
     .indices = kS1260_1_1_1_0_V_2_5_00_ix,
     .controle = schema::ccInlineDetalhe},
    {.nome = "S1260_1_2_0_V_2_5_00",
     .descricao = "infoProcJud",
     .log = "S1260_1_2_0_V2_5_00",
     .colunas = kS1260_1_2_0_V_2_5_00,
     .fks = kS1260_1_2_0_V_2_5_00_fk,
     .indices = kS1260_1_2_0_V_2_5_00_ix,
     .controle = schema::ccInlineDetalhe},
};

constexpr ColunaDecl kS1260_0_V_S_1_0_00[] = {
    {.nome = "eSocial", .tipo = tcInt, .no = tcGrupo},
    {.nome = "evtComProd", .tipo = tcInt, .no = tcGrupo, .pai = "eSocial"},
    {.nome = "Id", .tipo = tcVarchar, .tamanho = 36, .no = tcAtributo, .pai = "evtComProd"},
    {.nome = "ideEvento", .tipo = tcInt, .no = tcGrupo, .pai = "evtComProd"},
    {.nome = "indRetif", .tipo = tcChar, .tamanho = 1, .pai = "ideEvento"},
    {.nome = "nrRecibo", .tipo = tcVarchar, .tamanho = 23, .pai = "ideEvento"},
    {.nome = "perApur", .tipo = tcVarchar, .tamanho = 7, .pai = "ideEvento"},
    {.nome = "tpAmb", .tipo = tcChar, .tamanho = 1, .pai = "ideEvento"},
    {.nome = "procEmi", .tipo = tcChar, .tamanho = 1, .valorDefault = "1", .pai = "ideEvento"},
    {.nome = "verProc", .tipo = tcVarchar, .tamanho = 20, .pai = "ideEvento"},
    {.nome = "ideEmpregador", .tipo = tcInt, .no = tcGrupo, .pai = "evtComProd"},
    {.nome = "tpInsc", .tipo = tcChar, .tamanho = 1, .pai = "ideEmpregador"},
    {.nome = "nrInsc", .tipo = tcVarchar, .tamanho = 14, .pai = "ideEmpregador"},
    {.nome = "infoComProd", .tipo = tcInt, .no = tcGrupo, .pai = "evtComProd"},
    {.nome = "ideEstabel", .tipo = tcInt, .no = tcGrupo, .pai = "infoComProd"},
    {.nome = "nrInscEstabRural", .tipo = tcVarchar, .tamanho = 14, .pai = "ideEstabel"},
    {.nome = "tpComerc_KELPO_1", .tipo = tcInt, .no = tcGrupo, .pai = "ideEstabel"},
};

constexpr IndexDecl kS1260_0_V_S_1_0_00_ix[] = {{.campos = "tpComerc_KELPO_1", .unico = true},
                                                {.campos = "KELPO_DATA_INCLUSAO", .nome = "S1260_VS_1_0_0"}};
constexpr ColunaDecl kS1260_1_0_V_S_1_0_00[] = {
    {.nome = "tpComerc", .tipo = tcInt},
    {.nome = "indComerc", .tipo = tcChar, .tamanho = 1, .pai = "tpComerc"},
    {.nome = "vrTotCom", .tipo = tcDecimal, .tamanho = 14, .precisao = 2, .pai = "tpComerc"},
    {.nome = "ideAdquir_KELPO_1", .tipo = tcInt, .no = tcGrupo, .pai = "tpComerc"},
    {.nome = "infoProcJud_KELPO_1", .tipo = tcInt, .no = tcGrupo, .pai = "tpComerc"},
};

constexpr FkDecl kS1260_1_0_V_S_1_0_00_fk[] = {{.campos = "tpComerc",
                                                .tabela = "S1260_0_V_S_1_0_00",
                                                .referencias = "tpComerc_KELPO_1",
                                                .onDelete = tfCascade}};
constexpr IndexDecl kS1260_1_0_V_S_1_0_00_ix[] = {
    {.campos = "ideAdquir_KELPO_1", .unico = true},
    {.campos = "infoProcJud_KELPO_1", .unico = true},
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S1260_1_VS_1_0_0"}};
constexpr ColunaDecl kS1260_1_1_0_V_S_1_0_00[] = {
    {.nome = "ideAdquir", .tipo = tcInt},
    {.nome = "tpInsc", .tipo = tcChar, .tamanho = 1, .pai = "ideAdquir"},
    {.nome = "nrInsc", .tipo = tcVarchar, .tamanho = 14, .pai = "ideAdquir"},
    {.nome = "vrComerc", .tipo = tcDecimal, .tamanho = 14, .precisao = 2, .pai = "ideAdquir"},
    {.nome = "nfs_KELPO_1", .tipo = tcInt, .no = tcGrupo, .pai = "ideAdquir"},
};

constexpr FkDecl kS1260_1_1_0_V_S_1_0_00_fk[] = {{.campos = "ideAdquir",
                                                  .tabela = "S1260_1_0_V_S_1_0_00",
                                                  .referencias = "ideAdquir_KELPO_1",
                                                  .onDelete = tfCascade}};
constexpr IndexDecl kS1260_1_1_0_V_S_1_0_00_ix[] = {
    {.campos = "nfs_KELPO_1", .unico = true},
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S1260_1_1_VS_1_0_0"}};

constexpr FkDecl kS1260_1_1_1_0_V_S_1_0_00_fk[] = {{.campos = "nfs",
                                                    .tabela = "S1260_1_1_0_V_S_1_0_00",
                                                    .referencias = "nfs_KELPO_1",
                                                    .onDelete = tfCascade}};
constexpr IndexDecl kS1260_1_1_1_0_V_S_1_0_00_ix[] = {
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S1260_1_1_1_VS_1_0_0"}};
constexpr ColunaDecl kS1260_1_2_0_V_S_1_0_00[] = {
    {.nome = "infoProcJud", .tipo = tcInt},
    {.nome = "tpProc", .tipo = tcChar, .tamanho = 1, .pai = "infoProcJud"},
    {.nome = "nrProc", .tipo = tcVarchar, .tamanho = 21, .pai = "infoProcJud"},
    {.nome = "codSusp", .tipo = tcInt, .pai = "infoProcJud"},
    {.nome = "vrCPSusp", .tipo = tcDecimal, .tamanho = 14, .precisao = 2, .pai = "infoProcJud"},
    {.nome = "vrRatSusp", .tipo = tcDecimal, .tamanho = 14, .precisao = 2, .pai = "infoProcJud"},
    {.nome = "vrSenarSusp", .tipo = tcDecimal, .tamanho = 14, .precisao = 2, .pai = "infoProcJud"},
};

constexpr FkDecl kS1260_1_2_0_V_S_1_0_00_fk[] = {{.campos = "infoProcJud",
                                                  .tabela = "S1260_1_0_V_S_1_0_00",
                                                  .referencias = "infoProcJud_KELPO_1",
                                                  .onDelete = tfCascade}};
constexpr IndexDecl kS1260_1_2_0_V_S_1_0_00_ix[] = {
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S1260_1_2_VS_1_0_0"}};
constexpr TabelaDecl kMontarEstrutura_S1260_0_V_S_1_0_00[] = {
    {.nome = "S1260_0_V_S_1_0_00",
     .descricao = "S-1260 - Comercialização da Produção Rural Pessoa Física",
     .colunas = kS1260_0_V_S_1_0_00,
     .indices = kS1260_0_V_S_1_0_00_ix,
     .controle = schema::ccMestre,
     .origem = "comercializacao_producaorural"},
    {.nome = "S1260_1_0_V_S_1_0_00",
     .descricao = "Registro que apresenta o valor total da comercialização por tipo de comercialização",
     .colunas = kS1260_1_0_V_S_1_0_00,
     .fks = kS1260_1_0_V_S_1_0_00_fk,
     .indices = kS1260_1_0_V_S_1_0_00_ix,
     .controle = schema::ccDetalhe,
     .origem = "comercializacao_producaorural"},
    {.nome = "S1260_1_1_0_V_S_1_0_00",
     .descricao = "Identificação dos Adquirentes da Produção.",
     .colunas = kS1260_1_1_0_V_S_1_0_00,
     .fks = kS1260_1_1_0_V_S_1_0_00_fk,
     .indices = kS1260_1_1_0_V_S_1_0_00_ix,
     .controle = schema::ccDetalhe,
     .origem = "comercializacao_producaorural"},
    {.nome = "S1260_1_1_1_0_V_S_1_0_00",
     .descricao = "Detalhamento das notas fiscais relativas à comercialização de produção",
     .colunas = kS1260_1_1_1_0_V_2_5_00,
     .fks = kS1260_1_1_1_0_V_S_1_0_00_fk,
     .indices = kS1260_1_1_1_0_V_S_1_0_00_ix,
     .controle = schema::ccDetalhe,
     .origem = "comercializacao_producaorural"},
    {.nome = "S1260_1_2_0_V_S_1_0_00",
     .descricao = "Processos Judiciais com decisão/sentença favorável ao contribuinte",
     .colunas = kS1260_1_2_0_V_S_1_0_00,
     .fks = kS1260_1_2_0_V_S_1_0_00_fk,
     .indices = kS1260_1_2_0_V_S_1_0_00_ix,
     .controle = schema::ccDetalhe,
     .origem = "comercializacao_producaorural"},
};

}  // namespace

void TEstrutura_eSocial::MontarEstrutura_S1260_0_V_2_5_00() {
  declararTabelas(kMontarEstrutura_S1260_0_V_2_5_00);
}

void TEstrutura_eSocial::MontarEstrutura_S1260_0_V_S_1_0_00() {
  declararTabelas(kMontarEstrutura_S1260_0_V_S_1_0_00);
}

}  // namespace kelpo::core::esocial

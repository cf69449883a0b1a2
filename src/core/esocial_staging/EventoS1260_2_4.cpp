// Staging tables of event S-1260, one builder per layout.
#include "core/esocial_staging/EstruturaESocial.h"

namespace kelpo::core::esocial {

using schema::ColunaDecl;
using schema::FkDecl;
using schema::IndexDecl;

namespace {

constexpr ColunaDecl kS1260_0_V_2_4_01[] = {
    {.nome = "eSocial", .tipo = tcInt, .no = tcGrupo},
    {.nome = "evtComProd", .tipo = tcInt, .no = tcGrupo, .pai = "eSocial"},
    {.nome = "Id", .tipo = tcVarchar, .tamanho = 36, .no = tcAtributo, .pai = "evtComProd"},
    {.nome = "ideEvento", .tipo = tcInt, .no = tcGrupo, .pai = "evtComProd"},
    {.nome = "indRetif",
     .tipo = tcInt,
     .check = "chk_S1260_0_V_2_4_01_N_1006",
     .put = "put_eSocial_retificação",
     .pai = "ideEvento"},
    {.nome = "nrRecibo", .tipo = tcVarchar, .tamanho = 40, .pai = "ideEvento"},
    {.nome = "indApuracao",
     .tipo = tcInt,
     .check = "chk_S1260_0_V_2_4_01_N_1008",
     .put = "put_eSocial_fixo_1",
     .pai = "ideEvento"},
    {.nome = "perApur", .tipo = tcVarchar, .tamanho = 7, .pai = "ideEvento"},
    {.nome = "tpAmb",
     .tipo = tcInt,
     .check = "chk_S1260_0_V_2_4_01_N_1010",
     .put = "put_eSocial_tipo_ambiente",
     .pai = "ideEvento"},
    {.nome = "procEmi",
     .tipo = tcInt,
     .check = "chk_S1260_0_V_2_4_01_N_1011",
     .put = "put_eSocial_processo_emissao",
     .pai = "ideEvento"},
    {.nome = "verProc", .tipo = tcVarchar, .tamanho = 20, .pai = "ideEvento"},
    {.nome = "ideEmpregador", .tipo = tcInt, .no = tcGrupo, .pai = "evtComProd"},
    {.nome = "tpInsc",
     .tipo = tcInt,
     .check = "chk_S1260_0_V_2_4_01_N_1014",
     .put = "put_eSocial_fixo_2",
     .pai = "ideEmpregador"},
    {.nome = "nrInsc", .tipo = tcVarchar, .tamanho = 15, .pai = "ideEmpregador"},
    {.nome = "infoComProd", .tipo = tcInt, .no = tcGrupo, .pai = "evtComProd"},
    {.nome = "ideEstabel", .tipo = tcInt, .no = tcGrupo, .pai = "infoComProd"},
    {.nome = "nrInscEstabRural", .tipo = tcVarchar, .tamanho = 15, .pai = "ideEstabel"},
    {.nome = "tpComerc_KELPO_1", .tipo = tcInt, .no = tcGrupo, .pai = "ideEstabel"},
};

constexpr IndexDecl kS1260_0_V_2_4_01_ix[] = {
    {.campos = "tpComerc_KELPO_1", .unico = true},
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S1260_0_V_2_4_01_I1"}};
constexpr ColunaDecl kS1260_1_0_V_2_4_01[] = {
    {.nome = "tpComerc",
     .tipo = tcInt,
     .descricao = "Registro que apresenta o valor total da comercialização por \"tipo\" de comercialização"},
    {.nome = "indComerc",
     .tipo = tcInt,
     .check = "chk_S1260_1_0_V_2_4_01_N_1020",
     .put = "put_eSocial_indicativo_comercializacao",
     .pai = "tpComerc"},
    {.nome = "vrTotCom", .tipo = tcDecimal, .tamanho = 14, .precisao = 2, .pai = "tpComerc"},
    {.nome = "ideAdquir_KELPO_1", .tipo = tcInt, .no = tcGrupo, .pai = "tpComerc"},
    {.nome = "infoProcJud_KELPO_1", .tipo = tcInt, .no = tcGrupo, .pai = "tpComerc"},
};

constexpr FkDecl kS1260_1_0_V_2_4_01_fk[] = {{.campos = "tpComerc",
                                              .tabela = "S1260_0_V_2_4_01",
                                              .referencias = "tpComerc_KELPO_1",
                                              .onDelete = tfCascade}};
constexpr IndexDecl kS1260_1_0_V_2_4_01_ix[] = {
    {.campos = "ideAdquir_KELPO_1", .unico = true},
    {.campos = "infoProcJud_KELPO_1", .unico = true},
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S1260_1_0_V_2_4_01_I1"}};
constexpr ColunaDecl kS1260_1_1_0_V_2_4_01[] = {
    {.nome = "ideAdquir", .tipo = tcInt, .descricao = "Identificação dos Adquirentes da Produção."},
    {.nome = "tpInsc", .tipo = tcInt, .pai = "ideAdquir"},
    {.nome = "nrInsc", .tipo = tcVarchar, .tamanho = 15, .pai = "ideAdquir"},
    {.nome = "vrComerc", .tipo = tcDecimal, .tamanho = 14, .precisao = 2, .pai = "ideAdquir"},
    {.nome = "nfs_KELPO_1", .tipo = tcInt, .no = tcGrupo, .pai = "ideAdquir"},
};

constexpr FkDecl kS1260_1_1_0_V_2_4_01_fk[] = {{.campos = "ideAdquir",
                                                .tabela = "S1260_1_0_V_2_4_01",
                                                .referencias = "ideAdquir_KELPO_1",
                                                .onDelete = tfCascade}};
constexpr IndexDecl kS1260_1_1_0_V_2_4_01_ix[] = {
    {.campos = "nfs_KELPO_1", .unico = true},
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S1260_1_1_0_V_2_4_01_I1"}};
constexpr ColunaDecl kS1260_1_1_1_0_V_2_4_01[] = {
    {.nome = "nfs",
     .tipo = tcInt,
     .descricao = "Detalhamento das notas fiscais relativas à comercialização de produção com o adquirente "
                  "identificado no registro superior."},
    {.nome = "serie", .tipo = tcVarchar, .tamanho = 5, .pai = "nfs"},
    {.nome = "nrDocto", .tipo = tcVarchar, .tamanho = 20, .pai = "nfs"},
    {.nome = "dtEmisNF", .tipo = tcDate, .pai = "nfs"},
    {.nome = "vlrBruto", .tipo = tcDecimal, .tamanho = 14, .precisao = 2, .pai = "nfs"},
    {.nome = "vrCPDescPR", .tipo = tcDecimal, .tamanho = 14, .precisao = 2, .pai = "nfs"},
    {.nome = "vrRatDescPR", .tipo = tcDecimal, .tamanho = 14, .precisao = 2, .pai = "nfs"},
    {.nome = "vrSenarDesc", .tipo = tcDecimal, .tamanho = 14, .precisao = 2, .pai = "nfs"},
};

constexpr FkDecl kS1260_1_1_1_0_V_2_4_01_fk[] = {
    {.campos = "nfs", .tabela = "S1260_1_1_0_V_2_4_01", .referencias = "nfs_KELPO_1", .onDelete = tfCascade}};
constexpr IndexDecl kS1260_1_1_1_0_V_2_4_01_ix[] = {
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S1260_1_1_1_0_V_2_4_01_I1"}};
constexpr ColunaDecl kS1260_1_2_0_V_2_4_01[] = {
    {.nome = "infoProcJud",
     .tipo = tcInt,
     .descricao = "Informações de Processos Judiciais com decisão/sentença favorável ao contribuinte e "
                  "relativos à contribuição incidente sobre a comercialização."},
    {.nome = "tpProc",
     .tipo = tcInt,
     .check = "chk_S1260_1_2_0_V_2_4_0_N_1035",
     .put = "put_eSocial_tipo_processo",
     .pai = "infoProcJud"},
    {.nome = "nrProc", .tipo = tcVarchar, .tamanho = 20, .pai = "infoProcJud"},
    {.nome = "codSusp", .tipo = tcInt, .pai = "infoProcJud"},
    {.nome = "vrCPSusp", .tipo = tcDecimal, .tamanho = 14, .precisao = 2, .pai = "infoProcJud"},
    {.nome = "vrRatSusp", .tipo = tcDecimal, .tamanho = 14, .precisao = 2, .pai = "infoProcJud"},
    {.nome = "vrSenarSusp", .tipo = tcDecimal, .tamanho = 14, .precisao = 2, .pai = "infoProcJud"},
};

constexpr FkDecl kS1260_1_2_0_V_2_4_01_fk[] = {{.campos = "infoProcJud",
                                                .tabela = "S1260_1_0_V_2_4_01",
                                                .referencias = "infoProcJud_KELPO_1",
                                                .onDelete = tfCascade}};
constexpr IndexDecl kS1260_1_2_0_V_2_4_01_ix[] = {
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S1260_1_2_0_V_2_4_01_I1"}};
constexpr TabelaDecl kMontarEstrutura_S1260_0_V_2_4_01[] = {
    {.nome = "S1260_0_V_2_4_01",
     .descricao = "S-1260 - Comercialização da Produção Rural Pessoa Física",
     .log = "S1260_0_V_2_4_01",
     .colunas = kS1260_0_V_2_4_01,
     .indices = kS1260_0_V_2_4_01_ix,
     .controle = schema::ccInlineMestre},
    {.nome = "S1260_1_0_V_2_4_01",
     .descricao = "Registro que apresenta o valor total da comercialização por \"tipo\" de comercialização",
     .log = "S1260_1_0_V_2_4_01",
     .colunas = kS1260_1_0_V_2_4_01,
     .fks = kS1260_1_0_V_2_4_01_fk,
     .indices = kS1260_1_0_V_2_4_01_ix,
     .controle = schema::ccInlineDetalhe},
    {.nome = "S1260_1_1_0_V_2_4_01",
     .descricao = "Identificação dos Adquirentes da Produção.",
     .log = "S1260_1_1_0_V_2_4_01",
     .colunas = kS1260_1_1_0_V_2_4_01,
     .fks = kS1260_1_1_0_V_2_4_01_fk,
     .indices = kS1260_1_1_0_V_2_4_01_ix,
     .controle = schema::ccInlineDetalhe},
    {.nome = "S1260_1_1_1_0_V_2_4_01",
     .descricao = "Detalhamento das notas fiscais relativas à comercialização de produção com o adquirente "
                  "identificado no registro superior.",
     .log = "S1260_1_1_1_0_V_T25",
     .colunas = kS1260_1_1_1_0_V_2_4_01,
     .fks = kS1260_1_1_1_0_V_2_4_01_fk,
     .indices = kS1260_1_1_1_0_V_2_4_01_ix,
     .controle = schema::ccInlineDetalhe},
    {.nome = "S1260_1_2_0_V_2_4_01",
     .descricao = "Informações de Processos Judiciais com decisão/sentença favorável ao contribuinte e "
                  "relativos à contribuição incidente sobre a comercialização.",
     .log = "S1260_1_2_0_V_2_4_01",
     .colunas = kS1260_1_2_0_V_2_4_01,
     .fks = kS1260_1_2_0_V_2_4_01_fk,
     .indices = kS1260_1_2_0_V_2_4_01_ix,
     .controle = schema::ccInlineDetalhe},
};

constexpr ColunaDecl kS1260_0_V_2_4_02[] = {
    {.nome = "eSocial", .tipo = tcInt, .no = tcGrupo},
    {.nome = "evtComProd", .tipo = tcInt, .no = tcGrupo, .pai = "eSocial"},
    {.nome = "Id", .tipo = tcVarchar, .tamanho = 36, .no = tcAtributo, .pai = "evtComProd"},
    {.nome = "ideEvento", .tipo = tcInt, .no = tcGrupo, .pai = "evtComProd"},
    {.nome = "indRetif",
     .tipo = tcInt,
     .check = "chk_S1260_0_V_2_4_02_N_1015",
     .put = "put_eSocial_retificação",
     .pai = "ideEvento"},
    {.nome = "nrRecibo", .tipo = tcVarchar, .tamanho = 40, .pai = "ideEvento"},
    {.nome = "indApuracao",
     .tipo = tcInt,
     .check = "chk_S1260_0_V_2_4_02_N_1017",
     .put = "put_eSocial_fixo_1",
     .pai = "ideEvento"},
    {.nome = "perApur", .tipo = tcVarchar, .tamanho = 7, .pai = "ideEvento"},
    {.nome = "tpAmb",
     .tipo = tcInt,
     .check = "chk_S1260_0_V_2_4_02_N_1019",
     .put = "put_eSocial_tipo_ambiente",
     .pai = "ideEvento"},
    {.nome = "procEmi",
     .tipo = tcInt,
     .check = "chk_S1260_0_V_2_4_02_N_1020",
     .put = "put_eSocial_processo_emissao",
     .pai = "ideEvento"},
    {.nome = "verProc", .tipo = tcVarchar, .tamanho = 20, .pai = "ideEvento"},
    {.nome = "ideEmpregador", .tipo = tcInt, .no = tcGrupo, .pai = "evtComProd"},
    {.nome = "tpInsc",
     .tipo = tcInt,
     .check = "chk_S1260_0_V_2_4_02_N_1023",
     .put = "put_eSocial_fixo_2",
     .pai = "ideEmpregador"},
    {.nome = "nrInsc", .tipo = tcVarchar, .tamanho = 15, .pai = "ideEmpregador"},
    {.nome = "infoComProd", .tipo = tcInt, .no = tcGrupo, .pai = "evtComProd"},
    {.nome = "ideEstabel", .tipo = tcInt, .no = tcGrupo, .pai = "infoComProd"},
    {.nome = "nrInscEstabRural", .tipo = tcVarchar, .tamanho = 15, .pai = "ideEstabel"},
    {.nome = "tpComerc_KELPO_1", .tipo = tcInt, .no = tcGrupo, .pai = "ideEstabel"},
};

constexpr IndexDecl kS1260_0_V_2_4_02_ix[] = {
    {.campos = "tpComerc_KELPO_1", .unico = true},
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S1260_0_V_2_4_02_I1"}};
constexpr ColunaDecl kS1260_1_0_V_2_4_02[] = {
    {.nome = "tpComerc",
     .tipo = tcInt,
     .descricao = "Registro que apresenta o valor total da comercialização por \"tipo\" de comercialização"},
    {.nome = "indComerc",
     .tipo = tcInt,
     .check = "chk_S1260_1_0_V_2_4_02_N_1029",
     .put = "put_eSocial_indicativo_comercializacao",
     .pai = "tpComerc"},
    {.nome = "vrTotCom", .tipo = tcDecimal, .tamanho = 14, .precisao = 2, .pai = "tpComerc"},
    {.nome = "ideAdquir_KELPO_1", .tipo = tcInt, .no = tcGrupo, .pai = "tpComerc"},
    {.nome = "infoProcJud_KELPO_1", .tipo = tcInt, .no = tcGrupo, .pai = "tpComerc"},
};

constexpr FkDecl kS1260_1_0_V_2_4_02_fk[] = {{.campos = "tpComerc",
                                              .tabela = "S1260_0_V_2_4_02",
                                              .referencias = "tpComerc_KELPO_1",
                                              .onDelete = tfCascade}};
constexpr IndexDecl kS1260_1_0_V_2_4_02_ix[] = {
    {.campos = "ideAdquir_KELPO_1", .unico = true},
    {.campos = "infoProcJud_KELPO_1", .unico = true},
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S1260_1_0_V_2_4_02_I1"}};
constexpr FkDecl kS1260_1_1_0_V_2_4_02_fk[] = {{.campos = "ideAdquir",
                                                .tabela = "S1260_1_0_V_2_4_02",
                                                .referencias = "ideAdquir_KELPO_1",
                                                .onDelete = tfCascade}};
constexpr IndexDecl kS1260_1_1_0_V_2_4_02_ix[] = {
    {.campos = "nfs_KELPO_1", .unico = true},
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S1260_1_1_0_V_2_4_02_I1"}};
constexpr FkDecl kS1260_1_1_1_0_V_2_4_02_fk[] = {
    {.campos = "nfs", .tabela = "S1260_1_1_0_V_2_4_02", .referencias = "nfs_KELPO_1", .onDelete = tfCascade}};
constexpr IndexDecl kS1260_1_1_1_0_V_2_4_02_ix[] = {
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S1260_1_1_1_0_V_2_4_02_I1"}};
constexpr ColunaDecl kS1260_1_2_0_V_2_4_02[] = {
    {.nome = "infoProcJud",
     .tipo = tcInt,
     .descricao = "Informações de Processos Judiciais com decisão/sentença favorável ao contribuinte e "
                  "relativos à contribuição incidente sobre a comercialização."},
    {.nome = "tpProc",
     .tipo = tcInt,
     .check = "chk_S1260_1_2_0_V_2_4_0_N_1044",
     .put = "put_eSocial_tipo_processo",
     .pai = "infoProcJud"},
    {.nome = "nrProc", .tipo = tcVarchar, .tamanho = 21, .pai = "infoProcJud"},
    {.nome = "codSusp", .tipo = tcInt, .pai = "infoProcJud"},
    {.nome = "vrCPSusp", .tipo = tcDecimal, .tamanho = 14, .precisao = 2, .pai = "infoProcJud"},
    {.nome = "vrRatSusp", .tipo = tcDecimal, .tamanho = 14, .precisao = 2, .pai = "infoProcJud"},
    {.nome = "vrSenarSusp", .tipo = tcDecimal, .tamanho = 14, .precisao = 2, .pai = "infoProcJud"},
};

constexpr FkDecl kS1260_1_2_0_V_2_4_02_fk[] = {{.campos = "infoProcJud",
                                                .tabela = "S1260_1_0_V_2_4_02",
                                                .referencias = "infoProcJud_KELPO_1",
                                                .onDelete = tfCascade}};
constexpr IndexDecl kS1260_1_2_0_V_2_4_02_ix[] = {
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S1260_1_2_0_V_2_4_02_I1"}};
constexpr TabelaDecl kMontarEstrutura_S1260_0_V_2_4_02[] = {
    {.nome = "S1260_0_V_2_4_02",
     .descricao = "S-1260 - Comercialização da Produção Rural Pessoa Física",
     .log = "S1260_0_V_2_4_02",
     .colunas = kS1260_0_V_2_4_02,
     .indices = kS1260_0_V_2_4_02_ix,
     .controle = schema::ccInlineMestre},
    {.nome = "S1260_1_0_V_2_4_02",
     .descricao = "Registro que apresenta o valor total da comercialização por \"tipo\" de comercialização",
     .log = "S1260_1_0_V_2_4_02",
     .colunas = kS1260_1_0_V_2_4_02,
     .fks = kS1260_1_0_V_2_4_02_fk,
     .indices = kS1260_1_0_V_2_4_02_ix,
     .controle = schema::ccInlineDetalhe},
    {.nome = "S1260_1_1_0_V_2_4_02",
     .descricao = "Identificação dos Adquirentes da Produção.",
     .log = "S1260_1_1_0_V_2_4_02",
     .colunas = kS1260_1_1_0_V_2_4_01,
     .fks = kS1260_1_1_0_V_2_4_02_fk,
     .indices = kS1260_1_1_0_V_2_4_02_ix,
     .controle = schema::ccInlineDetalhe},
    {.nome = "S1260_1_1_1_0_V_2_4_02",
     .descricao = "Detalhamento das notas fiscais relativas à comercialização de produção com o adquirente "
                  "identificado no registro superior.",
     .log = "S1260_1_1_1_0_V_T68",
     .colunas = kS1260_1_1_1_0_V_2_4_01,
     .fks = kS1260_1_1_1_0_V_2_4_02_fk,
     .indices = kS1260_1_1_1_0_V_2_4_02_ix,
     .controle = schema::ccInlineDetalhe},
    {.nome = "S1260_1_2_0_V_2_4_02",
     .descricao = "Informações de Processos Judiciais com decisão/sentença favorável ao contribuinte e "
                  "relativos à contribuição incidente sobre a comercialização.",
     .log = "S1260_1_2_0_V_2_4_02",
     .colunas = kS1260_1_2_0_V_2_4_02,
     .fks = kS1260_1_2_0_V_2_4_02_fk,
     .indices = kS1260_1_2_0_V_2_4_02_ix,
     .controle = schema::ccInlineDetalhe},
};

}  // namespace

void TEstrutura_eSocial::MontarEstrutura_S1260_0_V_2_4_01() {
  declararTabelas(kMontarEstrutura_S1260_0_V_2_4_01);
}

void TEstrutura_eSocial::MontarEstrutura_S1260_0_V_2_4_02() {
  declararTabelas(kMontarEstrutura_S1260_0_V_2_4_02);
}

}  // namespace kelpo::core::esocial

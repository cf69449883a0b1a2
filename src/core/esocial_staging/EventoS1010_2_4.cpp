// Staging tables of event S-1010, one builder per layout.
#include "core/esocial_staging/EstruturaESocial.h"

namespace kelpo::core::esocial {

using schema::ColunaDecl;
using schema::FkDecl;
using schema::IndexDecl;

namespace {

constexpr ColunaDecl kS1010_0_V_2_4_01[] = {
    {.nome = "eSocial", .tipo = tcInt, .no = tcGrupo},
    {.nome = "evtTabRubrica", .tipo = tcInt, .no = tcGrupo, .pai = "eSocial"},
    {.nome = "Id", .tipo = tcVarchar, .tamanho = 36, .no = tcAtributo, .pai = "evtTabRubrica"},
    {.nome = "ideEvento", .tipo = tcInt, .no = tcGrupo, .pai = "evtTabRubrica"},
    {.nome = "tpAmb",
     .tipo = tcInt,
     .check = "chk_S1010_0_V_2_4_01_N_223",
     .put = "put_eSocial_tipo_ambiente",
     .pai = "ideEvento"},
    {.nome = "procEmi",
     .tipo = tcInt,
     .check = "chk_S1010_0_V_2_4_01_N_224",
     .put = "put_eSocial_processo_emissao",
     .pai = "ideEvento"},
    {.nome = "verProc", .tipo = tcVarchar, .tamanho = 20, .pai = "ideEvento"},
    {.nome = "ideEmpregador", .tipo = tcInt, .no = tcGrupo, .pai = "evtTabRubrica"},
    {.nome = "tpInsc",
     .tipo = tcInt,
     .check = "chk_S1010_0_V_2_4_01_N_227",
     .put = "put_eSocial_tipo_documento",
     .pai = "ideEmpregador"},
    {.nome = "nrInsc", .tipo = tcVarchar, .tamanho = 15, .pai = "ideEmpregador"},
    {.nome = "infoRubrica", .tipo = tcInt, .no = tcGrupo, .pai = "evtTabRubrica"},
    {.nome = "inclusao", .tipo = tcInt, .no = tcGrupo, .pai = "infoRubrica"},
    {.nome = "ideRubrica_KELPO_1", .tipo = tcInt, .no = tcGrupo, .pai = "inclusao"},
    {.nome = "codRubr", .tipo = tcVarchar, .tamanho = 30, .pai = "ideRubrica_KELPO_1"},
    {.nome = "ideTabRubr_KELPO_1", .tipo = tcVarchar, .tamanho = 8, .pai = "ideRubrica_KELPO_1"},
    {.nome = "iniValid_KELPO_2", .tipo = tcVarchar, .tamanho = 7, .pai = "ideRubrica_KELPO_1"},
    {.nome = "fimValid_KELPO_1", .tipo = tcVarchar, .tamanho = 7, .pai = "ideRubrica_KELPO_1"},
    {.nome = "dadosRubrica", .tipo = tcInt, .no = tcGrupo, .pai = "inclusao"},
    {.nome = "dscRubr", .tipo = tcVarchar, .tamanho = 100, .pai = "dadosRubrica"},
    {.nome = "natRubr_KELPO_1", .tipo = tcInt, .pai = "dadosRubrica"},
    {.nome = "tpRubr",
     .tipo = tcInt,
     .check = "chk_S1010_0_V_2_4_01_N_239",
     .put = "put_eSocial_tipo_rubrica",
     .pai = "dadosRubrica"},
    {.nome = "codIncCP",
     .tipo = tcVarchar,
     .tamanho = 2,
     .check = "chk_S1010_0_V_2_4_01_N_240",
     .put = "put_eSocial_cod_incidencia_tributaria_Prev_Trib",
     .pai = "dadosRubrica"},
    {.nome = "codIncIRRF_KELPO_1", .tipo = tcVarchar, .tamanho = 4, .pai = "dadosRubrica"},
    {.nome = "codIncFGTS_KELPO_1", .tipo = tcVarchar, .tamanho = 2, .pai = "dadosRubrica"},
    {.nome = "codIncSIND_KELPO_1",
     .tipo = tcVarchar,
     .tamanho = 2,
     .check = "chk_S1010_0_V_2_4_01_N_243",
     .put = "put_eSocial_incidencia_rubrica_contr_sind_laborar",
     .pai = "dadosRubrica"},
    {.nome = "observacao_KELPO_1", .tipo = tcVarchar, .tamanho = 255, .pai = "dadosRubrica"},
    {.nome = "ideProcessoCP_KELPO_1", .tipo = tcInt, .no = tcGrupo, .pai = "dadosRubrica"},
    {.nome = "ideProcessoIRRF_KELPO_1", .tipo = tcInt, .no = tcGrupo, .pai = "dadosRubrica"},
    {.nome = "ideProcessoFGTS_KELPO_1", .tipo = tcInt, .no = tcGrupo, .pai = "dadosRubrica"},
    {.nome = "ideProcessoSIND_KELPO_1", .tipo = tcInt, .no = tcGrupo, .pai = "dadosRubrica"},
    {.nome = "alteracao", .tipo = tcInt, .no = tcGrupo, .pai = "infoRubrica"},
    {.nome = "ideRubrica", .tipo = tcInt, .no = tcGrupo, .pai = "alteracao"},
    {.nome = "codRubr_KELPO_2", .tipo = tcVarchar, .tamanho = 30, .pai = "ideRubrica"},
    {.nome = "ideTabRubr", .tipo = tcVarchar, .tamanho = 8, .pai = "ideRubrica"},
    {.nome = "iniValid_KELPO_3", .tipo = tcVarchar, .tamanho = 7, .pai = "ideRubrica"},
    {.nome = "fimValid_KELPO_2", .tipo = tcVarchar, .tamanho = 7, .pai = "ideRubrica"},
    {.nome = "dadosRubrica_KELPO_1", .tipo = tcInt, .no = tcGrupo, .pai = "alteracao"},
    {.nome = "dscRubr_KELPO_1", .tipo = tcVarchar, .tamanho = 100, .pai = "dadosRubrica_KELPO_1"},
    {.nome = "natRubr", .tipo = tcInt, .pai = "dadosRubrica_KELPO_1"},
    {.nome = "tpRubr_KELPO_1",
     .tipo = tcInt,
     .check = "chk_S1010_0_V_2_4_01_N_258",
     .put = "put_eSocial_tipo_rubrica",
     .pai = "dadosRubrica_KELPO_1"},
    {.nome = "codIncCP_KELPO_1",
     .tipo = tcVarchar,
     .tamanho = 2,
     .check = "chk_S1010_0_V_2_4_01_N_259",
     .put = "put_eSocial_cod_incidencia_tributaria_Prev_Trib",
     .pai = "dadosRubrica_KELPO_1"},
    {.nome = "codIncIRRF", .tipo = tcVarchar, .tamanho = 4, .pai = "dadosRubrica_KELPO_1"},
    {.nome = "codIncFGTS", .tipo = tcVarchar, .tamanho = 2, .pai = "dadosRubrica_KELPO_1"},
    {.nome = "codIncSIND",
     .tipo = tcVarchar,
     .tamanho = 2,
     .check = "chk_S1010_0_V_2_4_01_N_262",
     .put = "put_eSocial_incidencia_rubrica_contr_sind_laborar",
     .pai = "dadosRubrica_KELPO_1"},
    {.nome = "observacao", .tipo = tcVarchar, .tamanho = 255, .pai = "dadosRubrica_KELPO_1"},
    {.nome = "ideProcessoCP_KELPO_2", .tipo = tcInt, .no = tcGrupo, .pai = "dadosRubrica_KELPO_1"},
    {.nome = "ideProcessoIRRF_KELPO_2", .tipo = tcInt, .no = tcGrupo, .pai = "dadosRubrica_KELPO_1"},
    {.nome = "ideProcessoFGTS_KELPO_2", .tipo = tcInt, .no = tcGrupo, .pai = "dadosRubrica_KELPO_1"},
    {.nome = "ideProcessoSIND_KELPO_2", .tipo = tcInt, .no = tcGrupo, .pai = "dadosRubrica_KELPO_1"},
    {.nome = "novaValidade", .tipo = tcInt, .no = tcGrupo, .pai = "alteracao"},
    {.nome = "iniValid", .tipo = tcVarchar, .tamanho = 7, .pai = "novaValidade"},
    {.nome = "fimValid", .tipo = tcVarchar, .tamanho = 7, .pai = "novaValidade"},
    {.nome = "exclusao", .tipo = tcInt, .no = tcGrupo, .pai = "infoRubrica"},
    {.nome = "ideRubrica_KELPO_2", .tipo = tcInt, .no = tcGrupo, .pai = "exclusao"},
    {.nome = "codRubr_KELPO_1", .tipo = tcVarchar, .tamanho = 30, .pai = "ideRubrica_KELPO_2"},
    {.nome = "ideTabRubr_KELPO_2", .tipo = tcVarchar, .tamanho = 8, .pai = "ideRubrica_KELPO_2"},
    {.nome = "iniValid_KELPO_1", .tipo = tcVarchar, .tamanho = 7, .pai = "ideRubrica_KELPO_2"},
    {.nome = "fimValid_KELPO_3", .tipo = tcVarchar, .tamanho = 7, .pai = "ideRubrica_KELPO_2"},
};

constexpr IndexDecl kS1010_0_V_2_4_01_ix[] = {
    {.campos = "ideProcessoCP_KELPO_1", .unico = true},
    {.campos = "ideProcessoIRRF_KELPO_1", .unico = true},
    {.campos = "ideProcessoFGTS_KELPO_1", .unico = true},
    {.campos = "ideProcessoSIND_KELPO_1", .unico = true},
    {.campos = "ideProcessoCP_KELPO_2", .unico = true},
    {.campos = "ideProcessoIRRF_KELPO_2", .unico = true},
    {.campos = "ideProcessoFGTS_KELPO_2", .unico = true},
    {.campos = "ideProcessoSIND_KELPO_2", .unico = true},
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S1010_0_V_2_4_01_I1"}};
constexpr ColunaDecl kS1010_1_0_V_2_4_01[] = {
    {.nome = "ideProcessoCP",
     .tipo = tcInt,
     .descricao = "Caso a empresa possua processo administrativo ou judicial com decisão/sentença favorável, "
                  "determinando a não incidência de contribuição previdenciária relativa a rubrica "
                  "identificada no evento, as informações deverão ser incluídas neste registro, e o"},
    {.nome = "tpProc",
     .tipo = tcInt,
     .check = "chk_S1010_1_0_V_2_4_01_N_277",
     .put = "put_eSocial_tipo_processo",
     .pai = "ideProcessoCP"},
    {.nome = "nrProc", .tipo = tcVarchar, .tamanho = 20, .pai = "ideProcessoCP"},
    {.nome = "extDecisao",
     .tipo = tcInt,
     .check = "chk_S1010_1_0_V_2_4_01_N_279",
     .put = "put_eSocial_extensao_decisao_sentenca",
     .pai = "ideProcessoCP"},
    {.nome = "codSusp", .tipo = tcInt, .pai = "ideProcessoCP"},
};

constexpr FkDecl kS1010_1_0_V_2_4_01_fk[] = {{.campos = "ideProcessoCP",
                                              .tabela = "S1010_0_V_2_4_01",
                                              .referencias = "ideProcessoCP_KELPO_1",
                                              .onDelete = tfCascade}};
constexpr IndexDecl kS1010_1_0_V_2_4_01_ix[] = {
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S1010_1_0_V_2_4_01_I1"}};
constexpr ColunaDecl kS1010_2_0_V_2_4_01[] = {
    {.nome = "ideProcessoIRRF",
     .tipo = tcInt,
     .descricao = "Caso a empresa possua processo judicial com decisão/sentença favorável, determinando a "
                  "não incidência de imposto de renda relativo a rubrica identificada no evento, as "
                  "informações deverão ser incluídas neste registro, e o detalhamento do processo dev"},
    {.nome = "nrProc", .tipo = tcVarchar, .tamanho = 20, .pai = "ideProcessoIRRF"},
    {.nome = "codSusp", .tipo = tcInt, .pai = "ideProcessoIRRF"},
};

constexpr FkDecl kS1010_2_0_V_2_4_01_fk[] = {{.campos = "ideProcessoIRRF",
                                              .tabela = "S1010_0_V_2_4_01",
                                              .referencias = "ideProcessoIRRF_KELPO_1",
                                              .onDelete = tfCascade}};
constexpr IndexDecl kS1010_2_0_V_2_4_01_ix[] = {
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S1010_2_0_V_2_4_01_I1"}};
constexpr ColunaDecl kS1010_3_0_V_2_4_01[] = {
    {.nome = "ideProcessoFGTS",
     .tipo = tcInt,
     .descricao = "Caso a empresa possua processo judicial com decisão/sentença favorável, determinando a "
                  "não incidência de FGTS relativo a rubrica identificada no evento, as informações deverão "
                  "ser incluídas neste registro, e o detalhamento do processo deverá ser efet"},
    {.nome = "nrProc", .tipo = tcVarchar, .tamanho = 20, .pai = "ideProcessoFGTS"},
};

constexpr FkDecl kS1010_3_0_V_2_4_01_fk[] = {{.campos = "ideProcessoFGTS",
                                              .tabela = "S1010_0_V_2_4_01",
                                              .referencias = "ideProcessoFGTS_KELPO_1",
                                              .onDelete = tfCascade}};
constexpr IndexDecl kS1010_3_0_V_2_4_01_ix[] = {
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S1010_3_0_V_2_4_01_I1"}};
constexpr ColunaDecl kS1010_4_0_V_2_4_01[] = {
    {.nome = "ideProcessoSIND",
     .tipo = tcInt,
     .descricao = "Caso a empresa possua processo judicial com decisão/sentença favorável, determinando a "
                  "não incidência de contribuição sindical relativa a rubrica"},
    {.nome = "nrProc", .tipo = tcVarchar, .tamanho = 20, .pai = "ideProcessoSIND"},
};

constexpr FkDecl kS1010_4_0_V_2_4_01_fk[] = {{.campos = "ideProcessoSIND",
                                              .tabela = "S1010_0_V_2_4_01",
                                              .referencias = "ideProcessoSIND_KELPO_1",
                                              .onDelete = tfCascade}};
constexpr IndexDecl kS1010_4_0_V_2_4_01_ix[] = {
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S1010_4_0_V_2_4_01_I1"}};
constexpr ColunaDecl kS1010_5_0_V_2_4_01[] = {
    {.nome = "ideProcessoCP",
     .tipo = tcInt,
     .descricao = "Caso a empresa possua processo administrativo ou judicial com decisão/sentença favorável, "
                  "determinando a não incidência de contribuição previdenciária relativa a rubrica "
                  "identificada no evento, as informações deverão ser incluídas neste registro, e o"},
    {.nome = "tpProc",
     .tipo = tcInt,
     .check = "chk_S1010_5_0_V_2_4_01_N_285",
     .put = "put_eSocial_tipo_processo",
     .pai = "ideProcessoCP"},
    {.nome = "nrProc", .tipo = tcVarchar, .tamanho = 20, .pai = "ideProcessoCP"},
    {.nome = "extDecisao",
     .tipo = tcInt,
     .check = "chk_S1010_5_0_V_2_4_01_N_287",
     .put = "put_eSocial_extensao_decisao_sentenca",
     .pai = "ideProcessoCP"},
    {.nome = "codSusp", .tipo = tcInt, .pai = "ideProcessoCP"},
};

constexpr FkDecl kS1010_5_0_V_2_4_01_fk[] = {{.campos = "ideProcessoCP",
                                              .tabela = "S1010_0_V_2_4_01",
                                              .referencias = "ideProcessoCP_KELPO_2",
                                              .onDelete = tfCascade}};
constexpr IndexDecl kS1010_5_0_V_2_4_01_ix[] = {
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S1010_5_0_V_2_4_01_I1"}};
constexpr ColunaDecl kS1010_6_0_V_2_4_01[] = {
    {.nome = "ideProcessoIRRF",
     .tipo = tcInt,
     .descricao = "Caso a empresa possua processo judicial com decisão/sentença favorável, determinando a "
                  "não incidência de imposto de renda relativo a rubrica identificada no evento, as "
                  "informações deverão ser incluídas neste registro, e o detalhamento do processo dev"},
    {.nome = "nrProc", .tipo = tcVarchar, .tamanho = 20, .pai = "ideProcessoIRRF"},
    {.nome = "codSusp", .tipo = tcInt, .pai = "ideProcessoIRRF"},
};

constexpr FkDecl kS1010_6_0_V_2_4_01_fk[] = {{.campos = "ideProcessoIRRF",
                                              .tabela = "S1010_0_V_2_4_01",
                                              .referencias = "ideProcessoIRRF_KELPO_2",
                                              .onDelete = tfCascade}};
constexpr IndexDecl kS1010_6_0_V_2_4_01_ix[] = {
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S1010_6_0_V_2_4_01_I1"}};
constexpr ColunaDecl kS1010_7_0_V_2_4_01[] = {
    {.nome = "ideProcessoFGTS",
     .tipo = tcInt,
     .descricao = "Caso a empresa possua processo judicial com decisão/sentença favorável, determinando a "
                  "não incidência de FGTS relativo a rubrica identificada no evento, as informações deverão "
                  "ser incluídas neste registro, e o detalhamento do processo deverá ser efet"},
    {.nome = "nrProc", .tipo = tcVarchar, .tamanho = 20, .pai = "ideProcessoFGTS"},
};

constexpr FkDecl kS1010_7_0_V_2_4_01_fk[] = {{.campos = "ideProcessoFGTS",
                                              .tabela = "S1010_0_V_2_4_01",
                                              .referencias = "ideProcessoFGTS_KELPO_2",
                                              .onDelete = tfCascade}};
constexpr IndexDecl kS1010_7_0_V_2_4_01_ix[] = {
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S1010_7_0_V_2_4_01_I1"}};
constexpr ColunaDecl kS1010_8_0_V_2_4_01[] = {
    {.nome = "ideProcessoSIND",
     .tipo = tcInt,
     .descricao = "Caso a empresa possua processo judicial com decisão/sentença favorável, determinando a "
                  "não incidência de contribuição sindical relativa a rubrica identificada no evento, as "
                  "informações deverão ser incluídas neste registro, e o detalhamento do process"},
    {.nome = "nrProc", .tipo = tcVarchar, .tamanho = 20, .pai = "ideProcessoSIND"},
};

constexpr FkDecl kS1010_8_0_V_2_4_01_fk[] = {{.campos = "ideProcessoSIND",
                                              .tabela = "S1010_0_V_2_4_01",
                                              .referencias = "ideProcessoSIND_KELPO_2",
                                              .onDelete = tfCascade}};
constexpr IndexDecl kS1010_8_0_V_2_4_01_ix[] = {
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S1010_8_0_V_2_4_01_I1"}};
constexpr TabelaDecl kMontarEstrutura_S1010_0_V_2_4_01[] = {
    {.nome = "S1010_0_V_2_4_01",
     .descricao = "S-1010 - Tabela de Rubricas",
     .log = "S1010_0_V_2_4_01",
     .colunas = kS1010_0_V_2_4_01,
     .indices = kS1010_0_V_2_4_01_ix,
     .controle = schema::ccInlineMestre},
    {.nome = "S1010_1_0_V_2_4_01",
     .descricao = "Caso a empresa possua processo administrativo ou judicial com decisão/sentença favorável, "
                  "determinando a não incidência de contribuição previdenciária relativa a rubrica "
                  "identificada no evento, as informações deverão ser incluídas neste registro, e o",
     .log = "S1010_1_0_V_2_4_01",
     .colunas = kS1010_1_0_V_2_4_01,
     .fks = kS1010_1_0_V_2_4_01_fk,
     .indices = kS1010_1_0_V_2_4_01_ix,
     .controle = schema::ccInlineDetalhe},
    {.nome = "S1010_2_0_V_2_4_01",
     .descricao = "Caso a empresa possua processo judicial com decisão/sentença favorável, determinando a "
                  "não incidência de imposto de renda relativo a rubrica identificada no evento, as "
                  "informações deverão ser incluídas neste registro, e o detalhamento do processo dev",
     .log = "S1010_2_0_V_2_4_01",
     .colunas = kS1010_2_0_V_2_4_01,
     .fks = kS1010_2_0_V_2_4_01_fk,
     .indices = kS1010_2_0_V_2_4_01_ix,
     .controle = schema::ccInlineDetalhe},
    {.nome = "S1010_3_0_V_2_4_01",
     .descricao = "Caso a empresa possua processo judicial com decisão/sentença favorável, determinando a "
                  "não incidência de FGTS relativo a rubrica identificada no evento, as informações deverão "
                  "ser incluídas neste registro, e o detalhamento do processo deverá ser efet",
     .log = "S1010_3_0_V_2_4_01",
     .colunas = kS1010_3_0_V_2_4_01,
     .fks = kS1010_3_0_V_2_4_01_fk,
     .indices = kS1010_3_0_V_2_4_01_ix,
     .controle = schema::ccInlineDetalhe},
    {.nome = "S1010_4_0_V_2_4_01",
     .descricao = "Caso a empresa possua processo judicial com decisão/sentença favorável, determinando a "
                  "não incidência de contribuição sindical relativa a rubrica",
     .log = "S1010_4_0_V_2_4_01",
     .colunas = kS1010_4_0_V_2_4_01,
     .fks = kS1010_4_0_V_2_4_01_fk,
     .indices = kS1010_4_0_V_2_4_01_ix,
     .controle = schema::ccInlineDetalhe},
    {.nome = "S1010_5_0_V_2_4_01",
     .descricao = "Caso a empresa possua processo administrativo ou judicial com decisão/sentença favorável, "
                  "determinando a não incidência de contribuição previdenciária relativa a rubrica "
                  "identificada no evento, as informações deverão ser incluídas neste registro, e o",
     .log = "S1010_5_0_V_2_4_01",
     .colunas = kS1010_5_0_V_2_4_01,
     .fks = kS1010_5_0_V_2_4_01_fk,
     .indices = kS1010_5_0_V_2_4_01_ix,
     .controle = schema::ccInlineDetalhe},
    {.nome = "S1010_6_0_V_2_4_01",
     .descricao = "Caso a empresa possua processo judicial com decisão/sentença favorável, determinando a "
                  "não incidência de imposto de renda relativo a rubrica identificada no evento, as "
                  "informações deverão ser incluídas neste registro, e o detalhamento do processo dev",
     .log = "S1010_6_0_V_2_4_01",
     .colunas = kS1010_6_0_V_2_4_01,
     .fks = kS1010_6_0_V_2_4_01_fk,
     .indices = kS1010_6_0_V_2_4_01_ix,
     .controle = schema::ccInlineDetalhe},
    {.nome = "S1010_7_0_V_2_4_01",
     .descricao = "Caso a empresa possua processo judicial com decisão/sentença favorável, determinando a "
                  "não incidência de FGTS relativo a rubrica identificada no evento, as informações deverão "
                  "ser incluídas neste registro, e o detalhamento do processo deverá ser efet",
     .log = "S1010_7_0_V_2_4_01",
     .colunas = kS1010_7_0_V_2_4_01,
     .fks = kS1010_7_0_V_2_4_01_fk,
     .indices = kS1010_7_0_V_2_4_01_ix,
     .controle = schema::ccInlineDetalhe},
    {.nome = "S1010_8_0_V_2_4_01",
     .descricao = "Caso a empresa possua processo judicial com decisão/sentença favorável, determinando a "
                  "não incidência de contribuição sindical relativa a rubrica identificada no evento, as "
                  "informações deverão ser incluídas neste registro, e o detalhamento do process",
     .log = "S1010_8_0_V_2_4_01",
     .colunas = kS1010_8_0_V_2_4_01,
     .fks = kS1010_8_0_V_2_4_01_fk,
     .indices = kS1010_8_0_V_2_4_01_ix,
     .controle = schema::ccInlineDetalhe},
};

constexpr ColunaDecl kS1010_0_V_2_4_02[] = {
    {.nome = "eSocial", .tipo = tcInt, .no = tcGrupo},
    {.nome = "evtTabRubrica", .tipo = tcInt, .no = tcGrupo, .pai = "eSocial"},
    {.nome = "Id", .tipo = tcVarchar, .tamanho = 36, .no = tcAtributo, .pai = "evtTabRubrica"},
    {.nome = "ideEvento", .tipo = tcInt, .no = tcGrupo, .pai = "evtTabRubrica"},
    {.nome = "tpAmb",
     .tipo = tcInt,
     .check = "chk_S1010_0_V_2_4_02_N_223",
     .put = "put_eSocial_tipo_ambiente",
     .pai = "ideEvento"},
    {.nome = "procEmi",
     .tipo = tcInt,
     .check = "chk_S1010_0_V_2_4_02_N_224",
     .put = "put_eSocial_processo_emissao",
     .pai = "ideEvento"},
    {.nome = "verProc", .tipo = tcVarchar, .tamanho = 20, .pai = "ideEvento"},
    {.nome = "ideEmpregador", .tipo = tcInt, .no = tcGrupo, .pai = "evtTabRubrica"},
    {.nome = "tpInsc",
     .tipo = tcInt,
     .check = "chk_S1010_0_V_2_4_02_N_227",
     .put = "put_eSocial_tipo_documento",
     .pai = "ideEmpregador"},
    {.nome = "nrInsc", .tipo = tcVarchar, .tamanho = 15, .pai = "ideEmpregador"},
    {.nome = "infoRubrica", .tipo = tcInt, .no = tcGrupo, .pai = "evtTabRubrica"},
    {.nome = "inclusao", .tipo = tcInt, .no = tcGrupo, .pai = "infoRubrica"},
    {.nome = "ideRubrica_KELPO_1", .tipo = tcInt, .no = tcGrupo, .pai = "inclusao"},
    {.nome = "codRubr", .tipo = tcVarchar, .tamanho = 30, .pai = "ideRubrica_KELPO_1"},
    {.nome = "ideTabRubr_KELPO_1", .tipo = tcVarchar, .tamanho = 8, .pai = "ideRubrica_KELPO_1"},
    {.nome = "iniValid_KELPO_2", .tipo = tcVarchar, .tamanho = 7, .pai = "ideRubrica_KELPO_1"},
    {.nome = "fimValid_KELPO_1", .tipo = tcVarchar, .tamanho = 7, .pai = "ideRubrica_KELPO_1"},
    {.nome = "dadosRubrica", .tipo = tcInt, .no = tcGrupo, .pai = "inclusao"},
    {.nome = "dscRubr", .tipo = tcVarchar, .tamanho = 100, .pai = "dadosRubrica"},
    {.nome = "natRubr_KELPO_1", .tipo = tcInt, .pai = "dadosRubrica"},
    {.nome = "tpRubr",
     .tipo = tcInt,
     .check = "chk_S1010_0_V_2_4_02_N_239",
     .put = "put_eSocial_tipo_rubrica",
     .pai = "dadosRubrica"},
    {.nome = "codIncCP",
     .tipo = tcVarchar,
     .tamanho = 2,
     .check = "chk_S1010_0_V_2_4_02_N_240",
     .put = "put_eSocial_cod_incidencia_tributaria_Prev_Trib",
     .pai = "dadosRubrica"},
    {.nome = "codIncIRRF_KELPO_1", .tipo = tcVarchar, .tamanho = 4, .pai = "dadosRubrica"},
    {.nome = "codIncFGTS_KELPO_1", .tipo = tcVarchar, .tamanho = 2, .pai = "dadosRubrica"},
    {.nome = "codIncSIND_KELPO_1",
     .tipo = tcVarchar,
     .tamanho = 2,
     .check = "chk_S1010_0_V_2_4_02_N_243",
     .put = "put_eSocial_incidencia_rubrica_contr_sind_laborar",
     .pai = "dadosRubrica"},
    {.nome = "observacao_KELPO_1", .tipo = tcVarchar, .tamanho = 255, .pai = "dadosRubrica"},
    {.nome = "ideProcessoCP_KELPO_1", .tipo = tcInt, .no = tcGrupo, .pai = "dadosRubrica"},
    {.nome = "ideProcessoIRRF_KELPO_1", .tipo = tcInt, .no = tcGrupo, .pai = "dadosRubrica"},
    {.nome = "ideProcessoFGTS_KELPO_1", .tipo = tcInt, .no = tcGrupo, .pai = "dadosRubrica"},
    {.nome = "ideProcessoSIND_KELPO_1", .tipo = tcInt, .no = tcGrupo, .pai = "dadosRubrica"},
    {.nome = "alteracao", .tipo = tcInt, .no = tcGrupo, .pai = "infoRubrica"},
    {.nome = "ideRubrica", .tipo = tcInt, .no = tcGrupo, .pai = "alteracao"},
    {.nome = "codRubr_KELPO_2", .tipo = tcVarchar, .tamanho = 30, .pai = "ideRubrica"},
    {.nome = "ideTabRubr", .tipo = tcVarchar, .tamanho = 8, .pai = "ideRubrica"},
    {.nome = "iniValid_KELPO_3", .tipo = tcVarchar, .tamanho = 7, .pai = "ideRubrica"},
    {.nome = "fimValid_KELPO_2", .tipo = tcVarchar, .tamanho = 7, .pai = "ideRubrica"},
    {.nome = "dadosRubrica_KELPO_1", .tipo = tcInt, .no = tcGrupo, .pai = "alteracao"},
    {.nome = "dscRubr_KELPO_1", .tipo = tcVarchar, .tamanho = 100, .pai = "dadosRubrica_KELPO_1"},
    {.nome = "natRubr", .tipo = tcInt, .pai = "dadosRubrica_KELPO_1"},
    {.nome = "tpRubr_KELPO_1",
     .tipo = tcInt,
     .check = "chk_S1010_0_V_2_4_02_N_258",
     .put = "put_eSocial_tipo_rubrica",
     .pai = "dadosRubrica_KELPO_1"},
    {.nome = "codIncCP_KELPO_1",
     .tipo = tcVarchar,
     .tamanho = 2,
     .check = "chk_S1010_0_V_2_4_02_N_259",
     .put = "put_eSocial_cod_incidencia_tributaria_Prev_Trib",
     .pai = "dadosRubrica_KELPO_1"},
    {.nome = "codIncIRRF", .tipo = tcVarchar, .tamanho = 4, .pai = "dadosRubrica_KELPO_1"},
    {.nome = "codIncFGTS", .tipo = tcVarchar, .tamanho = 2, .pai = "dadosRubrica_KELPO_1"},
    {.nome = "codIncSIND",
     .tipo = tcVarchar,
     .tamanho = 2,
     .check = "chk_S1010_0_V_2_4_02_N_262",
     .put = "put_eSocial_incidencia_rubrica_contr_sind_laborar",
     .pai = "dadosRubrica_KELPO_1"},
    {.nome = "observacao", .tipo = tcVarchar, .tamanho = 255, .pai = "dadosRubrica_KELPO_1"},
    {.nome = "ideProcessoCP_KELPO_2", .tipo = tcInt, .no = tcGrupo, .pai = "dadosRubrica_KELPO_1"},
    {.nome = "ideProcessoIRRF_KELPO_2", .tipo = tcInt, .no = tcGrupo, .pai = "dadosRubrica_KELPO_1"},
    {.nome = "ideProcessoFGTS_KELPO_2", .tipo = tcInt, .no = tcGrupo, .pai = "dadosRubrica_KELPO_1"},
    {.nome = "ideProcessoSIND_KELPO_2", .tipo = tcInt, .no = tcGrupo, .pai = "dadosRubrica_KELPO_1"},
    {.nome = "novaValidade", .tipo = tcInt, .no = tcGrupo, .pai = "alteracao"},
    {.nome = "iniValid", .tipo = tcVarchar, .tamanho = 7, .pai = "novaValidade"},
    {.nome = "fimValid", .tipo = tcVarchar, .tamanho = 7, .pai = "novaValidade"},
    {.nome = "exclusao", .tipo = tcInt, .no = tcGrupo, .pai = "infoRubrica"},
    {.nome = "ideRubrica_KELPO_2", .tipo = tcInt, .no = tcGrupo, .pai = "exclusao"},
    {.nome = "codRubr_KELPO_1", .tipo = tcVarchar, .tamanho = 30, .pai = "ideRubrica_KELPO_2"},
    {.nome = "ideTabRubr_KELPO_2", .tipo = tcVarchar, .tamanho = 8, .pai = "ideRubrica_KELPO_2"},
    {.nome = "iniValid_KELPO_1", .tipo = tcVarchar, .tamanho = 7, .pai = "ideRubrica_KELPO_2"},
    {.nome = "fimValid_KELPO_3", .tipo = tcVarchar, .tamanho = 7, .pai = "ideRubrica_KELPO_2"},
};

constexpr IndexDecl kS1010_0_V_2_4_02_ix[] = {
    {.campos = "ideProcessoCP_KELPO_1", .unico = true},
    {.campos = "ideProcessoIRRF_KELPO_1", .unico = true},
    {.campos = "ideProcessoFGTS_KELPO_1", .unico = true},
    {.campos = "ideProcessoSIND_KELPO_1", .unico = true},
    {.campos = "ideProcessoCP_KELPO_2", .unico = true},
    {.campos = "ideProcessoIRRF_KELPO_2", .unico = true},
    {.campos = "ideProcessoFGTS_KELPO_2", .unico = true},
    {.campos = "ideProcessoSIND_KELPO_2", .unico = true},
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S1010_0_V_2_4_02_I1"}};
constexpr ColunaDecl kS1010_1_0_V_2_4_02[] = {
    {.nome = "ideProcessoCP",
     .tipo = tcInt,
     .descricao = "Caso a empresa possua processo administrativo ou judicial com decisão/sentença favorável, "
                  "determinando a não incidência de contribuição previdenciária relativa a rubrica "
                  "identificada no evento, as informações deverão ser incluídas neste registro, e o"},
    {.nome = "tpProc",
     .tipo = tcInt,
     .check = "chk_S1010_1_0_V_2_4_02_N_277",
     .put = "put_eSocial_tipo_processo",
     .pai = "ideProcessoCP"},
    {.nome = "nrProc", .tipo = tcVarchar, .tamanho = 21, .pai = "ideProcessoCP"},
    {.nome = "extDecisao",
     .tipo = tcInt,
     .check = "chk_S1010_1_0_V_2_4_02_N_279",
     .put = "put_eSocial_extensao_decisao_sentenca",
     .pai = "ideProcessoCP"},
    {.nome = "codSusp", .tipo = tcInt, .pai = "ideProcessoCP"},
};

constexpr FkDecl kS1010_1_0_V_2_4_02_fk[] = {{.campos = "ideProcessoCP",
                                              .tabela = "S1010_0_V_2_4_02",
                                              .referencias = "ideProcessoCP_KELPO_1",
                                              .onDelete = tfCascade}};
constexpr IndexDecl kS1010_1_0_V_2_4_02_ix[] = {
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S1010_1_0_V_2_4_02_I1"}};
constexpr ColunaDecl kS1010_2_0_V_2_4_02[] = {
    {.nome = "ideProcessoIRRF",
     .tipo = tcInt,
     .descricao = "Caso a empresa possua processo judicial com decisão/sentença favorável, determinando a "
                  "não incidência de imposto de renda relativo a rubrica identificada no evento, as "
                  "informações deverão ser incluídas neste registro, e o detalhamento do processo dev"},
    {.nome = "nrProc", .tipo = tcVarchar, .tamanho = 21, .pai = "ideProcessoIRRF"},
    {.nome = "codSusp", .tipo = tcInt, .pai = "ideProcessoIRRF"},
};

constexpr FkDecl kS1010_2_0_V_2_4_02_fk[] = {{.campos = "ideProcessoIRRF",
                                              .tabela = "S1010_0_V_2_4_02",
                                              .referencias = "ideProcessoIRRF_KELPO_1",
                                              .onDelete = tfCascade}};
constexpr IndexDecl kS1010_2_0_V_2_4_02_ix[] = {
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S1010_2_0_V_2_4_02_I1"}};
constexpr ColunaDecl kS1010_3_0_V_2_4_02[] = {
    {.nome = "ideProcessoFGTS",
     .tipo = tcInt,
     .descricao = "Caso a empresa possua processo judicial com decisão/sentença favorável, determinando a "
                  "não incidência de FGTS relativo a rubrica identificada no evento, as informações deverão "
                  "ser incluídas neste registro, e o detalhamento do processo deverá ser efet"},
    {.nome = "nrProc", .tipo = tcVarchar, .tamanho = 21, .pai = "ideProcessoFGTS"},
};

constexpr FkDecl kS1010_3_0_V_2_4_02_fk[] = {{.campos = "ideProcessoFGTS",
                                              .tabela = "S1010_0_V_2_4_02",
                                              .referencias = "ideProcessoFGTS_KELPO_1",
                                              .onDelete = tfCascade}};
constexpr IndexDecl kS1010_3_0_V_2_4_02_ix[] = {
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S1010_3_0_V_2_4_02_I1"}};
constexpr ColunaDecl kS1010_4_0_V_2_4_02[] = {
    {.nome = "ideProcessoSIND",
     .tipo = tcInt,
     .descricao = "Caso a empresa possua processo judicial com decisão/sentença favorável, determinando a "
                  "não incidência de contribuição sindical relativa a rubrica"},
    {.nome = "nrProc", .tipo = tcVarchar, .tamanho = 21, .pai = "ideProcessoSIND"},
};

constexpr FkDecl kS1010_4_0_V_2_4_02_fk[] = {{.campos = "ideProcessoSIND",
                                              .tabela = "S1010_0_V_2_4_02",
                                              .referencias = "ideProcessoSIND_KELPO_1",
                                              .onDelete = tfCascade}};
constexpr IndexDecl kS1010_4_0_V_2_4_02_ix[] = {
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S1010_4_0_V_2_4_02_I1"}};
constexpr ColunaDecl kS1010_5_0_V_2_4_02[] = {
    {.nome = "ideProcessoCP",
     .tipo = tcInt,
     .descricao = "Caso a empresa possua processo administrativo ou judicial com decisão/sentença favorável, "
                  "determinando a não incidência de contribuição previdenciária relativa a rubrica "
                  "identificada no evento, as informações deverão ser incluídas neste registro, e o"},
    {.nome = "tpProc",
     .tipo = tcInt,
     .check = "chk_S1010_5_0_V_2_4_02_N_285",
     .put = "put_eSocial_tipo_processo",
     .pai = "ideProcessoCP"},
    {.nome = "nrProc", .tipo = tcVarchar, .tamanho = 21, .pai = "ideProcessoCP"},
    {.nome = "extDecisao",
     .tipo = tcInt,
     .check = "chk_S1010_5_0_V_2_4_02_N_287",
     .put = "put_eSocial_extensao_decisao_sentenca",
     .pai = "ideProcessoCP"},
    {.nome = "codSusp", .tipo = tcInt, .pai = "ideProcessoCP"},
};

constexpr FkDecl kS1010_5_0_V_2_4_02_fk[] = {{.campos = "ideProcessoCP",
                                              .tabela = "S1010_0_V_2_4_02",
                                              .referencias = "ideProcessoCP_KELPO_2",
                                              .onDelete = tfCascade}};
constexpr IndexDecl kS1010_5_0_V_2_4_02_ix[] = {
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S1010_5_0_V_2_4_02_I1"}};
constexpr ColunaDecl kS1010_6_0_V_2_4_02[] = {
    {.nome = "ideProcessoIRRF",
     .tipo = tcInt,
     .descricao = "Caso a empresa possua processo judicial com decisão/sentença favorável, determinando a "
                  "não incidência de imposto de renda relativo a rubrica identificada no evento, as "
                  "informações deverão ser incluídas neste registro, e o detalhamento do processo dev"},
    {.nome = "nrProc", .tipo = tcVarchar, .tamanho = 21, .pai = "ideProcessoIRRF"},
    {.nome = "codSusp", .tipo = tcInt, .pai = "ideProcessoIRRF"},
};

constexpr FkDecl kS1010_6_0_V_2_4_02_fk[] = {{.campos = "ideProcessoIRRF",
                                              .tabela = "S1010_0_V_2_4_02",
                                              .referencias = "ideProcessoIRRF_KELPO_2",
                                              .onDelete = tfCascade}};
constexpr IndexDecl kS1010_6_0_V_2_4_02_ix[] = {
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S1010_6_0_V_2_4_02_I1"}};
constexpr ColunaDecl kS1010_7_0_V_2_4_02[] = {
    {.nome = "ideProcessoFGTS",
     .tipo = tcInt,
     .descricao = "Caso a empresa possua processo judicial com decisão/sentença favorável, determinando a "
                  "não incidência de FGTS relativo a rubrica identificada no evento, as informações deverão "
                  "ser incluídas neste registro, e o detalhamento do processo deverá ser efet"},
    {.nome = "nrProc", .tipo = tcVarchar, .tamanho = 21, .pai = "ideProcessoFGTS"},
};

constexpr FkDecl kS1010_7_0_V_2_4_02_fk[] = {{.campos = "ideProcessoFGTS",
                                              .tabela = "S1010_0_V_2_4_02",
                                              .referencias = "ideProcessoFGTS_KELPO_2",
                                              .onDelete = tfCascade}};
constexpr IndexDecl kS1010_7_0_V_2_4_02_ix[] = {
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S1010_7_0_V_2_4_02_I1"}};
constexpr ColunaDecl kS1010_8_0_V_2_4_02[] = {
    {.nome = "ideProcessoSIND",
     .tipo = tcInt,
     .descricao = "Caso a empresa possua processo judicial com decisão/sentença favorável, determinando a "
                  "não incidência de contribuição sindical relativa a rubrica identificada no evento, as "
                  "informações deverão ser incluídas neste registro, e o detalhamento do process"},
    {.nome = "nrProc", .tipo = tcVarchar, .tamanho = 21, .pai = "ideProcessoSIND"},
};

constexpr FkDecl kS1010_8_0_V_2_4_02_fk[] = {{.campos = "ideProcessoSIND",
                                              .tabela = "S1010_0_V_2_4_02",
                                              .referencias = "ideProcessoSIND_KELPO_2",
                                              .onDelete = tfCascade}};
constexpr IndexDecl kS1010_8_0_V_2_4_02_ix[] = {
    {.campos = "KELPO_DATA_INCLUSAO", .nome = "S1010_8_0_V_2_4_02_I1"}};
constexpr TabelaDecl kMontarEstrutura_S1010_0_V_2_4_02[] = {
    {.nome = "S1010_0_V_2_4_02",
     .descricao = "S-1010 - Tabela de Rubricas",
     .log = "S1010_0_V_2_4_02",
     .colunas = kS1010_0_V_2_4_02,
     .indices = kS1010_0_V_2_4_02_ix,
     .controle = schema::ccInlineMestre},
    {.nome = "S1010_1_0_V_2_4_02",
     .descricao = "Caso a empresa possua processo administrativo ou judicial com decisão/sentença favorável, "
                  "determinando a não incidência de contribuição previdenciária relativa a rubrica "
                  "identificada no evento, as informações deverão ser incluídas neste registro, e o",
     .log = "S1010_1_0_V_2_4_02",
     .colunas = kS1010_1_0_V_2_4_02,
     .fks = kS1010_1_0_V_2_4_02_fk,
     .indices = kS1010_1_0_V_2_4_02_ix,
     .controle = schema::ccInlineDetalhe},
    {.nome = "S1010_2_0_V_2_4_02",
     .descricao = "Caso a empresa possua processo judicial com decisão/sentença favorável, determinando a "
                  "não incidência de imposto de renda relativo a rubrica identificada no evento, as "
                  "informações deverão ser incluídas neste registro, e o detalhamento do processo dev",
     .log = "S1010_2_0_V_2_4_02",
     .colunas = kS1010_2_0_V_2_4_02,
     .fks = kS1010_2_0_V_2_4_02_fk,
     .indices = kS1010_2_0_V_2_4_02_ix,
     .controle = schema::ccInlineDetalhe},
    {.nome = "S1010_3_0_V_2_4_02",
     .descricao = "Caso a empresa possua processo judicial com decisão/sentença favorável, determinando a "
                  "não incidência de FGTS relativo a rubrica identificada no evento, as informações deverão "
                  "ser incluídas neste registro, e o detalhamento do processo deverá ser efet",
     .log = "S1010_3_0_V_2_4_02",
     .colunas = kS1010_3_0_V_2_4_02,
     .fks = kS1010_3_0_V_2_4_02_fk,
     .indices = kS1010_3_0_V_2_4_02_ix,
     .controle = schema::ccInlineDetalhe},
    {.nome = "S1010_4_0_V_2_4_02",
     .descricao = "Caso a empresa possua processo judicial com decisão/sentença favorável, determinando a "
                  "não incidência de contribuição sindical relativa a rubrica",
     .log = "S1010_4_0_V_2_4_02",
     .colunas = kS1010_4_0_V_2_4_02,
     .fks = kS1010_4_0_V_2_4_02_fk,
     .indices = kS1010_4_0_V_2_4_02_ix,
     .controle = schema::ccInlineDetalhe},
    {.nome = "S1010_5_0_V_2_4_02",
     .descricao = "Caso a empresa possua processo administrativo ou judicial com decisão/sentença favorável, "
                  "determinando a não incidência de contribuição previdenciária relativa a rubrica "
                  "identificada no evento, as informações deverão ser incluídas neste registro, e o",
     .log = "S1010_5_0_V_2_4_02",
     .colunas = kS1010_5_0_V_2_4_02,
     .fks = kS1010_5_0_V_2_4_02_fk,
     .indices = kS1010_5_0_V_2_4_02_ix,
     .controle = schema::ccInlineDetalhe},
    {.nome = "S1010_6_0_V_2_4_02",
     .descricao = "Caso a empresa possua processo judicial com decisão/sentença favorável, determinando a "
                  "não incidência de imposto de renda relativo a rubrica identificada no evento, as "
                  "informações deverão ser incluídas neste registro, e o detalhamento do processo dev",
     .log = "S1010_6_0_V_2_4_02",
     .colunas = kS1010_6_0_V_2_4_02,
     .fks = kS1010_6_0_V_2_4_02_fk,
     .indices = kS1010_6_0_V_2_4_02_ix,
     .controle = schema::ccInlineDetalhe},
    {.nome = "S1010_7_0_V_2_4_02",
     .descricao = "Caso a empresa possua processo judicial com decisão/sentença favorável, determinando a "
                  "não incidência de FGTS relativo a rubrica identificada no evento, as informações deverão "
                  "ser incluídas neste registro, e o detalhamento do processo deverá ser efet",
     .log = "S1010_7_0_V_2_4_02",
     .colunas = kS1010_7_0_V_2_4_02,
     .fks = kS1010_7_0_V_2_4_02_fk,
     .indices = kS1010_7_0_V_2_4_02_ix,
     .controle = schema::ccInlineDetalhe},
    {.nome = "S1010_8_0_V_2_4_02",
     .descricao = "Caso a empresa possua processo judicial com decisão/sentença favorável, determinando a "
                  "não incidência de contribuição sindical relativa a rubrica identificada no evento, as "
                  "informações deverão ser incluídas neste registro, e o detalhamento do process",
     .log = "S1010_8_0_V_2_4_02",
     .colunas = kS1010_8_0_V_2_4_02,
     .fks = kS1010_8_0_V_2_4_02_fk,
     .indices = kS1010_8_0_V_2_4_02_ix,
     .controle = schema::ccInlineDetalhe},
};

}  // namespace

void TEstrutura_eSocial::MontarEstrutura_S1010_0_V_2_4_01() {
  declararTabelas(kMontarEstrutura_S1010_0_V_2_4_01);
}

void TEstrutura_eSocial::MontarEstrutura_S1010_0_V_2_4_02() {
  declararTabelas(kMontarEstrutura_S1010_0_V_2_4_02);
}

}  // namespace kelpo::core::esocial

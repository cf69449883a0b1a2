// Staging tables of event S-1207, one builder per layout.
#include "core/esocial_staging/EstruturaESocial.h"
#include "core/esocial_staging/GruposESocial.h"

namespace kelpo::core::esocial {

using schema::ColunaDecl;
using schema::FkDecl;
using schema::IndexDecl;

namespace {

constexpr ColunaDecl kS1207_V_S_1_0_00[] = {
    {.nome = "eSocial", .tipo = tcInt, .no = tcGrupo},
    {.nome = "evtBenPrRP", .tipo = tcInt, .no = tcGrupo, .pai = "eSocial"},
    {.nome = "Id", .tipo = tcVarchar, .tamanho = 36, .no = tcAtributo, .pai = "evtBenPrRP"},
    {.nome = "ideEvento", .tipo = tcInt, .no = tcGrupo, .pai = "evtBenPrRP"},
    {.nome = "indRetif", .tipo = tcChar, .tamanho = 1, .pai = "ideEvento"},
    {.nome = "nrRecibo", .tipo = tcVarchar, .tamanho = 23, .pai = "ideEvento"},
    {.nome = "indApuracao", .tipo = tcChar, .tamanho = 1, .pai = "ideEvento"},
    {.nome = "perApur", .tipo = tcVarchar, .tamanho = 7, .pai = "ideEvento"},
    {.nome = "tpAmb", .tipo = tcChar, .tamanho = 1, .pai = "ideEvento"},
    {.nome = "procEmi", .tipo = tcVarchar, .tamanho = 2, .valorDefault = "1", .pai = "ideEvento"},
    {.nome = "verProc", .tipo = tcVarchar, .tamanho = 20, .pai = "ideEvento"},
    {.nome = "ideEmpregador", .tipo = tcInt, .no = tcGrupo, .pai = "evtBenPrRP"},
    {.nome = "tpInsc", .tipo = tcChar, .tamanho = 1, .pai = "ideEmpregador"},
    {.nome = "nrInsc", .tipo = tcVarchar, .tamanho = 14, .pai = "ideEmpregador"},
    {.nome = "ideBenef", .tipo = tcInt, .no = tcGrupo, .pai = "evtBenPrRP"},
    {.nome = "cpfBenef", .tipo = tcVarchar, .tamanho = 11, .pai = "ideBenef"},
    {.nome = "dmDev_KELPO", .tipo = tcInt, .no = tcGrupo, .pai = "evtBenPrRP"},
};

constexpr IndexDecl kS1207_V_S_1_0_00_ix[] = {{.campos = "dmDev_KELPO", .unico = true}};
constexpr ColunaDecl kS1207_dmdev_V_S_1_0_00[] = {
    {.nome = "dmDev", .tipo = tcInt, .descricao = "Demonstrativos de valores"},
    {.nome = "ideDmDev", .tipo = tcVarchar, .tamanho = 30, .pai = "dmDev"},
    {.nome = "nrBeneficio", .tipo = tcVarchar, .tamanho = 30, .pai = "dmDev"},
    {.nome = "infoPerApur", .tipo = tcInt, .no = tcGrupo, .pai = "dmDev"},
    {.nome = "ideEstab_KELPO", .tipo = tcInt, .no = tcGrupo, .pai = "infoPerApur"},
    {.nome = "infoPerAnt", .tipo = tcInt, .no = tcGrupo, .pai = "dmDev"},
    {.nome = "idePeriodo_KELPO", .tipo = tcInt, .no = tcGrupo, .pai = "infoPerAnt"},
};

constexpr FkDecl kS1207_dmdev_V_S_1_0_00_fk[] = {
    {.campos = "dmDev", .tabela = "S1207_V_S_1_0_00", .referencias = "dmDev_KELPO", .onDelete = tfCascade}};
constexpr IndexDecl kS1207_dmdev_V_S_1_0_00_ix[] = {{.campos = "ideEstab_KELPO", .unico = true},
                                                    {.campos = "idePeriodo_KELPO", .unico = true}};
constexpr ColunaDecl kS1207_estab_V_S_1_0_00[] = {
    {.nome = "ideEstab", .tipo = tcInt, .descricao = "Registro que identifica o estabelecimento"},
    {.nome = "tpInsc", .tipo = tcChar, .tamanho = 1, .pai = "ideEstab"},
    {.nome = "nrInsc", .tipo = tcVarchar, .tamanho = 14, .pai = "ideEstab"},
    {.nome = "itensRemun_KELPO", .tipo = tcInt, .no = tcGrupo, .pai = "ideEstab"},
};

constexpr FkDecl kS1207_estab_V_S_1_0_00_fk[] = {{.campos = "ideEstab",
                                                  .tabela = "S1207_dmdev_V_S_1_0_00",
                                                  .referencias = "ideEstab_KELPO",
                                                  .onDelete = tfCascade}};
constexpr IndexDecl kS1207_estab_V_S_1_0_00_ix[] = {{.campos = "itensRemun_KELPO", .unico = true}};
constexpr ColunaDecl kS1207_itperapu_V_S_1_0_00[] = {
    {.nome = "itensRemun", .tipo = tcInt, .descricao = "Itens remuneratórios"},
    {.nome = "codRubr", .tipo = tcVarchar, .tamanho = 30, .pai = "itensRemun"},
    {.nome = "ideTabRubr", .tipo = tcVarchar, .tamanho = 8, .pai = "itensRemun"},
    {.nome = "qtdRubr", .tipo = tcDecimal, .tamanho = 12, .precisao = 2, .pai = "itensRemun"},
    {.nome = "fatorRubr", .tipo = tcDecimal, .tamanho = 5, .precisao = 2, .pai = "itensRemun"},
    {.nome = "vrRubr", .tipo = tcDecimal, .tamanho = 14, .precisao = 2, .pai = "itensRemun"},
    {.nome = "indApurIR", .tipo = tcChar, .tamanho = 1, .pai = "itensRemun"},
};

constexpr FkDecl kS1207_itperapu_V_S_1_0_00_fk[] = {{.campos = "itensRemun",
                                                     .tabela = "S1207_estab_V_S_1_0_00",
                                                     .referencias = "itensRemun_KELPO",
                                                     .onDelete = tfCascade}};
constexpr ColunaDecl kS1207_ideper_V_S_1_0_00[] = {
    {.nome = "idePeriodo", .tipo = tcInt, .descricao = "Período ao qual se referem as diferenças"},
    {.nome = "perRef", .tipo = tcVarchar, .tamanho = 7, .pai = "idePeriodo"},
    {.nome = "ideEstab_KELPO", .tipo = tcInt, .no = tcGrupo, .pai = "idePeriodo"},
};

constexpr FkDecl kS1207_ideper_V_S_1_0_00_fk[] = {{.campos = "idePeriodo",
                                                   .tabela = "S1207_dmdev_V_S_1_0_00",
                                                   .referencias = "idePeriodo_KELPO",
                                                   .onDelete = tfCascade}};
constexpr IndexDecl kS1207_ideper_V_S_1_0_00_ix[] = {{.campos = "ideEstab_KELPO", .unico = true}};
constexpr ColunaDecl kS1207_estabant_V_S_1_0_00[] = {
    {.nome = "ideEstab",
     .tipo = tcInt,
     .descricao = "Identifica o estabelecimento ao qual se referem as diferenças de remuneração"},
    {.nome = "tpInsc", .tipo = tcChar, .tamanho = 1, .pai = "ideEstab"},
    {.nome = "nrInsc", .tipo = tcVarchar, .tamanho = 14, .pai = "ideEstab"},
    {.nome = "itensRemun_KELPO", .tipo = tcInt, .no = tcGrupo, .pai = "ideEstab"},
};

constexpr FkDecl kS1207_estabant_V_S_1_0_00_fk[] = {{.campos = "ideEstab",
                                                     .tabela = "S1207_ideper_V_S_1_0_00",
                                                     .referencias = "ideEstab_KELPO",
                                                     .onDelete = tfCascade}};
constexpr IndexDecl kS1207_estabant_V_S_1_0_00_ix[] = {{.campos = "itensRemun_KELPO", .unico = true}};
constexpr ColunaDecl kS1207_itperant_V_S_1_0_00[] = {
    {.nome = "itensRemun", .tipo = tcInt, .descricao = "Itens remuneratórios"},
    {.nome = "codRubr", .tipo = tcVarchar, .tamanho = 30, .pai = "itensRemun"},
    {.nome = "ideTabRubr", .tipo = tcVarchar, .tamanho = 8, .pai = "itensRemun"},
    {.nome = "qtdRubr", .tipo = tcDecimal, .tamanho = 12, .precisao = 2, .pai = "itensRemun"},
    {.nome = "fatorRubr", .tipo = tcDecimal, .tamanho = 5, .precisao = 2, .pai = "itensRemun"},
    {.nome = "vrRubr", .tipo = tcDecimal, .tamanho = 14, .precisao = 2, .pai = "itensRemun"},
    {.nome = "indApurIR", .tipo = tcChar, .tamanho = 1, .pai = "itensRemun"},
};

constexpr FkDecl kS1207_itperant_V_S_1_0_00_fk[] = {{.campos = "itensRemun",
                                                     .tabela = "S1207_estabant_V_S_1_0_00",
                                                     .referencias = "itensRemun_KELPO",
                                                     .onDelete = tfCascade}};
constexpr TabelaDecl kMontarEstrutura_S1207_0_V_S_1_0_00[] = {
    {.nome = "S1207_V_S_1_0_00",
     .descricao = "Benefícios - Entes Públicos",
     .colunas = kS1207_V_S_1_0_00,
     .indices = kS1207_V_S_1_0_00_ix,
     .controle = schema::ccMestre,
     .origem = "pessoas_processo_esocial",
     .sequencia = "S1207_V_S_1_0_00"},
    {.nome = "S1207_dmdev_V_S_1_0_00",
     .descricao = "Demonstrativos de valores",
     .colunas = kS1207_dmdev_V_S_1_0_00,
     .fks = kS1207_dmdev_V_S_1_0_00_fk,
     .indices = kS1207_dmdev_V_S_1_0_00_ix,
     .controle = schema::ccDetalhe,
     .origem = "pessoas_processo_esocial",
     .sequencia = "S1207_dmdev_V_S_1_0_00"},
    {.nome = "S1207_estab_V_S_1_0_00",
     .descricao = "Registro que identifica o estabelecimento",
     .colunas = kS1207_estab_V_S_1_0_00,
     .fks = kS1207_estab_V_S_1_0_00_fk,
     .indices = kS1207_estab_V_S_1_0_00_ix,
     .controle = schema::ccDetalhe,
     .origem = "pessoas_processo_esocial",
     .sequencia = "S1207_estab_V_S_1_0_00"},
    {.nome = "S1207_itperapu_V_S_1_0_00",
     .descricao = "Itens remuneratórios",
     .colunas = kS1207_itperapu_V_S_1_0_00,
     .fks = kS1207_itperapu_V_S_1_0_00_fk,
     .controle = schema::ccDetalhe,
     .origem = "pessoas_processo_esocial",
     .sequencia = "S1207_itperapu_V_S_1_0_00"},
    {.nome = "S1207_ideper_V_S_1_0_00",
     .descricao = "Período ao qual se referem as diferenças",
     .colunas = kS1207_ideper_V_S_1_0_00,
     .fks = kS1207_ideper_V_S_1_0_00_fk,
     .indices = kS1207_ideper_V_S_1_0_00_ix,
     .controle = schema::ccDetalhe,
     .origem = "pessoas_processo_esocial",
     .sequencia = "S1207_ideper_V_S_1_0_00"},
    {.nome = "S1207_estabant_V_S_1_0_00",
     .descricao = "Identifica o estabelecimento ao qual se referem as diferenças de remuneração",
     .colunas = kS1207_estabant_V_S_1_0_00,
     .fks = kS1207_estabant_V_S_1_0_00_fk,
     .indices = kS1207_estabant_V_S_1_0_00_ix,
     .controle = schema::ccDetalhe,
     .origem = "pessoas_processo_esocial",
     .sequencia = "S1207_estabant_V_S_1_0_00"},
    {.nome = "S1207_itperant_V_S_1_0_00",
     .descricao = "Itens remuneratórios",
     .colunas = kS1207_itperant_V_S_1_0_00,
     .fks = kS1207_itperant_V_S_1_0_00_fk,
     .controle = schema::ccDetalhe,
     .origem = "pessoas_processo_esocial",
     .sequencia = "S1207_itperant_V_S_1_0_00"},
};

constexpr IndexDecl kS1207_V_S_1_1_00_ix[] = {{.campos = "dmDev_KELPO", .unico = true}};
constexpr auto kS1207_dmdev_V_S_1_1_00 = schema::colunas(
    {
        {.nome = "dmDev", .tipo = tcInt, .descricao = "Demonstrativos de valores"},
        {.nome = "ideDmDev", .tipo = tcVarchar, .tamanho = 30, .pai = "dmDev"},
        {.nome = "nrBeneficio", .tipo = tcVarchar, .tamanho = 30, .pai = "dmDev"},
        {.nome = "indRRA", .tipo = tcChar, .tamanho = 1, .pai = "dmDev"},
    },
    kInfoRRA,
    {
        {.nome = "infoPerApur", .tipo = tcInt, .no = tcGrupo, .pai = "dmDev"},
        {.nome = "ideEstab_KELPO", .tipo = tcInt, .no = tcGrupo, .pai = "infoPerApur"},
        {.nome = "infoPerAnt", .tipo = tcInt, .no = tcGrupo, .pai = "dmDev"},
        {.nome = "idePeriodo_KELPO", .tipo = tcInt, .no = tcGrupo, .pai = "infoPerAnt"},
    });

constexpr FkDecl kS1207_dmdev_V_S_1_1_00_fk[] = {
    {.campos = "dmDev", .tabela = "S1207_V_S_1_1_00", .referencias = "dmDev_KELPO", .onDelete = tfCascade}};
constexpr IndexDecl kS1207_dmdev_V_S_1_1_00_ix[] = {{.campos = "ideEstab_KELPO", .unico = true},
                                                    {.campos = "idePeriodo_KELPO", .unico = true},
                                                    {.campos = "ideAdv_KELPO", .unico = true}};
constexpr ColunaDecl kS1207_adv_V_S_1_1_00[] = {
    {.nome = "ideAdv", .tipo = tcInt, .descricao = "Identificação dos advogados"},
    {.nome = "tpInsc", .tipo = tcChar, .tamanho = 1, .pai = "ideAdv"},
    {.nome = "nrInsc", .tipo = tcVarchar, .tamanho = 14, .pai = "ideAdv"},
    {.nome = "vlrAdv", .tipo = tcDecimal, .tamanho = 14, .precisao = 2, .pai = "ideAdv"},
};

constexpr FkDecl kS1207_adv_V_S_1_1_00_fk[] = {{.campos = "ideAdv",
                                                .tabela = "S1207_dmdev_V_S_1_1_00",
                                                .referencias = "ideAdv_KELPO",
                                                .onDelete = tfCascade}};
constexpr FkDecl kS1207_estab_V_S_1_1_00_fk[] = {{.campos = "ideEstab",
                                                  .tabela = "S1207_dmdev_V_S_1_1_00",
                                                  .referencias = "ideEstab_KELPO",
                                                  .onDelete = tfCascade}};
constexpr IndexDecl kS1207_estab_V_S_1_1_00_ix[] = {{.campos = "itensRemun_KELPO", .unico = true}};
constexpr FkDecl kS1207_itperapu_V_S_1_1_00_fk[] = {{.campos = "itensRemun",
                                                     .tabela = "S1207_estab_V_S_1_1_00",
                                                     .referencias = "itensRemun_KELPO",
                                                     .onDelete = tfCascade}};
constexpr FkDecl kS1207_ideper_V_S_1_1_00_fk[] = {{.campos = "idePeriodo",
                                                   .tabela = "S1207_dmdev_V_S_1_1_00",
                                                   .referencias = "idePeriodo_KELPO",
                                                   .onDelete = tfCascade}};
constexpr IndexDecl kS1207_ideper_V_S_1_1_00_ix[] = {{.campos = "ideEstab_KELPO", .unico = true}};
constexpr FkDecl kS1207_estabant_V_S_1_1_00_fk[] = {{.campos = "ideEstab",
                                                     .tabela = "S1207_ideper_V_S_1_1_00",
                                                     .referencias = "ideEstab_KELPO",
                                                     .onDelete = tfCascade}};
constexpr IndexDecl kS1207_estabant_V_S_1_1_00_ix[] = {{.campos = "itensRemun_KELPO", .unico = true}};
constexpr FkDecl kS1207_itperant_V_S_1_1_00_fk[] = {{.campos = "itensRemun",
                                                     .tabela = "S1207_estabant_V_S_1_1_00",
                                                     .referencias = "itensRemun_KELPO",
                                                     .onDelete = tfCascade}};
constexpr TabelaDecl kMontarEstrutura_S1207_0_V_S_1_1_00[] = {
    {.nome = "S1207_V_S_1_1_00",
     .descricao = "Benefícios - Entes Públicos",
     .colunas = kS1207_V_S_1_0_00,
     .indices = kS1207_V_S_1_1_00_ix,
     .controle = schema::ccMestre,
     .origem = "pessoas_processo_esocial",
     .sequencia = "S1207_V_S_1_1_00"},
    {.nome = "S1207_dmdev_V_S_1_1_00",
     .descricao = "Demonstrativos de valores",
     .colunas = kS1207_dmdev_V_S_1_1_00,
     .fks = kS1207_dmdev_V_S_1_1_00_fk,
     .indices = kS1207_dmdev_V_S_1_1_00_ix,
     .controle = schema::ccDetalhe,
     .origem = "pessoas_processo_esocial",
     .sequencia = "S1207_dmdev_V_S_1_1_00"},
    {.nome = "S1207_adv_V_S_1_1_00",
     .descricao = "Identificação dos advogados",
     .colunas = kS1207_adv_V_S_1_1_00,
     .fks = kS1207_adv_V_S_1_1_00_fk,
     .controle = schema::ccDetalhe,
     .origem = "pessoas_processo_esocial",
     .sequencia = "S1207_adv_V_S_1_1_00"},
    {.nome = "S1207_estab_V_S_1_1_00",
     .descricao = "Registro que identifica o estabelecimento",
     .colunas = kS1207_estab_V_S_1_0_00,
     .fks = kS1207_estab_V_S_1_1_00_fk,
     .indices = kS1207_estab_V_S_1_1_00_ix,
     .controle = schema::ccDetalhe,
     .origem = "pessoas_processo_esocial",
     .sequencia = "S1207_estab_V_S_1_1_00"},
    {.nome = "S1207_itperapu_V_S_1_1_00",
     .descricao = "Itens remuneratórios",
     .colunas = kS1207_itperapu_V_S_1_0_00,
     .fks = kS1207_itperapu_V_S_1_1_00_fk,
     .controle = schema::ccDetalhe,
     .origem = "pessoas_processo_esocial",
     .sequencia = "S1207_itperapu_V_S_1_1_00"},
    {.nome = "S1207_ideper_V_S_1_1_00",
     .descricao = "Período ao qual se referem as diferenças",
     .colunas = kS1207_ideper_V_S_1_0_00,
     .fks = kS1207_ideper_V_S_1_1_00_fk,
     .indices = kS1207_ideper_V_S_1_1_00_ix,
     .controle = schema::ccDetalhe,
     .origem = "pessoas_processo_esocial",
     .sequencia = "S1207_ideper_V_S_1_1_00"},
    {.nome = "S1207_estabant_V_S_1_1_00",
     .descricao = "Identifica o estabelecimento ao qual se referem as diferenças de remuneração",
     .colunas = kS1207_estabant_V_S_1_0_00,
     .fks = kS1207_estabant_V_S_1_1_00_fk,
     .indices = kS1207_estabant_V_S_1_1_00_ix,
     .controle = schema::ccDetalhe,
     .origem = "pessoas_processo_esocial",
     .sequencia = "S1207_estabant_V_S_1_1_00"},
    {.nome = "S1207_itperant_V_S_1_1_00",
     .descricao = "Itens remuneratórios",
     .colunas = kS1207_itperant_V_S_1_0_00,
     .fks = kS1207_itperant_V_S_1_1_00_fk,
     .controle = schema::ccDetalhe,
     .origem = "pessoas_processo_esocial",
     .sequencia = "S1207_itperant_V_S_1_1_00"},
};

constexpr IndexDecl kS1207_V_S_1_2_00_ix[] = {{.campos = "dmDev_KELPO", .unico = true}};
constexpr FkDecl kS1207_dmdev_V_S_1_2_00_fk[] = {
    {.campos = "dmDev", .tabela = "S1207_V_S_1_2_00", .referencias = "dmDev_KELPO", .onDelete = tfCascade}};
constexpr IndexDecl kS1207_dmdev_V_S_1_2_00_ix[] = {{.campos = "ideEstab_KELPO", .unico = true},
                                                    {.campos = "idePeriodo_KELPO", .unico = true},
                                                    {.campos = "ideAdv_KELPO", .unico = true}};
constexpr FkDecl kS1207_adv_V_S_1_2_00_fk[] = {{.campos = "ideAdv",
                                                .tabela = "S1207_dmdev_V_S_1_2_00",
                                                .referencias = "ideAdv_KELPO",
                                                .onDelete = tfCascade}};
constexpr FkDecl kS1207_estab_V_S_1_2_00_fk[] = {{.campos = "ideEstab",
                                                  .tabela = "S1207_dmdev_V_S_1_2_00",
                                                  .referencias = "ideEstab_KELPO",
                                                  .onDelete = tfCascade}};
constexpr IndexDecl kS1207_estab_V_S_1_2_00_ix[] = {{.campos = "itensRemun_KELPO", .unico = true}};
constexpr FkDecl kS1207_itperapu_V_S_1_2_00_fk[] = {{.campos = "itensRemun",
                                                     .tabela = "S1207_estab_V_S_1_2_00",
                                                     .referencias = "itensRemun_KELPO",
                                                     .onDelete = tfCascade}};
constexpr FkDecl kS1207_ideper_V_S_1_2_00_fk[] = {{.campos = "idePeriodo",
                                                   .tabela = "S1207_dmdev_V_S_1_2_00",
                                                   .referencias = "idePeriodo_KELPO",
                                                   .onDelete = tfCascade}};
constexpr IndexDecl kS1207_ideper_V_S_1_2_00_ix[] = {{.campos = "ideEstab_KELPO", .unico = true}};
constexpr FkDecl kS1207_estabant_V_S_1_2_00_fk[] = {{.campos = "ideEstab",
                                                     .tabela = "S1207_ideper_V_S_1_2_00",
                                                     .referencias = "ideEstab_KELPO",
                                                     .onDelete = tfCascade}};
constexpr IndexDecl kS1207_estabant_V_S_1_2_00_ix[] = {{.campos = "itensRemun_KELPO", .unico = true}};
constexpr FkDecl kS1207_itperant_V_S_1_2_00_fk[] = {{.campos = "itensRemun",
                                                     .tabela = "S1207_estabant_V_S_1_2_00",
                                                     .referencias = "itensRemun_KELPO",
                                                     .onDelete = tfCascade}};
constexpr TabelaDecl kMontarEstrutura_S1207_0_V_S_1_2_00[] = {
    {.nome = "S1207_V_S_1_2_00",
     .descricao = "Benefícios - Entes Públicos",
     .colunas = kS1207_V_S_1_0_00,
     .indices = kS1207_V_S_1_2_00_ix,
     .controle = schema::ccMestre,
     .origem = "pessoas_processo_esocial",
     .sequencia = "S1207_V_S_1_2_00"},
    {.nome = "S1207_dmdev_V_S_1_2_00",
     .descricao = "Demonstrativos de valores",
     .colunas = kS1207_dmdev_V_S_1_1_00,
     .fks = kS1207_dmdev_V_S_1_2_00_fk,
     .indices = kS1207_dmdev_V_S_1_2_00_ix,
     .controle = schema::ccDetalhe,
     .origem = "pessoas_processo_esocial",
     .sequencia = "S1207_dmdev_V_S_1_2_00"},
    {.nome = "S1207_adv_V_S_1_2_00",
     .descricao = "Identificação dos advogados",
     .colunas = kS1207_adv_V_S_1_1_00,
     .fks = kS1207_adv_V_S_1_2_00_fk,
     .controle = schema::ccDetalhe,
     .origem = "pessoas_processo_esocial",
     .sequencia = "S1207_adv_V_S_1_2_00"},
    {.nome = "S1207_estab_V_S_1_2_00",
     .descricao = "Registro que identifica o estabelecimento",
     .colunas = kS1207_estab_V_S_1_0_00,
     .fks = kS1207_estab_V_S_1_2_00_fk,
     .indices = kS1207_estab_V_S_1_2_00_ix,
     .controle = schema::ccDetalhe,
     .origem = "pessoas_processo_esocial",
     .sequencia = "S1207_estab_V_S_1_2_00"},
    {.nome = "S1207_itperapu_V_S_1_2_00",
     .descricao = "Itens remuneratórios",
     .colunas = kS1207_itperapu_V_S_1_0_00,
     .fks = kS1207_itperapu_V_S_1_2_00_fk,
     .controle = schema::ccDetalhe,
     .origem = "pessoas_processo_esocial",
     .sequencia = "S1207_itperapu_V_S_1_2_00"},
    {.nome = "S1207_ideper_V_S_1_2_00",
     .descricao = "Período ao qual se referem as diferenças",
     .colunas = kS1207_ideper_V_S_1_0_00,
     .fks = kS1207_ideper_V_S_1_2_00_fk,
     .indices = kS1207_ideper_V_S_1_2_00_ix,
     .controle = schema::ccDetalhe,
     .origem = "pessoas_processo_esocial",
     .sequencia = "S1207_ideper_V_S_1_2_00"},
    {.nome = "S1207_estabant_V_S_1_2_00",
     .descricao = "Identifica o estabelecimento ao qual se referem as diferenças de remuneração",
     .colunas = kS1207_estabant_V_S_1_0_00,
     .fks = kS1207_estabant_V_S_1_2_00_fk,
     .indices = kS1207_estabant_V_S_1_2_00_ix,
     .controle = schema::ccDetalhe,
     .origem = "pessoas_processo_esocial",
     .sequencia = "S1207_estabant_V_S_1_2_00"},
    {.nome = "S1207_itperant_V_S_1_2_00",
     .descricao = "Itens remuneratórios",
     .colunas = kS1207_itperant_V_S_1_0_00,
     .fks = kS1207_itperant_V_S_1_2_00_fk,
     .controle = schema::ccDetalhe,
     .origem = "pessoas_processo_esocial",
     .sequencia = "S1207_itperant_V_S_1_2_00"},
};

constexpr IndexDecl kS1207_V_S_1_3_00_ix[] = {{.campos = "dmDev_KELPO", .unico = true}};
constexpr FkDecl kS1207_dmdev_V_S_1_3_00_fk[] = {
    {.campos = "dmDev", .tabela = "S1207_V_S_1_3_00", .referencias = "dmDev_KELPO", .onDelete = tfCascade}};
constexpr IndexDecl kS1207_dmdev_V_S_1_3_00_ix[] = {{.campos = "ideEstab_KELPO", .unico = true},
                                                    {.campos = "idePeriodo_KELPO", .unico = true},
                                                    {.campos = "ideAdv_KELPO", .unico = true}};
constexpr FkDecl kS1207_adv_V_S_1_3_00_fk[] = {{.campos = "ideAdv",
                                                .tabela = "S1207_dmdev_V_S_1_3_00",
                                                .referencias = "ideAdv_KELPO",
                                                .onDelete = tfCascade}};
constexpr FkDecl kS1207_estab_V_S_1_3_00_fk[] = {{.campos = "ideEstab",
                                                  .tabela = "S1207_dmdev_V_S_1_3_00",
                                                  .referencias = "ideEstab_KELPO",
                                                  .onDelete = tfCascade}};
constexpr IndexDecl kS1207_estab_V_S_1_3_00_ix[] = {{.campos = "itensRemun_KELPO", .unico = true}};
constexpr ColunaDecl kS1207_itperapu_V_S_1_3_00[] = {
    {.nome = "itensRemun", .tipo = tcInt, .descricao = "Itens remuneratórios"},
    {.nome = "codRubr", .tipo = tcVarchar, .tamanho = 30, .pai = "itensRemun"},
    {.nome = "ideTabRubr", .tipo = tcVarchar, .tamanho = 8, .pai = "itensRemun"},
    {.nome = "qtdRubr", .tipo = tcDecimal, .tamanho = 12, .precisao = 2, .pai = "itensRemun"},
    {.nome = "fatorRubr", .tipo = tcDecimal, .tamanho = 5, .precisao = 2, .pai = "itensRemun"},
    {.nome = "vrRubr", .tipo = tcDecimal, .tamanho = 14, .precisao = 2, .pai = "itensRemun"},
    {.nome = "indApurIR", .tipo = tcChar, .tamanho = 1, .pai = "itensRemun"},
    {.nome = "descFolha", .tipo = tcInt, .no = tcGrupo, .pai = "itensRemun"},
    {.nome = "tpDesc", .tipo = tcChar, .tamanho = 1, .pai = "descFolha"},
    {.nome = "instFinanc", .tipo = tcVarchar, .tamanho = 3, .pai = "descFolha"},
    {.nome = "nrDoc", .tipo = tcVarchar, .tamanho = 15, .pai = "descFolha"},
    {.nome = "observacao", .tipo = tcVarchar, .tamanho = 255, .pai = "descFolha"},
};

constexpr FkDecl kS1207_itperapu_V_S_1_3_00_fk[] = {{.campos = "itensRemun",
                                                     .tabela = "S1207_estab_V_S_1_3_00",
                                                     .referencias = "itensRemun_KELPO",
                                                     .onDelete = tfCascade}};
constexpr FkDecl kS1207_ideper_V_S_1_3_00_fk[] = {{.campos = "idePeriodo",
                                                   .tabela = "S1207_dmdev_V_S_1_3_00",
                                                   .referencias = "idePeriodo_KELPO",
                                                   .onDelete = tfCascade}};
constexpr IndexDecl kS1207_ideper_V_S_1_3_00_ix[] = {{.campos = "ideEstab_KELPO", .unico = true}};
constexpr FkDecl kS1207_estabant_V_S_1_3_00_fk[] = {{.campos = "ideEstab",
                                                     .tabela = "S1207_ideper_V_S_1_3_00",
                                                     .referencias = "ideEstab_KELPO",
                                                     .onDelete = tfCascade}};
constexpr IndexDecl kS1207_estabant_V_S_1_3_00_ix[] = {{.campos = "itensRemun_KELPO", .unico = true}};
constexpr FkDecl kS1207_itperant_V_S_1_3_00_fk[] = {{.campos = "itensRemun",
                                                     .tabela = "S1207_estabant_V_S_1_3_00",
                                                     .referencias = "itensRemun_KELPO",
                                                     .onDelete = tfCascade}};
constexpr TabelaDecl kMontarEstrutura_S1207_0_V_S_1_3_00[] = {
    {.nome = "S1207_V_S_1_3_00",
     .descricao = "Benefícios - Entes Públicos",
     .colunas = kS1207_V_S_1_0_00,
     .indices = kS1207_V_S_1_3_00_ix,
     .controle = schema::ccMestre,
     .origem = "pessoas_processo_esocial",
     .sequencia = "S1207_V_S_1_3_00"},
    {.nome = "S1207_dmdev_V_S_1_3_00",
     .descricao = "Demonstrativos de valores",
     .colunas = kS1207_dmdev_V_S_1_1_00,
     .fks = kS1207_dmdev_V_S_1_3_00_fk,
     .indices = kS1207_dmdev_V_S_1_3_00_ix,
     .controle = schema::ccDetalhe,
     .origem = "pessoas_processo_esocial",
     .sequencia = "S1207_dmdev_V_S_1_3_00"},
    {.nome = "S1207_adv_V_S_1_3_00",
     .descricao = "Identificação dos advogados",
     .colunas = kS1207_adv_V_S_1_1_00,
     .fks = kS1207_adv_V_S_1_3_00_fk,
     .controle = schema::ccDetalhe,
     .origem = "pessoas_processo_esocial",
     .sequencia = "S1207_adv_V_S_1_3_00"},
    {.nome = "S1207_estab_V_S_1_3_00",
     .descricao = "Registro que identifica o estabelecimento",
     .colunas = kS1207_estab_V_S_1_0_00,
     .fks = kS1207_estab_V_S_1_3_00_fk,
     .indices = kS1207_estab_V_S_1_3_00_ix,
     .controle = schema::ccDetalhe,
     .origem = "pessoas_processo_esocial",
     .sequencia = "S1207_estab_V_S_1_3_00"},
    {.nome = "S1207_itperapu_V_S_1_3_00",
     .descricao = "Itens remuneratórios",
     .colunas = kS1207_itperapu_V_S_1_3_00,
     .fks = kS1207_itperapu_V_S_1_3_00_fk,
     .controle = schema::ccDetalhe,
     .origem = "pessoas_processo_esocial",
     .sequencia = "S1207_itperapu_V_S_1_3_00"},
    {.nome = "S1207_ideper_V_S_1_3_00",
     .descricao = "Período ao qual se referem as diferenças",
     .colunas = kS1207_ideper_V_S_1_0_00,
     .fks = kS1207_ideper_V_S_1_3_00_fk,
     .indices = kS1207_ideper_V_S_1_3_00_ix,
     .controle = schema::ccDetalhe,
     .origem = "pessoas_processo_esocial",
     .sequencia = "S1207_ideper_V_S_1_3_00"},
    {.nome = "S1207_estabant_V_S_1_3_00",
     .descricao = "Identifica o estabelecimento ao qual se referem as diferenças de remuneração",
     .colunas = kS1207_estabant_V_S_1_0_00,
     .fks = kS1207_estabant_V_S_1_3_00_fk,
     .indices = kS1207_estabant_V_S_1_3_00_ix,
     .controle = schema::ccDetalhe,
     .origem = "pessoas_processo_esocial",
     .sequencia = "S1207_estabant_V_S_1_3_00"},
    {.nome = "S1207_itperant_V_S_1_3_00",
     .descricao = "Itens remuneratórios",
     .colunas = kS1207_itperant_V_S_1_0_00,
     .fks = kS1207_itperant_V_S_1_3_00_fk,
     .controle = schema::ccDetalhe,
     .origem = "pessoas_processo_esocial",
     .sequencia = "S1207_itperant_V_S_1_3_00"},
};

}  // namespace

void TEstrutura_eSocial::MontarEstrutura_S1207_0_V_S_1_0_00() {
  declararTabelas(kMontarEstrutura_S1207_0_V_S_1_0_00);
}

void TEstrutura_eSocial::MontarEstrutura_S1207_0_V_S_1_1_00() {
  declararTabelas(kMontarEstrutura_S1207_0_V_S_1_1_00);
}

void TEstrutura_eSocial::MontarEstrutura_S1207_0_V_S_1_2_00() {
  declararTabelas(kMontarEstrutura_S1207_0_V_S_1_2_00);
}

void TEstrutura_eSocial::MontarEstrutura_S1207_0_V_S_1_3_00() {
  declararTabelas(kMontarEstrutura_S1207_0_V_S_1_3_00);
}

}  // namespace kelpo::core::esocial

// Staging tables of event S-1202, one builder per layout.
#include "core/esocial_staging/EstruturaESocial.h"
#include "core/esocial_staging/GruposESocial.h"

namespace kelpo::core::esocial {

using schema::ColunaDecl;
using schema::FkDecl;
using schema::IndexDecl;

namespace {

constexpr ColunaDecl kS1202_V_S_1_0_00[] = {
    {.nome = "eSocial", .tipo = tcInt, .no = tcGrupo},
    {.nome = "evtRmnRPPS", .tipo = tcInt, .no = tcGrupo, .pai = "eSocial"},
    {.nome = "Id", .tipo = tcVarchar, .tamanho = 36, .no = tcAtributo, .pai = "evtRmnRPPS"},
    {.nome = "ideEvento", .tipo = tcInt, .no = tcGrupo, .pai = "evtRmnRPPS"},
    {.nome = "indRetif", .tipo = tcChar, .tamanho = 1, .pai = "ideEvento"},
    {.nome = "nrRecibo", .tipo = tcVarchar, .tamanho = 23, .pai = "ideEvento"},
    {.nome = "indApuracao", .tipo = tcChar, .tamanho = 1, .pai = "ideEvento"},
    {.nome = "perApur", .tipo = tcVarchar, .tamanho = 7, .pai = "ideEvento"},
    {.nome = "tpAmb", .tipo = tcChar, .tamanho = 1, .pai = "ideEvento"},
    {.nome = "procEmi", .tipo = tcVarchar, .tamanho = 2, .valorDefault = "1", .pai = "ideEvento"},
    {.nome = "verProc", .tipo = tcVarchar, .tamanho = 20, .pai = "ideEvento"},
    {.nome = "ideEmpregador", .tipo = tcInt, .no = tcGrupo, .pai = "evtRmnRPPS"},
    {.nome = "tpInsc", .tipo = tcChar, .tamanho = 1, .pai = "ideEmpregador"},
    {.nome = "nrInsc", .tipo = tcVarchar, .tamanho = 14, .pai = "ideEmpregador"},
    {.nome = "ideTrabalhador", .tipo = tcInt, .no = tcGrupo, .pai = "evtRmnRPPS"},
    {.nome = "cpfTrab", .tipo = tcVarchar, .tamanho = 11, .pai = "ideTrabalhador"},
    {.nome = "infoComplem", .tipo = tcInt, .no = tcGrupo, .pai = "ideTrabalhador"},
    {.nome = "nmTrab", .tipo = tcVarchar, .tamanho = 70, .pai = "infoComplem"},
    {.nome = "dtNascto", .tipo = tcDate, .pai = "infoComplem"},
    {.nome = "sucessaoVinc", .tipo = tcInt, .no = tcGrupo, .pai = "infoComplem"},
    {.nome = "tpInsc_KELPO_suc", .tipo = tcChar, .tamanho = 1, .pai = "sucessaoVinc"},
    {.nome = "nrInsc_KELPO_suc", .tipo = tcVarchar, .tamanho = 14, .pai = "sucessaoVinc"},
    {.nome = "matricAnt", .tipo = tcVarchar, .tamanho = 30, .pai = "sucessaoVinc"},
    {.nome = "dtExercicio", .tipo = tcDate, .pai = "sucessaoVinc"},
    {.nome = "observacao", .tipo = tcVarchar, .tamanho = 255, .pai = "sucessaoVinc"},
    {.nome = "dmDev_KELPO", .tipo = tcInt, .no = tcGrupo, .pai = "evtRmnRPPS"},
};

constexpr IndexDecl kS1202_V_S_1_0_00_ix[] = {{.campos = "dmDev_KELPO", .unico = true}};
constexpr ColunaDecl kS1202_dmdev_V_S_1_0_00[] = {
    {.nome = "dmDev", .tipo = tcInt, .descricao = "Demonstrativos de valores"},
    {.nome = "ideDmDev", .tipo = tcVarchar, .tamanho = 30, .pai = "dmDev"},
    {.nome = "codCateg", .tipo = tcChar, .tamanho = 3, .pai = "dmDev"},
    {.nome = "infoPerApur", .tipo = tcInt, .no = tcGrupo, .pai = "dmDev"},
    {.nome = "ideEstab_KELPO", .tipo = tcInt, .no = tcGrupo, .pai = "infoPerApur"},
    {.nome = "infoPerAnt", .tipo = tcInt, .no = tcGrupo, .pai = "dmDev"},
    {.nome = "remunOrgSuc", .tipo = tcChar, .tamanho = 1, .pai = "infoPerAnt"},
    {.nome = "idePeriodo_KELPO", .tipo = tcInt, .no = tcGrupo, .pai = "infoPerAnt"},
};

constexpr FkDecl kS1202_dmdev_V_S_1_0_00_fk[] = {
    {.campos = "dmDev", .tabela = "S1202_V_S_1_0_00", .referencias = "dmDev_KELPO", .onDelete = tfCascade}};
constexpr IndexDecl kS1202_dmdev_V_S_1_0_00_ix[] = {{.campos = "ideEstab_KELPO", .unico = true},
                                                    {.campos = "idePeriodo_KELPO", .unico = true}};
constexpr ColunaDecl kS1202_estab_V_S_1_0_00[] = {
    {.nome = "ideEstab",
     .tipo = tcInt,
     .descricao = "Registro que identifica o Estabelecimento no qual o trabalhador possui remuneração no "
                  "período de apuração"},
    {.nome = "tpInsc", .tipo = tcChar, .tamanho = 1, .pai = "ideEstab"},
    {.nome = "nrInsc", .tipo = tcVarchar, .tamanho = 14, .pai = "ideEstab"},
    {.nome = "remunPerApur_KELPO", .tipo = tcInt, .no = tcGrupo, .pai = "ideEstab"},
};

constexpr FkDecl kS1202_estab_V_S_1_0_00_fk[] = {{.campos = "ideEstab",
                                                  .tabela = "S1202_dmdev_V_S_1_0_00",
                                                  .referencias = "ideEstab_KELPO",
                                                  .onDelete = tfCascade}};
constexpr IndexDecl kS1202_estab_V_S_1_0_00_ix[] = {{.campos = "remunPerApur_KELPO", .unico = true}};
constexpr ColunaDecl kS1202_perapu_V_S_1_0_00[] = {
    {.nome = "remunPerApur", .tipo = tcInt, .descricao = "Remuneração do trabalhador no período de apuração"},
    {.nome = "matricula", .tipo = tcVarchar, .tamanho = 30, .pai = "remunPerApur"},
    {.nome = "itensRemun_KELPO", .tipo = tcInt, .no = tcGrupo, .pai = "remunPerApur"},
};

constexpr FkDecl kS1202_perapu_V_S_1_0_00_fk[] = {{.campos = "remunPerApur",
                                                   .tabela = "S1202_estab_V_S_1_0_00",
                                                   .referencias = "remunPerApur_KELPO",
                                                   .onDelete = tfCascade}};
constexpr IndexDecl kS1202_perapu_V_S_1_0_00_ix[] = {{.campos = "itensRemun_KELPO", .unico = true}};
constexpr ColunaDecl kS1202_itperapu_V_S_1_0_00[] = {
    {.nome = "itensRemun", .tipo = tcInt, .descricao = "Itens remuneratórios"},
    {.nome = "codRubr", .tipo = tcVarchar, .tamanho = 30, .pai = "itensRemun"},
    {.nome = "ideTabRubr", .tipo = tcVarchar, .tamanho = 8, .pai = "itensRemun"},
    {.nome = "qtdRubr", .tipo = tcDecimal, .tamanho = 12, .precisao = 2, .pai = "itensRemun"},
    {.nome = "fatorRubr", .tipo = tcDecimal, .tamanho = 5, .precisao = 2, .pai = "itensRemun"},
    {.nome = "vrRubr", .tipo = tcDecimal, .tamanho = 14, .precisao = 2, .pai = "itensRemun"},
    {.nome = "indApurIR", .tipo = tcChar, .tamanho = 1, .pai = "itensRemun"},
};

constexpr FkDecl kS1202_itperapu_V_S_1_0_00_fk[] = {{.campos = "itensRemun",
                                                     .tabela = "S1202_perapu_V_S_1_0_00",
                                                     .referencias = "itensRemun_KELPO",
                                                     .onDelete = tfCascade}};
constexpr ColunaDecl kS1202_perant_V_S_1_0_00[] = {
    {.nome = "idePeriodo",
     .tipo = tcInt,
     .descricao = "Identificação do período ao qual se referem as diferenças de remuneração."},
    {.nome = "perRef", .tipo = tcVarchar, .tamanho = 7, .pai = "idePeriodo"},
    {.nome = "ideEstab_KELPO", .tipo = tcInt, .no = tcGrupo, .pai = "idePeriodo"},
};

constexpr FkDecl kS1202_perant_V_S_1_0_00_fk[] = {{.campos = "idePeriodo",
                                                   .tabela = "S1202_dmdev_V_S_1_0_00",
                                                   .referencias = "idePeriodo_KELPO",
                                                   .onDelete = tfCascade}};
constexpr IndexDecl kS1202_perant_V_S_1_0_00_ix[] = {{.campos = "ideEstab_KELPO", .unico = true}};
constexpr ColunaDecl kS1202_estabant_V_S_1_0_00[] = {
    {.nome = "ideEstab",
     .tipo = tcInt,
     .descricao = "Identifica o estabelecimento ao qual se referem as diferenças"},
    {.nome = "tpInsc", .tipo = tcChar, .tamanho = 1, .pai = "ideEstab"},
    {.nome = "nrInsc", .tipo = tcVarchar, .tamanho = 14, .pai = "ideEstab"},
    {.nome = "remunPerAnt_KELPO", .tipo = tcInt, .no = tcGrupo, .pai = "ideEstab"},
};

constexpr FkDecl kS1202_estabant_V_S_1_0_00_fk[] = {{.campos = "ideEstab",
                                                     .tabela = "S1202_perant_V_S_1_0_00",
                                                     .referencias = "ideEstab_KELPO",
                                                     .onDelete = tfCascade}};
constexpr IndexDecl kS1202_estabant_V_S_1_0_00_ix[] = {{.campos = "remunPerAnt_KELPO", .unico = true}};
constexpr ColunaDecl kS1202_reperant_V_S_1_0_00[] = {
    {.nome = "remunPerAnt", .tipo = tcInt, .descricao = "Remuneração do trabalhador no período de apuração"},
    {.nome = "matricula", .tipo = tcVarchar, .tamanho = 30, .pai = "remunPerAnt"},
    {.nome = "itensRemun_KELPO", .tipo = tcInt, .no = tcGrupo, .pai = "remunPerAnt"},
};

constexpr FkDecl kS1202_reperant_V_S_1_0_00_fk[] = {{.campos = "remunPerAnt",
                                                     .tabela = "S1202_estabant_V_S_1_0_00",
                                                     .referencias = "remunPerAnt_KELPO",
                                                     .onDelete = tfCascade}};
constexpr IndexDecl kS1202_reperant_V_S_1_0_00_ix[] = {{.campos = "itensRemun_KELPO", .unico = true}};
constexpr ColunaDecl kS1202_itperant_V_S_1_0_00[] = {
    {.nome = "itensRemun", .tipo = tcInt, .descricao = "Itens remuneratórios"},
    {.nome = "codRubr", .tipo = tcVarchar, .tamanho = 30, .pai = "itensRemun"},
    {.nome = "ideTabRubr", .tipo = tcVarchar, .tamanho = 8, .pai = "itensRemun"},
    {.nome = "qtdRubr", .tipo = tcDecimal, .tamanho = 12, .precisao = 2, .pai = "itensRemun"},
    {.nome = "fatorRubr", .tipo = tcDecimal, .tamanho = 5, .precisao = 2, .pai = "itensRemun"},
    {.nome = "vrRubr", .tipo = tcDecimal, .tamanho = 14, .precisao = 2, .pai = "itensRemun"},
    {.nome = "indApurIR", .tipo = tcChar, .tamanho = 1, .pai = "itensRemun"},
};

constexpr FkDecl kS1202_itperant_V_S_1_0_00_fk[] = {{.campos = "itensRemun",
                                                     .tabela = "S1202_reperant_V_S_1_0_00",
                                                     .referencias = "itensRemun_KELPO",
                                                     .onDelete = tfCascade}};
constexpr TabelaDecl kMontarEstrutura_S1202_0_V_S_1_0_00[] = {
    {.nome = "S1202_V_S_1_0_00",
     .descricao = "Remuneração de Servidor vinculado ao Regime Próprio de Previd. Social",
     .colunas = kS1202_V_S_1_0_00,
     .indices = kS1202_V_S_1_0_00_ix,
     .controle = schema::ccMestre,
     .origem = "pessoas_processo_esocial",
     .sequencia = "S1202_V_S_1_0_00"},
    {.nome = "S1202_dmdev_V_S_1_0_00",
     .descricao = "Demonstrativos de valores",
     .colunas = kS1202_dmdev_V_S_1_0_00,
     .fks = kS1202_dmdev_V_S_1_0_00_fk,
     .indices = kS1202_dmdev_V_S_1_0_00_ix,
     .controle = schema::ccDetalhe,
     .origem = "pessoas_processo_esocial",
     .sequencia = "S1202_dmdev_V_S_1_0_00"},
    {.nome = "S1202_estab_V_S_1_0_00",
     .descricao = "Registro que identifica o Estabelecimento no qual o trabalhador possui remuneração no "
                  "período de apuração",
     .colunas = kS1202_estab_V_S_1_0_00,
     .fks = kS1202_estab_V_S_1_0_00_fk,
     .indices = kS1202_estab_V_S_1_0_00_ix,
     .controle = schema::ccDetalhe,
     .origem = "pessoas_processo_esocial",
     .sequencia = "S1202_estab_V_S_1_0_00"},
    {.nome = "S1202_perapu_V_S_1_0_00",
     .descricao = "Remuneração do trabalhador no período de apuração",
     .colunas = kS1202_perapu_V_S_1_0_00,
     .fks = kS1202_perapu_V_S_1_0_00_fk,
     .indices = kS1202_perapu_V_S_1_0_00_ix,
     .controle = schema::ccDetalhe,
     .origem = "pessoas_processo_esocial",
     .sequencia = "S1202_perapu_V_S_1_0_00"},
    {.nome = "S1202_itperapu_V_S_1_0_00",
     .descricao = "Itens remuneratórios",
     .colunas = kS1202_itperapu_V_S_1_0_00,
     .fks = kS1202_itperapu_V_S_1_0_00_fk,
     .controle = schema::ccDetalhe,
     .origem = "pessoas_processo_esocial",
     .sequencia = "S1202_itperapu_V_S_1_0_00"},
    {.nome = "S1202_perant_V_S_1_0_00",
     .descricao = "Identificação do período ao qual se referem as diferenças de remuneração.",
     .colunas = kS1202_perant_V_S_1_0_00,
     .fks = kS1202_perant_V_S_1_0_00_fk,
     .indices = kS1202_perant_V_S_1_0_00_ix,
     .controle = schema::ccDetalhe,
     .origem = "pessoas_processo_esocial",
     .sequencia = "S1202_perant_V_S_1_0_00"},
    {.nome = "S1202_estabant_V_S_1_0_00",
     .descricao = "Identifica o estabelecimento ao qual se referem as diferenças",
     .colunas = kS1202_estabant_V_S_1_0_00,
     .fks = kS1202_estabant_V_S_1_0_00_fk,
     .indices = kS1202_estabant_V_S_1_0_00_ix,
     .controle = schema::ccDetalhe,
     .origem = "pessoas_processo_esocial",
     .sequencia = "S1202_estabant_V_S_1_0_00"},
    {.nome = "S1202_reperant_V_S_1_0_00",
     .descricao = "Remuneração do trabalhador no período de apuração",
     .colunas = kS1202_reperant_V_S_1_0_00,
     .fks = kS1202_reperant_V_S_1_0_00_fk,
     .indices = kS1202_reperant_V_S_1_0_00_ix,
     .controle = schema::ccDetalhe,
     .origem = "pessoas_processo_esocial",
     .sequencia = "S1202_reperant_V_S_1_0_00"},
    {.nome = "S1202_itperant_V_S_1_0_00",
     .descricao = "Itens remuneratórios",
     .colunas = kS1202_itperant_V_S_1_0_00,
     .fks = kS1202_itperant_V_S_1_0_00_fk,
     .controle = schema::ccDetalhe,
     .origem = "pessoas_processo_esocial",
     .sequencia = "S1202_itperant_V_S_1_0_00"},
};

constexpr ColunaDecl kS1202_V_S_1_1_00[] = {
    {.nome = "eSocial", .tipo = tcInt, .no = tcGrupo},
    {.nome = "evtRmnRPPS", .tipo = tcInt, .no = tcGrupo, .pai = "eSocial"},
    {.nome = "Id", .tipo = tcVarchar, .tamanho = 36, .no = tcAtributo, .pai = "evtRmnRPPS"},
    {.nome = "ideEvento", .tipo = tcInt, .no = tcGrupo, .pai = "evtRmnRPPS"},
    {.nome = "indRetif", .tipo = tcChar, .tamanho = 1, .pai = "ideEvento"},
    {.nome = "nrRecibo", .tipo = tcVarchar, .tamanho = 23, .pai = "ideEvento"},
    {.nome = "indApuracao", .tipo = tcChar, .tamanho = 1, .pai = "ideEvento"},
    {.nome = "perApur", .tipo = tcVarchar, .tamanho = 7, .pai = "ideEvento"},
    {.nome = "tpAmb", .tipo = tcChar, .tamanho = 1, .pai = "ideEvento"},
    {.nome = "procEmi", .tipo = tcVarchar, .tamanho = 2, .valorDefault = "1", .pai = "ideEvento"},
    {.nome = "verProc", .tipo = tcVarchar, .tamanho = 20, .pai = "ideEvento"},
    {.nome = "ideEmpregador", .tipo = tcInt, .no = tcGrupo, .pai = "evtRmnRPPS"},
    {.nome = "tpInsc", .tipo = tcChar, .tamanho = 1, .pai = "ideEmpregador"},
    {.nome = "nrInsc", .tipo = tcVarchar, .tamanho = 14, .pai = "ideEmpregador"},
    {.nome = "ideTrabalhador", .tipo = tcInt, .no = tcGrupo, .pai = "evtRmnRPPS"},
    {.nome = "cpfTrab", .tipo = tcVarchar, .tamanho = 11, .pai = "ideTrabalhador"},
    {.nome = "infoComplem", .tipo = tcInt, .no = tcGrupo, .pai = "ideTrabalhador"},
    {.nome = "nmTrab", .tipo = tcVarchar, .tamanho = 70, .pai = "infoComplem"},
    {.nome = "dtNascto", .tipo = tcDate, .pai = "infoComplem"},
    {.nome = "sucessaoVinc", .tipo = tcInt, .no = tcGrupo, .pai = "infoComplem"},
    {.nome = "cnpjOrgaoAnt", .tipo = tcVarchar, .tamanho = 14, .pai = "sucessaoVinc"},
    {.nome = "matricAnt", .tipo = tcVarchar, .tamanho = 30, .pai = "sucessaoVinc"},
    {.nome = "dtExercicio", .tipo = tcDate, .pai = "sucessaoVinc"},
    {.nome = "observacao", .tipo = tcVarchar, .tamanho = 255, .pai = "sucessaoVinc"},
    {.nome = "dmDev_KELPO", .tipo = tcInt, .no = tcGrupo, .pai = "evtRmnRPPS"},
};

constexpr IndexDecl kS1202_V_S_1_1_00_ix[] = {{.campos = "dmDev_KELPO", .unico = true}};
constexpr auto kS1202_dmdev_V_S_1_1_00 = schema::colunas(
    {
        {.nome = "dmDev", .tipo = tcInt, .descricao = "Demonstrativos de valores"},
        {.nome = "ideDmDev", .tipo = tcVarchar, .tamanho = 30, .pai = "dmDev"},
        {.nome = "codCateg", .tipo = tcChar, .tamanho = 3, .pai = "dmDev"},
        {.nome = "indRRA", .tipo = tcChar, .tamanho = 1, .pai = "dmDev"},
    },
    kInfoRRA,
    {
        {.nome = "infoPerApur", .tipo = tcInt, .no = tcGrupo, .pai = "dmDev"},
        {.nome = "ideEstab_KELPO", .tipo = tcInt, .no = tcGrupo, .pai = "infoPerApur"},
        {.nome = "infoPerAnt", .tipo = tcInt, .no = tcGrupo, .pai = "dmDev"},
        {.nome = "remunOrgSuc", .tipo = tcChar, .tamanho = 1, .pai = "infoPerAnt"},
        {.nome = "idePeriodo_KELPO", .tipo = tcInt, .no = tcGrupo, .pai = "infoPerAnt"},
    });

constexpr FkDecl kS1202_dmdev_V_S_1_1_00_fk[] = {
    {.campos = "dmDev", .tabela = "S1202_V_S_1_1_00", .referencias = "dmDev_KELPO", .onDelete = tfCascade}};
constexpr IndexDecl kS1202_dmdev_V_S_1_1_00_ix[] = {{.campos = "ideEstab_KELPO", .unico = true},
                                                    {.campos = "idePeriodo_KELPO", .unico = true},
                                                    {.campos = "ideAdv_KELPO", .unico = true}};
constexpr ColunaDecl kS1202_adv_V_S_1_1_00[] = {
    {.nome = "ideAdv", .tipo = tcInt, .descricao = "Identificação dos advogados"},
    {.nome = "tpInsc", .tipo = tcChar, .tamanho = 1, .pai = "ideAdv"},
    {.nome = "nrInsc", .tipo = tcVarchar, .tamanho = 14, .pai = "ideAdv"},
    {.nome = "vlrAdv", .tipo = tcDecimal, .tamanho = 14, .precisao = 2, .pai = "ideAdv"},
};

constexpr FkDecl kS1202_adv_V_S_1_1_00_fk[] = {{.campos = "ideAdv",
                                                .tabela = "S1202_dmdev_V_S_1_1_00",
                                                .referencias = "ideAdv_KELPO",
                                                .onDelete = tfCascade}};
constexpr FkDecl kS1202_estab_V_S_1_1_00_fk[] = {{.campos = "ideEstab",
                                                  .tabela = "S1202_dmdev_V_S_1_1_00",
                                                  .referencias = "ideEstab_KELPO",
                                                  .onDelete = tfCascade}};
constexpr IndexDecl kS1202_estab_V_S_1_1_00_ix[] = {{.campos = "remunPerApur_KELPO", .unico = true}};
constexpr FkDecl kS1202_perapu_V_S_1_1_00_fk[] = {{.campos = "remunPerApur",
                                                   .tabela = "S1202_estab_V_S_1_1_00",
                                                   .referencias = "remunPerApur_KELPO",
                                                   .onDelete = tfCascade}};
constexpr IndexDecl kS1202_perapu_V_S_1_1_00_ix[] = {{.campos = "itensRemun_KELPO", .unico = true}};
constexpr FkDecl kS1202_itperapu_V_S_1_1_00_fk[] = {{.campos = "itensRemun",
                                                     .tabela = "S1202_perapu_V_S_1_1_00",
                                                     .referencias = "itensRemun_KELPO",
                                                     .onDelete = tfCascade}};
constexpr FkDecl kS1202_perant_V_S_1_1_00_fk[] = {{.campos = "idePeriodo",
                                                   .tabela = "S1202_dmdev_V_S_1_1_00",
                                                   .referencias = "idePeriodo_KELPO",
                                                   .onDelete = tfCascade}};
constexpr IndexDecl kS1202_perant_V_S_1_1_00_ix[] = {{.campos = "ideEstab_KELPO", .unico = true}};
constexpr FkDecl kS1202_estabant_V_S_1_1_00_fk[] = {{.campos = "ideEstab",
                                                     .tabela = "S1202_perant_V_S_1_1_00",
                                                     .referencias = "ideEstab_KELPO",
                                                     .onDelete = tfCascade}};
constexpr IndexDecl kS1202_estabant_V_S_1_1_00_ix[] = {{.campos = "remunPerAnt_KELPO", .unico = true}};
constexpr FkDecl kS1202_reperant_V_S_1_1_00_fk[] = {{.campos = "remunPerAnt",
                                                     .tabela = "S1202_estabant_V_S_1_1_00",
                                                     .referencias = "remunPerAnt_KELPO",
                                                     .onDelete = tfCascade}};
constexpr IndexDecl kS1202_reperant_V_S_1_1_00_ix[] = {{.campos = "itensRemun_KELPO", .unico = true}};
constexpr FkDecl kS1202_itperant_V_S_1_1_00_fk[] = {{.campos = "itensRemun",
                                                     .tabela = "S1202_reperant_V_S_1_1_00",
                                                     .referencias = "itensRemun_KELPO",
                                                     .onDelete = tfCascade}};
constexpr TabelaDecl kMontarEstrutura_S1202_0_V_S_1_1_00[] = {
    {.nome = "S1202_V_S_1_1_00",
     .descricao = "Remuneração de Servidor vinculado ao Regime Próprio de Previd. Social",
     .colunas = kS1202_V_S_1_1_00,
     .indices = kS1202_V_S_1_1_00_ix,
     .controle = schema::ccMestre,
     .origem = "pessoas_processo_esocial",
     .sequencia = "S1202_V_S_1_1_00"},
    {.nome = "S1202_dmdev_V_S_1_1_00",
     .descricao = "Demonstrativos de valores",
     .colunas = kS1202_dmdev_V_S_1_1_00,
     .fks = kS1202_dmdev_V_S_1_1_00_fk,
     .indices = kS1202_dmdev_V_S_1_1_00_ix,
     .controle = schema::ccDetalhe,
     .origem = "pessoas_processo_esocial",
     .sequencia = "S1202_dmdev_V_S_1_1_00"},
    {.nome = "S1202_adv_V_S_1_1_00",
     .descricao = "Identificação dos advogados",
     .colunas = kS1202_adv_V_S_1_1_00,
     .fks = kS1202_adv_V_S_1_1_00_fk,
     .controle = schema::ccDetalhe,
     .origem = "pessoas_processo_esocial",
     .sequencia = "S1202_adv_V_S_1_1_00"},
    {.nome = "S1202_estab_V_S_1_1_00",
     .descricao = "Registro que identifica o Estabelecimento no qual o trabalhador possui remuneração no "
                  "período de apuração",
     .colunas = kS1202_estab_V_S_1_0_00,
     .fks = kS1202_estab_V_S_1_1_00_fk,
     .indices = kS1202_estab_V_S_1_1_00_ix,
     .controle = schema::ccDetalhe,
     .origem = "pessoas_processo_esocial",
     .sequencia = "S1202_estab_V_S_1_1_00"},
    {.nome = "S1202_perapu_V_S_1_1_00",
     .descricao = "Remuneração do trabalhador no período de apuração",
     .colunas = kS1202_perapu_V_S_1_0_00,
     .fks = kS1202_perapu_V_S_1_1_00_fk,
     .indices = kS1202_perapu_V_S_1_1_00_ix,
     .controle = schema::ccDetalhe,
     .origem = "pessoas_processo_esocial",
     .sequencia = "S1202_perapu_V_S_1_1_00"},
    {.nome = "S1202_itperapu_V_S_1_1_00",
     .descricao = "Itens remuneratórios",
     .colunas = kS1202_itperapu_V_S_1_0_00,
     .fks = kS1202_itperapu_V_S_1_1_00_fk,
     .controle = schema::ccDetalhe,
     .origem = "pessoas_processo_esocial",
     .sequencia = "S1202_itperapu_V_S_1_1_00"},
    {.nome = "S1202_perant_V_S_1_1_00",
     .descricao = "Identificação do período ao qual se referem as diferenças de remuneração.",
     .colunas = kS1202_perant_V_S_1_0_00,
     .fks = kS1202_perant_V_S_1_1_00_fk,
     .indices = kS1202_perant_V_S_1_1_00_ix,
     .controle = schema::ccDetalhe,
     .origem = "pessoas_processo_esocial",
     .sequencia = "S1202_perant_V_S_1_1_00"},
    {.nome = "S1202_estabant_V_S_1_1_00",
     .descricao = "Identifica o estabelecimento ao qual se referem as diferenças",
     .colunas = kS1202_estabant_V_S_1_0_00,
     .fks = kS1202_estabant_V_S_1_1_00_fk,
     .indices = kS1202_estabant_V_S_1_1_00_ix,
     .controle = schema::ccDetalhe,
     .origem = "pessoas_processo_esocial",
     .sequencia = "S1202_estabant_V_S_1_1_00"},
    {.nome = "S1202_reperant_V_S_1_1_00",
     .descricao = "Remuneração do trabalhador no período de apuração",
     .colunas = kS1202_reperant_V_S_1_0_00,
     .fks = kS1202_reperant_V_S_1_1_00_fk,
     .indices = kS1202_reperant_V_S_1_1_00_ix,
     .controle = schema::ccDetalhe,
     .origem = "pessoas_processo_esocial",
     .sequencia = "S1202_reperant_V_S_1_1_00"},
    {.nome = "S1202_itperant_V_S_1_1_00",
     .descricao = "Itens remuneratórios",
     .colunas = kS1202_itperant_V_S_1_0_00,
     .fks = kS1202_itperant_V_S_1_1_00_fk,
     .controle = schema::ccDetalhe,
     .origem = "pessoas_processo_esocial",
     .sequencia = "S1202_itperant_V_S_1_1_00"},
};

constexpr IndexDecl kS1202_V_S_1_2_00_ix[] = {{.campos = "dmDev_KELPO", .unico = true}};
constexpr FkDecl kS1202_dmdev_V_S_1_2_00_fk[] = {
    {.campos = "dmDev", .tabela = "S1202_V_S_1_2_00", .referencias = "dmDev_KELPO", .onDelete = tfCascade}};
constexpr IndexDecl kS1202_dmdev_V_S_1_2_00_ix[] = {{.campos = "ideEstab_KELPO", .unico = true},
                                                    {.campos = "idePeriodo_KELPO", .unico = true},
                                                    {.campos = "ideAdv_KELPO", .unico = true}};
constexpr FkDecl kS1202_adv_V_S_1_2_00_fk[] = {{.campos = "ideAdv",
                                                .tabela = "S1202_dmdev_V_S_1_2_00",
                                                .referencias = "ideAdv_KELPO",
                                                .onDelete = tfCascade}};
constexpr FkDecl kS1202_estab_V_S_1_2_00_fk[] = {{.campos = "ideEstab",
                                                  .tabela = "S1202_dmdev_V_S_1_2_00",
                                                  .referencias = "ideEstab_KELPO",
                                                  .onDelete = tfCascade}};
constexpr IndexDecl kS1202_estab_V_S_1_2_00_ix[] = {{.campos = "remunPerApur_KELPO", .unico = true}};
constexpr FkDecl kS1202_perapu_V_S_1_2_00_fk[] = {{.campos = "remunPerApur",
                                                   .tabela = "S1202_estab_V_S_1_2_00",
                                                   .referencias = "remunPerApur_KELPO",
                                                   .onDelete = tfCascade}};
constexpr IndexDecl kS1202_perapu_V_S_1_2_00_ix[] = {{.campos = "itensRemun_KELPO", .unico = true}};
constexpr FkDecl kS1202_itperapu_V_S_1_2_00_fk[] = {{.campos = "itensRemun",
                                                     .tabela = "S1202_perapu_V_S_1_2_00",
                                                     .referencias = "itensRemun_KELPO",
                                                     .onDelete = tfCascade}};
constexpr FkDecl kS1202_perant_V_S_1_2_00_fk[] = {{.campos = "idePeriodo",
                                                   .tabela = "S1202_dmdev_V_S_1_2_00",
                                                   .referencias = "idePeriodo_KELPO",
                                                   .onDelete = tfCascade}};
constexpr IndexDecl kS1202_perant_V_S_1_2_00_ix[] = {{.campos = "ideEstab_KELPO", .unico = true}};
constexpr FkDecl kS1202_estabant_V_S_1_2_00_fk[] = {{.campos = "ideEstab",
                                                     .tabela = "S1202_perant_V_S_1_2_00",
                                                     .referencias = "ideEstab_KELPO",
                                                     .onDelete = tfCascade}};
constexpr IndexDecl kS1202_estabant_V_S_1_2_00_ix[] = {{.campos = "remunPerAnt_KELPO", .unico = true}};
constexpr FkDecl kS1202_reperant_V_S_1_2_00_fk[] = {{.campos = "remunPerAnt",
                                                     .tabela = "S1202_estabant_V_S_1_2_00",
                                                     .referencias = "remunPerAnt_KELPO",
                                                     .onDelete = tfCascade}};
constexpr IndexDecl kS1202_reperant_V_S_1_2_00_ix[] = {{.campos = "itensRemun_KELPO", .unico = true}};
constexpr FkDecl kS1202_itperant_V_S_1_2_00_fk[] = {{.campos = "itensRemun",
                                                     .tabela = "S1202_reperant_V_S_1_2_00",
                                                     .referencias = "itensRemun_KELPO",
                                                     .onDelete = tfCascade}};
constexpr TabelaDecl kMontarEstrutura_S1202_0_V_S_1_2_00[] = {
    {.nome = "S1202_V_S_1_2_00",
     .descricao = "Remuneração de Servidor vinculado ao Regime Próprio de Previd. Social",
     .colunas = kS1202_V_S_1_1_00,
     .indices = kS1202_V_S_1_2_00_ix,
     .controle = schema::ccMestre,
     .origem = "pessoas_processo_esocial",
     .sequencia = "S1202_V_S_1_2_00"},
    {.nome = "S1202_dmdev_V_S_1_2_00",
     .descricao = "Demonstrativos de valores",
     .colunas = kS1202_dmdev_V_S_1_1_00,
     .fks = kS1202_dmdev_V_S_1_2_00_fk,
     .indices = kS1202_dmdev_V_S_1_2_00_ix,
     .controle = schema::ccDetalhe,
     .origem = "pessoas_processo_esocial",
     .sequencia = "S1202_dmdev_V_S_1_2_00"},
    {.nome = "S1202_adv_V_S_1_2_00",
     .descricao = "Identificação dos advogados",
     .colunas = kS1202_adv_V_S_1_1_00,
     .fks = kS1202_adv_V_S_1_2_00_fk,
     .controle = schema::ccDetalhe,
     .origem = "pessoas_processo_esocial",
     .sequencia = "S1202_adv_V_S_1_2_00"},
    {.nome = "S1202_estab_V_S_1_2_00",
     .descricao = "Registro que identifica o Estabelecimento no qual o trabalhador possui remuneração no "
                  "período de apuração",
     .colunas = kS1202_estab_V_S_1_0_00,
     .fks = kS1202_estab_V_S_1_2_00_fk,
     .indices = kS1202_estab_V_S_1_2_00_ix,
     .controle = schema::ccDetalhe,
     .origem = "pessoas_processo_esocial",
     .sequencia = "S1202_estab_V_S_1_2_00"},
    {.nome = "S1202_perapu_V_S_1_2_00",
     .descricao = "Remuneração do trabalhador no período de apuração",
     .colunas = kS1202_perapu_V_S_1_0_00,
     .fks = kS1202_perapu_V_S_1_2_00_fk,
     .indices = kS1202_perapu_V_S_1_2_00_ix,
     .controle = schema::ccDetalhe,
     .origem = "pessoas_processo_esocial",
     .sequencia = "S1202_perapu_V_S_1_2_00"},
    {.nome = "S1202_itperapu_V_S_1_2_00",
     .descricao = "Itens remuneratórios",
     .colunas = kS1202_itperapu_V_S_1_0_00,
     .fks = kS1202_itperapu_V_S_1_2_00_fk,
     .controle = schema::ccDetalhe,
     .origem = "pessoas_processo_esocial",
     .sequencia = "S1202_itperapu_V_S_1_2_00"},
    {.nome = "S1202_perant_V_S_1_2_00",
     .descricao = "Identificação do período ao qual se referem as diferenças de remuneração.",
     .colunas = kS1202_perant_V_S_1_0_00,
     .fks = kS1202_perant_V_S_1_2_00_fk,
     .indices = kS1202_perant_V_S_1_2_00_ix,
     .controle = schema::ccDetalhe,
     .origem = "pessoas_processo_esocial",
     .sequencia = "S1202_perant_V_S_1_2_00"},
    {.nome = "S1202_estabant_V_S_1_2_00",
     .descricao = "Identifica o estabelecimento ao qual se referem as diferenças",
     .colunas = kS1202_estabant_V_S_1_0_00,
     .fks = kS1202_estabant_V_S_1_2_00_fk,
     .indices = kS1202_estabant_V_S_1_2_00_ix,
     .controle = schema::ccDetalhe,
     .origem = "pessoas_processo_esocial",
     .sequencia = "S1202_estabant_V_S_1_2_00"},
    {.nome = "S1202_reperant_V_S_1_2_00",
     .descricao = "Remuneração do trabalhador no período de apuração",
     .colunas = kS1202_reperant_V_S_1_0_00,
     .fks = kS1202_reperant_V_S_1_2_00_fk,
     .indices = kS1202_reperant_V_S_1_2_00_ix,
     .controle = schema::ccDetalhe,
     .origem = "pessoas_processo_esocial",
     .sequencia = "S1202_reperant_V_S_1_2_00"},
    {.nome = "S1202_itperant_V_S_1_2_00",
     .descricao = "Itens remuneratórios",
     .colunas = kS1202_itperant_V_S_1_0_00,
     .fks = kS1202_itperant_V_S_1_2_00_fk,
     .controle = schema::ccDetalhe,
     .origem = "pessoas_processo_esocial",
     .sequencia = "S1202_itperant_V_S_1_2_00"},
};

constexpr IndexDecl kS1202_V_S_1_3_00_ix[] = {{.campos = "dmDev_KELPO", .unico = true}};
constexpr FkDecl kS1202_dmdev_V_S_1_3_00_fk[] = {
    {.campos = "dmDev", .tabela = "S1202_V_S_1_3_00", .referencias = "dmDev_KELPO", .onDelete = tfCascade}};
constexpr IndexDecl kS1202_dmdev_V_S_1_3_00_ix[] = {{.campos = "ideEstab_KELPO", .unico = true},
                                                    {.campos = "idePeriodo_KELPO", .unico = true},
                                                    {.campos = "ideAdv_KELPO", .unico = true}};
constexpr FkDecl kS1202_adv_V_S_1_3_00_fk[] = {{.campos = "ideAdv",
                                                .tabela = "S1202_dmdev_V_S_1_3_00",
                                                .referencias = "ideAdv_KELPO",
                                                .onDelete = tfCascade}};
constexpr FkDecl kS1202_estab_V_S_1_3_00_fk[] = {{.campos = "ideEstab",
                                                  .tabela = "S1202_dmdev_V_S_1_3_00",
                                                  .referencias = "ideEstab_KELPO",
                                                  .onDelete = tfCascade}};
constexpr IndexDecl kS1202_estab_V_S_1_3_00_ix[] = {{.campos = "remunPerApur_KELPO", .unico = true}};
constexpr FkDecl kS1202_perapu_V_S_1_3_00_fk[] = {{.campos = "remunPerApur",
                                                   .tabela = "S1202_estab_V_S_1_3_00",
                                                   .referencias = "remunPerApur_KELPO",
                                                   .onDelete = tfCascade}};
constexpr IndexDecl kS1202_perapu_V_S_1_3_00_ix[] = {{.campos = "itensRemun_KELPO", .unico = true}};
constexpr ColunaDecl kS1202_itperapu_V_S_1_3_00[] = {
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

constexpr FkDecl kS1202_itperapu_V_S_1_3_00_fk[] = {{.campos = "itensRemun",
                                                     .tabela = "S1202_perapu_V_S_1_3_00",
                                                     .referencias = "itensRemun_KELPO",
                                                     .onDelete = tfCascade}};
constexpr FkDecl kS1202_perant_V_S_1_3_00_fk[] = {{.campos = "idePeriodo",
                                                   .tabela = "S1202_dmdev_V_S_1_3_00",
                                                   .referencias = "idePeriodo_KELPO",
                                                   .onDelete = tfCascade}};
constexpr IndexDecl kS1202_perant_V_S_1_3_00_ix[] = {{.campos = "ideEstab_KELPO", .unico = true}};
constexpr FkDecl kS1202_estabant_V_S_1_3_00_fk[] = {{.campos = "ideEstab",
                                                     .tabela = "S1202_perant_V_S_1_3_00",
                                                     .referencias = "ideEstab_KELPO",
                                                     .onDelete = tfCascade}};
constexpr IndexDecl kS1202_estabant_V_S_1_3_00_ix[] = {{.campos = "remunPerAnt_KELPO", .unico = true}};
constexpr FkDecl kS1202_reperant_V_S_1_3_00_fk[] = {{.campos = "remunPerAnt",
                                                     .tabela = "S1202_estabant_V_S_1_3_00",
                                                     .referencias = "remunPerAnt_KELPO",
                                                     .onDelete = tfCascade}};
constexpr IndexDecl kS1202_reperant_V_S_1_3_00_ix[] = {{.campos = "itensRemun_KELPO", .unico = true}};
constexpr FkDecl kS1202_itperant_V_S_1_3_00_fk[] = {{.campos = "itensRemun",
                                                     .tabela = "S1202_reperant_V_S_1_3_00",
                                                     .referencias = "itensRemun_KELPO",
                                                     .onDelete = tfCascade}};
constexpr TabelaDecl kMontarEstrutura_S1202_0_V_S_1_3_00[] = {
    {.nome = "S1202_V_S_1_3_00",
     .descricao = "Remuneração de Servidor vinculado ao Regime Próprio de Previd. Social",
     .colunas = kS1202_V_S_1_1_00,
     .indices = kS1202_V_S_1_3_00_ix,
     .controle = schema::ccMestre,
     .origem = "pessoas_processo_esocial",
     .sequencia = "S1202_V_S_1_3_00"},
    {.nome = "S1202_dmdev_V_S_1_3_00",
     .descricao = "Demonstrativos de valores",
     .colunas = kS1202_dmdev_V_S_1_1_00,
     .fks = kS1202_dmdev_V_S_1_3_00_fk,
     .indices = kS1202_dmdev_V_S_1_3_00_ix,
     .controle = schema::ccDetalhe,
     .origem = "pessoas_processo_esocial",
     .sequencia = "S1202_dmdev_V_S_1_3_00"},
    {.nome = "S1202_adv_V_S_1_3_00",
     .descricao = "Identificação dos advogados",
     .colunas = kS1202_adv_V_S_1_1_00,
     .fks = kS1202_adv_V_S_1_3_00_fk,
     .controle = schema::ccDetalhe,
     .origem = "pessoas_processo_esocial",
     .sequencia = "S1202_adv_V_S_1_3_00"},
    {.nome = "S1202_estab_V_S_1_3_00",
     .descricao = "Registro que identifica o Estabelecimento no qual o trabalhador possui remuneração no "
                  "período de apuração",
     .colunas = kS1202_estab_V_S_1_0_00,
     .fks = kS1202_estab_V_S_1_3_00_fk,
     .indices = kS1202_estab_V_S_1_3_00_ix,
     .controle = schema::ccDetalhe,
     .origem = "pessoas_processo_esocial",
     .sequencia = "S1202_estab_V_S_1_3_00"},
    {.nome = "S1202_perapu_V_S_1_3_00",
     .descricao = "Remuneração do trabalhador no período de apuração",
     .colunas = kS1202_perapu_V_S_1_0_00,
     .fks = kS1202_perapu_V_S_1_3_00_fk,
     .indices = kS1202_perapu_V_S_1_3_00_ix,
     .controle = schema::ccDetalhe,
     .origem = "pessoas_processo_esocial",
     .sequencia = "S1202_perapu_V_S_1_3_00"},
    {.nome = "S1202_itperapu_V_S_1_3_00",
     .descricao = "Itens remuneratórios",
     .colunas = kS1202_itperapu_V_S_1_3_00,
     .fks = kS1202_itperapu_V_S_1_3_00_fk,
     .controle = schema::ccDetalhe,
     .origem = "pessoas_processo_esocial",
     .sequencia = "S1202_itperapu_V_S_1_3_00"},
    {.nome = "S1202_perant_V_S_1_3_00",
     .descricao = "Identificação do período ao qual se referem as diferenças de remuneração.",
     .colunas = kS1202_perant_V_S_1_0_00,
     .fks = kS1202_perant_V_S_1_3_00_fk,
     .indices = kS1202_perant_V_S_1_3_00_ix,
     .controle = schema::ccDetalhe,
     .origem = "pessoas_processo_esocial",
     .sequencia = "S1202_perant_V_S_1_3_00"},
    {.nome = "S1202_estabant_V_S_1_3_00",
     .descricao = "Identifica o estabelecimento ao qual se referem as diferenças",
     .colunas = kS1202_estabant_V_S_1_0_00,
     .fks = kS1202_estabant_V_S_1_3_00_fk,
     .indices = kS1202_estabant_V_S_1_3_00_ix,
     .controle = schema::ccDetalhe,
     .origem = "pessoas_processo_esocial",
     .sequencia = "S1202_estabant_V_S_1_3_00"},
    {.nome = "S1202_reperant_V_S_1_3_00",
     .descricao = "Remuneração do trabalhador no período de apuração",
     .colunas = kS1202_reperant_V_S_1_0_00,
     .fks = kS1202_reperant_V_S_1_3_00_fk,
     .indices = kS1202_reperant_V_S_1_3_00_ix,
     .controle = schema::ccDetalhe,
     .origem = "pessoas_processo_esocial",
     .sequencia = "S1202_reperant_V_S_1_3_00"},
    {.nome = "S1202_itperant_V_S_1_3_00",
     .descricao = "Itens remuneratórios",
     .colunas = kS1202_itperant_V_S_1_0_00,
     .fks = kS1202_itperant_V_S_1_3_00_fk,
     .controle = schema::ccDetalhe,
     .origem = "pessoas_processo_esocial",
     .sequencia = "S1202_itperant_V_S_1_3_00"},
};

}  // namespace

void TEstrutura_eSocial::MontarEstrutura_S1202_0_V_S_1_0_00() {
  declararTabelas(kMontarEstrutura_S1202_0_V_S_1_0_00);
}

void TEstrutura_eSocial::MontarEstrutura_S1202_0_V_S_1_1_00() {
  declararTabelas(kMontarEstrutura_S1202_0_V_S_1_1_00);
}

void TEstrutura_eSocial::MontarEstrutura_S1202_0_V_S_1_2_00() {
  declararTabelas(kMontarEstrutura_S1202_0_V_S_1_2_00);
}

void TEstrutura_eSocial::MontarEstrutura_S1202_0_V_S_1_3_00() {
  declararTabelas(kMontarEstrutura_S1202_0_V_S_1_3_00);
}

}  // namespace kelpo::core::esocial

#include "core/schema/payroll/DeclaracaoFolha.h"

namespace kelpo::core::schema {

namespace {

constexpr ColunaDecl colunasFpLoteDiferencaSalarial[] = {
    {.nome = "ID", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID"},
    {.nome = "nomeLote",
     .tipo = tcVarchar,
     .tamanho = 100,
     .nulo = tcNotNull,
     .descricao = "Nome do lote de diferença salarial"},
    {.nome = "filtroHierarquia", .tipo = tcText, .descricao = "Filtros hierarquias"},
    {.nome = "filtroDepartamentos", .tipo = tcText, .descricao = "Filtros departamentos"},
    {.nome = "filtroSindicato", .tipo = tcText, .descricao = "Filtros sindicatos"},
    {.nome = "filtroCargo", .tipo = tcText, .descricao = "Filtros cargos"},
    {.nome = "filtroFuncao", .tipo = tcText, .descricao = "Filtros funcções"},
    {.nome = "filtroGrupoPagamento", .tipo = tcText, .descricao = "Filtros grupos de pagamentos"},
    {.nome = "filtroTipoColaboradores", .tipo = tcVarchar, .tamanho = 30, .descricao = "Filtro tipo pessoas"},
    {.nome = "idFiltro", .tipo = tcInt, .descricao = "ID do filtro personalizado"},
    {.nome = "tipoReajuste",
     .tipo = tcChar,
     .tamanho = 1,
     .nulo = tcNotNull,
     .valorDefault = "P",
     .check = "chk_fp_lote_difSal_tpReaj",
     .put = "putTipoReajuste",
     .descricao = "Tipo do diferença salarial( P - Percentual, V - Valor, A - Automático )"},
    {.nome = "percentual",
     .tipo = tcDecimal,
     .tamanho = 15,
     .precisao = 4,
     .nulo = tcNotNull,
     .valorDefault = "0.0000",
     .descricao = "Percentual para diferença"},
    {.nome = "valor",
     .tipo = tcDecimal,
     .tamanho = 15,
     .precisao = 4,
     .nulo = tcNotNull,
     .valorDefault = "0.0000",
     .descricao = "Valor para diferença"},
    {.nome = "processoCalculo",
     .tipo = tcChar,
     .tamanho = 3,
     .nulo = tcNotNull,
     .valorDefault = "fol",
     .check = "chk_fp_lote_difSal_procCalc",
     .put = "putProcessosFolha",
     .descricao = "Processo de cálculo"},
    {.nome = "mesInicio",
     .tipo = tcInt,
     .nulo = tcNotNull,
     .check = "chk_fp_lote_difSal_mesInicio",
     .put = "putMeses",
     .descricao = "Mês base inicial"},
    {.nome = "anoInicio", .tipo = tcInt, .nulo = tcNotNull, .descricao = "Ano base inicial"},
    {.nome = "mesFim",
     .tipo = tcInt,
     .nulo = tcNotNull,
     .check = "chk_fp_lote_difSal_mesFim",
     .put = "putMeses",
     .descricao = "Mês base final"},
    {.nome = "anoFim", .tipo = tcInt, .nulo = tcNotNull, .descricao = "Ano base final"},
    {.nome = "aplicado",
     .tipo = tcChar,
     .tamanho = 1,
     .nulo = tcNotNull,
     .valorDefault = "0",
     .descricao = "Lote já foi aplicado"},
    {.nome = "colabProc",
     .tipo = tcChar,
     .tamanho = 1,
     .nulo = tcNotNull,
     .valorDefault = "A",
     .check = "chk_fp_lote_difSal_colabProc",
     .put = "putAbrangenciaPessoa",
     .descricao = "Colaboradores do processamento"},
    {.nome = "dataAplicado", .tipo = tcDate, .descricao = "Data de quando foi aplicado"},
};

constexpr FkDecl fksFpLoteDiferencaSalarial[] = {
    {.campos = "idFiltro", .tabela = "filtros", .referencias = "id"},
};

constexpr ColunaDecl colunasFpLoteItensDifSal[] = {
    {.nome = "ID", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID"},
    {.nome = "idPessoa", .tipo = tcInt, .nulo = tcNotNull, .descricao = "ID da pessoa do diferença"},
    {.nome = "idLoteDiferencaSalarial",
     .tipo = tcInt,
     .nulo = tcNotNull,
     .descricao = "ID do lote do diferença"},
    {.nome = "mes", .tipo = tcInt, .nulo = tcNotNull, .descricao = "Mês"},
    {.nome = "ano", .tipo = tcInt, .nulo = tcNotNull, .descricao = "Ano"},
    {.nome = "evento", .tipo = tcChar, .tamanho = 4, .nulo = tcNotNull, .descricao = "Evento diferença"},
    {.nome = "valor", .tipo = tcDecimal, .tamanho = 15, .precisao = 2, .descricao = "Valor"},
    {.nome = "diferenca", .tipo = tcDecimal, .tamanho = 15, .precisao = 2, .descricao = "Diferença"},
    {.nome = "percentual", .tipo = tcDecimal, .tamanho = 15, .precisao = 2, .descricao = "Percentual"},
    {.nome = "usuarioAlterou",
     .tipo = tcChar,
     .tamanho = 1,
     .nulo = tcNotNull,
     .valorDefault = "0",
     .descricao = "Usuário alterou o registro de diferença"},
};

constexpr FkDecl fksFpLoteItensDifSal[] = {
    {.campos = "idPessoa", .tabela = "pessoas", .referencias = "id"},
    {.campos = "idLoteDiferencaSalarial", .tabela = "fp_lote_diferencaSalarial", .referencias = "id"},
    {.campos = "evento", .tabela = "fp_eventos", .referencias = "codigo"},
};

constexpr IndexDecl indicesFpLoteItensDifSal[] = {
    {.campos = "idPessoa", .nome = "idPessoafp_lote_itens_difS"},
};

constexpr ColunaDecl colunasFpLoteEventosDifSal[] = {
    {.nome = "ID", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID"},
    {.nome = "idLoteDiferencaSalarial",
     .tipo = tcInt,
     .nulo = tcNotNull,
     .descricao = "ID do lote do diferença"},
    {.nome = "eventoPesquisa",
     .tipo = tcChar,
     .tamanho = 4,
     .nulo = tcNotNull,
     .descricao = "Evento pesquisa"},
    {.nome = "eventoDiferenca", .tipo = tcChar, .tamanho = 4, .descricao = "Evento diferença"},
};

constexpr FkDecl fksFpLoteEventosDifSal[] = {
    {.campos = "idLoteDiferencaSalarial", .tabela = "fp_lote_diferencaSalarial", .referencias = "id"},
    {.campos = "eventoPesquisa", .tabela = "fp_eventos", .referencias = "codigo"},
    {.campos = "eventoDiferenca", .tabela = "fp_eventos", .referencias = "codigo"},
};

constexpr ColunaDecl colunasEventosDiferencaSalarial[] = {
    {.nome = "eventoPesquisa",
     .tipo = tcChar,
     .tamanho = 4,
     .nulo = tcNotNull,
     .descricao = "Evento pesquisa"},
    {.nome = "eventoDiferenca", .tipo = tcChar, .tamanho = 4, .descricao = "Evento diferença"},
};

constexpr FkDecl fksEventosDiferencaSalarial[] = {
    {.campos = "eventoPesquisa", .tabela = "fp_eventos", .referencias = "codigo"},
    {.campos = "eventoDiferenca", .tabela = "fp_eventos", .referencias = "codigo"},
};

constexpr ColunaDecl colunasFpSalarioVariavelDigitado[] = {
    {.nome = "idFerias", .tipo = tcInt, .descricao = "ID. das férias"},
    {.nome = "idRescisao", .tipo = tcInt, .descricao = "ID. da rescisão"},
    {.nome = "inicioPeriodoAquisitivo",
     .tipo = tcDate,
     .nulo = tcNotNull,
     .descricao = "Início do período aquisitivo"},
    {.nome = "evento", .tipo = tcChar, .tamanho = 4, .nulo = tcNotNull, .descricao = "Evento calculado"},
    {.nome = "mesEvento", .tipo = tcInt, .nulo = tcNotNull, .descricao = "Mês do evento calculado "},
    {.nome = "anoEvento", .tipo = tcInt, .nulo = tcNotNull, .descricao = "Ano do evento calculado"},
    {.nome = "tipoSalarioVariavel",
     .tipo = tcChar,
     .tamanho = 1,
     .nulo = tcNotNull,
     .descricao = "Tipo do salário variável"},
    {.nome = "valor",
     .tipo = tcDecimal,
     .tamanho = 12,
     .precisao = 2,
     .nulo = tcNotNull,
     .valorDefault = "0.00",
     .descricao = "Valor"},
    {.nome = "valorReal",
     .tipo = tcDecimal,
     .tamanho = 12,
     .precisao = 2,
     .nulo = tcNotNull,
     .valorDefault = "0.00",
     .descricao = "Valor real"},
    {.nome = "alterado",
     .tipo = tcChar,
     .tamanho = 1,
     .nulo = tcNotNull,
     .valorDefault = "0",
     .descricao = "Valor foi alterado para considerar na rescisão"},
};

constexpr FkDecl fksFpSalarioVariavelDigitado[] = {
    {.campos = "idRescisao", .tabela = "rescisoes", .referencias = "id", .onDelete = tfCascade},
    {.campos = "idFerias", .tabela = "ferias", .referencias = "id", .onDelete = tfCascade},
    {.campos = "evento", .tabela = "fp_eventos", .referencias = "codigo"},
};

constexpr IndexDecl indicesFpSalarioVariavelDigitado[] = {
    {.campos = "idFerias,idRescisao,evento,mesEvento,anoEvento,tipoSalarioVariavel", .unico = true},
};

constexpr TabelaDecl kTabelas[] = {
    {.nome = "fp_lote_diferencaSalarial",
     .descricao = "Tabela de lote de diferença salarial",
     .log = "fp_lote_diferencasal",
     .colunas = colunasFpLoteDiferencaSalarial,
     .primaryKey = "ID",
     .fks = fksFpLoteDiferencaSalarial},
    {.nome = "fp_lote_itens_difSal",
     .descricao = "Tabela de itens do lote de diferença salarial",
     .log = "fp_lote_itens_difsal",
     .colunas = colunasFpLoteItensDifSal,
     .primaryKey = "ID",
     .fks = fksFpLoteItensDifSal,
     .indices = indicesFpLoteItensDifSal},
    {.nome = "fp_lote_eventos_difSal",
     .descricao = "Tabela de eventos do lote de diferença salarial",
     .log = "fp_lote_eventos_difs",
     .colunas = colunasFpLoteEventosDifSal,
     .primaryKey = "ID",
     .fks = fksFpLoteEventosDifSal},
    {.nome = "eventos_diferencaSalarial",
     .descricao = "Tabela padrão de diferença salarial",
     .log = "eventos_diferencasal",
     .colunas = colunasEventosDiferencaSalarial,
     .fks = fksEventosDiferencaSalarial},
    {.nome = "fp_salario_variavel_digitado",
     .descricao = "Salário variável digitado",
     .log = "fp_salario_var_dig",
     .colunas = colunasFpSalarioVariavelDigitado,
     .fks = fksFpSalarioVariavelDigitado,
     .indices = indicesFpSalarioVariavelDigitado},
};

}  // namespace

const std::span<const TabelaDecl> kTabelasFolhaDiferencas{kTabelas};

}  // namespace kelpo::core::schema

// Column groups that several tables declare alike; each table lists them
// where they stand among its own columns (see colunas()).
#pragma once

#include "core/schema/DeclaracaoTabela.h"

namespace kelpo::core::schema {

// A file attached to a register: its name, date, author and contents.
inline constexpr ColunaDecl kColunasAnexo[] = {
    {.nome = "nomeAnexo",
     .tipo = tcVarchar,
     .tamanho = 100,
     .nulo = tcNotNull,
     .descricao = "Nome do arquivo"},
    {.nome = "dataAnexo", .tipo = tcDate, .nulo = tcNotNull, .descricao = "Data de inclusão"},
    {.nome = "usuarioAnexo", .tipo = tcVarchar, .tamanho = 50, .nulo = tcNotNull, .descricao = "Usuário"},
    {.nome = "arquivoAnexo", .tipo = tcBlob, .nulo = tcNotNull, .descricao = "Arquivo"},
};

// The person's address, as the person register keeps it.
inline constexpr ColunaDecl kColunasEndereco[] = {
    {.nome = "end_logradouro", .tipo = tcVarchar, .tamanho = 50, .descricao = "End. logradouro colaborador"},
    {.nome = "end_numero", .tipo = tcVarchar, .tamanho = 6, .descricao = "End. núm colaborador"},
    {.nome = "end_cep", .tipo = tcVarchar, .tamanho = 8, .descricao = "CEP colaborador"},
    {.nome = "end_complemento",
     .tipo = tcVarchar,
     .tamanho = 50,
     .descricao = "End. complemento colaborador"},
    {.nome = "end_bairro", .tipo = tcVarchar, .tamanho = 50, .descricao = "Bairro colaborador"},
    {.nome = "end_cidade", .tipo = tcVarchar, .tamanho = 50, .descricao = "Cidade colaborador"},
};

// Codes of the employer and unit in the accounting and financial integrations.
inline constexpr ColunaDecl kColunasIntegracaoContabil[] = {
    {.nome = "intOnlineQnd", .tipo = tcChar, .tamanho = 1, .descricao = "Integração online com o Quenda"},
    {.nome = "ctb_codEmpresa", .tipo = tcVarchar, .tamanho = 3, .descricao = "Cód empresa(Integração)"},
    {.nome = "ctb_codFilial", .tipo = tcVarchar, .tamanho = 3, .descricao = "Cód filial(Integração)"},
    {.nome = "ctb_codUnidade",
     .tipo = tcVarchar,
     .tamanho = 3,
     .descricao = "Cód unidade negócio(Integração contábil)"},
    {.nome = "fin_codUnidadeOrigem",
     .tipo = tcVarchar,
     .tamanho = 3,
     .descricao = "Cód unidade origem(Integração financeira)"},
    {.nome = "gatec_codEmpresa", .tipo = tcChar, .tamanho = 2, .descricao = "Cód empresa GAtec"},
};

// Identity and person filters of a salary batch.
inline constexpr ColunaDecl kColunasLoteSalarial[] = {
    {.nome = "ID", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID"},
    {.nome = "nomeLote",
     .tipo = tcVarchar,
     .tamanho = 100,
     .nulo = tcNotNull,
     .descricao = "Nome do lote de reajuste salarial"},
    {.nome = "filtroHierarquia", .tipo = tcText, .descricao = "Filtros hierarquias"},
    {.nome = "filtroDepartamentos", .tipo = tcText, .descricao = "Filtros departamentos"},
    {.nome = "filtroSindicato", .tipo = tcText, .descricao = "Filtros sindicatos"},
    {.nome = "filtroCargo", .tipo = tcText, .descricao = "Filtros cargos"},
    {.nome = "filtroFuncao", .tipo = tcText, .descricao = "Filtros funcções"},
    {.nome = "filtroGrupoPagamento", .tipo = tcText, .descricao = "Filtros grupos de pagamentos"},
    {.nome = "filtroTipoColaboradores", .tipo = tcVarchar, .tamanho = 30, .descricao = "Filtro tipo pessoas"},
    {.nome = "idFiltro", .tipo = tcInt, .descricao = "ID do filtro personalizado"},
};

// Key of a payroll item as the eSocial events report it.
inline constexpr ColunaDecl kColunasCalculadoESocial[] = {
    {.nome = "ano", .tipo = tcVarchar, .tamanho = 4, .nulo = tcNotNull, .descricao = "Ano competência"},
    {.nome = "mes", .tipo = tcVarchar, .tamanho = 2, .nulo = tcNotNull, .descricao = "Mês competência"},
    {.nome = "idpessoa", .tipo = tcInt, .nulo = tcNotNull, .descricao = "ID pessoa"},
    {.nome = "ideDmDev",
     .tipo = tcVarchar,
     .tamanho = 30,
     .nulo = tcNotNull,
     .descricao = "Identificador do demonstrativo de pagamento"},
    {.nome = "codRubr",
     .tipo = tcVarchar,
     .tamanho = 30,
     .nulo = tcNotNull,
     .descricao = "Código da rubrica"},
};

// Where a saved variable belongs: program, module, routine and name.
inline constexpr ColunaDecl kColunasVariavel[] = {
    {.nome = "aplicativo", .tipo = tcVarchar, .tamanho = 20, .nulo = tcNotNull, .descricao = "Aplicativo"},
    {.nome = "modulo", .tipo = tcVarchar, .tamanho = 20, .nulo = tcNotNull, .descricao = "Módulo"},
    {.nome = "rotina", .tipo = tcVarchar, .tamanho = 100, .nulo = tcNotNull, .descricao = "Rotina"},
    {.nome = "variavel", .tipo = tcVarchar, .tamanho = 100, .nulo = tcNotNull, .descricao = "Variável"},
};

// Where the record stands in the eSocial sending.
inline constexpr ColunaDecl kColunasStatusESocial[] = {
    {.nome = "esocial_status",
     .tipo = tcInt,
     .tamanho = 3,
     .nulo = tcNotNull,
     .valorDefault = "0",
     .descricao = "Código de status do eSocial"},
};

// A salary table's row of steps: its id, table code, order and twenty step values.
inline constexpr ColunaDecl kColunasStepsSalario[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID"},
    {.nome = "codTabelaSalario",
     .tipo = tcChar,
     .tamanho = 4,
     .nulo = tcNotNull,
     .descricao = "Código da tabela salarial"},
    {.nome = "ordem", .tipo = tcInt, .nulo = tcNotNull, .descricao = "Ordem"},
    {.nome = "valor_step1", .tipo = tcDecimal, .tamanho = 13, .precisao = 2, .descricao = "Step 1"},
    {.nome = "valor_step2", .tipo = tcDecimal, .tamanho = 13, .precisao = 2, .descricao = "Step 2"},
    {.nome = "valor_step3", .tipo = tcDecimal, .tamanho = 13, .precisao = 2, .descricao = "Step 3"},
    {.nome = "valor_step4", .tipo = tcDecimal, .tamanho = 13, .precisao = 2, .descricao = "Step 4"},
    {.nome = "valor_step5", .tipo = tcDecimal, .tamanho = 13, .precisao = 2, .descricao = "Step 5"},
    {.nome = "valor_step6", .tipo = tcDecimal, .tamanho = 13, .precisao = 2, .descricao = "Step 6"},
    {.nome = "valor_step7", .tipo = tcDecimal, .tamanho = 13, .precisao = 2, .descricao = "Step 7"},
    {.nome = "valor_step8", .tipo = tcDecimal, .tamanho = 13, .precisao = 2, .descricao = "Step 8"},
    {.nome = "valor_step9", .tipo = tcDecimal, .tamanho = 13, .precisao = 2, .descricao = "Step 9"},
    {.nome = "valor_step10", .tipo = tcDecimal, .tamanho = 13, .precisao = 2, .descricao = "Step 10"},
    {.nome = "valor_step11", .tipo = tcDecimal, .tamanho = 13, .precisao = 2, .descricao = "Step 11"},
    {.nome = "valor_step12", .tipo = tcDecimal, .tamanho = 13, .precisao = 2, .descricao = "Step 12"},
    {.nome = "valor_step13", .tipo = tcDecimal, .tamanho = 13, .precisao = 2, .descricao = "Step 13"},
    {.nome = "valor_step14", .tipo = tcDecimal, .tamanho = 13, .precisao = 2, .descricao = "Step 14"},
    {.nome = "valor_step15", .tipo = tcDecimal, .tamanho = 13, .precisao = 2, .descricao = "Step 15"},
    {.nome = "valor_step16", .tipo = tcDecimal, .tamanho = 13, .precisao = 2, .descricao = "Step 16"},
    {.nome = "valor_step17", .tipo = tcDecimal, .tamanho = 13, .precisao = 2, .descricao = "Step 17"},
    {.nome = "valor_step18", .tipo = tcDecimal, .tamanho = 13, .precisao = 2, .descricao = "Step 18"},
    {.nome = "valor_step19", .tipo = tcDecimal, .tamanho = 13, .precisao = 2, .descricao = "Step 19"},
    {.nome = "valor_step20", .tipo = tcDecimal, .tamanho = 13, .precisao = 2, .descricao = "Step 20"},
};

}  // namespace kelpo::core::schema

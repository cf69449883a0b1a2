#include "core/schema/modules/DeclaracaoModulos.h"

namespace kelpo::core::schema {

namespace {

constexpr ColunaDecl colunasSindicatos[] = {
    {.nome = "ID", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID sindicato"},
    {.nome = "numinscricao",
     .tipo = tcVarchar,
     .tamanho = 14,
     .nulo = tcNotNull,
     .descricao = "Inscrição sindicato"},
    {.nome = "nome", .tipo = tcVarchar, .tamanho = 60, .nulo = tcNotNull, .descricao = "Nome sindicato"},
    {.nome = "end_logradouro", .tipo = tcVarchar, .tamanho = 50, .descricao = "Logradouro sindicato"},
    {.nome = "end_numero", .tipo = tcVarchar, .tamanho = 6, .descricao = "Número sindicato"},
    {.nome = "end_complemento", .tipo = tcVarchar, .tamanho = 50, .descricao = "Complemento sindicato"},
    {.nome = "end_bairro", .tipo = tcVarchar, .tamanho = 50, .descricao = "Bairro sindicato"},
    {.nome = "end_cep", .tipo = tcVarchar, .tamanho = 8, .descricao = "CEP sindicato"},
    {.nome = "end_cidade", .tipo = tcVarchar, .tamanho = 50, .descricao = "Cidade sindicato"},
    {.nome = "end_uf",
     .tipo = tcChar,
     .tamanho = 2,
     .check = "chk_sindicatos_end_uf",
     .put = "putEstados",
     .descricao = "UF sindicato"},
    {.nome = "fone_DDD", .tipo = tcChar, .tamanho = 2, .descricao = "DDD sindicato"},
    {.nome = "fone_numero", .tipo = tcVarchar, .tamanho = 9, .descricao = "Fone sindicato"},
    {.nome = "codigoEntidade", .tipo = tcVarchar, .tamanho = 15, .descricao = "Cód entidade sindicato"},
    {.nome = "mesReajuste",
     .tipo = tcInt,
     .nulo = tcNotNull,
     .check = "chk_sindicatos_mesReajuste",
     .put = "putMeses",
     .descricao = "Mês reajuste sindicato"},
    {.nome = "pisoSalarial",
     .tipo = tcDecimal,
     .tamanho = 13,
     .precisao = 2,
     .descricao = "Piso salarial sindicato"},
    {.nome = "adicionalFerias",
     .tipo = tcDecimal,
     .tamanho = 13,
     .precisao = 8,
     .descricao = "Adicional férias sindicato"},
    {.nome = "codFormulaAvisoPrevio", .tipo = tcChar, .tamanho = 4, .descricao = "Cód fórmula aviso prévio"},
    {.nome = "bancoHoras",
     .tipo = tcChar,
     .tamanho = 1,
     .check = "chk_sindicatos_bancoHoras",
     .put = "putSimNaoAlfa",
     .descricao = "Banco horas sindicato"},
    {.nome = "aplicarValorLiquidoMinimo",
     .tipo = tcChar,
     .tamanho = 1,
     .nulo = tcNotNull,
     .valorDefault = "0",
     .check = "chk_sindicatos_apliValLiqMin",
     .put = "putSimNao",
     .descricao = "Aplicar valor líquido mínimo para a rescisão"},
    {.nome = "valorLiquidoMinimo",
     .tipo = tcDecimal,
     .tamanho = 13,
     .precisao = 2,
     .valorDefault = "0.00",
     .descricao = "Valor líquido mínimo para a rescisão"},
};

constexpr FkDecl fksSindicatos[] = {
    {.campos = "codFormulaAvisoPrevio", .tabela = "formulas", .referencias = "codigo"},
};

constexpr TabelaDecl kTabelas[] = {
    {.nome = "sindicatos",
     .descricao = "Tabela sindicatos",
     .log = "sindicatos",
     .colunas = colunasSindicatos,
     .fks = fksSindicatos},
};

}  // namespace

const std::span<const TabelaDecl> kTabelaSindicatos{kTabelas};

}  // namespace kelpo::core::schema

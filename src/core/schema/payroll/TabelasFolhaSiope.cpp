#include "core/schema/payroll/DeclaracaoFolha.h"

namespace kelpo::core::schema {

namespace {

constexpr ColunaDecl colunasKelpoSiopeSituacao[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID"},
    {.nome = "codigo",
     .tipo = tcVarchar,
     .tamanho = 25,
     .nulo = tcNotNull,
     .descricao = "Código do local SIOPE"},
    {.nome = "nome",
     .tipo = tcVarchar,
     .tamanho = 255,
     .nulo = tcNotNull,
     .descricao = "Nome do local SIOPE"},
    {.nome = "estado", .tipo = tcChar, .tamanho = 2, .nulo = tcNotNull, .descricao = "Estado da situação"},
};

constexpr ColunaDecl colunasKelpoSiopeSegmento[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID"},
    {.nome = "codigo",
     .tipo = tcVarchar,
     .tamanho = 25,
     .nulo = tcNotNull,
     .descricao = "Código do segmento de atuação"},
    {.nome = "nome",
     .tipo = tcVarchar,
     .tamanho = 255,
     .nulo = tcNotNull,
     .descricao = "Nome do do segmento de atuação"},
    {.nome = "estado", .tipo = tcVarchar, .tamanho = 2, .nulo = tcNotNull, .descricao = "Estado do segmento"},
};

constexpr ColunaDecl colunasKelpoSiopeCategorias[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID"},
    {.nome = "codCategoria",
     .tipo = tcVarchar,
     .tamanho = 25,
     .nulo = tcNotNull,
     .descricao = "Código da categoria SIOPE"},
    {.nome = "nomeCategoria",
     .tipo = tcVarchar,
     .tamanho = 255,
     .nulo = tcNotNull,
     .descricao = "Nome da categoria SIOPE"},
    {.nome = "codTipoCategoria",
     .tipo = tcVarchar,
     .tamanho = 25,
     .nulo = tcNotNull,
     .descricao = "Código da categoria SIOPE"},
    {.nome = "nomeTipoCategoria",
     .tipo = tcVarchar,
     .tamanho = 255,
     .nulo = tcNotNull,
     .descricao = "Nome da categoria SIOPE"},
    {.nome = "estado", .tipo = tcChar, .tamanho = 2, .nulo = tcNotNull, .descricao = "Estado da categoria"},
};

constexpr ColunaDecl colunasOutrasEntidades[] = {
    {.nome = "codigo", .tipo = tcInt, .tamanho = 4, .nulo = tcNotNull, .descricao = "Código de terceiros"},
    {.nome = "descricao",
     .tipo = tcVarchar,
     .tamanho = 20,
     .nulo = tcNotNull,
     .descricao = "Descrição do terceiro"},
    {.nome = "fpas", .tipo = tcChar, .tamanho = 3, .nulo = tcNotNull, .descricao = "Código FPAS"},
    {.nome = "percentual",
     .tipo = tcDecimal,
     .tamanho = 5,
     .precisao = 2,
     .nulo = tcNotNull,
     .valorDefault = "0.00",
     .descricao = "Percentual"},
    {.nome = "aplicacao",
     .tipo = tcChar,
     .tamanho = 1,
     .nulo = tcNotNull,
     .descricao = "Empresa/Cooperativa"},
};

constexpr TabelaDecl kTabelas[] = {
    {.nome = "kelpo_siope_situacao",
     .descricao = "Situações do SIOPE",
     .log = "kelpo_siope_situacao",
     .colunas = colunasKelpoSiopeSituacao,
     .primaryKey = "id"},
    {.nome = "kelpo_siope_segmento",
     .descricao = "Segmento de Atuação SIOPE",
     .log = "kelpo_siope_segmento",
     .colunas = colunasKelpoSiopeSegmento,
     .primaryKey = "id"},
    {.nome = "kelpo_siope_categorias",
     .descricao = "Categorias do SIOPE",
     .log = "kelpo_siope_categori",
     .colunas = colunasKelpoSiopeCategorias,
     .primaryKey = "id"},
    {.nome = "outras_entidades",
     .descricao = "Tabela de referência para o cálculo de outras entidades",
     .log = "outras_entidades",
     .colunas = colunasOutrasEntidades,
     .primaryKey = "codigo,fpas,aplicacao"},
};

}  // namespace

const std::span<const TabelaDecl> kTabelasFolhaSiope{kTabelas};

}  // namespace kelpo::core::schema

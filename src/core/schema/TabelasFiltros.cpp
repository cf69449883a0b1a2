#include "core/schema/DeclaracaoTabela.h"

namespace kelpo::core::schema {

namespace {

constexpr ColunaDecl colunasRelatoriosFiltros[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID filtro"},
    {.nome = "modulo", .tipo = tcVarchar, .tamanho = 10, .nulo = tcNotNull, .descricao = "Modulo"},
    {.nome = "rotina", .tipo = tcVarchar, .tamanho = 100, .nulo = tcNotNull, .descricao = "Rotina filtro"},
    {.nome = "idusuario", .tipo = tcInt, .descricao = "ID usuário"},
    {.nome = "nome", .tipo = tcVarchar, .tamanho = 200, .descricao = "Nome do filtro"},
    {.nome = "frame", .tipo = tcVarchar, .tamanho = 100, .nulo = tcNotNull, .descricao = "Nome do Frame"},
    {.nome = "valor", .tipo = tcText, .descricao = "Valor da variável"},
    {.nome = "tiposelecao",
     .tipo = tcChar,
     .tamanho = 1,
     .nulo = tcNotNull,
     .valorDefault = "U",
     .descricao = "Selecao Unica(U), Intervalo(I) ou Multiplos(M)"},
};

constexpr FkDecl fksRelatoriosFiltros[] = {
    {.campos = "idusuario", .tabela = "usuarios", .referencias = "id"},
};

constexpr ColunaDecl colunasFiltros[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID filtro"},
    {.nome = "aplicativo",
     .tipo = tcVarchar,
     .tamanho = 20,
     .nulo = tcNotNull,
     .descricao = "Aplicativo filtro"},
    {.nome = "modulo", .tipo = tcVarchar, .tamanho = 20, .nulo = tcNotNull, .descricao = "Módulo filtro"},
    {.nome = "rotina", .tipo = tcVarchar, .tamanho = 100, .nulo = tcNotNull, .descricao = "Rotina filtro"},
    {.nome = "nome", .tipo = tcVarchar, .tamanho = 100, .nulo = tcNotNull, .descricao = "Nome filtro"},
    {.nome = "limiteRegistros", .tipo = tcInt, .descricao = "Limite de registros"},
    {.nome = "idUsuarioCadastro", .tipo = tcInt, .nulo = tcNotNull, .descricao = "ID usuário"},
    {.nome = "restritoUsuario",
     .tipo = tcChar,
     .tamanho = 1,
     .nulo = tcNotNull,
     .check = "chk_filtros_restUsuario",
     .put = "putSimNao",
     .descricao = "Restrito ao usuário"},
};

constexpr ColunaDecl colunasFiltroCampos[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID filtro campo"},
    {.nome = "idFiltro", .tipo = tcInt, .descricao = "ID filtro"},
    {.nome = "tabela", .tipo = tcVarchar, .tamanho = 30, .nulo = tcNotNull, .descricao = "Tabela"},
    {.nome = "campo", .tipo = tcVarchar, .tamanho = 30, .nulo = tcNotNull, .descricao = "Campo"},
    {.nome = "operador", .tipo = tcChar, .tamanho = 1, .nulo = tcNotNull, .descricao = "Operador"},
    {.nome = "valor", .tipo = tcVarchar, .tamanho = 100, .descricao = "Valor"},
    {.nome = "conector", .tipo = tcChar, .tamanho = 1, .descricao = "Conector"},
    {.nome = "informado", .tipo = tcChar, .tamanho = 1, .descricao = "Informado pelo usuário"},
    {.nome = "ordem", .tipo = tcInt, .nulo = tcNotNull, .descricao = "Tipo ordem"},
};

constexpr FkDecl fksFiltroCampos[] = {
    {.campos = "idFiltro", .tabela = "filtros", .referencias = "id"},
};

constexpr ColunaDecl colunasFiltroOrdens[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID filtro ordenação"},
    {.nome = "idFiltro", .tipo = tcInt, .nulo = tcNotNull, .descricao = "ID filtro"},
    {.nome = "tabela", .tipo = tcVarchar, .tamanho = 30, .nulo = tcNotNull, .descricao = "Tabela"},
    {.nome = "campo", .tipo = tcVarchar, .tamanho = 30, .nulo = tcNotNull, .descricao = "Campo"},
    {.nome = "tipoOrdem", .tipo = tcChar, .tamanho = 1, .nulo = tcNotNull, .descricao = "Tipo ordem"},
    {.nome = "ordem", .tipo = tcInt, .nulo = tcNotNull, .descricao = "Ordem"},
};

constexpr FkDecl fksFiltroOrdens[] = {
    {.campos = "idFiltro", .tabela = "filtros", .referencias = "id"},
};

constexpr TabelaDecl kTabelas[] = {
    {.nome = "relatorios_filtros",
     .descricao = "Tabela filtros dos relatórios",
     .log = "relatorios_filtros",
     .modulo = "@geral",
     .colunas = colunasRelatoriosFiltros,
     .fks = fksRelatoriosFiltros},
    {.nome = "filtros",
     .descricao = "Tabela filtros personalizados",
     .log = "filtros",
     .modulo = "@geral",
     .colunas = colunasFiltros},
    {.nome = "filtro_campos",
     .descricao = "Tabela filtros (campos)",
     .log = "filtro_campos",
     .modulo = "@geral",
     .colunas = colunasFiltroCampos,
     .fks = fksFiltroCampos},
    {.nome = "filtro_ordens",
     .descricao = "Tabela filtros (ordenação)",
     .log = "filtro_ordens",
     .modulo = "@geral",
     .colunas = colunasFiltroOrdens,
     .fks = fksFiltroOrdens},
};

}  // namespace

const std::span<const TabelaDecl> kTabelasFiltros{kTabelas};

}  // namespace kelpo::core::schema

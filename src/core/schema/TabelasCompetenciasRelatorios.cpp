#include "core/schema/DeclaracaoTabela.h"

namespace kelpo::core::schema {

namespace {

constexpr ColunaDecl colunasCompetencias[] = {
    {.nome = "ID", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID competência"},
    {.nome = "mes",
     .tipo = tcInt,
     .nulo = tcNotNull,
     .check = "chk_competencias_mes",
     .put = "putMeses",
     .descricao = "Mês competência"},
    {.nome = "ano", .tipo = tcInt, .nulo = tcNotNull, .descricao = "Ano competência"},
};

constexpr IndexDecl indicesCompetencias[] = {
    {.campos = "mes,ano", .unico = true},
};

constexpr ColunaDecl colunasTabelaFaixasEtarias[] = {
    {.nome = "ID", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID faixa etária"},
    {.nome = "nome", .tipo = tcVarchar, .tamanho = 70, .nulo = tcNotNull, .descricao = "Nome faixa etária"},
    {.nome = "idadeInicial", .tipo = tcInt, .nulo = tcNotNull, .descricao = "Idade inicial faixa"},
    {.nome = "idadeFinal", .tipo = tcInt, .nulo = tcNotNull, .descricao = "Idade final faixa"},
};

constexpr ColunaDecl colunasCamposObrigatorios[] = {
    {.nome = "ID", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID"},
    {.nome = "rotina",
     .tipo = tcVarchar,
     .tamanho = 100,
     .nulo = tcNotNull,
     .descricao = "Rotina campos obg"},
    {.nome = "campo", .tipo = tcVarchar, .tamanho = 30, .nulo = tcNotNull, .descricao = "Campo obrigatório"},
};

constexpr ColunaDecl colunasGruposRelatorios[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID grupo rel"},
    {.nome = "nome",
     .tipo = tcVarchar,
     .tamanho = 100,
     .nulo = tcNotNull,
     .descricao = "Nome grupo relatório"},
    {.nome = "sistema",
     .tipo = tcChar,
     .tamanho = 1,
     .nulo = tcNotNull,
     .valorDefault = "0",
     .descricao = "Pasta do sistema"},
    {.nome = "idGrupoPai", .tipo = tcInt, .descricao = "ID grupo relat pai"},
};

constexpr ColunaDecl colunasRelatorios[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID relatório"},
    {.nome = "nomeArquivo", .tipo = tcVarchar, .tamanho = 100, .descricao = "Nome do relatório em arquivo"},
    {.nome = "sistema",
     .tipo = tcChar,
     .tamanho = 1,
     .nulo = tcNotNull,
     .valorDefault = "0",
     .descricao = "Relatório de sistema"},
    {.nome = "mostraExplorador",
     .tipo = tcChar,
     .tamanho = 1,
     .nulo = tcNotNull,
     .valorDefault = "1",
     .descricao = "Será exibido no explorador de relatórios"},
    {.nome = "formulario", .tipo = tcVarchar, .tamanho = 100, .descricao = "Classe do formulário"},
    {.nome = "usuarioAlteracao", .tipo = tcVarchar, .tamanho = 50},
    {.nome = "usuarioCriacao", .tipo = tcVarchar, .tamanho = 50},
    {.nome = "nome", .tipo = tcVarchar, .tamanho = 100, .nulo = tcNotNull, .descricao = "Nome relatório"},
    {.nome = "idGrupo", .tipo = tcInt, .descricao = "ID grupo relatório"},
    {.nome = "dataAlteracao", .tipo = tcTimeStamp, .descricao = "Dt alteração relatório"},
    {.nome = "tamanho", .tipo = tcInt, .descricao = "Tamanho relatório"},
    {.nome = "dataExclusao", .tipo = tcTimeStamp, .descricao = "Dt exclusão relatório"},
    {.nome = "tipo", .tipo = tcInt, .descricao = "Tipo relatorio"},
    {.nome = "relatorio", .tipo = tcBlob, .descricao = "Dados relatório"},
    {.nome = "modulo", .tipo = tcChar, .tamanho = 6, .descricao = "Módulo do sistema"},
};

constexpr ColunaDecl colunasRelatoriosSalvos[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID"},
    {.nome = "idRelatorio", .tipo = tcInt, .nulo = tcNotNull, .descricao = "ID relatório"},
    {.nome = "idUsuario", .tipo = tcInt, .nulo = tcNotNull, .descricao = "ID do usuário criador"},
    {.nome = "nome",
     .tipo = tcVarchar,
     .tamanho = 100,
     .nulo = tcNotNull,
     .descricao = "Nome relatório salvo"},
    {.nome = "relatorio", .tipo = tcBlob, .nulo = tcNotNull, .descricao = "Relatório salvo"},
    {.nome = "restricao",
     .tipo = tcChar,
     .tamanho = 1,
     .nulo = tcNotNull,
     .check = "chk_relatorios_salvos_restri",
     .put = "putRestricaoRBA",
     .descricao = "Restrição"},
    {.nome = "dataArquivamento",
     .tipo = tcTimeStamp,
     .nulo = tcNotNull,
     .valorDefault = "NOW",
     .descricao = "Data do arquivamento"},
};

constexpr FkDecl fksRelatoriosSalvos[] = {
    {.campos = "idRelatorio", .tabela = "relatorios", .referencias = "id"},
    {.campos = "idUsuario", .tabela = "usuarios", .referencias = "id"},
};

constexpr ColunaDecl colunasConsultas[] = {
    {.nome = "codigo", .tipo = tcChar, .tamanho = 4, .nulo = tcNotNull, .descricao = "Cód consulta"},
    {.nome = "nome", .tipo = tcVarchar, .tamanho = 50, .nulo = tcNotNull, .descricao = "Nome consulta"},
    {.nome = "tabela", .tipo = tcVarchar, .tamanho = 30, .nulo = tcNotNull, .descricao = "Tabela consulta"},
    {.nome = "alias", .tipo = tcVarchar, .tamanho = 5, .nulo = tcNotNull, .descricao = "Alias consulta"},
    {.nome = "sql_ordens", .tipo = tcVarchar, .tamanho = 250, .descricao = "Ordem da tabela"},
    {.nome = "sql_grupos", .tipo = tcVarchar, .tamanho = 250, .descricao = "Grupo da tabela"},
    {.nome = "sql_where", .tipo = tcText, .descricao = "Where da tabela"},
    {.nome = "sql_campos", .tipo = tcText, .descricao = "Campos da tabela"},
    {.nome = "sistema",
     .tipo = tcChar,
     .tamanho = 1,
     .nulo = tcNotNull,
     .valorDefault = "0",
     .descricao = "Consulta de sistema"},
};

constexpr ColunaDecl colunasConsultasJoin[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID"},
    {.nome = "codConsulta", .tipo = tcChar, .tamanho = 4, .nulo = tcNotNull, .descricao = "Cód consulta"},
    {.nome = "tabela", .tipo = tcVarchar, .tamanho = 30, .nulo = tcNotNull, .descricao = "Tabela do join"},
    {.nome = "alias", .tipo = tcVarchar, .tamanho = 5, .nulo = tcNotNull, .descricao = "Alias"},
    {.nome = "sql_join",
     .tipo = tcVarchar,
     .tamanho = 250,
     .nulo = tcNotNull,
     .descricao = "Cláusula on do join"},
};

constexpr FkDecl fksConsultasJoin[] = {
    {.campos = "codConsulta", .tabela = "consultas", .referencias = "codigo", .onDelete = tfCascade},
};

constexpr ColunaDecl colunasGruposUsuarioHierarq[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID"},
    {.nome = "idGrupo", .tipo = tcInt, .nulo = tcNotNull, .descricao = "ID grupo usuários"},
    {.nome = "codHierarquia",
     .tipo = tcVarchar,
     .tamanho = 15,
     .nulo = tcNotNull,
     .descricao = "Cód empresa"},
};

constexpr FkDecl fksGruposUsuarioHierarq[] = {
    {.campos = "idGrupo", .tabela = "grupos_usuario", .referencias = "id", .onDelete = tfCascade},
    {.campos = "codHierarquia", .tabela = "hierarquias", .referencias = "codigo"},
};

constexpr IndexDecl indicesGruposUsuarioHierarq[] = {
    {.campos = "idGrupo,codHierarquia", .unico = true},
};

constexpr ColunaDecl colunasGruposUsuarioDepart[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID"},
    {.nome = "idGrupo", .tipo = tcInt, .nulo = tcNotNull, .descricao = "ID grupo usuário"},
    {.nome = "codDepartamento",
     .tipo = tcVarchar,
     .tamanho = 13,
     .nulo = tcNotNull,
     .descricao = "Cód depto"},
};

constexpr FkDecl fksGruposUsuarioDepart[] = {
    {.campos = "idGrupo", .tabela = "grupos_usuario", .referencias = "id", .onDelete = tfCascade},
    {.campos = "codDepartamento", .tabela = "departamentos", .referencias = "codigo"},
};

constexpr IndexDecl indicesGruposUsuarioDepart[] = {
    {.campos = "idGrupo,codDepartamento", .unico = true},
};

constexpr ColunaDecl colunasCustomCampos[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID campo adic"},
    {.nome = "nome", .tipo = tcVarchar, .tamanho = 30, .nulo = tcNotNull, .descricao = "Nome campo adic"},
    {.nome = "descricao",
     .tipo = tcVarchar,
     .tamanho = 50,
     .nulo = tcNotNull,
     .descricao = "Descrição campo adic"},
    {.nome = "tabela",
     .tipo = tcVarchar,
     .tamanho = 30,
     .nulo = tcNotNull,
     .check = "chk_custom_campos_tabela",
     .put = "putTabelasControladas",
     .descricao = "Tabela campo adic"},
    {.nome = "tipo",
     .tipo = tcChar,
     .tamanho = 1,
     .nulo = tcNotNull,
     .check = "chk_custom_campos_tipo",
     .put = "putTipoCampo",
     .descricao = "Tipo campo adic"},
    {.nome = "tamanho", .tipo = tcInt, .descricao = "Tamanho campo adic"},
    {.nome = "valorDefault", .tipo = tcVarchar, .tamanho = 25, .descricao = "Valor default campo adic"},
    {.nome = "Precisao", .tipo = tcInt, .descricao = "Precisão campo adic"},
};

constexpr TabelaDecl kTabelas[] = {
    {.nome = "competencias",
     .descricao = "Tabela competências",
     .log = "competencias",
     .modulo = "@geral",
     .colunas = colunasCompetencias,
     .indices = indicesCompetencias},
    {.nome = "tabela_faixasEtarias",
     .descricao = "Tabela faixas etárias",
     .log = "tabela_faixasetarias",
     .modulo = "@geral",
     .colunas = colunasTabelaFaixasEtarias},
    {.nome = "camposObrigatorios",
     .descricao = "Tabela campos obrigatorios",
     .log = "camposobrigatorios",
     .modulo = "@geral",
     .colunas = colunasCamposObrigatorios},
    {.nome = "grupos_relatorios",
     .descricao = "Tabela grupos relatórios",
     .modulo = "@geral",
     .colunas = colunasGruposRelatorios},
    {.nome = "relatorios",
     .descricao = "Tabela relatórios",
     .modulo = "@geral",
     .colunas = colunasRelatorios},
    {.nome = "relatorios_salvos",
     .descricao = "Tabela relatórios salvos",
     .modulo = "@geral",
     .colunas = colunasRelatoriosSalvos,
     .fks = fksRelatoriosSalvos},
    {.nome = "consultas",
     .descricao = "Tabela consultas BD",
     .modulo = "@geral",
     .colunas = colunasConsultas,
     .primaryKey = "codigo"},
    {.nome = "consultas_join",
     .descricao = "Tabela consultas DB (joins)",
     .modulo = "@geral",
     .colunas = colunasConsultasJoin,
     .fks = fksConsultasJoin},
    {.nome = "grupos_usuario_hierarq",
     .descricao = "Grupo usuário (empresas acesso)",
     .log = "grupos_usuario_hiera",
     .modulo = "@geral",
     .colunas = colunasGruposUsuarioHierarq,
     .fks = fksGruposUsuarioHierarq,
     .indices = indicesGruposUsuarioHierarq},
    {.nome = "grupos_usuario_depart",
     .descricao = "Grupo usuário (depto acesso)",
     .log = "grupos_usuario_depar",
     .modulo = "@geral",
     .colunas = colunasGruposUsuarioDepart,
     .fks = fksGruposUsuarioDepart,
     .indices = indicesGruposUsuarioDepart},
    {.nome = "custom_campos",
     .descricao = "Tabela campos adicionais",
     .log = "custom_campos",
     .modulo = "@geral",
     .colunas = colunasCustomCampos},
};

}  // namespace

const std::span<const TabelaDecl> kTabelasCompetenciasRelatorios{kTabelas};

}  // namespace kelpo::core::schema

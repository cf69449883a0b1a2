#include "core/schema/DeclaracaoTabela.h"

namespace kelpo::core::schema {

namespace {

constexpr ColunaDecl colunasGruposUsuario[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID grupo usuário"},
    {.nome = "nome", .tipo = tcVarchar, .tamanho = 50, .nulo = tcNotNull, .descricao = "Nome grupo usuário"},
    {.nome = "acessodefault",
     .tipo = tcChar,
     .tamanho = 1,
     .nulo = tcNotNull,
     .valorDefault = "1",
     .check = "chk_grupos_usuario_aceDefault",
     .put = "putAcessoDefault",
     .descricao = "Restrição padrão de acesso do grupo"},
};

constexpr ColunaDecl colunasGruposAcessos[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID acesso"},
    {.nome = "idGrupo", .tipo = tcInt, .nulo = tcNotNull, .descricao = "ID grupo usuário"},
    {.nome = "rotina", .tipo = tcVarchar, .tamanho = 100, .nulo = tcNotNull, .descricao = "Rotina acesso"},
    {.nome = "acesso", .tipo = tcChar, .tamanho = 1, .nulo = tcNotNull, .descricao = "Restrição acesso"},
    {.nome = "operacao",
     .tipo = tcVarchar,
     .tamanho = 100,
     .nulo = tcNotNull,
     .descricao = "Operação acesso"},
    {.nome = "codModulo",
     .tipo = tcVarchar,
     .tamanho = 10,
     .nulo = tcNotNull,
     .descricao = "Cód módulo sistema"},
};

constexpr FkDecl fksGruposAcessos[] = {
    {.campos = "idGrupo", .tabela = "grupos_usuario", .referencias = "id", .onDelete = tfCascade},
};

constexpr ColunaDecl colunasPortalVisaoAcessos[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID acesso"},
    {.nome = "rotina",
     .tipo = tcVarchar,
     .tamanho = 100,
     .nulo = tcNotNull,
     .descricao = "Rotina acesso portal"},
    {.nome = "rotinaPai", .tipo = tcVarchar, .tamanho = 100, .descricao = "Rotina pai de acesso portal"},
    {.nome = "acesso",
     .tipo = tcChar,
     .tamanho = 1,
     .nulo = tcNotNull,
     .descricao = "Restrição acesso portal"},
    {.nome = "codVisao",
     .tipo = tcVarchar,
     .tamanho = 3,
     .nulo = tcNotNull,
     .descricao = "Código visões portal"},
    {.nome = "operacao", .tipo = tcChar, .tamanho = 3, .descricao = "Operação acesso portal"},
};

constexpr ColunaDecl colunasAcessosRotinas[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID acesso"},
    {.nome = "pontoAcesso",
     .tipo = tcVarchar,
     .tamanho = 100,
     .nulo = tcNotNull,
     .descricao = "Ponto de acesso"},
    {.nome = "operacao",
     .tipo = tcVarchar,
     .tamanho = 100,
     .nulo = tcNotNull,
     .descricao = "Operação ponto de acesso"},
    {.nome = "descricao",
     .tipo = tcVarchar,
     .tamanho = 355,
     .nulo = tcNotNull,
     .descricao = "Descricao ponto de acesso"},
    {.nome = "acao", .tipo = tcVarchar, .tamanho = 100, .nulo = tcNotNull, .descricao = "Ação"},
};

constexpr IndexDecl indicesAcessosRotinas[] = {
    {.campos = "pontoAcesso,operacao", .unico = true},
};

constexpr ColunaDecl colunasPortalColaboradorBloqueio[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID acesso"},
    {.nome = "idPessoa", .tipo = tcInt, .nulo = tcNotNull, .descricao = "ID pessoa"},
    {.nome = "rotina",
     .tipo = tcVarchar,
     .tamanho = 100,
     .nulo = tcNotNull,
     .descricao = "Rotina acesso portal"},
    {.nome = "rotinaPai", .tipo = tcVarchar, .tamanho = 100, .descricao = "Torina pai de acesso portal"},
};

constexpr ColunaDecl colunasUsuarios[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID usuário"},
    {.nome = "nome", .tipo = tcVarchar, .tamanho = 20, .descricao = "Nome usuário"},
    {.nome = "usuario", .tipo = tcVarchar, .tamanho = 20, .descricao = "Login usuário"},
    {.nome = "idGrupo", .tipo = tcInt, .nulo = tcNotNull, .descricao = "ID grupo usuário"},
    {.nome = "senha", .tipo = tcVarchar, .tamanho = 250, .descricao = "Senha usuário"},
    {.nome = "email", .tipo = tcVarchar, .tamanho = 60, .descricao = "E-mail do usuário"},
    {.nome = "usuIntegracao", .tipo = tcVarchar, .tamanho = 50, .descricao = "Usuário para integração"},
    {.nome = "usuIntSenha",
     .tipo = tcVarchar,
     .tamanho = 50,
     .descricao = "Senha do usuário para integração"},
    {.nome = "status",
     .tipo = tcChar,
     .tamanho = 1,
     .nulo = tcNotNull,
     .valorDefault = "A",
     .check = "chk_usuarios_status",
     .put = "putStatus",
     .descricao = "Situação do usuário"},
};

constexpr FkDecl fksUsuarios[] = {
    {.campos = "idGrupo", .tabela = "grupos_usuario", .referencias = "id"},
};

constexpr IndexDecl indicesUsuarios[] = {
    {.campos = "usuario", .unico = true},
};

constexpr TabelaDecl kTabelas[] = {
    {.nome = "grupos_usuario",
     .descricao = "Tabela grupos usuários",
     .log = "grupos_usuario",
     .modulo = "@geral",
     .colunas = colunasGruposUsuario},
    {.nome = "grupos_acessos",
     .descricao = "Tabela acessos sistema",
     .log = "grupos_acessos",
     .modulo = "@geral",
     .colunas = colunasGruposAcessos,
     .fks = fksGruposAcessos},
    {.nome = "portal_visao_acessos",
     .descricao = "Tabela acessos portal web",
     .log = "portal_visao_acessos",
     .modulo = "@geral",
     .colunas = colunasPortalVisaoAcessos},
    {.nome = "acessos_rotinas",
     .descricao = "Tabela descricao de acessos sistema",
     .log = "acessos_rotinas",
     .modulo = "@geral",
     .colunas = colunasAcessosRotinas,
     .indices = indicesAcessosRotinas},
    {.nome = "portal_colaborador_bloqueio",
     .descricao = "Tabela de bloqueios do colaborador no portal web",
     .log = "portal_colaborador_b",
     .modulo = "@geral",
     .colunas = colunasPortalColaboradorBloqueio},
    {.nome = "usuarios",
     .descricao = "Tabela usuários",
     .log = "usuarios",
     .modulo = "@geral",
     .colunas = colunasUsuarios,
     .fks = fksUsuarios,
     .indices = indicesUsuarios},
};

}  // namespace

const std::span<const TabelaDecl> kTabelasUsuarios{kTabelas};

}  // namespace kelpo::core::schema

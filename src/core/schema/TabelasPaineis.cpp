#include "core/schema/DeclaracaoTabela.h"

namespace kelpo::core::schema {

namespace {

constexpr ColunaDecl colunasPainelWebFavoritos[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "id"},
    {.nome = "codigo", .tipo = tcChar, .tamanho = 3, .descricao = "Codigo do dado padrão"},
    {.nome = "nome", .tipo = tcVarchar, .tamanho = 50, .nulo = tcNotNull, .descricao = "Nome do favorito"},
    {.nome = "url_favorito",
     .tipo = tcVarchar,
     .tamanho = 250,
     .nulo = tcNotNull,
     .descricao = "Url do site favorito"},
    {.nome = "idGrupoUsuario", .tipo = tcInt, .descricao = "id do grupo de usuário"},
    {.nome = "idUsuario", .tipo = tcInt, .descricao = "id do usuário"},
    {.nome = "idUsuarioCadastro", .tipo = tcInt, .descricao = "id do usuário Cadastro"},
    {.nome = "sistema", .tipo = tcChar, .tamanho = 1, .nulo = tcNotNull, .descricao = "Sistema"},
};

constexpr FkDecl fksPainelWebFavoritos[] = {
    {.campos = "idGrupoUsuario", .tabela = "grupos_usuario", .referencias = "id", .onDelete = tfCascade},
    {.campos = "idUsuario", .tabela = "usuarios", .referencias = "id"},
    {.campos = "idUsuarioCadastro", .tabela = "usuarios", .referencias = "id"},
};

constexpr ColunaDecl colunasPainelCalendario[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "id"},
    {.nome = "codigo", .tipo = tcChar, .tamanho = 3, .descricao = "Codigo do dado padrão"},
    {.nome = "nome", .tipo = tcVarchar, .tamanho = 100, .nulo = tcNotNull, .descricao = "Nome do evento"},
    {.nome = "descricao", .tipo = tcText, .descricao = "Descrição do evento"},
    {.nome = "dia", .tipo = tcInt, .nulo = tcNotNull, .descricao = "Dia do evento"},
    {.nome = "mes", .tipo = tcInt, .descricao = "Mês do evento"},
    {.nome = "ano", .tipo = tcInt, .descricao = "Ano do evento"},
    {.nome = "repete_quantidade", .tipo = tcInt, .descricao = "Qtd. de repetição do evento"},
    {.nome = "repete_frequencia",
     .tipo = tcChar,
     .tamanho = 1,
     .descricao = "Frequencia de repetição do evento"},
    {.nome = "prioridade",
     .tipo = tcInt,
     .nulo = tcNotNull,
     .valorDefault = "5",
     .descricao = "Prioridade do evento"},
    {.nome = "formulario_sistema",
     .tipo = tcVarchar,
     .tamanho = 100,
     .descricao = "Formulario relacionado ao evento"},
    {.nome = "idGrupoUsuario", .tipo = tcInt, .descricao = "Id do grupo de usuário"},
    {.nome = "idUsuario", .tipo = tcInt, .descricao = "Id do usuário"},
    {.nome = "idUsuarioCadastro", .tipo = tcInt, .descricao = "Id do usuário Cadastro"},
    {.nome = "referenciaExterna",
     .tipo = tcVarchar,
     .tamanho = 20,
     .descricao = "Referência externa (integrações)"},
    {.nome = "sistema", .tipo = tcChar, .tamanho = 1, .nulo = tcNotNull, .descricao = "Sistema"},
};

constexpr FkDecl fksPainelCalendario[] = {
    {.campos = "idGrupoUsuario", .tabela = "grupos_usuario", .referencias = "id", .onDelete = tfCascade},
    {.campos = "idUsuario", .tabela = "usuarios", .referencias = "id"},
    {.campos = "idUsuarioCadastro", .tabela = "usuarios", .referencias = "id"},
};

constexpr ColunaDecl colunasPainelCalendarioModulos[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID"},
    {.nome = "idCalendario", .tipo = tcInt, .nulo = tcNotNull},
    {.nome = "modulo", .tipo = tcVarchar, .tamanho = 10, .nulo = tcNotNull},
};

constexpr FkDecl fksPainelCalendarioModulos[] = {
    {.campos = "idCalendario", .tabela = "painel_calendario", .referencias = "id", .onDelete = tfCascade},
};

constexpr ColunaDecl colunasPainelGruposNotificacoes[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID"},
    {.nome = "codigo", .tipo = tcChar, .tamanho = 3, .descricao = "Código do grupo"},
    {.nome = "nome", .tipo = tcVarchar, .tamanho = 30, .nulo = tcNotNull, .descricao = "Nome do grupo"},
    {.nome = "ativo", .tipo = tcChar, .tamanho = 1, .nulo = tcNotNull, .descricao = "Situação do grupo"},
};

constexpr ColunaDecl colunasPainelNotificacoes[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID"},
    {.nome = "codigo", .tipo = tcChar, .tamanho = 3, .descricao = "Código da notificação"},
    {.nome = "nome", .tipo = tcVarchar, .tamanho = 50, .nulo = tcNotNull, .descricao = "Nome da notificação"},
    {.nome = "ativo",
     .tipo = tcChar,
     .tamanho = 1,
     .nulo = tcNotNull,
     .descricao = "Situação da notificação"},
    {.nome = "consultaSql", .tipo = tcText, .nulo = tcNotNull, .descricao = "Consulta SQL"},
    {.nome = "idUsuario", .tipo = tcInt, .descricao = "ID do usuário"},
    {.nome = "idGrupoUsuario", .tipo = tcInt, .descricao = "ID grupo usuário"},
    {.nome = "idUsuarioCadastro", .tipo = tcInt, .descricao = "ID usuário cadastro"},
    {.nome = "sistema", .tipo = tcChar, .tamanho = 1, .nulo = tcNotNull, .descricao = "Sistema"},
    {.nome = "idGrupoPai", .tipo = tcInt, .nulo = tcNotNull, .descricao = "Grupo pai"},
    {.nome = "qtdAlerta", .tipo = tcInt, .descricao = "Quantidade para destacar notificação"},
};

constexpr FkDecl fksPainelNotificacoes[] = {
    {.campos = "idUsuario", .tabela = "usuarios", .referencias = "id"},
    {.campos = "idGrupoUsuario", .tabela = "grupos_usuario", .referencias = "id", .onDelete = tfCascade},
    {.campos = "idGrupoPai", .tabela = "painel_grupos_notificacoes", .referencias = "id"},
};

constexpr ColunaDecl colunasPainelNotificacoesModulos[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID"},
    {.nome = "idNotificacao", .tipo = tcInt, .nulo = tcNotNull, .descricao = "ID notificação"},
    {.nome = "modulo",
     .tipo = tcVarchar,
     .tamanho = 10,
     .nulo = tcNotNull,
     .descricao = "Módulo da notificação"},
};

constexpr FkDecl fksPainelNotificacoesModulos[] = {
    {.campos = "idNotificacao", .tabela = "painel_notificacoes", .referencias = "id"},
};

constexpr TabelaDecl kTabelas[] = {
    {.nome = "painel_web_favoritos",
     .descricao = "Favoritos do navegador do Painel",
     .modulo = "@geral",
     .colunas = colunasPainelWebFavoritos,
     .fks = fksPainelWebFavoritos},
    {.nome = "painel_calendario",
     .descricao = "Tabela do calendario do painel de controle ",
     .log = "painel_calendario",
     .modulo = "@geral",
     .colunas = colunasPainelCalendario,
     .fks = fksPainelCalendario},
    {.nome = "painel_calendario_modulos",
     .descricao = "PC - Modulos do calendario",
     .log = "painel_calendario_mo",
     .modulo = "@geral",
     .colunas = colunasPainelCalendarioModulos,
     .fks = fksPainelCalendarioModulos},
    {.nome = "painel_grupos_notificacoes",
     .descricao = "PC - Grupos de Notificações",
     .log = "painel_grupos_notifi",
     .modulo = "@geral",
     .colunas = colunasPainelGruposNotificacoes},
    {.nome = "painel_notificacoes",
     .descricao = "PC - Notificações",
     .log = "painel_notificacoes",
     .modulo = "@geral",
     .colunas = colunasPainelNotificacoes,
     .fks = fksPainelNotificacoes},
    {.nome = "painel_notificacoes_modulos",
     .descricao = "PC - Modulos das notificações",
     .log = "painel_notificacoes_",
     .modulo = "@geral",
     .colunas = colunasPainelNotificacoesModulos,
     .fks = fksPainelNotificacoesModulos},
};

}  // namespace

const std::span<const TabelaDecl> kTabelasPaineis{kTabelas};

}  // namespace kelpo::core::schema

#include "core/schema/ColunasComuns.h"
#include "core/schema/DeclaracaoTabela.h"

namespace kelpo::core::schema {

namespace {

constexpr ColunaDecl colunasLogOcorrencias[] = {
    {.nome = "ID", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID"},
    {.nome = "usuario", .tipo = tcVarchar, .tamanho = 70, .descricao = "Usuário"},
    {.nome = "dataHora",
     .tipo = tcTimeStamp,
     .nulo = tcNotNull,
     .valorDefault = "NOW",
     .descricao = "Data da ocorrência"},
    {.nome = "operacao", .tipo = tcVarchar, .tamanho = 50, .descricao = "Operação executada"},
    {.nome = "sistema", .tipo = tcVarchar, .tamanho = 70, .descricao = "Sistema"},
    {.nome = "tabela", .tipo = tcVarchar, .tamanho = 64, .descricao = "Tabela"},
    {.nome = "chave", .tipo = tcVarchar, .tamanho = 255, .descricao = "Chave"},
    {.nome = "formulario", .tipo = tcVarchar, .tamanho = 100, .descricao = "Formulário"},
    {.nome = "versao", .tipo = tcVarchar, .tamanho = 70, .descricao = "Versão da ocorrência"},
    {.nome = "maquina", .tipo = tcVarchar, .tamanho = 70, .descricao = "Nome da máquina"},
    {.nome = "ip", .tipo = tcVarchar, .tamanho = 70, .descricao = "ip da máquina"},
};

constexpr IndexDecl indicesLogOcorrencias[] = {
    {.campos = "usuario", .nome = "IDX_log_ocorr_usuario"},
    {.campos = "dataHora", .nome = "IDX_log_ocorr_dataHora"},
    {.campos = "operacao", .nome = "IDX_log_ocorr_operacao"},
    {.campos = "sistema", .nome = "IDX_log_ocorr_sistema"},
    {.campos = "tabela", .nome = "IDX_log_ocorr_tabela"},
    {.campos = "chave", .nome = "IDX_log_ocorr_chave"},
    {.campos = "formulario", .nome = "IDX_log_ocorr_formulario"},
    {.campos = "versao", .nome = "IDX_log_ocorr_versao"},
    {.campos = "maquina", .nome = "IDX_log_ocorr_maquina"},
    {.campos = "ip", .nome = "IDX_log_ocorr_ip"},
};

constexpr ColunaDecl colunasCsTabelaMotivos[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID"},
    {.nome = "nome", .tipo = tcVarchar, .tamanho = 70, .nulo = tcNotNull, .descricao = "Descrição"},
    {.nome = "base_promocao_automatica",
     .tipo = tcChar,
     .tamanho = 1,
     .nulo = tcNotNull,
     .valorDefault = "1",
     .check = "chk_cs_tab_moti_base_prom",
     .put = "putSimNao",
     .descricao = "Base para promoção automática"},
    {.nome = "dissidioColetivo",
     .tipo = tcChar,
     .tamanho = 1,
     .nulo = tcNotNull,
     .valorDefault = "0",
     .check = "chk_cs_tab_moti_dissidio",
     .put = "putSimNao",
     .descricao = "Motivo da alteração salarial é referente a dissídio coletivo"},
};

constexpr ColunaDecl colunasLogDetalhes[] = {
    {.nome = "ID", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID"},
    {.nome = "idLog", .tipo = tcInt, .nulo = tcNotNull, .descricao = "ID do Log"},
    {.nome = "campo", .tipo = tcVarchar, .tamanho = 64, .descricao = "Campo modificado"},
    {.nome = "valorAntigo", .tipo = tcVarchar, .tamanho = 255, .descricao = "Valor anterior"},
    {.nome = "valorNovo", .tipo = tcVarchar, .tamanho = 255, .descricao = "Novo valor"},
};

constexpr FkDecl fksLogDetalhes[] = {
    {.campos = "idLog", .tabela = "log_ocorrencias", .referencias = "Id", .onDelete = tfCascade},
};

constexpr IndexDecl indicesLogDetalhes[] = {
    {.campos = "idLog"},
};

constexpr ColunaDecl colunasPessoasRegistroAlteracao[] = {
    {.nome = "ID", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID"},
    {.nome = "IdPessoa", .tipo = tcInt, .nulo = tcNotNull, .descricao = "ID colaborador"},
    {.nome = "tipo", .tipo = tcChar, .tamanho = 1, .nulo = tcNotNull, .descricao = "Tipo alteração"},
    {.nome = "valorAnterior", .tipo = tcVarchar, .tamanho = 25, .descricao = "Valor anterior"},
    {.nome = "valorAnterior2", .tipo = tcVarchar, .tamanho = 25, .descricao = "Valor anterior 2"},
    {.nome = "valorAtual", .tipo = tcVarchar, .tamanho = 25, .descricao = "Valor atual"},
    {.nome = "matriculaAtual", .tipo = tcVarchar, .tamanho = 25, .descricao = "Matricula atual"},
    {.nome = "dataAlteracao", .tipo = tcDate, .nulo = tcNotNull, .descricao = "Dt alteração"},
};

constexpr FkDecl fksPessoasRegistroAlteracao[] = {
    {.campos = "idPessoa", .tabela = "pessoas", .referencias = "ID"},
};

constexpr IndexDecl indicesPessoasRegistroAlteracao[] = {
    {.campos = "idPessoa", .nome = "idPessoapessoas_registroal"},
};

constexpr auto colunasVariaveis =
    colunas(kColunasVariavel, {
                                  {.nome = "valor", .tipo = tcText, .descricao = "Valor"},
                              });

constexpr auto colunasVariaveisUsuario =
    colunas(kColunasVariavel,
            {
                {.nome = "idUsuario", .tipo = tcInt, .nulo = tcNotNull, .descricao = "id do usuário"},
                {.nome = "valor", .tipo = tcText, .descricao = "Valor"},
            });

constexpr FkDecl fksVariaveisUsuario[] = {
    {.campos = "idUsuario", .tabela = "usuarios", .referencias = "id"},
};

constexpr ColunaDecl colunasVariaveisFiltros[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID"},
    {.nome = "modulo", .tipo = tcVarchar, .tamanho = 20, .nulo = tcNotNull, .descricao = "Módulo"},
    {.nome = "rotina", .tipo = tcVarchar, .tamanho = 100, .nulo = tcNotNull, .descricao = "Rotina"},
    {.nome = "nome", .tipo = tcVarchar, .tamanho = 50, .nulo = tcNotNull, .descricao = "Nome das variáveis"},
    {.nome = "idUsuario", .tipo = tcInt, .nulo = tcNotNull, .descricao = "ID do usuário"},
    {.nome = "idGrupoUsuario", .tipo = tcInt, .descricao = "ID do grupo de usuários"},
    {.nome = "visivelParaTodos",
     .tipo = tcInt,
     .nulo = tcNotNull,
     .valorDefault = "0",
     .check = "chk_var_filtros_visivelPTodos",
     .put = "putSimNao",
     .descricao = "Visibilidade para todos"},
};

constexpr FkDecl fksVariaveisFiltros[] = {
    {.campos = "idUsuario", .tabela = "usuarios", .referencias = "id", .onDelete = tfCascade},
    {.campos = "idGrupoUsuario", .tabela = "grupos_usuario", .referencias = "id", .onDelete = tfCascade},
};

constexpr ColunaDecl colunasVariaveisFiltrosComp[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID"},
    {.nome = "idVariaveisFiltro", .tipo = tcInt, .nulo = tcNotNull, .descricao = "ID do filtro"},
    {.nome = "chave", .tipo = tcVarchar, .tamanho = 50, .nulo = tcNotNull, .descricao = "Chave"},
    {.nome = "valor", .tipo = tcText, .descricao = "Valor"},
};

constexpr FkDecl fksVariaveisFiltrosComp[] = {
    {.campos = "idVariaveisFiltro",
     .tabela = "variaveis_filtros",
     .referencias = "id",
     .onDelete = tfCascade},
};

constexpr ColunaDecl colunasParametrosrelatorios[] = {
    {.nome = "relatorio", .tipo = tcChar, .tamanho = 3, .nulo = tcNotNull, .descricao = "Relatório"},
    {.nome = "variavel", .tipo = tcVarchar, .tamanho = 40, .nulo = tcNotNull, .descricao = "Variável"},
    {.nome = "linha", .tipo = tcInt, .nulo = tcNotNull, .valorDefault = "0", .descricao = "Linha"},
    {.nome = "coluna", .tipo = tcInt, .nulo = tcNotNull, .valorDefault = "0", .descricao = "Coluna"},
};

constexpr ColunaDecl colunasCustomTextos[] = {
    {.nome = "ID", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "ID mensagem"},
    {.nome = "modulo", .tipo = tcVarchar, .tamanho = 100, .nulo = tcNotNull, .descricao = "Modulo mensagem"},
    {.nome = "valor", .tipo = tcText, .descricao = "Valor mensagem"},
};

constexpr TabelaDecl kTabelas[] = {
    {.nome = "log_ocorrencias",
     .descricao = "Tabela Log sistema",
     .modulo = "@geral",
     .colunas = colunasLogOcorrencias,
     .indices = indicesLogOcorrencias},
    {.nome = "cs_tabela_motivos",
     .descricao = "Tabela de Motivos",
     .log = "cs_tabela_motivos",
     .modulo = "@geral",
     .colunas = colunasCsTabelaMotivos},
    {.nome = "log_detalhes",
     .descricao = "Itens das ocorrências",
     .modulo = "@geral",
     .colunas = colunasLogDetalhes,
     .fks = fksLogDetalhes,
     .indices = indicesLogDetalhes},
    {.nome = "pessoas_registroAlteracao",
     .descricao = "Colaboradores - Alterações",
     .log = "pessoas_registroalte",
     .modulo = "@geral",
     .colunas = colunasPessoasRegistroAlteracao,
     .fks = fksPessoasRegistroAlteracao,
     .indices = indicesPessoasRegistroAlteracao},
    {.nome = "variaveis",
     .descricao = "Tabela Variáveis do sistema",
     .modulo = "@geral",
     .colunas = colunasVariaveis,
     .primaryKey = "aplicativo,modulo,rotina,variavel"},
    {.nome = "variaveis_usuario",
     .descricao = "Tabela variáveis do sistema por usuário",
     .modulo = "@geral",
     .colunas = colunasVariaveisUsuario,
     .primaryKey = "aplicativo,modulo,rotina,variavel,idUsuario",
     .fks = fksVariaveisUsuario},
    {.nome = "variaveis_filtros",
     .descricao = "Tabela de variáveis de filtros do sistema",
     .modulo = "@geral",
     .colunas = colunasVariaveisFiltros,
     .fks = fksVariaveisFiltros},
    {.nome = "variaveis_filtros_comp",
     .descricao = "Tabela de chaves das variáveis",
     .modulo = "@geral",
     .colunas = colunasVariaveisFiltrosComp,
     .fks = fksVariaveisFiltrosComp},
    {.nome = "parametrosrelatorios",
     .descricao = "Tabela Parâm relatórios modo texto",
     .log = "parametrosrelatorios",
     .modulo = "@geral",
     .colunas = colunasParametrosrelatorios,
     .primaryKey = "relatorio,variavel"},
    {.nome = "custom_textos",
     .descricao = "Tabela mensagens customizadas",
     .log = "custom_textos",
     .modulo = "@geral",
     .colunas = colunasCustomTextos},
};

}  // namespace

const std::span<const TabelaDecl> kTabelasAuditoria{kTabelas};

}  // namespace kelpo::core::schema

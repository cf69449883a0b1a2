#include "core/schema/DeclaracaoTabela.h"

namespace kelpo::core::schema {

namespace {

constexpr ColunaDecl colunasModeloQuestionarios[] = {
    {.nome = "codigo", .tipo = tcChar, .tamanho = 3, .nulo = tcNotNull, .descricao = "Código"},
    {.nome = "nome", .tipo = tcVarchar, .tamanho = 50, .nulo = tcNotNull, .descricao = "Nome"},
    {.nome = "descricao", .tipo = tcText, .descricao = "Descrição"},
    {.nome = "situacao",
     .tipo = tcChar,
     .tamanho = 1,
     .nulo = tcNotNull,
     .valorDefault = "A",
     .check = "chk_modelo_quest_situacao",
     .put = "putSituacoesQuestionario",
     .descricao = "Situação"},
    {.nome = "modelo",
     .tipo = tcChar,
     .tamanho = 1,
     .nulo = tcNotNull,
     .valorDefault = "A",
     .check = "chk_modelo_quest_modelo",
     .put = "putModelosQuestionario",
     .descricao = "Modelo - (Q) Questionário (A) Avaliação (P) Prova"},
    {.nome = "verValorPergunta",
     .tipo = tcChar,
     .tamanho = 1,
     .nulo = tcNotNull,
     .valorDefault = "0",
     .check = "chk_modelo_quest_verValPerg",
     .put = "putSimNao",
     .descricao = "Ver valor das perguntas do tipo Nota"},
};

constexpr ColunaDecl colunasQuestCategorias[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "Id"},
    {.nome = "codQuestionario",
     .tipo = tcChar,
     .tamanho = 3,
     .nulo = tcNotNull,
     .descricao = "Cód questionário"},
    {.nome = "nome", .tipo = tcVarchar, .tamanho = 60, .nulo = tcNotNull, .descricao = "Nome"},
    {.nome = "ordem", .tipo = tcInt, .nulo = tcNotNull, .descricao = "Ordem"},
};

constexpr FkDecl fksQuestCategorias[] = {
    {.campos = "codQuestionario", .tabela = "modelo_questionarios", .referencias = "codigo"},
};

constexpr ColunaDecl colunasQuestPerguntas[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "Id"},
    {.nome = "idCategoria", .tipo = tcInt, .nulo = tcNotNull, .descricao = "Id da categoria"},
    {.nome = "pergunta", .tipo = tcVarchar, .tamanho = 250, .nulo = tcNotNull, .descricao = "Pergunta"},
    {.nome = "descricao", .tipo = tcText, .descricao = "Desc detalhada pergunta"},
    {.nome = "tipoPergunta",
     .tipo = tcChar,
     .tamanho = 1,
     .nulo = tcNotNull,
     .check = "chk_quest_perg_tipoPergunta",
     .put = "putTipoPerguntas",
     .descricao = "Tipo de Pergunta"},
    {.nome = "ordem", .tipo = tcInt, .nulo = tcNotNull, .descricao = "Ordem"},
    {.nome = "obrigatoria",
     .tipo = tcChar,
     .tamanho = 1,
     .nulo = tcNotNull,
     .valorDefault = "1",
     .check = "chk_quest_perg_obrigatoria",
     .put = "putSimNao",
     .descricao = "Resposta obrigatória"},
    {.nome = "peso", .tipo = tcDecimal, .tamanho = 11, .precisao = 4, .descricao = "Peso"},
    {.nome = "valor", .tipo = tcDecimal, .tamanho = 9, .precisao = 2, .descricao = "Valor da pergunta"},
    {.nome = "codConceito", .tipo = tcChar, .tamanho = 2, .descricao = "Código da tabela de conceitos"},
    {.nome = "vinculoMetasInd",
     .tipo = tcChar,
     .tamanho = 1,
     .valorDefault = "0",
     .check = "chk_quest_perg_vinMetInd",
     .put = "putSimNao",
     .descricao = "Pergunta vinculada as metas individuais"},
    {.nome = "codIndicador",
     .tipo = tcVarchar,
     .tamanho = 4,
     .descricao = "Codigo indicador selecionado para a abrangência das metas"},
    {.nome = "gerarNota",
     .tipo = tcChar,
     .tamanho = 1,
     .valorDefault = "0",
     .check = "chk_quest_perg_gerarNota",
     .put = "putSimNao",
     .descricao = "Gerar nota a partir das opções de resposta"},
};

constexpr FkDecl fksQuestPerguntas[] = {
    {.campos = "idCategoria", .tabela = "quest_categorias", .referencias = "id"},
    {.campos = "codConceito", .tabela = "tabela_conceitos", .referencias = "codigo"},
};

constexpr ColunaDecl colunasQuestPerguntasOpcoes[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "Id"},
    {.nome = "idPergunta", .tipo = tcInt, .nulo = tcNotNull, .descricao = "Id da pergunta"},
    {.nome = "nome", .tipo = tcVarchar, .tamanho = 500, .descricao = "Nome"},
    {.nome = "peso", .tipo = tcDecimal, .tamanho = 11, .precisao = 4, .descricao = "Peso"},
    {.nome = "correta",
     .tipo = tcChar,
     .tamanho = 1,
     .nulo = tcNotNull,
     .valorDefault = "0",
     .check = "chk_quest_pergOpcoes_correta",
     .put = "putSimNao",
     .descricao = "Opção correta"},
    {.nome = "ordem", .tipo = tcInt, .nulo = tcNotNull, .valorDefault = "0", .descricao = "Ordem"},
    {.nome = "valor", .tipo = tcDecimal, .tamanho = 9, .precisao = 2, .descricao = "Valor correto da opção"},
    {.nome = "nota",
     .tipo = tcDecimal,
     .tamanho = 5,
     .precisao = 2,
     .valorDefault = "0.00",
     .descricao = "Nota gerada pela opção"},
};

constexpr FkDecl fksQuestPerguntasOpcoes[] = {
    {.campos = "idPergunta", .tabela = "quest_perguntas", .referencias = "id"},
};

constexpr ColunaDecl colunasQuestPerguntasCompetencias[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "Id"},
    {.nome = "idPergunta", .tipo = tcInt, .nulo = tcNotNull, .descricao = "Id da pergunta"},
    {.nome = "idCompetencia", .tipo = tcInt, .nulo = tcNotNull, .descricao = "Id tab competências"},
};

constexpr FkDecl fksQuestPerguntasCompetencias[] = {
    {.campos = "idPergunta", .tabela = "quest_perguntas", .referencias = "id"},
    {.campos = "idCompetencia", .tabela = "tabela_competencias", .referencias = "id"},
};

constexpr ColunaDecl colunasQuestPerguntasHabilidades[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "Id"},
    {.nome = "idPergunta", .tipo = tcInt, .nulo = tcNotNull, .descricao = "Id da pergunta"},
    {.nome = "idHabilidade", .tipo = tcInt, .nulo = tcNotNull, .descricao = "Id tab habilidades"},
};

constexpr FkDecl fksQuestPerguntasHabilidades[] = {
    {.campos = "idPergunta", .tabela = "quest_perguntas", .referencias = "id"},
    {.campos = "idHabilidade", .tabela = "tabela_Habilidades", .referencias = "ID"},
};

constexpr ColunaDecl colunasQuestPerguntasIdiomas[] = {
    {.nome = "id", .tipo = tcAutoInt, .nulo = tcNotNull, .descricao = "Id"},
    {.nome = "idPergunta", .tipo = tcInt, .nulo = tcNotNull, .descricao = "Id da pergunta"},
    {.nome = "IdIdioma", .tipo = tcInt, .nulo = tcNotNull, .descricao = "Id tab idiomas"},
};

constexpr FkDecl fksQuestPerguntasIdiomas[] = {
    {.campos = "idPergunta", .tabela = "quest_perguntas", .referencias = "id"},
    {.campos = "idIdioma", .tabela = "tabela_Idiomas", .referencias = "ID"},
};

constexpr TabelaDecl kTabelas[] = {
    {.nome = "modelo_questionarios",
     .descricao = "Modelos de Questionários",
     .log = "modelo_questionarios",
     .modulo = "@geral",
     .colunas = colunasModeloQuestionarios,
     .primaryKey = "codigo"},
    {.nome = "quest_categorias",
     .descricao = "Questionários - Categorias",
     .log = "quest_categorias",
     .modulo = "@geral",
     .colunas = colunasQuestCategorias,
     .fks = fksQuestCategorias},
    {.nome = "quest_perguntas",
     .descricao = "Questionários - Perguntas das Categorias",
     .log = "quest_perguntas",
     .modulo = "@geral",
     .colunas = colunasQuestPerguntas,
     .fks = fksQuestPerguntas},
    {.nome = "quest_perguntasOpcoes",
     .descricao = "Questionários - Opções das Perguntas",
     .log = "quest_perguntasopcoe",
     .modulo = "@geral",
     .colunas = colunasQuestPerguntasOpcoes,
     .fks = fksQuestPerguntasOpcoes},
    {.nome = "quest_perguntasCompetencias",
     .descricao = "Questionários - Competências das Perguntas",
     .log = "quest_perguntascompe",
     .modulo = "@geral",
     .colunas = colunasQuestPerguntasCompetencias,
     .fks = fksQuestPerguntasCompetencias},
    {.nome = "quest_perguntasHabilidades",
     .descricao = "Questionários - Habilidades das Perguntas",
     .log = "quest_perguntashabil",
     .modulo = "@geral",
     .colunas = colunasQuestPerguntasHabilidades,
     .fks = fksQuestPerguntasHabilidades},
    {.nome = "quest_perguntasIdiomas",
     .descricao = "Questionários - Idiomas das perguntas",
     .log = "quest_perguntasidiom",
     .modulo = "@geral",
     .colunas = colunasQuestPerguntasIdiomas,
     .fks = fksQuestPerguntasIdiomas},
};

}  // namespace

const std::span<const TabelaDecl> kTabelasQuestionarios{kTabelas};

}  // namespace kelpo::core::schema

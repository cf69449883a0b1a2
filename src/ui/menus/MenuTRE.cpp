#include "ui/menus/MenusModulos.h"

namespace kelpo::ui::menus {

std::span<const TEntradaMenu> entradasMenuTRE() {
  static const TEntradaMenu entradas[] = {
      {.nivel = 0, .descricao = "&Tabelas"},
      {.nivel = 1,
       .descricao = "Parâmetros gerais",
       .acao = "ClicarParamentrosGerais",
       .alvo = "TFormParametrosGeraisTRE",
       .chave = "parametros_gerais"},
      {.nivel = 1,
       .descricao = "&Recursos",
       .acao = "ClicarRecursos",
       .alvo = "TFormRecursoLista",
       .chave = "cadastro_recursos"},
      {.nivel = 1,
       .descricao = "&Entidades",
       .acao = "ClicarEntidadades",
       .alvo = "TFormEntidadeLista",
       .chave = "cadastro_entidades"},
      {.nivel = 1, .descricao = "-"},
      {.nivel = 1,
       .descricao = "&Instrutores",
       .acao = "ClicarInstrutores",
       .alvo = "TFormInstrutorLista",
       .chave = "cadastro_instrutores"},
      {.nivel = 1,
       .descricao = "&Cursos Oferecidos",
       .acao = "ClicarCursosOferecidos",
       .alvo = "TFormCursosOferecidosLista",
       .chave = "cursos_oferecidos"},
      {.nivel = 0, .descricao = "&Cadastros"},
      {.nivel = 1,
       .descricao = "&Turmas",
       .acao = "ClicarTurmas",
       .alvo = "TFormTreinamentoLista",
       .chave = "cadastro_treinamentos",
       .icone = 154},
      {.nivel = 1,
       .descricao = "&Cursos Interesse",
       .acao = "ClicarCursosInteresseLista",
       .alvo = "TFormCursosInteresseLista",
       .chave = "Cursos_InteresseLista"},
      {.nivel = 0, .descricao = "&Lançamentos"},
      {.nivel = 1,
       .descricao = "&Frequências",
       .acao = "ClicarFrequencia",
       .alvo = "TFormLancamentoFrequencia",
       .chave = "lancamento_frequencias",
       .icone = 156},
      {.nivel = 1,
       .descricao = "&Notas",
       .acao = "ClicarNotas",
       .alvo = "TFormLancamentoNota",
       .chave = "lancamento_notas",
       .icone = 158},
      {.nivel = 0, .descricao = "&Processos"},
      {.nivel = 1,
       .descricao = "Levant. necessidades de treinamento (LNT)",
       .acao = "ClicarLevantamentoNecessidadadesLNT",
       .alvo = "TFormLNTLista",
       .chave = "cadastro_lnt",
       .icone = 190},
      {.nivel = 1, .descricao = "-"},
      {.nivel = 1,
       .descricao = "&Fechamento de turma",
       .acao = "ClicarFechamentoTurma",
       .alvo = "TFormFechamentoTreinamento",
       .chave = "fechamento_treinamento"},
  };
  return entradas;
}

std::span<const TBotaoMenu> botoesMenuTRE() {
  static const TBotaoMenu botoes[] = {
      {.botao = "btnTurmas", .acao = "ClicarTurmas"},
      {.botao = "btnFrequencia", .acao = "ClicarFrequencia"},
      {.botao = "btnNotas", .acao = "ClicarNotas"},
  };
  return botoes;
}

}  // namespace kelpo::ui::menus

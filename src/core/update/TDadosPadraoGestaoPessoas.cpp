#include "core/update/TDadosPadraoGestaoPessoas.h"

#include "core/update/CargaPadrao.h"
#include "core/update/ModelosEmailSistema.h"
#include "core/util/uDepartamento.h"
#include "core/util/uInicializacao.h"
#include "platform/db/Connection.h"

namespace kelpo::core {

namespace {

using namespace Qt::StringLiterals;

void esvaziar(db::Connection& conexao, const QStringList& tabelas) {
  for (const QString& t : tabelas)
    if (tabelaExiste(conexao, t)) conexao.Execute(u"delete from %1"_s.arg(t), db::Params{});
}

QString doisDigitos(const QString& texto, int mais) {
  return QString::number(texto.toInt() + mais).rightJustified(2, u'0');
}

// The settings columns are fixed names; only the model code is a value.
void apontarPortal(db::Connection& conexao, const QString& coluna, const QString& codigo) {
  if (codigo.isEmpty() || !tabelaExiste(conexao, u"portal_configuracao"_s)) return;
  conexao.Execute(
      u"update portal_configuracao set %1 = :codigo where coalesce(trim(%1), '') = ''"_s.arg(coluna),
      {{u"codigo"_s, codigo}});
}

}  // namespace

void TDadosPadraoGestaoPessoas::inserirModeloEmailLembrarSenhaPadrao(db::Connection& conexao,
                                                                     IProgressoAnalise*) {
  const QStringList codigos = inserirModelosEmailSistema(conexao, {u"0001"_s, u"0002"_s});
  apontarPortal(conexao, u"codEmailColaborador"_s, codigos[0]);
  apontarPortal(conexao, u"codEmailCandidato"_s, codigos[1]);
}

void TDadosPadraoGestaoPessoas::inserirModeloEmailBoasVindas(db::Connection& conexao, IProgressoAnalise*) {
  inserirModelosEmailSistema(conexao, {u"0009"_s});
}

void TDadosPadraoGestaoPessoas::inserirModeloEmailQuadroAvisos(db::Connection& conexao, IProgressoAnalise*) {
  inserirModelosEmailSistema(conexao, {u"0012"_s});
}

}  // namespace kelpo::core

namespace kelpo::core {

using namespace Qt::StringLiterals;

void TDadosPadraoGestaoPessoas::apagarRegistrosAvaliacoesDesempenho(db::Connection& conexao,
                                                                    IProgressoAnalise*) {
  esvaziar(conexao, {u"aval_respostasopcoes"_s, u"aval_respostas"_s, u"aval_perguntasOpcoes"_s,
                     u"aval_perguntas"_s, u"aval_categorias"_s});
}

void TDadosPadraoGestaoPessoas::apagarRegistrosPesqClima(db::Connection& conexao, IProgressoAnalise*) {
  esvaziar(conexao, {u"pesq_respostasopcoes"_s, u"pesq_respostas"_s, u"pesq_perguntasOpcoes"_s,
                     u"pesq_perguntas"_s, u"pesq_categorias"_s});
}

void TDadosPadraoGestaoPessoas::inicializar_conceito_formaCalculo_avaliacao_pesquisa(db::Connection& conexao,
                                                                                     IProgressoAnalise*) {
  for (const QString& t : {u"avaliacoes_desempenho"_s, u"pesquisas"_s})
    if (tabelaExiste(conexao, t))
      conexao.Execute(
          u"update %1 set tipoCalculoIndividual = tipoCalculoMedia, codTabelaConceitoIndividual = "
          "codtabelaConceito"_s.arg(t),
          db::Params{});
}

QString TDadosPadraoGestaoPessoas::proximoCodigoEquipe(const QString& anterior, int nivel) {
  const qsizetype n = anterior.size();
  if (nivel == 1) return doisDigitos(anterior.left(2), 1);
  if (2 * nivel == n) return anterior.chopped(2) + doisDigitos(anterior.right(2), 1);
  if (2 * nivel < n) return anterior.left(2 * (nivel - 1)) + doisDigitos(anterior.mid(n - 4, 2), 1);
  return anterior + u"01"_s;
}

void TDadosPadraoGestaoPessoas::migrarEquipes(db::Connection& conexao, IProgressoAnalise*) {
  if (!tabelaExiste(conexao, u"gpe_equipes"_s) || !tabelaExiste(conexao, u"departamentos"_s)) return;
  if (contarLinhas(conexao, u"gpe_equipes"_s) > 0) return;
  carregarMascaraDepartamento(conexao);
  const bool gestores = tabelaExiste(conexao, u"gestores_departamentos"_s);
  QString codigo = u"00"_s;
  const db::ResultSet departamentos =
      conexao.Query(u"select codigo, nome from departamentos order by codigo"_s);
  for (const db::Row& d : departamentos.rows) {
    const QString departamento = d[0].toString().trimmed();
    codigo = proximoCodigoEquipe(codigo, getNivelDepartamento(departamento));
    const int64_t equipe =
        conexao
            .Query(
                u"insert into gpe_equipes (nome, codigo, codDepartamento) values (:nome, :codigo, :dep) "
                "returning id"_s,
                {{u"nome"_s, d[1]}, {u"codigo"_s, codigo}, {u"dep"_s, departamento}})
            .rows.at(0)
            .at(0)
            .toInt64();
    const db::Params params{{u"equipe"_s, equipe}, {u"dep"_s, departamento}};
    if (gestores)
      conexao.Execute(
          u"insert into gpe_equipes_gestores (idPessoa, idEquipe, ordem, gestorSubniveis) select g.idPessoa, "
          ":equipe, row_number() over (order by length(p.codNivelAlcada), p.codNivelAlcada), "
          "g.gestorSubniveis "
          "from gestores_departamentos g join pessoas p on p.id = g.idPessoa where g.codDepartamento = :dep"_s,
          params);
    conexao.Execute(
        u"insert into gpe_equipes_pessoas (idPessoa, idEquipe) select id, :equipe from pessoas "
        "where codDepartamento = :dep"_s,
        params);
  }
}

void TDadosPadraoGestaoPessoas::removerEquipes_v(db::Connection& conexao, IProgressoAnalise*) {
  conexao.Execute(u"drop view if exists equipes_v"_s, db::Params{});
}

void TDadosPadraoGestaoPessoas::inserirGCIFixo(db::Connection& conexao, IProgressoAnalise*) {
  static const TCargaPadrao carga{
      .tabela = u"tabela_Caracteristicas"_s,
      .colunas = {u"nome"_s},
      .linhas = {{u"Solícito"_s},
                 {u"Idealista"_s},
                 {u"Modesto"_s},
                 {u"Confiante"_s},
                 {u"Leal"_s},
                 {u"Prestativo"_s},
                 {u"Receptivo"_s},
                 {u"Respondente"_s},
                 {u"Cooperador"_s},
                 {u"Controlador"_s},
                 {u"Rápido"_s},
                 {u"Autoconfiante"_s},
                 {u"Persuasivo"_s},
                 {u"Vigoroso"_s},
                 {u"Competitivo"_s},
                 {u"Assume riscos"_s},
                 {u"Insistente"_s},
                 {u"Urgente"_s},
                 {u"Persistente"_s},
                 {u"Prático"_s},
                 {u"Econômino"_s},
                 {u"Reservado"_s},
                 {u"Realista"_s},
                 {u"Firme"_s},
                 {u"Minucioso"_s},
                 {u"Metódico"_s},
                 {u"Detalhista"_s},
                 {u"Analítico"_s},
                 {u"Flexível"_s},
                 {u"Experiente"_s},
                 {u"Jovial"_s},
                 {u"Entusiasta"_s},
                 {u"Diplomata"_s},
                 {u"Adaptável"_s},
                 {u"Socialmente habilidoso"_s},
                 {u"Negociador"_s},
                 {u"Animado"_s},
                 {u"Vibrante"_s},
                 {u"Teórico"_s},
                 {u"Autodepreciador"_s},
                 {u"Ingênuo"_s},
                 {u"Incondicional"_s},
                 {u"Paternal"_s},
                 {u"Passivo"_s},
                 {u"Comprometido"_s},
                 {u"Perfeccionista"_s},
                 {u"Influenciável"_s},
                 {u"Autoritário"_s},
                 {u"Impulsivo"_s},
                 {u"Arrogante"_s},
                 {u"Deformador"_s},
                 {u"Coercivo"_s},
                 {u"Briguento"_s},
                 {u"Jogador"_s},
                 {u"Impaciente"_s},
                 {u"Conservador"_s},
                 {u"Sovina"_s},
                 {u"Preso a dados"_s},
                 {u"Teimoso"_s},
                 {u"Complicado"_s},
                 {u"Lento"_s},
                 {u"Crítico"_s},
                 {u"Inconsistente"_s},
                 {u"Desorientado"_s},
                 {u"Infantil"_s},
                 {u"Agitado"_s},
                 {u"Evita confrontação"_s},
                 {u"Sem convicção"_s},
                 {u"Manipulável"_s},
                 {u"Melodramático"_s},
                 {u"Enganador"_s}},
  };
  carregarPadrao(conexao, carga);
}

void TDadosPadraoGestaoPessoas::atualizarProtocoloPortalWeb(db::Connection& conexao, IProgressoAnalise*) {
  if (!colunaExiste(conexao, u"portal_configuracao"_s, u"protocoloPortal"_s)) return;
  conexao.Execute(
      u"update portal_configuracao set protocoloPortal = 'http' where coalesce(trim(urlPortal), '') <> ''"_s,
      db::Params{});
}

}  // namespace kelpo::core

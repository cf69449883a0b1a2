#include "core/dictionary/Trigger.h"

#include "core/dictionary/DictionaryError.h"
#include "core/dictionary/SqlLiteral.h"

#include <QRegularExpression>

namespace kelpo::core {

TTrigger::TTrigger(const QString& pNomeTrigger, const QString& pTabela, TEvento pEvento, TAcao pAcao,
                   TNivelTrigger nivel)
    : nomeTrigger_(pNomeTrigger), tabela_(pTabela), evento_(pEvento), acao_(pAcao), nivel_(nivel) {
  if (evento_ == evCompound) nivel_ = TNivelTrigger::porComando;
}

namespace {

// Column and transition-table names are written into DDL unquoted.
QString identificador(const QString& nome, const QString& trigger) {
  static const QRegularExpression kNome(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
  if (!kNome.match(nome).hasMatch())
    throw EDictionaryError(QStringLiteral("Nome inválido \"%1\" na trigger %2.").arg(nome, trigger));
  return nome.toLower();
}

bool umEvento(TAcao acao) {
  return acao == acInsert || acao == acUpdate || acao == acDelete;
}

}  // namespace

void TTrigger::setReferencing(const QString& tabelaAntigos, const QString& tabelaNovos) {
  tabelaAntigos_ = tabelaAntigos;
  tabelaNovos_ = tabelaNovos;
}

QString TTrigger::getSql() const {
  QString out;
  for (const QString& l : linhas_) out += l + QStringLiteral("\r\n");
  return out;
}

QString TTrigger::getTriggerCode() const {
  const QString nome = nomeTrigger_.toLower();
  QStringList colunas;
  for (const QString& c : colunasUpdate_) colunas << identificador(c, nomeTrigger_);
  QString eventos;
  if (acao_ & acInsert) eventos += QStringLiteral("insert or ");
  if (acao_ & acUpdate)
    eventos += colunas.isEmpty() ? QStringLiteral("update or ")
                                 : QStringLiteral("update of %1 or ").arg(colunas.join(QStringLiteral(", ")));
  if (acao_ & acDelete) eventos += QStringLiteral("delete or ");
  eventos.chop(4);
  // A combined trigger runs after the statement, over the rows it changed.
  const QString momento = evento_ == evBefore ? QStringLiteral("before") : QStringLiteral("after");
  QString nivel = nivel_ == TNivelTrigger::porLinha ? QStringLiteral("for each row")
                                                    : QStringLiteral("for each statement");
  if (!tabelaAntigos_.isEmpty() || !tabelaNovos_.isEmpty()) {
    if (evento_ == evBefore || !umEvento(acao_) || !colunas.isEmpty())
      throw EDictionaryError(
          QStringLiteral("A trigger %1 só pode ler as linhas do comando depois de um único evento, sem lista "
                         "de campos.")
              .arg(nomeTrigger_));
    QString referencias = QStringLiteral("referencing");
    if (!tabelaAntigos_.isEmpty())
      referencias += QStringLiteral(" old table as ") + identificador(tabelaAntigos_, nomeTrigger_);
    if (!tabelaNovos_.isEmpty())
      referencias += QStringLiteral(" new table as ") + identificador(tabelaNovos_, nomeTrigger_);
    nivel = referencias + QLatin1Char(' ') + nivel;
  }
  return QStringLiteral("create or replace function %1() returns trigger language plpgsql as %2;\r\n")
             .arg(getNomeFuncao(), dollarQuoted(QStringLiteral("\r\n") + getSql())) +
         QStringLiteral("create or replace trigger %1 %2 %3 on %4 %5 execute function %6();")
             .arg(nome, momento, eventos, tabela_.toLower(), nivel, getNomeFuncao());
}

}  // namespace kelpo::core

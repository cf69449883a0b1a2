#include "core/dictionary/Trigger.h"

#include "core/dictionary/SqlLiteral.h"

namespace kelpo::core {

TTrigger::TTrigger(const QString& pNomeTrigger, const QString& pTabela, TEvento pEvento, TAcao pAcao,
                   TNivelTrigger nivel)
    : nomeTrigger_(pNomeTrigger), tabela_(pTabela), evento_(pEvento), acao_(pAcao), nivel_(nivel) {
  if (evento_ == evCompound) nivel_ = TNivelTrigger::porComando;
}

QString TTrigger::getSql() const {
  QString out;
  for (const QString& l : linhas_) out += l + QStringLiteral("\r\n");
  return out;
}

QString TTrigger::getTriggerCode() const {
  const QString nome = nomeTrigger_.toLower();
  QString eventos;
  if (acao_ & acInsert) eventos += QStringLiteral("insert or ");
  if (acao_ & acUpdate) eventos += QStringLiteral("update or ");
  if (acao_ & acDelete) eventos += QStringLiteral("delete or ");
  eventos.chop(4);
  // A combined trigger runs after the statement, over the rows it changed.
  const QString momento = evento_ == evBefore ? QStringLiteral("before") : QStringLiteral("after");
  const QString nivel = nivel_ == TNivelTrigger::porLinha ? QStringLiteral("for each row")
                                                          : QStringLiteral("for each statement");
  return QStringLiteral("create or replace function %1() returns trigger language plpgsql as %2;\r\n")
             .arg(getNomeFuncao(), dollarQuoted(QStringLiteral("\r\n") + getSql())) +
         QStringLiteral("create or replace trigger %1 %2 %3 on %4 %5 execute function %6();")
             .arg(nome, momento, eventos, tabela_.toLower(), nivel, getNomeFuncao());
}

}  // namespace kelpo::core

// Database triggers of the dictionary. The body lines are the PL/pgSQL block
// of the trigger function; the text creates that function and the trigger.
#pragma once

#include <QString>
#include <QStringList>

namespace kelpo::core {

enum TEvento { evCompound, evAfter, evBefore };
enum TAcoes { acInsert = 1, acUpdate = 2, acDelete = 4 };
using TAcao = int;  // a set of TAcoes

// Row triggers fire per row; statement triggers once per statement (the
// form a combined trigger takes here).
enum class TNivelTrigger { porLinha, porComando };

class TTrigger {
 public:
  TTrigger(const QString& pNomeTrigger, const QString& pTabela, TEvento pEvento, TAcao pAcao,
           TNivelTrigger nivel = TNivelTrigger::porLinha);

  void addSQL(const QString& sql) { linhas_ << sql; }
  // The trigger function, then the trigger, as one script.
  QString getTriggerCode() const;
  QString getNomeFuncao() const { return nomeTrigger_.toLower() + QStringLiteral("_fn"); }

  QString getNomeTrigger() const { return nomeTrigger_; }
  QString getTabela() const { return tabela_; }
  TEvento getEvento() const { return evento_; }
  TAcao getAcao() const { return acao_; }
  TNivelTrigger getNivel() const { return nivel_; }
  // Body lines, each followed by a line break.
  QString getSql() const;
  void setNomeTrigger(const QString& v) { nomeTrigger_ = v; }
  void setTabela(const QString& v) { tabela_ = v; }
  void setEvento(TEvento v) { evento_ = v; }
  void setAcao(TAcao v) { acao_ = v; }

  // Fires on updates whose SET list names one of these columns, changed or not.
  void setColunasUpdate(const QStringList& colunas) { colunasUpdate_ = colunas; }
  QStringList getColunasUpdate() const { return colunasUpdate_; }
  // Names the statement's transition tables (old and new rows); either may be
  // empty. The server takes them only on an after trigger of one event and
  // without an update column list.
  void setReferencing(const QString& tabelaAntigos, const QString& tabelaNovos);
  QString getTabelaAntigos() const { return tabelaAntigos_; }
  QString getTabelaNovos() const { return tabelaNovos_; }

 private:
  QString nomeTrigger_;
  QString tabela_;
  TEvento evento_;
  TAcao acao_;
  TNivelTrigger nivel_;
  QStringList linhas_;
  QStringList colunasUpdate_;
  QString tabelaAntigos_;
  QString tabelaNovos_;
};

}  // namespace kelpo::core

// The change of a register's snapshot rows after the user edited one on a
// register screen: the edited columns are written into the same record of
// the register's hist_ table for every competence and process chosen, all
// of them or none.
#pragma once

#include "platform/rtl/Variant.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace kelpo::db {
class Connection;
class DataSet;
}  // namespace kelpo::db

namespace kelpo::core {

struct TCampoAlterado {
  QString nome;
  rtl::Variant novoValor;
  rtl::Variant valorAntigo;
};

struct TPeriodoHistorico {
  int mes = 0;
  int ano = 0;
  QString processo;
};

// The table that follows the first "from" of a statement, up to the next
// blank or comma.
QString tabelaDoSql(const QString& sql);

// The edited columns of the dataset's current record: old and new values
// that differ as text (null and empty text are the same), calculated and
// binary fields aside.
std::vector<TCampoAlterado> camposAlterados(const db::DataSet& dataSet);

class TAlterarDadosHistoricos {
 public:
  // `dataSet` shows the edited snapshot row, in edit state; the hist_ table
  // is `tabelaInformada`, or the one its statement reads; `chave` holds the
  // register's key values in key order. The work runs on the dataset's
  // connection, else on the thread's.
  TAlterarDadosHistoricos(db::DataSet* dataSet, const QString& tabelaInformada, const QStringList& chave,
                          const QString& formulario);

  void addPeriodoHist(int mes, int ano, const QString& processo);
  const std::vector<TPeriodoHistorico>& periodos() const { return periodosHist; }
  const QString& tabelaHistorica() const { return fTabelaHistorica; }

  // Writes the edited columns into the chosen periods' rows (a period
  // without a row is skipped), in one transaction. A table outside the
  // catalogue of snapshot tables, a key that is not the register's, or any
  // failure while writing raises, and then nothing was changed.
  void salvarAlteracoes();

 private:
  db::Connection& conexao() const;

  QString fTabelaHistorica;
  QString fFormulario;
  QStringList fChaveHist;
  db::DataSet* queryAlteracao;
  std::vector<TPeriodoHistorico> periodosHist;
};

}  // namespace kelpo::core

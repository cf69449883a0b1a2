// The catalogue of the monthly snapshot tables: which register is copied into
// which hist_ table, under which module, and the rules of the copy.
#pragma once

#include <QString>
#include <array>
#include <vector>

namespace kelpo::core {

struct TJoinHistorico {
  QString tabela;
  QString alias;
  QString condicao;
};
using TJoinsHistoricos = std::vector<TJoinHistorico>;

struct TTabelaHistorica {
  TJoinsHistoricos joins;        // left joins of the copy
  TJoinsHistoricos joinsDelete;  // left joins of the selection of rows to delete
  QString fromQuery;             // table of that selection; empty: the register
  QString fieldIn;               // hist_ column compared with the selection
  QString fields;                // column list of the selection
  QString tabelaOriginal;
  QString alias;
  QString modulo;  // rows are copied only while this module is active
  QString tabelaHistorica;
  QString where;        // filter of the copy; :p0 is the payment group
  QString whereDelete;  // filter of the selection; empty: no selection
};

struct TDatabaseHistorico {
  std::vector<TTabelaHistorica> tabelas;
};

struct TTabelaHistoricaNome {
  QString tabelaOriginal;
  QString modulo;
  QString tabelaHistorica;
};

inline constexpr int QTD_TABELAS_HISTORICAS = 40;

const TDatabaseHistorico& dbHistorico();
const std::array<TTabelaHistoricaNome, QTD_TABELAS_HISTORICAS>& TABELAS_HISTORICAS();

// The snapshot table of a register: "hist_" + name for the person tables,
// else the first catalogue entry whose register matches ignoring case; empty
// when there is none.
QString getTabelaHistorica(const QString& tabela);

// The table that tells whether a month has snapshots at all.
QString primeiraTabelaHistorica();

}  // namespace kelpo::core

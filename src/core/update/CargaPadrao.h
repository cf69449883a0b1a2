// The one loader of default rows: a table's rows kept as data, written to a
// database that may already hold them (a new one, or one updated again).
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace kelpo::db {
class Connection;
}

namespace kelpo::core {

enum class TModoCarga {
  seVazia,           // the rows go in only while the table has none
  chavesAusentes,    // a row goes in when no row carries its key
  reescreverChaves,  // as chavesAusentes, and a row that carries the key gets the other values
};

struct TCargaPadrao {
  QString tabela;
  QStringList colunas;
  std::vector<QStringList> linhas;  // values in column order; an empty text is written as null
  TModoCarga modo = TModoCarga::seVazia;
  int colunasChave = 1;  // chavesAusentes, reescreverChaves: the first columns that identify a row
};

// Returns the rows written. A table that does not exist (its module is not
// installed) is left alone.
int carregarPadrao(db::Connection& conexao, const TCargaPadrao& carga);

bool tabelaExiste(db::Connection& conexao, const QString& tabela);
bool colunaExiste(db::Connection& conexao, const QString& tabela, const QString& coluna);
int contarLinhas(db::Connection& conexao, const QString& tabela);

}  // namespace kelpo::core

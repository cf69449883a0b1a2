// User-defined ("usr_") columns: the rows of `custom_campos` become columns
// of the dictionary's tables (and of their history copies) when a build
// ends, before the views that take every column of a table are declared.
#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

namespace kelpo::db {
class Connection;
}

namespace kelpo::core {

class TCampo;
class TDatabase;
class TEstruturaTorvik;

// One row of `custom_campos`, as stored.
struct TLinhaCampoAdicional {
  QString tabela;
  QString nome;
  QString descricao;
  QString tipo;  // the kind's distance from "A" in TTipo
  int tamanho = 0;
  int precisao = 0;
  QString valorDefault;  // as typed, comma as decimal separator
};

// Whether `nome` may be an identifier the system writes into DDL unchanged:
// a letter or "_" followed by letters, digits and "_".
bool identificadorSeguro(const QString& nome);

// The column a row declares; nothing, with the reason in `motivo`, when the
// row cannot give valid DDL (a name other than "usr_" plus letters, digits
// and "_", an unknown kind, a character column without size, a number
// default that is not a number).
std::optional<std::unique_ptr<TCampo>> criarCampoAdicional(const TLinhaCampoAdicional& linha,
                                                           QString* motivo = nullptr);

// Adds the rows' columns to their tables as additional columns, and a copy
// to each table's history table when the dictionary has it. A row naming a
// table the dictionary lacks adds nothing; a row that cannot be declared is
// left out. Returns one warning per row left out.
QStringList adicionarCamposAdicionais(TDatabase& db, const std::vector<TLinhaCampoAdicional>& linhas);

// The rows of `custom_campos`; none when the table does not exist. The
// catalogue is asked first, so a caller's transaction is never spoiled.
std::vector<TLinhaCampoAdicional> lerCamposAdicionais(db::Connection& conexao);

// The builder's custom-fields step: the rows (when a connection is open),
// the views over every column of the person table, then the payroll tables
// completed from it.
void montarCamposExtras(TEstruturaTorvik& estrutura);

// The views that must see the user-defined columns, and the hour-bank and
// eSocial statement views; each only when the tables (and the stored
// package) it reads are declared.
void MontarViewsPosCamposExtras(TEstruturaTorvik& estrutura);

}  // namespace kelpo::core

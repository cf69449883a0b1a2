// The rules of the user-defined column editor: what the screen enables for
// each kind, which keys the name and default take, the checks before a
// save, and the save itself (the `custom_campos` row, the column dropped
// when a leftover of an earlier one is in the way, the dictionary rebuilt
// with the column, the table and its history table synchronised, and the
// new dictionary published only once all of it is committed).
#pragma once

#include "core/base/Ocorrencias.h"
#include "core/schema/customfields/CamposAdicionais.h"

#include <QChar>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace kelpo::core {

class TDatabase;

// The kinds the editor offers, code and text, in the order of the list.
struct TTipoCampoAdicional {
  QChar codigo;
  QString texto;
};
const std::vector<TTipoCampoAdicional>& tiposCampoAdicional();

// What the screen enables for a kind, and the size's limit.
struct THabilitacaoTipo {
  bool tamanho = false;
  bool decimal = false;
  bool valorPadrao = false;
  int tamanhoMaximo = 255;
};
THabilitacaoTipo habilitacaoTipo(QChar tipo);

// The column as the screen holds it.
struct TCampoAdicionalEditado {
  QString nome;  // as typed, without the "usr_" prefix
  QString descricao;
  QChar tipo;
  int tamanho = 0;
  int precisao = 0;
  QString valorPadrao;  // as typed, comma as decimal separator
};

inline constexpr int TAMANHO_NOME_CAMPO_ADICIONAL = 26;

// The column's name: "usr_" and the typed name with every "usr_" taken out,
// trimmed, in lower case. The check for a repeated name and the creation use
// this same name.
QString nomeFinalCampoAdicional(const QString& digitado);

// Whether the name field takes `tecla` after `atual`: letters, digits and
// "_", no digit first, at most 26 characters; backspace always.
bool aceitaTeclaNome(const QString& atual, QChar tecla);
// Whether the default field takes `tecla`: digits for whole numbers; digits
// and one comma for decimals, no digit past the decimal places; any key for
// the other kinds; backspace always.
bool aceitaTeclaValorPadrao(QChar tipo, int precisao, const QString& atual, QChar tecla);

// The checks before a save, in order, with the messages the user sees.
// `linhas` are the rows shown for the table; `armazenado` the row being
// changed (change only).
TOcorrencias validarCampoAdicional(const TCampoAdicionalEditado& campo, bool incluir, const QString& tabela,
                                   const std::vector<TLinhaCampoAdicional>& linhas,
                                   const TLinhaCampoAdicional* armazenado);

// Brings one table of the dictionary to the database on the thread's
// connection; the warnings of the run.
using TSincronizarTabela = std::function<QStringList(const TDatabase& dicionario, const QString& tabela)>;

enum class TSituacaoSalvar { salvo, desistiu, erro };

struct TResultadoSalvarCampo {
  TSituacaoSalvar situacao = TSituacaoSalvar::erro;
  QString mensagem;  // the error shown
  QStringList advertencias;
  bool sincronizou = false;
  std::shared_ptr<const TDatabase> dicionario;  // published when saved
};

// The rows of `custom_campos` of the table and of its history table.
std::vector<TLinhaCampoAdicional> linhasCampoAdicional(const QString& tabela);

// The history table of `tabela` that the published dictionary declares;
// empty when there is none.
QString tabelaHistoricaCampoAdicional(const QString& tabela);

// Saves on the thread's connection, in one transaction. Refuses a table the
// published dictionary does not know and a name that is not a plain
// identifier. A leftover column of the same name is dropped only when the
// user answers yes.
TResultadoSalvarCampo salvarCampoAdicional(const QString& tabela, const TCampoAdicionalEditado& campo,
                                           bool incluir, const TSincronizarTabela& sincronizar);

// Builds the dictionary again as a save does, leaves out the additional
// column `nome` of `tabela` (the catalogue row is not touched) and publishes
// it. Null, and nothing published, when the table is unknown.
std::shared_ptr<const TDatabase> retirarCampoAdicionalDoDicionario(const QString& tabela,
                                                                   const QString& nome);

}  // namespace kelpo::core

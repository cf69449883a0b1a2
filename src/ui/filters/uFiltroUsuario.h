// Stored user filters: conditions, sort orders and a record limit that a user
// keeps for one screen of one module, rendered onto a query builder's extras.
// Table and column names come from data: each is checked against the data
// dictionary and quoted; values are written as quoted literals.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace kelpo::core {
class IField;
class TDatabase;
class TQueryBuilder;
}  // namespace kelpo::core

namespace kelpo::ui {

inline constexpr const char* MSG_FALHA_FILTRO =
    "Há uma falha na definição do filtro impedindo que ele seja aplicado.";

struct TCondicaoFiltro {
  QString tabela;
  QString campo;
  QString operador;        // "0" to "9", "A" to "D"
  QString valor;           // empty when null
  int conector = -1;       // 0 "e", 1 "ou", -1 none
  bool informado = false;  // the value is asked each time
};

struct TOrdemFiltro {
  QString tabela;
  QString campo;
  int tipoOrdem = 0;  // 0 ascending, 1 descending
};

struct TFiltroUsuario {
  int id = 0;
  int limite = 0;                          // 0: none
  std::vector<TCondicaoFiltro> condicoes;  // by `ordem`
  std::vector<TOrdemFiltro> ordens;        // by `ordem`
};

// What the extras of a builder receive.
struct TFiltroRenderizado {
  QStringList condicoes;
  QStringList ordens;
  int limite = 0;
};

// Operator code tables; an unknown code reads as "0".
QString legendaOperador(const QString& codigo);
QString operadorSql(const QString& codigo);
QString fraseOperador(const QString& codigo);

// The module name the filters of a screen are filed under ("Folha", ...).
QString moduloFiltro(const QString& siglaModulo);

// The column of a table or view in the published dictionary; null when the
// dictionary does not describe it.
const core::IField* campoFiltro(const QString& tabela, const QString& campo);

// Reads a filter and its rows; an unknown id gives a filter without rows.
TFiltroUsuario lerFiltro(int idFiltro);

// The filters offered on screen `rotina` of module `modulo` to user
// `idUsuario`: text the name, the entry's item the id (TIntegerWrapper).
struct TFiltroDisponivel {
  int id;
  QString nome;
};
std::vector<TFiltroDisponivel> filtrosDisponiveis(const QString& modulo, const QString& rotina,
                                                  int idUsuario);

// Renders `filtro` for `builder`, taking `respostas` in order for the asked
// conditions. Throws EKelpoException(MSG_FALHA_FILTRO) for an empty value or
// a table or column the dictionary does not describe.
TFiltroRenderizado renderizarFiltro(const TFiltroUsuario& filtro, const core::TQueryBuilder& builder,
                                    const QStringList& respostas, const core::TDatabase& dicionario);

enum class TResultadoFiltro { Aplicado, Cancelado, Falha };

// The asked conditions in order; answers one text each, or an empty list
// when the user cancels.
using TPedirValores = std::function<QStringList(const std::vector<TCondicaoFiltro>& perguntas)>;

// Reads filter `idFiltro` and adds its conditions, orders and limit to the
// builder's extras. Cancelled: nothing is added. Falha: the message is shown
// (caption "Filtro") and nothing is added.
TResultadoFiltro aplicarFiltro(int idFiltro, core::TQueryBuilder& builder, const TPedirValores& pedirValores);

}  // namespace kelpo::ui

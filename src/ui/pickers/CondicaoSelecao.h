// The rules a picker follows without its widgets: the selected keys taken
// from text or from a value set by program, the column a condition names,
// the condition itself, and the zero padding of typed codes.
#pragma once

#include "core/dictionary/Campo.h"

#include <QString>
#include <QStringList>

namespace kelpo::ui {

// How the picked codes are written in a condition: text is quoted, the
// other kinds are numbers.
enum TTipoRetorno { trchar, trdata, trcurrency, trinteiro, trdouble };

// "01;;02;" -> 01, 02: empty parts dropped, case kept.
QStringList separarSelecionados(const QString& texto);

// A value given to the picker: typed (code edit enabled) it replaces the
// selection; set by program it replaces it only when it names a code, so a
// list of several keys survives an empty or "0" value.
void aplicarValorSelecao(QStringList& selecionados, const QString& texto, bool codigoHabilitado);

// alias.column, the column defaulting to the picker's code column.
QString referenciaColuna(const QString& alias, const QString& campo, const QString& campoCodigo);

// " ( col = 'k' ) " or " ( col in ( 'a' , 'b' ) ) "; empty without keys or
// for the single key "0". Text keys have embedded quotes doubled; keys of
// the numeric kinds must be numbers (integers for trinteiro), otherwise the
// condition is refused with an exception.
QString condicaoSelecao(const QString& coluna, const QStringList& chaves, TTipoRetorno tipo);

// A code as read from the table: fixed-width columns come back padded with
// blanks, which the user never types.
QString codigoLido(const QString& valor);

// A key as written in a condition: quoted text, or a number that must be
// one (an integer for trinteiro), else refused with an exception.
QString literalChave(const QString& chave, TTipoRetorno tipo);

// Typed codes are zero-padded on fixed-width text columns, and on variable
// ones only for an unmasked picker that pads.
bool deveCompletarZeros(core::TTipo tipo, bool temMascara, bool preencherComZeros);
// "7" -> "0007" at size 4; a text that is not an integer stays as it is.
QString completarZeros(const QString& texto, int tamanho);

}  // namespace kelpo::ui

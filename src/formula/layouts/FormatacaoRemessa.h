// How an export writes one field's value: masks, numbers, dates, times,
// alignment, fill and the delimiter, from the field's definition alone.
#pragma once

#include "formula/layouts/DefinicaoLayout.h"
#include "platform/rtl/TypeCodes.h"
#include "platform/rtl/Variant.h"

namespace kelpo::formula {

struct TOpcoesFormatacao {
  bool delimitado = false;
  QChar separador;
  bool checarCriticas = true;
};

struct TValorFormatado {
  QString texto;
  bool obrigatorioVazio = false;  // the line is rejected
};

// The value as text before formatting: null empty, numbers in the program's
// standard form, a date-time as "dd/mm/yyyy hh:nn:ss".
QString textoDoValor(const rtl::Variant& valor);

// Trimmed, then filled with `preenchimento` up to `tamanho` (on the right for
// "E", on the left for "D") or cut to its first `tamanho` characters.
QString preencher(const QString& texto, int tamanho, const QString& alinhamento, QChar preenchimento);

QString aplicarMascaraTexto(const QString& texto, const QString& mascara, int tamanho);
QString formatarNumeroRemessa(const QString& texto, const TLayoutCampo& campo);

// Formats the text of one field's value; a date or time that does not parse raises.
TValorFormatado formatarCampoRemessa(const TLayoutCampo& campo, const QString& texto,
                                     const TOpcoesFormatacao& opcoes);

// The spreadsheet cell of a formatted value: its type by the field's format
// and the value converted to it; a value that does not convert stays text.
struct TCelula {
  rtl::TFieldType tipo = rtl::TFieldType::ftString;
  rtl::Variant valor;
};
TCelula celulaDoValor(const QString& texto, const TLayoutCampo& campo);

}  // namespace kelpo::formula

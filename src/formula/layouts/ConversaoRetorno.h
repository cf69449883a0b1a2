// How an import turns the text sliced from a line into a value, from the
// field's definition: mandatory and size checks, dates and times by mask,
// numbers with or without implied decimals.
#pragma once

#include "formula/layouts/DefinicaoLayout.h"
#include "platform/rtl/Variant.h"

#include <QStringList>

namespace kelpo::formula {

struct TContextoConversao {
  bool delimitado = false;
  int linha = 0;                   // the line number in messages
  bool colunaChave = false;        // `campo` is a primary-key column of the table
  bool colunaObrigatoria = false;  // `campo` is a non-nullable column of the table
};

struct TValorConvertido {
  rtl::Variant valor;
  bool houveCritica = false;
  QStringList erros;
};

TValorConvertido converterValorRetorno(const TLayoutCampo& campo, const QString& bruto,
                                       const TContextoConversao& contexto);

// A delimited line cut at `separador`: the values of `quantidade` fields,
// empty once the line has nothing left.
QStringList cortarLinhaDelimitada(const QString& linha, QChar separador, int quantidade);
// A fixed-width slice: `tamanho` characters from position `inicio` (1-based, below 1 counts as 1).
QString fatiarLinha(const QString& linha, int inicio, int tamanho);

}  // namespace kelpo::formula

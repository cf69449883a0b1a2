// Amounts in Portuguese words for receipts and printed documents.
#pragma once

#include "platform/rtl/Currency.h"

#include <QString>
#include <QStringView>

namespace kelpo::core {

// "Um mil, quinhentos Reais e vinte e cinco centavos" when valorMonetario,
// else the plain number ("vinte e um"); the value is taken in absolute
// value, rounded to cents. EArgumentoInvalido for a trillion or more, which
// the words cannot state.
QString ValorExtenso(rtl::Currency valor, bool valorMonetario);
QString ValorExtenso(double valor, bool valorMonetario);

// The words of a group of exactly three digits; empty for "000".
QString Ext3(QStringView parte);

}  // namespace kelpo::core

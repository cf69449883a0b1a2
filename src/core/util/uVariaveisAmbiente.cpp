#include "core/util/uVariaveisAmbiente.h"

namespace kelpo::core {
namespace {

rtl::TFormatSettings originais;

}  // namespace

void setVariaveisAmbiente() {
  rtl::TFormatSettings& fs = rtl::FormatSettings();
  originais = fs;
  fs.ShortDateFormat = QStringLiteral("dd/MM/yyyy");
  // "de" unquoted would print the day followed by "e"
  fs.LongDateFormat = QStringLiteral("dddd, dd' de 'mmmm' de 'yyyy");
  fs.ShortTimeFormat = QStringLiteral("hh:nn");
  fs.LongTimeFormat = QStringLiteral("hh:nn");
  fs.DateSeparator = u'/';
  fs.TimeSeparator = u':';
  fs.DecimalSeparator = u',';
  fs.ThousandSeparator = u'.';
  fs.CurrencyString = QStringLiteral("R$");
  fs.CurrencyFormat = 0;
  fs.NegCurrFormat = 14;
  fs.CurrencyDecimals = 2;
  fs.TimeAMString = QStringLiteral("AM");
  fs.TimePMString = QStringLiteral("PM");
}

const rtl::TFormatSettings& formatSettingsOriginais() {
  return originais;
}

}  // namespace kelpo::core

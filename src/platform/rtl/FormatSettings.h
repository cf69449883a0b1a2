// Regional settings of the program: Brazilian conventions fixed in code,
// never read from the machine's locale. The start-up code may change them
// once before any conversion runs; they are not guarded for later changes.
#pragma once

#include <QChar>
#include <QString>
#include <array>

namespace kelpo::rtl {

struct TFormatSettings {
  QChar DateSeparator = u'/';
  QChar TimeSeparator = u':';
  QString ShortDateFormat = QStringLiteral("dd/mm/yyyy");
  QString LongDateFormat = QStringLiteral("dddd, d' de 'mmmm' de 'yyyy");
  QString ShortTimeFormat = QStringLiteral("hh:nn");
  QString LongTimeFormat = QStringLiteral("hh:nn:ss");
  QChar DecimalSeparator = u',';
  QChar ThousandSeparator = u'.';
  QString CurrencyString = QStringLiteral("R$");
  int CurrencyFormat = 0;  // 0 "R$1", 1 "1R$", 2 "R$ 1", 3 "1 R$"
  int NegCurrFormat = 1;   // 1 "-R$1"; the 16 layouts of the negative amount
  int CurrencyDecimals = 2;
  QString TimeAMString = QStringLiteral("AM");
  QString TimePMString = QStringLiteral("PM");
  int TwoDigitYearCenturyWindow = 50;
  std::array<QString, 12> ShortMonthNames;
  std::array<QString, 12> LongMonthNames;
  std::array<QString, 7> ShortDayNames;  // Sunday first
  std::array<QString, 7> LongDayNames;

  TFormatSettings();
};

// The process-wide settings every conversion reads.
TFormatSettings& FormatSettings();

}  // namespace kelpo::rtl

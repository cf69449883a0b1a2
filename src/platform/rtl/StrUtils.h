// Case conversion and comparison of text as the run-time library does it.
#pragma once

#include <QString>
#include <QStringView>

namespace kelpo::rtl {

// Only the ASCII letters a-z / A-Z change; accented letters stay as they are.
QString UpperCase(QStringView text);
QString LowerCase(QStringView text);
// Every letter, accented ones included.
QString AnsiUpperCase(QStringView text);
QString AnsiLowerCase(QStringView text);

// Byte order of the UTF-8 text (collation C): negative, zero or positive.
int CompareStr(QStringView a, QStringView b);
// Same, with the ASCII letters compared ignoring case.
int CompareText(QStringView a, QStringView b);
bool SameText(QStringView a, QStringView b);

}  // namespace kelpo::rtl

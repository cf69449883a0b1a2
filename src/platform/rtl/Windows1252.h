// The Windows-1252 code page of statutory files and the program's text
// files. 0x80-0x9F map as Windows maps them (0x80 is the euro sign); the five
// unassigned bytes map to the C1 controls of the same value, so any byte
// sequence round-trips. Characters outside the code page become '?'.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace kelpo::rtl {

QByteArray ToWindows1252(QStringView text);
QString FromWindows1252(QByteArrayView bytes);

enum class TextEncoding { Windows1252, Utf8 };

QByteArray EncodeText(QStringView text, TextEncoding encoding);
// A UTF-8 byte-order mark, when present, wins over `encoding` and is dropped.
QString DecodeText(QByteArrayView bytes, TextEncoding encoding);

}  // namespace kelpo::rtl

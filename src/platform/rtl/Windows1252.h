// The Windows-1252 code page of statutory files and the program's text
// files. 0x80-0x9F map as Windows maps them (0x80 is the euro sign); the five
// unassigned bytes map to the C1 controls of the same value, so any byte
// sequence round-trips.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace kelpo::rtl {

// The text is composed (NFC) first, so a letter followed by a combining accent is written as the
// accented letter; whatever still has no code becomes one '?'.
QByteArray ToWindows1252(QStringView text);
QString FromWindows1252(QByteArrayView bytes);

// The text as the code page holds it, composed and with '?' for what it lacks: one character of
// the result is one byte written, so widths counted on it are widths in the file.
QString InWindows1252(QStringView text);

enum class FieldAlign { Left, Right };
// A fixed-width field: encoded, then cut or padded with `fill` to exactly `width` bytes.
QByteArray ToWindows1252Field(QStringView text, int width, FieldAlign align = FieldAlign::Left,
                              char fill = ' ');

enum class TextEncoding { Windows1252, Utf8 };

QByteArray EncodeText(QStringView text, TextEncoding encoding);
// A UTF-8 byte-order mark, when present, wins over `encoding` and is dropped.
QString DecodeText(QByteArrayView bytes, TextEncoding encoding);

}  // namespace kelpo::rtl

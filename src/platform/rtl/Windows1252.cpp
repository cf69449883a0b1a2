#include "platform/rtl/Windows1252.h"

#include <QList>

namespace kelpo::rtl {

namespace {

constexpr char16_t kHigh[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char encodeChar(char32_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return char(c);
  for (int i = 0; i < 32; ++i)
    if (kHigh[i] == c) return char(0x80 + i);
  return '?';
}

}  // namespace

QByteArray ToWindows1252(QStringView text) {
  QByteArray out;
  out.reserve(text.size());
  for (char32_t c : text.toString().normalized(QString::NormalizationForm_C).toUcs4())
    out.append(encodeChar(c));
  return out;
}

QString InWindows1252(QStringView text) {
  return FromWindows1252(ToWindows1252(text));
}

QByteArray ToWindows1252Field(QStringView text, int width, FieldAlign align, char fill) {
  QByteArray bytes = ToWindows1252(text);
  if (width <= 0) return {};
  if (bytes.size() >= width) return bytes.left(width);
  const QByteArray padding(width - bytes.size(), fill);
  return align == FieldAlign::Left ? bytes + padding : padding + bytes;
}

QString FromWindows1252(QByteArrayView bytes) {
  QString out(bytes.size(), Qt::Uninitialized);
  QChar* p = out.data();
  for (char b : bytes) {
    auto u = static_cast<unsigned char>(b);
    *p++ = QChar(u >= 0x80 && u < 0xA0 ? kHigh[u - 0x80] : char16_t(u));
  }
  return out;
}

QByteArray EncodeText(QStringView text, TextEncoding encoding) {
  return encoding == TextEncoding::Utf8 ? text.toUtf8() : ToWindows1252(text);
}

QString DecodeText(QByteArrayView bytes, TextEncoding encoding) {
  if (bytes.startsWith("\xEF\xBB\xBF")) return QString::fromUtf8(bytes.sliced(3));
  return encoding == TextEncoding::Utf8 ? QString::fromUtf8(bytes) : FromWindows1252(bytes);
}

}  // namespace kelpo::rtl

#include "platform/rtl/StrUtils.h"

namespace kelpo::rtl {

namespace {

char16_t asciiUpper(char16_t c) {
  return c >= u'a' && c <= u'z' ? char16_t(c - 32) : c;
}
char16_t asciiLower(char16_t c) {
  return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c;
}

// UTF-8 byte order equals code point order; UTF-16 code units order the
// same except that surrogates (above U+FFFF) must sort after U+E000-U+FFFF.
int codePointOrderKey(char16_t c) {
  return c >= 0xD800 && c <= 0xDFFF ? c + 0x2000 : (c >= 0xE000 ? c - 0x800 : c);
}

template <typename Fold>
int compare(QStringView a, QStringView b, Fold fold) {
  qsizetype n = std::min(a.size(), b.size());
  for (qsizetype i = 0; i < n; ++i) {
    int ca = codePointOrderKey(fold(a[i].unicode()));
    int cb = codePointOrderKey(fold(b[i].unicode()));
    if (ca != cb) return ca < cb ? -1 : 1;
  }
  return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

}  // namespace

QString UpperCase(QStringView text) {
  QString r = text.toString();
  for (QChar& c : r) c = QChar(asciiUpper(c.unicode()));
  return r;
}

QString LowerCase(QStringView text) {
  QString r = text.toString();
  for (QChar& c : r) c = QChar(asciiLower(c.unicode()));
  return r;
}

QString AnsiUpperCase(QStringView text) {
  return text.toString().toUpper();
}
QString AnsiLowerCase(QStringView text) {
  return text.toString().toLower();
}

int CompareStr(QStringView a, QStringView b) {
  return compare(a, b, [](char16_t c) { return c; });
}

int CompareText(QStringView a, QStringView b) {
  return compare(a, b, asciiUpper);
}

bool SameText(QStringView a, QStringView b) {
  return CompareText(a, b) == 0;
}

}  // namespace kelpo::rtl

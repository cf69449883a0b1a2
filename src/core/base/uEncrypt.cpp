#include "core/base/uEncrypt.h"

#include "platform/app/StartupConfig.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/IniFile.h"
#include "platform/rtl/Windows1252.h"

#include <QFileInfo>
#include <algorithm>
#include <optional>

namespace kelpo::core {
namespace {

constexpr uint16_t kMultiplicador = 52845;
constexpr uint16_t kSoma = 22719;
constexpr char kAlfabeto[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

uint16_t nextState(uint16_t state, uint8_t scrambled) {
  return uint16_t((uint32_t(state) + scrambled) * kMultiplicador + kSoma);
}

int letterValue(QChar c) {
  const char16_t u = c.unicode();
  if (u >= 'A' && u <= 'Z') return u - 'A';
  if (u >= 'a' && u <= 'z') return u - 'a' + 26;
  if (u >= '0' && u <= '9') return u - '0' + 52;
  if (u == '+') return 62;
  if (u == '/') return 63;
  return -1;
}

}  // namespace

std::optional<uint16_t> lerChaveCifra(const QString& texto) {
  bool ok = false;
  const uint value = texto.trimmed().toUInt(&ok);
  if (!ok || value > 0xFFFF) return std::nullopt;
  return uint16_t(value);
}

uint16_t chaveSistema() {
  const auto key =
      lerChaveCifra(app::installationSetting("KELPO_CHAVE_CRIPTOGRAFIA", u"SEGURANCA", u"ChaveCriptografia",
                                             [](const QString& v) { return lerChaveCifra(v).has_value(); }));
  return key ? *key : CHAVE_PADRAO;
}

QByteArray InternalEncrypt(const QByteArray& s, uint16_t key) {
  QByteArray out(s.size(), '\0');
  uint16_t state = key;
  for (qsizetype i = 0; i < s.size(); ++i) {
    const auto b = uint8_t(uint8_t(s[i]) ^ (state >> 8));
    out[i] = char(b);
    state = nextState(state, b);
  }
  return out;
}

QByteArray InternalDecrypt(const QByteArray& s, uint16_t key) {
  QByteArray out(s.size(), '\0');
  uint16_t state = key;
  for (qsizetype i = 0; i < s.size(); ++i) {
    const auto b = uint8_t(s[i]);
    out[i] = char(b ^ (state >> 8));
    state = nextState(state, b);
  }
  return out;
}

QString Encode(const QByteArray& bytes) {
  uint32_t n = 0;
  for (qsizetype i = 0; i < bytes.size() && i < 3; ++i) n |= uint32_t(uint8_t(bytes[i])) << (8 * i);
  const int letters = int(std::min<qsizetype>(bytes.size(), 3)) + 1;
  QString out;
  for (int i = 0; i < letters; ++i) out += QLatin1Char(kAlfabeto[(n >> (6 * i)) & 0x3F]);
  return out;
}

QByteArray Decode(QStringView letters) {
  if (letters.size() < 2 || letters.size() > 4)
    throw rtl::EConvertError(QStringLiteral("Texto criptografado inválido"));
  uint32_t n = 0;
  for (qsizetype i = 0; i < letters.size(); ++i) {
    const int v = letterValue(letters[i]);
    if (v < 0) throw rtl::EConvertError(QStringLiteral("Texto criptografado inválido"));
    n |= uint32_t(v) << (6 * i);
  }
  QByteArray out;
  for (qsizetype i = 0; i < letters.size() - 1; ++i) out += char((n >> (8 * i)) & 0xFF);
  return out;
}

QString PostProcess(const QByteArray& s) {
  QString out;
  for (qsizetype i = 0; i < s.size(); i += 3) out += Encode(s.mid(i, 3));
  return out;
}

QByteArray PreProcess(QStringView s) {
  QByteArray out;
  for (qsizetype i = 0; i < s.size(); i += 4) out += Decode(s.mid(i, std::min<qsizetype>(4, s.size() - i)));
  return out;
}

QString Criptografar(QStringView s, uint16_t key) {
  return PostProcess(InternalEncrypt(rtl::ToWindows1252(s), key));
}

QString Criptografar(QStringView s) {
  return Criptografar(s, chaveSistema());
}

QString Descriptografar(QStringView s, uint16_t key) {
  return rtl::FromWindows1252(InternalDecrypt(PreProcess(s), key));
}

QString Descriptografar(QStringView s) {
  return Descriptografar(s, chaveSistema());
}

}  // namespace kelpo::core

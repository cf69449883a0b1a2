// The reversible scrambler of the passwords the system must read back
// (database, certificate, partner passwords). Bytes are enciphered with a
// keystream fed back by the output, then packed six bits to a letter of the
// base64 alphabet without padding: 1, 2 or 3 bytes give 2, 3 or 4 letters.
#pragma once

#include <optional>

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <cstdint>

namespace kelpo::core {

// The system key: the installation setting KELPO_CHAVE_CRIPTOGRAFIA (the
// environment) or [SEGURANCA] ChaveCriptografia of Config.ini, a number from
// 0 to 65535; without either, or with an unreadable value, the built-in key.
// A key as settings write it (0..65535); nullopt when the text is not one.
std::optional<uint16_t> lerChaveCifra(const QString& texto);
uint16_t chaveSistema();
inline constexpr uint16_t CHAVE_PADRAO = 27953;

// Text is converted to Windows-1252 first; characters outside it are lost.
QString Criptografar(QStringView s, uint16_t key);
QString Criptografar(QStringView s);  // with chaveSistema()
// EConvertError when `s` holds a letter outside the alphabet or a lone
// letter at its end.
QString Descriptografar(QStringView s, uint16_t key);
QString Descriptografar(QStringView s);

QByteArray InternalEncrypt(const QByteArray& s, uint16_t key);
QByteArray InternalDecrypt(const QByteArray& s, uint16_t key);
QString PostProcess(const QByteArray& s);
QByteArray PreProcess(QStringView s);
QString Encode(const QByteArray& bytes);  // 1 to 3 bytes
QByteArray Decode(QStringView letters);   // 2 to 4 letters

}  // namespace kelpo::core

// Checks of Brazilian registration numbers and e-mail addresses. A text
// that holds anything but digits where digits belong is simply invalid.
#pragma once

#include <QString>
#include <QStringView>

namespace kelpo::core {

// CEI, the social-security registration of a work site: 12 digits once the
// first "-", "/" and "." are removed.
bool validarCEI(QStringView texto);
// PIS/NIS: 11 digits.
bool validarPIS(QStringView texto);
// The check digit of a 4-digit bank agency code.
QString RetornaDigitoAgencia(QStringView codigo);
// The syntax of one e-mail address, quoted local parts included.
bool validarEmail(QStringView texto);

// Whether the address answers (urlExists).
bool validarURL(const QString& texto);
// Every character is a digit (true for the empty text).
bool SoNumeros(QStringView texto);

}  // namespace kelpo::core

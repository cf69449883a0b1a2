// Small helpers of the screens that need no window: the digit count of an
// edit mask and whether a web address answers.
#pragma once

#include <QString>

namespace kelpo::core {

// The digits of an edit mask: its characters 0 to 9, less the "0" of a
// "0;_" save-literals flag ("000\.000\.000\-00;0;_" has 11).
int lengthMask(const QString& mascara);

// True when a request for the address answers 200 or 302; any failure is false.
bool urlExists(const QString& url);

// The text of a positive integer left-padded with zeros to `tamanho`
// digits; any other text unchanged.
QString completarComZeros(const QString& texto, int tamanho);

}  // namespace kelpo::core

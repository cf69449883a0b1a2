// Interleaved 2 of 5 bar codes, the symbology of bank slips (the 44-digit
// bar code) and of tax guides: digits in pairs, the first of a pair in the
// bars and the second in the spaces, between a start and a stop pattern.
#pragma once

#include <QRectF>
#include <QString>
#include <vector>

class QPainter;

namespace kelpo::report {

inline constexpr double kDefaultBarRatio = 3;  // wide : narrow

// The digits to encode: an odd count gets a leading zero, as the symbology
// takes pairs. EReportError when the text holds anything but digits.
QString interleaved2of5Digits(const QString& text);

// Bars and spaces from left to right, starting with a bar: true for a wide
// element, false for a narrow one. `digits` as interleaved2of5Digits returns.
std::vector<bool> interleaved2of5Elements(const QString& digits);

// The width of the whole code in narrow elements.
double interleaved2of5Units(const QString& digits, double ratio = kDefaultBarRatio);

// Paints the bars filling `area` in black: the narrow element is the width
// divided by the units, so the code always fits its box.
void paintInterleaved2of5(QPainter& painter, const QRectF& area, const QString& digits,
                          double ratio = kDefaultBarRatio);

}  // namespace kelpo::report

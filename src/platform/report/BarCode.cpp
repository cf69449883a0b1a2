#include "platform/report/BarCode.h"

#include "platform/report/ReportError.h"

#include <QPainter>
#include <array>

namespace kelpo::report {

namespace {

// Each digit is five elements, two of them wide ('W').
constexpr std::array<const char*, 10> kPatterns{"NNWWN", "WNNNW", "NWNNW", "WWNNN", "NNWNW",
                                                "WNWNN", "NWWNN", "NNNWW", "WNNWN", "NWNWN"};

}  // namespace

QString interleaved2of5Digits(const QString& text) {
  for (const QChar c : text)
    if (c < u'0' || c > u'9')
      throw EReportError(QStringLiteral("Código de barras \"%1\": apenas dígitos são permitidos").arg(text));
  return text.size() % 2 ? u'0' + text : text;
}

std::vector<bool> interleaved2of5Elements(const QString& digits) {
  std::vector<bool> elements{false, false, false, false};  // start: bar, space, bar, space
  for (qsizetype i = 0; i + 1 < digits.size(); i += 2) {
    const char* bars = kPatterns[size_t(digits[i].unicode() - u'0')];
    const char* spaces = kPatterns[size_t(digits[i + 1].unicode() - u'0')];
    for (int k = 0; k < 5; ++k) {
      elements.push_back(bars[k] == 'W');
      elements.push_back(spaces[k] == 'W');
    }
  }
  elements.insert(elements.end(), {true, false, false});  // stop: wide bar, space, bar
  return elements;
}

double interleaved2of5Units(const QString& digits, double ratio) {
  double units = 0;
  for (bool wide : interleaved2of5Elements(digits)) units += wide ? ratio : 1;
  return units;
}

void paintInterleaved2of5(QPainter& painter, const QRectF& area, const QString& digits, double ratio) {
  const std::vector<bool> elements = interleaved2of5Elements(digits);
  double units = 0;
  for (bool wide : elements) units += wide ? ratio : 1;
  const double narrow = area.width() / units;
  painter.save();
  painter.setPen(Qt::NoPen);
  double x = area.left();
  for (size_t i = 0; i < elements.size(); ++i) {
    const double w = elements[i] ? narrow * ratio : narrow;
    if (i % 2 == 0) painter.fillRect(QRectF(x, area.top(), w, area.height()), Qt::black);
    x += w;
  }
  painter.restore();
}

}  // namespace kelpo::report

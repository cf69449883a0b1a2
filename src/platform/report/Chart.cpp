#include "platform/report/Chart.h"

#include "platform/report/ReportError.h"

#include <QFont>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <array>
#include <cmath>

namespace kelpo::report {

namespace {

// Strong, distinct hues that stay apart in print.
constexpr std::array<QRgb, 10> kPalette{0x1f77b4, 0xff7f0e, 0x2ca02c, 0xd62728, 0x9467bd,
                                        0x8c564b, 0xe377c2, 0x7f7f7f, 0xbcbd22, 0x17becf};

void paintPie(QPainter& painter, const QRectF& plot, const ChartData& chart) {
  double sum = 0;
  for (const auto& p : chart.points)
    if (p.value > 0) sum += p.value;
  if (sum <= 0) return;
  const double side = std::min(plot.width(), plot.height());
  const QRectF circle(plot.center().x() - side / 2, plot.center().y() - side / 2, side, side);
  double start = 90 * 16;  // twelve o'clock, clockwise
  for (size_t i = 0; i < chart.points.size(); ++i) {
    const double v = chart.points[i].value;
    if (v <= 0) continue;
    const double span = -v / sum * 360 * 16;
    painter.setBrush(chartColor(int(i)));
    painter.drawPie(circle, int(std::lround(start)), int(std::lround(span)));
    start += span;
  }
}

// The vertical position of `value` in `plot`, scaled over [low, high].
double yOf(const QRectF& plot, double value, double low, double high) {
  return plot.bottom() - (value - low) / (high - low) * plot.height();
}

void paintAxes(QPainter& painter, const QRectF& plot, double zeroY) {
  painter.setPen(QPen(Qt::black, 0));
  painter.drawLine(QPointF(plot.left(), plot.top()), QPointF(plot.left(), plot.bottom()));
  painter.drawLine(QPointF(plot.left(), zeroY), QPointF(plot.right(), zeroY));
}

void paintBars(QPainter& painter, const QRectF& plot, const ChartData& chart, double low, double high) {
  const double slot = plot.width() / double(chart.points.size());
  const double zeroY = yOf(plot, 0, low, high);
  painter.setPen(Qt::NoPen);
  for (size_t i = 0; i < chart.points.size(); ++i) {
    const double y = yOf(plot, chart.points[i].value, low, high);
    const QRectF bar(plot.left() + slot * (double(i) + 0.15), std::min(y, zeroY), slot * 0.7,
                     std::abs(zeroY - y));
    painter.fillRect(bar, chartColor(int(i)));
  }
  paintAxes(painter, plot, zeroY);
}

void paintLine(QPainter& painter, const QRectF& plot, const ChartData& chart, double low, double high,
               double marker) {
  const double slot = plot.width() / double(chart.points.size());
  std::vector<QPointF> points;
  for (size_t i = 0; i < chart.points.size(); ++i)
    points.emplace_back(plot.left() + slot * (double(i) + 0.5), yOf(plot, chart.points[i].value, low, high));
  paintAxes(painter, plot, yOf(plot, 0, low, high));
  painter.setPen(QPen(QColor(0x40, 0x40, 0x40), std::max(1.0, marker / 4)));
  painter.drawPolyline(points.data(), int(points.size()));
  painter.setPen(Qt::NoPen);
  for (size_t i = 0; i < points.size(); ++i) {
    painter.setBrush(chartColor(int(i)));
    painter.drawEllipse(points[i], marker, marker);
  }
}

void paintLegend(QPainter& painter, const QRectF& area, const ChartData& chart, double fontPixels) {
  const double row = fontPixels * 1.6;
  double y = area.top();
  for (size_t i = 0; i < chart.points.size() && y + row <= area.bottom() + 0.5; ++i, y += row) {
    const QRectF swatch(area.left(), y + (row - fontPixels) / 2, fontPixels, fontPixels);
    painter.fillRect(swatch, chartColor(int(i)));
    painter.setPen(Qt::black);
    painter.drawText(
        QRectF(swatch.right() + fontPixels / 2, y, area.right() - swatch.right() - fontPixels / 2, row),
        int(Qt::AlignLeft | Qt::AlignVCenter), chart.points[i].category);
  }
}

}  // namespace

constexpr std::array<const char*, 3> kKindNames{"pie", "bar", "line"};

QByteArray ChartData::toBytes() const {
  QJsonArray list;
  for (const auto& p : points) list.append(QJsonObject{{"category", p.category}, {"value", p.value}});
  const QJsonObject o{{"kind", kKindNames[size_t(kind)]}, {"title", title}, {"points", list}};
  return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

ChartData ChartData::fromBytes(const QByteArray& bytes) {
  QJsonParseError error;
  const QJsonObject o = QJsonDocument::fromJson(bytes, &error).object();
  const QString kind = o.value("kind").toString();
  const auto named = std::find_if(kKindNames.begin(), kKindNames.end(),
                                  [&](const char* n) { return kind == QLatin1String(n); });
  if (error.error != QJsonParseError::NoError || named == kKindNames.end())
    throw EReportError(QStringLiteral("Gráfico inválido"));
  ChartData chart;
  chart.kind = ChartKind(named - kKindNames.begin());
  chart.title = o.value("title").toString();
  for (const auto& p : o.value("points").toArray()) {
    const QJsonObject po = p.toObject();
    chart.points.push_back({po.value("category").toString(), po.value("value").toDouble()});
  }
  return chart;
}

QColor chartColor(int index) {
  return QColor(kPalette[size_t(index) % kPalette.size()]);
}

void paintChart(QPainter& painter, const QRectF& area, const ChartData& chart, double fontPixels) {
  if (area.width() <= 0 || area.height() <= 0) return;
  if (fontPixels <= 0) fontPixels = std::max(6.0, area.height() / 16);
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(std::max(1, int(std::lround(fontPixels))));
  painter.setFont(font);

  const double pad = fontPixels / 2;
  QRectF body = area.adjusted(pad, pad, -pad, -pad);
  if (!chart.title.isEmpty()) {
    painter.setPen(Qt::black);
    const QRectF title(body.left(), body.top(), body.width(), fontPixels * 1.6);
    painter.drawText(title, int(Qt::AlignHCenter | Qt::AlignVCenter), chart.title);
    body.setTop(title.bottom() + pad);
  }
  const double legendWidth = body.width() * kChartLegendShare;
  const QRectF legend(body.right() - legendWidth + pad, body.top(), legendWidth - pad, body.height());
  const QRectF plot(body.left(), body.top(), body.width() - legendWidth - pad, body.height());
  paintLegend(painter, legend, chart, fontPixels);

  if (!chart.points.empty() && plot.width() > 0 && plot.height() > 0) {
    if (chart.kind == ChartKind::Pie) {
      painter.setPen(Qt::NoPen);
      paintPie(painter, plot, chart);
    } else {
      double low = 0, high = 0;
      for (const auto& p : chart.points) {
        low = std::min(low, p.value);
        high = std::max(high, p.value);
      }
      if (high == low) high = low + 1;  // all zero: a flat chart, not a division by zero
      if (chart.kind == ChartKind::Bar)
        paintBars(painter, plot, chart, low, high);
      else
        paintLine(painter, plot, chart, low, high, fontPixels / 3);
    }
  }
  painter.restore();
}

QImage chartImage(const ChartData& chart, const QSize& size) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  paintChart(painter, QRectF(QPointF(0, 0), QSizeF(size)), chart);
  return image;
}

}  // namespace kelpo::report

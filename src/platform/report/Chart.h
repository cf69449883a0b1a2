// Charts painted with QPainter alone (pie, bar and line, each with a legend
// of its categories), for report components and for images that logic makes
// without any widget library.
#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QRectF>
#include <QSize>
#include <QString>
#include <vector>

class QPainter;

namespace kelpo::report {

enum class ChartKind { Pie, Bar, Line };

struct ChartPoint {
  QString category;
  double value = 0;
};

struct ChartData {
  ChartKind kind = ChartKind::Bar;
  QString title;  // drawn above the plot when not empty
  std::vector<ChartPoint> points;

  // JSON, as a rendered page and its archive keep a chart.
  QByteArray toBytes() const;
  static ChartData fromBytes(const QByteArray& bytes);  // EReportError when not a chart
};

// The colour of category `index` in every kind of chart and in the legend.
QColor chartColor(int index);

// The legend's share of the width, at the right of the plot.
inline constexpr double kChartLegendShare = 0.3;

// Paints into `area` (device units). `fontPixels` sizes the title and legend
// texts; 0 derives it from the area's height. Pie slices of zero or negative
// values are left out; bars and lines scale from the lowest value or zero,
// whichever is lower, to the highest or zero.
void paintChart(QPainter& painter, const QRectF& area, const ChartData& chart, double fontPixels = 0);

// The chart on a white image of `size`.
QImage chartImage(const ChartData& chart, const QSize& size);

}  // namespace kelpo::report

#include "platform/report/TextDevice.h"

#include "platform/rtl/Windows1252.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

namespace kelpo::report {

TextDevice::TextDevice(int columns, int rows) : columns_(columns), rows_(rows) {}

void TextDevice::newPage() {
  pages_.emplace_back(QStringList(rows_, QString(columns_, u' ')));
}

void TextDevice::write(int row, int column, const QString& text, int width, Align align) {
  if (pages_.empty()) newPage();
  if (row < 1 || row > rows_ || column < 1 || column > columns_) return;
  // One grid cell is one byte of the printed text: combining accents composed, characters the
  // printer's code page lacks (an emoji takes two UTF-16 units) written as one '?'.
  QString value = rtl::InWindows1252(text);
  value.replace(u'\r', u' ').replace(u'\n', u' ');
  if (width > 0)
    value = align == Align::Left ? value.leftJustified(width, u' ', true)
                                 : value.rightJustified(width, u' ', true);
  QString& line = pages_.back()[row - 1];
  const int room = columns_ - column + 1;
  line.replace(column - 1, std::min<int>(value.size(), room), value.left(room));
}

QString TextDevice::line(int page, int row) const {
  return pages_.at(size_t(page))[row - 1];
}

QString TextDevice::toText() const {
  QStringList pages;
  for (const auto& page : pages_) pages << page.join(QLatin1String("\r\n")) + QLatin1String("\r\n");
  return pages.join(u'\f');
}

QByteArray TextDevice::toPdf(const QString& family) const {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QPdfWriter writer(&buffer);
  writer.setResolution(600);
  writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(8, 8, 8, 8),
                                   QPageLayout::Millimeter));
  QPainter painter(&writer);
  const QRect area = writer.pageLayout().paintRectPixels(writer.resolution());
  QFont font(family);
  font.setStyleHint(QFont::TypeWriter);
  font.setFixedPitch(true);
  // The largest size whose grid fits the page both ways.
  const double cellWidth = double(area.width()) / columns_;
  const double cellHeight = double(area.height()) / rows_;
  font.setPixelSize(100);
  const QFontMetricsF probe(font, &writer);
  const double scale = std::min(cellWidth / probe.horizontalAdvance(u'M'), cellHeight / probe.lineSpacing());
  font.setPixelSize(std::max(1, int(100 * scale)));
  painter.setFont(font);
  const QFontMetricsF fm(font, &writer);
  for (size_t p = 0; p < pages_.size(); ++p) {
    if (p > 0) writer.newPage();
    for (int r = 0; r < rows_; ++r) painter.drawText(QPointF(0, r * cellHeight + fm.ascent()), pages_[p][r]);
  }
  if (pages_.empty()) painter.drawText(QPointF(0, 0), QString());
  painter.end();
  return bytes;
}

}  // namespace kelpo::report

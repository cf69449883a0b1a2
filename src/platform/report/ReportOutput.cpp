#include "platform/report/ReportOutput.h"

#include "platform/report/BarCode.h"
#include "platform/report/Chart.h"
#include "platform/report/ReportError.h"

#include <QBuffer>
#include <QFile>
#include <QFont>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>

namespace kelpo::report {

namespace {

QFont fontOf(const FontSpec& spec) {
  QFont font(spec.family);
  font.setPointSizeF(spec.pointSize);
  font.setBold(spec.bold);
  font.setItalic(spec.italic);
  return font;
}

Qt::Alignment alignmentOf(Align align) {
  switch (align) {
    case Align::Center:
      return Qt::AlignHCenter;
    case Align::Right:
      return Qt::AlignRight;
    default:
      return Qt::AlignLeft;
  }
}

QRectF scaled(const QRectF& mm, double k) {
  return {mm.left() * k, mm.top() * k, mm.width() * k, mm.height() * k};
}

void drawBorders(QPainter& painter, const QRectF& r, int borders) {
  if (borders == BorderAll) {
    painter.drawRect(r);
    return;
  }
  if (borders & BorderLeft) painter.drawLine(r.topLeft(), r.bottomLeft());
  if (borders & BorderTop) painter.drawLine(r.topLeft(), r.topRight());
  if (borders & BorderRight) painter.drawLine(r.topRight(), r.bottomRight());
  if (borders & BorderBottom) painter.drawLine(r.bottomLeft(), r.bottomRight());
}

QPageLayout layoutOf(const RenderedDocument& document) {
  const QSizeF size(std::min(document.pageWidth, document.pageHeight),
                    std::max(document.pageWidth, document.pageHeight));
  const auto orientation =
      document.pageWidth > document.pageHeight ? QPageLayout::Landscape : QPageLayout::Portrait;
  return QPageLayout(QPageSize(size, QPageSize::Millimeter), orientation, QMarginsF(0, 0, 0, 0),
                     QPageLayout::Millimeter);
}

}  // namespace

void paintPage(QPainter& painter, const RenderedDocument& document, int page, double k) {
  painter.save();
  for (const auto& item : document.pages.at(size_t(page)).items) {
    const QRectF r = scaled(item.rect, k);
    QPen pen(Qt::black);
    pen.setWidthF(std::max(item.lineWidth * k, 1.0));
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    switch (item.kind) {
      case PageItem::Text: {
        // Point sizes are absolute; the device resolution gives their size.
        QFont font = fontOf(item.font);
        font.setPixelSize(std::max(1, int(item.font.pointSize / 72.0 * 25.4 * k + 0.5)));
        painter.setFont(font);
        painter.drawText(r, int(alignmentOf(item.align) | Qt::AlignTop | Qt::TextDontClip), item.text);
        break;
      }
      case PageItem::Line:
        painter.drawLine(r.topLeft(), r.bottomRight());
        break;
      case PageItem::Rectangle:
        drawBorders(painter, r, item.borders);
        break;
      case PageItem::Image: {
        QImage image;
        if (image.loadFromData(item.image)) painter.drawImage(r, image);
        break;
      }
      case PageItem::BarCode: {
        bool ok = false;
        const double ratio = item.data.toDouble(&ok);
        paintInterleaved2of5(painter, r, item.text, ok && ratio > 1 ? ratio : kDefaultBarRatio);
        break;
      }
      case PageItem::Chart:
        paintChart(painter, r, ChartData::fromBytes(item.data), item.font.pointSize / 72.0 * 25.4 * k);
        break;
    }
  }
  painter.restore();
}

void printDocument(QPagedPaintDevice& device, const RenderedDocument& document, int firstPage, int lastPage) {
  device.setPageLayout(layoutOf(document));
  const int from = firstPage > 0 ? firstPage - 1 : 0;
  const int to = std::min(lastPage > 0 ? lastPage : document.pageCount(), document.pageCount());
  QPainter painter;
  if (!painter.begin(&device)) throw EReportError(QStringLiteral("Não foi possível iniciar a impressão"));
  const double k = device.logicalDpiX() / 25.4;
  for (int p = from; p < to; ++p) {
    if (p > from) device.newPage();
    paintPage(painter, document, p, k);
  }
  painter.end();
}

QByteArray pdfBytes(const RenderedDocument& document) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  {
    QPdfWriter writer(&buffer);
    writer.setTitle(document.title);
    writer.setCreator(QStringLiteral("Kelpo"));
    writer.setResolution(600);
    printDocument(writer, document);
  }
  return bytes;
}

void writePdf(const RenderedDocument& document, const QString& path) {
  const QByteArray bytes = pdfBytes(document);
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
    throw rtl::EInOutError(QStringLiteral("Não foi possível gravar o arquivo \"%1\"").arg(path));
}

}  // namespace kelpo::report

// The pages a render produced, as positioned drawing items in millimetres.
// A preview, a printer and the PDF writers paint it; an archive keeps it, so
// a run can be shown and printed again without its data.
#pragma once

#include "platform/report/ReportTemplate.h"

#include <QByteArray>
#include <QRectF>
#include <QString>
#include <vector>

namespace kelpo::report {

struct PageItem {
  enum Kind { Text, Line, Rectangle, Image, BarCode, Chart } kind = Text;
  QRectF rect;  // millimetres from the page's top-left corner
  QString text;
  FontSpec font;
  Align align = Align::Left;
  int borders = 0;
  double lineWidth = 0.2;
  QByteArray image;  // encoded image bytes (PNG, JPEG, ...)
  // BarCode: `text` holds the digits and `data` the wide:narrow ratio as a
  // number; Chart: `data` holds ChartData::toBytes.
  QByteArray data;
};

struct RenderedPage {
  std::vector<PageItem> items;
};

struct RenderedDocument {
  QString title;
  double pageWidth = 210;  // millimetres
  double pageHeight = 297;
  std::vector<RenderedPage> pages;

  int pageCount() const { return int(pages.size()); }
  // The text items of a page, top to bottom and left to right, one line per
  // visual row; what a reader of the printed page sees.
  QString pageText(int page) const;

  // Archive bytes: a versioned binary stream of the pages.
  QByteArray toArchive() const;
  static RenderedDocument fromArchive(const QByteArray& bytes);  // EReportError when not an archive
  void saveArchive(const QString& path) const;                   // EInOutError on failure
  static RenderedDocument loadArchive(const QString& path);
};

}  // namespace kelpo::report

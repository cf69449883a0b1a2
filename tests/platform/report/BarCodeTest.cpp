#include "fixtures/ReportFixtures.h"
#include "platform/report/BarCode.h"
#include "platform/report/Report.h"
#include "platform/report/ReportError.h"
#include "platform/report/ReportOutput.h"

#include <gtest/gtest.h>
#include <QImage>
#include <QPainter>
#include <map>

namespace kelpo::report::test {
namespace {

using T = rtl::Variant::Type;
using rtl::Variant;

// Reads an interleaved 2 of 5 code back from row `y` of an image: the runs
// of dark and light pixels between the first and the last dark one, sorted
// into narrow and wide by the midpoint of the shortest and longest run.
// Returns "?" with the reason when the row is not a valid code.
QString decodeRow(const QImage& image, int y) {
  const auto dark = [&](int x) { return qGray(image.pixel(x, y)) < 128; };
  int from = 0, to = image.width() - 1;
  while (from <= to && !dark(from)) ++from;
  while (to >= from && !dark(to)) --to;
  if (from > to) return {};
  std::vector<int> runs;
  for (int x = from; x <= to;) {
    const bool d = dark(x);
    int n = 0;
    while (x <= to && dark(x) == d) ++x, ++n;
    runs.push_back(n);
  }
  const auto [lo, hi] = std::minmax_element(runs.begin(), runs.end());
  const double cut = (*lo + *hi) / 2.0;
  QString wide;
  for (int r : runs) wide += r > cut ? u'W' : u'N';
  if (!wide.startsWith("NNNN") || !wide.endsWith("WNN") || (wide.size() - 7) % 10) return "? " + wide;
  static const std::map<QString, char> digitOf{{"NNWWN", '0'}, {"WNNNW", '1'}, {"NWNNW", '2'}, {"WWNNN", '3'},
                                               {"NNWNW", '4'}, {"WNWNN", '5'}, {"NWWNN", '6'}, {"NNNWW", '7'},
                                               {"WNNWN", '8'}, {"NWNWN", '9'}};
  QString digits;
  for (qsizetype i = 4; i + 3 < wide.size(); i += 10) {
    QString bars, spaces;
    for (int k = 0; k < 10; k += 2) bars += wide[i + k], spaces += wide[i + k + 1];
    if (!digitOf.count(bars) || !digitOf.count(spaces)) return "? " + wide;
    digits += QChar(digitOf.at(bars)), digits += QChar(digitOf.at(spaces));
  }
  return digits;
}

// A bank slip's 44 digits: bank, currency, check digit, due factor, amount, free field.
const QString kBankSlip = "23797552000003700003381260007827139500006330";

TEST(BarCode, PaintedBarsDecodeToTheDigits) {
  struct Case {
    QString text;
    double ratio;
    QString expected;
  };
  for (const Case& c : {Case{kBankSlip, kDefaultBarRatio, kBankSlip}, Case{"1234567890", 2.5, "1234567890"},
                        Case{"123", kDefaultBarRatio, "0123"}, Case{"", kDefaultBarRatio, ""}}) {
    SCOPED_TRACE(c.text.toStdString());
    const QString digits = interleaved2of5Digits(c.text);
    EXPECT_EQ(digits, c.expected);
    // Two pixels to the narrow element, with a quiet zone either side.
    const double width = interleaved2of5Units(digits, c.ratio) * 2;
    QImage image(int(width) + 40, 30, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
      QPainter painter(&image);
      paintInterleaved2of5(painter, QRectF(20, 5, width, 20), digits, c.ratio);
    }
    EXPECT_EQ(decodeRow(image, 15), digits);
  }
  // Start, 22 pairs of 4 wide and 6 narrow elements, stop: 405 narrow widths at 1:3.
  EXPECT_EQ(interleaved2of5Units(kBankSlip), 405);
}

TEST(BarCode, RejectsAnythingButDigits) {
  for (const char* text : {"12a4", "12 34", "1.234", "-12"}) {
    SCOPED_TRACE(text);
    EXPECT_THROW(interleaved2of5Digits(text), EReportError);
  }
}

// Rasterises page 1 of a PDF at `dpi`, in grey.
QImage rasterise(const QByteArray& pdf, int dpi) {
  QTemporaryDir dir;
  QFile file(dir.filePath("r.pdf"));
  file.open(QIODevice::WriteOnly);
  file.write(pdf);
  file.close();
  QProcess p;
  p.start("pdftoppm", {"-r", QString::number(dpi), "-gray", "-png", "-singlefile", "-f", "1", "-l", "1",
                       file.fileName(), dir.filePath("page")});
  p.waitForFinished(60000);
  return QImage(dir.filePath("page.png"));
}

TEST(BarCode, ReportComponentPrintsBarsThatReadBackFromThePdf) {
  auto slips = memData({{"codigo", T::String}}, {{kBankSlip}, {Variant()}, {"8361"}});
  Component bars;
  bars.kind = ComponentKind::BarCode;
  bars.field = "codigo";
  bars.left = 10;
  bars.top = 2;
  bars.width = 103;  // 405 narrow elements of about 0.25 mm
  bars.height = 13;
  ReportTemplate t;
  t.body.bands.push_back(band(BandKind::Detail, 20, {bars}));
  Report report(ReportTemplate::fromBytes(t.toBytes()));
  report.setDataSets({slips.get()});
  const RenderedDocument doc = report.render();

  constexpr int kDpi = 300;
  const QImage page = rasterise(pdfBytes(doc), kDpi);
  ASSERT_FALSE(page.isNull());
  // Each row's bars sit 2 mm into its 20 mm band, under the 10 mm margin.
  const auto rowY = [&](int row) { return int((10 + row * 20 + 2 + 6.5) / 25.4 * kDpi); };
  EXPECT_EQ(decodeRow(page, rowY(0)), kBankSlip);
  EXPECT_EQ(decodeRow(page, rowY(1)), "");  // a null code prints no bars
  EXPECT_EQ(decodeRow(page, rowY(2)), "8361");

  // The archive keeps the bars, so a reprint reads the same.
  const RenderedDocument reprint = RenderedDocument::fromArchive(doc.toArchive());
  EXPECT_EQ(decodeRow(rasterise(pdfBytes(reprint), kDpi), rowY(0)), kBankSlip);

  Component expression = bars;
  expression.field.clear();
  expression.expression = "'0' + codigo";  // a value made by an expression is checked the same
  t.body.bands[0].components = {expression};
  auto bad = memData({{"codigo", T::String}}, {{"12x"}});
  Report invalid(t);
  invalid.setDataSets({bad.get()});
  EXPECT_THROW(invalid.render(), EReportError);

  // A ratio other than the default survives the stored form; one that is not wider than narrow is refused.
  bars.barRatio = 2.5;
  t.body.bands[0].components = {bars};
  EXPECT_EQ(ReportTemplate::fromBytes(t.toBytes()).body.bands[0].components[0].barRatio, 2.5);
  t.body.bands[0].components[0].barRatio = 1;
  Report flat(t);
  flat.setDataSets({slips.get()});
  EXPECT_THROW(flat.render(), EReportError);
}

}  // namespace
}  // namespace kelpo::report::test

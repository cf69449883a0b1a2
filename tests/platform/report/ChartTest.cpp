#include "fixtures/ReportFixtures.h"
#include "platform/report/Chart.h"
#include "platform/report/Report.h"
#include "platform/report/ReportOutput.h"

#include <gtest/gtest.h>
#include <QImage>

namespace kelpo::report::test {
namespace {

using T = rtl::Variant::Type;
using rtl::Variant;

::testing::AssertionResult colourAt(const QImage& image, QPoint at, const QColor& expected) {
  const QColor got = image.pixelColor(at);
  const int distance = std::abs(got.red() - expected.red()) + std::abs(got.green() - expected.green()) +
                       std::abs(got.blue() - expected.blue());
  if (distance <= 12) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "at (" << at.x() << ", " << at.y() << ") " << got.name().toStdString() << ", expected "
         << expected.name().toStdString();
}

ChartData chartOf(ChartKind kind, std::vector<double> values) {
  ChartData chart;
  chart.kind = kind;
  for (size_t i = 0; i < values.size(); ++i)
    chart.points.push_back({QStringLiteral("C%1").arg(i), values[i]});
  return chart;
}

TEST(Chart, PaintsEachKindInItsCategoriesColoursWithALegend) {
  // 600 x 400 with text 25 px high: a 12.5 px margin, the plot from x 12.5 to
  // 402.5 and y 12.5 to 387.5, the legend's swatches from x 427.5, one per 40 px.
  const QColor white(Qt::white);
  struct Sample {
    QPoint at;
    QColor colour;
  };
  struct Case {
    const char* name;
    ChartData chart;
    std::vector<Sample> samples;
  };
  const Case cases[] = {
      // Slots of 130 px: bars centred at 77.5, 207.5 and 337.5, as tall as value / 30.
      {"bar",
       chartOf(ChartKind::Bar, {10, 20, 30}),
       {{{77, 370}, chartColor(0)},
        {{77, 200}, white},
        {{207, 300}, chartColor(1)},
        {{337, 30}, chartColor(2)}}},
      // Negative values hang below a zero line a third of the way up.
      {"bar below zero",
       chartOf(ChartKind::Bar, {-10, 20}),
       {{{110, 350}, chartColor(0)}, {{110, 200}, white}, {{305, 200}, chartColor(1)}, {{305, 350}, white}}},
      // Two equal slices, clockwise from twelve o'clock; the zero and the negative are left out.
      {"pie",
       chartOf(ChartKind::Pie, {1, 0, -5, 1}),
       {{{307, 200}, chartColor(0)}, {{107, 200}, chartColor(3)}, {{207, 5}, white}}},
      // Markers at the points, in their categories' colours.
      {"line",
       chartOf(ChartKind::Line, {10, 30, 20}),
       {{{77, 262}, chartColor(0)},
        {{207, 14}, chartColor(1)},
        {{337, 137}, chartColor(2)},
        {{77, 100}, white}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QImage image = chartImage(c.chart, QSize(600, 400));
    for (const Sample& s : c.samples) EXPECT_TRUE(colourAt(image, s.at, s.colour));
    for (size_t i = 0; i < c.chart.points.size(); ++i)
      EXPECT_TRUE(colourAt(image, QPoint(440, 32 + 40 * int(i)), chartColor(int(i))));
  }
  // Nothing to scale: no division by zero, only the legend.
  const QImage flat = chartImage(chartOf(ChartKind::Bar, {0, 0}), QSize(600, 400));
  EXPECT_TRUE(colourAt(flat, QPoint(77, 200), white));
  EXPECT_TRUE(colourAt(flat, QPoint(440, 72), chartColor(1)));
}

TEST(Chart, ReportComponentChartsTheLinkedRowsOfEachMasterRow) {
  auto people =
      memData({{"idPessoa", T::Integer}, {"nome", T::String}}, {{1, "Ana"}, {2, "Bruno"}, {3, "Célia"}});
  auto events = memData({{"idPessoa", T::Integer}, {"evento", T::String}, {"valor", T::Currency}},
                        {{1, "Salário", Variant(rtl::Currency::fromInt64(1000))},
                         {2, "Férias", Variant(rtl::Currency::fromInt64(900))},
                         {1, "Adicional noturno", Variant(rtl::Currency::fromInt64(300))},
                         {1, "Sem valor", Variant()}});
  Component chart;
  chart.kind = ComponentKind::Chart;
  chart.chart = ChartKind::Pie;
  chart.pipeline = "DBPipeline2";
  chart.categoryField = "evento";
  chart.valueField = "valor";
  chart.text = "Eventos do mês";
  chart.top = 6;
  chart.width = 120;
  chart.height = 60;
  // A chart of the master's own rows, in every master row: it must leave the master's cursor alone.
  Component all = chart;
  all.pipeline.clear();
  all.chart = ChartKind::Bar;
  all.categoryField = "nome";
  all.valueField = "idPessoa";
  all.text = "Pessoas";
  all.left = 130;
  all.width = 60;
  all.height = 40;
  ReportTemplate t;
  t.body.bands.push_back(band(BandKind::Detail, 70, {field("nome", 0), chart, all}));
  Report report(ReportTemplate::fromBytes(t.toBytes()));
  report.setDataSets({people.get(), events.get()});
  report.setFieldLink(1, "idPessoa;");
  const RenderedDocument doc = report.render();

  std::vector<QStringList> perPerson;
  for (const auto& page : doc.pages)
    for (const auto& item : page.items)
      if (item.kind == PageItem::Chart) {
        const ChartData data = ChartData::fromBytes(item.data);
        QStringList categories;
        for (const auto& p : data.points) categories << p.category;
        if (data.title == "Pessoas")
          EXPECT_EQ(categories, QStringList({"Ana", "Bruno", "Célia"}));
        else
          perPerson.push_back(categories);
      }
  const std::vector<QStringList> expected{{"Salário", "Adicional noturno"}, {"Férias"}, {}};
  EXPECT_EQ(perPerson, expected);
  QString names;
  for (int p = 0; p < doc.pageCount(); ++p) names += doc.pageText(p) + "\n";
  EXPECT_TRUE(inOrder(names, {"Ana", "Bruno", "Célia"}));
  EXPECT_EQ(names.count("Ana"), 1);

  const QString text = pdfText(pdfBytes(doc));
  EXPECT_TRUE(inOrder(text, {"Eventos do mês", "Salário", "Adicional noturno", "Eventos do mês", "Férias"}));
  // The archive keeps charts, not pictures of them.
  EXPECT_TRUE(
      pdfText(pdfBytes(RenderedDocument::fromArchive(doc.toArchive()))).contains("Adicional noturno"));
}

}  // namespace
}  // namespace kelpo::report::test

#include "fixtures/ReportFixtures.h"
#include "platform/report/Report.h"
#include "platform/report/ReportError.h"
#include "platform/report/ReportOutput.h"
#include "platform/rtl/DateTime.h"

#include <gtest/gtest.h>
#include <QTemporaryDir>
#include <thread>

namespace kelpo::report::test {
namespace {

using T = rtl::Variant::Type;
using rtl::Currency;
using rtl::Variant;

Currency money(const char* text) {
  return *Currency::fromString(QString::fromUtf8(text));
}

std::unique_ptr<db::MemDataSet> people() {
  return memData({{"idPessoa", T::Integer}, {"nome", T::String}},
                 {{1, "Ana Araújo"}, {2, "Bruno Dias"}, {3, "Célia Souza"}});
}

std::unique_ptr<db::MemDataSet> events() {
  return memData({{"idPessoa", T::Integer}, {"evento", T::String}, {"valor", T::Currency}},
                 {{1, "Salário", money("1000")},
                  {2, "Salário", money("2000")},
                  {1, "Adicional", money("500")},
                  {3, "Comissão", money("250,5")},
                  {2, "Horas extras", money("300")}});
}

// People grouped by id; each person's events in a sub-report under the name.
ReportTemplate peopleWithEvents() {
  ReportTemplate t;
  t.name = "Eventos por pessoa";
  t.body.pipeline = "DBPipeline1";
  t.body.groups.push_back({"pessoa", "idPessoa"});
  t.body.bands.push_back(band(BandKind::Title, 10, {label("RELAÇÃO DE EVENTOS", 0)}));
  t.body.bands.push_back(band(BandKind::GroupHeader, 6, {field("nome", 0)}, "pessoa"));
  t.body.bands.push_back(band(BandKind::Detail, 0, {}));
  t.body.bands.push_back(band(BandKind::GroupFooter, 6,
                              {label("Total da pessoa", 10), total("valor", "DBPipeline2", "pessoa", 100)},
                              "pessoa"));
  t.body.bands.push_back(
      band(BandKind::Summary, 6, {label("Total geral", 10), total("valor", "DBPipeline2", {}, 100)}));
  Section events;
  events.pipeline = "DBPipeline2";
  events.bands.push_back(
      band(BandKind::Detail, 5, {field("evento", 10), field("valor", 100, "R$ #,##0.00")}));
  t.body.subReports.push_back(events);
  return t;
}

TEST(ReportRender, MasterDetailPrintsEachPersonsEventsWithGroupAndReportTotals) {
  auto master = people();
  auto detail = events();
  Report report(peopleWithEvents());
  report.setDataSets({master.get(), detail.get()});
  report.setFieldLink(1, "idPessoa;");
  const RenderedDocument doc = report.render();
  ASSERT_EQ(doc.pageCount(), 1);
  const QString text = pdfText(pdfBytes(doc));
  EXPECT_TRUE(inOrder(
      text,
      {"RELAÇÃO DE EVENTOS", "Ana Araújo",      "Salário",     "R$ 1.000,00", "Adicional",   "R$ 500,00",
       "Total da pessoa",    "R$ 1.500,00",     "Bruno Dias",  "Salário",     "R$ 2.000,00", "Horas extras",
       "R$ 300,00",          "Total da pessoa", "R$ 2.300,00", "Célia Souza", "Comissão",    "R$ 250,50",
       "Total da pessoa",    "R$ 250,50",       "Total geral", "R$ 4.050,50"}));
  // The caller's data sets keep their own cursors.
  EXPECT_EQ(master->RecNo(), 1);
}

TEST(ReportRender, LinkWithoutFinalSemicolonUsesOnlyTheFirstField) {
  // The second field differs between master and detail: linking by it too
  // would print nothing.
  auto master = memData({{"a", T::Integer}, {"b", T::Integer}, {"nome", T::String}}, {{1, 10, "Mestre"}});
  auto detail = memData({{"a", T::Integer}, {"b", T::Integer}, {"linha", T::String}},
                        {{1, 99, "Linha do detalhe"}, {2, 10, "Outro mestre"}});
  ReportTemplate t;
  t.body.bands.push_back(band(BandKind::Detail, 6, {field("nome", 0)}));
  Section sub;
  sub.pipeline = "DBPipeline2";
  sub.bands.push_back(band(BandKind::Detail, 6, {field("linha", 10)}));
  t.body.subReports.push_back(sub);

  struct Case {
    const char* link;
    bool printsDetail;
  };
  for (const Case c : {Case{"a;b", true}, Case{"a;b;", false}, Case{"a", true}}) {
    SCOPED_TRACE(c.link);
    Report report(t);
    report.setDataSets({master.get(), detail.get()});
    report.setFieldLink(1, c.link);
    const QString text = report.render().pageText(0);
    EXPECT_EQ(text.contains("Linha do detalhe"), c.printsDetail) << text.toStdString();
    EXPECT_FALSE(text.contains("Outro mestre"));
  }
}

TEST(ReportRender, PaginatesWithPageCountOnEveryPage) {
  std::vector<std::vector<Variant>> rows;
  for (int i = 1; i <= 60; ++i) rows.push_back({i, QStringLiteral("Linha %1").arg(i, 2, 10, QChar('0'))});
  auto data = memData({{"n", T::Integer}, {"texto", T::String}}, rows);
  ReportTemplate t;
  // 277 mm inside the margins, less a 10 mm header and footer: 25 rows of 10 mm.
  t.body.bands.push_back(band(BandKind::PageHeader, 10, {label("Cabeçalho", 0)}));
  t.body.bands.push_back(band(BandKind::Detail, 10, {field("texto", 0)}));
  t.body.bands.push_back(band(BandKind::PageFooter, 10, {systemValue(SystemValueKind::PageNofM, 120)}));
  Report report(t);
  report.setDataSets({data.get()});
  const RenderedDocument doc = report.render();
  ASSERT_EQ(doc.pageCount(), 3);
  for (int p = 0; p < 3; ++p) {
    SCOPED_TRACE(p);
    const QString text = doc.pageText(p);
    EXPECT_TRUE(text.contains(QStringLiteral("Página %1 de 3").arg(p + 1))) << text.toStdString();
    EXPECT_TRUE(text.startsWith("Cabeçalho"));
  }
  EXPECT_TRUE(inOrder(doc.pageText(0), {"Linha 01", "Linha 25"}));
  EXPECT_FALSE(doc.pageText(0).contains("Linha 26"));
  EXPECT_TRUE(inOrder(doc.pageText(2), {"Linha 51", "Linha 60"}));
  EXPECT_TRUE(pdfText(pdfBytes(doc)).contains("Página 1 de 3"));
}

TEST(ReportRender, GroupsRepeatHeadersStartPagesAndKeepBandsTogether) {
  // Department A has 30 rows (more than a page of 25), B has 2.
  std::vector<std::vector<Variant>> rows;
  for (int i = 1; i <= 30; ++i) rows.push_back({"A", QStringLiteral("A%1").arg(i, 2, 10, QChar('0'))});
  rows.push_back({"B", "B01"});
  rows.push_back({"B", "B02"});
  auto data = memData({{"depto", T::String}, {"nome", T::String}}, rows);
  ReportTemplate t;
  t.body.groups.push_back({"depto", "depto", true, true});
  t.body.bands.push_back(
      band(BandKind::GroupHeader, 10, {label("Departamento", 0), field("depto", 40)}, "depto"));
  t.body.bands.push_back(band(BandKind::Detail, 10, {field("nome", 0)}));
  Band footer = band(BandKind::GroupFooter, 20, {label("Fim do departamento", 0)}, "depto");
  footer.keepTogether = true;
  t.body.bands.push_back(footer);
  Report report(t);
  report.setDataSets({data.get()});
  const RenderedDocument doc = report.render();
  ASSERT_EQ(doc.pageCount(), 3);
  // Page 1: header + 26 rows fill 270 of 277 mm; page 2 repeats the header.
  EXPECT_TRUE(inOrder(doc.pageText(0), {"Departamento A", "A01", "A26"}));
  EXPECT_TRUE(doc.pageText(1).startsWith("Departamento A\nA27"));
  EXPECT_TRUE(inOrder(doc.pageText(1), {"A30", "Fim do departamento"}));
  EXPECT_FALSE(doc.pageText(1).contains("B01"));  // a new department starts a page
  EXPECT_EQ(doc.pageText(2), "Departamento B\nB01\nB02\nFim do departamento");
}

TEST(ReportRender, DetailBandsFillColumnsDownThenAcross) {
  std::vector<std::vector<Variant>> rows;
  for (int i = 1; i <= 7; ++i) rows.push_back({QStringLiteral("E%1").arg(i)});
  auto data = memData({{"nome", T::String}}, rows);
  ReportTemplate t;
  t.page.columns = 3;
  t.page.columnGap = 1;
  t.page.marginTop = t.page.marginBottom = 10;
  t.page.paper = "Custom";
  t.page.paperWidth = 210;
  t.page.paperHeight = 80;  // two 30 mm labels per column
  t.body.bands.push_back(band(BandKind::Detail, 30, {field("nome", 0)}));
  Report report(t);
  report.setDataSets({data.get()});
  const RenderedDocument doc = report.render();
  ASSERT_EQ(doc.pageCount(), 2);
  const double columnWidth = (190 - 2) / 3.0;
  std::vector<std::pair<QString, QPointF>> placed;
  for (const auto& item : doc.pages[0].items) placed.push_back({item.text, item.rect.topLeft()});
  const std::vector<std::pair<QString, QPointF>> expected = {{"E1", {10, 10}},
                                                             {"E2", {10, 40}},
                                                             {"E3", {10 + columnWidth + 1, 10}},
                                                             {"E4", {10 + columnWidth + 1, 40}},
                                                             {"E5", {10 + 2 * (columnWidth + 1), 10}},
                                                             {"E6", {10 + 2 * (columnWidth + 1), 40}}};
  ASSERT_EQ(placed.size(), expected.size());
  for (size_t i = 0; i < placed.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(placed[i].first, expected[i].first);
    EXPECT_NEAR(placed[i].second.x(), expected[i].second.x(), 1e-6);
    EXPECT_NEAR(placed[i].second.y(), expected[i].second.y(), 1e-6);
  }
  EXPECT_EQ(doc.pageText(1), "E7");
}

TEST(ReportRender, LongMemoStretchesAcrossPageBreaks) {
  struct Case {
    int rowsBefore;  // empty 12 mm rows ahead of the memo
    int characters;
    bool keepTogether;
    int pages;
  };
  for (const Case c : {Case{20, 2000, false, 2}, Case{0, 14000, false, 3}, Case{20, 2000, true, 2}}) {
    SCOPED_TRACE(testing::Message() << c.characters << (c.keepTogether ? " kept together" : ""));
    QStringList words;
    for (int i = 1; words.join(' ').size() < c.characters; ++i)
      words << QStringLiteral("palavra%1").arg(i, 5, 10, QChar('0'));
    std::vector<std::vector<Variant>> rows(size_t(c.rowsBefore), std::vector<Variant>{Variant()});
    rows.push_back({words.join(' ')});
    auto data = memData({{"obs", T::String}}, rows);
    ReportTemplate t;
    Component memo;
    memo.kind = ComponentKind::Memo;
    memo.field = "obs";
    memo.width = 190;
    memo.height = 10;
    memo.stretch = true;
    t.body.bands.push_back(band(BandKind::Detail, 12, {memo}));
    t.body.bands.back().keepTogether = c.keepTogether;
    Report report(t);
    report.setDataSets({data.get()});
    const RenderedDocument doc = report.render();
    ASSERT_EQ(doc.pageCount(), c.pages);
    // Every word printed once, in order, across the breaks.
    QString all;
    for (int p = 0; p < doc.pageCount(); ++p) {
      // Kept together, the memo moves whole to the next page.
      EXPECT_EQ(doc.pageText(p).isEmpty(), c.keepTogether && p == 0);
      all += doc.pageText(p) + ' ';
    }
    all.replace('\n', ' ');
    EXPECT_EQ(all.split(' ', Qt::SkipEmptyParts), words);
    for (const auto& page : doc.pages)
      for (const auto& item : page.items) EXPECT_LE(item.rect.bottom(), 287 + 1e-6);
  }
}

// A word wider than its box breaks into lines; before, each break measured every prefix of the
// rest of the word, and these words took minutes.
TEST(ReportRender, WordsWiderThanTheBoxBreakInOrder) {
  struct Case {
    int characters;
    double width;
  };
  for (const Case c : {Case{100000, 60}, Case{3000, 5}}) {
    SCOPED_TRACE(c.characters);
    QString word;
    for (int i = 0; i < c.characters; ++i) word += QChar(u'A' + i % 26);
    auto data = memData({{"obs", T::String}}, {{word + " fim"}});
    ReportTemplate t;
    Component memo;
    memo.kind = ComponentKind::Memo;
    memo.field = "obs";
    memo.width = c.width;
    memo.height = 5;
    memo.stretch = true;
    t.body.bands.push_back(band(BandKind::Detail, 6, {memo}));
    Report report(t);
    report.setDataSets({data.get()});
    const RenderedDocument doc = report.render();
    QStringList lines;
    for (const auto& page : doc.pages)
      for (const auto& item : page.items) lines << item.text;
    EXPECT_GT(lines.size(), 10);
    // Every character once, in order; the next word follows the last piece where it fits.
    EXPECT_EQ(lines.join(QString()).remove(u' '), word + "fim");
    if (c.width > 50) EXPECT_TRUE(lines.last().endsWith(" fim"));
  }
}

TEST(ReportRender, MemoStartingBelowThePageBottomPrintsOnTheNextPageOnce) {
  auto data = memData({{"obs", T::String}}, {{"primeira segunda"}});
  ReportTemplate t;
  Component memo;
  memo.kind = ComponentKind::Memo;
  memo.field = "obs";
  memo.top = 285;  // the printable area ends 277 mm below the top margin
  memo.width = 190;
  memo.height = 5;
  memo.stretch = true;
  t.body.bands.push_back(band(BandKind::Detail, 6, {label("topo", 0), memo}));
  Report report(t);
  report.setDataSets({data.get()});
  const RenderedDocument doc = report.render();
  ASSERT_EQ(doc.pageCount(), 2);
  EXPECT_EQ(doc.pageText(0), "topo");
  EXPECT_EQ(doc.pageText(1), "primeira segunda");
  for (const auto& page : doc.pages)
    for (const auto& item : page.items) EXPECT_LE(item.rect.bottom(), 287 + 1e-6);
}

TEST(ReportRender, ParametersMustBeDeclaredAndReachExpressions) {
  ReportTemplate t;
  t.name = "Parâmetros";
  t.parameters = {{"ppCompetencia", ParamType::Date}, {"ppTitulo", ParamType::String}};
  Component title;
  title.kind = ComponentKind::Expression;
  title.expression = "ppTitulo + ' - ' + ppCompetencia";
  title.width = 150;
  title.height = 5;
  Component shown = label("visível", 160), hidden = label("oculto", 180);
  shown.visibleIf = "ppTitulo = 'Folha' and ppCompetencia > 0";
  hidden.visibleIf = "ppTitulo <> 'Folha'";
  t.body.bands.push_back(band(BandKind::Title, 6, {title, shown, hidden}));
  Band never = band(BandKind::Summary, 6, {label("resumo oculto", 0)});
  never.visibleIf = "false";
  t.body.bands.push_back(never);
  auto data = memData({{"x", T::Integer}}, {});
  Report report(t);
  report.setDataSets({data.get()});
  try {
    report.setParameter("ppPeriodo", "x");
    FAIL() << "an undeclared parameter was accepted";
  } catch (const EReportError& e) {
    EXPECT_TRUE(e.Message().contains("ppPeriodo")) << e.what();
  }
  report.setParameter("PPCOMPETENCIA", Variant::fromDateTime(rtl::EncodeDate(2024, 3, 5) + 0.5));
  report.setParameter("ppTitulo", "Folha");
  EXPECT_EQ(report.render().pageText(0), "Folha - 05/03/2024 visível");
}

TEST(ReportRender, EmptyMasterPrintsTitleAndSummaryOrRaisesWhenAsked) {
  auto empty = memData({{"nome", T::String}}, {});
  ReportTemplate t;
  t.body.bands.push_back(band(BandKind::Title, 6, {label("Título", 0)}));
  t.body.bands.push_back(band(BandKind::Detail, 6, {field("nome", 0)}));
  t.body.bands.push_back(band(BandKind::Summary, 6, {label("Resumo", 0)}));
  Report report(t);
  report.setDataSets({empty.get()});
  EXPECT_EQ(report.render().pageText(0), "Título\nResumo");
  report.setRaiseWhenEmpty(true);
  try {
    report.render();
    FAIL() << "no error for an empty master";
  } catch (const EReportNoData& e) {
    EXPECT_EQ(e.Message(), "Não há dados a serem visualizados!");
  }
}

TEST(ReportRender, NullValuesPrintEmptyAndAccentsAndMoneySurviveIntoThePdf) {
  auto data =
      memData({{"nome", T::String}, {"valor", T::Currency}, {"data", T::DateTime}, {"n", T::Integer}},
              {{"João Conceição", money("1234,5"), Variant::fromDateTime(rtl::EncodeDate(2024, 1, 31)), 7},
               {Variant(), Variant(), Variant(), Variant()},
               {"Zero", Variant(), Variant::fromDateTime(rtl::kNoDate), Variant()}});
  ReportTemplate t;
  t.body.bands.push_back(
      band(BandKind::Detail, 6,
           {field("nome", 0), field("valor", 45, "R$ #,##0.00"), field("data", 90), field("n", 130, "000")}));
  t.body.bands.push_back(band(BandKind::Child, 4, {label("linha filha", 0)}));  // after every detail
  Report report(t);
  report.setDataSets({data.get()});
  const RenderedDocument doc = report.render();
  EXPECT_EQ(doc.pageText(0),
            "João Conceição R$ 1.234,50 31/01/2024 007\nlinha filha\nlinha filha\nZero\nlinha filha");
  EXPECT_TRUE(inOrder(pdfText(pdfBytes(doc)), {"João Conceição", "R$ 1.234,50", "31/01/2024"}));
}

TEST(ReportRender, PdfInMemoryAndArchiveReprintTheSamePages) {
  auto master = people();
  auto detail = events();
  Report report(peopleWithEvents());
  report.setDataSets({master.get(), detail.get()});
  report.setFieldLink(1, "idPessoa;");
  const RenderedDocument doc = report.render();
  const QByteArray pdf = pdfBytes(doc);
  EXPECT_TRUE(pdf.startsWith("%PDF"));

  QTemporaryDir dir;
  const QString path = dir.filePath("execucao.raf");
  doc.saveArchive(path);
  master.reset();
  detail.reset();  // the reprint needs no data
  const RenderedDocument again = RenderedDocument::loadArchive(path);
  ASSERT_EQ(again.pageCount(), doc.pageCount());
  EXPECT_EQ(again.pageText(0), doc.pageText(0));
  EXPECT_EQ(pdfText(pdfBytes(again)), pdfText(pdf));
  EXPECT_THROW(RenderedDocument::fromArchive("não é um arquivo"), EReportError);
}

TEST(ReportRender, TwoRendersOnTwoThreadsShareNothing) {
  const ReportTemplate t = peopleWithEvents();
  const auto renderAlone = [&](bool onlyFirstPerson) {
    auto master = people();
    if (onlyFirstPerson) master->SetFilter("idPessoa = 1"), master->SetFiltered(true);
    auto detail = events();
    Report report(t);
    report.setDataSets({master.get(), detail.get()});
    report.setFieldLink(1, "idPessoa;");
    QString text;
    for (int i = 0; i < 10; ++i) {
      const RenderedDocument doc = report.render();
      text = doc.pageText(0) + (pdfBytes(doc).startsWith("%PDF") ? "\n%PDF" : "");
    }
    return text;
  };
  const QString expectedAll = renderAlone(false), expectedOne = renderAlone(true);
  ASSERT_NE(expectedAll, expectedOne);
  QString gotAll, gotOne;
  std::thread a([&] { gotAll = renderAlone(false); });
  std::thread b([&] { gotOne = renderAlone(true); });
  a.join();
  b.join();
  EXPECT_EQ(gotAll, expectedAll);
  EXPECT_EQ(gotOne, expectedOne);
}

}  // namespace
}  // namespace kelpo::report::test

// Rendering a 1,000-page report (10,000 detail rows, ten to a page) to PDF
// in memory, as the web API does. Reports pages per second.
#include "platform/db/MemDataSet.h"
#include "platform/report/Report.h"
#include "platform/report/ReportOutput.h"

#include <benchmark/benchmark.h>
#include <QGuiApplication>

namespace {

using namespace kelpo;
using namespace kelpo::report;

Component text(ComponentKind kind, const QString& value, double left, double width,
               const QString& format = {}) {
  Component c;
  c.kind = kind;
  (kind == ComponentKind::Label ? c.text : c.field) = value;
  c.left = left;
  c.width = width;
  c.height = 5;
  c.displayFormat = format;
  return c;
}

std::unique_ptr<db::MemDataSet> rows(int count) {
  auto data = std::make_unique<db::MemDataSet>();
  data->AddField("codigo", rtl::Variant::Type::Integer);
  data->AddField("nome", rtl::Variant::Type::String);
  data->AddField("valor", rtl::Variant::Type::Currency);
  data->CreateDataSet();
  for (int i = 0; i < count; ++i) {
    data->Append();
    data->Fields(0).SetAsInteger(i + 1);
    data->Fields(1).SetAsString(QStringLiteral("Colaborador %1 da Conceição").arg(i + 1));
    data->Fields(2).SetAsCurrency(rtl::Currency::fromInt64(1000 + i % 500));
    data->Post();
  }
  return data;
}

ReportTemplate listing() {
  ReportTemplate t;
  t.name = "Listagem";
  Component pages;
  pages.kind = ComponentKind::SystemValue;
  pages.system = SystemValueKind::PageNofM;
  pages.left = 150;
  pages.width = 40;
  pages.height = 5;
  Component sum = text(ComponentKind::Total, "valor", 150, 40, "R$ #,##0.00");
  // 277 mm inside the margins: a 12 mm header, a 10 mm footer and ten 25 mm rows.
  t.body.bands = {
      Band{BandKind::PageHeader,
           {},
           {},
           12,
           false,
           {},
           {text(ComponentKind::Label, "LISTAGEM DE COLABORADORES", 0, 120)}},
      Band{BandKind::Detail,
           {},
           {},
           25,
           false,
           {},
           {text(ComponentKind::DataField, "codigo", 0, 20, "000000"),
            text(ComponentKind::DataField, "nome", 25, 110),
            text(ComponentKind::DataField, "valor", 150, 40, "R$ #,##0.00"), sum}},
      Band{BandKind::PageFooter, {}, {}, 10, false, {}, {pages}},
  };
  return t;
}

void BM_RenderThousandPagesToPdfInMemory(benchmark::State& state) {
  const auto data = rows(10000);
  const ReportTemplate t = listing();
  int pages = 0;
  for (auto _ : state) {
    Report report(t);
    report.setDataSets({data.get()});
    const RenderedDocument doc = report.render();
    const QByteArray pdf = pdfBytes(doc);
    benchmark::DoNotOptimize(pdf.size());
    pages = doc.pageCount();
  }
  state.counters["pages"] = pages;
  state.counters["pages_per_second"] =
      benchmark::Counter(double(pages) * double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RenderThousandPagesToPdfInMemory)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_LayoutOnly(benchmark::State& state) {
  const auto data = rows(10000);
  const ReportTemplate t = listing();
  int pages = 0;
  for (auto _ : state) {
    Report report(t);
    report.setDataSets({data.get()});
    pages = report.render().pageCount();
  }
  state.counters["pages_per_second"] =
      benchmark::Counter(double(pages) * double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_LayoutOnly)->Unit(benchmark::kMillisecond)->Iterations(3);

// A 100,000-character word in a 60 mm memo: breaking it must stay linear in its length.
void BM_LongWordInNarrowMemo(benchmark::State& state) {
  auto data = std::make_unique<db::MemDataSet>();
  data->AddField("obs", rtl::Variant::Type::String);
  data->CreateDataSet();
  data->Append();
  data->Fields(0).SetAsString(QString(int(state.range(0)), QChar('W')));
  data->Post();
  ReportTemplate t;
  Component memo = text(ComponentKind::Memo, "obs", 0, 60);
  memo.stretch = true;
  t.body.bands = {Band{BandKind::Detail, {}, {}, 6, false, {}, {memo}}};
  for (auto _ : state) {
    Report report(t);
    report.setDataSets({data.get()});
    benchmark::DoNotOptimize(report.render().pageCount());
  }
}
BENCHMARK(BM_LongWordInNarrowMemo)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

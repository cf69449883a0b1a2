#include "fixtures/ReportFixtures.h"
#include "fixtures/TestDatabase.h"
#include "platform/db/Connection.h"
#include "platform/report/Report.h"
#include "platform/report/ReportCapture.h"
#include "platform/report/ReportError.h"

#include <gtest/gtest.h>

namespace kelpo::report::test {
namespace {

using T = rtl::Variant::Type;
using rtl::Variant;

ReportTemplate payroll() {
  ReportTemplate t;
  t.name = "Folha";
  t.pipelines.push_back({"DBPipeline2", {}, "DBPipeline1", "idPessoa;competencia;"});
  t.parameters = {{"ppEmpresa", ParamType::Integer},
                  {"ppInicio", ParamType::Date},
                  {"ppTotal", ParamType::Currency},
                  {"ppTitulo", ParamType::String}};
  t.body.bands.push_back(band(BandKind::Detail, 6, {field("nome", 0)}));
  return t;
}

TEST(ReportCapture, RecordsTheRowsLinksAndParametersARunIsGiven) {
  auto people = memData({{"idPessoa", T::Integer}, {"nome", T::String}}, {{1, "Ana"}, {2, Variant()}});
  auto events = memData({{"idPessoa", T::Integer}, {"valor", T::Currency}},
                        {{1, Variant(rtl::Currency::fromInt64(1500))}});
  Report report(payroll());
  report.setDataSets({people.get(), events.get()});
  report.setFieldLink(1, "idPessoa;");  // replaces the template's own link
  report.setLink("DBPipeline3", "DBPipeline1", "a;b");
  report.setParameter("ppEmpresa", "7");
  report.setParameter("ppInicio", Variant::fromDateTime(rtl::EncodeDate(2026, 3, 1)));
  report.setParameter("ppTotal", "1234,5");

  ReportCaptureScope scope;
  const RenderedDocument doc = report.render();
  EXPECT_EQ(doc.pageCount(), 0);  // nothing drawn
  ASSERT_EQ(scope.runs().size(), 1u);
  const ReportCapture& run = scope.runs()[0];
  EXPECT_EQ(run.toText(), QStringLiteral("report Folha\n"
                                         "pipeline DBPipeline1 (idPessoa, nome)\n"
                                         "  1 | Ana\n"
                                         "  2 | \n"
                                         "pipeline DBPipeline2 (idPessoa, valor)\n"
                                         "  1 | 1500\n"
                                         "link DBPipeline2 -> DBPipeline1 by idPessoa\n"
                                         "link DBPipeline3 -> DBPipeline1 by a\n"
                                         "parameter ppEmpresa integer = 7\n"
                                         "parameter ppInicio date = %1\n"
                                         "parameter ppTotal currency = 1234,5\n"
                                         "parameter ppTitulo string = (not set)")
                              .arg(Variant::fromDateTime(rtl::EncodeDate(2026, 3, 1)).toString()));
  // The typed values themselves, for checks beyond the text.
  EXPECT_EQ(run.parameter("PPEMPRESA")->value.type(), T::Integer);
  EXPECT_EQ(run.parameter("ppTotal")->value.toCurrency(),
            *rtl::Currency::fromString(QStringLiteral("1234,50")));
  EXPECT_FALSE(run.parameter("ppTitulo")->given);
  EXPECT_EQ(run.linkOf("DBPipeline3")->text, "a;b");
  EXPECT_EQ(run.pipeline("dbpipeline2")->rows.size(), 1u);
  EXPECT_EQ(run.pipeline("DBPipeline9"), nullptr);

  // An undeclared parameter is refused before any run, captured or not.
  EXPECT_THROW(report.setParameter("ppOutro", 1), EReportError);
}

TEST(ReportCapture, ScopesNestAndRunTheTemplatesOwnSql) {
  kelpo::test::ScratchSchema schema;
  auto& c = schema.connection();
  c.Execute("create table setores_t (id bigint, nome text)");
  c.Execute("insert into setores_t values (1, 'Pessoal'), (2, 'Fiscal'), (3, 'Contábil')");
  ReportTemplate t;
  t.name = "Setores";
  t.pipelines.push_back(
      {"DBPipeline1", "select id, nome from setores_t where id >= :ppDe order by id", {}, {}});
  t.parameters.push_back({"ppDe", ParamType::Integer});
  t.body.bands.push_back(band(BandKind::Detail, 6, {field("nome", 0)}));

  ReportCaptureScope outer;
  {
    ReportCaptureScope inner;
    Report report(t);
    report.setConnection(&c);
    report.setParameter("ppDe", 2);
    report.render();
    ASSERT_EQ(inner.runs().size(), 1u);
    const CapturedPipeline* sectors = inner.runs()[0].pipeline("DBPipeline1");
    ASSERT_NE(sectors, nullptr);
    EXPECT_EQ(sectors->sql, t.pipelines[0].sql);
    EXPECT_EQ(sectors->fields, QStringList({"id", "nome"}));
    EXPECT_EQ(sectors->rows, (std::vector<QStringList>{{"2", "Fiscal"}, {"3", "Contábil"}}));
  }
  EXPECT_TRUE(outer.runs().empty());
  Report another(t);
  another.setConnection(&c);
  another.render();
  ASSERT_EQ(outer.runs().size(), 1u);
  EXPECT_EQ(outer.runs()[0].pipeline("DBPipeline1")->rows.size(), 0u);  // ppDe not set: null matches nothing
}

}  // namespace
}  // namespace kelpo::report::test

#include "fixtures/ReportFixtures.h"
#include "fixtures/TestDatabase.h"
#include "platform/db/Connection.h"
#include "platform/db/DatabaseError.h"
#include "platform/report/DataPipeline.h"
#include "platform/report/Expression.h"
#include "platform/report/Report.h"
#include "platform/report/ReportError.h"
#include "platform/report/ReportStorage.h"
#include "platform/report/ScriptFunctions.h"
#include "platform/report/TextDevice.h"

#include <gtest/gtest.h>

namespace kelpo::report::test {
namespace {

using T = rtl::Variant::Type;
using rtl::Variant;

TEST(ReportTemplate, RoundTripsThroughItsTextForm) {
  ReportTemplate t;
  t.name = "Ficha";
  t.page.orientation = Orientation::Landscape;
  t.page.columns = 3;
  t.page.columnGap = 1;
  t.pipelines.push_back({"Pessoas", "select * from pessoas where id = :ppId", {}, {}});
  t.pipelines.push_back({"Eventos", {}, "Pessoas", "idPessoa;"});
  t.parameters.push_back({"ppId", ParamType::Integer});
  Component memo;
  memo.kind = ComponentKind::Memo;
  memo.text = "Observação";
  memo.stretch = true;
  memo.borders = BorderTop | BorderBottom;
  memo.font.bold = true;
  memo.align = Align::Right;
  memo.visibleIf = "ppId > 0";
  Component image;
  image.kind = ComponentKind::Image;
  image.imageData = QByteArray("\x89PNG\0bytes", 10);
  t.body.groups.push_back({"g", "idPessoa", true, true});
  t.body.bands.push_back(
      band(BandKind::GroupHeader, 8, {memo, image, systemValue(SystemValueKind::PageNofM, 3)}, "g"));
  t.body.subReports.push_back(
      Section{"sub", "Eventos", {}, {band(BandKind::Detail, 4, {field("valor", 1, "#,##0.00")})}, {}});

  const QByteArray bytes = t.toBytes();
  EXPECT_TRUE(bytes.contains("\"kind\": \"memo\""));  // readable, diffable text
  const ReportTemplate back = ReportTemplate::fromBytes(bytes);
  EXPECT_EQ(back.toBytes(), bytes);
  EXPECT_EQ(back.body.bands[0].components[1].imageData, image.imageData);
  EXPECT_DOUBLE_EQ(back.page.pageWidth(), 297);
  EXPECT_NEAR(back.page.columnWidth(), (297 - 20 - 2) / 3.0, 1e-9);

  EXPECT_THROW(ReportTemplate::fromBytes("{}"), EReportError);
  EXPECT_THROW(ReportTemplate::fromBytes("not json"), EReportError);
}

TEST(DataPipeline, LinkFieldListsEndInASemicolon) {
  struct Case {
    const char* text;
    QStringList fields;
  };
  const Case cases[] = {
      {"idPessoa;", {"idPessoa"}},
      {"idPessoa;indCopia;", {"idPessoa", "indCopia"}},
      {"a;b", {"a"}},
      {"idPessoa", {"idPessoa"}},
      {"", {}},
      {" a ; b ;", {"a", "b"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(DataPipeline::parseLinkFields(c.text), c.fields);
  }
}

TEST(DataPipeline, DetailFollowsTheMasterWithoutMovingTheDataSets) {
  auto master = memData({{"id", T::Integer}}, {{1}, {2}, {Variant()}});
  auto detail =
      memData({{"id", T::Float}, {"v", T::String}}, {{1.0, "a"}, {2.0, "b"}, {1.0, "c"}, {Variant(), "n"}});
  detail->Last();
  DataPipeline m("m", *master), d("d", *detail);
  d.setMaster(&m, {"id"});
  QStringList seen;
  for (m.first(); !m.eof(); m.next()) {
    QStringList values;
    for (d.first(); !d.eof(); d.next()) values << d.value("v").toString();
    seen << values.join(',');
  }
  EXPECT_EQ(seen, QStringList({"a,c", "b", ""}));  // a null key links to nothing
  EXPECT_EQ(detail->RecNo(), 4);
  EXPECT_THROW(d.value("naoExiste"), EReportError);
}

TEST(Expression, EvaluatesNamesOperatorsAndScriptFunctions) {
  ScriptFunctions::add({"Dobro", "function Dobro(x: Integer): Integer;", "Funções de teste", 1,
                        [](const std::vector<Variant>& a) { return Variant(a[0].toInt64() * 2); }});
  const auto resolve = [](const QString& name) -> Variant {
    if (name == "nome") return "Ana";
    if (name == "p.valor") return Variant(rtl::Currency::fromInt64(10));
    if (name == "vazio") return {};
    throw EReportError("unknown " + name);
  };
  struct Case {
    const char* text;
    const char* expected;
  };
  const Case cases[] = {
      {"'Sr(a). ' + nome", "Sr(a). Ana"},
      {"dobro(2 + 3) * 2", "20"},
      {"p.valor + 1", "11"},
      {"10 / 4", "2,5"},
      {"nome = 'Ana' and not (1 > 2)", "True"},
      {"vazio + 'x'", "x"},
      {"'it''s'", "it's"},
      {"-3 + 1 <> -2 or false", "False"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Expression(c.text).evaluate(resolve).toString(), QString::fromUtf8(c.expected));
  }
  // Past 64 bits integers go on as floats rather than wrapping.
  const std::pair<const char*, double> wide[] = {
      {"9223372036854775807 + 1", 9223372036854775808.0},
      {"-9223372036854775807 - 2", -9223372036854775809.0},
      {"4294967296 * 4294967296", 18446744073709551616.0},
  };
  for (const auto& [text, expected] : wide) {
    SCOPED_TRACE(text);
    const Variant v = Expression(text).evaluate(resolve);
    EXPECT_EQ(v.type(), T::Float);
    EXPECT_DOUBLE_EQ(v.toDouble(), expected);
  }
  for (const char* bad : {"naoExiste(1)", "dobro(1, 2)", "1 +", "'sem fim", "(1"}) {
    SCOPED_TRACE(bad);
    EXPECT_THROW(Expression{bad}, EReportError);
  }
  EXPECT_TRUE(ScriptFunctions::find("DOBRO").has_value());
  ScriptFunctions::remove("Dobro");
  EXPECT_FALSE(ScriptFunctions::find("Dobro").has_value());
}

TEST(TextDevice, PlacesFieldsOnAFixedGrid) {
  TextDevice device;  // the pay slip's 136 x 33
  device.write(1, 1, "EMPRESA LTDA");
  device.write(3, 120, "1.234,56", 17, TextDevice::Align::Right);
  device.write(33, 130, "PAGINA 1 - cortado");
  device.write(34, 1, "fora da grade");
  device.newPage();
  device.write(2, 5, "Olá");
  // A character outside the printer's code page takes one cell, however many UTF-16 units it has.
  device.write(3, 1, QString::fromUtf8("ab\xF0\x9F\x98\x80|"), 10);
  ASSERT_EQ(device.pageCount(), 2);
  EXPECT_EQ(device.line(1, 3).left(11), "ab?|       ");
  EXPECT_EQ(device.line(0, 1), QString("EMPRESA LTDA").leftJustified(136));
  EXPECT_EQ(device.line(0, 3).mid(119), QString("1.234,56").rightJustified(17));
  EXPECT_EQ(device.line(0, 33).mid(129), "PAGINA ");  // cut at the last column
  const QString text = device.toText();
  const QStringList pages = text.split('\f');
  ASSERT_EQ(pages.size(), 2);
  const QStringList lines = pages[0].split("\r\n");
  EXPECT_EQ(lines.size(), 34);  // 33 rows, each ended by CR LF
  for (int r = 0; r < 33; ++r) EXPECT_EQ(lines[r].size(), 136);
  EXPECT_EQ(pages[1].split("\r\n")[1].mid(4, 3), "Olá");
}

TEST(TextDevice, WritesAMonospacedPdf) {
  TextDevice device;
  device.write(2, 10, "RECIBO DE PAGAMENTO");
  device.write(5, 100, "R$ 1.234,56");
  const QByteArray pdf = device.toPdf();
  ASSERT_TRUE(pdf.startsWith("%PDF"));
  EXPECT_TRUE(inOrder(pdfText(pdf), {"RECIBO DE PAGAMENTO", "R$ 1.234,56"}));
}

TEST(ReportStorage, KeepsTemplatesInATableTheCallerNames) {
  kelpo::test::ScratchSchema schema;
  auto& c = schema.connection();
  c.Execute("create table modelos (id bigint primary key, nome text, relatorio bytea)");
  c.Execute("insert into modelos (id, nome) values (7, 'Ficha')");
  ReportTemplate t;
  t.name = "Ficha";
  const BlobLocation where{"modelos", "id", "relatorio"};
  EXPECT_TRUE(storeBlob(c, where, 7, t.toBytes()));
  EXPECT_FALSE(storeBlob(c, where, 8, t.toBytes()));
  const auto bytes = loadBlob(c, where, 7);
  ASSERT_TRUE(bytes.has_value());
  EXPECT_EQ(ReportTemplate::fromBytes(*bytes).name, "Ficha");
  EXPECT_FALSE(loadBlob(c, where, 8).has_value());

  // Names that are not plain identifiers of an existing column never reach SQL.
  const BlobLocation bad[] = {
      {"modelos; drop table modelos", "id", "relatorio"},
      {"modelos", "id", "relatorio = null --"},
      {"naoexiste", "id", "relatorio"},
      {"modelos", "id", "outra"},
  };
  for (const auto& b : bad) {
    SCOPED_TRACE((b.table + " " + b.blobColumn).toStdString());
    EXPECT_THROW(loadBlob(c, b, 7), EReportError);
  }
  EXPECT_EQ(c.Query("select count(*) from modelos").rows[0][0].toInt64(), 1);
}

// A template whose master runs its own SELECT on the caller's connection.
ReportTemplate sqlTemplate(const QString& sql) {
  ReportTemplate t;
  t.name = "Pessoas";
  t.pipelines.push_back({"DBPipeline1", sql, {}, {}});
  t.parameters.push_back({"ppMax", ParamType::Integer});
  t.body.bands.push_back(band(BandKind::Detail, 6, {field("nome", 0)}));
  return t;
}

TEST(ReportSql, RunsTheTemplatesSelectReadOnlyAndLeavesTheConnectionUsable) {
  kelpo::test::ScratchSchema schema;
  auto& c = schema.connection();
  c.Execute("create table pessoas_t (id bigint, nome text)");
  c.Execute("insert into pessoas_t values (1, 'Ana'), (2, 'Bruno'), (3, 'Célia')");

  Report report(sqlTemplate("select nome from pessoas_t where id <= :ppMax order by id;"));
  report.setConnection(&c);
  EXPECT_THROW(report.setParameter("ppNaoDeclarado", 1), EReportError);
  report.setParameter("ppMax", "2");
  EXPECT_EQ(report.render().pageText(0), "Ana\nBruno");
  EXPECT_EQ(c.Query("select 1").rows.size(), 1u);

  c.BeginTrans();
  c.Execute("insert into pessoas_t values (4, 'Davi')");
  for (const char* sql : {"select nome from tabela_inexistente", "delete from pessoas_t returning nome",
                          "select nome from pessoas_t; delete from pessoas_t"}) {
    SCOPED_TRACE(sql);
    Report failing(sqlTemplate(sql));
    failing.setConnection(&c);
    EXPECT_ANY_THROW(failing.render());
    // The caller's transaction goes on, with its own work intact.
    EXPECT_EQ(c.Query("select count(*) from pessoas_t").rows[0][0].toInt64(), 4);
  }
  c.CommitTrans();
  EXPECT_EQ(c.Query("select count(*) from pessoas_t").rows[0][0].toInt64(), 4);

  Report noConnection(sqlTemplate("select 1 as nome"));
  EXPECT_THROW(noConnection.render(), EReportError);
}

}  // namespace
}  // namespace kelpo::report::test

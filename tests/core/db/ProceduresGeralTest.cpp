#include "core/base/Contexto.h"
#include "core/db/ProceduresGeral.h"
#include "core/db/uSQL.h"
#include "fixtures/QStringPrinter.h"
#include "fixtures/TestDatabase.h"
#include "platform/db/Connection.h"
#include "platform/db/DatabaseError.h"
#include "platform/rtl/DateTime.h"

#include <gtest/gtest.h>

using namespace kelpo;
using namespace kelpo::core;

namespace {

class Procedures : public TProceduresGeral {
 public:
  Procedures(db::Connection* c, const QString& instancia, QString pacote)
      : TProceduresGeral(c, instancia), pacote_(std::move(pacote)) {}
  QString getNomePackage() const override { return pacote_; }

 private:
  QString pacote_;
};

}  // namespace

TEST(ProceduresGeral, ComposesTheProcedureName) {
  struct Case {
    const char* instancia;
    const char* pacoteDaClasse;
    const char* pacote;
    const char* esperado;
  };
  constexpr Case kCases[] = {
      {"QND.", "PCK_A", "PCK_B", "QND.PCK_B.proc"},
      {"QND.", "PCK_A", "", "QND.PCK_A.proc"},
      {"", "PCK_A", "PCK_B", "PCK_B.proc"},
      {"", "PCK_A", "", "PCK_A.proc"},
      {"", "", "", "proc"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.esperado);
    Procedures p(nullptr, QString::fromLatin1(c.instancia), QString::fromLatin1(c.pacoteDaClasse));
    p.setProcedureAtual(QStringLiteral("proc"), QString::fromLatin1(c.pacote));
    EXPECT_EQ(p.getProcedureAtual(), c.esperado);
    EXPECT_FALSE(p.isConectado());
  }
}

TEST(ProceduresGeral, CallsAPackageRoutineAndPassesItsErrorOn) {
  test::ScratchSchema db;
  db::Connection& c = db.connection();
  c.Execute(QStringLiteral("drop schema if exists pck_kelpo_teste cascade; create schema pck_kelpo_teste"));
  c.Execute(QStringLiteral(
      "create function pck_kelpo_teste.somar(p_a int, p_b int, out p_total int, out p_texto text) "
      "language plpgsql as $$ begin if p_a < 0 then raise exception '-20081: valor negativo'; end if; "
      "p_total := p_a + p_b; p_texto := 'ok'; end $$"));
  Procedures p(&c, {}, QStringLiteral("PCK_KELPO_TESTE"));
  p.setProcedureAtual(QStringLiteral("SOMAR"));
  auto& params = p.getParameters();
  using rtl::TFieldType;
  params.add(QStringLiteral("p_a"), TFieldType::ftInteger, pdInput, 2);
  params.add(QStringLiteral("p_b"), TFieldType::ftInteger, pdInput, 3);
  params.add(QStringLiteral("p_total"), TFieldType::ftInteger, pdOutput);
  params.add(QStringLiteral("p_texto"), TFieldType::ftString, pdOutput, {}, 100);
  p.executeProcedure();
  EXPECT_EQ(params.ParamByName(QStringLiteral("P_TOTAL")).valor.toInt64(), 5);
  EXPECT_EQ(params.ParamByName(QStringLiteral("p_texto")).valor.toString(), "ok");

  params.ParamByName(QStringLiteral("p_a")).valor = -1;
  try {
    p.executeProcedure();
    FAIL();
  } catch (const db::EDatabaseError& e) {
    EXPECT_EQ(e.applicationCode(), -20081);
  }
  c.Execute(QStringLiteral("drop schema pck_kelpo_teste cascade"));
}

TEST(uSQL, BindsValuesInOrder) {
  test::ScratchSchema db;
  TContexto ctx;
  ctx.conexao = &db.connection();
  TContextoScope escopo(ctx);
  SQL(QStringLiteral("create table x (a int, d timestamp)"));
  SQL(QStringLiteral("insert into x values (:a, :d)"),
      std::vector<rtl::Variant>{7, rtl::Variant::fromDateTime(rtl::EncodeDate(2024, 2, 29)), 99});
  SQL(QStringLiteral("insert into x (a) values (:a)"), rtl::Variant(8));
  const db::ResultSet r = db.connection().Query(QStringLiteral("select a, d from x order by a"));
  ASSERT_EQ(r.rows.size(), 2u);
  EXPECT_EQ(r.rows[0][1].toDateTime(), rtl::EncodeDate(2024, 2, 29));
  using rtl::TFieldType;
  using rtl::TVarType;
  EXPECT_EQ(varTypeToDataType(TVarType::varDate), TFieldType::ftDateTime);
  EXPECT_EQ(varTypeToDataType(TVarType::varUString), TFieldType::ftString);
  EXPECT_EQ(varTypeToDataType(TVarType::varCurrency), TFieldType::ftCurrency);
  EXPECT_EQ(varTypeToDataType(TVarType::varByte), TFieldType::ftInteger);
  EXPECT_EQ(varTypeToDataType(TVarType(9)), TFieldType::ftUnknown);
}

#include "core/schema/FuncoesApoio.h"

#include "fixtures/QStringPrinter.h"
#include "fixtures/TestDatabase.h"
#include "platform/db/Connection.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/SessionClock.h"
#include "platform/rtl/DateFormat.h"
#include "platform/rtl/Duration.h"

#include <gtest/gtest.h>

namespace kelpo::core {
namespace {

class FuncoesApoio : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const auto& f : criarFuncoesApoio()) c().Execute(f->GetMethodCode());
  }
  void TearDown() override { rtl::SetClock({}); }
  db::Connection& c() { return schema_.connection(); }

  test::ScratchSchema schema_;
};

// The stored code and the program read and write durations alike.
TEST_F(FuncoesApoio, DurationsAgreeWithTheProgram) {
  for (const char* texto : {"26:30", "0:00", "7:05", "-1:15", "100:59:59", "1000:00"}) {
    SCOPED_TRACE(texto);
    const rtl::TDateTime d = rtl::StrToDuration(QString::fromLatin1(texto));
    const db::Row r = c().Query(
                             "select kelpo_duracao(:t), kelpo_duracao_minutos(kelpo_duracao(:t)), "
                             "kelpo_duracao_texto(kelpo_duracao(:t))",
                             {{"t", QString::fromLatin1(texto)}})
                          .rows.at(0);
    EXPECT_EQ(rtl::ToMilliseconds(r[0].toDateTime()), rtl::ToMilliseconds(d));
    EXPECT_EQ(r[1].toInt64(), rtl::DurationMinutes(d));
    EXPECT_EQ(r[2].toString(), rtl::DurationToStr(d));
  }
  EXPECT_EQ(test::queryText(c(), "select kelpo_duracao(''), kelpo_duracao_texto(null)"), "<null>,<null>");
  try {
    c().Query("select kelpo_duracao('26:60')");
    FAIL() << "accepted";
  } catch (const db::EDatabaseError& e) {
    EXPECT_TRUE(e.Message().contains("Duração inválida")) << e.Message().toStdString();
  }
}

// A test moves "today" for the program and the database together.
TEST_F(FuncoesApoio, TodayFollowsTheInjectedClockOnBothSides) {
  EXPECT_EQ(test::queryText(c(),
                            "select kelpo_hoje() = current_date, "
                            "abs(extract(epoch from kelpo_agora() - localtimestamp)) < 5"),
            "True,True");
  rtl::SetClock([] { return QDateTime(QDate(2031, 2, 3), QTime(23, 50, 10)); });
  db::applyClock(c());
  EXPECT_EQ(rtl::DateToStr(rtl::Date()), "03/02/2031");
  EXPECT_EQ(test::queryText(c(), "select to_char(kelpo_hoje(), 'DD/MM/YYYY'), kelpo_agora()::text"),
            "03/02/2031,2031-02-03 23:50:10");
  // A session opened while the clock is injected takes it from the start.
  db::Connection outra(schema_.params());
  EXPECT_EQ(test::queryText(outra, "select kelpo_hoje()::text"), "2031-02-03");
  rtl::SetClock({});
  db::applyClock(c());
  EXPECT_EQ(test::queryText(c(), "select kelpo_hoje() = current_date"), "True");
}

}  // namespace
}  // namespace kelpo::core

// The eSocial sending job as a synchronisation leaves it in the scheduler,
// which works in the cluster's main database: a scratch schema there.
#include "core/schema/JobsESocial.h"
#include "core/sync/TDBPostgresAnalyser.h"
#include "fixtures/QStringPrinter.h"
#include "fixtures/ScratchSchemaTest.h"

#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <QJsonDocument>
#include <QJsonObject>

namespace kelpo::core {
namespace {

class JobESocial : public test::ScratchSchemaTest {
 protected:
  void TearDown() override {
    c.Execute("select cron.unschedule(jobid) from cron.job where jobname = 'S_CTENV_ESOCIAL'");
  }
};

TEST_F(JobESocial, TheJobRunsEveryFiveMinutesHoldsNoSecretAndSignalsTheWebApi) {
  TDatabase dic;
  montarJobs(dic, schema.name());
  TDBPostgresAnalyser analisador(c, &dic);
  analisador.analyse(false, false);
  ASSERT_FALSE(analisador.isErrorAnalyse()) << analisador.getErrorMessage();

  const db::ResultSet job =
      c.Query("select schedule, command from cron.job where jobname = 'S_CTENV_ESOCIAL' and active");
  ASSERT_EQ(job.rows.size(), 1u);
  EXPECT_EQ(job.rows.at(0).at(0).toString(), "*/5 * * * *");
  const QString comando = job.rows.at(0).at(1).toString();
  for (const char* segredo : {"senha", "password", "token", "system_kelpo", "configuracoes"})
    EXPECT_FALSE(comando.contains(QLatin1String(segredo), Qt::CaseInsensitive)) << segredo;

  // Run by hand: a connection listening on the channel hears the operation and the schema.
  test::ScratchSchema ouvinte;
  ouvinte.connection().Execute(QStringLiteral("listen ") + CANAL_JOBS_BRENN);
  c.Execute(comando);
  pg_conn* h = ouvinte.connection().handle();
  ouvinte.connection().Execute("select 1");
  ASSERT_EQ(PQconsumeInput(h), 1);
  PGnotify* aviso = PQnotifies(h);
  ASSERT_NE(aviso, nullptr);
  const QJsonObject carga = QJsonDocument::fromJson(QByteArray(aviso->extra)).object();
  EXPECT_EQ(QString::fromUtf8(aviso->relname), CANAL_JOBS_BRENN);
  PQfreemem(aviso);
  EXPECT_EQ(carga.value("operacao").toString(), "esocial.controladorFilaeSocial");
  EXPECT_EQ(carga.value("esquema").toString(), schema.name());
}

}  // namespace
}  // namespace kelpo::core

#include "core/schema/JobsESocial.h"

#include "core/base/ModeloTexto.h"
#include "core/db/uConnection.h"
#include "core/dictionary/Database.h"
#include "core/dictionary/SqlLiteral.h"
#include "core/schema/EstruturaTorvik.h"
#include "platform/db/Connection.h"

namespace kelpo::core {

namespace {

// The scheduler's session has no schema of its own: the schema is written in.
const char16_t* const kAcao =
    uR"(begin
perform pg_notify({{canal}}, json_build_object('operacao', 'esocial.controladorFilaeSocial', 'esquema', {{esquema}})::text);
end;)";

}  // namespace

void montarJobs(TDatabase& db, const QString& esquema) {
  auto job = std::make_unique<TJob>(QStringLiteral("s_ctenv_esocial"), QStringLiteral("PLSQL_BLOCK"),
                                    QStringLiteral("sysdate"), true);
  job->setPriority(1);
  job->setRepeatInterval(QStringLiteral("FREQ=MINUTELY;INTERVAL=5"));
  job->setComments(QStringLiteral("Agendador do controle de envio eSocial."));
  job->Action() << preencherModelo(kAcao, {{QStringLiteral("canal"), sqlLiteral(CANAL_JOBS_BRENN)},
                                           {QStringLiteral("esquema"), sqlLiteral(esquema)}});
  db.addJob(std::move(job));
}

void MontarJobs(TEstruturaTorvik& estrutura) {
  try {
    db::Connection& c = getConnection();
    const db::ResultSet r =
        c.Query(QStringLiteral("select current_schema()::text, to_regnamespace('cron') is not null"));
    if (r.rows.empty() || r.rows.front().at(0).isNull() || !r.rows.front().at(1).toBool()) return;
    montarJobs(estrutura.Estrutura(), r.rows.front().at(0).toString());
  } catch (const std::exception&) {
    // No connection (the build before login): no job.
  }
}

}  // namespace kelpo::core

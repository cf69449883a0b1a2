// The scheduler job of the eSocial sending: every five minutes it signals
// the web API, which does the login, the call and the monitor rows.
#pragma once

#include <QString>

namespace kelpo::core {

class TDatabase;
class TEstruturaTorvik;

// The channel the web API listens on; the payload is a JSON object naming
// the operation ("operacao") and the schema ("esquema").
inline const QString CANAL_JOBS_BRENN = QStringLiteral("kelpo_brenn_jobs");

// Declares `s_ctenv_esocial` for the schema `esquema`. The job holds no
// password or token: the web API keeps those.
void montarJobs(TDatabase& db, const QString& esquema);

// The builder's step: the schema of the open connection, and only where
// the database has the scheduler.
void MontarJobs(TEstruturaTorvik& estrutura);

}  // namespace kelpo::core

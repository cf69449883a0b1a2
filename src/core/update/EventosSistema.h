// The system's own payroll events (totals, bases, reducers, compensations):
// a step that writes rows of one makes sure first that fp_eventos holds it.
#pragma once

#include <QString>

namespace kelpo::db {
class Connection;
}

namespace kelpo::core {

// How a missing system event is created: a base event ("B") with the
// incidences below; the defaults are those of a plain base event.
struct TDefinicaoEvento {
  QString codigo;
  QString nome;
  QString subTipo;  // empty: not set
  QString basePrevSocial = QStringLiteral("N");
  QString baseIRRF = QStringLiteral("N");
  QString baseFGTS = QStringLiteral("00");
  QString codeSocialPrevidencia = QStringLiteral("00");
  QString codeSocialIRRF = QStringLiteral("09");
  QString natureza = QStringLiteral("0000");  // eSocial rubric nature (codeSocial)
};

// Inserts the event when fp_eventos has no event of its code; an event that
// exists is left as the user keeps it. True when it was inserted; false also
// on a database without fp_eventos.
bool garantirEventoSistema(db::Connection& conexao, const TDefinicaoEvento& definicao);

}  // namespace kelpo::core

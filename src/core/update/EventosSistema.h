// The payroll's own system events: their built-in definitions, the rubric
// nature of each (the NAT_RUBRICAS table) and the routine that ensures one
// exists in `fp_eventos`.
#pragma once

#include <QString>

namespace kelpo::db {
class Connection;
}

namespace kelpo::core {

struct TEventoSistema {
  const char* codigo;
  const char* nome;
  const char* subTipo = nullptr;  // "D" for a deduction subtype
  const char* codeSocialIRRF = "09";
  const char* codeSocialPrevidencia = "00";
  const char* basePrevSocial = "N";
  const char* baseIRRF = "N";
  const char* baseFGTS = "00";
};

// The built-in definition of a system event; null for any other code.
const TEventoSistema* eventoSistema(const QString& codigo);

// The eSocial rubric nature of a system event (NAT_RUBRICAS), "0000" for a
// code the table does not list.
QString naturezaRubricaSistema(const QString& codigo);

// Creates the system event in `fp_eventos` when it is missing. False when the
// code is not a system event or the table does not exist.
bool garantirEventoSistema(db::Connection& conexao, const QString& codigo);

}  // namespace kelpo::core

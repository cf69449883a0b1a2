// The functions the system adds to report expressions, under the category
// "Funções Kelpo": codes, documents and descriptions the database stores raw,
// and a few facts about the session.
#pragma once

#include <QString>

namespace kelpo::ui::reports {

// Registers every function with the report engine (idempotent).
void registrarFuncoesRelatorio();

// `value` through the edit mask, cut before a ". " that trailing blanks leave.
QString formatMaskClean(const QString& mask, const QString& value);

}  // namespace kelpo::ui::reports

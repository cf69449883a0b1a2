// Start-up of both programs: every one-argument pick list becomes reachable
// by name from the data dictionary.
#pragma once

#include <QStringList>

namespace kelpo::ui {

void registrarListas();
// The names registrarListas registers, in its order.
QStringList nomesListas();

}  // namespace kelpo::ui

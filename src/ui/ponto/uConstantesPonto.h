// Kinds of a timesheet day.
#pragma once

namespace kelpo::ui::ponto {

enum TTipoDia { tdNormal, tdSabado, tdDomingo, tdRepouso, tdFeriado };

}  // namespace kelpo::ui::ponto

// The system report "Validação de dados cadastrais para o eSocial": its
// template (a master row, then one detail block per register, each shown
// only when its table has rows) and its row in the report repository.
#pragma once

#include "platform/report/ReportTemplate.h"

namespace kelpo::ui {

inline constexpr const char* kRptValidacaoDadosCadastrais = "RptValidacaoDadosCadastrais";

report::ReportTemplate modeloValidacaoDadosCadastrais();
// The id of the system report's row, stored on first use.
int relatorioValidacaoDadosCadastrais();

}  // namespace kelpo::ui

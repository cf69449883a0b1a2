// The program's regional settings: Brazilian date, time, number and money
// formats, applied when the main window is created. The settings in force
// before are kept in copies that nothing restores.
#pragma once

#include "platform/rtl/FormatSettings.h"

namespace kelpo::core {

void setVariaveisAmbiente();
// The settings as they were before the first setVariaveisAmbiente.
const rtl::TFormatSettings& formatSettingsOriginais();

}  // namespace kelpo::core

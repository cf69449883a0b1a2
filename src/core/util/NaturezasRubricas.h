// The eSocial rubric nature of each of the system's own base events; an
// event code outside the table has none ("0000").
#pragma once

#include <QString>
#include <utility>
#include <vector>

namespace kelpo::core {

// (event code, nature), 56 rows.
const std::vector<std::pair<QString, QString>>& NAT_RUBRICAS();

}  // namespace kelpo::core

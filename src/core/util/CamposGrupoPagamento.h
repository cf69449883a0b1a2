// The event keys of a payment group: each names a role of the payroll (the
// INSS event, the vacation event, a provision ...) that the group maps to the
// event playing it. Keys compare without regard to case.
#pragma once

#include <QStringList>

namespace kelpo::core {

const QStringList& CAMPOS_GRUPO_PAGAMENTO();

}  // namespace kelpo::core

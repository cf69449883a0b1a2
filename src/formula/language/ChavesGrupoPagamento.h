// The event keys of a payment group: each names the payroll event the group
// uses for one purpose (vacation, 13th salary, income tax ...), kept as rows
// of fp_grupos_pagamento_eventos and read by formulas as fields of the group.
#pragma once

#include <QString>
#include <QStringList>

namespace kelpo::formula {

const QStringList& chavesEventosGrupoPagamento();       // in their fixed order
bool isChaveEventoGrupoPagamento(const QString& nome);  // ignoring case

}  // namespace kelpo::formula

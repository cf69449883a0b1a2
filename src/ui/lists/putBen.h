// Benefit pick lists.
// Each provider appends one entry per allowed value to `items`, with a TItem
// of the stored code and the description, and does not clear the list unless
// its comment says so.
#pragma once

#include "platform/rtl/StringList.h"

#include <QString>

namespace kelpo::ui {

// Fixed code tables.
void putTipoBeneficio(rtl::TStringList& items);              // benefit kinds
void putTipoDescontoBeneficio(rtl::TStringList& items);      // discount kind of a benefit
void putTipoPedidoBen(rtl::TStringList& items);              // kinds of a benefit order
void putFormaDescontoEmprestimo(rtl::TStringList& items);    // discount form of a payroll loan
void putTipoHistoricoMovimentacao(rtl::TStringList& items);  // kinds of a movement history filter
void putCalculosBeneficio(rtl::TStringList& items);          // calculation codes of benefits
void putTipoContribuicao(rtl::TStringList& items);           // contribution kinds of a benefit
void putFaixaCompetenciaBeneficio(rtl::TStringList& items);  // competence of a benefit assessment
void putTiposConvenioConsignado(rtl::TStringList& items);    // payroll-loan agreement platforms

// Empties the list, then the calculations of putCalculosBeneficio that
// benefit `codBeneficio` has events in, in that list's order.
void putProcessamentoBeneficio(rtl::TStringList& items, const QString& codBeneficio);

}  // namespace kelpo::ui

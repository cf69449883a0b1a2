// Time-and-attendance pick lists.
// Each provider appends one entry per allowed value to `items`, with a TItem
// of the stored code and the description, and does not clear the list unless
// its comment says so.
#pragma once

#include "platform/rtl/StringList.h"

#include <QString>

namespace kelpo::ui {

// Fixed code tables.
void putIrregularidades(rtl::TStringList& items);   // time-sheet irregularities (shared table
                                                    // `opcoesIrregularidades`); empties the list first
void putStatusBancoHoras(rtl::TStringList& items);  // hour-bank statuses
void putTipoLimiteBH(rtl::TStringList& items);      // unit of the hour-bank limit period
void putGruposBatimento(rtl::TStringList& items);   // clock-group kinds
void putTipoBatimento(rtl::TStringList& items);     // break punch kinds of a clock group

void putAcoes(rtl::TStringList& items);  // "Nenhum" first

}  // namespace kelpo::ui

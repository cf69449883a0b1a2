// Time-and-attendance pick lists.
// Each provider appends one entry per allowed value to `items`, with a TItem
// of the stored code and the description, and does not clear the list unless
// its comment says so.
#pragma once

#include "platform/rtl/StringList.h"
#include "ui/lists/ComboEx.h"
#include "ui/lists/uFuncoesPonto.h"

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

// The time periods of an open period query in extended-combo entries:
// periods sharing start, end and payroll competence under one heading
// ("De ... à ... - Comp. Folha: ..."), children at indent 1; a period alone
// at indent 0 without heading. One entry alone is selected.
void putProcessosEx(TComboEx& cmbProcessos, db::DataSet& consulta);
// Entry and exit of a working day starting on `data`: an exit earlier than
// the entry falls on the next day unless the daily load is a day or more,
// whose whole days are then added.
void putEntradaSaida(rtl::TDateTime data, rtl::TDateTime entrada, rtl::TDateTime saida,
                     rtl::TDateTime ch_diaria, THorarioTrabalho& horario);
// Timetable `idHorarioDia` of `horarios` (all of horariotrabalho when null)
// as date-times of day `data`; `horario` is unchanged when the id is absent.
void putHorarioTrabalho(int idHorarioDia, rtl::TDateTime data, THorarioTrabalho& horario,
                        db::DataSet* horarios);

// The nine justification rows of a clock group into `tmpJustificativas`
// (descricao, evento, campo, condicao), each row found by its description or
// appended; `evento` from the group's field that the row names.
void putJustificativasGruposBatimento(db::DataSet& tmpJustificativas, const db::DataSet& grupo);

}  // namespace kelpo::ui

namespace kelpo::ui::ponto {

// The time periods of the current time-keeping competence of clock group
// `idGrupo` (-1 for all): all of them, or the open ones.
void putProcessos(TComboEx& cmbProcessos, int idGrupo);
void putProcessosAbertor(TComboEx& cmbProcessos, int idGrupo);

}  // namespace kelpo::ui::ponto

// One timesheet day: its kind, the text of its irregularities, the weighted
// hours of overtime and hour-bank time, day-off timetables, and the posting
// of a justification.
#pragma once

#include "platform/rtl/DateTime.h"
#include "platform/rtl/Variant.h"
#include "ui/ponto/uConstantesPonto.h"

#include <QChar>
#include <QString>
#include <QStringList>
#include <functional>
#include <utility>
#include <vector>

namespace kelpo::db {
class DataSet;
}

namespace kelpo::ui::ponto {

// The time-and-attendance calculation lives above this layer: it installs
// these at start-up (core::ganchos()). Without them every hour weighs 1.
struct TCoeficientesPonto {
  // The overtime bands of the person's punch group at that date split the
  // hours into parts of (hours, coefficient).
  std::function<std::vector<std::pair<rtl::TDateTime, double>>(int idPessoa, rtl::TDateTime data,
                                                               TTipoDia tipoDia, rtl::TDateTime qtdHoras)>
      faixasExtras;
  // Takes, in simulation, qtdHorasReais of credit on the day from the
  // person's hour bank: qtdHorasReais becomes the real hours covered and the
  // answer the bank hours they are worth.
  std::function<rtl::TDateTime(int idPessoa, rtl::TDateTime data, rtl::TDateTime& qtdHorasReais)>
      creditoBancoHoras;
};

// Holidays win over weekends, weekends over day-off timetables.
TTipoDia getTipoDia(const db::DataSet& consulta);
bool EhHorarioFolga(int idHorario);
// Lines joined by `separador`; the data set must carry idPessoa, dataPonto,
// irregularidade, FERIADO and prog_idHorario.
QString getDescricaoIrregularidades(const db::DataSet& queryEspelho, db::DataSet* justificativas,
                                    const QStringList* CodValidosIrreg, QChar separador);
rtl::TDateTime getQtdHorasCoeficienteExtra(int idPessoa, TTipoDia tipoDia, rtl::TDateTime qtdHorasReais,
                                           rtl::TDateTime dataPonto);
rtl::TDateTime getQtdHorasCoeficienteBH(int idPessoa, rtl::TDateTime Data, rtl::TDateTime& qtdHorasReais);

// Appends and posts the day of absence to the caller's data set over
// pt_ausencias, flags a processed period for review, and posts the
// justification with the daily workload when one is given.
void lancarJustificativaIndividual(db::DataSet& qryAusenciasPeriodo, int idPessoa, const QString& matricula,
                                   const QString& nome, rtl::TDateTime dataLancamento,
                                   rtl::TDateTime ch_diaria, const rtl::Variant& idHorario,
                                   const rtl::Variant& idJustificativa);
// idUsuario below 0: no user.
void InsertPtJustificativas(int idPessoa, int idJustificativa, int idUsuario, rtl::TDateTime dataPonto,
                            rtl::TDateTime dataCadastro, rtl::TDateTime qtdHorasAbonoFalta);

}  // namespace kelpo::ui::ponto

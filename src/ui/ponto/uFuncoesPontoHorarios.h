// The planned timetable of a person's timesheet days: put another timetable
// on a period, or copy or swap the planned days of two persons. Days in
// closed or blocked periods are refused and reported by period; each call
// writes all its days or none.
#pragma once

#include "platform/rtl/DateTime.h"

#include <QString>

namespace kelpo::ui::ponto {

// idHorarioAtual, when not empty, limits the change to the days planned
// with it. A timetable that does not exist changes nothing.
void mudarHorarioIndividual(int idPessoa, const QString& matricula, const QString& nome,
                            rtl::TDateTime dataInicial, rtl::TDateTime dataFinal,
                            const QString& idHorarioNovo, const QString& idHorarioAtual,
                            const QString& nomeHorarioAtual = {});
// copia: the source's planned days onto the destination; otherwise the two
// are swapped, a day refused for either person being left alone on both.
void trocarHorarioIndividual(int idPessoaOrigem, const QString& matriculaOrigem, const QString& nomeOrigem,
                             int idPessoaDestino, const QString& matriculaDestino, const QString& nomeDestino,
                             rtl::TDateTime dataInicial, rtl::TDateTime dataFinal, bool copia);
void copiarHorarioIndividual(int idPessoaOrigem, const QString& matriculaOrigem, const QString& nomeOrigem,
                             int idPessoaDestino, const QString& matriculaDestino, const QString& nomeDestino,
                             rtl::TDateTime dataInicial, rtl::TDateTime dataFinal);

}  // namespace kelpo::ui::ponto

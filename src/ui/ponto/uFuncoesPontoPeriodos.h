// Time-keeping periods: lists by state, the period combo's choice, periods
// and persons closed or blocked in a range, the review flag of processed
// periods, and small questions about punch groups and period dates.
#pragma once

#include "platform/rtl/DateTime.h"
#include "ui/lists/ComboEx.h"
#include "ui/lists/FuncoesFolha.h"

#include <QString>
#include <memory>

namespace kelpo::db {
class Query;
}

namespace kelpo::core {
class TCompetencia;
}

namespace kelpo::ui::ponto {

// `estado` holds ui::TEstadoProcesso flags (pProcessado for processed); 0
// lists every period. idCompetencia below 1: the current time-keeping one.
std::unique_ptr<db::Query> consultaProcessos(unsigned estado, int idGrupo, const QString& texto,
                                             int idCompetencia);

QString getIdsPeriodos(const TComboEx& cmbProcessos);
QString getIdsGrupoBatimento(const TComboEx& cmbProcessos);
// A period gives its dates (the competence is left as it was); a heading
// gives the three parts of its code.
void getDataPeriodoCompFolhaGrupos(const TComboEx& cmbProcessos, rtl::TDateTime& dataInicio,
                                   rtl::TDateTime& dataFim, int& idCompetenciaFolha);
void getDataInicioFimGrupos(const TComboEx& cmbProcessos, rtl::TDateTime& dataInicio,
                            rtl::TDateTime& dataFim);

// idGrupoBatimento 0 or less: every group.
std::unique_ptr<db::Query> getPeriodosFechadosBloqueados(rtl::TDateTime dtInicio, rtl::TDateTime dtFim,
                                                         int idGrupoBatimento);
// idPessoa 0 or less: every person. The periods are those of the person's
// current punch group.
std::unique_ptr<db::Query> getColaboradoresBloqueados(rtl::TDateTime dataInicial, rtl::TDateTime dataFinal,
                                                      int idPessoa);
std::unique_ptr<db::Query> GetPeriodoProcessado(rtl::TDateTime dataReferencia, int idPessoa);
// Flags the processed person-period and its period for review, both or
// neither.
void SetProcessoComCritica(rtl::TDateTime dataReferencia, int idPessoa);

std::unique_ptr<core::TCompetencia> getCompetenciaFolha(int idCompetencia);
void LoadPeriodoPontoPorCompetencia(int competenciaPonto, rtl::TDateTime& dataInicial,
                                    rtl::TDateTime& dataFinal);
rtl::TDateTime getDataFimPonto();
QString GetNomeGrupoBatimento(int idGrupo);
QString GetNomeGrupoBatimento(int idPessoa, rtl::TDateTime dataReferencia, bool mostrarID);
// The person's punch groups in the current time-keeping competence, after
// an entry for all groups (id -1): idPessoa, id, nome and descricao (the
// membership intervals "dd/mm/yyyy,dd/mm/yyyy;..." in start order, open ones
// without an end, up to 200 characters). idcompetencia is not read.
std::unique_ptr<db::Query> getBuiderGruposColaborador(int idcompetencia, int idPessoa, rtl::TDateTime dtFim);

}  // namespace kelpo::ui::ponto

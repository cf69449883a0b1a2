// The work scales of persons over time (pt_pessoas_escalas): another scale
// for a period, for one person or for those matching the substitution
// filters, and the copy or swap of two persons' scales. The scale before the
// period comes back the day after it; closed or blocked periods and
// hour-bank payments refuse or shorten the change.
#pragma once

#include "platform/rtl/DateTime.h"

#include <QString>
#include <vector>

namespace kelpo::db {
class DataSet;
}

namespace kelpo::ui::ponto {

enum TTipoSubstituicao { tsIndividual, tsColetiva };

// What the substitution screen gives: its four filters (read trimmed) and
// the flag the change sets when it finds nobody.
struct TFiltrosSubstituicao {
  QString txtCodigoDepartamento, txtCodigoCargo, txtCodigoFuncao, txtCodigoTurma;
  bool consultaVazia = false;
};

// A scale row as the copy carries it.
struct TLinhaEscala {
  QString codEscala;
  rtl::TDateTime dataInicio;
};

// False, changing nothing, when the person was admitted after pDataFim.
// pDataRescisao 0: not terminated.
bool SetEscalaColaborador(int pIdPessoa, rtl::TDateTime pDataAdmissao, rtl::TDateTime pDataRescisao,
                          rtl::TDateTime pDataIni, rtl::TDateTime pDataFim, const QString& pCodEscala);
bool SetEscalaColaborador(const db::DataSet& pQrPessoa, int pIdPessoa, rtl::TDateTime pDataIni,
                          rtl::TDateTime pDataFim, const QString& pCodEscala);
// The result of the last scale set; false when none was. Refusals and
// shortened periods are shown in the occurrence dialog.
bool MudarEscalaColaborador(TTipoSubstituicao pTipoSubstituicao, int pIdIndividual, rtl::TDateTime dataIni,
                            rtl::TDateTime dataFim, const QString& codEscala, TFiltrosSubstituicao* form);
// All or nothing: a failure undoes what the call wrote and answers false.
bool CopiarEscalaIndividual(int idPessoaOrigem, int idPessoaDestino, rtl::TDateTime dataInicial,
                            rtl::TDateTime dataFinal, bool troca,
                            const std::vector<TLinhaEscala>* tmpOrigem = nullptr);
bool TrocarEscalaIndividual(int idPessoaOrigem, int idPessoaDestino, rtl::TDateTime dataInicial,
                            rtl::TDateTime dataFinal);

}  // namespace kelpo::ui::ponto

#include "core/update/AtualizacaoBancoNovo.h"

#include "core/base/Ganchos.h"
#include "core/sync/AtualizacaoPrimeiroInicio.h"
#include "core/sync/TDBAnalyser.h"
#include "core/update/ExecucaoAtualizacao.h"

namespace kelpo::core {

QStringList atualizarBancoNovo(TConnection& conexao, TDBAnalyser& analisador, const QString& pastaLogs) {
  // The essential pass of the first start has just built the structure.
  const TResultadoAtualizacao r =
      executarAtualizacao(conexao, analisador, {.pastaLogs = pastaLogs, .sincronizar = false});
  QStringList relato = r.falhas + r.ocorrencias;
  // Steps of the first phase expect an older structure and may take away
  // what the dictionary declares (a column dropped, staging tables removed):
  // one more pass leaves the new database whole.
  analisador.analyse(false, false);
  if (analisador.isErrorAnalyse()) relato << analisador.getErrorMessage();
  return relato;
}

void registrarAtualizacaoPrimeiroInicio() {
  ganchos().instalar(TAtualizacaoPrimeiroInicio{.executar = &atualizarBancoNovo});
}

}  // namespace kelpo::core

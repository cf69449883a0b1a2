#include "core/update/AtualizacaoBancoNovo.h"

#include "core/base/Ganchos.h"
#include "core/sync/AtualizacaoPrimeiroInicio.h"
#include "core/update/ExecucaoAtualizacao.h"

namespace kelpo::core {

QStringList atualizarBancoNovo(TConnection& conexao, TDBAnalyser& analisador, const QString& pastaLogs) {
  // The essential pass of the first start has just built the structure.
  const TResultadoAtualizacao r =
      executarAtualizacao(conexao, analisador, {.pastaLogs = pastaLogs, .sincronizar = false});
  return r.falhas + r.ocorrencias;
}

void registrarAtualizacaoPrimeiroInicio() {
  ganchos().instalar(TAtualizacaoPrimeiroInicio{.executar = &atualizarBancoNovo});
}

}  // namespace kelpo::core

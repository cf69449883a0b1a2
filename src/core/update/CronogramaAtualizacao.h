// The migration schedule: which steps a run of the structure update queues,
// in which phase and order, for the version a database records. A row applies
// while the database is below its threshold and its condition holds; a step
// queued by several rows runs once per row.
#pragma once

#include "core/base/uControleVersao.h"
#include "core/update/TAtualizacaoEstrutura.h"

#include <QString>
#include <functional>
#include <span>
#include <vector>

namespace kelpo::core {

enum class TCondicaoPasso {
  sempre,
  tabelaExiste,             // argumento: the table
  tabelaNaoExiste,          // argumento: the table
  processosJudiciaisSemId,  // tabela_processos_judiciais still has no column id
  versaoDiferente,          // the row does not apply to exactly this version
  versaoTambem,             // the row applies also to exactly these versions (comma-separated)
};

struct TEntradaCronograma {
  char fase;  // '1' before the synchroniser, '2' after it
  int linha;  // the row within its phase, from 1
  const char* limiar;
  TCondicaoPasso condicao;
  const char* argumento;
  const char* passo;  // "Classe.metodo"
};

// Every step of every row, in queue order.
std::span<const TEntradaCronograma> entradasCronograma();

// What the conditions look at; tests answer them without a schema.
struct TCondicoesCronograma {
  std::function<bool(const QString& tabela)> tabelaExiste;
  std::function<bool()> processosJudiciaisSemId;
};

// The threshold steps of one phase for a database at `versaoBanco`.
std::vector<TPassoAgendado> passosDaFase(TFase fase, const TRecVersao& versaoBanco,
                                         const TCondicoesCronograma& condicoes);

// The partner-integration switches the second phase starts from.
struct TIntegracoesParceiros {
  bool megaAtiva = false;
  bool megaRealizada = false;
  bool rfmAtiva = false;
  bool rfmDadosInseridos = false;
  bool s3Ativa = false;
  bool s3DadosInseridos = false;
};

// Queued on every run, whatever the version.
std::vector<TPassoAgendado> passosParceiros(const TIntegracoesParceiros& integracoes);

}  // namespace kelpo::core

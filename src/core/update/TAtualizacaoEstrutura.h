// The run of the structure update's migration steps: a queue of named steps
// run one after the other, each in a transaction of its own, each reported
// in atualizacao_estrutura.log; a step that fails is rolled back, logged and
// listed, and the run goes on.
#pragma once

#include "platform/rtl/DateTime.h"

#include <QFile>
#include <QString>
#include <QStringList>
#include <vector>

namespace kelpo::db {
class Connection;
}

namespace kelpo::core {

class IProgressoAnalise;

enum class TFase : char {
  primeira = '1',   // sees the old schema
  segunda = '2',    // after the synchroniser
  parceiros = 'P',  // partner integration, on every update
};

struct TPassoAgendado {
  TFase fase = TFase::segunda;
  QString nome;    // "Classe.metodo"
  QString limiar;  // the version threshold that queued it; empty for partner steps
};

class TAtualizacaoEstrutura {
 public:
  static constexpr auto kArquivoLog = "atualizacao_estrutura.log";

  // The log starts afresh in `pastaLogs` (created when missing).
  TAtualizacaoEstrutura(db::Connection& conexao, const QString& pastaLogs);

  void enfileirar(TFase fase, const QString& nome, const QString& limiar = {});
  // Runs the queue in order and empties it.
  void executarFila(IProgressoAnalise* progresso = nullptr);
  // "Classe.metodo: mensagem" for every step that failed so far.
  const QStringList& falhas() const { return falhas_; }

  // A conversion is marked once it completes; a marked one is not run again.
  bool conversaoMarcada(const QString& limiar, const QString& nome);
  void marcarConversao(const QString& limiar, const QString& nome);

  // The one row of bancodados: the version, the module checksum and the
  // schema's creation time; columns an old schema lacks are left out.
  void gravarVersao(const QString& versao, int modulosCheck, rtl::TDateTime dataSchema);

 private:
  void executarPasso(const TPassoAgendado& agendado, IProgressoAnalise* progresso);
  void registrar(const TPassoAgendado& agendado, const QString& situacao, const QString& mensagem);

  db::Connection& conexao_;
  QFile log_;
  std::vector<TPassoAgendado> fila_;
  QStringList falhas_;
};

// Sum over the active modules of the square of each one's position in the
// fixed list GPE, FP, SMT, CS, PTE, SEL, BEN, TRE, GR.
int modulosCheckSum(const QStringList& ativos);
// The shell's active modules when it is up, else the active rows of `modulos`.
QStringList modulosAtivos(db::Connection& conexao);

}  // namespace kelpo::core

// The e-mail queue: screens hand it a data set of recipients and a template
// code; it stores one row per mail in email_lote (the template's tags
// resolved against each record) and a background thread sends the stored
// rows on a connection of its own, a limited number per time window,
// retrying failures up to the configured number of attempts. Several
// senders (workstations) may work on one table: a row is claimed by one
// conditional update, so no mail leaves twice.
#pragma once

#include "platform/db/Connection.h"
#include "platform/db/MemDataSet.h"
#include "ui/email/uTagsModeloEmail.h"
#include "ui/email/uThreadEmail.h"

#include <condition_variable>
#include <memory>
#include <mutex>

namespace kelpo::ui {

struct TModeloEmail {
  QString cc, cco, assunto, texto;
};

class TThreadEmailLote : public TThreadEmail {
 public:
  // The queue's connection is opened with `params`; by default those of
  // the thread context's connection.
  TThreadEmailLote();
  explicit TThreadEmailLote(const db::ConnectionParams& params);
  ~TThreadEmailLote() override;

  // The template of that code (modelo_emails); its routine becomes the rows'.
  void setModeloEmail(const QString& codigo);
  // The records, copied with their structure.
  void setDataSet(const db::DataSet& dataSet);
  void setRotina(const QString& rotina) { fRotina = rotina; }
  void setTamanhoLote(int quantidade) { fQuantidadeMaxima = quantidade; }
  void setTempoLote(int segundos) { fTempoLote = segundos; }
  // Pause between two sends; 2 seconds unless changed.
  void setPausa(int ms) { fPausaMs = ms; }

  void adicionarAlias(const QString& nomeTabela, const QString& nomeAlias) {
    tags_.adicionarAlias(nomeTabela, nomeAlias);
  }
  void adicionarTratamentoCamposNull(const QString& nomeTabela, const QString& valor) {
    tags_.adicionarTratamentoCamposNull(nomeTabela, valor);
  }
  void adicionarValoresTag(const QString& nomeTag, const QList<QPair<QString, QString>>& valores) {
    tags_.adicionarValoresTag(nomeTag, valores);
  }

  // Queues one mail per record (the first recipient column, of those
  // separated by ";", that holds a value; `listaCampoEmail` appended), then
  // sends on the thread or on the caller's. A queue that cannot be opened
  // raises.
  void enviar(const QString& nomeCampoEmail, bool inThread, const QStringList& listaCampoEmail = {});

  // Ends the waits at once; the mail being sent is finished first.
  void pararEnvio();

  // The settings row: SMTP server, batch size, window and attempt limit.
  void AtualizaConfiguracao();

 protected:
  void run() override;

 private:
  void executar();
  bool esperar(int ms);  // false when a stop was requested
  bool parado() const { return fParar.load(); }
  bool EnvioLiberado();
  bool enviarProxima();  // false when no row was left to claim
  bool haPendentes();

  db::ConnectionParams fParams;
  std::unique_ptr<db::Connection> fConexao;
  TTagsModeloEmail tags_;
  db::MemDataSet dataSet_;
  TModeloEmail modeloEmail_;
  QString fRotina;
  QString fSenhaCifrada;  // deciphered only to send
  int fQuantidadeMaxima = 100;
  int fTempoLote = 0;  // seconds
  int fTentativas = 1;
  int fPausaMs = 2000;
  std::atomic<bool> fParar{false};
  std::mutex fEspera;
  std::condition_variable fAcordar;
};

// The program's one queue: the previous one is stopped (after its current
// mail) and freed, a new one takes its place.
TThreadEmailLote* getThreadEmailLote();
void finalizar();

}  // namespace kelpo::ui

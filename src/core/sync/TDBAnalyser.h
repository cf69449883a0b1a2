// The schema synchroniser: brings the live schema in line with the data
// dictionary. This half owns the order in which object kinds are visited,
// the progress, the report and the failure; reading the live schema and
// writing DDL are the virtual operations of the server's implementation.
#pragma once

#include "core/dictionary/Database.h"

#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

namespace kelpo::db {
class Connection;
}

namespace kelpo::core {

// What the run shows while it works; a screen answers with its progress
// window, tests and the web API leave the defaults.
class IProgressoAnalise {
 public:
  virtual ~IProgressoAnalise() = default;
  virtual void setTitulo(const QString&) {}
  virtual void setSubTitulo(const QString&) {}
  virtual void setMaximo(int) {}
  virtual int maximo() const { return 0; }
  virtual void passo() {}
  virtual void mostrarCancelar() {}
  virtual bool cancelado() const { return false; }
};

enum TPackagePart { ppSpec, ppBody, ppContext };

// What a failed run leaves: the steps done before the failure (each has its
// own savepoint), or nothing at all.
enum class TAoFalhar { manterEtapas, desfazerTudo };

class TDBAnalyser {
 public:
  // The eSocial rule packages, built anew for each run.
  using TPackagesESocial = std::function<std::vector<std::unique_ptr<TPackage>>()>;

  TDBAnalyser(db::Connection& conexao, const TDatabase* estrutura);
  virtual ~TDBAnalyser();
  TDBAnalyser(const TDBAnalyser&) = delete;
  TDBAnalyser& operator=(const TDBAnalyser&) = delete;

  void setConexao(db::Connection& conexao) { fConexao = &conexao; }
  db::Connection& conexao() const { return *fConexao; }
  void setEstrutura(const TDatabase* estrutura) { estrutura_ = estrutura; }
  void setProgresso(IProgressoAnalise* progresso);
  void setPackagesESocial(TPackagesESocial fonte) { packagesESocial_ = std::move(fonte); }
  // Folder of pck_error.log, pck_compile.log and the recompilation scripts;
  // the current folder when not set.
  void setPastaLogs(const QString& pasta) { pastaLogs_ = pasta; }
  QString pastaLogs() const;

  void analyse(bool raiseExceptions, bool essencial, TAoFalhar aoFalhar = TAoFalhar::manterEtapas);
  void analyse(const QString& tabela);
  void analyse(TTabela* tabela);

  bool isErrorAnalyse() const { return fErrorAnalyse; }
  QString getErrorMessage() const { return fErrorMessage; }
  bool isTriggersDesativadas() const { return fTriggersDesativadas; }
  const QStringList& Ocorrencias() const { return advertencias; }
  void clearHistory() { advertencias.clear(); }

  virtual bool tableExists(const QString& nome) = 0;
  virtual bool TriggerExiste(const QString& nome) = 0;
  bool PodeGerarTrigger(const QString& tabela);

 protected:
  virtual void desativarTriggers(TTabela& tabela) { fTriggersDesativadas = true; }
  virtual void reativarTriggers(TTabela* tabela) { fTriggersDesativadas = false; }
  virtual void tableAnalyse(TTabela& tabela) { fTriggersDesativadas = false; }
  virtual void viewAnalyse(TView& view);
  virtual void createTable(TTabela& tabela) = 0;
  virtual void createView(TView& view);
  virtual void triggerAnalyse(const TTrigger& trigger) = 0;
  virtual void StoredProcedureAnalyse(const TStoredMethod& procedure) = 0;
  virtual void primaryKeyAnalyse(TTabela& tabela) = 0;
  virtual void indexAnalyse(TTabela& tabela) = 0;
  virtual void foreignKeysAnalyse(TTabela& tabela) = 0;
  // Names of the existing tables and views (one table when a name is given).
  virtual QStringList getTableSchema(const QString& nome) = 0;
  virtual void carregarConsultas() {}
  virtual void liberarConsultas() {}
  virtual void UpdateDynIndexes() = 0;
  // False when the package's text did not install.
  virtual bool packageAnalyse(TPackage& package, TPackagePart part) = 0;
  virtual void typeAnalyse(const QString& name, const QString& definition) = 0;
  // Waits while the job runs; false when the user gave up waiting. Called
  // before the run's transaction opens, so that no lock is held meanwhile.
  virtual bool aguardarJob(const TJob& job) = 0;
  virtual void jobAnalyse(TJob& job) = 0;
  virtual bool checkPackageIntegrity(TPackage& package, bool rewrite) = 0;
  virtual void StartJob(const TJob& job) = 0;
  virtual void StopJob(const TJob& job) = 0;
  // Drops the declared views before their tables change, last declared first.
  virtual void soltarViews(const std::vector<TView*>& views) {}
  // The compilation errors of a package as the error log lists them.
  virtual QStringList errosPacote(const TPackage& package) = 0;

  void executar(const QString& sql);
  // Runs one step under a savepoint, so a failure undoes that step only.
  void etapa(const std::function<void()>& passo);
  // Runs a step whose failure must not stop the run.
  void semFalha(const std::function<void()>& passo);
  void relatar(const QString& linha) { advertencias << linha; }
  void incProgressMax();
  void mostrar(const QString& subtitulo);
  void passoProgresso();
  IProgressoAnalise& progresso() { return *progresso_; }
  bool singleTable() const { return tabelaUnica != nullptr; }
  const TDatabase* estrutura() const { return estrutura_; }

  bool fRaiseExceptions = false;
  bool fEssencial = false;
  bool fErrorAnalyse = false;
  QString fErrorMessage;
  bool fTriggersDesativadas = false;
  QString fDataObject;
  db::Connection* fConexao;
  TTabela* tabelaUnica = nullptr;
  QStringList advertencias;

 private:
  void executarAnalise(TAoFalhar aoFalhar);
  void trabalhoProtegido(const QStringList& existentes, const TTabelas& tabelas, const TViews& views,
                         const TTriggers& triggers, const TTriggersESocial& triggersESocial,
                         const TStoredProcedures& procedures, const TJobs& jobs);
  void instalarPackagesESocial();
  void analisarTriggerESocial(TTriggerESocial& t);
  // Drops the trigger of that name from the table that holds it, with its
  // function when no other trigger calls it; reports only what it dropped.
  void removerTriggerESocial(const QString& nome);
  void garantirSequencesESocial();

  const TDatabase* estrutura_;
  IProgressoAnalise semProgresso_;
  IProgressoAnalise* progresso_ = &semProgresso_;
  TPackagesESocial packagesESocial_;
  QString pastaLogs_;
  QSet<const TJob*> jobsCancelados_;  // the user gave up waiting for them in this run
};

// Carriage return that ends each step description.
inline const QString CR = QStringLiteral("\r");

}  // namespace kelpo::core

// What the status objects of the government filings share: whether a
// layout version is active (re-read on demand under a lock, read without
// one), and a thread that re-reads it at a fixed interval and stops at once
// when asked.
#pragma once

#include <QString>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace kelpo::ui::esocial {

class TBrennSpedStatusAbstract {
 public:
  explicit TBrennSpedStatusAbstract(const QString& tabelaVersao) : fTabelaVersao(tabelaVersao) {}
  virtual ~TBrennSpedStatusAbstract() = default;
  TBrennSpedStatusAbstract(const TBrennSpedStatusAbstract&) = delete;
  TBrennSpedStatusAbstract& operator=(const TBrennSpedStatusAbstract&) = delete;

  // Called once after construction: AfterCreate, then the first reload.
  void iniciar();
  void ReloadStatus();
  bool ambienteAtivo() const { return fExisteVersaoAtiva.load(); }
  void setExisteVersaoAtiva(bool value) { fExisteVersaoAtiva.store(value); }
  const QString& GetTabelaVersao() const { return fTabelaVersao; }

  virtual void AfterCreate() {}
  virtual void validarVersoesAtivas() = 0;
  virtual QString GetStatusRegistroEnviado(int ACdResposta) const = 0;
  virtual QString GetStatusRegistroProtocolado(int ACdResposta) const = 0;

 private:
  QString fTabelaVersao;
  std::atomic<bool> fExisteVersaoAtiva{false};
  std::mutex fReload;
};

class TThreadStatusSped {
 public:
  explicit TThreadStatusSped(std::chrono::milliseconds sleepTime = std::chrono::milliseconds(300000))
      : fSleepTime(sleepTime) {}
  virtual ~TThreadStatusSped();  // Terminate and wait
  TThreadStatusSped(const TThreadStatusSped&) = delete;
  TThreadStatusSped& operator=(const TThreadStatusSped&) = delete;

  void Start();
  void Terminate();  // wakes the sleeping thread at once
  // Terminate and wait; a subclass calls it in its own destructor, before
  // the loop it overrides goes away.
  void parar();
  std::chrono::milliseconds GetSleepTime() const { return fSleepTime; }

 protected:
  virtual void OnExecuteThread() = 0;
  // Sleeps the sleep time; false when terminated meanwhile.
  bool dormir();

 private:
  std::chrono::milliseconds fSleepTime;
  std::thread fThread;
  std::mutex fMutex;
  std::condition_variable fAcordar;
  bool fTerminado = false;  // under fMutex
};

}  // namespace kelpo::ui::esocial

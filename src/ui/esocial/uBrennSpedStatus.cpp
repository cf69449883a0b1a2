#include "ui/esocial/uBrennSpedStatus.h"

namespace kelpo::ui::esocial {

void TBrennSpedStatusAbstract::iniciar() {
  AfterCreate();
  ReloadStatus();
}

void TBrennSpedStatusAbstract::ReloadStatus() {
  std::lock_guard<std::mutex> trava(fReload);
  validarVersoesAtivas();
}

TThreadStatusSped::~TThreadStatusSped() {
  parar();
}

void TThreadStatusSped::parar() {
  Terminate();
  if (fThread.joinable() && fThread.get_id() != std::this_thread::get_id()) fThread.join();
}

void TThreadStatusSped::Start() {
  if (fThread.joinable()) return;
  fThread = std::thread([this] { OnExecuteThread(); });
}

void TThreadStatusSped::Terminate() {
  {
    std::lock_guard<std::mutex> trava(fMutex);
    fTerminado = true;
  }
  fAcordar.notify_all();
}

bool TThreadStatusSped::dormir() {
  std::unique_lock<std::mutex> trava(fMutex);
  fAcordar.wait_for(trava, fSleepTime, [this] { return fTerminado; });
  return !fTerminado;
}

}  // namespace kelpo::ui::esocial

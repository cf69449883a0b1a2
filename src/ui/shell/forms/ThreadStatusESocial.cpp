#include "ui/shell/forms/ThreadStatusESocial.h"

#include <QApplication>
#include <QWidget>

namespace kelpo::ui::shell {

ThreadStatusESocial::ThreadStatusESocial(QWidget* formPainel, const TConfiguracoesKelpo* configuracoes)
    : fFormPainel(formPainel), configuracoes_(configuracoes) {
  setPriority(QThread::HighPriority);
}

ThreadStatusESocial::~ThreadStatusESocial() {
  encerrar();
}

void ThreadStatusESocial::desligar() {
  std::lock_guard<std::mutex> l(guarda_);
  fFormPainel = nullptr;
}

void ThreadStatusESocial::encerrar() {
  desligar();
  requestInterruption();
  while (!wait(20)) QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

bool ThreadStatusESocial::janelaNaFrente() {
  bool naFrente = false;
  QMetaObject::invokeMethod(
      qApp,
      [&] {
        const QWidget* ativa = QApplication::activeWindow();
        naFrente = ativa && ativa->objectName().left(13).compare(u"FormPrincipal", Qt::CaseInsensitive) == 0;
      },
      Qt::BlockingQueuedConnection);
  return naFrente;
}

void ThreadStatusESocial::run() {
  if (janelaNaFrente() && !isInterruptionRequested()) {
    const TConfiguracoesKelpo& cfg = configuracoes_ ? *configuracoes_ : TConfiguracoesKelpo::GetInstance();
    try {
      fStatusServico = consultarStatusServicoESocial(cfg.UrlBrenn(), cfg.TokenSystem());
    } catch (const std::exception&) {
      ResetStatusServico();
    }
    if (!isInterruptionRequested())
      QMetaObject::invokeMethod(
          qApp, [this] { AtualizarStatus(); }, Qt::BlockingQueuedConnection);
  }
  concluido_.store(true);
}

void ThreadStatusESocial::AtualizarStatus() {
  std::lock_guard<std::mutex> l(guarda_);
  if (auto* painel = dynamic_cast<IPainelStatusESocial*>(fFormPainel))
    painel->UpdateStatusServicoeSocial(fStatusServico);
}

}  // namespace kelpo::ui::shell

#include "ui/controls/forms/FraModeloPainel.h"

#include <gtest/gtest.h>
#include <QLabel>
#include <QListWidget>
#include <QTest>
#include <QVBoxLayout>

namespace kelpo::ui {
namespace {

class PainelTeste : public TFrameModeloPainel {
 public:
  PainelTeste() {
    lista = new QListWidget(this);
    layout()->addWidget(lista);
  }
  QListWidget* lista;
};

TEST(FrameModeloPainel, OverlayWhileTheWorkerRunsAndOneWorkerAtATime) {
  PainelTeste p;
  p.resize(221, 250);
  p.show();
  p.criarPainelCarregar(p.lista);
  std::vector<QString> terminados;
  p.OnThreadTerminate = [&](const QString& c) { terminados.push_back(c); };
  std::atomic<int> interrompidos{0};
  auto longo = [&](const std::atomic<bool>& parar) {
    while (!parar.load()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ++interrompidos;
  };
  p.iniciarFrame();
  p.iniciarWorker(longo);
  EXPECT_TRUE(p.pnlCarregando()->isVisible());
  EXPECT_TRUE(p.pgsCarregando()->ativo());
  EXPECT_TRUE(p.btnAtualizar->isHidden());
  // A second refresh stops and waits for the first.
  p.iniciarWorker([](const std::atomic<bool>&) {});
  EXPECT_EQ(interrompidos.load(), 1);
  QTRY_VERIFY(!p.workerAtivo());
  EXPECT_FALSE(p.pnlCarregando()->isVisible());
  EXPECT_FALSE(p.btnAtualizar->isHidden());
  EXPECT_EQ(terminados, std::vector<QString>{QStringLiteral("TFrameModeloPainel")});

  // Without refresh images; the indicator follows the frame's centre.
  p.showAtualizar = false;
  p.iniciarProcesso();
  p.finalizarProcesso();
  EXPECT_TRUE(p.btnAtualizar->isHidden());
  p.resize(300, 400);
  EXPECT_EQ(p.pgsCarregando()->pos(), QPoint(300 / 2 - 30, 400 / 2 - 50));
}

TEST(FrameModeloPainel, DestroyingTheFrameWaitsForItsWorker) {
  std::atomic<bool> acabou{false};
  {
    PainelTeste p;
    p.iniciarWorker([&](const std::atomic<bool>& parar) {
      while (!parar.load()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
      acabou = true;
    });
  }
  EXPECT_TRUE(acabou.load());
  QCoreApplication::processEvents();  // nothing queued touches the frame that went
}

}  // namespace
}  // namespace kelpo::ui

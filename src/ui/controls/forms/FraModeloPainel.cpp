#include "ui/controls/forms/FraModeloPainel.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

namespace kelpo::ui {

// ---- indicator ---------------------------------------------------------------

TIndicadorCircular::TIndicadorCircular(QWidget* parent) : QWidget(parent), timer_(new QTimer(this)) {
  setFixedSize(60, 60);
  timer_->setInterval(50);
  connect(timer_, &QTimer::timeout, this, [this] {
    passo_ = (passo_ + 1) % 12;
    update();
  });
}

void TIndicadorCircular::setAtivo(bool on) {
  on ? timer_->start() : timer_->stop();
  setVisible(on);
}

bool TIndicadorCircular::ativo() const {
  return timer_->isActive();
}

void TIndicadorCircular::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.translate(30, 30);
  for (int i = 0; i < 12; ++i) {
    const QColor cor = i == passo_ ? QColor(171, 204, 241) : QColor(222, 235, 250);
    p.setPen(QPen(cor, 5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(0, -18, 0, -26);
    p.rotate(30);
  }
}

// ---- frame -----------------------------------------------------------------

TFrameModeloPainel::TFrameModeloPainel(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("FrameModeloPainel"));
  resize(221, 250);
  auto* l = new QVBoxLayout(this);
  l->setContentsMargins(0, 0, 0, 0);
  pnlTitulo = new TNewPanel(this);
  pnlTitulo->setObjectName(QStringLiteral("pnlTitulo"));
  pnlTitulo->setFixedHeight(25);
  pnlTitulo->SetColorGradientStart(QColor(107, 150, 202));
  pnlTitulo->SetColorGradientEnd(QColor(81, 135, 202));
  pnlTitulo->SetFontColor(Qt::white);
  QFont f(QStringLiteral("Verdana"));
  f.setPixelSize(13);
  f.setBold(true);
  pnlTitulo->setFont(f);
  l->addWidget(pnlTitulo);
  l->addStretch();
  auto* lt = new QHBoxLayout(pnlTitulo);
  lt->setContentsMargins(2, 2, 4, 2);
  imgTitulo = new QLabel(pnlTitulo);
  imgTitulo->setObjectName(QStringLiteral("imgTitulo"));
  imgTitulo->setFixedSize(16, 21);
  lt->addWidget(imgTitulo);
  lt->addStretch();
  btnAtualizar = new QLabel(pnlTitulo);
  btnAtualizar->setObjectName(QStringLiteral("btnAtualizar"));
  btnAtualizarBranco = new QLabel(pnlTitulo);
  btnAtualizarBranco->setObjectName(QStringLiteral("btnAtualizarBranco"));
  const QIcon refresh = style()->standardIcon(QStyle::SP_BrowserReload);
  for (QLabel* b : {btnAtualizar, btnAtualizarBranco}) {
    b->setFixedSize(16, 16);
    b->setCursor(Qt::PointingHandCursor);
    b->setPixmap(refresh.pixmap(16, 16));
    b->hide();
    lt->addWidget(b);
  }
  btnAtualizarBranco->installEventFilter(this);
  btnAtualizar->installEventFilter(this);
}

TFrameModeloPainel::~TFrameModeloPainel() {
  pararWorker();
}

void TFrameModeloPainel::criarPainelCarregar(QWidget* controle) {
  delete pnlCarregando_;
  if (!controle || !controle->parentWidget()) return;
  auto* painel = new QWidget(controle->parentWidget());
  painel->setObjectName(QStringLiteral("pnlCarregando"));
  painel->setGeometry(controle->geometry());
  painel->setAutoFillBackground(true);
  QPalette p = painel->palette();
  p.setColor(QPalette::Window, Qt::white);
  painel->setPalette(p);
  painel->hide();
  auto* indicador = new TIndicadorCircular(painel);
  indicador->move(int(painel->width() / 2.0 - 30), int(painel->height() / 2.0 - 30));
  indicador->setAtivo(false);
  painel->raise();
  pnlCarregando_ = painel;
  pgsCarregando_ = indicador;
}

void TFrameModeloPainel::iniciarFrame() {
  FrameResize();
  iniciarProcesso();
}

void TFrameModeloPainel::iniciarProcesso() {
  if (pnlCarregando_) {
    pnlCarregando_->show();
    pnlCarregando_->raise();
    pgsCarregando_->setAtivo(true);
  }
  btnAtualizar->hide();
  btnAtualizarBranco->hide();
  QCoreApplication::processEvents();
}

void TFrameModeloPainel::finalizarProcesso() {
  if (pnlCarregando_) {
    pnlCarregando_->hide();
    pgsCarregando_->setAtivo(false);
  }
  btnAtualizar->setVisible(showAtualizar);
  btnAtualizarBranco->setVisible(showAtualizar);
}

void TFrameModeloPainel::pararWorker() {
  if (!thread_) return;
  parar_->store(true);
  if (thread_->joinable()) thread_->join();
  thread_.reset();
}

void TFrameModeloPainel::iniciarWorker(Trabalho trabalho) {
  pararWorker();
  auto parar = std::make_shared<std::atomic<bool>>(false);
  parar_ = parar;
  QPointer<TFrameModeloPainel> eu(this);
  thread_ = std::make_unique<std::thread>([eu, parar, trabalho = std::move(trabalho)] {
    try {
      trabalho(*parar);
    } catch (...) {
    }
    // A worker asked to stop leaves the frame alone: it may be going away.
    if (parar->load()) return;
    QMetaObject::invokeMethod(
        qApp,
        [eu, parar] {
          if (!eu || parar->load()) return;
          eu->finalizarProcesso();
          eu->ThreadTerminated();
        },
        Qt::QueuedConnection);
  });
}

void TFrameModeloPainel::ThreadTerminated() {
  if (thread_ && thread_->joinable()) thread_->join();
  thread_.reset();
  if (OnThreadTerminate) {
    const QString nome = QString::fromLatin1(metaObject()->className());
    OnThreadTerminate(nome.mid(nome.lastIndexOf(u':') + 1));
  }
}

void TFrameModeloPainel::FrameResize() {
  if (pgsCarregando_) pgsCarregando_->move(width() / 2 - 30, height() / 2 - 50);
}

void TFrameModeloPainel::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  FrameResize();
}

bool TFrameModeloPainel::eventFilter(QObject* watched, QEvent* event) {
  if (watched == btnAtualizarBranco && event->type() == QEvent::Enter) btnAtualizarBranco->hide();
  if (watched == btnAtualizar && event->type() == QEvent::Leave && showAtualizar) btnAtualizarBranco->show();
  return QWidget::eventFilter(watched, event);
}

}  // namespace kelpo::ui

#include "platform/widgets/ProgressDialog.h"

#include "platform/rtl/Exception.h"
#include "platform/widgets/MessageDialogs.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>

namespace kelpo::widgets {

ProgressDialog::ProgressDialog(QWidget* parent, int bars) : Form(parent) {
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  auto* layout = new QVBoxLayout(this);
  title_ = makeControl<QLabel>(QStringLiteral("lblTitulo"), this);
  QFont bold = title_->font();
  bold.setBold(true);
  bold.setPointSize(bold.pointSize() + 3);
  title_->setFont(bold);
  layout->addWidget(title_);
  bars_[0] = makeControl<QProgressBar>(QStringLiteral("progresso"), this);
  layout->addWidget(bars_[0]);
  if (bars > 1) {
    bars_[1] = makeControl<QProgressBar>(QStringLiteral("progressoParcial"), this);
    layout->addWidget(bars_[1]);
  }
  subTitle_ = makeControl<QLabel>(QStringLiteral("lblSubTitulo"), this);
  subTitle_->setWordWrap(true);
  layout->addWidget(subTitle_);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  cancel_ = makeControl<QPushButton>(QStringLiteral("btnCancelar"), this, QStringLiteral("Cancelar"));
  cancel_->setAutoDefault(false);
  cancel_->hide();
  buttons->addWidget(cancel_);
  layout->addLayout(buttons);
  for (QProgressBar* bar : bars_) {
    if (!bar) continue;
    bar->setRange(0, 100);
    bar->setValue(0);
  }
  connect(cancel_, &QPushButton::clicked, this,
          [this] { cancelled_ = OnCancelRequest ? OnCancelRequest(*this) : true; });
  resize(421, 94);
}

void ProgressDialog::SetTitle(const QString& text) {
  title_->setText(text);
}

void ProgressDialog::SetSubTitle(const QString& text) {
  subTitle_->setText(text);
}

QProgressBar* ProgressDialog::Bar(int index) const {
  return index >= 0 && index < 2 ? bars_[index] : nullptr;
}

void ProgressDialog::SetMaximum(int maximum, int bar) {
  if (QProgressBar* b = Bar(bar)) b->setMaximum(maximum);
}

void ProgressDialog::SetPosition(int position, int bar) {
  if (QProgressBar* b = Bar(bar)) b->setValue(position);
}

void ProgressDialog::StepIt(int bar) {
  if (QProgressBar* b = Bar(bar)) b->setValue(std::min(b->value() + 1, b->maximum()));
}

void ProgressDialog::ShowCancelButton(bool visible) {
  cancel_->setVisible(visible);
}

void ProgressDialog::ProcessMessages() {
  QApplication::processEvents();
}

void ProgressDialog::showEvent(QShowEvent* event) {
  Form::showEvent(event);
  if (started_ || !worker_) return;
  started_ = true;
  // After the window has painted itself.
  QTimer::singleShot(0, this, &ProgressDialog::run);
}

void ProgressDialog::run() {
  ProcessMessages();
  try {
    worker_(*this);
  } catch (const rtl::Exception& e) {
    try {
      ShowException(e);
    } catch (...) {
      failure_ = std::current_exception();
    }
  } catch (...) {
    failure_ = std::current_exception();
  }
  QMetaObject::invokeMethod(this, &Form::Close, Qt::QueuedConnection);
}

TModalResult ProgressDialog::ShowModal() {
  failure_ = nullptr;
  const TModalResult result = Form::ShowModal();
  if (failure_) std::rethrow_exception(std::exchange(failure_, nullptr));
  return result;
}

}  // namespace kelpo::widgets

#include "ui/controls/forms/CustomEditGrid.h"

#include "platform/widgets/StringGrid.h"

#include "platform/rtl/FloatFormat.h"
#include "platform/rtl/StrConvert.h"
#include "ui/controls/forms/MaskEditData.h"
#include "ui/pickers/forms/FrameEvento.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace kelpo::ui {

namespace {

// Calls `sair` when `w` or a control inside it loses the focus to a control
// outside it.
class SaidaEditor : public QObject {
 public:
  SaidaEditor(QWidget* w, std::function<void()> sair) : QObject(w), w_(w), sair_(std::move(sair)) {}
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::FocusOut) {
      QWidget* foco = QApplication::focusWidget();
      if (!foco || (foco != w_ && !w_->isAncestorOf(foco))) sair_();
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  QWidget* w_;
  std::function<void()> sair_;
};

void vigiarSaida(QWidget* w, const std::function<void()>& sair) {
  auto* vigia = new SaidaEditor(w, sair);
  w->installEventFilter(vigia);
  for (QWidget* filho : w->findChildren<QWidget*>()) filho->installEventFilter(vigia);
}

}  // namespace

void ligarEditLink(widgets::StringGrid& grid, int col, TEditLink* link) {
  QPointer<TEditLink> l(link);
  // The grid takes the value and closes the editor itself.
  link->OnEditExit = nullptr;
  grid.SetCustomEditor(col, {.create = [l](QWidget* parent) -> QWidget* {
                               if (!l) return nullptr;
                               l->CreateEditor(parent);
                               l->SetProperties();
                               return l->GetEditControl();
                             },
                             .setText =
                                 [l](QWidget*, const QString& texto) {
                                   if (l) l->SetEditorValue(texto);
                                 },
                             .text = [l](QWidget*) { return l ? l->GetEditorValue() : QString(); }});
}

void TEditLink::EditExit() {
  if (OnEditExit) OnEditExit(this);
  DestroyEditor();
}

// ---- money cells ---------------------------------------------------------------------

TMaskEditDataEditLink::TMaskEditDataEditLink(QObject* parent) : TEditLink(parent) {
  WantKeyLeftRight = true;
  WantKeyHomeEnd = true;
}

TMaskEditDataEditLink::~TMaskEditDataEditLink() {
  DestroyEditor();
}

QWidget* TMaskEditDataEditLink::GetEditControl() {
  return FEdit;
}

void TMaskEditDataEditLink::CreateEditor(QWidget* parent) {
  TEditLink::CreateEditor(parent);
  FEdit = new TMaskEditData(parent);
  FEdit->resize(0, 0);
  FEdit->setShowMoeda(false);
  FEdit->setDataType(tCurrency);
  connect(
      FEdit, &TMaskEditData::saiu, this, [this] { EditExit(); }, Qt::QueuedConnection);
}

void TMaskEditDataEditLink::DestroyEditor() {
  if (FEdit) FEdit->deleteLater();
  FEdit = nullptr;
}

void TMaskEditDataEditLink::SetCellProps(const QColor& cor, const QFont& fonte) {
  TEditLink::SetCellProps(cor, fonte);
  if (!FEdit) return;
  QPalette p = FEdit->palette();
  p.setColor(QPalette::Base, cor);
  FEdit->setPalette(p);
}

QString TMaskEditDataEditLink::GetEditorValue() {
  return FEdit ? rtl::CurrToStr(FEdit->getCurrencyValue()) : QString();
}

void TMaskEditDataEditLink::SetEditorValue(const QString& texto) {
  if (!FEdit) return;
  if (texto.isEmpty()) {
    FEdit->setCurrencyValue(rtl::Currency());
    return;
  }
  QString numero = texto;
  numero.remove(QLatin1Char('.'));
  FEdit->setCurrencyValue(rtl::StrToCurr(numero));
}

// ---- payroll-event cells -------------------------------------------------------------

TFrameEventoEditLink::TFrameEventoEditLink(QObject* parent) : TEditLink(parent) {
  WantKeyLeftRight = true;
  WantKeyHomeEnd = true;
}

TFrameEventoEditLink::~TFrameEventoEditLink() {
  DestroyEditor();
}

QWidget* TFrameEventoEditLink::GetEditControl() {
  return FEdit;
}

void TFrameEventoEditLink::CreateEditor(QWidget* parent) {
  TEditLink::CreateEditor(parent);
  FEdit = new TFrameEvento(parent);
  FEdit->txtEvento->move(FEdit->txtEvento->x(), 0);
  FEdit->txtNome->move(FEdit->txtNome->x(), 0);
  FEdit->btnFindRegistro->move(FEdit->btnFindRegistro->x(), 1);
  for (QWidget* w : std::initializer_list<QWidget*>{FEdit->txtTipo, FEdit->txtReferencia, FEdit->label5,
                                                    FEdit->lblNome, FEdit->lblTipo, FEdit->lblReferencia})
    w->hide();
  FEdit->resize(0, 0);
  vigiarSaida(FEdit, [this] {
    QMetaObject::invokeMethod(
        this, [this] { EditExit(); }, Qt::QueuedConnection);
  });
  if (!fFiltro.isEmpty()) FEdit->setFiltro(fFiltro);
}

void TFrameEventoEditLink::DestroyEditor() {
  if (FEdit) FEdit->deleteLater();
  FEdit = nullptr;
}

void TFrameEventoEditLink::SetProperties() {
  TEditLink::SetProperties();
  if (FEdit) FEdit->txtNome->setFixedWidth(260);
}

void TFrameEventoEditLink::SetCellProps(const QColor& cor, const QFont& fonte) {
  TEditLink::SetCellProps(cor, fonte);
  if (!FEdit) return;
  QPalette p = FEdit->palette();
  p.setColor(QPalette::Window, cor);
  FEdit->setPalette(p);
}

QString TFrameEventoEditLink::GetEditorValue() {
  if (!FEdit || FEdit->getEvento().isEmpty()) return {};
  return FEdit->getEvento() + QStringLiteral(" - ") + FEdit->txtNome->text();
}

void TFrameEventoEditLink::SetEditorValue(const QString& texto) {
  if (FEdit && !texto.isEmpty()) FEdit->setEvento(texto.left(4));
}

}  // namespace kelpo::ui

#include "platform/widgets/Form.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace kelpo::widgets {

Form::Form(QWidget* parent) : QDialog(parent) {}

Form::~Form() {
  if (filterInstalled_) qApp->removeEventFilter(this);
}

void Form::Create() {
  if (created_) return;
  created_ = true;
  beforeCreate();
  if (IsRefused()) return;
  FormCreate();
}

void Form::SetModalResult(TModalResult result) {
  modalResult_ = result;
  if (result != mrNone && isVisible() && isModal()) done(result);
}

TModalResult Form::ShowModal() {
  if (IsRefused()) return mrCancel;
  if (!created_) Create();
  if (IsRefused()) return mrCancel;
  modalResult_ = mrNone;
  exec();
  return modalResult_;
}

void Form::Close() {
  close();
}

void Form::done(int result) {
  // Every way out of the form (buttons, Esc, the close box, Close) comes
  // here, so the close hooks run once per close.
  if (closing_) return;
  if (result == QDialog::Rejected) result = mrCancel;
  bool canClose = true;
  FormCloseQuery(canClose);
  if (!canClose) {
    modalResult_ = mrNone;
    return;
  }
  CloseAction action = CloseAction::caHide;
  FormClose(action);
  if (action == CloseAction::caNone) {
    modalResult_ = mrNone;
    return;
  }
  modalResult_ = result;
  closing_ = true;
  QDialog::done(result);
  closing_ = false;
  // Only a form shown without waiting may go with its close; a modal caller still reads it.
  if (action == CloseAction::caFree && !isModal()) deleteLater();
}

void Form::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (!filterInstalled_) {
    qApp->installEventFilter(this);
    filterInstalled_ = true;
  }
  if (!event->spontaneous()) FormShow();
}

void Form::hideEvent(QHideEvent* event) {
  if (filterInstalled_) {
    qApp->removeEventFilter(this);
    filterInstalled_ = false;
  }
  QDialog::hideEvent(event);
}

void Form::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) FormActivate();
}

void Form::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    // Esc closes a form only through its cancel button.
    if (cancelButton_ && cancelButton_->isEnabled() && cancelButton_->isVisible()) cancelButton_->click();
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

bool Form::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
    return QDialog::eventFilter(watched, event);
  // A key travels up the parents when the control ignores it; look at it
  // once, where it first arrives.
  QWidget* focus = QApplication::focusWidget();
  QWidget* target = focus ? focus : this;
  if (watched != target || static_cast<QWidget*>(watched)->window() != this)
    return QDialog::eventFilter(watched, event);
  return previewKey(static_cast<QKeyEvent*>(event));
}

bool Form::previewKey(QKeyEvent* event) {
  if (keyPreview_) {
    int key = event->key();
    FormKeyDown(key, event->modifiers());
    if (key == 0) return true;
    const QString text = event->text();
    if (!text.isEmpty()) {
      QChar ch = text.at(0);
      FormKeyPress(ch);
      if (ch.isNull()) return true;
    }
  }
  if (enterAsTab_ && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
    QWidget* focus = QApplication::focusWidget();
    const bool keepsEnter = qobject_cast<QAbstractItemView*>(focus) || qobject_cast<QPlainTextEdit*>(focus) ||
                            qobject_cast<QTextEdit*>(focus) || qobject_cast<QAbstractButton*>(focus);
    if (!keepsEnter) {
      SelectNext(!(event->modifiers() & Qt::ShiftModifier));
      return true;
    }
  }
  return false;
}

QWidget* Form::ActiveControl() const {
  QWidget* focus = QApplication::focusWidget();
  return focus && isAncestorOf(focus) ? focus : focusWidget();
}

void Form::SelectNext(bool forward) {
  focusNextPrevChild(forward);
}

QWidget* Form::FindComponent(const QString& name) const {
  return findChild<QWidget*>(name);
}

std::vector<QWidget*> childControls(const QWidget* parent) {
  std::vector<QWidget*> out;
  for (QObject* child : parent->children())
    if (child->isWidgetType() && !static_cast<QWidget*>(child)->isWindow())
      out.push_back(static_cast<QWidget*>(child));
  return out;
}

void walkControls(const QWidget* root, const std::function<bool(QWidget*)>& visit) {
  for (QWidget* child : childControls(root))
    if (visit(child)) walkControls(child, visit);
}

}  // namespace kelpo::widgets

// The base of the program's windows: a dialog that answers a modal result,
// is created in two steps so that an access check can refuse it before any
// of its own code runs, sees keys before its controls, and finds its
// controls by their component names (objectName).
#pragma once

#include "platform/widgets/ModalResult.h"

#include <QDialog>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class QAbstractButton;
class QKeyEvent;

namespace kelpo::widgets {

enum class CloseAction { caNone, caHide, caFree, caMinimize };

class Form : public QDialog {
  Q_OBJECT

 public:
  explicit Form(QWidget* parent = nullptr);
  ~Form() override;

  // Second step of creation: beforeCreate (the access check), then, unless
  // the form was refused, FormCreate. Call once, after construction.
  void Create();
  template <class T, class... Args>
  static std::unique_ptr<T> create(Args&&... args) {
    auto form = std::make_unique<T>(std::forward<Args>(args)...);
    form->Create();
    return form;
  }
  bool Created() const { return created_; }

  TModalResult ModalResult() const { return modalResult_; }
  // A result other than mrNone ends a modal showing with that result.
  void SetModalResult(TModalResult result);
  bool IsRefused() const { return modalResult_ == mrRefused; }

  // Shows the form and waits; a refused form answers mrCancel at once and
  // never shows.
  virtual TModalResult ShowModal();
  void Close();

  QString Caption() const { return windowTitle(); }
  void SetCaption(const QString& caption) { setWindowTitle(caption); }

  // Keys reach FormKeyDown/FormKeyPress before the focused control.
  bool KeyPreview() const { return keyPreview_; }
  void SetKeyPreview(bool on) { keyPreview_ = on; }
  // Enter moves to the next control, except in grids and multi-line edits.
  bool EnterAsTab() const { return enterAsTab_; }
  void SetEnterAsTab(bool on) { enterAsTab_ = on; }
  // The button that Esc clicks (none: Esc does not close the form).
  void SetCancelButton(QAbstractButton* button) { cancelButton_ = button; }

  QWidget* ActiveControl() const;
  // Moves the focus to the next (or previous) control in tab order.
  void SelectNext(bool forward = true);
  QWidget* FindComponent(const QString& name) const;

 protected:
  // Creation hook that runs first: SetModalResult(mrRefused) refuses the form.
  virtual void beforeCreate() {}
  virtual void FormCreate() {}
  virtual void FormShow() {}
  virtual void FormActivate() {}
  virtual void FormCloseQuery(bool& canClose) {}
  virtual void FormClose(CloseAction& action) {}
  // Setting key to 0 (or the character to null) keeps it from the control.
  virtual void FormKeyDown(int& key, Qt::KeyboardModifiers shift) {}
  virtual void FormKeyPress(QChar& key) {}

  void done(int result) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void changeEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool previewKey(QKeyEvent* event);

  TModalResult modalResult_ = mrNone;
  bool created_ = false;
  bool keyPreview_ = false;
  bool enterAsTab_ = false;
  bool closing_ = false;
  bool filterInstalled_ = false;
  QAbstractButton* cancelButton_ = nullptr;
};

// The widget children of `parent`, in creation order.
std::vector<QWidget*> childControls(const QWidget* parent);
// Every widget below `root`, depth first in creation order; `visit`
// answers whether to walk into the widget's children.
void walkControls(const QWidget* root, const std::function<bool(QWidget*)>& visit);

// A control with its component name.
template <class W, class... Args>
W* makeControl(const QString& name, QWidget* parent, Args&&... args) {
  auto* w = new W(std::forward<Args>(args)..., parent);
  w->setObjectName(name);
  return w;
}

}  // namespace kelpo::widgets

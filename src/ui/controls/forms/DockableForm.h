// A form that docks into dock panels and tabbed hosts or floats on its own,
// and describes and restores its place in a layout text. Docked in a dock
// panel it shows a caption strip with its title.
#pragma once

#include "platform/widgets/Form.h"

class QLabel;
class QVBoxLayout;

namespace kelpo::ui {

class TDockableForm : public widgets::Form {
  Q_OBJECT

 public:
  // `owner`: the window the form belongs to; the dock handler takes it over.
  explicit TDockableForm(QWidget* owner = nullptr);
  ~TDockableForm() override;

  // Where the form's own controls go, below the caption strip.
  QWidget* client() const { return client_; }

  // The class name of the site it was last docked in ("TDockPanel",
  // "QTabWidget", ...), empty when never docked.
  const QString& LastHostDockSiteClass() const { return m_LastHostDockSiteClass; }
  void forgetLastHostDockSite() { m_LastHostDockSiteClass.clear(); }

  // Left, Top (screen coordinates), Width, Height, Visible, Floating.
  virtual QString GetAsString() const;
  virtual void SetAsString(const QString& text);
  // The caption strip shows only while docked in a dock panel.
  virtual void RefreshCaption();

  bool docked() const { return !isWindow(); }
  // The dock site holding the form (a dock panel, a tabbed host's page, the
  // parking site), null while floating.
  QWidget* dockSite() const;
  // Becomes a child control of `site` / a window of its own at `geometry`
  // (screen coordinates).
  void dockInto(QWidget* site);
  void floatAt(const QRect& geometry);
  // Screen coordinates of the form, docked or not.
  QRect screenGeometry() const;

  // Visible: the form and every window it sits in are visible (tab pages
  // not counted). Making it visible shows the chain up to its window,
  // bringing each tab to the front; a form last docked but now without a
  // site asks the handler's OnSetOtherHostsAsString to put it back.
  bool Visible() const;
  void SetVisible(bool visible);

  QWidget* m_CaptionPanel;
  QLabel* captionLabel;

  // Dragging the caption strip undocks the form and carries it; released
  // over a dock panel it docks there, as DockOver decides.
  bool eventFilter(QObject* watched, QEvent* event) override;

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void rememberSite();

  QWidget* client_;
  QString m_LastHostDockSiteClass;
  bool everDocked_ = false;
  QPoint arrasteInicio_;  // global position of the press on the caption
  QPoint arrasteDesvio_;  // from the form's top-left to the press
  bool arrastando_ = false;
};

}  // namespace kelpo::ui

// A small tool window whose page control holds several docked forms as
// tabs. It is made when a form is dropped in the middle of a form already
// docked in a dock panel, and dissolves when only one visible form is left.
#pragma once

#include "ui/controls/forms/DockHandler.h"

#include <QTabWidget>
#include <QWidget>

namespace kelpo::ui {

enum class TTabPosition { tpTop, tpBottom, tpLeft, tpRight };

class TPageControlHost : public QWidget {
  Q_OBJECT

 public:
  // Owned by `owner`, a window of its own until docked.
  explicit TPageControlHost(QWidget* owner);
  ~TPageControlHost() override;

  QTabWidget* PageControl;

  // A form docked as a new tab; refused (false) for one already here and
  // for controls tagged 1 or 2 (the "Tag" property). A dropped host hands
  // over all its forms.
  bool dockControl(QWidget* control);
  // The form leaves the page control: with two or fewer visible forms
  // before it left, the host dissolves right after (see dissolver).
  void undockControl(QWidget* control);
  std::vector<QWidget*> dockedControls() const;
  int visibleCount() const;

  TTabPosition tabPosition() const;
  void setTabPosition(TTabPosition position);

  // DockedControls, ActivePage, Left, Top, Width, Height, TabPos, Visible,
  // Floating.
  virtual QString GetAsString() const;
  virtual void SetAsString(const QString& text);

  bool docked() const { return !isWindow(); }
  // Floats the hidden forms, puts the last visible one where the host
  // stood and closes the host.
  void dissolver();
  // The host is going away (closing): no second dissolution.
  bool closing() const { return m_bOnClose; }

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  void captionFromActivePage();

  bool m_bOnClose = false;
  bool bUnDocking = false;
};

}  // namespace kelpo::ui

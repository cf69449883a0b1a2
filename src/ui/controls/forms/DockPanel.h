// A panel at an edge of a window (or filling it) that forms dock into: it
// grows to its remembered size when the first form arrives, collapses to
// nothing when the last one leaves (remembering its size), and its splitter
// never makes it smaller than its minimum. A form dropped in the middle of a
// docked form joins it in a tabbed host.
#pragma once

#include "ui/controls/forms/PageControlHost.h"

#include <QPointer>
#include <QSplitter>
#include <QWidget>

class QBoxLayout;

namespace kelpo::ui {

enum class TAlinhamentoDock { alLeft, alRight, alTop, alBottom, alClient };

class TDockPanel : public QWidget {
  Q_OBJECT

 public:
  // An edge panel: it goes into `sizer` at `index`; the splitter's
  // orientation and the index say which edge (first: left or top).
  TDockPanel(QSplitter* sizer, int index);
  // A panel filling `parent` (the content of a module window).
  explicit TDockPanel(QWidget* parent);
  ~TDockPanel() override;

  TAlinhamentoDock alinhamento() const { return alinhamento_; }
  TTabPosition TabPosition() const { return TabPos; }
  void SetTabPosition(TTabPosition position) { TabPos = position; }
  int RememberedSize() const { return m_iWidth; }
  void SetRememberedSize(int size) { m_iWidth = size; }
  int MinSizeWidth() const { return m_iMinSize; }
  void SetMinSizeWidth(int size) { m_iMinSize = size; }

  // Docks a form or tabbed host after the ones already here.
  void DockForm(QWidget* form);
  // The form leaves (to float or be docked elsewhere): its parent is cleared.
  void UnDockForm(QWidget* form);
  std::vector<QWidget*> dockedControls() const;
  int VisibleDockCount() const;
  // The panel's size along its splitter (width of left/right panels).
  int Size() const;

  // Dragging `control` over the point `pos` (panel coordinates): the drop
  // preview in panel coordinates. Over the middle of a docked form (its
  // bounds less a fifth on each side) the drop would make a tabbed host.
  QRect DockOver(QWidget* control, QPoint pos);
  // Drops `control` at `pos`, as the last DockOver decided.
  void DockDrop(QWidget* control, QPoint pos);
  bool dockOnPageControl() const { return m_bDockOnPageControl; }

  // Puts `novo` where `antigo` was (a host replacing a form, or the last
  // form replacing a dissolved host).
  void substituir(QWidget* antigo, QWidget* novo);

  // DockClients (the text of each dockable form or tabbed host), Width,
  // Height, iWidth, DockingData (the docked controls' order, in hex).
  virtual QString GetAsString();
  virtual void SetAsString(const QString& text);

  // Shown again with one visible form: back to the remembered size.
  void ocuparTamanhoLembrado();
  // The handler's refresh of this panel: collapsed without visible
  // controls, at least its minimum otherwise.
  void refreshPanel();

 private:
  void setSize(int size);
  void splitterMoved();

  QPointer<QSplitter> pSizer;
  QBoxLayout* layout_;
  TAlinhamentoDock alinhamento_ = TAlinhamentoDock::alClient;
  TTabPosition TabPos = TTabPosition::tpTop;
  int m_iWidth = 200;
  int m_iMinSize = 50;
  bool m_bDockOnPageControl = false;
  QPointer<QWidget> alvo_;  // the docked control the drop would join
};

}  // namespace kelpo::ui

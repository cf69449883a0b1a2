// A panel at an edge of a window that forms dock into: it grows to its
// remembered size when the first form arrives, collapses to nothing when
// the last one leaves (remembering its size), and its splitter never makes
// it smaller than its minimum.
#pragma once

#include <QPointer>
#include <QSplitter>
#include <QWidget>

class QVBoxLayout;

namespace kelpo::ui {

class TDockPanel : public QWidget {
  Q_OBJECT

 public:
  // The panel goes into `sizer` at `index`; the splitter's orientation says
  // whether its size is a width or a height.
  TDockPanel(QSplitter* sizer, int index);

  int RememberedSize() const { return m_iWidth; }
  void SetRememberedSize(int size) { m_iWidth = size; }
  int MinSizeWidth() const { return m_iMinSize; }
  void SetMinSizeWidth(int size) { m_iMinSize = size; }

  void DockForm(QWidget* form);
  void UnDockForm(QWidget* form);
  int VisibleDockCount() const;
  // The panel's size along the splitter.
  int Size() const;

 private:
  void setSize(int size);
  void splitterMoved();

  QPointer<QSplitter> pSizer;
  QVBoxLayout* layout_;
  int m_iWidth = 200;
  int m_iMinSize = 50;
};

}  // namespace kelpo::ui

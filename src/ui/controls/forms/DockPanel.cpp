#include "ui/controls/forms/DockPanel.h"

#include <QVBoxLayout>

namespace kelpo::ui {

TDockPanel::TDockPanel(QSplitter* sizer, int index) : QWidget(nullptr), pSizer(sizer) {
  setObjectName(QStringLiteral("DockPanel"));
  layout_ = new QVBoxLayout(this);
  layout_->setContentsMargins(0, 0, 0, 0);
  sizer->insertWidget(index, this);
  sizer->setCollapsible(sizer->indexOf(this), true);
  connect(sizer, &QSplitter::splitterMoved, this, [this] { splitterMoved(); });
  hide();  // nothing docked: no room taken
}

int TDockPanel::VisibleDockCount() const {
  int n = 0;
  for (int i = 0; i < layout_->count(); ++i)
    if (QWidget* w = layout_->itemAt(i)->widget(); w && !w->isHidden()) ++n;
  return n;
}

int TDockPanel::Size() const {
  if (!pSizer || isHidden()) return 0;
  return pSizer->sizes().value(pSizer->indexOf(const_cast<TDockPanel*>(this)));
}

void TDockPanel::setSize(int size) {
  if (!pSizer) return;
  QList<int> s = pSizer->sizes();
  const int i = pSizer->indexOf(this);
  if (i < 0 || i >= s.size()) return;
  int total = 0;
  for (int v : s) total += v;
  const int diferenca = size - s[i];
  s[i] = size;
  // The space comes from (or goes to) the next widget, else the previous.
  const int outro = i + 1 < s.size() ? i + 1 : i - 1;
  if (outro >= 0) s[outro] = std::max(0, s[outro] - diferenca);
  pSizer->setSizes(s);
}

void TDockPanel::DockForm(QWidget* form) {
  layout_->addWidget(form);
  form->show();
  if (m_iWidth < m_iMinSize) m_iWidth = m_iMinSize;
  if (VisibleDockCount() == 1) {
    show();
    setSize(m_iWidth);
  }
}

void TDockPanel::UnDockForm(QWidget* form) {
  if (layout_->indexOf(form) < 0) return;
  m_iWidth = Size();
  const bool ultimo = VisibleDockCount() == 1 && !form->isHidden();
  layout_->removeWidget(form);
  form->setParent(nullptr);
  if (ultimo) hide();
}

void TDockPanel::splitterMoved() {
  if (VisibleDockCount() > 0 && Size() < m_iMinSize) setSize(m_iMinSize);
}

}  // namespace kelpo::ui

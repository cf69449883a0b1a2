#include "ui/controls/forms/PageControlHost.h"

#include "platform/rtl/StringList.h"
#include "ui/controls/forms/DockPanel.h"
#include "ui/controls/forms/DockableForm.h"

#include <QTabBar>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

namespace kelpo::ui {

namespace {

QSize tamanhoAba(TTabType tipo) {
  switch (tipo) {
    case TTabType::ttIcon:
      return {40, 26};
    case TTabType::ttTextIcon:
      return {120, 30};
    case TTabType::ttText:
      break;
  }
  return {100, 30};
}

QTabWidget::TabPosition posicaoQt(TTabPosition p) {
  switch (p) {
    case TTabPosition::tpBottom:
      return QTabWidget::South;
    case TTabPosition::tpLeft:
      return QTabWidget::West;
    case TTabPosition::tpRight:
      return QTabWidget::East;
    case TTabPosition::tpTop:
      break;
  }
  return QTabWidget::North;
}

}  // namespace

TPageControlHost::TPageControlHost(QWidget* owner) : QWidget(owner, Qt::Tool | Qt::WindowStaysOnTopHint) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(3, 3, 3, 3);
  PageControl = new QTabWidget(this);
  PageControl->setObjectName(QStringLiteral("PageControl"));
  QFont fonte(QStringLiteral("Arial"));
  PageControl->setFont(fonte);
  PageControl->tabBar()->setMinimumHeight(26);
  const QSize aba = tamanhoAba(DockHandler(owner).TabType());
  PageControl->setStyleSheet(QStringLiteral("QTabBar::tab { min-width: %1px; min-height: %2px; }")
                                 .arg(aba.width())
                                 .arg(aba.height()));
  layout->addWidget(PageControl);
  connect(PageControl, &QTabWidget::currentChanged, this, [this] { captionFromActivePage(); });
  DockHandler().RegisterPageControlHost(this);
}

TPageControlHost::~TPageControlHost() {
  DockHandler().UnregisterPageControlHost(this);
}

bool TPageControlHost::dockControl(QWidget* control) {
  if (!control || control == this) return false;
  const int tag = control->property("Tag").toInt();
  if (tag == 1 || tag == 2) return false;
  if (PageControl->indexOf(control) >= 0) return false;
  if (auto* outro = qobject_cast<TPageControlHost*>(control)) {
    // A dropped host gives all its forms to this one.
    for (QWidget* w : outro->dockedControls()) dockControl(w);
    outro->m_bOnClose = true;
    outro->deleteLater();
    return true;
  }
  const bool visivel = !control->isHidden() || control->isWindow();
  if (auto* form = qobject_cast<TDockableForm*>(control)) {
    form->dockInto(PageControl);
    form->m_CaptionPanel->hide();
  }
  PageControl->addTab(control, control->windowTitle());
  if (visivel) control->show();
  captionFromActivePage();
  return true;
}

void TPageControlHost::undockControl(QWidget* control) {
  const int i = PageControl->indexOf(control);
  if (i < 0) return;
  bUnDocking = true;
  const int visiveisAntes = visibleCount();
  const QRect g(control->mapToGlobal(QPoint(0, 0)), control->size());
  PageControl->removeTab(i);
  if (auto* form = qobject_cast<TDockableForm*>(control))
    form->floatAt(g);
  else
    control->setParent(nullptr);
  if (!m_bOnClose && visiveisAntes <= 2) {
    m_bOnClose = true;
    QTimer::singleShot(1, this, [this] { dissolver(); });
  }
  captionFromActivePage();
}

std::vector<QWidget*> TPageControlHost::dockedControls() const {
  std::vector<QWidget*> r;
  for (int i = 0; i < PageControl->count(); ++i) r.push_back(PageControl->widget(i));
  return r;
}

int TPageControlHost::visibleCount() const {
  int n = 0;
  for (int i = 0; i < PageControl->count(); ++i) n += PageControl->isTabVisible(i) ? 1 : 0;
  return n;
}

void TPageControlHost::dissolver() {
  m_bOnClose = true;
  QWidget* ultimo = nullptr;
  for (int i = PageControl->count() - 1; i >= 0; --i) {
    QWidget* w = PageControl->widget(i);
    if (PageControl->isTabVisible(i) && !ultimo) {
      ultimo = w;
      continue;
    }
    const QRect g(w->mapToGlobal(QPoint(0, 0)), w->size());
    PageControl->removeTab(i);
    if (auto* form = qobject_cast<TDockableForm*>(w)) {
      form->floatAt(g);
      form->hide();
    } else {
      w->setParent(nullptr);
    }
  }
  if (ultimo) {
    PageControl->removeTab(PageControl->indexOf(ultimo));
    if (auto* panel = qobject_cast<TDockPanel*>(parentWidget())) {
      panel->substituir(this, ultimo);
    } else if (auto* form = qobject_cast<TDockableForm*>(ultimo)) {
      form->floatAt(QRect(mapToGlobal(QPoint(0, 0)), size()));
    }
  }
  close();
  deleteLater();
}

TTabPosition TPageControlHost::tabPosition() const {
  switch (PageControl->tabPosition()) {
    case QTabWidget::South:
      return TTabPosition::tpBottom;
    case QTabWidget::West:
      return TTabPosition::tpLeft;
    case QTabWidget::East:
      return TTabPosition::tpRight;
    case QTabWidget::North:
      break;
  }
  return TTabPosition::tpTop;
}

void TPageControlHost::setTabPosition(TTabPosition position) {
  PageControl->setTabPosition(posicaoQt(position));
  // Single-line tabs unless they run down a side.
  PageControl->setUsesScrollButtons(position == TTabPosition::tpTop || position == TTabPosition::tpBottom);
}

QString TPageControlHost::GetAsString() const {
  rtl::TStringList formas;
  for (QWidget* w : dockedControls())
    if (auto* form = qobject_cast<TDockableForm*>(w))
      formas.SetValue(form->objectName(), form->GetAsString());
  const QRect g = docked() ? QRect(mapToGlobal(QPoint(0, 0)), size()) : geometry();
  rtl::TStringList texto;
  texto.SetValue(u"DockedControls", formas.CommaText());
  texto.SetValue(u"ActivePage", PageControl->currentIndex() >= 0
                                    ? PageControl->tabText(PageControl->currentIndex())
                                    : QString());
  texto.SetValue(u"Left", QString::number(g.left()));
  texto.SetValue(u"Top", QString::number(g.top()));
  texto.SetValue(u"Width", QString::number(g.width()));
  texto.SetValue(u"Height", QString::number(g.height()));
  texto.SetValue(u"TabPos", QString::number(int(tabPosition())));
  texto.SetValue(u"Visible", textoDock::booleano(!isHidden()));
  texto.SetValue(u"Floating", textoDock::booleano(!docked()));
  return texto.CommaText();
}

void TPageControlHost::SetAsString(const QString& text) {
  hide();
  rtl::TStringList texto;
  texto.SetCommaText(text);
  rtl::TStringList formas;
  formas.SetCommaText(texto.Values(u"DockedControls"));
  QWidget* owner = DockHandler().Owner();
  for (int i = 0; i < formas.Count(); ++i) {
    auto* form = owner ? owner->findChild<TDockableForm*>(formas.Names(i)) : nullptr;
    if (!form) continue;
    form->SetAsString(formas.ValueFromIndex(i));
    form->m_CaptionPanel->hide();
    dockControl(form);
  }
  const QString ativa = texto.Values(u"ActivePage");
  for (int i = 0; i < PageControl->count(); ++i)
    if (PageControl->tabText(i) == ativa) PageControl->setCurrentIndex(i);
  setGeometry(textoDock::lerInteiro(texto.Values(u"Left"), 0), textoDock::lerInteiro(texto.Values(u"Top"), 0),
              textoDock::lerInteiro(texto.Values(u"Width"), 200),
              textoDock::lerInteiro(texto.Values(u"Height"), 200));
  setTabPosition(TTabPosition(std::clamp(textoDock::lerInteiro(texto.Values(u"TabPos"), 0), 0, 3)));
  if (!textoDock::lerBooleano(texto.Values(u"Floating")))
    if (QWidget* parking = DockHandler().parkingSite()) setParent(parking, Qt::Widget);
  setVisible(textoDock::lerBooleano(texto.Values(u"Visible")));
  captionFromActivePage();
}

void TPageControlHost::captionFromActivePage() {
  const int i = PageControl->currentIndex();
  setWindowTitle(i >= 0 ? PageControl->tabText(i) : QString());
}

void TPageControlHost::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  DockHandler().Refresh();
}

void TPageControlHost::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  DockHandler().Refresh();
}

}  // namespace kelpo::ui

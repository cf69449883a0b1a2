#include "ui/controls/forms/DockableForm.h"

#include "platform/rtl/StringList.h"
#include "ui/controls/forms/DockHandler.h"
#include "ui/controls/forms/DockPanel.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QStackedWidget>
#include <QTabWidget>
#include <QVBoxLayout>

namespace kelpo::ui {

TDockableForm::TDockableForm(QWidget* owner) : widgets::Form(owner) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  m_CaptionPanel = new QWidget(this);
  m_CaptionPanel->setObjectName(QStringLiteral("m_CaptionPanel"));
  auto* captionLayout = new QVBoxLayout(m_CaptionPanel);
  captionLayout->setContentsMargins(0, 0, 0, 0);
  captionLabel = new QLabel(m_CaptionPanel);
  captionLabel->setStyleSheet(QStringLiteral("color: rgb(0, 0, 128);"));
  captionLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  captionLayout->addWidget(captionLabel);
  m_CaptionPanel->hide();
  captionLabel->installEventFilter(this);
  layout->addWidget(m_CaptionPanel);
  client_ = new QWidget(this);
  client_->setObjectName(QStringLiteral("client"));
  layout->addWidget(client_, 1);
  DockHandler(owner).RegisterDockClient(this);
}

TDockableForm::~TDockableForm() {
  DockHandler().UnRegisterDockClient(this);
}

QWidget* TDockableForm::dockSite() const {
  if (!docked()) return nullptr;
  QWidget* site = parentWidget();
  // A tab page sits in the page control's stack.
  if (qobject_cast<QStackedWidget*>(site) && qobject_cast<QTabWidget*>(site->parentWidget()))
    return site->parentWidget();
  return site;
}

void TDockableForm::dockInto(QWidget* site) {
  const bool visivel = !isHidden();
  setParent(site, Qt::Widget);
  everDocked_ = true;
  rememberSite();
  if (visivel) show();
  RefreshCaption();
}

void TDockableForm::floatAt(const QRect& geometry) {
  const bool visivel = !isHidden();
  QWidget* owner = DockHandler().Owner();
  setParent(owner, Qt::Window);
  setGeometry(geometry);
  if (visivel) show();
  RefreshCaption();
}

QRect TDockableForm::screenGeometry() const {
  if (!docked()) return geometry();
  return QRect(mapToGlobal(QPoint(0, 0)), size());
}

QString TDockableForm::GetAsString() const {
  const QRect g = screenGeometry();
  rtl::TStringList texto;
  texto.SetValue(u"Left", QString::number(g.left()));
  texto.SetValue(u"Top", QString::number(g.top()));
  texto.SetValue(u"Width", QString::number(g.width()));
  texto.SetValue(u"Height", QString::number(g.height()));
  texto.SetValue(u"Visible", textoDock::booleano(!isHidden()));
  texto.SetValue(u"Floating", textoDock::booleano(!docked()));
  return texto.CommaText();
}

void TDockableForm::SetAsString(const QString& text) {
  rtl::TStringList texto;
  texto.SetCommaText(text);
  const QRect g(textoDock::lerInteiro(texto.Values(u"Left"), 0),
                textoDock::lerInteiro(texto.Values(u"Top"), 0),
                textoDock::lerInteiro(texto.Values(u"Width"), 200),
                textoDock::lerInteiro(texto.Values(u"Height"), 200));
  if (textoDock::lerBooleano(texto.Values(u"Floating"))) {
    floatAt(g);
  } else {
    resize(g.size());
    if (QWidget* parking = DockHandler().parkingSite()) dockInto(parking);
  }
  setVisible(textoDock::lerBooleano(texto.Values(u"Visible")));
}

void TDockableForm::RefreshCaption() {
  captionLabel->setText(QStringLiteral("  ") + windowTitle());
  // Kept while the strip is being dragged, so it still has the pointer.
  m_CaptionPanel->setVisible(arrastando_ || (docked() && qobject_cast<TDockPanel*>(dockSite())));
}

bool TDockableForm::Visible() const {
  for (const QWidget* w = this; w; w = w->parentWidget()) {
    if (qobject_cast<const QStackedWidget*>(w->parentWidget())) continue;  // tab pages not counted
    if (w->isHidden()) return false;
    if (w->isWindow()) break;
  }
  return true;
}

void TDockableForm::SetVisible(bool visible) {
  if (!visible) {
    hide();
    return;
  }
  if (docked() || !everDocked_) {
    for (QWidget* w = this; w; w = w->parentWidget()) {
      if (auto* tabs = qobject_cast<QTabWidget*>(w)) {
        // Bring the tab holding the form to the front.
        for (int i = 0; i < tabs->count(); ++i)
          if (tabs->widget(i)->isAncestorOf(this) || tabs->widget(i) == this) tabs->setCurrentIndex(i);
      }
      w->show();
      if (w->isWindow()) {
        w->raise();
        break;
      }
    }
    return;
  }
  // Last docked somewhere the handler does not know: let the program put it back.
  TDockHandler& h = DockHandler();
  if (h.OnSetOtherHostsAsString) h.OnSetOtherHostsAsString(h, m_LastHostDockSiteClass + u'=' + objectName());
  show();
}

void TDockableForm::rememberSite() {
  if (QWidget* site = dockSite()) {
    const char* nome = site->metaObject()->className();
    const QString classe = QString::fromLatin1(nome);
    const int i = classe.lastIndexOf(QStringLiteral("::"));
    m_LastHostDockSiteClass = i < 0 ? classe : classe.mid(i + 2);
  }
}

void TDockableForm::showEvent(QShowEvent* event) {
  widgets::Form::showEvent(event);
  rememberSite();
  if (auto* panel = qobject_cast<TDockPanel*>(dockSite()); panel && panel->VisibleDockCount() == 1)
    panel->ocuparTamanhoLembrado();
  RefreshCaption();
  DockHandler().Refresh();
}

void TDockableForm::hideEvent(QHideEvent* event) {
  widgets::Form::hideEvent(event);
  rememberSite();
  if (auto* panel = qobject_cast<TDockPanel*>(dockSite()); panel && panel->Size() > 0)
    panel->SetRememberedSize(panel->Size());
  DockHandler().Refresh();
}

bool TDockableForm::eventFilter(QObject* watched, QEvent* event) {
  if (watched != captionLabel) return widgets::Form::eventFilter(watched, event);
  auto* m = static_cast<QMouseEvent*>(event);
  switch (event->type()) {
    case QEvent::MouseButtonPress:
      arrasteInicio_ = m->globalPosition().toPoint();
      arrasteDesvio_ = arrasteInicio_ - screenGeometry().topLeft();
      arrastando_ = false;
      return true;
    case QEvent::MouseMove: {
      if (!(m->buttons() & Qt::LeftButton)) return false;
      const QPoint agora = m->globalPosition().toPoint();
      if (!arrastando_ && (agora - arrasteInicio_).manhattanLength() < QApplication::startDragDistance())
        return true;
      if (!arrastando_) {
        arrastando_ = true;
        if (auto* panel = qobject_cast<TDockPanel*>(dockSite())) panel->UnDockForm(this);
        captionLabel->grabMouse();
      }
      move(agora - arrasteDesvio_);
      return true;
    }
    case QEvent::MouseButtonRelease: {
      if (!arrastando_) return true;
      arrastando_ = false;
      captionLabel->releaseMouse();
      const QPoint solta = m->globalPosition().toPoint();
      for (TDockPanel* panel : DockHandler().DockPanels()) {
        if (!panel->window()->isVisible()) continue;
        const QPoint p = panel->mapFromGlobal(solta);
        // A collapsed panel still takes a drop along its edge.
        if (!panel->rect().adjusted(-8, -8, 8, 8).contains(p)) continue;
        panel->DockOver(this, p);
        panel->DockDrop(this, p);
        break;
      }
      return true;
    }
    default:
      return false;
  }
}

void TDockableForm::changeEvent(QEvent* event) {
  widgets::Form::changeEvent(event);
  if (event->type() == QEvent::WindowTitleChange) RefreshCaption();
}

}  // namespace kelpo::ui

#include "ui/controls/forms/DockPanel.h"

#include "platform/rtl/StringList.h"
#include "ui/controls/forms/DockHandler.h"
#include "ui/controls/forms/DockableForm.h"

#include <QBoxLayout>

namespace kelpo::ui {

namespace {

TAlinhamentoDock alinhamentoNoSplitter(const QSplitter* sizer, int index) {
  const bool primeiro = index == 0;
  if (sizer->orientation() == Qt::Horizontal)
    return primeiro ? TAlinhamentoDock::alLeft : TAlinhamentoDock::alRight;
  return primeiro ? TAlinhamentoDock::alTop : TAlinhamentoDock::alBottom;
}

bool lateral(TAlinhamentoDock a) {
  return a == TAlinhamentoDock::alLeft || a == TAlinhamentoDock::alRight;
}

}  // namespace

TDockPanel::TDockPanel(QSplitter* sizer, int index)
    : QWidget(nullptr), pSizer(sizer), alinhamento_(alinhamentoNoSplitter(sizer, index)) {
  setObjectName(QStringLiteral("DockPanel"));
  // Side panels stack their forms top to bottom, the others side by side.
  layout_ = new QBoxLayout(lateral(alinhamento_) ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight, this);
  layout_->setContentsMargins(0, 0, 0, 0);
  sizer->insertWidget(index, this);
  sizer->setCollapsible(sizer->indexOf(this), true);
  connect(sizer, &QSplitter::splitterMoved, this, [this] { splitterMoved(); });
  hide();  // nothing docked: no room taken
  DockHandler(sizer->window()).RegisterDockPanel(this);
}

TDockPanel::TDockPanel(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("DockPanel"));
  layout_ = new QBoxLayout(QBoxLayout::TopToBottom, this);
  layout_->setContentsMargins(0, 0, 0, 0);
  if (parent && parent->layout()) parent->layout()->addWidget(this);
  DockHandler(parent ? parent->window() : nullptr).RegisterDockPanel(this);
}

TDockPanel::~TDockPanel() {
  DockHandler().UnRegisterDockPanel(this);
}

std::vector<QWidget*> TDockPanel::dockedControls() const {
  std::vector<QWidget*> r;
  for (int i = 0; i < layout_->count(); ++i)
    if (QWidget* w = layout_->itemAt(i)->widget()) r.push_back(w);
  return r;
}

int TDockPanel::VisibleDockCount() const {
  int n = 0;
  for (QWidget* w : dockedControls())
    if (!w->isHidden()) ++n;
  return n;
}

int TDockPanel::Size() const {
  if (isHidden()) return 0;
  if (!pSizer) return lateral(alinhamento_) ? width() : height();
  return pSizer->sizes().value(pSizer->indexOf(const_cast<TDockPanel*>(this)));
}

void TDockPanel::setSize(int size) {
  if (!pSizer) {
    if (alinhamento_ != TAlinhamentoDock::alClient)
      lateral(alinhamento_) ? setFixedWidth(size) : setFixedHeight(size);
    return;
  }
  QList<int> s = pSizer->sizes();
  const int i = pSizer->indexOf(this);
  if (i < 0 || i >= s.size()) return;
  const int diferenca = size - s[i];
  s[i] = size;
  // The space comes from (or goes to) the next widget, else the previous.
  const int outro = i + 1 < s.size() ? i + 1 : i - 1;
  if (outro >= 0) s[outro] = std::max(0, s[outro] - diferenca);
  pSizer->setSizes(s);
}

void TDockPanel::DockForm(QWidget* form) {
  if (layout_->indexOf(form) >= 0) return;
  if (auto* host = qobject_cast<TPageControlHost*>(form)) {
    host->setTabPosition(TabPos);
    host->setParent(this, Qt::Widget);
  } else if (auto* dockable = qobject_cast<TDockableForm*>(form)) {
    dockable->dockInto(this);
  }
  layout_->addWidget(form);
  form->show();
  if (m_iWidth < m_iMinSize) m_iWidth = m_iMinSize;
  if (VisibleDockCount() == 1 && !DockHandler().aplicandoLayout()) {
    show();
    setSize(m_iWidth);
  } else {
    show();
  }
  if (auto* dockable = qobject_cast<TDockableForm*>(form)) dockable->RefreshCaption();
}

void TDockPanel::UnDockForm(QWidget* form) {
  if (layout_->indexOf(form) < 0) return;
  if (Size() > 0) m_iWidth = Size();
  const bool ultimo = VisibleDockCount() == 1 && !form->isHidden();
  layout_->removeWidget(form);
  if (auto* dockable = qobject_cast<TDockableForm*>(form))
    dockable->floatAt(dockable->screenGeometry());
  else
    form->setParent(nullptr);
  if (ultimo) hide();
  DockHandler().Refresh();
}

void TDockPanel::substituir(QWidget* antigo, QWidget* novo) {
  const int i = layout_->indexOf(antigo);
  if (i < 0) return;
  layout_->removeWidget(antigo);
  if (auto* dockable = qobject_cast<TDockableForm*>(novo))
    dockable->dockInto(this);
  else
    novo->setParent(this, Qt::Widget);
  layout_->insertWidget(i, novo);
  novo->show();
  if (auto* dockable = qobject_cast<TDockableForm*>(novo)) dockable->RefreshCaption();
}

QRect TDockPanel::DockOver(QWidget* control, QPoint pos) {
  m_bDockOnPageControl = false;
  alvo_ = nullptr;
  if (VisibleDockCount() == 0) {
    if (m_iWidth < m_iMinSize) m_iWidth = m_iMinSize;
    switch (alinhamento_) {
      case TAlinhamentoDock::alLeft:
        return {0, 0, m_iWidth, height()};
      case TAlinhamentoDock::alRight:
        return {width() - m_iWidth, 0, m_iWidth, height()};
      case TAlinhamentoDock::alBottom:
        return {0, height() - m_iWidth, width(), m_iWidth};
      default:
        return {0, 0, width(), y() + m_iWidth};
    }
  }
  for (QWidget* alvo : dockedControls()) {
    if (alvo->isHidden() || !alvo->geometry().contains(pos)) continue;
    if (qobject_cast<TPageControlHost*>(control) || alvo == control || alvo == control->parentWidget())
      return alvo->geometry();
    const QRect g = alvo->geometry();
    const int dx = g.width() / 5, dy = g.height() / 5;
    const QRect meio = g.adjusted(dx, dy, -dx, -dy);
    if (meio.contains(pos)) {
      m_bDockOnPageControl = true;
      alvo_ = alvo;
      return meio;
    }
    return g;
  }
  return rect();
}

void TDockPanel::DockDrop(QWidget* control, QPoint pos) {
  if (auto* host = qobject_cast<TPageControlHost*>(control)) host->setTabPosition(TabPos);
  if (m_bDockOnPageControl && alvo_) {
    // The target and the dropped form become the tabs of a new host, in
    // the target's place.
    auto* host = new TPageControlHost(DockHandler().Owner());
    host->setTabPosition(TabPos);
    substituir(alvo_, host);
    host->dockControl(alvo_);
    host->dockControl(control);
    host->show();
    m_bDockOnPageControl = false;
    alvo_ = nullptr;
    return;
  }
  Q_UNUSED(pos);
  DockForm(control);
  DockHandler().Refresh();
}

void TDockPanel::ocuparTamanhoLembrado() {
  if (VisibleDockCount() != 1) return;
  show();
  setSize(std::max(m_iWidth, m_iMinSize));
}

void TDockPanel::refreshPanel() {
  if (VisibleDockCount() == 0) {
    hide();
    return;
  }
  show();
  if (alinhamento_ != TAlinhamentoDock::alClient && Size() < m_iMinSize) setSize(m_iMinSize);
}

QString TDockPanel::GetAsString() {
  rtl::TStringList clientes;
  QStringList ordem;
  for (QWidget* w : dockedControls()) {
    ordem << w->objectName();
    if (auto* form = qobject_cast<TDockableForm*>(w))
      clientes.SetValue(form->objectName(), form->GetAsString());
    else if (auto* host = qobject_cast<TPageControlHost*>(w))
      clientes.SetValue(host->objectName(), host->GetAsString());
  }
  if (dockedControls().empty()) hide();  // a panel without forms has no size
  rtl::TStringList texto;
  texto.SetValue(u"DockClients", clientes.CommaText());
  texto.SetValue(u"Width", QString::number(isHidden() ? 0 : width()));
  texto.SetValue(u"Height", QString::number(isHidden() ? 0 : height()));
  texto.SetValue(u"iWidth", QString::number(m_iWidth));
  texto.SetValue(u"DockingData", QString::fromLatin1(ordem.join(u'\n').toUtf8().toHex().toUpper()));
  return texto.CommaText();
}

void TDockPanel::SetAsString(const QString& text) {
  rtl::TStringList texto;
  texto.SetCommaText(text);
  QWidget* owner = DockHandler().Owner();
  rtl::TStringList clientes;
  clientes.SetCommaText(texto.Values(u"DockClients"));
  for (int i = 0; i < clientes.Count(); ++i)
    if (auto* form = owner ? owner->findChild<TDockableForm*>(clientes.Names(i)) : nullptr) {
      form->SetAsString(clientes.ValueFromIndex(i));
      form->m_CaptionPanel->show();
    }
  m_iWidth = textoDock::lerInteiro(texto.Values(u"iWidth"), 200);
  // The docked controls come back in their order, by name.
  const QString ordem = QString::fromUtf8(QByteArray::fromHex(texto.Values(u"DockingData").toLatin1()));
  for (const QString& nome : ordem.split(u'\n', Qt::SkipEmptyParts)) {
    QWidget* w = owner ? owner->findChild<QWidget*>(nome) : nullptr;
    if (qobject_cast<TDockableForm*>(w) || qobject_cast<TPageControlHost*>(w)) DockForm(w);
  }
  const int tamanho = lateral(alinhamento_) ? textoDock::lerInteiro(texto.Values(u"Width"), 200)
                                            : textoDock::lerInteiro(texto.Values(u"Height"), 200);
  if (dockedControls().empty()) {
    hide();
  } else if (alinhamento_ != TAlinhamentoDock::alClient) {
    setSize(tamanho);
  }
}

void TDockPanel::splitterMoved() {
  if (VisibleDockCount() > 0 && Size() < m_iMinSize) {
    setSize(m_iMinSize);
    DockHandler().Refresh();
  }
}

}  // namespace kelpo::ui

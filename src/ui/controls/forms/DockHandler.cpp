#include "ui/controls/forms/DockHandler.h"

#include "platform/rtl/StringList.h"
#include "platform/rtl/UserSettings.h"
#include "ui/controls/forms/DockPanel.h"
#include "ui/controls/forms/DockableForm.h"
#include "ui/controls/forms/PageControlHost.h"

#include <QWidget>
#include <algorithm>
#include <memory>

namespace kelpo::ui {

namespace textoDock {

bool lerBooleano(const QString& valor) {
  return valor != QLatin1String("FALSE");
}

QString booleano(bool valor) {
  return valor ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
}

int lerInteiro(const QString& valor, int padrao) {
  bool ok = false;
  const int n = valor.trimmed().toInt(&ok);
  return ok ? n : padrao;
}

}  // namespace textoDock

namespace {

std::unique_ptr<TDockHandler>& handlerSlot() {
  static std::unique_ptr<TDockHandler> handler;
  return handler;
}

template <class T>
void adicionar(std::vector<QPointer<T>>& lista, T* item) {
  std::erase_if(lista, [](const QPointer<T>& p) { return p.isNull(); });
  if (std::find(lista.begin(), lista.end(), item) == lista.end()) lista.emplace_back(item);
}

template <class T>
void remover(std::vector<QPointer<T>>& lista, T* item) {
  std::erase_if(lista, [item](const QPointer<T>& p) { return p.isNull() || p == item; });
}

template <class T>
std::vector<T*> ordenados(const std::vector<QPointer<T>>& lista) {
  std::vector<T*> r;
  for (const auto& p : lista)
    if (p) r.push_back(p);
  std::stable_sort(r.begin(), r.end(), [](T* a, T* b) { return a->objectName() < b->objectName(); });
  return r;
}

// The component of the owner with that name, when it is of the kind asked.
template <class T>
T* componente(QWidget* owner, const QString& nome) {
  if (!owner || nome.isEmpty()) return nullptr;
  return owner->findChild<T*>(nome);
}

}  // namespace

TDockHandler& DockHandler(QWidget* owner) {
  auto& h = handlerSlot();
  // A handler whose owner window is gone (with everything it held) gives way
  // to one for the new window.
  if (!h || (owner && !h->Owner())) h = std::make_unique<TDockHandler>(owner);
  return *h;
}

void encerrarDockHandler() {
  handlerSlot().reset();
}

TDockHandler::TDockHandler(QWidget* owner) : m_Owner(owner) {
  if (owner) {
    m_pcShadow = new QWidget(owner);
    m_pcShadow->setObjectName(QStringLiteral("pcShadow"));
    m_pcShadow->hide();
  }
  SetAsString(QString());
}

TDockHandler::~TDockHandler() {
  delete m_pcShadow.data();
}

void TDockHandler::RegisterDockPanel(TDockPanel* panel) {
  adicionar(m_slDockPanels, panel);
}
void TDockHandler::UnRegisterDockPanel(TDockPanel* panel) {
  remover(m_slDockPanels, panel);
}
void TDockHandler::RegisterPageControlHost(TPageControlHost* host) {
  adicionar(m_slPageControlHosts, host);
}
void TDockHandler::UnregisterPageControlHost(TPageControlHost* host) {
  remover(m_slPageControlHosts, host);
}
void TDockHandler::RegisterDockHost(QWidget* host) {
  adicionar(m_slDockHosts, host);
}
void TDockHandler::UnRegisterDockHost(QWidget* host) {
  remover(m_slDockHosts, host);
}

void TDockHandler::RegisterDockClient(TDockableForm* form) {
  adicionar(m_slDockClients, form);
  if (m_Owner && form->parentWidget() != m_Owner && form->isWindow())
    form->setParent(m_Owner, form->windowFlags());
}

void TDockHandler::UnRegisterDockClient(TDockableForm* form) {
  remover(m_slDockClients, form);
}

std::vector<TDockPanel*> TDockHandler::DockPanels() const {
  return ordenados(m_slDockPanels);
}
std::vector<TPageControlHost*> TDockHandler::PageControlHosts() const {
  return ordenados(m_slPageControlHosts);
}
std::vector<TDockableForm*> TDockHandler::DockClients() const {
  return ordenados(m_slDockClients);
}
std::vector<QWidget*> TDockHandler::DockHosts() const {
  return ordenados(m_slDockHosts);
}

void TDockHandler::UnlockRefresh() {
  if (m_nLockRefreshCount > 0 && --m_nLockRefreshCount == 0) Refresh();
}

void TDockHandler::Refresh() {
  if (m_nLockRefreshCount == 0) DoRefresh();
}

void TDockHandler::DoRefresh() {
  for (TDockPanel* panel : DockPanels()) panel->refreshPanel();
  if (OnRefresh) OnRefresh();
}

QString TDockHandler::AsString() const {
  rtl::TStringList flutuantes;
  for (TDockableForm* form : DockClients())
    if (!form->docked()) flutuantes.SetValue(form->objectName(), form->GetAsString());
  rtl::TStringList hosts;
  for (TPageControlHost* host : PageControlHosts()) hosts.SetValue(host->objectName(), host->GetAsString());
  rtl::TStringList paineis;
  for (TDockPanel* panel : DockPanels()) paineis.SetValue(panel->objectName(), panel->GetAsString());
  rtl::TStringList texto;
  texto.SetValue(u"FloatingDockForms", flutuantes.CommaText());
  texto.SetValue(u"PageControlHosts", hosts.CommaText());
  texto.SetValue(u"DockPanels", paineis.CommaText());
  if (OnGetOtherHostsAsString)
    texto.SetValue(u"OtherHosts", OnGetOtherHostsAsString(const_cast<TDockHandler&>(*this)));
  texto.SetValue(u"Version", QStringLiteral("1"));
  return texto.CommaText();
}

void TDockHandler::SetAsString(const QString& text) {
  LockRefresh();
  ++aplicando_;
  struct Fim {
    TDockHandler* h;
    ~Fim() {
      --h->aplicando_;
      h->UnlockRefresh();
    }
  } fim{this};

  // Every form parked and floating at its bounds; every tabbed host gone.
  for (TDockableForm* form : DockClients()) {
    const QRect g = form->screenGeometry();
    if (m_pcShadow) form->dockInto(m_pcShadow);
    form->hide();
    form->forgetLastHostDockSite();
    form->floatAt(g);
    form->hide();
  }
  for (TPageControlHost* host : PageControlHosts()) {
    for (QWidget* w : host->dockedControls()) {
      if (m_pcShadow)
        w->setParent(m_pcShadow);
      else
        w->setParent(nullptr);
    }
    UnregisterPageControlHost(host);
    delete host;
  }

  rtl::TStringList texto;
  texto.SetCommaText(text);
  if (texto.Values(u"Version").toUpper() != QLatin1String("1")) {
    aplicarVersaoAnterior(texto);
    return;
  }
  rtl::TStringList itens;
  itens.SetCommaText(texto.Values(u"FloatingDockForms"));
  for (int i = 0; i < itens.Count(); ++i)
    if (auto* form = componente<TDockableForm>(m_Owner, itens.Names(i)))
      form->SetAsString(itens.ValueFromIndex(i));
  itens.SetCommaText(texto.Values(u"PageControlHosts"));
  for (int i = 0; i < itens.Count(); ++i) {
    const QString nome = itens.Names(i);
    if (nome.isEmpty() || !m_Owner) continue;
    QObject* existente = m_Owner->findChild<QObject*>(nome);
    auto* host = qobject_cast<TPageControlHost*>(existente);
    if (!existente) {
      host = new TPageControlHost(m_Owner);
      host->setObjectName(nome);
    }
    if (host) host->SetAsString(itens.ValueFromIndex(i));
  }
  itens.SetCommaText(texto.Values(u"DockPanels"));
  for (int i = 0; i < itens.Count(); ++i)
    if (auto* panel = componente<TDockPanel>(m_Owner, itens.Names(i)))
      panel->SetAsString(itens.ValueFromIndex(i));
  if (OnSetOtherHostsAsString) OnSetOtherHostsAsString(*this, texto.Values(u"OtherHosts"));
}

// The earlier form: "Floating", "MainForm" and one tabbed host per side.
void TDockHandler::aplicarVersaoAnterior(const rtl::TStringList& texto) {
  rtl::TStringList itens;
  itens.SetCommaText(texto.Values(u"Floating"));
  for (int i = 0; i < itens.Count(); ++i)
    if (auto* form = componente<TDockableForm>(m_Owner, itens.Names(i)))
      form->SetAsString(itens.ValueFromIndex(i));
  if (OnSetOtherHostsAsString)
    OnSetOtherHostsAsString(*this, QStringLiteral("MainForm=") + texto.Values(u"MainForm"));
  for (const char* lado : {"Left", "Top", "Right", "Bottom"}) {
    rtl::TStringList valores;
    valores.SetCommaText(texto.Values(QStringLiteral("pc") + QLatin1String(lado)));
    if (valores.Count() <= 3 || !m_Owner) continue;
    auto* host = new TPageControlHost(m_Owner);
    host->setObjectName(QStringLiteral("pc") + QLatin1String(lado));
    auto* panel = componente<TDockPanel>(m_Owner, QStringLiteral("dp") + QLatin1String(lado));
    if (!panel) continue;
    panel->resize(textoDock::lerInteiro(valores.Values(u"Width"), 200),
                  textoDock::lerInteiro(valores.Values(u"Height"), 200));
    for (int i = 3; i < valores.Count(); ++i)
      if (auto* form = componente<TDockableForm>(m_Owner, valores.Names(i))) {
        form->SetAsString(valores.ValueFromIndex(i));
        host->dockControl(form);
      }
    panel->DockForm(host);
    const int aba = textoDock::lerInteiro(valores.Values(u"TabIndex"), -1);
    if (aba >= 0 && aba < host->PageControl->count()) host->PageControl->setCurrentIndex(aba);
    host->show();
  }
}

void TDockHandler::SaveDesktop(const QString& path) const {
  rtl::UserSettings settings;
  settings.OpenKey(path, true);
  settings.WriteString(u"dockData", AsString());
}

void TDockHandler::LoadDesktop(const QString& path) {
  rtl::UserSettings settings;
  settings.OpenKey(path, true);
  bLoadSuccess = false;
  if (!settings.ValueExists(u"dockData")) return;
  SetAsString(settings.ReadString(u"dockData"));
  bLoadSuccess = true;
}

}  // namespace kelpo::ui

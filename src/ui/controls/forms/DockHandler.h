// The one keeper of a program's docking: every dock panel, tabbed host and
// dockable form registers with it, and it describes the whole arrangement as
// one text (the layout text) that can be stored in the user's settings and
// applied again.
//
// Layout text: each level is a comma list of name=value items (a string
// list's comma text); an item with an empty value is left out; booleans are
// "TRUE"/"FALSE", and any text but exactly "FALSE" reads as true.
#pragma once

#include <QPointer>
#include <QString>
#include <functional>
#include <vector>

class QWidget;

namespace kelpo::rtl {
class TStringList;
}

namespace kelpo::ui {

class TDockPanel;
class TPageControlHost;
class TDockableForm;

enum class TTabType { ttText, ttTextIcon, ttIcon };

class TDockHandler {
 public:
  explicit TDockHandler(QWidget* owner);
  ~TDockHandler();
  TDockHandler(const TDockHandler&) = delete;
  TDockHandler& operator=(const TDockHandler&) = delete;

  QWidget* Owner() const { return m_Owner; }
  // The hidden site docked forms are parked in while a layout is applied,
  // and where a form whose text says it is docked waits for its host.
  QWidget* parkingSite() const { return m_pcShadow; }

  bool ShowGrabberBars() const { return b_ShowGrabberBars; }
  void SetShowGrabberBars(bool on) { b_ShowGrabberBars = on; }
  TTabType TabType() const { return TType; }
  void SetTabType(TTabType type) { TType = type; }
  bool loadSuccess() const { return bLoadSuccess; }
  // True while a layout text is being applied: docking then keeps sizes.
  bool aplicandoLayout() const { return aplicando_ > 0; }

  void RegisterDockPanel(TDockPanel* panel);
  void UnRegisterDockPanel(TDockPanel* panel);
  void RegisterPageControlHost(TPageControlHost* host);
  void UnregisterPageControlHost(TPageControlHost* host);
  // Also hands the form to the handler's owner.
  void RegisterDockClient(TDockableForm* form);
  void UnRegisterDockClient(TDockableForm* form);
  void RegisterDockHost(QWidget* host);
  void UnRegisterDockHost(QWidget* host);

  // Registered items in a stable order (by component name).
  std::vector<TDockPanel*> DockPanels() const;
  std::vector<TPageControlHost*> PageControlHosts() const;
  std::vector<TDockableForm*> DockClients() const;
  std::vector<QWidget*> DockHosts() const;

  void LockRefresh() { ++m_nLockRefreshCount; }
  void UnlockRefresh();
  // Collapses panels without visible forms and keeps the others at least
  // at their minimum, then raises OnRefresh; nothing while locked.
  void Refresh();

  QString AsString() const;
  void SetAsString(const QString& text);

  // The layout text under `path` of the user's settings, value "dockData".
  void SaveDesktop(const QString& path) const;
  void LoadDesktop(const QString& path);

  std::function<void()> OnRefresh;
  std::function<void(TDockHandler&, const QString&)> OnSetOtherHostsAsString;
  std::function<QString(TDockHandler&)> OnGetOtherHostsAsString;

 private:
  void DoRefresh();
  void aplicarVersaoAnterior(const rtl::TStringList& texto);

  bool b_ShowGrabberBars = false;
  std::vector<QPointer<TDockPanel>> m_slDockPanels;
  std::vector<QPointer<TPageControlHost>> m_slPageControlHosts;
  std::vector<QPointer<TDockableForm>> m_slDockClients;
  std::vector<QPointer<QWidget>> m_slDockHosts;
  QPointer<QWidget> m_Owner;
  QPointer<QWidget> m_pcShadow;
  TTabType TType = TTabType::ttText;
  int m_nLockRefreshCount = 0;
  int aplicando_ = 0;
  bool bLoadSuccess = false;
};

// The program's handler, created with `owner` on the first call (the first
// dock panel or dockable form decides it).
TDockHandler& DockHandler(QWidget* owner = nullptr);
// Ends the program's handler (at the end of the program, or of a test).
void encerrarDockHandler();

// Reading and writing the items of a layout text.
namespace textoDock {
bool lerBooleano(const QString& valor);  // anything but "FALSE" is true
QString booleano(bool valor);
int lerInteiro(const QString& valor, int padrao);
}  // namespace textoDock

}  // namespace kelpo::ui

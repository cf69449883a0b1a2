// The model of a module's menu tree: entries with caption, access point,
// icon, shortcut, the action they run and their flags, nested under the
// module's root; and the system holding the modules' trees.
#pragma once

#include "ui/access/uPontoAcesso.h"

#include <QKeySequence>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

namespace kelpo::ui::menus {

struct TEntradaMenu;

// What choosing an entry does: open the screen class `alvo` (the name the
// form registry knows) with the properties of `preparo` set before it shows.
struct TAcaoMenu {
  QString nome;  // the handler's name; empty for a submenu or separator
  QString alvo;
  QString preparo;
  bool vazia() const { return nome.isEmpty(); }
};

class TItemMenu;

class TAbstractMenu {
 public:
  explicit TAbstractMenu(QString descricao) : descricao(std::move(descricao)) {}
  virtual ~TAbstractMenu() = default;
  TAbstractMenu(const TAbstractMenu&) = delete;
  TAbstractMenu& operator=(const TAbstractMenu&) = delete;

  TItemMenu* addItemMenu(std::unique_ptr<TItemMenu> item);
  const QString& getDescricao() const { return descricao; }
  const std::vector<std::unique_ptr<TItemMenu>>& getItemsMenu() const { return fItemsMenu; }
  // The entry of that caption (ampersands ignored), depth first; null without one.
  TItemMenu* procurar(const QString& descricao) const;
  // The entry whose handler has that name, depth first; null without one.
  TItemMenu* procurarAcao(const QString& nome) const;
  // Drops, at any depth, those of `candidatos` that hold no entry.
  void removerSubmenusVazios(const std::vector<TItemMenu*>& candidatos);

 protected:
  QString descricao;
  std::vector<std::unique_ptr<TItemMenu>> fItemsMenu;
};

class TMenuPrincipal : public TAbstractMenu {
 public:
  using TAbstractMenu::TAbstractMenu;
};

class TItemMenu : public TAbstractMenu {
 public:
  // A non-empty key takes its point from the current catalogue (AcessoGeral);
  // a key the catalogue lacks leaves none.
  TItemMenu(const QString& descricao, const QString& chaveAcesso, int imagemIndice, QKeySequence teclaAtalho,
            TAcaoMenu eventoClicar, bool habilitadoAdmin);

  TPontoAcesso* getPontoAcesso() const { return fPontoAcesso; }
  const QString& getChaveAcesso() const { return fChaveAcesso; }
  int getImagemIndice() const { return fImagemIndice; }
  QKeySequence getTeclaAtalho() const { return fTeclaAtalho; }
  const TAcaoMenu& getEventoClicar() const { return fEventoClicar; }
  bool isHabilitadoAdmin() const { return fHabilitadoAdmin; }
  bool isHabilitado() const { return fHabilitado; }
  void setHabilitado(bool habilitado) { fHabilitado = habilitado; }
  bool isSeparador() const { return descricao == u"-"; }

 private:
  TPontoAcesso* fPontoAcesso = nullptr;
  QString fChaveAcesso;
  int fImagemIndice;
  QKeySequence fTeclaAtalho;
  TAcaoMenu fEventoClicar;
  bool fHabilitadoAdmin;
  bool fHabilitado = true;
};

// What the trees depend on, read once when a module's tree is built.
struct TCondicoesMenu {
  bool publica = false;
  bool publicaOuMista = false;
  QString sagresEstados;      // the states of the public-sector remittances, "PE;AL"
  QStringList chaves;         // the payroll switches that are on ("fHabilitarMega", ...)
  bool esocialTeste = false;  // a test schema in restricted production
  bool atende(const QString& condicao) const;
};

// The settings the trees depend on, read from the context's connection.
TCondicoesMenu lerCondicoesMenu();

class TModulo {
 public:
  // The module's tree from its entries (MenusModulos.h) under the conditions.
  TModulo(const QString& codigo, const TCondicoesMenu& condicoes);
  virtual ~TModulo() = default;
  TModulo(const TModulo&) = delete;
  TModulo& operator=(const TModulo&) = delete;

  const QString& getDescricao() const { return descricao; }
  const TMenuPrincipal& getMenuPrincipal() const { return fMenuPrincipal; }
  TMenuPrincipal& getMenuPrincipal() { return fMenuPrincipal; }

 private:
  QString descricao;
  TMenuPrincipal fMenuPrincipal;
};

class TSistema {
 public:
  explicit TSistema(QString descricao) : descricao(std::move(descricao)) {}
  TModulo* addModulo(std::unique_ptr<TModulo> modulo);
  const std::vector<std::unique_ptr<TModulo>>& getModulos() const { return fModulos; }
  const QString& getDescricao() const { return descricao; }

 private:
  QString descricao;
  std::vector<std::unique_ptr<TModulo>> fModulos;
};

}  // namespace kelpo::ui::menus

#include "ui/menus/forms/CriarMenu.h"

#include "core/base/Contexto.h"
#include "platform/widgets/FormRegistry.h"
#include "ui/menus/MenusModulos.h"

#include <QAbstractButton>

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

namespace kelpo::ui::menus {

namespace {

void adicionar(QMenu* pai, QMenuBar* barra, const TItemMenu& item, QWidget* owner) {
  QAction* acao = nullptr;
  if (!item.getItemsMenu().empty()) {
    QMenu* sub = pai ? pai->addMenu(item.getDescricao()) : barra->addMenu(item.getDescricao());
    acao = sub->menuAction();
    for (const auto& filho : item.getItemsMenu()) adicionar(sub, nullptr, *filho, owner);
  } else if (item.isSeparador()) {
    acao = pai ? pai->addSeparator() : barra->addSeparator();
  } else {
    acao = pai ? pai->addAction(item.getDescricao()) : barra->addAction(item.getDescricao());
    acao->setShortcut(item.getTeclaAtalho());
    if (!item.getEventoClicar().vazia()) {
      const TAcaoMenu evento = item.getEventoClicar();
      QPointer<QWidget> dono(owner);
      QObject::connect(acao, &QAction::triggered, acao, [evento, dono] { executarAcaoMenu(evento, dono); });
    }
  }
  acao->setProperty("imagemIndice", item.getImagemIndice());
  acao->setProperty("tag", item.isHabilitadoAdmin() ? 1 : 0);
  acao->setEnabled(item.isHabilitado());
}

}  // namespace

namespace {

// Entries without children stay usable for the built-in administrator only
// when flagged for him; submenus are left as they are.
void passeAdministrador(QMenu* menu) {
  for (QAction* a : menu->actions()) {
    if (a->menu())
      passeAdministrador(a->menu());
    else if (a->property("tag").toInt() != 1)
      a->setEnabled(false);
  }
}

}  // namespace

QMenuBar* CriarMenu(const TModulo& modulo, QWidget* owner, QWidget* barra, bool administrador) {
  auto* menu = new QMenuBar(owner);
  for (const auto& item : modulo.getMenuPrincipal().getItemsMenu()) adicionar(nullptr, menu, *item, owner);
  if (barra) {
    for (const TBotaoMenu& b : botoesMenu(modulo.getDescricao())) {
      auto* botao = barra->findChild<QAbstractButton*>(QString::fromLatin1(b.botao));
      const TItemMenu* entrada = modulo.getMenuPrincipal().procurarAcao(QString::fromLatin1(b.acao));
      if (!botao || !entrada) continue;
      const TAcaoMenu evento = entrada->getEventoClicar();
      QPointer<QWidget> dono(owner);
      QObject::disconnect(botao, &QAbstractButton::clicked, nullptr, nullptr);
      QObject::connect(botao, &QAbstractButton::clicked, botao,
                       [evento, dono] { executarAcaoMenu(evento, dono); });
      if (b.naoAdministrador) botao->setEnabled(!administrador);
    }
  }
  if (administrador && modulo.getDescricao() == u"Torvik")
    for (QAction* a : menu->actions())
      if (a->menu()) passeAdministrador(a->menu());
  return menu;
}

void executarAcaoMenu(const TAcaoMenu& acao, QWidget* owner) {
  std::unique_ptr<widgets::Form> form;
  try {
    form = widgets::CreateFormByName(acao.alvo.isEmpty() ? acao.nome : acao.alvo, owner);
  } catch (const widgets::EClassNotFound& e) {
    core::mostrarMensagem(e.Message(), QStringLiteral("Erro"));
    return;
  }
  if (!form) return;
  for (const QString& par : acao.preparo.split(u',', Qt::SkipEmptyParts)) {
    const QString nome = par.section(u'=', 0, 0).trimmed();
    const QString valor = par.section(u'=', 1).trimmed();
    if (valor == u"1" || valor == u"0")
      form->setProperty(nome.toLatin1().constData(), valor == u"1");
    else
      form->setProperty(nome.toLatin1().constData(), valor);
  }
  form->ShowModal();
}

}  // namespace kelpo::ui::menus

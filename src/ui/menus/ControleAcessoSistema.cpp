#include "ui/menus/ControleAcessoSistema.h"

#include "core/db/uConnection.h"
#include "core/schema/ObjetosIntegracao.h"
#include "core/util/uRegimeEmpresa.h"
#include "platform/db/Connection.h"
#include "ui/menus/MenusModulos.h"

namespace kelpo::ui::menus {

namespace {

QString semAcelerador(QString texto) {
  return texto.remove(u'&');
}

}  // namespace

TItemMenu* TAbstractMenu::addItemMenu(std::unique_ptr<TItemMenu> item) {
  fItemsMenu.push_back(std::move(item));
  return fItemsMenu.back().get();
}

void TAbstractMenu::removerSubmenusVazios(const std::vector<TItemMenu*>& candidatos) {
  for (auto& item : fItemsMenu) item->removerSubmenusVazios(candidatos);
  std::erase_if(fItemsMenu, [&](const std::unique_ptr<TItemMenu>& item) {
    return item->fItemsMenu.empty() &&
           std::find(candidatos.begin(), candidatos.end(), item.get()) != candidatos.end();
  });
}

TItemMenu* TAbstractMenu::procurarAcao(const QString& nome) const {
  for (const auto& item : fItemsMenu) {
    if (item->getEventoClicar().nome == nome) return item.get();
    if (TItemMenu* achado = item->procurarAcao(nome)) return achado;
  }
  return nullptr;
}

TItemMenu* TAbstractMenu::procurar(const QString& texto) const {
  const QString alvo = semAcelerador(texto);
  for (const auto& item : fItemsMenu) {
    if (semAcelerador(item->getDescricao()) == alvo) return item.get();
    if (TItemMenu* achado = item->procurar(texto)) return achado;
  }
  return nullptr;
}

TItemMenu::TItemMenu(const QString& descricao, const QString& chaveAcesso, int imagemIndice,
                     QKeySequence teclaAtalho, TAcaoMenu eventoClicar, bool habilitadoAdmin)
    : TAbstractMenu(descricao),
      fChaveAcesso(chaveAcesso),
      fImagemIndice(imagemIndice),
      fTeclaAtalho(teclaAtalho),
      fEventoClicar(std::move(eventoClicar)),
      fHabilitadoAdmin(habilitadoAdmin) {
  if (!chaveAcesso.isEmpty() && AcessoGeral) fPontoAcesso = AcessoGeral->getPontoAcesso(chaveAcesso);
}

bool TCondicoesMenu::atende(const QString& condicao) const {
  if (condicao.isEmpty() || condicao == u"filhos" || condicao.startsWith(u"habilitado:")) return true;
  if (condicao == u"publica") return publica;
  if (condicao == u"privada") return !publica;
  if (condicao == u"esocialTeste") return esocialTeste;
  if (condicao.startsWith(u"estado:"))
    return !sagresEstados.trimmed().isEmpty() && sagresEstados.contains(condicao.mid(7));
  if (condicao.startsWith(u"chave:")) return chaves.contains(condicao.mid(6));
  return false;
}

TCondicoesMenu lerCondicoesMenu() {
  TCondicoesMenu c;
  db::Connection& conexao = core::getConnection();
  const auto regime = core::getRegimeEmpresa(conexao);
  c.publica = regime->isPublica();
  c.publicaOuMista = regime->isPublicaOuMista();
  if (core::integracaoMegaAtiva(conexao)) c.chaves << QStringLiteral("fHabilitarMega");
  // Period reopening: on unless the settings row says "0".
  try {
    std::optional<db::Savepoint> sp;
    if (conexao.InTransaction()) sp.emplace(conexao);
    const db::ResultSet r = conexao.Query(QStringLiteral("select * from configuracoes limit 1"));
    if (sp) sp->release();
    if (!r.rows.empty()) {
      bool reabertura = true;
      for (size_t i = 0; i < r.columns.size(); ++i)
        if (r.columns[i].name.compare(u"habilitar_reabertura_periodo", Qt::CaseInsensitive) == 0)
          reabertura = r.rows.front()[i].toString().trimmed() != u"0";
      if (reabertura) c.chaves << QStringLiteral("fHabilitarReaberturaPeriodo");
    }
  } catch (const std::exception&) {
  }
  if (!c.sagresEstados.trimmed().isEmpty())
    c.chaves << QStringLiteral("fHabilitarSagres") << QStringLiteral("fHabilitarSiprev");
  return c;
}

TModulo::TModulo(const QString& codigo, const TCondicoesMenu& condicoes)
    : descricao(codigo), fMenuPrincipal(codigo) {
  const std::span<const TEntradaMenu> entradas = entradasMenu(codigo);
  std::vector<TAbstractMenu*> pais{&fMenuPrincipal};
  std::vector<TItemMenu*> soComFilhos;
  int nivelOmitido = -1;  // entries below an omitted one go with it
  for (const TEntradaMenu& e : entradas) {
    if (nivelOmitido >= 0 && e.nivel > nivelOmitido) continue;
    nivelOmitido = -1;
    const QString condicao = QString::fromUtf8(e.condicao);
    if (!condicoes.atende(condicao)) {
      nivelOmitido = e.nivel;
      continue;
    }
    const bool publica = condicoes.publica && e.descricaoPublica;
    auto item = std::make_unique<TItemMenu>(
        QString::fromUtf8(publica ? e.descricaoPublica : e.descricao), QString::fromUtf8(e.chave), e.icone,
        QKeySequence(QString::fromLatin1(e.atalho)),
        TAcaoMenu{QString::fromUtf8(e.acao), QString::fromUtf8(e.alvo), QString::fromUtf8(e.preparo)},
        e.admin);
    if (condicao == u"habilitado:publicaOuMista") item->setHabilitado(condicoes.publicaOuMista);
    pais.resize(size_t(e.nivel) + 1);
    TItemMenu* novo = pais.back()->addItemMenu(std::move(item));
    if (condicao == u"filhos") soComFilhos.push_back(novo);
    pais.push_back(novo);
  }
  // A submenu kept only for its entries goes when none was nested.
  if (!soComFilhos.empty()) fMenuPrincipal.removerSubmenusVazios(soComFilhos);
}

TModulo* TSistema::addModulo(std::unique_ptr<TModulo> modulo) {
  fModulos.push_back(std::move(modulo));
  return fModulos.back().get();
}

}  // namespace kelpo::ui::menus

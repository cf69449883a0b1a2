#include "core/dictionary/Database.h"

#include "core/base/Ganchos.h"
#include "core/dictionary/DictionaryError.h"

namespace kelpo::core {

bool integrarVOZ() {
  const auto gancho = ganchos().obter<TIntegracaoVOZ>();
  return gancho && gancho->ativa && gancho->ativa();
}

TDatabase::TDatabase() {
  LoadPackages();
}

TDatabase::~TDatabase() = default;

void TDatabase::LoadPackages() {
  const auto g = ganchos().obter<TPackageGetters>();
  if (!g) return;
  auto bind = [this](const char* key, const TGetPackage& getter) {
    if (getter) packages_[QString::fromLatin1(key)] = getter;
  };
  bind("calculo", g->calculo);
  if (integrarVOZ()) bind("voz", g->voz);
  bind("ponto", g->ponto);
  bind("brenn", g->brenn);
  bind("esocial", g->esocial);
  bind("util", g->util);
}

void TDatabase::addModulo(const QString& modulo) {
  modulos_.push_back(TTabelasModulos{modulo, {}, {}, {}, {}});
  posicaoModulo_ = int(modulos_.size()) - 1;
}

void TDatabase::setPosicaoModulo(const QString& sigla) {
  const auto& lista = modulos_;
  for (size_t i = 0; i < lista.size(); ++i)
    if (lista[i].NomeModulo == sigla) {
      posicaoModulo_ = int(i);
      return;
    }
}

TTabelasModulos* TDatabase::moduloAtual() {
  // Nothing is filed before a module is opened; the builders always open one.
  auto& lista = modulos_;
  if (posicaoModulo_ < 0 || posicaoModulo_ >= int(lista.size())) return nullptr;
  return &lista[size_t(posicaoModulo_)];
}

TTabela* TDatabase::addTabela(std::unique_ptr<TTabela> tabela) {
  if (tabela->logEnabled() && tabela->getTriggerLog().isEmpty())
    throw EDictionaryError(QStringLiteral("Tabela ") + tabela->getNome() +
                           QStringLiteral(" possui trigger de log sem nome definido."));
  // Checked before anything is filed, so a refused table leaves no trace.
  if (tabDicionario_.contains(tabela->getNome()))
    throw EDictionaryError(
        QStringLiteral("Tabela %1 já declarada no dicionário de dados.").arg(tabela->getNome()));
  TTabela* t = tabela.get();
  ownTabelas_.push_back(std::move(tabela));
  tabelas_.push_back(t);
  if (auto* m = moduloAtual()) m->tabelas << t->getNome();
  tabDicionario_.insert(t->getNome(), t);
  return t;
}

TView* TDatabase::addView(std::unique_ptr<TView> pView) {
  TView* v = pView.get();
  ownViews_.push_back(std::move(pView));
  views_.push_back(v);
  if (auto* m = moduloAtual()) m->views << v->getNome();
  return v;
}

TTrigger* TDatabase::addTrigger(std::unique_ptr<TTrigger> pTrigger) {
  TTrigger* t = pTrigger.get();
  ownTriggers_.push_back(std::move(pTrigger));
  triggers_.push_back(t);
  if (auto* m = moduloAtual()) m->triggers << t->getNomeTrigger();
  return t;
}

TTriggerESocial* TDatabase::AddTriggerESocial(std::unique_ptr<TTriggerESocial> pTrigger) {
  TTriggerESocial* t = pTrigger.get();
  ownTriggersESocial_.push_back(std::move(pTrigger));
  triggersESocial_.push_back(t);
  if (auto* m = moduloAtual()) m->triggers << t->GetNomeTrigger();
  return t;
}

TStoredMethod* TDatabase::addStoredProcedure(std::unique_ptr<TStoredMethod> pStoredProcedure) {
  TStoredMethod* p = pStoredProcedure.get();
  ownProcedures_.push_back(std::move(pStoredProcedure));
  storedProcedures_.push_back(p);
  if (auto* m = moduloAtual()) m->procedures << p->getNome();
  return p;
}

TJob* TDatabase::addJob(std::unique_ptr<TJob> pJob) {
  TJob* j = pJob.get();
  ownJobs_.push_back(std::move(pJob));
  jobs_.push_back(j);
  return j;
}

TView* TDatabase::getView(const QString& view) const {
  const QString wanted = view.toLower();
  for (TView* v : views_)
    if (v->getNome() == wanted) return v;
  return nullptr;
}

}  // namespace kelpo::core

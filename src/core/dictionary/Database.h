// The in-memory data dictionary: every table, view, trigger, routine, job and
// type the schema builders declare, in declaration order, grouped by module.
// Filled by one builder, then published frozen (DicionarioPublicado.h).
#pragma once

#include "core/dictionary/Job.h"
#include "core/dictionary/Package.h"
#include "core/dictionary/StoredMethod.h"
#include "core/dictionary/Tabela.h"
#include "core/dictionary/Trigger.h"
#include "core/dictionary/TriggerESocial.h"
#include "core/dictionary/View.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace kelpo::core {

struct TType {
  QString name;
  QString definition;
};

struct TTabelasModulos {
  QString NomeModulo;
  QStringList tabelas;
  QStringList views;
  QStringList triggers;
  QStringList procedures;
};

// Start-up hook (core::ganchos()): the package collection's getters, bound
// by each dictionary when it is created. `voz` is bound only while the
// workflow integration is on.
struct TPackageGetters {
  TGetPackage calculo, voz, ponto, brenn, esocial, util;
};
// Start-up hook (core::ganchos()): whether the workflow integration is on.
struct TIntegracaoVOZ {
  std::function<bool()> ativa;
};
// The installed TIntegracaoVOZ's answer; false when none is installed.
bool integrarVOZ();

using TTriggers = std::vector<TTrigger*>;
using TTriggersESocial = std::vector<TTriggerESocial*>;
using TStoredProcedures = std::vector<TStoredMethod*>;
using TJobs = std::vector<TJob*>;

class TDatabase {
 public:
  TDatabase();
  ~TDatabase();
  TDatabase(const TDatabase&) = delete;
  TDatabase& operator=(const TDatabase&) = delete;

  void addModulo(const QString& modulo);
  void setPosicaoModulo(const QString& sigla);
  int posicaoModulo() const { return posicaoModulo_; }
  // What each module declared, modules in the order they were added.
  const std::vector<TTabelasModulos>& tabelasModulos() const { return modulos_; }

  // Refuses a logged table without trigger name and a second table of one name.
  TTabela* addTabela(std::unique_ptr<TTabela> tabela);
  TView* addView(std::unique_ptr<TView> pView);
  TTrigger* addTrigger(std::unique_ptr<TTrigger> pTrigger);
  TTriggerESocial* AddTriggerESocial(std::unique_ptr<TTriggerESocial> pTrigger);
  TStoredMethod* addStoredProcedure(std::unique_ptr<TStoredMethod> pStoredProcedure);
  TJob* addJob(std::unique_ptr<TJob> pJob);
  void addType(const QString& name, const QString& definition) { types_.push_back({name, definition}); }

  TTabela* getTabela(const QString& tabela) const { return tabDicionario_.value(tabela.toLower(), nullptr); }
  TView* getView(const QString& view) const;
  const std::vector<TType>& getTypes() const { return types_; }
  const std::map<QString, TGetPackage>& Packages() const { return packages_; }

  const TTabelas& getTabelas() const { return tabelas_; }
  const TViews& getViews() const { return views_; }
  const TTriggers& getTriggers() const { return triggers_; }
  const TTriggersESocial& GetTriggersESocial() const { return triggersESocial_; }
  const TStoredProcedures& getStoredProcedures() const { return storedProcedures_; }
  const TJobs& getJobs() const { return jobs_; }

 private:
  void LoadPackages();
  TTabelasModulos* moduloAtual();

  QHash<QString, TTabela*> tabDicionario_;
  std::vector<TTabelasModulos> modulos_;
  TTabelas tabelas_;
  TViews views_;
  TTriggers triggers_;
  TTriggersESocial triggersESocial_;
  TStoredProcedures storedProcedures_;
  int posicaoModulo_ = 0;
  std::map<QString, TGetPackage> packages_;
  std::vector<TType> types_;
  TJobs jobs_;
  // Ownership, in registration order.
  std::vector<std::unique_ptr<TTabela>> ownTabelas_;
  std::vector<std::unique_ptr<TView>> ownViews_;
  std::vector<std::unique_ptr<TTrigger>> ownTriggers_;
  std::vector<std::unique_ptr<TTriggerESocial>> ownTriggersESocial_;
  std::vector<std::unique_ptr<TStoredMethod>> ownProcedures_;
  std::vector<std::unique_ptr<TJob>> ownJobs_;
};

}  // namespace kelpo::core

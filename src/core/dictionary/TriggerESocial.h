// What the dictionary holds of an eSocial trigger description: the eSocial
// database side derives its generators from this and renders the code.
#pragma once

#include "core/dictionary/Trigger.h"

#include <QString>
#include <memory>

namespace kelpo::core {

class TTriggerESocial {
 public:
  virtual ~TTriggerESocial() = default;
  // Name of the trigger the description generates.
  virtual QString GetNomeTrigger() const = 0;
};

// An eSocial trigger description that can render its triggers (the
// synchroniser installs and removes them through this).
class IGeradorTriggerESocial {
 public:
  virtual ~IGeradorTriggerESocial() = default;
  virtual QString GetTabelaPaiESocial() const = 0;
  virtual std::unique_ptr<TTrigger> GetTrigger() const = 0;
  virtual std::unique_ptr<TTrigger> GetTriggerContoleStatus() const = 0;
  virtual QString GetNomeTriggerControleStatus() const = 0;
  virtual bool GetSubCadastro() const = 0;
  virtual bool isValidacaoExclusao() const = 0;
};

}  // namespace kelpo::core

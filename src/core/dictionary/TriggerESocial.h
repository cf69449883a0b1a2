// What the dictionary holds of an eSocial trigger description: the eSocial
// database side derives its generators from this and renders the code.
#pragma once

#include <QString>

namespace kelpo::core {

class TTriggerESocial {
 public:
  virtual ~TTriggerESocial() = default;
  // Name of the trigger the description generates.
  virtual QString GetNomeTrigger() const = 0;
};

}  // namespace kelpo::core

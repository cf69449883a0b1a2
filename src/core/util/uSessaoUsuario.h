// Values kept in memory for the current login session, by value name across
// every screen: two screens with a control of the same name share one value.
#pragma once

#include "platform/db/MemDataSet.h"

#include <QString>

namespace kelpo::core {

class TSessaoUsuario {
 public:
  TSessaoUsuario();
  void setForm(const QString& form) { form_ = form; }
  const QString& getNomeForm() const { return form_; }

  QString Ler(const QString& componentName);
  // Stores `valor` under the component's name; new rows take `rotina`.
  void Salvar(const QString& rotina, const QString& valor, const QString& componentName);
  void Salvar(const QString& valor, const QString& componentName) { Salvar(form_, valor, componentName); }

 private:
  QString form_;
  db::MemDataSet consultaTemp;
};

}  // namespace kelpo::core

// Reading what a validator collected, for assertions in one line each.
#pragma once

#include "core/base/uBrennExceptions.h"
#include "ui/validation/uCriticasGeral.h"

#include <QStringList>

namespace kelpo::test {

// Each message as "group|kind|field|code|text", groups in first-seen order,
// errors, then warnings, then critiques of each group.
inline QStringList mensagens(const ui::TCriticasGeral& v) {
  QStringList out;
  const char* tipos[] = {"E", "W", "C"};
  for (const auto& [nome, g] : v.GetGrupos())
    for (ui::TCriticaTipo t : {ui::ctErro, ui::ctAdvertencia, ui::ctCritica})
      for (const ui::TCriticaItem& i : g->Get(t))
        out << QStringLiteral("%1|%2|%3|%4|%5")
                   .arg(nome, QLatin1String(tipos[t]), i.FieldName(), i.CodeMessage(), i.ItemMessage());
  return out;
}

// The messages of one field as "kind|code|text".
inline QStringList mensagensDe(const ui::TCriticasGeral& v, const QString& campo) {
  QStringList out;
  const char* tipos[] = {"E", "W", "C"};
  for (const auto& [nome, g] : v.GetGrupos())
    for (ui::TCriticaTipo t : {ui::ctErro, ui::ctAdvertencia, ui::ctCritica})
      for (const ui::TCriticaItem& i : g->Get(t))
        if (i.FieldName().compare(campo, Qt::CaseInsensitive) == 0)
          out << QStringLiteral("%1|%2|%3").arg(QLatin1String(tipos[t]), i.CodeMessage(), i.ItemMessage());
  return out;
}

// The codes collected, in order ("" for uncoded messages), with their field.
inline QStringList codigos(const ui::TCriticasGeral& v) {
  QStringList out;
  for (const auto& [nome, g] : v.GetGrupos())
    for (ui::TCriticaTipo t : {ui::ctErro, ui::ctAdvertencia, ui::ctCritica})
      for (const ui::TCriticaItem& i : g->Get(t)) out << i.FieldName() + QLatin1Char(':') + i.CodeMessage();
  return out;
}

}  // namespace kelpo::test

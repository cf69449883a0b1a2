#include "core/util/FuncoesESocial.h"

#include "platform/db/DatabaseError.h"

#include <QString>
#include <algorithm>

namespace kelpo::core {

namespace {
constexpr int kCodigos[] = {-20000, -20010, -20020, -20030, -20040, -20050, -20060, -20070, -20080, -20081};
}

bool ExcecaoTriggerCancelada(const std::exception& e) {
  if (const auto* banco = dynamic_cast<const db::EDatabaseError*>(&e))
    return std::find(std::begin(kCodigos), std::end(kCodigos), banco->applicationCode()) !=
           std::end(kCodigos);
  // An error that wraps the database's carries its text only.
  const QString texto = QString::fromUtf8(e.what());
  return std::any_of(std::begin(kCodigos), std::end(kCodigos), [&](int codigo) {
    return texto.contains(QString::number(codigo), Qt::CaseInsensitive);
  });
}

}  // namespace kelpo::core

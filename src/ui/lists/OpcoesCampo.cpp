#include "ui/lists/OpcoesCampo.h"

#include "core/dictionary/Campo.h"
#include "core/dictionary/PickLists.h"
#include "core/util/Item.h"

#include <QJsonObject>

namespace kelpo::ui {

QJsonArray opcoesDaLista(const QString& nomeLista) {
  QJsonArray opcoes;
  const core::TProcedurePutField put =
      nomeLista.isEmpty() ? core::TProcedurePutField() : core::findPickList(nomeLista);
  if (!put) return opcoes;
  rtl::TStringList lista;
  put(lista);
  for (int i = 0; i < lista.Count(); ++i) {
    const core::TItemBase* item = core::itemDaLista(i, &lista);
    if (!item) continue;
    opcoes.append(QJsonObject{{QStringLiteral("valor"), item->getCodigo()},
                              {QStringLiteral("descricao"), item->getNome()}});
  }
  return opcoes;
}

QJsonArray opcoesDoCampo(const core::TCampo& campo) {
  return opcoesDaLista(campo.listPutProcedure());
}

}  // namespace kelpo::ui

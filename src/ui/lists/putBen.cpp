// The benefit lists of putBen read from the database.
#include "ui/lists/putBen.h"
#include "core/base/uFuncoesExtras.h"
#include "core/db/QueryBuilder.h"
#include "core/util/Item.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"

#include <QSet>

namespace kelpo::ui {

void putProcessamentoBeneficio(rtl::TStringList& items, const QString& codBeneficio) {
  if (items.Count() > 0) core::freeListItems(items);
  core::TQueryBuilder b(QStringLiteral("beneficios_eventos"), QStringLiteral("b"), false);
  b.setFields(QStringLiteral("b.processamento"));
  b.addWhere(QStringLiteral("b.codBeneficio = :codBeneficio"),
             db::Params().set(QStringLiteral("codBeneficio"), codBeneficio));
  b.setGroupBy(QStringLiteral("b.processamento"));
  auto q = b.CreateQuery();
  QSet<QString> processos;
  for (; !q->Eof(); q->Next()) processos.insert(q->Fields(0).AsString());
  if (processos.isEmpty()) return;
  rtl::TStringList calculos;
  putCalculosBeneficio(calculos);
  for (int i = 0; i < calculos.Count(); ++i)
    if (processos.contains(core::getCodigo(i, &calculos))) items.AddObject(calculos[i], calculos.Objects(i));
}

}  // namespace kelpo::ui

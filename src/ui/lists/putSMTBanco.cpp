// The health and safety lists of putSMT read from the database.
#include "core/db/QueryBuilder.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "ui/lists/ListaCodigos.h"
#include "ui/lists/putSMT.h"

namespace kelpo::ui {

void putTipoUnidade(rtl::TStringList& items) {
  core::TQueryBuilder b(QStringLiteral("epi_itens"), QStringLiteral("e"), false);
  b.setFields(QStringLiteral("distinct unidade"));
  b.setOrderBy(QStringLiteral("unidade"));
  auto q = b.CreateQuery();
  for (; !q->Eof(); q->Next()) {
    const QString unidade = q->Fields(0).AsString();
    adicionarItem(items, unidade, unidade, unidade);
  }
}

void putNaturezaExame(rtl::TStringList& items) {
  core::TQueryBuilder b(QStringLiteral("smt_tabela_exames"), QStringLiteral("e"), false);
  b.setFields(QStringLiteral("e.id, e.nome"));
  b.addExtraOrderBy(QStringLiteral("e.nome"));
  auto q = b.CreateQuery();
  for (; !q->Eof(); q->Next())
    adicionarItem(items, q->Fields(1).AsString(), q->Fields(0).AsString(), q->Fields(1).AsString());
}

}  // namespace kelpo::ui

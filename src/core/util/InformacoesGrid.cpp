#include "core/util/InformacoesGrid.h"

#include "core/db/QueryBuilder.h"
#include "platform/db/Query.h"

#include <QStringList>

namespace kelpo::core {

TInformacoesGrid addInformacaoGrid(const QString& desc, const QString& valor, const QString& fieldCodigo,
                                   const QString& fieldNome, const QString& tabela) {
  if (valor.isEmpty()) return {};
  if (tabela.isEmpty()) return {desc, valor};
  TQueryBuilder builder(tabela, QString(), true);
  builder.setFields(fieldCodigo + QLatin1Char(',') + fieldNome);
  builder.addWhere(valor);
  const std::unique_ptr<db::Query> consulta = builder.CreateQuery();
  QStringList linhas;
  for (; !consulta->Eof(); consulta->Next())
    linhas << consulta->FieldByName(fieldCodigo).AsString() + QStringLiteral(" - ") +
                  consulta->FieldByName(fieldNome).AsString();
  return {desc, linhas.join(QLatin1Char('\r'))};
}

}  // namespace kelpo::core

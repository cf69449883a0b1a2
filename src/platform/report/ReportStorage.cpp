#include "platform/report/ReportStorage.h"

#include "platform/db/Connection.h"
#include "platform/db/SqlQuote.h"
#include "platform/report/ReportError.h"

#include <QRegularExpression>

namespace kelpo::report {

namespace {

struct Names {
  QString table, key, blob;  // quoted
};

// Only plain identifiers that the catalogue knows reach the statement text.
Names checkedNames(db::Connection& connection, const BlobLocation& where) {
  static const QRegularExpression identifier(QStringLiteral("^[A-Za-z_][A-Za-z0-9_$]*$"));
  const QStringList parts = where.table.split(u'.');
  bool plain = parts.size() <= 2;
  for (const auto& p : parts) plain = plain && identifier.match(p).hasMatch();
  plain =
      plain && identifier.match(where.keyColumn).hasMatch() && identifier.match(where.blobColumn).hasMatch();
  if (!plain) throw EReportError(QStringLiteral("Tabela de relatórios [%1] não localizada").arg(where.table));
  const QString qualified = db::quoteQualifiedName(where.table);
  const auto found = connection.Query(
      QStringLiteral("select count(*) from pg_attribute a "
                     "where a.attrelid = to_regclass(:tabela) and not a.attisdropped and a.attnum > 0 "
                     "and a.attname in (lower(:chave), lower(:blob))"),
      {{"tabela", qualified}, {"chave", where.keyColumn}, {"blob", where.blobColumn}});
  const int64_t expected = where.keyColumn.compare(where.blobColumn, Qt::CaseInsensitive) == 0 ? 1 : 2;
  if (found.rows.empty() || found.rows[0][0].toInt64() != expected)
    throw EReportError(QStringLiteral("Tabela de relatórios [%1] não localizada").arg(where.table));
  return {qualified, db::quoteName(where.keyColumn), db::quoteName(where.blobColumn)};
}

}  // namespace

std::optional<QByteArray> loadBlob(db::Connection& connection, const BlobLocation& where,
                                   const rtl::Variant& key) {
  const Names n = checkedNames(connection, where);
  const auto result = connection.Query(
      QStringLiteral("select %1 from %2 where %3 = :chave").arg(n.blob, n.table, n.key), {{"chave", key}});
  if (result.rows.empty()) return std::nullopt;
  return result.rows[0][0].toBlob();
}

bool storeBlob(db::Connection& connection, const BlobLocation& where, const rtl::Variant& key,
               const QByteArray& bytes) {
  const Names n = checkedNames(connection, where);
  return connection.Execute(
             QStringLiteral("update %1 set %2 = :bytes where %3 = :chave").arg(n.table, n.blob, n.key),
             {{"bytes", bytes}, {"chave", key}}) > 0;
}

}  // namespace kelpo::report

// Class operations the screens use on datasets: copies into in-memory
// datasets, writing an edited detail list back into its query, deleting the
// detail rows of a key, sequence values and quiet SQL.
#pragma once

#include "platform/rtl/Variant.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

namespace kelpo::db {
class DataSet;
class MemDataSet;
class Query;
}  // namespace kelpo::db

namespace kelpo::core {

class TQueryBuilder;

class TDataSetCommons {
 public:
  using TOnAddField = std::function<void(db::MemDataSet& target)>;
  using TOnBeforeInsert = std::function<bool(db::DataSet& source, db::MemDataSet& target)>;
  using TOnActionDataSet = std::function<void(db::DataSet& source, db::MemDataSet& target)>;

  // Nothing happens unless both are given and the source is open.
  static void CloneDataSet(db::DataSet* ASource, db::MemDataSet* ATarget, const TOnAddField& OnAddField = {},
                           const TOnBeforeInsert& OnBeforeInsert = {},
                           const TOnActionDataSet& OnActionDataSet = {}, bool semDados = false);
  static void CloneDataSetStructure(db::DataSet* ASource, db::MemDataSet* ATarget);
  // Writes `origem` into `destino` (same fields, same order). `camposGravar`,
  // when given, holds the upper-case names of the fields to write.
  static void sincronizarDataSets(db::DataSet& origem, db::DataSet& destino, const QString& campoChave,
                                  const QString& campoRelacao, const rtl::Variant& chaveRelacao,
                                  const QStringList* camposGravar = nullptr);
  static void excluirReferencias(db::DataSet& origem, const QString& campoRelacao,
                                 const rtl::Variant& chaveRelacao);
  static int64_t getNovoId(const QString& sequence);
  static std::unique_ptr<db::Query> abrirSql(const QString& value);
  // Quiet forms: errors are dropped (under a savepoint inside a transaction).
  static void execSql(const QString& value);
  static std::unique_ptr<db::Query> execSql(TQueryBuilder* builder);
  static void execSql(db::Query* query);
};

}  // namespace kelpo::core

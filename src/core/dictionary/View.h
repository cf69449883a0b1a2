// Views of the data dictionary: a base table or a sub-query, its columns and
// computed columns, left joins, unions, a filter and a grouping.
#pragma once

#include "core/dictionary/Campo.h"
#include "core/dictionary/Tabela.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

namespace kelpo::core {

// What a view needs of the query builder whose SQL is its source or a join.
class IViewQueryBuilder {
 public:
  virtual ~IViewQueryBuilder() = default;
  virtual void setRestricao(bool restricao) = 0;
  virtual QString getInstruction() = 0;
};

struct TTableAlias {
  TAbstractTable* table = nullptr;
  QString alias;
};
struct TUnion {
  TTableAlias union_;
};
using TUnions = std::vector<TUnion>;
struct TJoin {
  TTableAlias join;
  QString condition;
  QString builderInstruction;  // SQL of a joined sub-query; empty for a table join
};
using TJoins = std::vector<TJoin>;
struct TFieldExp {
  TTableAlias table;
  TFields fields;
};
using TFieldsExp = std::vector<TFieldExp>;

class TView : public TAbstractTable {
 public:
  TView(const QString& name, const QString& description, TTabela* tableFrom, const QString& alias);
  TView(const QString& name, const QString& description, IViewQueryBuilder* builder, const QString& alias);
  ~TView() override;

  QString getNome() const override { return name_; }
  QString getDescricao() const override { return description_; }
  IField* getField(const QString& fieldName) const override;

  void addLeftJoin(TAbstractTable* table, const QString& alias, const QString& condition);
  void addLeftJoin(IViewQueryBuilder* builder, const QString& alias, const QString& condition);
  void addUnion(TAbstractTable* table, const QString& alias);
  // An empty list takes every column of the table.
  void addFields(TTabela* table, const QStringList& fields = {});
  void addFields(std::unique_ptr<TFieldExpression> field);
  void addWhere(const QString& where) { where_ = where_ + " " + where; }
  void setGroupBy(const QString& group) { group_ = group; }

  QString getName() const { return name_; }
  QString getDescription() const { return description_; }
  QString getAlias() const { return tableFrom_.alias; }
  QString getAliasBuilder() const { return aliasBuilder_; }
  QString getWhere() const { return where_; }
  QString getGroupBy() const { return group_; }
  const TFieldsExp& getFields() const { return fields_; }
  const TJoins& getJoins() const { return joins_; }
  const TUnions& getUnions() const { return unions_; }
  TAbstractTable* getTable() const { return tableFrom_.table; }
  IViewQueryBuilder* getBuilder() const { return builder_; }

 private:
  QString name_;
  QString description_;
  QString where_;
  QString group_;
  TTableAlias tableFrom_;
  TJoins joins_;
  TUnions unions_;
  TFieldsExp fields_;
  IViewQueryBuilder* builder_ = nullptr;
  QString aliasBuilder_;
  std::vector<std::unique_ptr<TFieldExpression>> expressions_;
};

using TViews = std::vector<TView*>;

}  // namespace kelpo::core

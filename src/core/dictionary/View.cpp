#include "core/dictionary/View.h"

#include "core/dictionary/DictionaryError.h"

namespace kelpo::core {

TView::TView(const QString& name, const QString& description, TTabela* tableFrom, const QString& alias)
    : name_(name), description_(description) {
  if (!tableFrom)
    throw EDictionaryError(QStringLiteral("A tabela base da view (%1) não foi informada.").arg(name));
  tableFrom_ = {tableFrom, alias};
}

TView::TView(const QString& name, const QString& description, IViewQueryBuilder* builder,
             const QString& alias)
    : name_(name), description_(description), builder_(builder), aliasBuilder_(alias) {
  if (builder) builder->setRestricao(false);
}

TView::~TView() = default;

void TView::addLeftJoin(TAbstractTable* table, const QString& alias, const QString& condition) {
  if (!table)
    throw EDictionaryError(
        QStringLiteral("A tabela para junção da view (%1) deve ser informada.").arg(name_));
  joins_.push_back(TJoin{{table, alias}, condition, {}});
}

void TView::addLeftJoin(IViewQueryBuilder* builder, const QString& alias, const QString& condition) {
  builder->setRestricao(false);
  joins_.push_back(TJoin{{nullptr, alias}, condition, builder->getInstruction()});
}

void TView::addUnion(TAbstractTable* table, const QString& alias) {
  if (!table)
    throw EDictionaryError(QStringLiteral("A tabela para união da view (%1) deve ser informada.").arg(name_));
  unions_.push_back(TUnion{{table, alias}});
}

void TView::addFields(TTabela* table, const QStringList& fields) {
  if (!table)
    throw EDictionaryError(QStringLiteral("A tabela dos campos da view (%1) deve ser informada.").arg(name_));
  const TTableAlias* found = nullptr;
  if (tableFrom_.table && tableFrom_.table->getNome() == table->getNome()) {
    found = &tableFrom_;
  } else {
    for (const TJoin& j : joins_)
      if (j.builderInstruction.isEmpty() && j.join.table && j.join.table->getNome() == table->getNome()) {
        found = &j.join;
        break;
      }
  }
  if (!found)
    throw EDictionaryError(
        QStringLiteral("A tabela dos campos da view (%1) deve constar nas junções.").arg(name_));
  TFieldExp group{*found, {}};
  if (fields.isEmpty()) {
    for (TCampo* c : table->getCampos()) group.fields.push_back(c);
  } else {
    for (const QString& n : fields) {
      TCampo* c = table->getCampo(n);
      if (!c)
        throw EDictionaryError(
            QStringLiteral("Campo \"%1\" inexistente na tabela \"%2\". Definição da view \"%3\".")
                .arg(n, table->getNome(), name_));
      group.fields.push_back(c);
    }
  }
  fields_.push_back(std::move(group));
}

void TView::addFields(std::unique_ptr<TFieldExpression> field) {
  if (!field)
    throw EDictionaryError(
        QStringLiteral("A expressão de campo deve ser informada para a view (%1).").arg(name_));
  fields_.push_back(TFieldExp{{}, {field.get()}});
  expressions_.push_back(std::move(field));
}

IField* TView::getField(const QString& fieldName) const {
  const QString wanted = fieldName.toLower();
  IField* result = nullptr;
  for (const TFieldExp& g : fields_)
    for (IField* f : g.fields)
      if (f->getNome(true) == wanted) {
        result = f;
        break;
      }
  return result;
}

}  // namespace kelpo::core

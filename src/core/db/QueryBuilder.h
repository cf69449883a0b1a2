// Composes the SELECTs of the system over the tables and views of the data
// dictionary: select list, left joins, conditions, grouping, ordering, row
// limit and positional parameters. It reads closed months from the hist_
// snapshot tables, adds the logged user's employer and department
// restrictions, and rewrites month(, year( and day( into extract(. Value
// lists and conditions given with their values are bound by name.
#pragma once

#include "core/db/FragmentoSql.h"
#include "core/dictionary/View.h"
#include "platform/rtl/TypeCodes.h"
#include "platform/rtl/Variant.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

namespace kelpo::db {
class Connection;
class DataSet;
class Query;
}  // namespace kelpo::db

namespace kelpo::core {

class TAbstractTable;
class TCompetencia;
class TDatabase;
class IField;
class TQueryBuilder;

struct TExTable {
  QString alias;
  TAbstractTable* table = nullptr;
  TQueryBuilder* builder = nullptr;  // selected from instead of a table (not owned)
};

struct TExJoin {
  TExTable join;
  QString condition;
};
using TExJoins = std::vector<TExJoin>;

struct TExParam {
  rtl::TFieldType datatype = rtl::TFieldType::ftUnknown;
  rtl::Variant value;
};
using TExParameters = std::vector<TExParam>;

inline constexpr int MAX_JOINS = 256;

class TQueryBuilder : public IViewQueryBuilder {
 public:
  // A table or view of the dictionary; "Tabela/view "%s" inexistente." when absent.
  TQueryBuilder(const QString& table, const QString& alias, bool comRestricao = true);
  // A sub-select over another builder (not owned).
  TQueryBuilder(TQueryBuilder* builder, const QString& alias, bool comRestricao = true);
  // A union of builders added with addUnion.
  TQueryBuilder(bool comRestricao, bool useUnionAll);
  ~TQueryBuilder() override;
  TQueryBuilder(const TQueryBuilder&) = delete;
  TQueryBuilder& operator=(const TQueryBuilder&) = delete;

  void setFields(const QString& value) { fields = value; }
  void addFields(const QString& value) { fields += QLatin1Char(',') + value; }
  const QString& GetFields() const { return fields; }

  // Conditions; those given with values (a fragment, or a text and the values
  // of its :name markers) have them bound by name. A value list (never null)
  // adds the list condition of condicaoEmLista; an empty list adds nothing.
  void addWhere(const QString& value);
  void addWhere(const QString& condicao, const db::Params& valores);
  void addWhere(const TFragmentoSql& condicao) { addWhere(condicao.texto, condicao.valores); }
  void addWhere(const QString& campo, TInClause inClause, const QStringList* valores);
  bool hasWhere() const { return !where.trimmed().isEmpty(); }
  void addHaving(const QString& condicao);
  void addHaving(const QString& condicao, const db::Params& valores);
  void addHaving(const QString& campo, TInClause inClause, const QStringList* valores);
  void addRestrictWhere(const QString& value, bool concat = false);
  void addRestrictWhere(const QString& condicao, const db::Params& valores);
  void addRestrictWhere(const QString& campo, TInClause inClause, const QStringList* valores);
  void setRestricao(bool restricao) override;
  void setGroupBy(const QString& value) { group = value; }
  void setOrderBy(const QString& value) { order = value; }

  void addExtraWhere(const QString& value);
  const QString& getExtraWhere() const { return extraWhere; }
  void addExtraOrderBy(const QString& value);
  void setExtraLimit(int value) { extraLimit = value; }
  void clearExtras();
  void setLimit(int value) { limit = value; }

  void addLeftJoin(const QString& table, const QString& alias, const QString& condition);
  void addLeftJoin(TQueryBuilder* builder, const QString& alias, const QString& condition);
  void addUnion(std::unique_ptr<TQueryBuilder> builder);
  TQueryBuilder* GetUnion(int unionPos) const;
  void freeUnionBuilder() { fBuilders.clear(); }

  void setParameter(int index, const rtl::Variant& value,
                    rtl::TFieldType datatype = rtl::TFieldType::ftUnknown);
  const TExParameters& getParameters() const { return parameters; }
  int getParametersCount() const { return int(parameters.size()); }
  // The values of the named markers of the text getInstruction gave last:
  // those given with conditions and those the builder adds itself (the
  // user's restrictions, the snapshot's processes), of this builder and of
  // the builders it selects from. CreateQuery binds them with the positional
  // parameters; a caller that runs the text itself binds them too.
  db::Params getValores() const;

  void setModoHistorico(bool value) { modoHistorico = value; }
  void setCompetencia(TCompetencia* competencia) { competenciaHistorica = competencia; }
  void setProcessoHistorico(const QString& processo, bool paramIsField = false);
  void setProcessosHistoricos(const QStringList& processos);

  void SetHabilitarBCD(bool value) { fHabilitarBCD = value; }
  bool habilitarBCD() const { return fHabilitarBCD; }
  void setConexaoInterna(db::Connection* conexao) { fConexaoInterna = conexao; }
  db::Connection* getConexaoInterna() const { return fConexaoInterna; }

  static TAbstractTable* getTableInstance(const QString& tableName);
  QString getAlias(const QString& tableName) const;
  IField* getField(const QString& fieldName) const;

  const TExTable& getTable() const { return table; }
  const TExJoins& getJoins() const { return joins; }
  const QString& getOrder() const { return order; }
  const QString& getWhere() const { return where; }
  bool isReadOnly() const { return fReadOnly; }
  void setReadOnly(bool value) { fReadOnly = value; }
  bool fildsToLower() const { return fFieldsToLower; }
  void setFildsToLower(bool value) { fFieldsToLower = value; }

  QString getInstruction() override;
  QString getInstructionUnion();

  // A query with the statement and the parameters, on the builder's
  // connection (the thread's or default one when none was set); open when asked.
  std::unique_ptr<db::Query> CreateQuery(bool abrirDataSet = true);
  // Same, with a master dataset whose current row fills the parameters the
  // builder leaves without a value (by name), and the field type of each
  // parameter by position: values are converted to it. The builder's own parameters, with their
  // types, win over `tipos`. Read-only and BCD follow the builder's switches.
  std::unique_ptr<db::Query> CreateQuery(db::DataSet* datasource, const std::vector<rtl::TFieldType>& tipos,
                                         bool abrirDataSet = true);

 private:
  void iniciar(bool comRestricao);
  // Looks the name up in the dictionary this builder keeps alive.
  TAbstractTable* tabelaDoDicionario(const QString& tableName);
  void calcularCompetencia();
  QString restricaoUsuario() const;
  void restringirTabela(TAbstractTable* tabela, const QString& alias, QString& texto) const;
  QString nomeFonte(TAbstractTable* tabela, QString& hist) const;
  QString condicaoHistorica(const QString& prefixo) const;
  QString corpo(bool& leuHistorico);
  // A value list the builder writes while composing the text.
  QString listaGerada(const QString& campo, const QStringList& valores) const;
  QString acabamento(QString sql, bool leuHistorico);

  TQueryBuilder* owner = nullptr;
  bool lCompetenciaAtual = true;
  int anoHistorico = 0;
  int mesHistorico = 0;
  QString fields = QStringLiteral("*");
  QString where, group, order, restrictWhere, extraWhere, extraOrder, havingCondition;
  TExTable table;
  bool fReadOnly = false;
  TExJoins joins;
  int limit = 0;
  int extraLimit = 0;
  TExParameters parameters;
  db::Params valores;                 // given with conditions
  mutable db::Params valoresGerados;  // written by the last getInstruction
  bool modoHistorico = false;
  QString cTabelaHist, cAliasTable;
  TCompetencia* competenciaHistorica = nullptr;
  QStringList ProcessosHistoricos;
  std::vector<std::unique_ptr<TQueryBuilder>> fBuilders;
  bool fUnion = false;
  bool fUnionAll = false;
  bool comRestricao = true;
  bool fHabilitarBCD = true;
  bool fProcHistoricoIsField = false;
  db::Connection* fConexaoInterna = nullptr;
  bool fFieldsToLower = true;
  std::shared_ptr<const TDatabase> fDicionario;
};

// Rewrites month(, year( and day( into extract( where they stand as
// functions of their own (last_day( and other longer names are left alone).
// Literals, quoted names, comments and dollar-quoted bodies are kept as they are.
QString standardize(const QString& sql);
// Lower-cases the text outside literals, quoted names, comments and
// dollar-quoted bodies.
QString lowerForaDeLiterais(const QString& sql);

}  // namespace kelpo::core

#include "platform/db/UserSql.h"

#include "platform/db/Connection.h"
#include "platform/db/DataSet.h"
#include "platform/db/SqlParams.h"

#include <QRegularExpression>
#include <QSet>

namespace kelpo::db {

namespace {

// The statement's code: literals and comments blanked, quoted identifiers unquoted, so that
// what is left is what the server parses as words and punctuation.
QString codeOf(const QString& sql) {
  QString code;
  code.reserve(sql.size());
  for (qsizetype i = 0; i < sql.size();) {
    const qsizetype past = skipLiteralOrComment(sql, i);
    if (past == i) {
      code += sql[i++];
      continue;
    }
    code += sql[i] == u'"' ? sql.mid(i + 1, past - i - 2) : QStringLiteral(" ");
    i = past;
  }
  return code;
}

// A read-only data set over the rows the statement gave.
class UserSqlDataSet : public DataSet {
 public:
  UserSqlDataSet(std::vector<FieldDef> fields, std::vector<Row> rows)
      : fields_(std::move(fields)), rows_(std::move(rows)) {}

 protected:
  void InternalOpen() override {
    setFields(fields_);
    setRows(std::move(rows_));
  }
  void InternalPost(Row&, const Row*, const std::vector<bool>&) override { refuse(); }
  void InternalDelete(const Row&) override { refuse(); }

 private:
  [[noreturn]] static void refuse() {
    throw EUserSqlError(QStringLiteral("O resultado de uma consulta não pode ser alterado."));
  }
  std::vector<FieldDef> fields_;
  std::vector<Row> rows_;
};

// Advisory locks this session holds, each as the text of the unlock call that releases one hold.
QSet<QString> advisoryLocks(Connection& connection) {
  static const QString sql = QStringLiteral(R"(
    select case when l.objsubid = 1
             then format('select pg_advisory_unlock%s(%s::int8)',
                         case when l.mode = 'ShareLock' then '_shared' else '' end,
                         (l.classid::int8 << 32) | l.objid::int8)
             else format('select pg_advisory_unlock%s(%s::int4, %s::int4)',
                         case when l.mode = 'ShareLock' then '_shared' else '' end,
                         case when l.classid::int8 >= 2147483648 then l.classid::int8 - 4294967296
                              else l.classid::int8 end,
                         case when l.objid::int8 >= 2147483648 then l.objid::int8 - 4294967296
                              else l.objid::int8 end)
           end
      from pg_locks l
     where l.locktype = 'advisory' and l.pid = pg_backend_pid() and l.granted)");
  QSet<QString> calls;
  for (const Row& row : connection.Query(sql).rows) calls.insert(row.at(0).toString());
  return calls;
}

// Session-level advisory locks outlive the rolled-back transaction; one left behind would block
// a processing lock of the same key for as long as the connection lives.
void releaseNewAdvisoryLocks(Connection& connection, const QSet<QString>& before) {
  for (const QString& unlock : advisoryLocks(connection)) {
    if (before.contains(unlock)) continue;
    // The text is ours, built from numbers read off pg_locks. A lock taken n times needs n releases.
    for (int i = 0; i < 10'000 && connection.Query(unlock).rows.at(0).at(0).toBool(); ++i) {
    }
  }
}

}  // namespace

QString CheckUserSql(const QString& sql) {
  const QString code = codeOf(sql);
  QStringList statements;
  for (const QString& part : code.split(u';'))
    if (!part.trimmed().isEmpty()) statements << part.trimmed();
  if (statements.isEmpty()) return QStringLiteral("O SQL está vazio.");
  if (statements.size() > 1)
    return QStringLiteral("Somente um comando SQL é permitido; o texto tem %1.").arg(statements.size());
  static const QRegularExpression firstWord(QStringLiteral(R"(^[\s(]*([A-Za-z_]+))"));
  const QString word = firstWord.match(statements[0]).captured(1).toLower();
  static const QStringList queries{QStringLiteral("select"), QStringLiteral("with"), QStringLiteral("values"),
                                   QStringLiteral("table")};
  if (!queries.contains(word))
    return QStringLiteral("Somente consultas são permitidas; o comando \"%1\" não é aceito.")
        .arg(word.isEmpty() ? statements[0].left(20) : word);
  static const QRegularExpression advisory(QStringLiteral(R"(\bpg_(try_)?advisory_)"),
                                           QRegularExpression::CaseInsensitiveOption);
  if (advisory.match(statements[0]).hasMatch())
    return QStringLiteral("Bloqueios consultivos (pg_advisory_*) não são permitidos em consultas.");
  return {};
}

UserSqlResult OpenUserSql(Connection& connection, const QString& sql, const Params& params,
                          const UserSqlOptions& options) {
  if (const QString refusal = CheckUserSql(sql); !refusal.isEmpty()) throw EUserSqlError(refusal);
  QString text = sql.trimmed();
  while (text.endsWith(u';')) text.chop(1);
  // Line breaks keep a trailing comment of the text from swallowing the closing parenthesis.
  if (options.rowLimit > 0)
    text = QStringLiteral("select * from (\n%1\n) as consulta limit %2").arg(text).arg(options.rowLimit + 1);
  Params bound = params;
  for (const QString& name : convertSqlParams(text).names)
    if (!bound.contains(name)) bound.set(name, {});

  const QSet<QString> locksBefore = advisoryLocks(connection);
  ResultSet result;
  // Inside the caller's transaction this is a savepoint: rolled back, it leaves the caller's
  // work as it was, and the settings below go with it.
  connection.BeginTrans();
  try {
    connection.Execute(QStringLiteral("set transaction read only"));
    connection.Query(QStringLiteral("select set_config('statement_timeout', :t, true)"),
                     {{QStringLiteral("t"), QString::number(qMax(1, options.statementTimeoutMs))}});
    result = connection.Query(text, bound);
  } catch (const EDatabaseError& e) {
    connection.RollbackTrans();
    releaseNewAdvisoryLocks(connection, locksBefore);
    if (e.sqlState() == QLatin1String("57014"))
      throw EUserSqlError(QStringLiteral("A consulta passou do tempo limite de %1 s e foi cancelada.")
                              .arg(options.statementTimeoutMs / 1000.0),
                          e.sqlState());
    if (e.sqlState() == QLatin1String("25006"))
      throw EUserSqlError(QStringLiteral("Uma consulta não pode alterar dados: %1").arg(e.Message()),
                          e.sqlState());
    throw;
  } catch (...) {
    connection.RollbackTrans();
    releaseNewAdvisoryLocks(connection, locksBefore);
    throw;
  }
  connection.RollbackTrans();
  releaseNewAdvisoryLocks(connection, locksBefore);

  UserSqlResult out;
  if (options.rowLimit > 0 && result.rows.size() > size_t(options.rowLimit)) {
    out.truncated = true;
    result.rows.resize(size_t(options.rowLimit));
  }
  std::vector<FieldDef> fields;
  for (const Column& c : result.columns) fields.push_back({c.name, c.type, c.size});
  out.rows = std::make_unique<UserSqlDataSet>(std::move(fields), std::move(result.rows));
  out.rows->Open();
  return out;
}

}  // namespace kelpo::db

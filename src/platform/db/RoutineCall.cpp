#include "platform/db/RoutineCall.h"

#include "platform/db/DatabaseError.h"
#include "platform/db/PgTypes.h"
#include "platform/db/SqlQuote.h"

namespace kelpo::db {

namespace {

[[noreturn]] void usage(const QString& message) {
  throw EDatabaseError(message, EDatabaseError::Kind::Usage);
}

QByteArray fieldText(const rtl::Variant& v) {
  using T = rtl::Variant::Type;
  QByteArray out;
  switch (v.type()) {
    case T::Null:
      break;
    case T::Boolean:
      out = v.toBool() ? "t" : "f";
      break;
    case T::Integer:
      pg::appendInt64(out, v.toInt64());
      break;
    case T::Float:
      pg::appendDouble(out, v.toDouble());
      break;
    case T::Currency:
      pg::appendCurrency(out, v.toCurrency());
      break;
    case T::DateTime:
      pg::appendTimestamp(out, v.toDateTime());
      break;
    case T::Blob:
      pg::appendByteaHex(out, v.toBlob());
      break;
    case T::String:
      out = v.toString().toUtf8();
      break;
  }
  return out;
}

// Inside quotes a backslash and a double quote are escaped by a backslash.
QByteArray quoted(const QByteArray& text) {
  QByteArray out = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + '"';
}

}  // namespace

QByteArray compositeArrayLiteral(const std::vector<Row>& rows) {
  QByteArray out = "{";
  for (size_t r = 0; r < rows.size(); ++r) {
    QByteArray record = "(";
    for (size_t f = 0; f < rows[r].size(); ++f) {
      if (f > 0) record += ',';
      const QByteArray text = fieldText(rows[r][f]);
      if (!text.isEmpty()) record += quoted(text);  // nothing between the commas is null
    }
    record += ')';
    if (r > 0) out += ',';
    out += quoted(record);
  }
  return out + '}';
}

RoutineCall::RoutineCall(Connection& connection, const QString& routine) : connection_(connection) {
  const QStringList parts = routine.toLower().split(u'.');
  if (parts.size() > 2 || parts.last().isEmpty())
    usage(QStringLiteral("Nome de rotina inválido: \"%1\"").arg(routine));
  name_ = parts.last();
  if (parts.size() == 2) schema_ = parts.first();
}

RoutineCall& RoutineCall::add(const QString& name, Mode mode, const rtl::Variant& value) {
  arguments_.push_back({name.toLower(), mode, value, {}, false, {}});
  return *this;
}

RoutineCall& RoutineCall::in(const QString& name, const rtl::Variant& value) {
  return add(name, Mode::In, value);
}

RoutineCall& RoutineCall::inOut(const QString& name, const rtl::Variant& value) {
  return add(name, Mode::InOut, value);
}

RoutineCall& RoutineCall::out(const QString& name) {
  return add(name, Mode::Out, {});
}

RoutineCall& RoutineCall::inComposites(const QString& name, const std::vector<Row>& rows) {
  add(name, Mode::In, {});
  arguments_.back().literal = compositeArrayLiteral(rows);
  arguments_.back().composite = true;
  return *this;
}

void RoutineCall::execute() {
  // Every overload of that name, with its arguments' names, modes and declared types.
  const ResultSet overloads =
      connection_.Query(QStringLiteral(R"(
    select p.oid::int8, p.prokind::text, n.nspname::text, a.nome, a.modo, format_type(a.tipo, null)
      from pg_proc p
      join pg_namespace n on n.oid = p.pronamespace
      cross join lateral unnest(coalesce(p.proallargtypes, p.proargtypes::oid[]), p.proargnames,
                                coalesce(p.proargmodes, array_fill('i'::"char", array[p.pronargs::int])))
           with ordinality as a(tipo, nome, modo, posicao)
     where p.proname = :nome
       and (n.nspname = :esquema or (:esquema::text is null and n.oid = any(current_schemas(false)::regnamespace[])))
     order by array_position(current_schemas(false), n.nspname), p.oid, a.posicao)"),
                        {{QStringLiteral("nome"), name_}, {QStringLiteral("esquema"), schema_}});
  const QString shown = schema_.isEmpty() ? name_ : schema_ + u'.' + name_;
  if (overloads.rows.empty()) usage(QStringLiteral("A rotina %1 não está instalada").arg(shown));

  struct Declared {
    QString mode;  // i, o, b (inout), v (variadic), t (table)
    QString type;
  };
  // The first overload (in search-path order) that declares every argument given, in its mode.
  QString missing;
  for (size_t first = 0; first < overloads.rows.size();) {
    const int64_t oid = overloads.rows[first][0].toInt64();
    size_t last = first;
    std::map<QString, Declared> declared;
    for (; last < overloads.rows.size() && overloads.rows[last][0].toInt64() == oid; ++last)
      declared[overloads.rows[last][3].toString()] = {overloads.rows[last][4].toString(),
                                                      overloads.rows[last][5].toString()};
    const bool procedure = overloads.rows[first][1].toString() == QLatin1String("p");
    const QString schema = overloads.rows[first][2].toString();
    first = last;
    missing.clear();
    for (const Argument& a : arguments_) {
      const auto d = declared.find(a.name);
      const QString wanted = a.mode == Mode::In    ? QStringLiteral("iv")
                             : a.mode == Mode::Out ? QStringLiteral("ot")
                                                   : QStringLiteral("b");
      if (d == declared.end() || !wanted.contains(d->second.mode)) missing = a.name;
    }
    if (!missing.isEmpty()) continue;

    QStringList arguments;
    Params params;
    int n = 0;
    for (const Argument& a : arguments_) {
      // A function returns its OUT values as columns and takes no argument for them; a
      // procedure takes a null in their place.
      if (a.mode == Mode::Out && !procedure) continue;
      const QString marker = QStringLiteral("a%1").arg(n++);
      arguments << QStringLiteral("%1 => :%2::%3").arg(quoteName(a.name), marker, declared[a.name].type);
      params.set(marker, a.composite ? rtl::Variant(QString::fromUtf8(a.literal)) : a.value);
    }
    const QString target = quoteName(schema) + u'.' + quoteName(name_);
    const ResultSet r =
        connection_.Query((procedure ? QStringLiteral("call %1(%2)") : QStringLiteral("select * from %1(%2)"))
                              .arg(target, arguments.join(QStringLiteral(", "))),
                          params);
    for (Argument& a : arguments_) {
      if (a.mode == Mode::In) continue;
      for (size_t i = 0; i < r.columns.size(); ++i)
        if (!r.rows.empty() && r.columns[i].name.compare(a.name, Qt::CaseInsensitive) == 0)
          a.result = r.rows[0][i];
    }
    return;
  }
  usage(QStringLiteral("A rotina %1 não tem o parâmetro \"%2\" com esse sentido").arg(shown, missing));
}

const rtl::Variant& RoutineCall::value(const QString& name) const {
  for (const Argument& a : arguments_)
    if (a.name.compare(name, Qt::CaseInsensitive) == 0 && a.mode != Mode::In) return a.result;
  usage(QStringLiteral("%1 não é um parâmetro de saída da chamada de %2").arg(name, name_));
}

}  // namespace kelpo::db

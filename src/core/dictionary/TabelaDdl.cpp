#include "core/dictionary/TabelaDdl.h"

#include "core/dictionary/SqlLiteral.h"

#include <QCryptographicHash>
#include <QSet>
#include <algorithm>

namespace kelpo::core {

namespace {

// Words the server refuses as column or table names unless quoted.
const QSet<QString>& reservadas() {
  static const QSet<QString> s{"all",
                               "analyse",
                               "analyze",
                               "and",
                               "any",
                               "array",
                               "as",
                               "asc",
                               "asymmetric",
                               "authorization",
                               "binary",
                               "both",
                               "case",
                               "cast",
                               "check",
                               "collate",
                               "collation",
                               "column",
                               "concurrently",
                               "constraint",
                               "create",
                               "cross",
                               "current_catalog",
                               "current_date",
                               "current_role",
                               "current_schema",
                               "current_time",
                               "current_timestamp",
                               "current_user",
                               "default",
                               "deferrable",
                               "desc",
                               "distinct",
                               "do",
                               "else",
                               "end",
                               "except",
                               "false",
                               "fetch",
                               "for",
                               "foreign",
                               "freeze",
                               "from",
                               "full",
                               "grant",
                               "group",
                               "having",
                               "ilike",
                               "in",
                               "initially",
                               "inner",
                               "intersect",
                               "into",
                               "is",
                               "isnull",
                               "join",
                               "lateral",
                               "leading",
                               "left",
                               "like",
                               "limit",
                               "localtime",
                               "localtimestamp",
                               "natural",
                               "not",
                               "notnull",
                               "null",
                               "offset",
                               "on",
                               "only",
                               "or",
                               "order",
                               "outer",
                               "overlaps",
                               "placing",
                               "primary",
                               "references",
                               "returning",
                               "right",
                               "select",
                               "session_user",
                               "similar",
                               "some",
                               "symmetric",
                               "system_user",
                               "table",
                               "tablesample",
                               "then",
                               "to",
                               "trailing",
                               "true",
                               "union",
                               "unique",
                               "user",
                               "using",
                               "variadic",
                               "verbose",
                               "when",
                               "where",
                               "window",
                               "with"};
  return s;
}

const QString kQuebra = QStringLiteral("\r\n");

QString listaColunas(const QStringList& nomes) {
  QStringList out;
  for (const QString& n : nomes) out << nomeSql(n);
  return out.join(QStringLiteral(", "));
}

QString listaColunas(const TCampos& campos) {
  QStringList nomes;
  for (TCampo* c : campos) nomes << c->getNome();
  return listaColunas(nomes);
}

QStringList partesColunas(const QStringList& nomes) {
  QStringList out;
  for (const QString& n : nomes) out << n.toLower();
  return out;
}

QString defaultData(const QString& valor) {
  // Written with or without blanks inside: "trunc( sysdate )".
  QString v;
  for (const QChar ch : valor)
    if (!ch.isSpace()) v += ch.toLower();
  if (v == QLatin1String("sysdate")) return QStringLiteral("localtimestamp(0)");
  if (v == QLatin1String("trunc(sysdate)")) return QStringLiteral("current_date");
  return valor;
}

}  // namespace

QString nomeSql(const QString& nome) {
  const QString n = nome.toLower();
  return reservadas().contains(n) ? QChar('"') + n + QChar('"') : n;
}

QString nomeDeterministico(const QString& prefixo, const QStringList& partes) {
  const QString nome = (QStringList{prefixo} + partes).join('_').toLower();
  if (nome.size() <= 63) return nome;
  const QByteArray hash = QCryptographicHash::hash(nome.toUtf8(), QCryptographicHash::Md5).toHex().left(8);
  return nome.left(54) + '_' + QString::fromLatin1(hash);
}

QString tipoSql(const TCampo& campo) {
  switch (campo.getTipo()) {
    case tcChar:
      return QStringLiteral("char(%1)").arg(campo.getTamanho());
    case tcVarchar:
      return QStringLiteral("varchar(%1)").arg(campo.getTamanho());
    case tcText:
    case tcLongText:
      return QStringLiteral("text");
    case tcInt:
    case tcAutoInt:
      return QStringLiteral("bigint");
    case tcLongInt:
    case tcAutoLongInt:
      return QStringLiteral("numeric(38)");
    case tcTime:
      return QStringLiteral("timestamp(6)");
    case tcTimeStamp:
      return QStringLiteral("timestamp(%1)").arg(std::clamp(campo.getTamanho(), 0, 6));
    case tcBlob:
    case tcLongBlob:
      return QStringLiteral("bytea");
    case tcDecimal:
      return QStringLiteral("numeric(%1,%2)").arg(campo.getTamanho()).arg(campo.getPrecisao());
    case tcDate:
      return QStringLiteral("oracle.date");
  }
  return {};
}

QString defaultSql(const TCampo& campo) {
  const QString valor = campo.getDefault();
  if (valor.isEmpty()) return {};
  switch (campo.getTipo()) {
    case tcInt:
    case tcLongInt:
    case tcAutoInt:
    case tcAutoLongInt:
    case tcDecimal:
      return QStringLiteral(" default ") + valor;
    case tcDate:
      return QStringLiteral(" default ") + defaultData(valor);
    case tcTimeStamp: {
      // A quoted 'now' would freeze at creation.
      const QString v = valor.trimmed().toLower();
      if (v == QLatin1String("now") || v == QLatin1String("current_timestamp"))
        return QStringLiteral(" default localtimestamp");
      return QStringLiteral(" default ") + sqlLiteral(valor);
    }
    default:
      return QStringLiteral(" default ") + sqlLiteral(valor);
  }
}

QString colunaSql(const TCampo& campo) {
  QString out = nomeSql(campo.getNome()) + ' ' + tipoSql(campo) + defaultSql(campo);
  if (!campo.isNull()) out += QStringLiteral(" not null");
  return out;
}

QString nomeSequence(const TTabela& tabela) {
  if (!tabela.hasIncrementalField()) return {};
  QString controle = tabela.getCustomSequenceName().trimmed();
  if (controle.isEmpty()) controle = tabela.getNome();
  return QStringLiteral("sq_") + controle.left(27).toLower();
}

QStringList createTableSql(const TTabela& tabela) {
  QStringList out;
  const QString nome = nomeSql(tabela.getNome());
  const QString sequence = nomeSequence(tabela);
  if (!sequence.isEmpty())
    out << QStringLiteral("create sequence %1 start with 1 increment by 1").arg(sequence);
  QStringList linhas;
  for (TCampo* c : tabela.getCampos()) linhas << QStringLiteral("  ") + colunaSql(*c);
  const TCampos pk = tabela.getPrimaryKey();
  if (!pk.empty())
    linhas << QStringLiteral("  constraint %1 primary key (%2)")
                  .arg(nomeDeterministico(QStringLiteral("pk"), {tabela.getNome()}), listaColunas(pk));
  out << QStringLiteral("create table %1 (").arg(nome) + kQuebra +
             linhas.join(QStringLiteral(",") + kQuebra) + kQuebra + ')';
  out << QStringLiteral("comment on table %1 is %2").arg(nome, sqlLiteral(tabela.getDescricao()));
  for (TCampo* c : tabela.getCampos())
    out << QStringLiteral("comment on column %1.%2 is %3")
               .arg(nome, nomeSql(c->getNome()), sqlLiteral(c->getDescricao()));
  if (!sequence.isEmpty()) {
    // Fills the key when the insert leaves it null, as the empty text binds.
    const QString campo = nomeSql(tabela.getIncrementalField()->getNome());
    const QString gatilho = QStringLiteral("tr_") + sequence.mid(3);
    out << QStringLiteral("create or replace function %1_fn() returns trigger language plpgsql as %2")
               .arg(gatilho, dollarQuoted(QStringLiteral(" begin new.%1 := nextval(%2); return new; end; ")
                                              .arg(campo, sqlLiteral(sequence))));
    out << QStringLiteral(
               "create or replace trigger %1 before insert on %2 for each row when (new.%3 is null) "
               "execute function %1_fn()")
               .arg(gatilho, nome, campo);
  }
  return out;
}

QStringList foreignKeySql(const TTabela& tabela) {
  QStringList out;
  const QString nome = nomeSql(tabela.getNome());
  auto regra = [](TFK fk) {
    return fk == tfCascade ? QStringLiteral("cascade") : QStringLiteral("restrict");
  };
  for (const TForeignKey& fk : tabela.getForeignKeys()) {
    const QStringList partes = QStringList{tabela.getNome()} + partesColunas(fk.Campos);
    out << QStringLiteral(
               "alter table %1 add constraint %2 foreign key (%3) references %4 (%5) on delete %6 on update "
               "%7")
               .arg(nome, nomeDeterministico(QStringLiteral("fk"), partes), listaColunas(fk.Campos),
                    nomeSql(fk.Referencia.Tabela->getNome()), listaColunas(fk.Referencia.Campos),
                    regra(fk.onDelete), regra(fk.onUpdate));
    if (fk.MakeIndex)
      out << QStringLiteral("create index if not exists %1 on %2 (%3)")
                 .arg(nomeDeterministico(QStringLiteral("ifk"), partes), nome, listaColunas(fk.Campos));
  }
  return out;
}

QString indexSql(const TTabela& tabela, const TIndex& indice) {
  const QStringList partes = QStringList{tabela.getNome()} + partesColunas(indice.Campos);
  // Named indexes keep their name within the table: the same name may serve two tables.
  const QString nomeIndice =
      indice.nome.isEmpty()
          ? nomeDeterministico(indice.Unico ? QStringLiteral("uk") : QStringLiteral("idx"), partes)
          : nomeDeterministico(QStringLiteral("idx"), {tabela.getNome(), indice.nome});
  QString out = QStringLiteral("create %1index %2 on %3 (%4)")
                    .arg(indice.Unico ? QStringLiteral("unique ") : QString(), nomeIndice,
                         nomeSql(tabela.getNome()), listaColunas(indice.Campos));
  if (!indice.Unico) return out;
  const TCampos campos = tabela.getCampos(indice.Campos);
  bool nulavel = false;
  for (TCampo* c : campos) nulavel = nulavel || c->isNull();
  if (campos.size() < 2 || !nulavel) return out;
  // A row is a duplicate when its non-null values repeat; rows whose key is all null are left out.
  QStringList algum;
  for (TCampo* c : campos) algum << nomeSql(c->getNome()) + QStringLiteral(" is not null");
  return out + QStringLiteral(" nulls not distinct where (") + algum.join(QStringLiteral(" or ")) + ')';
}

QStringList indexSql(const TTabela& tabela) {
  QStringList out;
  for (const TIndex& i : tabela.getIndexes()) out << indexSql(tabela, i);
  return out;
}

QString viewSql(const TView& view) {
  QStringList campos;
  for (const TFieldExp& g : view.getFields()) {
    for (IField* f : g.fields) {
      auto* expr = dynamic_cast<TFieldExpression*>(f);
      QString texto = expr ? expr->getNome(true) : nomeSql(f->getNome(true));
      if (!g.table.alias.isEmpty()) texto = g.table.alias + '.' + texto;
      if (expr && expr->getAlias() != expr->getNome(true)) texto += ' ' + expr->getAlias();
      campos << texto;
    }
  }
  const QString lista = campos.join(QStringLiteral(", "));
  QString out =
      QStringLiteral("create or replace view %1 as select %2 from ").arg(nomeSql(view.getNome()), lista);
  if (view.getTable())
    out += nomeSql(view.getTable()->getNome()) + ' ' + view.getAlias();
  else if (view.getBuilder())
    out += '(' + view.getBuilder()->getInstruction() + ") " + view.getAliasBuilder();
  for (const TUnion& u : view.getUnions()) {
    QStringList uc;
    for (const TFieldExp& g : view.getFields())
      for (IField* f : g.fields) uc << u.union_.alias + '.' + nomeSql(f->getNome(true));
    out += QStringLiteral(" union select ") + uc.join(QStringLiteral(", ")) + QStringLiteral(" from ") +
           nomeSql(u.union_.table->getNome()) + ' ' + u.union_.alias;
  }
  for (const TJoin& j : view.getJoins()) {
    const QString fonte =
        j.builderInstruction.isEmpty() ? nomeSql(j.join.table->getNome()) : '(' + j.builderInstruction + ')';
    out += QStringLiteral(" left join %1 %2 on %3").arg(fonte, j.join.alias, j.condition);
  }
  if (!view.getWhere().trimmed().isEmpty()) out += QStringLiteral(" where ") + view.getWhere().trimmed();
  if (!view.getGroupBy().trimmed().isEmpty())
    out += QStringLiteral(" group by ") + view.getGroupBy().trimmed();
  return out;
}

}  // namespace kelpo::core

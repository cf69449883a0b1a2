#include "core/sync/TDBPostgresAnalyser.h"

#include "core/sync/CatalogoPostgres.h"

#include "core/dictionary/SqlLiteral.h"
#include "core/dictionary/TabelaDdl.h"
#include "platform/db/Connection.h"

#include <QRegularExpression>
#include <QThread>
#include <algorithm>

namespace kelpo::core {

using namespace catalogo;

namespace {

enum TFieldModify { fmAdd = 1, fmType = 2, fmDefault = 4, fmNull = 8 };

bool ehInteiro(const QString& tipo) {
  return tipo == QLatin1String("int2") || tipo == QLatin1String("int4") || tipo == QLatin1String("int8");
}

// The catalogue's type name for a dictionary column type.
QString tipoEsperado(TTipo t) {
  switch (t) {
    case tcChar:
      return QStringLiteral("bpchar");
    case tcVarchar:
      return QStringLiteral("varchar");
    case tcText:
    case tcLongText:
      return QStringLiteral("text");
    case tcInt:
    case tcAutoInt:
      return QStringLiteral("int8");
    case tcLongInt:
    case tcAutoLongInt:
    case tcDecimal:
      return QStringLiteral("numeric");
    case tcTime:
    case tcTimeStamp:
      return QStringLiteral("timestamp");
    case tcBlob:
    case tcLongBlob:
      return QStringLiteral("bytea");
    case tcDate:
      return QStringLiteral("oracle.date");
  }
  return {};
}

// A default expression as the catalogue prints it, without its casts and
// brackets, so that it compares with the dictionary's.
QString normalizarPadrao(QString s) {
  static const QRegularExpression cast(QStringLiteral("::[a-z_ .\"0-9]+(\\([0-9, ]*\\))?(\\[\\])?$"));
  s = s.trimmed();
  for (;;) {
    const QString antes = s;
    s.remove(cast);
    s = s.trimmed();
    if (s.startsWith('(') && s.endsWith(')')) s = s.mid(1, s.size() - 2).trimmed();
    if (s == antes) break;
  }
  if (!s.startsWith('\'')) s = s.toLower();
  return s;
}

bool ehNumero(TTipo t) {
  return t == tcInt || t == tcLongInt || t == tcAutoInt || t == tcAutoLongInt || t == tcDecimal;
}

bool mesmoPadrao(const TCampo& campo, const QString& banco) {
  QString esperado = defaultSql(campo).trimmed();
  esperado = normalizarPadrao(esperado.mid(QStringLiteral("default ").size()));
  QString atual = normalizarPadrao(banco);
  if (ehNumero(campo.getTipo())) {
    auto numero = [](QString v) {
      if (v.startsWith('\'') && v.endsWith('\'')) v = v.mid(1, v.size() - 2);
      bool ok = false;
      const double d = v.toDouble(&ok);
      return ok ? std::optional<double>(d) : std::nullopt;
    };
    const auto a = numero(esperado), b = numero(atual);
    if (a && b) return *a == *b;
  }
  return esperado == atual;
}

bool ehPadraoAgora(const QString& banco) {
  const QString v = normalizarPadrao(banco);
  return v.startsWith(QLatin1String("localtimestamp")) || v.startsWith(QLatin1String("now()")) ||
         v.startsWith(QLatin1String("current_timestamp")) || v == QLatin1String("sysdate");
}

bool naChavePrimaria(const TTabela& t, const TCampo& c) {
  const TCampos& pk = t.getPrimaryKey();
  return std::find(pk.begin(), pk.end(), &c) != pk.end();
}

}  // namespace

QStringList TDBPostgresAnalyser::getTableSchema(const QString& nome) {
  QString sql = QStringLiteral("select lower(c.relname) from pg_class c where c.relnamespace = ") + kEsquema;
  db::Params p;
  if (nome.isEmpty()) {
    sql += QStringLiteral(" and c.relkind in ('r', 'p', 'v', 'm')");
  } else {
    sql += QStringLiteral(" and c.relkind in ('r', 'p') and c.relname = :nome");
    p = db::Params{{QStringLiteral("nome"), lower(nome)}};
  }
  QStringList out;
  for (const db::Row& r : fConexao->Query(sql, p).rows) out << r.at(0).toString();
  return out;
}

bool TDBPostgresAnalyser::tableExists(const QString& nome) {
  if (nome.trimmed().isEmpty()) return false;
  return !getTableSchema(nome).isEmpty();
}

bool TDBPostgresAnalyser::TriggerExiste(const QString& nome) {
  if (nome.trimmed().isEmpty()) return false;
  return !fConexao
              ->Query(
                  QStringLiteral("select 1 from pg_trigger g join pg_class c on c.oid = g.tgrelid where not "
                                 "g.tgisinternal and g.tgname = :nome and c.relnamespace = ") +
                      kEsquema,
                  db::Params{{QStringLiteral("nome"), lower(nome)}})
              .rows.empty();
}

void TDBPostgresAnalyser::carregarConsultas() {
  const int parte = qRound(progresso().maximo() * 0.05);
  progresso().setMaximo(progresso().maximo() + parte);
  const bool unica = singleTable();
  const QString restricao = unica ? QStringLiteral(" and c.relname = :tabela") : QString();
  const db::Params p =
      unica ? db::Params{{QStringLiteral("tabela"), lower(tabelaUnica->getNome())}} : db::Params{};

  colunas_.clear();
  const db::ResultSet cols = fConexao->Query(
      QStringLiteral(
          "select lower(c.relname) || '.' || lower(a.attname), case when tn.nspname = 'oracle' then "
          "'oracle.' || t.typname else t.typname end, a.atttypmod, not a.attnotnull, "
          "coalesce(pg_get_expr(d.adbin, d.adrelid), '') from pg_attribute a join pg_class c on c.oid = "
          "a.attrelid join pg_type t on t.oid = a.atttypid join pg_namespace tn on tn.oid = "
          "t.typnamespace left join pg_attrdef d on d.adrelid = a.attrelid and d.adnum = a.attnum "
          "where a.attnum > 0 and not a.attisdropped and c.relkind in ('r', 'p') and c.relnamespace = ") +
          kEsquema + restricao,
      p);
  for (const db::Row& r : cols.rows) {
    Coluna c;
    c.tipo = r.at(1).toString();
    const int mod = int(r.at(2).toInt64());
    if ((c.tipo == QLatin1String("varchar") || c.tipo == QLatin1String("bpchar")) && mod >= 4)
      c.tamanho = mod - 4;
    if (c.tipo == QLatin1String("numeric") && mod >= 4) {
      c.precisao = ((mod - 4) >> 16) & 0xffff;
      c.escala = (mod - 4) & 0xffff;
    }
    if (c.tipo == QLatin1String("timestamp")) c.tamanho = mod < 0 ? 6 : mod;
    c.nulo = r.at(3).toBool();
    c.padrao = r.at(4).toString();
    colunas_.insert(r.at(0).toString(), c);
  }
  progresso().passo();

  triggers_.clear();
  assinaturasTriggers_.clear();
  for (const db::Row& r :
       fConexao
           ->Query(QStringLiteral(
                       "select lower(g.tgname), lower(c.relname), obj_description(g.oid, 'pg_trigger') "
                       "from pg_trigger g join pg_class c on c.oid = g.tgrelid "
                       "where not g.tgisinternal and c.relnamespace = ") +
                       kEsquema + restricao,
                   p)
           .rows) {
    triggers_.insert(r.at(0).toString());
    if (!r.at(2).isNull())
      assinaturasTriggers_.insert(r.at(1).toString() + "." + r.at(0).toString(), r.at(2).toString());
  }
  sequences_.clear();
  for (const db::Row& r :
       fConexao
           ->Query(QStringLiteral("select lower(c.relname) from pg_class c where c.relkind = "
                                  "'S' and c.relnamespace = ") +
                   kEsquema)
           .rows)
    sequences_.insert(r.at(0).toString());
  progresso().passo();

  carregarIndices();

  checks_.clear();
  pks_.clear();
  fks_.clear();
  const QString colunasDe = QStringLiteral(
      "array_to_string(array(select lower(a.attname) from unnest(%1) with ordinality x(n, o) join "
      "pg_attribute a "
      "on a.attrelid = %2 and a.attnum = x.n order by x.o), ',')");
  const db::ResultSet cons = fConexao->Query(
      QStringLiteral(
          "select k.contype::text, lower(c.relname), k.conname, %1, coalesce(lower(r.relname), ''), "
          "coalesce(%2, ''), k.confdeltype::text from pg_constraint k join pg_class c on c.oid = "
          "k.conrelid left join pg_class r on r.oid = k.confrelid where k.contype in ('c', 'p', "
          "'f') and c.relnamespace = ")
              .arg(colunasDe.arg(QStringLiteral("k.conkey"), QStringLiteral("k.conrelid")),
                   colunasDe.arg(QStringLiteral("k.confkey"), QStringLiteral("k.confrelid"))) +
          kEsquema + restricao + QStringLiteral(" order by c.relname, k.conname"),
      p);
  for (const db::Row& r : cons.rows) {
    const QString tipo = r.at(0).toString();
    const QString tabela = r.at(1).toString();
    if (tipo == QLatin1String("c")) {
      checks_.insert(tabela + "." + r.at(2).toString().toLower(), r.at(2).toString());
    } else if (tipo == QLatin1String("p")) {
      pks_.insert(tabela, {r.at(2).toString(), r.at(3).toString().split(',')});
    } else {
      // Restrict and no action differ only in when the check runs.
      const QString regra =
          r.at(6).toString() == QLatin1String("c") ? QStringLiteral("cascade") : QStringLiteral("no action");
      const QString texto = QStringLiteral("(%1) references %2(%3)")
                                .arg(r.at(3).toString(), r.at(4).toString(), r.at(5).toString());
      fks_[tabela].insert(texto, {regra, r.at(2).toString()});
    }
  }
  progresso().passo();
  dynIndexes_.clear();
}

void TDBPostgresAnalyser::carregarIndices() {
  indices_.clear();
  const bool unica = singleTable();
  const db::ResultSet r = fConexao->Query(
      QStringLiteral(
          "select lower(t.relname), lower(i.relname), array_to_string(array(select lower(a.attname) "
          "from unnest(ix.indkey) with ordinality k(n, o) join pg_attribute a on a.attrelid = t.oid and "
          "a.attnum = k.n order by k.o), ','), exists(select 1 from pg_constraint k where k.conindid = "
          "ix.indexrelid and k.contype in ('u', 'p')) from pg_index ix join pg_class t on t.oid = "
          "ix.indrelid join pg_class i on i.oid = ix.indexrelid where t.relnamespace = ") +
          kEsquema + (unica ? QStringLiteral(" and t.relname = :tabela") : QString()),
      unica ? db::Params{{QStringLiteral("tabela"), lower(tabelaUnica->getNome())}} : db::Params{});
  for (const db::Row& row : r.rows)
    indices_.insert(row.at(0).toString(), {row.at(1).toString(), row.at(2).toString(), row.at(3).toBool()});
}

void TDBPostgresAnalyser::liberarConsultas() {
  colunas_.clear();
  triggers_.clear();
  assinaturasTriggers_.clear();
  sequences_.clear();
  checks_.clear();
  indices_.clear();
  pks_.clear();
  fks_.clear();
  dynIndexes_.clear();
}

void TDBPostgresAnalyser::desativarTriggers(TTabela& tabela) {
  tiggerList_.clear();
  tabelaTriggers_ = nomeSql(tabela.getNome());
  for (const db::Row& r :
       fConexao
           ->Query(
               QStringLiteral("select g.tgname from pg_trigger g join pg_class c on c.oid = g.tgrelid where "
                              "not g.tgisinternal and g.tgenabled <> 'D' and c.relname = :tabela and "
                              "c.relnamespace = ") +
                   kEsquema,
               db::Params{{QStringLiteral("tabela"), lower(tabela.getNome())}})
           .rows)
    tiggerList_ << r.at(0).toString();
  for (const QString& t : tiggerList_)
    executar(QStringLiteral("alter table %1 disable trigger %2").arg(tabelaTriggers_, t));
  fTriggersDesativadas = true;
}

void TDBPostgresAnalyser::reativarTriggers(TTabela*) {
  fTriggersDesativadas = false;
  for (const QString& t : tiggerList_)
    executar(QStringLiteral("alter table %1 enable trigger %2").arg(tabelaTriggers_, t));
}

void TDBPostgresAnalyser::createTable(TTabela& tabela) {
  const QString nome = tabela.getNome();
  QStringList sql = createTableSql(tabela);
  // The sequence and its trigger are checked on their own below.
  if (!sql.isEmpty() && sql.first().startsWith(QLatin1String("create sequence"))) sql.removeFirst();
  if (tabela.hasIncrementalField() && sql.size() >= 2) sql.resize(sql.size() - 2);
  fDataObject = QStringLiteral("Criando tabela ") + nome + CR;
  try {
    executar(sql.first());
  } catch (...) {
    relatar(QStringLiteral("Falha na criação da tabela \"%1\".").arg(nome));
    throw;
  }
  for (int i = 1; i < sql.size(); ++i) executar(sql.at(i));
  relatar(QStringLiteral("Criada a tabela \"%1\".").arg(nome));
  if (tabela.hasIncrementalField()) {
    sequenceAnalyser(tabela);
    triggerAnalyserAutoIncrement(tabela);
  }
  CheckAnalyse(tabela);
}

int TDBPostgresAnalyser::diferencas(const TTabela& tabela, const TCampo& campo, const Coluna& atual) const {
  int set = 0;
  const TTipo tipo = campo.getTipo();
  switch (tipo) {
    case tcChar:
    case tcVarchar:
      if (atual.tipo != tipoEsperado(tipo) || atual.tamanho != campo.getTamanho()) set |= fmType;
      break;
    case tcInt:
    case tcAutoInt:
      // Numbers are widened, never narrowed.
      if (atual.tipo == QLatin1String("int2") || atual.tipo == QLatin1String("int4")) set |= fmType;
      break;
    case tcLongInt:
    case tcAutoLongInt:
      if (ehInteiro(atual.tipo) || (atual.precisao && *atual.precisao < 38)) set |= fmType;
      break;
    case tcDecimal:
      if (atual.precisao && (*atual.precisao < campo.getTamanho() || atual.escala < campo.getPrecisao()))
        set |= fmType;
      break;
    case tcTime:
    case tcTimeStamp:
      if (atual.tipo != tipoEsperado(tipo) ||
          atual.tamanho != (tipo == tcTime ? 6 : std::clamp(campo.getTamanho(), 0, 6)))
        set |= fmType;
      break;
    default:
      if (atual.tipo != tipoEsperado(tipo)) set |= fmType;
  }
  // A key column is never null, whatever its declaration says.
  const bool nulo = campo.isNull() && !naChavePrimaria(tabela, campo);
  if (atual.nulo != nulo) set |= fmNull;
  const QString padrao = campo.getDefault();
  if (tipo == tcTimeStamp && (padrao.trimmed().toUpper() == QLatin1String("NOW") ||
                              padrao.trimmed().toLower() == QLatin1String("current_timestamp"))) {
    if (!ehPadraoAgora(atual.padrao)) set |= fmDefault;
  } else if (padrao.isEmpty()) {
    if (!atual.padrao.isEmpty() && normalizarPadrao(atual.padrao) != QLatin1String("null")) set |= fmDefault;
  } else if (atual.padrao.isEmpty() || !mesmoPadrao(campo, atual.padrao)) {
    set |= fmDefault;
  }
  return set;
}

void TDBPostgresAnalyser::tableAnalyse(TTabela& tabela) {
  TDBAnalyser::tableAnalyse(tabela);
  const QString nome = lower(tabela.getNome());
  for (TCampo* campo : tabela.getCampos()) {
    const auto it = colunas_.constFind(nome + '.' + lower(campo->getNome()));
    if (it == colunas_.constEnd()) {
      addField(tabela, *campo);
      continue;
    }
    if (campo->getTipo() == tcAutoInt && tabela.getPrimaryKey().empty())
      tabela.setPrimaryKey(QStringList{campo->getNome()});
    const int set = diferencas(tabela, *campo, *it);
    if (set) alterField(tabela, *campo, *it, set);
  }
  if (tabela.hasIncrementalField()) {
    sequenceAnalyser(tabela);
    triggerAnalyserAutoIncrement(tabela);
  }
  CheckAnalyse(tabela);
}

void TDBPostgresAnalyser::comentarColuna(TTabela& tabela, TCampo& campo) {
  executar(QStringLiteral("comment on column %1.%2 is %3")
               .arg(nomeSql(tabela.getNome()), nomeSql(campo.getNome()), sqlLiteral(campo.getDescricao())));
}

void TDBPostgresAnalyser::addField(TTabela& tabela, TCampo& campo) {
  if (isAutoIncremento(campo.getTipo())) {
    const auto pk = pks_.constFind(lower(tabela.getNome()));
    if (pk != pks_.constEnd()) excluirPrimaryKey(tabela, pk->nome);
  }
  if (!fTriggersDesativadas) desativarTriggers(tabela);
  fDataObject = QStringLiteral("Criando campo ") + campo.getNome().trimmed() + QStringLiteral(" na tabela ") +
                tabela.getNome().trimmed() + CR;
  executar(QStringLiteral("alter table %1 add ").arg(nomeSql(tabela.getNome())) + colunaSql(campo));
  comentarColuna(tabela, campo);
  relatar(QStringLiteral("Adicionado campo \"%1\" na tabela \"%2\".").arg(campo.getNome(), tabela.getNome()));
}

void TDBPostgresAnalyser::alterField(TTabela& tabela, TCampo& campo, const Coluna& atual, int modificar) {
  if (!fTriggersDesativadas) desativarTriggers(tabela);
  fDataObject = QStringLiteral("Alterando campo ") + campo.getNome() + QStringLiteral(" da tabela ") +
                tabela.getNome() + CR;
  const QString col = nomeSql(campo.getNome());
  QStringList partes;
  if (modificar & fmType) {
    QString tipo = tipoSql(campo);
    if (campo.getTipo() == tcDecimal && atual.precisao) {
      // Keeps the integer digits and decimals the column already has.
      const int escala = std::max(atual.escala, campo.getPrecisao());
      const int inteiros = std::max(*atual.precisao - atual.escala, campo.getTamanho() - campo.getPrecisao());
      tipo = QStringLiteral("numeric(%1,%2)").arg(inteiros + escala).arg(escala);
    }
    partes << QStringLiteral("alter column %1 type %2 using %1::%2").arg(col, tipo);
  }
  if (modificar & fmDefault) {
    const QString padrao = defaultSql(campo).trimmed();
    partes << (padrao.isEmpty() ? QStringLiteral("alter column %1 drop default").arg(col)
                                : QStringLiteral("alter column %1 set %2").arg(col, padrao));
  }
  if (modificar & fmNull)
    partes << QStringLiteral("alter column %1 %2 not null")
                  .arg(col, campo.isNull() ? QStringLiteral("drop") : QStringLiteral("set"));
  executar(QStringLiteral("alter table %1 ").arg(nomeSql(tabela.getNome())) +
           partes.join(QStringLiteral(", ")));
  comentarColuna(tabela, campo);
  relatar(QStringLiteral("Alterado campo \"%1\" da tabela \"%2\".").arg(campo.getNome(), tabela.getNome()));
}

void TDBPostgresAnalyser::sequenceAnalyser(TTabela& tabela) {
  const QString sequence = nomeSequence(tabela);
  if (sequence.isEmpty() || sequences_.contains(sequence)) return;
  const QString controle = sequence.mid(3);
  fDataObject =
      QStringLiteral("Criando sequência ") + controle + QStringLiteral(" na tabela ") + tabela.getNome() + CR;
  try {
    executar(QStringLiteral("create sequence if not exists %1 start with 1 increment by 1").arg(sequence));
  } catch (...) {
    relatar(QStringLiteral("Falha na criação da sequence \"sq_%1\".").arg(controle));
    throw;
  }
  sequences_.insert(sequence);
  relatar(QStringLiteral("Criada a sequence \"sq_%1\".").arg(controle));
}

void TDBPostgresAnalyser::triggerAnalyserAutoIncrement(TTabela& tabela) {
  const QString controle = nomeSequence(tabela).mid(3);
  if (controle.isEmpty() || triggers_.contains(QStringLiteral("tr_") + controle)) return;
  const QStringList sql = createTableSql(tabela);
  fDataObject =
      QStringLiteral("Criando trigger ") + controle + QStringLiteral(" na tabela ") + tabela.getNome() + CR;
  try {
    executar(sql.at(sql.size() - 2));
    executar(sql.last());
  } catch (...) {
    relatar(QStringLiteral("Falha na criação da trigger \"tr_%1\".").arg(controle));
    throw;
  }
  triggers_.insert(QStringLiteral("tr_") + controle);
  relatar(QStringLiteral("Criada a trigger \"tr_%1\".").arg(controle));
}

void TDBPostgresAnalyser::CheckAnalyse(TTabela& tabela) {
  // Pick lists are enforced by the program: old check constraints go.
  for (TCampo* c : tabela.getCampos()) {
    if (c->listPutProcedure().isEmpty() || c->getNameCheck().isEmpty()) continue;
    fDataObject = QStringLiteral("Alterando check ") + c->getNameCheck() + QStringLiteral(" em ") +
                  tabela.getNome().trimmed() + "->" + c->getNome() + CR;
    // The server keeps the name folded to lower case, and other tables may
    // declare the same name: only this table's constraint goes, once.
    const QString chave = lower(tabela.getNome()) + "." + c->getNameCheck().toLower();
    const auto it = checks_.constFind(chave);
    if (it == checks_.constEnd()) continue;
    executar(QStringLiteral("alter table %1 drop constraint if exists %2")
                 .arg(nomeSql(tabela.getNome()), nomeSql(it.value())));
    checks_.erase(it);
  }
}

void TDBPostgresAnalyser::soltarViews(const std::vector<TView*>& views) {
  // Column types cannot change under a view, and a view cannot go before
  // the views built on it: drop them all, last declared first.
  for (auto it = views.rbegin(); it != views.rend(); ++it)
    semFalha([&] { executar(QStringLiteral("drop view if exists ") + nomeSql((*it)->getNome())); });
}

}  // namespace kelpo::core

// Keys and indexes of the PostgreSQL synchroniser: primary keys, indexes
// matched by their columns, foreign keys and the indexes they need.
#include "core/dictionary/TabelaDdl.h"
#include "core/sync/CatalogoPostgres.h"
#include "core/sync/TDBPostgresAnalyser.h"
#include "platform/db/Connection.h"

#include <QRegularExpression>

namespace kelpo::core {

using namespace catalogo;

void TDBPostgresAnalyser::primaryKeyAnalyse(TTabela& tabela) {
  const TCampos& pk = tabela.getPrimaryKey();
  if (pk.empty()) return;
  const auto atual = pks_.constFind(lower(tabela.getNome()));
  if (atual != pks_.constEnd()) {
    if (atual->colunas.join(',') == chaveCampos(pk)) return;
    excluirPrimaryKey(tabela, atual->nome);
  }
  criarPrimaryKey(tabela);
}

void TDBPostgresAnalyser::criarPrimaryKey(TTabela& tabela) {
  QStringList campos;
  for (TCampo* c : tabela.getPrimaryKey()) campos << nomeSql(c->getNome());
  fDataObject =
      QStringLiteral("Criando chave primária de ") + tabela.getNome() + '(' + campos.join(',') + ')' + CR;
  executar(QStringLiteral("alter table %1 add constraint %2 primary key (%3)")
               .arg(nomeSql(tabela.getNome()), nomeDeterministico(QStringLiteral("pk"), {tabela.getNome()}),
                    campos.join(',')));
  pks_.insert(lower(tabela.getNome()), {nomeDeterministico(QStringLiteral("pk"), {tabela.getNome()}),
                                        chaveCampos(tabela.getPrimaryKey()).split(',')});
  relatar(QStringLiteral("Definida a chave primária da tabela \"%1\".").arg(tabela.getNome()));
}

void TDBPostgresAnalyser::excluirPrimaryKey(TTabela& tabela, const QString& constraint) {
  const db::ResultSet refs = fConexao->Query(
      QStringLiteral(
          "select c.relname, f.conname from pg_constraint f join pg_class c on c.oid = f.conrelid join "
          "pg_constraint p on p.conindid = f.conindid and p.contype = 'p' join pg_class t on t.oid = "
          "p.conrelid where f.contype = 'f' and p.conname = :nome and t.relname = :tabela and "
          "t.relnamespace = ") +
          kEsquema,
      db::Params{{QStringLiteral("nome"), constraint}, {QStringLiteral("tabela"), lower(tabela.getNome())}});
  for (const db::Row& r : refs.rows) {
    fDataObject = QStringLiteral("Excluindo chave primária ") + r.at(1).toString() +
                  QStringLiteral(" da tabela ") + r.at(0).toString() + CR;
    executar(QStringLiteral("alter table %1 drop constraint %2")
                 .arg(nomeSql(r.at(0).toString()), nomeSql(r.at(1).toString())));
  }
  executar(QStringLiteral("alter table %1 drop constraint %2")
               .arg(nomeSql(tabela.getNome()), nomeSql(constraint)));
  pks_.remove(lower(tabela.getNome()));
  if (!refs.rows.empty()) {
    carregarIndices();
    // The dropped keys come back in the foreign-key pass.
    for (const db::Row& r : refs.rows) {
      auto& mapa = fks_[lower(r.at(0).toString())];
      for (auto it = mapa.begin(); it != mapa.end();)
        it = it->nome == r.at(1).toString() ? mapa.erase(it) : std::next(it);
    }
  }
  relatar(QStringLiteral("Excluída a chave primária da tabela \"%1\".").arg(tabela.getNome()));
}

void TDBPostgresAnalyser::indexAnalyse(TTabela& tabela) {
  if (tabela.getIndexes().empty() && tabela.getDeleteIndexes().empty()) return;
  QHash<QString, Indice> porChave;
  QSet<QString> nomes;
  for (const Indice& i : indices_.values(lower(tabela.getNome()))) {
    porChave.insert(i.colunas, i);
    nomes.insert(i.nome);
  }
  for (const TIndex& i : tabela.getDeleteIndexes()) {
    const auto it = porChave.constFind(chaveCampos(i.Campos));
    if (it == porChave.constEnd()) continue;
    if (i.souConstraint && it->constraint)
      deleteIndexConstraint(tabela, it->nome, it->colunas);
    else
      deleteIndex(tabela, it->nome);
  }
  for (const TIndex& i : tabela.getIndexes())
    if (!porChave.contains(chaveCampos(i.Campos))) createIndex(tabela, i, nomes);
}

void TDBPostgresAnalyser::createIndex(TTabela& tabela, const TIndex& indice, const QSet<QString>& nomes) {
  static const QRegularExpression nomeIndice(QStringLiteral("index (\\S+) on"));
  const QString sql = indexSql(tabela, indice);
  const QString nome = nomeIndice.match(sql).captured(1);
  const QString chave = chaveCampos(indice.Campos);
  // A name taken by an index on other columns is freed first.
  if (nomes.contains(nome)) deleteIndex(tabela, nome);
  fDataObject =
      QStringLiteral("Criando índice ") + chave + QStringLiteral(" na tabela ") + tabela.getNome() + CR;
  executar(sql);
  indices_.insert(lower(tabela.getNome()), {nome, chave, false});
  relatar(QStringLiteral("Criado o índice \"%1\" na tabela \"%2\".").arg(chave, tabela.getNome()));
}

void TDBPostgresAnalyser::deleteIndex(TTabela& tabela, const QString& nome) {
  fDataObject =
      QStringLiteral("Excluindo índice ") + nome + QStringLiteral(" da tabela ") + tabela.getNome() + CR;
  executar(QStringLiteral("drop index if exists ") + nomeSql(nome));
  relatar(QStringLiteral("Excluído o índice \"%1\" na tabela \"%2\".").arg(nome, tabela.getNome()));
}

void TDBPostgresAnalyser::deleteIndexConstraint(TTabela& tabela, const QString& nome, const QString& chave) {
  const db::ResultSet deps = fConexao->Query(
      QStringLiteral(
          "select c.relname, f.conname from pg_constraint f join pg_class c on c.oid = f.conrelid join "
          "pg_class i on i.oid = f.conindid where f.contype = 'f' and i.relname = :nome and "
          "i.relnamespace = ") +
          kEsquema + QStringLiteral(" order by c.relname, f.conname"),
      db::Params{{QStringLiteral("nome"), nome}});
  for (const db::Row& r : deps.rows) {
    const QString texto = QStringLiteral("Excluindo dependência do índice ") + chave +
                          QStringLiteral(" na tabela ") + tabela.getNome();
    fDataObject = texto + CR;
    executar(QStringLiteral("alter table %1 drop constraint %2")
                 .arg(nomeSql(r.at(0).toString()), nomeSql(r.at(1).toString())));
    relatar(texto);
  }
  const QString texto =
      QStringLiteral("Excluindo índice ") + nome + QStringLiteral(" na tabela ") + tabela.getNome();
  fDataObject = texto + CR;
  const bool constraint = !fConexao
                               ->Query(QStringLiteral("select 1 from pg_constraint where conname = :nome and "
                                                      "conrelid = to_regclass(:tabela)"),
                                       db::Params{{QStringLiteral("nome"), nome},
                                                  {QStringLiteral("tabela"), nomeSql(tabela.getNome())}})
                               .rows.empty();
  executar(
      constraint
          ? QStringLiteral("alter table %1 drop constraint %2").arg(nomeSql(tabela.getNome()), nomeSql(nome))
          : QStringLiteral("drop index if exists ") + nomeSql(nome));
  relatar(texto);
}

void TDBPostgresAnalyser::foreignKeysAnalyse(TTabela& tabela) {
  if (tabela.getForeignKeys().empty()) return;
  const QMap<QString, ChaveEstrangeira> existentes = fks_.value(lower(tabela.getNome()));
  for (const TForeignKey& fk : tabela.getForeignKeys()) {
    const QString texto = QStringLiteral("(%1) references %2(%3)")
                              .arg(chaveCampos(fk.Campos), lower(fk.Referencia.Tabela->getNome()),
                                   chaveCampos(fk.Referencia.Campos));
    const QString regra = fk.onDelete == tfCascade ? QStringLiteral("cascade") : QStringLiteral("no action");
    const auto it = existentes.constFind(texto);
    if (it == existentes.constEnd()) {
      criarForeignKey(tabela, fk, texto);
    } else if (it->regra != regra) {
      excluirForeignKey(tabela, it->nome);
      criarForeignKey(tabela, fk, texto);
    }
    if (!fk.MakeIndex) continue;
    const QString campos = chaveCampos(fk.Campos);
    bool coberto = false;
    for (const TIndex& i : tabela.getIndexes())
      for (const QString& c : i.Campos) coberto = coberto || lower(c) == campos;
    if (coberto) continue;
    QStringList partes{tabela.getNome()};
    for (const QString& c : fk.Campos) partes << c.toLower();
    QStringList colunas;
    for (const QString& c : fk.Campos) colunas << nomeSql(c);
    dynIndexes_.push_back({lower(tabela.getNome()), campos,
                           QStringLiteral("create index if not exists %1 on %2 (%3)")
                               .arg(nomeDeterministico(QStringLiteral("ifk"), partes),
                                    nomeSql(tabela.getNome()), colunas.join(", "))});
    incProgressMax();
  }
}

void TDBPostgresAnalyser::criarForeignKey(TTabela& tabela, const TForeignKey& fk, const QString& texto) {
  QStringList partes{tabela.getNome()};
  for (const QString& c : fk.Campos) partes << c.toLower();
  const QString marca =
      QStringLiteral(" add constraint %1 ").arg(nomeDeterministico(QStringLiteral("fk"), partes));
  QString sql;
  for (const QString& s : foreignKeySql(tabela))
    if (s.contains(marca)) sql = s;
  QString descricao = texto.trimmed();
  descricao.replace(descricao.indexOf(QLatin1String("references")), 10, QStringLiteral("para"));
  fDataObject = QStringLiteral("Criando chave estrangeira de ") + tabela.getNome() + descricao + CR;
  executar(sql);
  relatar(QStringLiteral("Criada a chave estrangeira \"%1\" na tabela \"%2\".").arg(texto, tabela.getNome()));
}

void TDBPostgresAnalyser::excluirForeignKey(TTabela& tabela, const QString& constraint) {
  fDataObject = QStringLiteral("Excluindo chave estrangeira ") + constraint + QStringLiteral(" da tabela ") +
                tabela.getNome() + CR;
  executar(QStringLiteral("alter table %1 drop constraint %2")
               .arg(nomeSql(tabela.getNome()), nomeSql(constraint)));
  relatar(QStringLiteral("Excluída a chave estrangeira da tabela \"%1\".").arg(tabela.getNome()));
}

void TDBPostgresAnalyser::UpdateDynIndexes() {
  carregarIndices();
  for (const DynIndex& d : dynIndexes_) {
    bool existe = d.tabela.isEmpty() || d.campos.isEmpty();
    for (const Indice& i : indices_.values(d.tabela))
      existe = existe || i.colunas == d.campos || i.colunas.startsWith(d.campos + ',');
    if (!existe) {
      fDataObject = QStringLiteral("Criando índice dinâmico ") + d.campos + QStringLiteral(" na tabela ") +
                    d.tabela + CR;
      etapa([&] { executar(d.sql); });
      indices_.insert(d.tabela, {QString(), d.campos, false});
      relatar(QStringLiteral("Criado o índice dinâmico \"%1\" na tabela \"%2\".").arg(d.campos, d.tabela));
    }
    passoProgresso();
  }
}

}  // namespace kelpo::core

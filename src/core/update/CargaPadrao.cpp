#include "core/update/CargaPadrao.h"

#include "platform/db/Connection.h"

namespace kelpo::core {

namespace {

QString marcador(int i) {
  return QStringLiteral(":v%1").arg(i);
}

rtl::Variant valor(const QString& texto) {
  return texto.isEmpty() ? rtl::Variant() : rtl::Variant(texto);
}

// The condition on the row's key, its values bound in `params`.
QString condicaoChave(const TCargaPadrao& carga, const QStringList& linha, db::Params& params) {
  QStringList condicoes;
  for (int i = 0; i < carga.colunasChave; ++i) {
    condicoes << QStringLiteral("%1::text = %2").arg(carga.colunas[i], marcador(i));
    params.set(marcador(i).mid(1), linha[i]);
  }
  return condicoes.join(QStringLiteral(" and "));
}

bool linhaExiste(db::Connection& conexao, const TCargaPadrao& carga, const QStringList& linha) {
  db::Params params;
  const QString sql = QStringLiteral("select 1 from %1 where %2 limit 1")
                          .arg(carga.tabela, condicaoChave(carga, linha, params));
  return !conexao.Query(sql, params).rows.empty();
}

// Returns whether a row carried the key.
bool reescreverLinha(db::Connection& conexao, const TCargaPadrao& carga, const QStringList& linha) {
  db::Params params;
  const QString condicao = condicaoChave(carga, linha, params);
  QStringList atribuicoes;
  for (int i = carga.colunasChave; i < carga.colunas.size(); ++i) {
    atribuicoes << QStringLiteral("%1 = %2").arg(carga.colunas[i], marcador(i));
    params.set(marcador(i).mid(1), valor(linha.value(i)));
  }
  const QString sql = QStringLiteral("update %1 set %2 where %3 returning 1")
                          .arg(carga.tabela, atribuicoes.join(u','), condicao);
  return !conexao.Query(sql, params).rows.empty();
}

}  // namespace

bool tabelaExiste(db::Connection& conexao, const QString& tabela) {
  return conexao
      .Query(
          QStringLiteral("select to_regclass(quote_ident(current_schema()) || '.' || quote_ident(lower(:t))) "
                         "is not null"),
          {{QStringLiteral("t"), tabela}})
      .rows.at(0)
      .at(0)
      .toBool();
}

bool colunaExiste(db::Connection& conexao, const QString& tabela, const QString& coluna) {
  return !conexao
              .Query(QStringLiteral(
                         "select 1 from pg_catalog.pg_attribute a join pg_catalog.pg_class c "
                         "on c.oid = a.attrelid where c.relnamespace = current_schema()::regnamespace "
                         "and c.relname = lower(:t) and a.attname = lower(:c) and a.attnum > 0 "
                         "and not a.attisdropped"),
                     {{QStringLiteral("t"), tabela}, {QStringLiteral("c"), coluna}})
              .rows.empty();
}

int contarLinhas(db::Connection& conexao, const QString& tabela) {
  return int(conexao.Query(QStringLiteral("select count(*) from %1").arg(tabela)).rows.at(0).at(0).toInt64());
}

int carregarPadrao(db::Connection& conexao, const TCargaPadrao& carga) {
  if (!tabelaExiste(conexao, carga.tabela)) return 0;
  if (carga.modo == TModoCarga::seVazia && contarLinhas(conexao, carga.tabela) > 0) return 0;
  QStringList marcadores;
  for (int i = 0; i < carga.colunas.size(); ++i) marcadores << marcador(i);
  const QString insert = QStringLiteral("insert into %1 (%2) values (%3)")
                             .arg(carga.tabela, carga.colunas.join(u','), marcadores.join(u','));
  int escritas = 0;
  for (const QStringList& linha : carga.linhas) {
    if (carga.modo == TModoCarga::chavesAusentes && linhaExiste(conexao, carga, linha)) continue;
    if (carga.modo == TModoCarga::reescreverChaves && reescreverLinha(conexao, carga, linha)) continue;
    db::Params params;
    for (int i = 0; i < carga.colunas.size(); ++i) params.set(marcador(i).mid(1), valor(linha.value(i)));
    conexao.Execute(insert, params);
    ++escritas;
  }
  return escritas;
}

}  // namespace kelpo::core

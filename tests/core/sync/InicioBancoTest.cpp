// The desktop program's start on its database: an empty schema is built
// whole on the first connection, a built one is left as it is, and every
// session, background threads' included, gets its temporary tables.
#include "core/base/Ganchos.h"
#include "core/base/uExceptions.h"
#include "core/db/Connection.h"
#include "core/db/SafeConnection.h"
#include "core/dictionary/DicionarioPublicado.h"
#include "core/dictionary/DictionaryKeyProvider.h"
#include "core/dictionary/TabelaDdl.h"
#include "core/history/uTabelasHistoricas.h"
#include "core/schema/EstruturaTorvik.h"
#include "core/schema/ManutencaoLog.h"
#include "core/sync/InicioBanco.h"
#include "fixtures/ConfigEsquema.h"
#include "fixtures/PrimeiroInicioTeste.h"
#include "fixtures/QStringPrinter.h"
#include "fixtures/TestDatabase.h"
#include "platform/db/Connection.h"
#include "platform/db/KeyProvider.h"
#include "platform/db/SqlQuote.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QSet>
#include <thread>

namespace kelpo::core {
namespace {

class InicioBanco : public test::PrimeiroInicioTeste {
 protected:
  // Names of one kind of object of the schema, lower-cased.
  QSet<QString> nomes(const QString& sql) {
    QSet<QString> out;
    for (const db::Row& r : banco.connection().Query(sql).rows) out.insert(r.at(0).toString().toLower());
    return out;
  }
  QSet<QString> relacoes(const char* tipos) {
    return nomes(QStringLiteral(
                     "select c.relname from pg_class c where c.relnamespace = current_schema()::regnamespace "
                     "and c.relkind = any(string_to_array('%1', ',')::char[])")
                     .arg(QLatin1String(tipos)));
  }
  // Every object of the schema with its identity, and the routines with
  // their bodies, the packages' included: a rebuilt or rewritten one shows.
  QString retrato() {
    return test::queryText(banco.connection(), QStringLiteral(R"(
select (select string_agg(concat(c.oid, c.relname, c.relkind), ',' order by c.oid)
          from pg_class c where c.relnamespace = current_schema()::regnamespace),
       (select string_agg(t.oid::text, ',' order by t.oid)
          from pg_trigger t join pg_class c on c.oid = t.tgrelid
         where c.relnamespace = current_schema()::regnamespace),
       (select string_agg(k.oid::text, ',' order by k.oid)
          from pg_constraint k where k.connamespace = current_schema()::regnamespace),
       (select string_agg(concat(p.oid, p.proname, md5(p.prosrc)), ',' order by p.oid)
          from pg_proc p join pg_namespace n on n.oid = p.pronamespace
         where n.oid = current_schema()::regnamespace or n.nspname like 'pck\_kelpo\_%'),
       (select count(*) from pg_attribute a join pg_class c on c.oid = a.attrelid
         where c.relnamespace = current_schema()::regnamespace and a.attnum > 0 and not a.attisdropped))"));
  }
  static bool temTabelasTemporarias(db::Connection& c, const TDatabase& dic) {
    for (TTabela* t : dic.getTabelas())
      if (t->getTabelaTemporaria() && c.Query(QStringLiteral("select to_regclass('pg_temp.' || :t) is null"),
                                              {{"t", nomeSql(t->getNome())}})
                                          .rows.at(0)
                                          .at(0)
                                          .toBool())
        return false;
    return true;
  }
};

TEST_F(InicioBanco, AnEmptySchemaIsBuiltWholeOnTheFirstConnectionAndLeftAloneAfterwards) {
  iniciar();
  ASSERT_FALSE(HasFatalFailure());
  const std::shared_ptr<const TDatabase> publicado = dicionarioPublicado();
  ASSERT_TRUE(publicado);
  const TDatabase& dic = *publicado;
  EXPECT_EQ(Conexao, &conexao);
  EXPECT_NE(dynamic_cast<DictionaryKeyProvider*>(&db::GetKeyProvider()), nullptr);

  const QSet<QString> tabelas = relacoes("r,p");
  const QSet<QString> views = relacoes("v");
  const QSet<QString> sequences = relacoes("S");
  const QSet<QString> triggers = nomes(QStringLiteral(
      "select t.tgname from pg_trigger t join pg_class c on c.oid = t.tgrelid where c.relnamespace = "
      "current_schema()::regnamespace and not t.tgisinternal"));
  int logadas = 0;
  for (TTabela* t : dic.getTabelas()) {
    SCOPED_TRACE(t->getNome().toStdString());
    EXPECT_TRUE(tabelas.contains(nomeSql(t->getNome()))) << "table";
    EXPECT_TRUE(inicio.ocorrencias.contains(QStringLiteral("Criada a tabela \"%1\".").arg(t->getNome())));
    if (!nomeSequence(*t).isEmpty())
      EXPECT_TRUE(sequences.contains(nomeSequence(*t).toLower())) << "sequence";
    if (!t->temTriggerLog()) continue;
    ++logadas;
    EXPECT_TRUE(triggers.contains(TManutencaoLog::formatTriggerNome(t->getTriggerLog()).toLower()))
        << "audit";
  }
  EXPECT_GT(logadas, 50);
  for (TView* v : dic.getViews()) EXPECT_TRUE(views.contains(nomeSql(v->getNome()))) << v->getNome();
  ASSERT_FALSE(dic.getTriggers().empty());
  for (TTrigger* t : dic.getTriggers())
    EXPECT_TRUE(triggers.contains(t->getNomeTrigger().toLower())) << t->getNomeTrigger();
  EXPECT_TRUE(temTabelasTemporarias(*conexao.getConnection(), dic));
  EXPECT_TRUE(QFile::exists(opcoes.pastaLogs));
  // The functions generated code calls in place of current_date and of time-of-day arithmetic.
  EXPECT_EQ(
      test::queryText(banco.connection(),
                      "select kelpo_hoje() = current_date, kelpo_duracao_texto(kelpo_duracao('26:30'))"),
      "True,26:30");

  // Each register of the history catalogue that is declared has its monthly
  // copy, and the competence's question finds the first one.
  int copias = 0;
  for (const TTabelaHistorica& h : dbHistorico().tabelas) {
    if (!dic.getTabela(h.tabelaOriginal)) continue;
    ++copias;
    EXPECT_TRUE(tabelas.contains(h.tabelaHistorica.toLower())) << h.tabelaHistorica;
  }
  EXPECT_GE(copias, 10);
  EXPECT_EQ(
      test::queryText(banco.connection(), QStringLiteral("select count(*) from %1 where hist_ano = 2024")
                                              .arg(db::quoteName(primeiraTabelaHistorica()))),
      "0");

  // The next start finds the schema built: nothing runs, nothing changes.
  const QString antes = retrato();
  TConnection outra;
  const TResultadoInicio segundo = iniciarBanco(outra, opcoes);
  EXPECT_FALSE(segundo.primeiroInicio);
  EXPECT_FALSE(segundo.erro);
  EXPECT_EQ(segundo.ocorrencias.join('\n'), QString());
  EXPECT_EQ(retrato(), antes);
  EXPECT_TRUE(temTabelasTemporarias(*outra.getConnection(), *dicionarioPublicado()));
}

TEST_F(InicioBanco, EveryNewSessionGetsItsTemporaryTables) {
  iniciar();
  ASSERT_FALSE(HasFatalFailure());
  const std::shared_ptr<const TDatabase> publicado = dicionarioPublicado();
  ASSERT_TRUE(publicado);
  const TDatabase& dic = *publicado;

  bool naThread = false;
  std::thread trabalho([&] {
    std::unique_ptr<db::Connection> propria = conexao.novaSessao();
    naThread = propria && temTabelasTemporarias(*propria, dic);
  });
  trabalho.join();
  EXPECT_TRUE(naThread);

  const int dono = 0;
  TSafeConnection* segura = TSafeConnection::GetInstance(&dono);
  ASSERT_TRUE(segura->connected());
  EXPECT_TRUE(temTabelasTemporarias(*segura->connection(), dic));
  TSafeConnection::ReleaseInstance(&dono);

  // The names resolve to each session's own table, never the shared one.
  TTabela* temporaria = nullptr;
  for (TTabela* t : dic.getTabelas())
    if (t->getTabelaTemporaria()) temporaria = t;
  ASSERT_NE(temporaria, nullptr);
  std::unique_ptr<db::Connection> outra = conexao.novaSessao();
  auto tabelaDaSessao = [&](db::Connection& c) {
    return c
        .Query(QStringLiteral("select concat(c.oid, ' ', n.nspname) from pg_class c join pg_namespace n on "
                              "n.oid = c.relnamespace where c.oid = to_regclass(:t)"),
               {{"t", nomeSql(temporaria->getNome())}})
        .rows.at(0)
        .at(0)
        .toString();
  };
  const QString minha = tabelaDaSessao(*conexao.getConnection());
  EXPECT_TRUE(minha.contains(" pg_temp")) << minha;
  EXPECT_NE(minha, tabelaDaSessao(*outra));
}

TEST_F(InicioBanco, WithoutAConfiguredDatabaseTheStartFailsClearly) {
  QFile f(qEnvironmentVariable("KELPO_CONFIG"));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("[DATABASE]\r\n");
  f.close();
  try {
    iniciarBanco(conexao, opcoes);
    FAIL();
  } catch (const EConnectionException& e) {
    EXPECT_TRUE(e.Message().startsWith("Nenhum banco de dados configurado em ")) << e.Message();
  }
}

}  // namespace
}  // namespace kelpo::core

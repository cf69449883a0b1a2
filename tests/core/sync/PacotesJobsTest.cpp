// Rule packages that do not compile are reported in the logs without
// stopping the others; scheduler jobs reach the database's scheduler.
#include "core/sync/TDBPostgresAnalyser.h"
#include "fixtures/QStringPrinter.h"
#include "fixtures/ScratchSchemaTest.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

namespace kelpo::core {
namespace {

QString unico(const char* prefixo) {
  return QStringLiteral("%1%2")
      .arg(QString::fromLatin1(prefixo))
      .arg(QRandomGenerator::global()->bounded(1000000));
}

std::unique_ptr<TPackage> pacote(const QString& nome, const QString& corpo) {
  auto p = std::make_unique<TPackage>(nome);
  auto* f = p->AddFunction(std::make_unique<TStoredFunction>("valor"), vPublic);
  f->setReturnType("integer");
  f->addSQL(corpo);
  return p;
}

QString ler(const QString& caminho) {
  QFile f(caminho);
  return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

TEST(Pacotes, AFailingPackageIsLoggedAndTheOthersInstall) {
  // Packages are schemas of the database: a database of its own.
  test::ScratchDatabase banco;
  db::Connection& c = banco.connection();
  QTemporaryDir pasta;
  const QString bom = "bom", sintaxe = "sintaxe", tabela = "tabela";
  TDatabase dic;
  TDBPostgresAnalyser analisador(c, &dic);
  analisador.setPastaLogs(pasta.path());
  QFile antigo(QDir(pasta.path()).filePath("pck_compile.log"));
  ASSERT_TRUE(antigo.open(QIODevice::WriteOnly));
  antigo.write("execucao anterior\r\n");
  antigo.close();
  analisador.setPackagesESocial([&] {
    std::vector<std::unique_ptr<TPackage>> out;
    out.push_back(pacote(bom, "return 7;"));
    out.push_back(pacote(sintaxe, "return 7 +;"));
    out.push_back(pacote(tabela, "return (select count(*) from tabela_inexistente);"));
    return out;
  });
  analisador.analyse(false, false);

  ASSERT_TRUE(analisador.isErrorAnalyse());
  EXPECT_EQ(analisador.getErrorMessage(), "Instalando pacote pck_kelpo_" + tabela +
                                              "\rErro: Não foi possivel atualizar os pacotes de regras do "
                                              "eSocial. Por favor entre em contato com "
                                              "a equipe de suporte para maiores informações.");
  EXPECT_EQ(c.Query(QStringLiteral("select pck_kelpo_%1.valor()").arg(bom)).rows.at(0).at(0).toInt64(), 7);

  const QString compile = ler(QDir(pasta.path()).filePath("pck_compile.log"));
  EXPECT_TRUE(compile.startsWith("execucao anterior\r\n\r\r\r\n> Compilando Package: pck_kelpo_" + sintaxe))
      << compile.toStdString();
  EXPECT_TRUE(compile.contains("syntax error")) << compile;
  EXPECT_TRUE(compile.contains("tabela_inexistente")) << compile;
  EXPECT_FALSE(compile.contains("pck_kelpo_" + bom));
  const QString erros = ler(QDir(pasta.path()).filePath("pck_error.log"));
  EXPECT_TRUE(erros.contains("Package name: pck_kelpo_" + sintaxe + "\r\nDescription: ")) << erros;
  EXPECT_TRUE(erros.contains("Package name: pck_kelpo_" + tabela)) << erros;
  // The scripts of a package that stays broken are kept for inspection.
  EXPECT_TRUE(QFile::exists(QDir(pasta.path()).filePath("pck_kelpo_" + sintaxe + "_body.sql")));
  EXPECT_FALSE(QFile::exists(QDir(pasta.path()).filePath("pck_kelpo_" + bom + "_body.sql")));
}

struct Cancelar : IProgressoAnalise {
  bool cancelado() const override { return true; }
};

// A job that a first run has scheduled. The scheduler works in the cluster's
// main database only: a scratch schema there.
class Jobs : public test::ScratchSchemaTest {
 protected:
  void SetUp() override {
    job->setRepeatInterval("FREQ=MINUTELY;INTERVAL=5");
    job->Action() << "null;";
    analisador.analyse(false, false);
    ASSERT_FALSE(analisador.isErrorAnalyse()) << analisador.getErrorMessage();
    ASSERT_TRUE(
        analisador.Ocorrencias().contains(QStringLiteral("Serviço (job) %1 validado.").arg(job->getName())));
  }
  void TearDown() override { c.Query("select cron.unschedule(:nome)", nome); }

  TDatabase dic;
  TJob* job = dic.addJob(std::make_unique<TJob>(unico("tj"), "PLSQL_BLOCK", "sysdate", true));
  TDBPostgresAnalyser analisador{c, &dic};
  const db::Params nome{{QStringLiteral("nome"), job->getName()}};
};

TEST_F(Jobs, ACalendarExpressionBecomesACronScheduleUnderTheUpperCaseName) {
  EXPECT_EQ(c.Query("select schedule || ':' || active from cron.job where jobname = :nome", nome)
                .rows.at(0)
                .at(0)
                .toString(),
            "*/5 * * * *:true");

  Cancelar cancelar;
  analisador.setProgresso(&cancelar);
  analisador.analyse(false, false);
  EXPECT_TRUE(analisador.Ocorrencias().contains(
      QStringLiteral("ATENÇÃO! Serviço (job) %1 não validado (cancelado pelo usuário).")
          .arg(job->getName())));
  EXPECT_EQ(c.Query("select count(*) from cron.job where jobname = :nome and active", nome)
                .rows.at(0)
                .at(0)
                .toInt64(),
            1);
}

TEST_F(Jobs, ARunningJobIsAwaitedBeforeTheRunsTransactionOpens) {
  // The scheduler's run history is the superuser's to write.
  db::Connection admin(test::superuserConnectionParams());
  admin.Execute(
      "insert into cron.job_run_details (jobid, runid, database, username, command, status, start_time) "
      "select jobid, nextval('cron.runid_seq'), current_database(), :usuario, command, 'running', now() "
      "from cron.job where jobname = :nome",
      {{"nome", job->getName()}, {"usuario", texto("select current_user")}});

  // Looks at the run's session while it waits, then lets the job finish.
  struct Observador : IProgressoAnalise {
    db::Connection& admin;
    db::Params nome;
    int pid;
    QStringList estados;
    Observador(db::Connection& a, db::Params n, int p) : admin(a), nome(std::move(n)), pid(p) {}
    void mostrarCancelar() override {
      estados << test::queryText(
          admin, QStringLiteral("select state from pg_stat_activity where pid = %1").arg(pid));
      admin.Execute(
          "update cron.job_run_details set status = 'succeeded' where jobid in (select jobid from cron.job "
          "where jobname = :nome)",
          nome);
    }
  } observador(admin, nome, c.BackendPid());
  analisador.setProgresso(&observador);
  analisador.setEsperaJob(10);
  analisador.analyse(false, false);
  EXPECT_FALSE(analisador.isErrorAnalyse()) << analisador.getErrorMessage();
  EXPECT_EQ(observador.estados.join('|'), "idle");
  EXPECT_TRUE(
      analisador.Ocorrencias().contains(QStringLiteral("Serviço (job) %1 validado.").arg(job->getName())));
}

}  // namespace
}  // namespace kelpo::core

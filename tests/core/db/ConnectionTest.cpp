#include "core/base/uEncrypt.h"
#include "core/base/uExceptions.h"
#include "core/db/Connection.h"
#include "core/db/uConnection.h"
#include "fixtures/QStringPrinter.h"
#include "fixtures/TestDatabase.h"
#include "platform/db/Connection.h"
#include "platform/db/Query.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace kelpo;
using namespace kelpo::core;

namespace {

// Points Config.ini at a file of the test for the life of the object.
class ConfigTeste {
 public:
  explicit ConfigTeste(const QByteArray& conteudo) {
    caminho_ = dir_.filePath(QStringLiteral("Config.ini"));
    QFile f(caminho_);
    f.open(QIODevice::WriteOnly);
    f.write(conteudo);
    f.close();
    anterior_ = qgetenv("KELPO_CONFIG");
    qputenv("KELPO_CONFIG", caminho_.toUtf8());
  }
  ~ConfigTeste() { qputenv("KELPO_CONFIG", anterior_); }
  QByteArray conteudo() const {
    QFile f(caminho_);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
  }

 private:
  QTemporaryDir dir_;
  QString caminho_;
  QByteArray anterior_;
};

QString env(const char* nome) {
  return qEnvironmentVariable(nome);
}

}  // namespace

TEST(Connection, ListsTheDatabaseSections) {
  QStringList lista{QStringLiteral("velho")};
  {
    ConfigTeste config("[DATABASE]\r\nultimobanco=X\r\n");
    EXPECT_EQ(putDatabaseList(lista), -1);
    EXPECT_TRUE(lista.isEmpty());
  }
  {
    ConfigTeste config(
        "[PROD]\r\nusuario=a\r\n[DATABASE]\r\nultimobanco=HOMOLOG\r\n[HOMOLOG]\r\nusuario=b\r\n");
    EXPECT_EQ(putDatabaseList(lista), 1);
    EXPECT_EQ(lista, QStringList({"PROD", "HOMOLOG"}));
  }
  {
    ConfigTeste config("[PROD]\r\n[DATABASE]\r\nultimobanco=APAGADO\r\n");
    EXPECT_EQ(putDatabaseList(lista), -1);
  }
  EXPECT_EQ(providerIndex(3), "ORACLE10");
  EXPECT_EQ(providerIndex(4), "");
  EXPECT_EQ(providerIndex(-1), "");
}

TEST(Connection, ConnectsFromASectionWithAScrambledPassword) {
  test::ScratchSchema db;
  ConfigTeste config("[DATABASE]\r\nultimobanco=KELPO\r\n");
  gravarSecaoBanco(QStringLiteral("KELPO"), QStringLiteral("ORACLE10"), env("PGHOST"), env("PGPORT"),
                   env("PGUSER"), db.name(), QStringLiteral("segredo-123"));
  EXPECT_FALSE(config.conteudo().contains("segredo-123"));

  TConnection c;
  EXPECT_FALSE(c.tableExists(QStringLiteral("t")));
  ASSERT_TRUE(c.loadConfig(QStringLiteral("KELPO")));
  EXPECT_EQ(c.password(), "segredo-123");
  EXPECT_EQ(c.server(), "ORACLE10");

  // a section without `banco` is this program's database all the same
  ConfigTeste semBanco(QByteArray("[KELPO]\r\nservidor=") + qgetenv("PGHOST") +
                       "\r\nporta=" + qgetenv("PGPORT") + "\r\ndatabase=" + qgetenv("PGDATABASE") +
                       "\r\nusuario=" + qgetenv("PGUSER") + "\r\nschema=" + db.name().toUtf8() + "\r\n");
  TConnection conexao;
  conexao.setDefaultConnection();
  ASSERT_TRUE(conexao.connect(QStringLiteral("KELPO")));
  EXPECT_EQ(conexao.provider(), "ORACLE10");
  EXPECT_EQ(conexao.server(), "ORACLE10");
  EXPECT_EQ(Conexao, &conexao);
  EXPECT_EQ(&getConnection(), conexao.getConnection());

  db.connection().Execute(QStringLiteral("create table horariotrabalho (id int primary key, horario text)"));
  EXPECT_TRUE(conexao.tableExists(QStringLiteral("HorarioTrabalho")));
  conexao.updateidentity(QStringLiteral("horariotrabalho"), QStringLiteral("id"), 5, {}, {});
  conexao.updateidentity(QStringLiteral("horariotrabalho"), QStringLiteral("id"), 6,
                         {QStringLiteral("horario")}, {QStringLiteral("08:00'; drop table x; --")});
  auto q = conexao.query(QStringLiteral("select id, horario from horariotrabalho order by id"), true);
  ASSERT_EQ(q->RecordCount(), 2);
  q->Last();
  EXPECT_EQ(q->FieldByName(QStringLiteral("horario")).AsString(), "08:00'; drop table x; --");
  EXPECT_THROW(conexao.updateidentity(QStringLiteral("t; drop"), QStringLiteral("id"), 1, {}, {}),
               EArgumentoInvalido);
  EXPECT_GT(conexao.getDataHora(true).dayNumber(), 40000.0);
  EXPECT_GE(conexao.getDataSchema().dayNumber(), 0.0);  // 0 where the server keeps no commit times
}

TEST(Connection, SchemaSettings) {
  test::ScratchSchema db;
  ConfigTeste config(
      QByteArray("[KELPO]\r\nservidor=") + qgetenv("PGHOST") + "\r\nporta=" + qgetenv("PGPORT") +
      "\r\ndatabase=" + qgetenv("PGDATABASE") + "\r\nusuario=" + qgetenv("PGUSER") +
      "\r\nschema=   \r\n[FALTA]\r\nservidor=" + qgetenv("PGHOST") + "\r\nporta=" + qgetenv("PGPORT") +
      "\r\ndatabase=" + qgetenv("PGDATABASE") + "\r\nschema=nao_existe_xyz\r\n");
  TConnection c;
  ASSERT_TRUE(c.connect(QStringLiteral("KELPO")));
  EXPECT_EQ(c.getSchema(), env("PGUSER"));

  TConnection falta;
  try {
    falta.connect(QStringLiteral("FALTA"));
    FAIL();
  } catch (const EConnectionException& e) {
    EXPECT_EQ(e.Message(), "Falha aplicando o esquema de dados.");
  }
  TConnection servidorRuim;
  db::ConnectionParams ruim;
  ruim.host = QStringLiteral("/tmp/nao-ha");
  ruim.port = 1;
  ruim.database = QStringLiteral("nada");
  ruim.user = QStringLiteral("x");
  EXPECT_THROW(servidorRuim.test(ruim), EConnectionException);
}

TEST(Connection, FaultsOfConfigIniNameTheFileTheSectionAndTheKey) {
  struct Caso {
    const char* ini;
    QStringList citados;  // besides the file
  };
  const Caso casos[] = {
      {"[KELPO]\r\nservidor=/tmp\r\nporta=54411x\r\n", {"[KELPO]", "\"porta\"", "54411x"}},
      {"[KELPO]\r\nporta=70000\r\n", {"[KELPO]", "\"porta\"", "70000"}},
      {"[OUTRA]\r\nporta=5432\r\n", {"[KELPO]"}},
      {"[KELPO]\r\nbanco=MSSQL7\r\n", {"[KELPO]", "\"banco\"", "MSSQL7"}},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.ini);
    ConfigTeste config(caso.ini);
    const QString arquivo = QDir::toNativeSeparators(qEnvironmentVariable("KELPO_CONFIG"));
    TConnection c;
    try {
      c.connect(QStringLiteral("KELPO"));
      ADD_FAILURE() << "connected";
    } catch (const EConnectionException& e) {
      EXPECT_TRUE(e.Message().contains(arquivo)) << e.Message();
      for (const QString& citado : caso.citados) EXPECT_TRUE(e.Message().contains(citado)) << e.Message();
    }
    EXPECT_FALSE(c.connected());
  }

  ConfigTeste semArquivo("");
  QFile::remove(qEnvironmentVariable("KELPO_CONFIG"));
  TConnection c;
  try {
    c.connect(QStringLiteral("KELPO"));
    ADD_FAILURE() << "connected";
  } catch (const EConnectionException& e) {
    EXPECT_EQ(e.Message(), QStringLiteral("O arquivo de configuração %1 não foi encontrado.")
                               .arg(QDir::toNativeSeparators(qEnvironmentVariable("KELPO_CONFIG"))));
  }
}

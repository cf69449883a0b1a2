#include "core/base/Contexto.h"
#include "core/db/Connection.h"
#include "platform/crypto/PasswordHash.h"
#include "platform/db/Connection.h"
#include "ui/shell/ControleOcioso.h"

#include "fixtures/QStringPrinter.h"
#include "fixtures/TestDatabase.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

using namespace kelpo;
using namespace kelpo::ui::shell;

TEST(ControleOcioso, LocksAfterTheTimeoutOnTheTickThatSeesIt) {
  qint64 agora = 1'000'000;
  TControleOcioso ocioso([&] { return agora; });
  const auto minuto = [](int m, int s = 0) { return qint64(m) * 60000 + s * 1000; };
  struct Caso {
    int timeout;
    qint64 decorrido;
    bool bloqueia;
  } casos[] = {
      {0, minuto(500), false}, {-1, minuto(500), false}, {5, minuto(4, 59), false},
      {5, minuto(5), true},    {5, minuto(5, 9), true},  {1, minuto(0, 59), false},
  };
  for (const Caso& k : casos) {
    ocioso.registrarEntrada();
    agora += k.decorrido;
    EXPECT_EQ(ocioso.deveBloquear(k.timeout), k.bloqueia) << k.timeout << " / " << k.decorrido;
  }
  // any input starts the count again
  ocioso.registrarEntrada();
  agora += minuto(5);
  QObject alvo;
  QEvent tecla(QEvent::KeyPress);
  QCoreApplication::sendEvent(&alvo, &tecla);
  EXPECT_FALSE(ocioso.deveBloquear(5));
}

TEST(ControleOcioso, TheLockTakesTheUsersOwnPassword) {
  test::ScratchSchema schema;
  db::Connection& c = schema.connection();
  c.Execute(
      u"create table configuracoes (autenticacaoModo varchar(10));"
      "create table usuarios (id int, usuario varchar(20), nome varchar(20), email varchar(60),"
      " senha varchar(250), status char(1));"_qs);
  c.Execute(u"insert into usuarios values (5, 'ana', 'Ana', '', :h, 'A')"_qs,
            {{u"h"_qs, crypto::HashPassword(u"SENHA#1"_qs, 1000)}});
  core::TContexto ctx;
  ctx.conexao = &c;
  const core::TContextoScope escopo(ctx);
  EXPECT_EQ(verificarSenhaBloqueio(u"ana"_qs, false, u"senha#1"_qs), QStringList());
  EXPECT_EQ(verificarSenhaBloqueio(u"ana"_qs, false, u"x"_qs),
            QStringList{u"005 - Login e senha inválidos."_qs});
  EXPECT_EQ(verificarSenhaBloqueio(u"ana"_qs, false, {}),
            QStringList{u"002 - É necessário informar uma senha válida."_qs});
  c.Execute(u"update usuarios set status = 'I'"_qs);
  EXPECT_EQ(verificarSenhaBloqueio(u"ana"_qs, false, u"senha#1"_qs).size(), 1);
  // the built-in administrator unlocks with the master password
  EXPECT_EQ(verificarSenhaBloqueio(u"ADMIN"_qs, true, u"KELPO"_qs), QStringList());
  EXPECT_EQ(verificarSenhaBloqueio(u"ADMIN"_qs, true, u"senha#1"_qs).size(), 1);
}

TEST(ConfigIni, DatabaseSectionsAreWrittenForTheOwnerOnly) {
  QTemporaryDir dir;
  const QString caminho = dir.filePath(u"Config.ini"_qs);
  const QByteArray anterior = qgetenv("KELPO_CONFIG");
  qputenv("KELPO_CONFIG", caminho.toUtf8());
  core::gravarSecaoBanco(u"NOVO"_qs, u"POSTGRES"_qs, u"servidor"_qs, u"5432"_qs, u"u"_qs, u"kelpo"_qs,
                         u"s"_qs);
  const auto outros =
      QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther | QFileDevice::WriteOther;
  EXPECT_TRUE(QFile::permissions(caminho) & QFileDevice::WriteOwner);
  EXPECT_FALSE(QFile::permissions(caminho) & outros);
  // an existing file loses the others' access as well
  QFile::setPermissions(caminho,
                        QFile::permissions(caminho) | QFileDevice::ReadOther | QFileDevice::ReadGroup);
  core::gravarSecaoBanco(u"NOVO"_qs, u"POSTGRES"_qs, u"servidor"_qs, u"5432"_qs, u"u"_qs, u"kelpo"_qs,
                         u"s"_qs);
  EXPECT_FALSE(QFile::permissions(caminho) & outros);
  qputenv("KELPO_CONFIG", anterior);
}

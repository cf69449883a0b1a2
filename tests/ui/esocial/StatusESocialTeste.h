// A scratch schema with the eSocial version table, and the program's default
// connection on it (from a Config.ini of the test), for the status object.
#pragma once

#include "core/db/Connection.h"
#include "fixtures/TestDatabase.h"
#include "platform/db/Connection.h"
#include "ui/esocial/uStatusESocial.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace kelpo::test {

// The program's default connection on a scratch schema, from a Config.ini of the test.
class StatusESocial : public ::testing::Test {
 protected:
  void SetUp() override {
    c.Execute(QStringLiteral("create table esocial_versao (id int, versao varchar(20), ativo char(1))"));
    const QString caminho = dir.filePath(QStringLiteral("Config.ini"));
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray("[KELPO]\r\nservidor=") + qgetenv("PGHOST") + "\r\nporta=" + qgetenv("PGPORT") +
            "\r\ndatabase=" + qgetenv("PGDATABASE") + "\r\nusuario=" + qgetenv("PGUSER") +
            "\r\nschema=" + schema.name().toUtf8() + "\r\n");
    f.close();
    qputenv("KELPO_CONFIG", caminho.toUtf8());
    conexao.setDefaultConnection();
    conexao.connect(QStringLiteral("KELPO"));
  }
  void TearDown() override {
    ui::esocial::TStatuseSocial::ReleaseInstance();
    qputenv("KELPO_CONFIG", anterior);
  }

  ScratchSchema schema;
  db::Connection& c = schema.connection();
  QTemporaryDir dir;
  QByteArray anterior = qgetenv("KELPO_CONFIG");
  core::TConnection conexao;
};

}  // namespace kelpo::test

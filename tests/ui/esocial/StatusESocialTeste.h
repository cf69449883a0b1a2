// A scratch schema with the eSocial version table, and the program's default
// connection on it (from a Config.ini of the test), for the status object.
#pragma once

#include "core/db/Connection.h"
#include "fixtures/ConfigEsquema.h"
#include "fixtures/TestDatabase.h"
#include "ui/esocial/uStatusESocial.h"

#include <gtest/gtest.h>

namespace kelpo::test {

class StatusESocial : public ::testing::Test {
 protected:
  void SetUp() override {
    c.Execute(QStringLiteral("create table esocial_versao (id int, versao varchar(20), ativo char(1))"));
    conexao.setDefaultConnection();
    conexao.connect(QStringLiteral("KELPO"));
  }
  void TearDown() override { ui::esocial::TStatuseSocial::ReleaseInstance(); }

  ScratchSchema schema;
  db::Connection& c = schema.connection();
  ConfigEsquema config{schema};
  core::TConnection conexao;
};

}  // namespace kelpo::test

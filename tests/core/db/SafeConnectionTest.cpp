#include "core/base/uEncrypt.h"
#include "core/db/Connection.h"
#include "core/base/Contexto.h"
#include "fixtures/DicionarioTeste.h"
#include "core/db/SafeConnection.h"
#include "fixtures/DicionarioTeste.h"
#include "fixtures/QStringPrinter.h"
#include "fixtures/ConfigEsquema.h"
#include "fixtures/TestDatabase.h"
#include "platform/db/Connection.h"

#include <gtest/gtest.h>
#include <thread>

using namespace kelpo;
using namespace kelpo::core;

namespace {

// The program's default connection on the test schema, from a Config.ini of the test.
struct ConexaoPadrao {
  test::ScratchSchema db;
  test::ConfigEsquema config{db};
  TConnection conexao;
  ConexaoPadrao() {
    conexao.setDefaultConnection();
    conexao.connect(QStringLiteral("KELPO"));
  }
};

struct Requerente {};

}  // namespace

TEST(SafeConnection, CountsEachRequester) {
  ConexaoPadrao padrao;
  Requerente a, b;  // two objects of one class
  TSafeConnection* i1 = TSafeConnection::GetInstance(&a);
  ASSERT_TRUE(i1->connected());
  EXPECT_NE(i1->connection()->BackendPid(), padrao.conexao.getConnection()->BackendPid());
  // the instance runs on the program's schema
  padrao.db.connection().Execute(QStringLiteral("create table marca (x int)"));
  EXPECT_NO_THROW(i1->connection()->Query(QStringLiteral("select * from marca")));

  EXPECT_EQ(TSafeConnection::GetInstance(&b), i1);
  EXPECT_EQ(TSafeConnection::GetInstance(&a), i1);  // asking twice counts once
  EXPECT_EQ(i1->GetRefCount(), 2);
  TSafeConnection::ReleaseInstance(&a);
  TSafeConnection::ReleaseInstance(&a);  // released twice: the other requester keeps it
  EXPECT_EQ(i1->GetRefCount(), 1);
  TSafeConnection::ReleaseInstance(&b);
  TSafeConnection::ReleaseInstance(&b);  // nothing left: nothing happens

  // requested from several threads at once: one instance
  std::vector<Requerente> requerentes(4);
  std::vector<TSafeConnection*> obtidas(4);
  std::vector<std::thread> threads;
  for (size_t i = 0; i < 4; ++i)
    threads.emplace_back([&, i] { obtidas[i] = TSafeConnection::GetInstance(&requerentes[i]); });
  for (auto& t : threads) t.join();
  for (TSafeConnection* o : obtidas) EXPECT_EQ(o, obtidas[0]);
  EXPECT_EQ(obtidas[0]->GetRefCount(), 4);
  for (auto& r : requerentes) TSafeConnection::ReleaseInstance(&r);
}

TEST(SafeConnection, PartnerWithoutHostRunsOnTheOwnDatabase) {
  ConexaoPadrao padrao;
  test::InteracaoTeste interacao;
  TContexto ctx;
  ctx.interacao = &interacao;
  TContextoScope escopo(ctx);
  padrao.db.connection().Execute(
      QStringLiteral("create table fp_parametros_gerais (qnd_Senha text, qnd_Usuario text, qnd_Host text, "
                     "instanciaIntegracaoContabil text, intUsuSistema text, fin_PswIntegraTasy text, "
                     "fin_UserIntegraTasy text, "
                     "fin_HostIntegraTasy text, fin_InstanciaIntegraTasy text)"));
  padrao.db.connection().Execute(
      QStringLiteral("insert into fp_parametros_gerais values (:s, ' quenda ', '  ', 'QND', '0', :s, 'tasy', "
                     "'base_que_nao_existe', 'TASY')"),
      {{"s", Criptografar(QStringLiteral("pw"))}});
  Requerente r;
  TSafeConnectionQuenda* quenda = TSafeConnectionQuenda::GetInstance(&r);
  EXPECT_TRUE(quenda->IsKelpoConnection());
  EXPECT_TRUE(quenda->ValidConnection());
  EXPECT_EQ(quenda->usuario(), "quenda");
  TSafeConnectionQuenda::ReleaseInstance(&r);

  // a partner database that cannot be reached: the message, and a closed instance
  TSafeConnectionTasy* tasy = TSafeConnectionTasy::GetInstance(&r);
  EXPECT_FALSE(tasy->connected());
  EXPECT_FALSE(tasy->ValidConnection());
  ASSERT_EQ(interacao.mensagens.size(), 1);
  EXPECT_TRUE(interacao.mensagens[0].contains(QLatin1String("base_que_nao_existe(tasy)")));
  TSafeConnectionTasy::ReleaseInstance(&r);
}

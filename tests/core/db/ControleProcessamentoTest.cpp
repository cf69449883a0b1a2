#include "core/base/Contexto.h"
#include "core/db/ControleProcessamento.h"
#include "core/db/TExceptionProcessoPonto.h"
#include "fixtures/DicionarioTeste.h"
#include "fixtures/QStringPrinter.h"
#include "fixtures/TestDatabase.h"
#include "platform/db/Connection.h"

#include <gtest/gtest.h>
#include <atomic>
#include <barrier>
#include <thread>

using namespace kelpo;
using namespace kelpo::core;

namespace {

struct Cenario {
  test::ScratchSchema db;
  Cenario() {
    db.connection().Execute(QStringLiteral(
        "create table controle_processamento (rotina varchar(100) primary key, nomeComputador varchar(150), "
        "processo int, usuario varchar(70), dataHoraProcesso timestamp)"));
  }
  int64_t linhas(const QString& rotina) {
    return db.connection()
        .Query(QStringLiteral("select count(*) from controle_processamento where rotina = :r"),
               {{"r", rotina}})
        .rows[0][0]
        .toInt64();
  }
};

// One workstation: its work connection, its lock connection and its user.
struct Sessao {
  db::Connection trabalho;
  db::Connection bloqueios;
  test::UsuarioTeste usuario;
  test::InteracaoTeste interacao;
  TContexto ctx;
  explicit Sessao(Cenario& c, const char* login) : trabalho(c.db.params()), bloqueios(c.db.params()) {
    usuario.nome = QString::fromLatin1(login);
    ctx.conexao = &trabalho;
    ctx.conexaoBloqueios = &bloqueios;
    ctx.usuario = &usuario;
    ctx.interacao = &interacao;
  }
  bool iniciar(const QString& rotina, bool grava = true, QString* quem = nullptr) {
    TContextoScope escopo(ctx);
    const TResultadoBloqueio r =
        tentarProcessamento(rotina, {.grava = grava,
                                     .apresentarMensagem = true,
                                     .mensagem = QStringLiteral("Em uso em %s há %s segundos. Assumir?")});
    if (quem) *quem = r.usuario;
    return r.obtido;
  }
  void finalizar(const QString& rotina) {
    TContextoScope escopo(ctx);
    finalizarProcessamento(rotina);
  }
};

}  // namespace

TEST(ControleProcessamento, TakesRefusesAndReleases) {
  Cenario c;
  Sessao ana(c, "ana"), bia(c, "bia");
  const QString rotina = QStringLiteral("processamento_folha_12");

  EXPECT_TRUE(ana.iniciar(rotina, false));  // a pure test writes nothing
  EXPECT_EQ(c.linhas(rotina), 0);

  ASSERT_TRUE(ana.iniciar(rotina));
  EXPECT_EQ(c.linhas(rotina), 1);
  EXPECT_TRUE(ana.iniciar(rotina));  // its own lock: refreshed, still one row
  EXPECT_EQ(c.linhas(rotina), 1);

  QString quem;
  EXPECT_FALSE(bia.iniciar(rotina, true, &quem));
  EXPECT_EQ(quem, "ana");
  EXPECT_FALSE(bia.iniciar(rotina, false));
  EXPECT_TRUE(bia.interacao.perguntas.isEmpty());  // a live holder is refused without a question
  {
    TContextoScope escopo(bia.ctx);
    QString usuario, maquina;
    rtl::TDateTime dataHora;
    bool apresentou = true;
    EXPECT_FALSE(iniciarProcessamento(rotina, usuario, maquina, dataHora, apresentou, false, {}, true));
    EXPECT_EQ(usuario, "ana");
    EXPECT_FALSE(maquina.isEmpty());
    EXPECT_GT(dataHora.dayNumber(), 40000.0);
    EXPECT_FALSE(apresentou);
  }

  {
    TContextoScope escopo(ana.ctx);
    try {
      TLiberaProcessamento libera(rotina);
      throw std::runtime_error("falha no meio do trabalho");
    } catch (const std::runtime_error&) {
    }
  }
  EXPECT_EQ(c.linhas(rotina), 0);          // released on the way out of a failure
  EXPECT_NO_THROW(ana.finalizar(rotina));  // releasing an absent lock is nothing
  EXPECT_TRUE(bia.iniciar(rotina));
}

TEST(ControleProcessamento, TakesOverARowWhoseHolderIsGone) {
  Cenario c;
  Sessao ana(c, "ana");
  // left by a program that crashed: no session holds it any more
  c.db.connection().Execute(
      QStringLiteral("insert into controle_processamento values "
                     "('processamento_folha_1', 'PC-VELHO', 999999, 'zeca', localtimestamp)"));
  EXPECT_TRUE(ana.iniciar(QStringLiteral("processamento_folha_1")));
  EXPECT_TRUE(ana.interacao.perguntas.isEmpty());
  const db::ResultSet r = c.db.connection().Query(QStringLiteral(
      "select usuario, processo from controle_processamento where rotina = 'processamento_folha_1'"));
  EXPECT_EQ(r.rows[0][0].toString(), "ana");
  EXPECT_EQ(r.rows[0][1].toInt64(), ana.bloqueios.BackendPid());

  // a row whose writer's session lives on (and is not idle for long) without the lock is refused
  db::Connection viva(c.db.params());
  c.db.connection().Execute(
      QStringLiteral(
          "insert into controle_processamento values ('processamento_folha_2', 'PC', :pid, 'zeca', "
          "localtimestamp)"),
      {{"pid", viva.BackendPid()}});
  Sessao bia(c, "bia");
  EXPECT_FALSE(bia.iniciar(QStringLiteral("processamento_folha_2")));
}

TEST(ControleProcessamento, RacingSessionsNeverBothWin) {
  Cenario c;
  constexpr int kSessoes = 6;
  for (int rodada = 0; rodada < 5; ++rodada) {
    const QString rotina = QStringLiteral("corrida_%1").arg(rodada);
    std::atomic<int> vencedores{0};
    std::barrier largada(kSessoes);
    std::vector<std::thread> threads;
    std::vector<std::unique_ptr<Sessao>> sessoes;
    for (int i = 0; i < kSessoes; ++i) sessoes.push_back(std::make_unique<Sessao>(c, "s"));
    for (int i = 0; i < kSessoes; ++i)
      threads.emplace_back([&, i] {
        largada.arrive_and_wait();
        if (sessoes[size_t(i)]->iniciar(rotina)) ++vencedores;
      });
    for (auto& t : threads) t.join();
    EXPECT_EQ(vencedores.load(), 1) << rotina.toStdString();
  }
}

TEST(ControleProcessamento, TimeProcessingOfAPersonWaitsForTheCollectiveRun) {
  Cenario c;
  Sessao ana(c, "ana"), bia(c, "bia");
  {
    TContextoScope escopo(ana.ctx);
    iniciarProcessamentoPonto(false, 3, 0);
  }
  TContextoScope escopo(bia.ctx);
  try {
    iniciarProcessamentoPonto(true, 3, 44);
    FAIL();
  } catch (const TExceptionProcessoPonto& e) {
    EXPECT_EQ(e.usuario(), "ana");
    EXPECT_TRUE(
        e.Message().startsWith(QStringLiteral("O processamento do ponto está sendo executado por ana")));
  }
  EXPECT_EQ(c.linhas(QStringLiteral("processamento_ponto_3_44")), 0);
  EXPECT_NO_THROW(iniciarProcessamentoPonto(true, 4, 44));
  EXPECT_EQ(c.linhas(QStringLiteral("processamento_ponto_4_44")), 1);
}

TEST(ControleProcessamento, OnlyTheHolderLetsItsLockGo) {
  Cenario c;
  Sessao ana(c, "ana"), bia(c, "bia"), caio(c, "caio");
  const QString rotina = QStringLiteral("fechamento_3");
  ASSERT_TRUE(ana.iniciar(rotina));

  bia.finalizar(rotina);  // not hers: nothing changes
  EXPECT_EQ(c.linhas(rotina), 1);
  QString quem;
  EXPECT_FALSE(caio.iniciar(rotina, true, &quem));
  EXPECT_EQ(quem, "ana");

  // With the row deleted by hand the live holder still wins, and nobody else is named for it.
  c.db.connection().Execute(QStringLiteral("delete from controle_processamento"));
  EXPECT_FALSE(caio.iniciar(rotina, true, &quem));
  EXPECT_EQ(quem, "");
  EXPECT_EQ(c.linhas(rotina), 0);

  ana.finalizar(rotina);
  EXPECT_TRUE(caio.iniciar(rotina));
}

TEST(ControleProcessamento, ALostLockConnectionIsOpenedAgain) {
  Cenario c;
  // The thread's own lock connection lives and dies with the thread.
  std::thread([&] {
    db::Connection trabalho(c.db.params());
    test::UsuarioTeste usuario;
    TContexto ctx;
    ctx.conexao = &trabalho;
    ctx.usuario = &usuario;
    TContextoScope escopo(ctx);
    ASSERT_TRUE(tentarProcessamento(QStringLiteral("folha_1")));
    const int perdida = getConexaoBloqueios().BackendPid();
    // as a server restart would: the session ends under the program
    c.db.connection().Query(QStringLiteral("select pg_terminate_backend(:pid, 10000)"), {{"pid", perdida}});

    TResultadoBloqueio r;
    ASSERT_NO_THROW(r = tentarProcessamento(QStringLiteral("folha_2")));
    EXPECT_TRUE(r.obtido);
    const int nova = getConexaoBloqueios().BackendPid();
    EXPECT_NE(nova, perdida);
    // The lock held by the lost session died with it: its row is taken over.
    EXPECT_TRUE(tentarProcessamento(QStringLiteral("folha_1")));
    EXPECT_EQ(c.db.connection()
                  .Query(QStringLiteral("select count(*) from controle_processamento where processo = :p"),
                         {{"p", nova}})
                  .rows[0][0]
                  .toInt64(),
              2);
    finalizarProcessamento(QStringLiteral("folha_1"));
    EXPECT_EQ(c.linhas(QStringLiteral("folha_1")), 0);
  }).join();
}

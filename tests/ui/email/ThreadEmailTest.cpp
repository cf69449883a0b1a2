#include "ui/email/uThreadEmail.h"

#include "core/base/Contexto.h"
#include "core/base/Ganchos.h"

#include "core/util/uInicializacao.h"
#include "platform/db/Connection.h"

#include "fixtures/QStringPrinter.h"
#include "fixtures/SmtpSink.h"
#include "fixtures/TestDatabase.h"

#include <gtest/gtest.h>

using namespace kelpo;
using namespace kelpo::ui;

namespace {

void classificar(TTipoBanco tipo) {
  core::ganchos().instalar(TClassificacaoBanco{[tipo] { return tipo; }});
}

struct Envio {
  test::SmtpSink sink;
  core::TInteracaoSemTela interacao;
  core::TContexto contexto;
  std::unique_ptr<core::TContextoScope> escopo;
  Envio() {
    contexto.interacao = &interacao;
    escopo = std::make_unique<core::TContextoScope>(contexto);
  }
  void preparar(TThreadEmail& e) {
    e.setServidorSMTP(u"127.0.0.1"_qs);
    e.setPorta(sink.port());
    e.setUsuario(u"folha@empresa.com.br"_qs);
    e.setSenha(u"segredo"_qs);
  }
};

}  // namespace

TEST(ThreadEmail, OnlyAProductionDatabaseOrAnExplicitTestMailReachesTheServer) {
  struct Caso {
    TTipoBanco tipo;
    bool ignorar;
    bool entregue;
    const char* aviso;
  };
  for (const Caso& c :
       {Caso{TTipoBanco::Producao, false, true, "E-mail enviado com sucesso."},
        Caso{TTipoBanco::Teste, false, false, "A base atual não é de produção. O e-mail não foi enviado."},
        Caso{TTipoBanco::Indefinido, false, false,
             "A base atual não é de produção. O e-mail não foi enviado."},
        Caso{TTipoBanco::Teste, true, true,
             "E-mail de testes enviado com sucesso fora da instância de produção."}}) {
    classificar(c.tipo);
    Envio env;
    TThreadEmail e;
    env.preparar(e);
    e.setIgnoreInstance(c.ignorar);
    EXPECT_EQ(e.enviarEmail(u"ana@x.com"_qs, u"Olá"_qs, u"Aviso"_qs, false), c.entregue);
    EXPECT_EQ(env.sink.messages().size(), c.entregue ? 1 : 0);
    EXPECT_EQ(env.interacao.mensagens(), QStringList{QString::fromUtf8(c.aviso)});
    EXPECT_EQ(e.GetErroEnvio(), c.entregue ? QString() : u"A base atual do sistema não é de produção."_qs);
  }
}

TEST(ThreadEmail, SenderFallsBackToTheUserAndCredentialsGoOnlyWhenAsked) {
  classificar(TTipoBanco::Producao);
  Envio env;
  TThreadEmail semAut;
  env.preparar(semAut);
  semAut.setCC(u"cc@x.com"_qs);
  semAut.setCCO(u"oculto@x.com"_qs);
  semAut.enviarEmail(u"ana@x.com"_qs, u"Olá"_qs, u"Assunto"_qs, true);  // on its thread
  semAut.wait();
  EXPECT_TRUE(semAut.getStatusEnviado());
  EXPECT_TRUE(env.interacao.mensagens().isEmpty());  // nobody to tell on a thread

  TThreadEmail comAut;
  env.preparar(comAut);
  comAut.fRequerAut = true;
  comAut.setRemetente(u"rh@empresa.com.br"_qs);
  comAut.enviarEmail(u"bia@x.com"_qs, u"Oi"_qs, u"Assunto"_qs, false);

  const auto m = env.sink.messages();
  ASSERT_EQ(m.size(), 2);
  EXPECT_EQ(m[0].from, "folha@empresa.com.br");
  EXPECT_EQ(m[0].recipients, (QList<QByteArray>{"ana@x.com", "cc@x.com", "oculto@x.com"}));
  EXPECT_FALSE(m[0].data.contains("oculto@x.com"));
  EXPECT_TRUE(m[0].auth.isEmpty());
  EXPECT_EQ(m[1].from, "rh@empresa.com.br");
  EXPECT_FALSE(m[1].auth.isEmpty());
}

TEST(ThreadEmail, ARefusalIsReportedNotRaised) {
  classificar(TTipoBanco::Producao);
  Envio env;
  TThreadEmail e;
  env.preparar(e);
  EXPECT_FALSE(e.enviarEmail(u"recusado@x.com"_qs, u"Olá"_qs, u"Aviso"_qs, false));
  EXPECT_FALSE(e.GetErroEnvio().isEmpty());
  ASSERT_EQ(env.interacao.mensagens().size(), 1);
  EXPECT_TRUE(
      env.interacao.mensagens()[0].startsWith(u"Ocorreu o seguinte erro ao tentar enviar o e-mail: "));
}

TEST(ThreadEmail, ClassificationSettledByTheLogin) {
  test::ScratchSchema schema;
  db::Connection& c = schema.connection();
  c.Execute(QStringLiteral("create table configuracoes (SchemaProducao varchar(60))"));
  instalarClassificacaoBanco();
  const struct {
    QString valor;
    TTipoBanco tipo;
  } casos[] = {{QStringLiteral(" %1 ").arg(schema.name().toUpper()), TTipoBanco::Producao},
               {QStringLiteral("outro"), TTipoBanco::Teste},
               {QStringLiteral("  "), TTipoBanco::Indefinido}};
  for (const auto& caso : casos) {
    c.Execute(QStringLiteral("delete from configuracoes"));
    c.Execute(QStringLiteral("insert into configuracoes values (:v)"), {{QStringLiteral("v"), caso.valor}});
    core::checarTipoBanco(c);
    EXPECT_EQ(tipoBancoAtual(), caso.tipo) << caso.valor.toStdString();
  }
}

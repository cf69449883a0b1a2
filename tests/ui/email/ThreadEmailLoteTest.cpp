#include "ui/email/uThreadEmailLote.h"

#include "core/base/Contexto.h"
#include "core/base/Ganchos.h"
#include "core/base/uEncrypt.h"
#include "platform/db/Connection.h"
#include "platform/db/Field.h"

#include "fixtures/QStringPrinter.h"
#include "fixtures/SmtpSink.h"
#include "fixtures/TabelasLog.h"
#include "fixtures/TestDatabase.h"

#include <gtest/gtest.h>

using namespace kelpo;
using namespace kelpo::ui;

namespace {

// The queue's tables, settings pointing at the sink, a template greeting
// people by name and three records, the last without any address.
class FilaEmail : public ::testing::Test {
 protected:
  void SetUp() override {
    test::criarTabelasLog(c);
    c.Execute(QStringLiteral(
        "create table email_lote (id serial primary key, destinatario varchar(255) not null, assunto "
        "varchar(255) "
        "not null, CC varchar(255), CCO varchar(255), texto text not null, dataEnvio timestamp, inicioEnvio "
        "timestamp, detalhe varchar(1000), numeroTentativas int not null default 1, status char(1) not null "
        "default 'P', rotina varchar(255) not null);"
        "create table modelo_emails (codigo char(4) primary key, nome varchar(255) not null, CC varchar(255),"
        " CCO varchar(255), rotina varchar(255) not null, assunto varchar(255) not null, texto text not null,"
        " codigoSistema char(4));"
        "insert into modelo_emails values ('0001', 'Boas-vindas', 'rh@empresa.com.br', null, 'Portal',"
        " 'Olá <pessoas.nome>', 'Bem-vinda, <pessoas.nome>! <pessoas.senha>', null);"
        "create table configuracoes (SMTP_servidor varchar(50), SMTP_porta int, SMTP_requerAutenticacao "
        "char(1), SMTP_requerAutSSL char(1), SMTP_usuario varchar(60), SMTP_senha varchar(50), "
        "email_remetente "
        "varchar(100), qtdEmailsLote int, tempoEmailsLote time, numeroTentativas int)"));
    c.Execute(QStringLiteral("insert into configuracoes values ('127.0.0.1', :porta, '0', '0', "
                             "'folha@empresa.com.br', :senha, null, 100, '00:01:00', 3)"),
              {{QStringLiteral("porta"), sink.port()},
               {QStringLiteral("senha"), core::Criptografar(QStringLiteral("segredo"))}});
    ctx.conexao = &c;
    ctx.interacao = &interacao;
    escopo = std::make_unique<core::TContextoScope>(ctx);
    classificar(TTipoBanco::Producao);

    for (const char* n : {"pnome", "pemail", "pemail2", "psenha"})
      pessoas.AddField(QString::fromLatin1(n), rtl::Variant::Type::String, 60);
    pessoas.CreateDataSet();
    const char* linhas[][3] = {{"Ana", "ana@x.com", ""}, {"Bia", "", "bia@y.com"}, {"Caio", "", ""}};
    for (const auto& l : linhas) {
      pessoas.Append();
      pessoas.FieldByName(QStringLiteral("pnome")).SetAsString(QString::fromUtf8(l[0]));
      pessoas.FieldByName(QStringLiteral("pemail")).SetAsString(QString::fromUtf8(l[1]));
      pessoas.FieldByName(QStringLiteral("pemail2")).SetAsString(QString::fromUtf8(l[2]));
      pessoas.FieldByName(QStringLiteral("psenha")).SetAsString(core::Criptografar(QStringLiteral("x")));
      pessoas.Post();
    }
  }
  void TearDown() override { finalizar(); }
  static void classificar(TTipoBanco tipo) {
    core::ganchos().instalar(TClassificacaoBanco{[tipo] { return tipo; }});
  }
  std::unique_ptr<TThreadEmailLote> fila() {
    auto f = std::make_unique<TThreadEmailLote>(c.params());
    f->setPausa(0);
    return f;
  }
  QString linhas() {
    return test::queryText(
        c, QStringLiteral("select destinatario, status, detalhe, numeroTentativas from email_lote "
                          "order by id"));
  }

  test::ScratchSchema schema;
  db::Connection& c = schema.connection();
  test::SmtpSink sink;
  core::TInteracaoSemTela interacao;
  core::TContexto ctx;
  std::unique_ptr<core::TContextoScope> escopo;
  db::MemDataSet pessoas;
};

}  // namespace

TEST_F(FilaEmail, OneMailPerRecordWithARecipient) {
  auto f = fila();
  f->adicionarAlias(QStringLiteral("pessoas"), QStringLiteral("p"));
  f->setModeloEmail(QStringLiteral("0001"));
  f->setDataSet(pessoas);
  f->enviar(QStringLiteral("pemail;pemail2"), true);
  ASSERT_TRUE(f->wait(30000));
  EXPECT_EQ(linhas(), "ana@x.com,E,Concluído,1|bia@y.com,E,Concluído,1");
  EXPECT_EQ(
      test::queryText(c, QStringLiteral("select rotina, assunto, texto, cc from email_lote order by id")),
      "Portal,Olá Ana,Bem-vinda, Ana!,rh@empresa.com.br|Portal,Olá Bia,Bem-vinda, Bia!,rh@empresa.com.br");
  const auto m = sink.messages();
  ASSERT_EQ(m.size(), 2);
  EXPECT_TRUE(m[0].data.contains(QByteArray("Bem-vinda, Ana!").toBase64()));
  EXPECT_EQ(m[0].recipients.size(), 2);  // the copy goes too on a production database
  EXPECT_EQ(m[0].from, "folha@empresa.com.br");
  EXPECT_EQ(test::queryText(c, QStringLiteral("select o.operacao, o.formulario, o.tabela, d.valornovo from "
                                              "log_ocorrencias o join log_detalhes d on d.idlog = o.id")),
            "INC,Portal,email_lote,Inicio de envio do lote Portal");
}

TEST_F(FilaEmail, ATestDatabaseClosesEveryRowUnsent) {
  classificar(TTipoBanco::Teste);
  auto f = fila();
  f->adicionarAlias(QStringLiteral("pessoas"), QStringLiteral("p"));
  f->setModeloEmail(QStringLiteral("0001"));
  f->setDataSet(pessoas);
  f->enviar(QStringLiteral("pemail;pemail2"), false, {QStringLiteral("chefe@x.com")});
  EXPECT_EQ(linhas(),
            "ana@x.com;chefe@x.com,C,A base atual do sistema não é de produção.,2|"
            "bia@y.com;chefe@x.com,C,A base atual do sistema não é de produção.,2");
  EXPECT_TRUE(sink.messages().isEmpty());
  EXPECT_TRUE(interacao.mensagens().isEmpty());  // the queue shows nothing
}

TEST_F(FilaEmail, AttemptLimitAndThrottle) {
  c.Execute(QStringLiteral(
      "insert into email_lote (destinatario, assunto, texto, rotina, numeroTentativas, status) values "
      "('a@x.com', 'A', 'a', 'r', 5, 'F'), ('b@x.com', 'B', 'b', 'r', 1, 'P')"));
  auto f = fila();
  f->enviar({}, true);
  ASSERT_TRUE(f->wait(30000));
  EXPECT_EQ(linhas(), "a@x.com,C,Máximo de tentativas excedido,5|b@x.com,E,Concluído,1");

  // a batch of none sends nothing; a stop ends the wait at once
  c.Execute(
      QStringLiteral("update configuracoes set qtdEmailsLote = 0;"
                     "insert into email_lote (destinatario, assunto, texto, rotina) values ('c@x.com', 'C', "
                     "'c', 'r')"));
  auto g = fila();
  g->enviar({}, true);
  EXPECT_FALSE(g->wait(300));
  g->pararEnvio();
  EXPECT_TRUE(g->wait(10000));
  EXPECT_EQ(sink.messages().size(), 1);
  EXPECT_EQ(
      test::queryText(c, QStringLiteral("select status from email_lote where destinatario = 'c@x.com'")),
      "P");
}

TEST_F(FilaEmail, TwoSendersNeverSendOneRowTwice) {
  c.Execute(
      QStringLiteral("insert into email_lote (destinatario, assunto, texto, rotina) select 'p' || g || "
                     "'@x.com', 'S', 't', 'r' from generate_series(1, 20) g"));
  auto a = fila();
  auto b = fila();
  a->enviar({}, true);
  b->enviar({}, true);
  ASSERT_TRUE(a->wait(60000));
  ASSERT_TRUE(b->wait(60000));
  EXPECT_EQ(sink.messages().size(), 20);
  EXPECT_EQ(
      test::queryText(c, QStringLiteral("select count(*), count(distinct destinatario) from email_lote where "
                                        "status = 'E'")),
      "20,20");
}

TEST_F(FilaEmail, AQueueThatCannotBeOpenedRaises) {
  c.Execute(QStringLiteral("drop table email_lote"));
  auto f = fila();
  f->setDataSet(pessoas);
  EXPECT_ANY_THROW(f->enviar(QStringLiteral("pemail"), true));
  // the program-wide queue is replaced and stopped
  TThreadEmailLote* primeira = getThreadEmailLote();
  EXPECT_NE(primeira, nullptr);
  finalizar();
}

#include "core/base/InterfaceProgramas.h"
#include "core/base/Contexto.h"
#include "core/base/Ganchos.h"
#include "core/base/uExceptions.h"
#include "fixtures/DicionarioTeste.h"
#include "core/util/funcoesEmail.h"
#include "fixtures/DicionarioTeste.h"
#include "fixtures/ProgramasTeste.h"
#include "fixtures/QStringPrinter.h"
#include "fixtures/TestDatabase.h"
#include "platform/db/Connection.h"
#include "platform/db/MemDataSet.h"

#include <gtest/gtest.h>

using namespace kelpo;
using namespace kelpo::core;

namespace {

using Banco = test::BancoTeste;

}  // namespace

TEST(ModelosEmail, InstallsBuiltInTemplatesOnce) {
  Banco b(
      "create table modelo_emails (codigo varchar(4), nome varchar(100), assunto varchar(100), texto text, "
      "codigoSistema varchar(20), rotina varchar(40)); insert into modelo_emails (codigo, nome) values "
      "('0002', 'a'), ('0003', 'b')");
  const TFragmentoSql insercao = getInsertModeloEmailSistema(QStringLiteral("D'Ávila"), {}, {}, {}, {});
  EXPECT_FALSE(insercao.texto.contains(QStringLiteral("Ávila")));
  ASSERT_NE(insercao.valores.find(QStringLiteral("nome")), nullptr);
  EXPECT_EQ(insercao.valores.find(QStringLiteral("nome"))->toString(), QStringLiteral("D'Ávila"));
  inserirModeloEmailSistema(QStringLiteral("Aviso d'água"), QStringLiteral("SYS1"),
                            QStringLiteral("rescisao"), QStringLiteral("Assunto"), QStringLiteral("Texto"));
  inserirModeloEmailSistema(QStringLiteral("Outro"), QStringLiteral("SYS1"), QStringLiteral("rescisao"), {},
                            {});
  const db::ResultSet r = b.db.connection().Query(
      QStringLiteral("select codigo, nome from modelo_emails where codigoSistema = 'SYS1'"));
  ASSERT_EQ(r.rows.size(), 1u);
  EXPECT_EQ(r.rows[0][0].toString(), "0004");
  EXPECT_EQ(r.rows[0][1].toString(), QStringLiteral("Aviso d'água"));
  // the text of the statement runs as well
  const TFragmentoSql outra =
      getInsertModeloEmailSistema(QStringLiteral("x"), {}, {}, QStringLiteral("SYS2"), {});
  b.db.connection().Execute(outra.texto, outra.valores);
  EXPECT_EQ(b.db.connection()
                .Query(QStringLiteral("select codigo from modelo_emails where codigoSistema = 'SYS2'"))
                .rows[0][0]
                .toString(),
            "0005");
}

TEST(ModelosEmail, MailSettingsAndPortalPassword) {
  Banco b(
      "create table configuracoes (SMTP_servidor text, SMTP_porta text, email_remetente text, "
      "SMTP_usuario text); insert into configuracoes values ('smtp', null, 'rh@x', null); "
      "create table portal_configuracao (codformulasenha varchar(10)); "
      "create table formulas (codigo varchar(10), formula text); insert into portal_configuracao values "
      "(null)");
  EXPECT_FALSE(ConfiguracaoSMTPValida());
  b.db.connection().Execute(QStringLiteral("update configuracoes set SMTP_porta = '25'"));
  EXPECT_TRUE(ConfiguracaoSMTPValida());

  test::ProgramasTeste programas;
  programas.ativos = {QStringLiteral("GPE")};
  db::MemDataSet pessoa;
  pessoa.AddField(QStringLiteral("id"), rtl::Variant::Type::Integer);
  pessoa.CreateDataSet();
  pessoa.Append();
  pessoa.FieldByName(QStringLiteral("id")).SetAsInteger(5);
  pessoa.Post();
  EXPECT_EQ(getSenhaAutomaticaColaborador(pessoa), "");  // no formula named
  b.db.connection().Execute(QStringLiteral(
      "insert into formulas values ('F1', 'cpf'); update portal_configuracao set codformulasenha = 'F1'"));
  EXPECT_THROW(getSenhaAutomaticaColaborador(pessoa), EKelpoException);  // no formula language
  ganchos().instalar(TGanchoFormulaSenhaPortal{[](const QString& formula, db::DataSet& c) {
    return formula.trimmed() + QLatin1Char(':') + c.FieldByName(QStringLiteral("id")).AsString();
  }});
  EXPECT_EQ(getSenhaAutomaticaColaborador(pessoa), "cpf:5");
  programas.ativos.clear();
  EXPECT_EQ(getSenhaAutomaticaColaborador(pessoa), "");
}

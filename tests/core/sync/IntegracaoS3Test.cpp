// S3 at work: the person register and the settings stand in a scratch
// schema, S3's function in a second schema named by the link setting; the
// function records what it receives.
#include "core/dictionary/Database.h"
#include "core/schema/ObjetosIntegracao.h"
#include "fixtures/QStringPrinter.h"
#include "fixtures/ScratchSchemaTest.h"

#include <gtest/gtest.h>

namespace kelpo::core {
namespace {

class IntegracaoS3 : public test::ScratchSchemaTest {
 protected:
  void SetUp() override {
    parceiro = schema.name() + QStringLiteral("_s3");
    c.Execute(QStringLiteral("create schema %1").arg(parceiro));
    c.Execute(QStringLiteral(R"(
create table %1.recebidos (n serial, empresa varchar, matricula varchar, funcao varchar, departamento varchar,
  nome varchar, cpf varchar, admissao timestamp, nascimento timestamp);
create function %1.fpessoalcdfun(a varchar, b varchar, c varchar, d varchar, e varchar, f varchar,
  g oracle.date, h oracle.date) returns integer language sql as
  $$ insert into %1.recebidos (empresa, matricula, funcao, departamento, nome, cpf, admissao, nascimento)
     values (a, b, c, d, e, f, g, h) returning 1 $$)")
                  .arg(parceiro));
    c.Execute(
        "create table pessoas (id bigint primary key, codigo varchar(6), tipopessoa char(1), nome "
        "varchar(60), "
        "codfuncao char(4), coddepartamento varchar(13), codhierarquia varchar(15), cpf varchar(11), "
        "dataadmissao oracle.date, datanascimento oracle.date, end_logradouro varchar(50))");
    c.Execute(
        "create table fp_parametros_gerais (habilitaintegracaos3 char(1), nomedblinkintegracaos3 "
        "varchar(50), "
        "tiposcolabsintegradoss3 varchar(10), tipointegracaomatriculas3 char(1))");
  }
  void TearDown() override { c.Execute(QStringLiteral("drop schema if exists %1 cascade").arg(parceiro)); }

  // Declares what the settings ask for into a dictionary with the two tables
  // and installs it; the names declared.
  QString declarar() {
    TDatabase db;
    for (const char* t : {"pessoas", "fp_parametros_gerais"}) {
      auto tabela = std::make_unique<TTabela>(QString::fromLatin1(t), QStringLiteral("x"));
      tabela->enableLog(false);
      db.addTabela(std::move(tabela));
    }
    registrarObjetosIntegracao(db, c);
    QStringList nomes;
    for (const TStoredMethod* p : db.getStoredProcedures()) {
      c.Execute(p->GetMethodCode());
      nomes << p->getNome();
    }
    for (const TTrigger* t : db.getTriggers()) {
      c.Execute(t->getTriggerCode());
      nomes << t->getNomeTrigger();
    }
    return nomes.join(',');
  }
  QString recebidos() {
    return texto(QStringLiteral("select empresa, '[' || matricula || ']', funcao, departamento, nome, cpf, "
                                "to_char(admissao, 'YYYY-MM-DD') from %1.recebidos order by n")
                     .arg(parceiro));
  }
  void ligar(const char* tipos, const char* matricula) {
    c.Execute(QStringLiteral("insert into fp_parametros_gerais values ('1', '%1', '%2', '%3')")
                  .arg(parceiro, QString::fromLatin1(tipos), QString::fromLatin1(matricula)));
  }

  QString parceiro;
};

TEST_F(IntegracaoS3, IntegratedKindsAreSentWithTheRegistrationTheSettingsAsk) {
  ligar("fe", "1");
  ASSERT_EQ(declarar(), "sp_s3_pessoas_imp,tr_s3_pessoas_imp");
  EXPECT_TRUE(integracaoS3Ativa(c));
  c.Execute(
      "insert into pessoas values (1, '101', 'F', 'Ana', '0010', 'D1', 'H1', '12345678901', '2024-02-01', "
      "'1990-05-06', 'Rua A')");
  c.Execute("insert into pessoas values (2, '102', 'D', 'Bia', '0010', 'D1', 'H1', null, null, null, null)");
  EXPECT_EQ(recebidos(), "H1,[101                   ],0010,D1,Ana,12345678901,2024-02-01");

  // Any later change of an integrated person is sent again, with the current values.
  c.Execute("update pessoas set end_logradouro = 'Rua B', nome = 'Ana Maria' where id = 1");
  EXPECT_EQ(texto(QStringLiteral("select count(*) || ' ' || max(nome) from %1.recebidos").arg(parceiro)),
            "2 Ana Maria");

  // Kind "2": code, kind and employer, padded to the fixed length.
  c.Execute(QStringLiteral("truncate %1.recebidos").arg(parceiro));
  c.Execute("update fp_parametros_gerais set tipointegracaomatriculas3 = '2'");
  c.Execute("insert into pessoas (id, codigo, tipopessoa, nome) values (3, '123', 'F', 'Caio')");
  EXPECT_EQ(texto(QStringLiteral("select '[' || matricula || ']' from %1.recebidos").arg(parceiro)),
            "[123F                  ]");
}

TEST_F(IntegracaoS3, ACallRidesTheCallersTransactionAndAMissingSettingsRowSendsNothing) {
  ligar("F", "0");
  ASSERT_EQ(declarar(), "sp_s3_pessoas_imp,tr_s3_pessoas_imp");
  c.BeginTrans();
  c.Execute("insert into pessoas (id, codigo, tipopessoa, nome) values (1, '101', 'F', 'Ana')");
  c.RollbackTrans();
  EXPECT_EQ(recebidos(), "");

  c.Execute("delete from fp_parametros_gerais");
  c.Execute("insert into pessoas (id, codigo, tipopessoa, nome) values (1, '101', 'F', 'Ana')");
  EXPECT_EQ(texto("select count(*) from pessoas"), "1");
  EXPECT_EQ(recebidos(), "");
}

TEST_F(IntegracaoS3, NothingIsDeclaredWithoutTheRowOrWithTheSwitchOff) {
  EXPECT_EQ(declarar(), "");
  EXPECT_FALSE(integracaoS3Ativa(c));
  ligar("F", "1");
  c.Execute("update fp_parametros_gerais set habilitaintegracaos3 = '0'");
  EXPECT_EQ(declarar(), "");
}

}  // namespace
}  // namespace kelpo::core

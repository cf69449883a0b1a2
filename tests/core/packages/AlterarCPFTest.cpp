// The CPF change of the eSocial helper package, in a database of its own.
#include "core/schema/packages/PackageCollection.h"
#include "fixtures/QStringPrinter.h"
#include "fixtures/TabelasPacotes.h"
#include "platform/db/DatabaseError.h"

#include <gtest/gtest.h>

namespace kelpo::core {
namespace {

class AlterarCPF : public ::testing::Test {
 protected:
  void SetUp() override {
    test::criarTabelas(
        c, {"pessoas", "pessoas_movimentacoes", "pessoas_dependentes", "rescisoes", "terminocontratos",
            "cessacoes", "pt_batimentos", "pt_bh_movimentacoes", "criticas_esocial_tmp"});
    ASSERT_EQ(
        test::instalarPacote(c, *TPackageCollection::GetPackageESocial(), {"alterarcpf", "replicardados"}),
        "");
    // Rows the test writes take low ids; the copies take them from 1000 on.
    c.Execute(
        "select setval(c.oid, 1000) from pg_class c where c.relkind = 'S' and c.relnamespace = "
        "current_schema()::regnamespace");
    c.Execute(
        "insert into pessoas (id, codigo, nome, cpf, codhierarquia, tipopessoa, codcategoriaesocial) values "
        "(1, '000001', 'Ana', '11111111111', '01', 'F', '101')");
    c.Execute(
        "insert into pessoas_movimentacoes (id, idpessoa, datainicial, codmovimentacao) values "
        "(10, 1, '2024-05-10', 'AJ'), (11, 1, '2023-01-01', 'P1'), (12, 1, '2024-05-10', 'XX')");
  }
  QString texto(const QString& sql) { return test::queryText(c, sql); }
  int erro(const char* chamada) {
    try {
      c.Execute(QStringLiteral("select pck_kelpo_esocial.alterarcpf(%1)").arg(QString::fromLatin1(chamada)));
    } catch (const db::EDatabaseError& e) {
      return e.applicationCode();
    }
    return 0;
  }

  test::ScratchDatabase banco;
  db::Connection& c = banco.connection();
};

TEST_F(AlterarCPF, TheFourRefusalsWriteNothing) {
  EXPECT_EQ(erro("10, ' 00002 ', '22222222222'"), -20300);
  EXPECT_EQ(erro("10, '0000022', '22222222222'"), -20300);
  EXPECT_EQ(erro("10, '000002', '2222222222'"), -20301);
  EXPECT_EQ(erro("99, '000002', '22222222222'"), -20302);
  EXPECT_EQ(erro("12, '000002', '22222222222'"), -20303);
  EXPECT_EQ(texto("select count(*) from pessoas"), "1");
}

TEST_F(AlterarCPF, AnEmployeeMovesToANewPersonAndEndsWithARescission) {
  c.Execute("insert into pessoas_dependentes (id, idpessoa, nome) values (1, 1, 'Filho')");
  c.Execute(
      "insert into pt_batimentos (idpessoa, numcracha, databatimento, horabatimento) values "
      "(1, 'a', '2024-05-01', '1899-12-30 08:00'), (1, 'b', '2024-06-01', '1899-12-30 08:00')");
  c.Execute(
      "insert into pt_bh_movimentacoes (idpessoa, databanco, qtdhoras) values (1, '2024-05-01', 1), "
      "(1, '2024-06-01', 2)");
  c.Execute("select pck_kelpo_esocial.alterarcpf(10, ' 000002 ', '22222222222')");
  EXPECT_EQ(
      texto("select codigo, cpf, matricula_esocial, idpessoacpfant, tipoadmissaoesocial, nome from pessoas "
            "where id <> 1"),
      "000002,22222222222,F01000002,1,6,Ana");
  const QString novo = texto("select id from pessoas where id <> 1");
  EXPECT_EQ(
      texto(
          "select string_agg(codmovimentacao, ',' order by id) from pessoas_movimentacoes where idpessoa = " +
          novo),
      "P1,XX");
  EXPECT_EQ(texto("select nome from pessoas_dependentes where idpessoa = " + novo), "Filho");
  EXPECT_EQ(
      texto(
          "select string_agg(numcracha || ':' || coalesce(idpessoa::text, '-'), ',' order by numcracha) from "
          "pt_batimentos"),
      "a:1,b:-");
  EXPECT_EQ(texto("select trim_scale(qtdhoras)::text from pt_bh_movimentacoes where idpessoa = " + novo),
            "1");
  EXPECT_EQ(texto("select causa, novocpf, esocial_status, idpessoasmovimentacoes from rescisoes"),
            "21,22222222222,5,10");
}

TEST_F(AlterarCPF, WorkersWithoutBondAndPensionersEndTheirOwnWay) {
  c.Execute("update pessoas set codcategoriaesocial = '701'");
  c.Execute("select pck_kelpo_esocial.alterarcpf(10, '000002', '22222222222')");
  EXPECT_EQ(texto("select motivodesligamento, esocial_status from terminocontratos"), "07,5");
  c.Execute("update pessoas set tipopessoa = 'P' where id = 1");
  c.Execute("select pck_kelpo_esocial.alterarcpf(10, '000003', '33333333333')");
  EXPECT_EQ(texto("select motivo, novocpf, esocial_status from cessacoes"), "10,33333333333,5");
  EXPECT_EQ(texto("select count(*) from rescisoes"), "0");
}

}  // namespace
}  // namespace kelpo::core

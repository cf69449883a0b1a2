#include "ui/access/uAcesso.h"

#include "core/base/Contexto.h"
#include "platform/db/Connection.h"

#include "fixtures/ProgramasTeste.h"
#include "fixtures/QStringPrinter.h"
#include "fixtures/TestDatabase.h"

#include <gtest/gtest.h>

using namespace kelpo;
using namespace kelpo::ui;

namespace {

// A catalogue with a default point declared twice and a point of its own
// operations, one of which another caption already registered.
class AcessoTeste : public TAcesso {
 public:
  explicit AcessoTeste(int idGrupo) : TAcesso(idGrupo) {}

 protected:
  void montarAcesso() override {
    LoadCustomReports(QStringLiteral("FP"));
    addPontos({{"cadastro_a", "Cadastro A"},
               {"proc_b", "Processo B", {{"CALC", "Cálculo"}, {"INC", "Inclusão de faixa"}}},
               {"cadastro_a", "Cadastro A"}});
  }
};

class Acesso : public ::testing::Test {
 protected:
  void SetUp() override {
    c.Execute(QStringLiteral(
        "create table grupos_acessos (id serial, idGrupo int not null, rotina varchar(100) not null,"
        " acesso char(1) not null, operacao varchar(100) not null, codModulo varchar(6) not null);"
        "create table grupos_usuario (id int, nome varchar(50), acessodefault char(1) default '1');"
        "create table relatorios (id int, nome varchar(60), tipo char(1), sistema char(1), nomeArquivo "
        "varchar(60));"
        "insert into grupos_usuario values (2, 'Negados', '0'), (3, 'Autorizados', '1')"));
    ctx.conexao = &c;
    escopo = std::make_unique<core::TContextoScope>(ctx);
    TListaOperacoes::FreeInstance();
  }
  QString linhas(int grupo) {
    return test::queryText(c, QStringLiteral("select rotina, operacao, acesso, codModulo from grupos_acessos "
                                             "where idGrupo = %1 order by id")
                                  .arg(grupo));
  }

  test::ScratchSchema schema;
  db::Connection& c = schema.connection();
  core::TContexto ctx;
  std::unique_ptr<core::TContextoScope> escopo;
  test::ProgramasTeste programas{QStringLiteral("FP")};
};

}  // namespace

TEST_F(Acesso, NewPointsTakeTheGroupsDefault) {
  auto negados = TAcesso::Create<AcessoTeste>(2);
  negados->gravarTodasOperacoes(QStringLiteral("GPE"));
  EXPECT_EQ(linhas(2),
            "cadastro_a,ACE,0,GPE|cadastro_a,INC,0,GPE|cadastro_a,CON,0,GPE|cadastro_a,ALT,0,GPE|"
            "cadastro_a,EXC,0,GPE|proc_b,CALC,0,GPE|proc_b,INC,0,GPE");
  negados->gravarTodasOperacoes(QStringLiteral("GPE"));  // nothing twice
  negados->gravarTodasOperacoes({});                     // the current module's code
  EXPECT_EQ(test::queryText(
                c, QStringLiteral("select codModulo, count(*) from grupos_acessos group by 1 order by 1")),
            "FP,7|GPE,7");
  EXPECT_FALSE(negados->temAcesso(QStringLiteral("cadastro_a"), QStringLiteral("ACE")));
  EXPECT_FALSE(negados->temAcesso(QStringLiteral(""), QStringLiteral("ACE")));

  auto semLinha = TAcesso::Create<AcessoTeste>(4);  // no group row: granted
  semLinha->gravarTodasOperacoes(QStringLiteral("FP"));
  EXPECT_TRUE(semLinha->temAcesso(QStringLiteral("proc_b"), QStringLiteral("CALC")));

  EXPECT_NE(negados->getPontoAcesso(QStringLiteral("cadastro_a")), nullptr);
  EXPECT_EQ(negados->getPontoAcesso(QStringLiteral("Cadastro_a")), nullptr);  // keys are case-sensitive
  // the first caption registered for a code is kept
  EXPECT_EQ(TAcesso::GetOperacoes().at(QStringLiteral("INC")).getNome(), "Inclusão");
  EXPECT_EQ(TAcesso::GetOperacoes().at(QStringLiteral("CALC")).getNome(), "Cálculo");
}

TEST_F(Acesso, AdministratorAndGroupsBelowOne) {
  c.Execute(
      QStringLiteral("insert into grupos_acessos (idGrupo, rotina, acesso, operacao, codModulo) values "
                     "(0, 'cadastro_a', '1', 'ACE', 'FP')"));
  auto admin = TAcesso::Create<AcessoTeste>(-1);
  admin->gravarTodasOperacoes(QStringLiteral("FP"));
  EXPECT_TRUE(admin->temAcesso(QStringLiteral("qualquer"), QStringLiteral("XYZ")));
  const TOperacoesAcesso tudo = admin->temAcesso(QStringLiteral("qualquer"));
  EXPECT_TRUE(tudo.ACESSO && tudo.INCLUSAO && tudo.CONSULTA && tudo.ALTERACAO && tudo.EXCLUSAO);
  EXPECT_EQ(linhas(-1), "");

  // only the administrator's group holds rights without rows
  auto zero = TAcesso::Create<AcessoTeste>(0);
  zero->gravarTodasOperacoes(QStringLiteral("FP"));
  EXPECT_TRUE(zero->temAcesso(QStringLiteral("cadastro_a"), QStringLiteral("ACE")));
  EXPECT_FALSE(zero->temAcesso(QStringLiteral("cadastro_a"), QStringLiteral("ALT")));
  EXPECT_FALSE(TAcesso::Create<AcessoTeste>(-2)->temAcesso(QStringLiteral("x"), QStringLiteral("ACE")));
  EXPECT_EQ(linhas(0), "cadastro_a,ACE,1,FP");
}

TEST_F(Acesso, RightsAcrossModules) {
  c.Execute(QStringLiteral(
      "insert into grupos_acessos (idGrupo, rotina, acesso, operacao, codModulo) values "
      "(3, 'k', '1', 'ACE', 'Torvik'), (3, 'k', '0', 'ACE', 'FP'),"
      "(3, 'k', '1', 'ALT', 'Torvik'), (3, 'k', '0', 'ALT', 'FP'),"
      "(3, 'k', '0', 'INC', 'Torvik'), (3, 'k', '1', 'INC', 'FP'), (3, 'k', '1', 'OUTRA', 'FP')"));
  auto a = TAcesso::Create<AcessoTeste>(3);
  EXPECT_TRUE(a->temAcesso(QStringLiteral("k"), QStringLiteral("ACE")));  // one granted row is enough
  EXPECT_TRUE(a->temAcesso(QStringLiteral("k"), QStringLiteral("OUTRA")));
  const TOperacoesAcesso o = a->temAcesso(QStringLiteral("k"));
  EXPECT_TRUE(o.ACESSO);
  EXPECT_FALSE(o.ALTERACAO);  // the last row read wins
  EXPECT_TRUE(o.INCLUSAO);
  EXPECT_FALSE(o.CONSULTA);
}

TEST_F(Acesso, UserMadeReportsBecomePoints) {
  c.Execute(QStringLiteral(
      "insert into relatorios values (42, ' Folha X ', '1', '0', null), (43, 'Arquivo', '1', '0', 'x.rtm'),"
      " (44, 'Sem linhas', '1', '0', ''), (45, 'Geral', '1', '0', ' ');"
      "insert into grupos_acessos (idGrupo, rotina, acesso, operacao, codModulo) values "
      "(9, '42', '1', 'ACE', 'FP'), (8, '42', '0', 'ACE', 'FP'), (9, '43', '1', 'ACE', 'FP'),"
      "(9, '45', '1', 'ACE', 'Torvik')"));
  auto folha = TAcesso::Create<AcessoTeste>(3);
  const TPontoAcesso* p = folha->getPontoAcesso(QStringLiteral("42"));
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->getDescricao(), "Relatório customizado - Folha X");
  ASSERT_EQ(p->getOperacoes().size(), 1u);
  EXPECT_EQ(p->getOperacoes()[0]->getNome(), "ACE");
  EXPECT_EQ(folha->getPontoAcesso(QStringLiteral("43")), nullptr);  // a template file
  EXPECT_EQ(folha->getPontoAcesso(QStringLiteral("44")), nullptr);  // no rows anywhere
  EXPECT_EQ(folha->getPontoAcesso(QStringLiteral("45")), nullptr);  // another module
  EXPECT_EQ(folha->getPontoAcessos().front().get(), p);             // once, before the declared points

  auto geral = TAcesso::Create(3);  // the general module's code as stored
  EXPECT_NE(geral->getPontoAcesso(QStringLiteral("45")), nullptr);
}

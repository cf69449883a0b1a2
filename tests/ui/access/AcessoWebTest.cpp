#include "ui/access/uAcessoWeb.h"

#include "core/base/Contexto.h"
#include "platform/db/Connection.h"

#include "fixtures/QStringPrinter.h"
#include "fixtures/TestDatabase.h"

#include <gtest/gtest.h>

using namespace kelpo;
using namespace kelpo::ui;

namespace {

class AcessoWeb : public ::testing::Test {
 protected:
  void SetUp() override {
    c.Execute(QStringLiteral(
        "create table portal_visao_acessos (id serial, rotina varchar(100) not null, rotinaPai varchar(100),"
        " acesso char(1) not null, codVisao varchar(3) not null, operacao char(3))"));
    ctx.conexao = &c;
    escopo = std::make_unique<core::TContextoScope>(ctx);
  }
  QString linhas(const QString& visao) {
    return test::queryText(c, QStringLiteral("select rotina, coalesce(rotinaPai, '-'), acesso from "
                                             "portal_visao_acessos where codVisao = '%1' order by rotina")
                                  .arg(visao));
  }
  QStringList validos(const TAcessoWeb& a) {
    QStringList chaves;
    for (const TPontoAcesso* p : a.getAcessosValidos()) chaves << p->getNome();
    return chaves;
  }

  test::ScratchSchema schema;
  db::Connection& c = schema.connection();
  core::TContexto ctx;
  std::unique_ptr<core::TContextoScope> escopo;
};

}  // namespace

TEST_F(AcessoWeb, EachViewsPagesStartHidden) {
  auto col = TAcessoWeb::Create<TAcessoVisaoColaborador>();
  auto ges = TAcessoWeb::Create<TAcessoVisaoGestor>();
  EXPECT_EQ(col->getPontoAcessos().size(), 25u);
  EXPECT_EQ(ges->getPontoAcessos().size(), 30u);
  col->gravarTodasOperacoes({});
  ges->gravarTodasOperacoes({});
  EXPECT_EQ(
      test::queryText(c, QStringLiteral("select codVisao, count(*), min(acesso), max(acesso), min(operacao) "
                                        "from portal_visao_acessos group by 1 order by 1")),
      "COL,25,0,0,ACE|GES,30,0,0,ACE");
  EXPECT_EQ(
      test::queryText(c, QStringLiteral("select rotinaPai from portal_visao_acessos where codVisao = 'GES' "
                                        "and rotina = 'peg_idiomas'")),
      "perfil_equipe_gestor");
  EXPECT_TRUE(validos(*col).isEmpty());
  col->gravarTodasOperacoes({});  // nothing twice
  EXPECT_EQ(test::queryText(c, QStringLiteral("select count(*) from portal_visao_acessos")), "55");
}

TEST_F(AcessoWeb, TableBroughtInStepWithTheCatalogue) {
  c.Execute(QStringLiteral(
      "insert into portal_visao_acessos (codVisao, rotina, rotinaPai, acesso, operacao) values "
      "('COL', 'antiga_1', null, '1', 'ACE'), ('COL', 'antiga_2', null, '1', 'ACE'),"
      "('COL', 'Dados_Pessoais', null, '1', 'ACE'),"              // cased otherwise: obsolete
      "('COL', 'historico_avaliacao', null, '1', 'ACE'),"         // before parents existed
      "('COL', 'voz_solicitacoes_ativas', 'outro', '1', 'ACE'),"  // a parent of its own is kept
      "('GES', 'aval_desempenho', null, '1', 'ACE'), ('GES', 'antiga_1', null, '1', 'ACE')"));
  auto col = TAcessoWeb::Create<TAcessoVisaoColaborador>();
  // checks read the rows loaded at creation, case ignored
  EXPECT_TRUE(col->temAcesso(QStringLiteral("dados_pessoais")).ACESSO);
  EXPECT_FALSE(col->temAcesso(QStringLiteral("aval_desempenho")).ACESSO);  // granted in the other view only
  EXPECT_FALSE(col->temAcesso(QString()).ACESSO);
  col->gravarTodasOperacoes({});
  const QString todas = linhas(QStringLiteral("COL"));
  EXPECT_FALSE(todas.contains(QStringLiteral("antiga"))) << todas.toStdString();
  EXPECT_FALSE(todas.contains(QStringLiteral("Dados_Pessoais")));
  EXPECT_TRUE(todas.contains(QStringLiteral("dados_pessoais,-,0")));
  EXPECT_TRUE(todas.contains(QStringLiteral("historico_avaliacao,historico_questionario,1")));
  EXPECT_TRUE(todas.contains(QStringLiteral("voz_solicitacoes_ativas,outro,1")));
  EXPECT_EQ(
      test::queryText(c, QStringLiteral("select count(*) from portal_visao_acessos where codVisao = 'COL'")),
      "25");
  EXPECT_EQ(linhas(QStringLiteral("GES")), "antiga_1,-,1|aval_desempenho,-,1");  // the other view untouched
  // the granted pages, in declaration order, as loaded at creation
  EXPECT_EQ(validos(*col), (QStringList{"dados_pessoais", "historico_avaliacao", "voz_solicitacoes_ativas"}));
}

TEST_F(AcessoWeb, NoViewCodeGrantsEverythingAndWritesNothing) {
  auto col = TAcessoWeb::Create<TAcessoVisaoColaborador>();
  col->setCodVisao(QString());
  col->gravarTodasOperacoes({});
  EXPECT_EQ(linhas(QString()), "");
  EXPECT_EQ(test::queryText(c, QStringLiteral("select count(*) from portal_visao_acessos")), "0");
  EXPECT_TRUE(col->temAcesso(QStringLiteral("qualquer"), QStringLiteral("ACE")));
  EXPECT_EQ(col->getAcessosValidos().size(), 25u);
}

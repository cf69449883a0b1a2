#include "ui/access/forms/CatalogoAcessoGeral.h"
#include "ui/access/uAcesso.h"
#include "ui/forms/ControleAcesso.h"

#include "core/base/Contexto.h"
#include "platform/db/Connection.h"
#include "platform/db/MemDataSet.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DataSource.h"

#include "fixtures/ProgramasTeste.h"
#include "fixtures/TestDatabase.h"
#include "ui/forms/FormsTeste.h"

#include <gtest/gtest.h>
#include <QPushButton>

using namespace kelpo;
using namespace kelpo::ui;

namespace {

// A list form's access check over the rights table of group 3, which may
// open "cadastro_x" and change its records but not insert them.
class CatalogoAcessoGeral : public ::testing::Test {
 protected:
  void SetUp() override {
    c.Execute(QStringLiteral(
        "create table grupos_acessos (id serial, idGrupo int not null, rotina varchar(100) not null,"
        " acesso char(1) not null, operacao varchar(100) not null, codModulo varchar(6) not null);"
        "create table grupos_usuario (id int, nome varchar(50), acessodefault char(1) default '1');"
        "create table relatorios (id int, nome varchar(60), tipo char(1), sistema char(1), nomeArquivo "
        "varchar(60));"
        "insert into grupos_acessos (idGrupo, rotina, acesso, operacao, codModulo) values "
        "(3, 'cadastro_x', '1', 'ACE', 'FP'), (3, 'cadastro_x', '0', 'INC', 'FP'),"
        "(3, 'cadastro_x', '1', 'ALT', 'FP'), (3, 'cadastro_x', '1', 'EMITIR', 'FP')"));
    ctx.conexao = &c;
    escopo = std::make_unique<core::TContextoScope>(ctx);
    instalarCatalogoAcessoGeral();

    ds.AddField(QStringLiteral("nome"), rtl::Variant::Type::String, 20);
    ds.CreateDataSet();
    fonte.SetDataSet(&ds);
    grade->SetDataSource(&fonte);
    controle.PontoPrincipal = QStringLiteral("cadastro_x");
    controle.addGrid({.PontoAcesso = QStringLiteral("cadastro_x"),
                      .DBGrid = grade,
                      .CtrlInclusao = incluir,
                      .CtrlAlteracao = alterar});
    controle.addPontoAcesso({.PontoAcesso = QStringLiteral("cadastro_x"),
                             .Componente = emitir,
                             .Operacao = QStringLiteral("EMITIR")});
  }
  void TearDown() override { AcessoGeral = nullptr; }

  test::ScratchSchema schema;
  db::Connection& c = schema.connection();
  core::TContexto ctx;
  std::unique_ptr<core::TContextoScope> escopo;
  test::ProgramasTeste programas{QStringLiteral("FP")};
  db::MemDataSet ds;
  widgets::DataSource fonte;
  QWidget form;
  widgets::DBGrid* grade = new widgets::DBGrid(&form);
  QPushButton* incluir = new QPushButton(&form);
  QPushButton* alterar = new QPushButton(&form);
  QPushButton* emitir = new QPushButton(&form);
  TControleAcesso controle{&form};
};

}  // namespace

TEST_F(CatalogoAcessoGeral, RightsOfTheCurrentModulesCatalogue) {
  auto catalogo = TAcesso::Create(3);
  AcessoGeral = catalogo.get();
  ASSERT_TRUE(controle.DefinirAcesso(true));
  EXPECT_FALSE(incluir->isEnabled());
  EXPECT_FALSE(alterar->isEnabled());  // granted, but no record yet
  EXPECT_TRUE(emitir->isEnabled());
  ds.Append();
  ds.FieldByName(QStringLiteral("nome")).SetAsString(QStringLiteral("Ana"));
  ds.Post();
  EXPECT_TRUE(alterar->isEnabled());

  // refused: a point without a granted "ACE", and an empty main point
  controle.PontoPrincipal = QStringLiteral("cadastro_y");
  EXPECT_FALSE(controle.DefinirAcesso(true));
  controle.PontoPrincipal.clear();
  EXPECT_FALSE(controle.DefinirAcesso(true));

  // the administrator's group opens it whatever the rows say
  auto admin = TAcesso::Create(-1);
  AcessoGeral = admin.get();
  controle.PontoPrincipal = QStringLiteral("cadastro_y");
  EXPECT_TRUE(controle.DefinirAcesso(true));
  EXPECT_FALSE(incluir->isEnabled());  // rights disable, never enable: the refusal above stays
}

TEST_F(CatalogoAcessoGeral, NoModuleChosenAppliesNoRights) {
  AcessoGeral = nullptr;
  controle.PontoPrincipal = QStringLiteral("cadastro_y");
  EXPECT_TRUE(controle.DefinirAcesso(true));
  EXPECT_TRUE(incluir->isEnabled());
  EXPECT_TRUE(emitir->isEnabled());
}

TEST_F(CatalogoAcessoGeral, EntriesWithoutAPointAnswerForTheMainOne) {
  auto catalogo = TAcesso::Create(3);
  AcessoGeral = catalogo.get();
  QPushButton* semPonto = new QPushButton(&form);
  QPushButton* oculto = new QPushButton(&form);
  QPushButton* negado = new QPushButton(&form);
  oculto->hide();  // as designed
  controle.addPontoAcesso({.PontoAcesso = {}, .Componente = semPonto, .Operacao = QStringLiteral("ALT")});
  controle.addPontoAcesso({.PontoAcesso = QStringLiteral("cadastro_x"),
                           .Componente = oculto,
                           .Operacao = QStringLiteral("EMITIR"),
                           .Visibilidade = TVisibilidade::vOcultar});
  controle.addPontoAcesso({.PontoAcesso = QStringLiteral("cadastro_x"),
                           .Componente = negado,
                           .Operacao = QStringLiteral("EXC"),
                           .Visibilidade = TVisibilidade::vOcultar});
  form.show();
  ASSERT_TRUE(controle.DefinirAcesso(true));
  EXPECT_TRUE(semPonto->isEnabled());  // "ALT" of cadastro_x
  EXPECT_TRUE(controle.temAcesso(semPonto));
  EXPECT_TRUE(oculto->isVisible());  // granted: shown
  EXPECT_FALSE(negado->isVisible());

  // rights never switch on what the form switched off
  auto admin = TAcesso::Create(-1);
  AcessoGeral = admin.get();
  ASSERT_TRUE(controle.DefinirAcesso(true));
  incluir->setEnabled(false);
  controle.PermitirAcoes();
  EXPECT_FALSE(incluir->isEnabled());
}

TEST_F(CatalogoAcessoGeral, OnlyTheFirstEntryOnADataSourceFollowsIt) {
  auto catalogo = TAcesso::Create(3);
  AcessoGeral = catalogo.get();
  widgets::DBGrid* outra = new widgets::DBGrid(&form);
  outra->SetDataSource(&fonte);
  QPushButton* alterarOutra = new QPushButton(&form);
  controle.addGrid(
      {.PontoAcesso = QStringLiteral("cadastro_x"), .DBGrid = outra, .CtrlAlteracao = alterarOutra});
  ASSERT_TRUE(controle.DefinirAcesso(true));
  EXPECT_FALSE(alterar->isEnabled());
  EXPECT_FALSE(alterarOutra->isEnabled());
  ds.Append();
  ds.FieldByName(QStringLiteral("nome")).SetAsString(QStringLiteral("Ana"));
  ds.Post();
  EXPECT_TRUE(alterar->isEnabled());
  EXPECT_FALSE(alterarOutra->isEnabled());  // not following: as rights were last applied

  controle.ClearGrids();  // the data source can be followed again
  controle.addGrid(
      {.PontoAcesso = QStringLiteral("cadastro_x"), .DBGrid = outra, .CtrlAlteracao = alterarOutra});
  ASSERT_TRUE(controle.DefinirAcesso(true));
  EXPECT_TRUE(alterarOutra->isEnabled());
  ds.Delete();
  EXPECT_FALSE(alterarOutra->isEnabled());
}

TEST_F(CatalogoAcessoGeral, RefusalTellsWhetherThePointIsMissing) {
  auto catalogo = TAcesso::Create(3);
  AcessoGeral = catalogo.get();
  const struct {
    const char *ponto, *texto, *titulo;
  } casos[] = {{"", "Não definido ponto de acesso.", "Atenção"},
               {"cadastro_y", "Acesso negado. Favor contactar seu administrador", "Acesso negado"}};
  for (const auto& caso : casos) {
    controle.PontoPrincipal = QString::fromUtf8(caso.ponto);
    test::Respostas r{widgets::mrOk};
    EXPECT_FALSE(controle.DefinirAcesso(false));
    ASSERT_EQ(r.messages().size(), 1u);
    EXPECT_EQ(r.messages()[0].text, QString::fromUtf8(caso.texto));
    EXPECT_EQ(r.messages()[0].caption, QString::fromUtf8(caso.titulo));
  }
}

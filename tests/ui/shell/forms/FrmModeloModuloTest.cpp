#include "core/base/Contexto.h"
#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include "platform/widgets/FormRegistry.h"
#include "ui/access/uUsuario.h"
#include "ui/menus/uEstruturaAcesso.h"
#include "ui/shell/forms/FrmModeloModulo.h"
#include "ui/shell/uProgramas.h"

#include "fixtures/QStringPrinter.h"
#include "fixtures/TestDatabase.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>

using namespace kelpo;
using namespace kelpo::ui;
using namespace kelpo::ui::shell;

TEST(JanelaModulo, MenuToolbarCompaniesAndCaption) {
  test::ScratchSchema schema;
  db::Connection& c = schema.connection();
  c.Execute(
      u"create table configuracoes (regimeEmpresa char(1));"
      "insert into configuracoes values ('P');"
      "create table hierarquias (codigo varchar(13), nome varchar(60), numInscricao varchar(20),"
      " codNaturezaJuridica varchar(4));"
      "insert into hierarquias values ('01', 'Prefeitura', '', '1031'), ('01001', 'Secretaria', '', '1031'),"
      " ('02', 'Autarquia', '', '1031');"
      "create table usuarios (id int, idgrupo int, usuario varchar(20), nome varchar(20));"
      "insert into usuarios values (5, 1, 'ana', 'Ana');"
      "create table grupos_usuario (id int, nome varchar(40));"
      "insert into grupos_usuario values (1, 'Folha');"
      "create table grupos_usuario_hierarq (idGrupo int, codHierarquia varchar(13));"
      "create table grupos_usuario_depart (idGrupo int, codDepartamento varchar(13));"
      "create table modulos (codigo varchar(3), nome varchar(50), ativo char(1));"
      "create table grupos_acessos (id serial, idGrupo int, rotina varchar(100), acesso char(1),"
      " operacao varchar(100), codModulo varchar(6))"_qs);
  core::TContexto ctx;
  ctx.conexao = &c;
  const core::TContextoScope escopo(ctx);
  db::Query q(c);
  q.SetSQL(u"select * from usuarios where id = 5"_qs);
  q.Open();
  TUsuario usuario(&q);
  core::contextoAtual().usuario = &usuario;
  TProgramas programas;
  programas.setUsuarioT(&usuario);
  programas.setModuloAtual(u"FP"_qs);

  {
    TFormModeloModulo janela(u"FP"_qs, u"Kelpo: Folha de Pagamento"_qs,
                             {{"btnProcCalcFolha", "Cálculo de folha", 8}});
    ASSERT_NE(janela.menu(), nullptr);
    EXPECT_EQ(janela.menu()->actions().size(), 6);
    EXPECT_NE(janela.tobAcoes->findChild<QToolButton*>(u"btnProcCalcFolha"_qs), nullptr);
    ASSERT_EQ(janela.cmbEmpresas->count(), 4);
    EXPECT_EQ(janela.cmbEmpresas->itemText(0), "<Todas>");
    EXPECT_EQ(janela.windowTitle(), "Kelpo: Folha de Pagamento - Regime empresa pública");
    janela.cmbEmpresas->setCurrentIndex(2);
    EXPECT_EQ(janela.windowTitle(),
              "Kelpo: Folha de Pagamento - 01001 - Secretaria - Regime empresa pública");
    EXPECT_EQ(usuario.getListaHierarquias(), QStringList{u"01001"_qs});
  }
  EXPECT_TRUE(usuario.getListaHierarquias().isEmpty());  // the full scope comes back

  // a group of one company sees it alone
  c.Execute(u"insert into grupos_usuario_hierarq values (1, '02')"_qs);
  {
    TFormModeloModulo janela(u"FP"_qs, u"Kelpo: Folha de Pagamento"_qs, {});
    ASSERT_EQ(janela.cmbEmpresas->count(), 1);
    EXPECT_EQ(janela.cmbEmpresas->itemText(0), "02 - Autarquia");
  }

  registrarJanelasModulos();
  EXPECT_TRUE(widgets::FormClassRegistered(u"TFormPrincipalTRE"_qs));
  EXPECT_TRUE(widgets::FormClassRegistered(u"TFormPrincipalAdmin"_qs));
  core::contextoAtual().usuario = nullptr;
  menus::TEstruturaAcesso::liberar();
}

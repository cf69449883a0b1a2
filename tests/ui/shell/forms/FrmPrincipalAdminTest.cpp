#include "core/base/Contexto.h"
#include "platform/db/Connection.h"
#include "platform/widgets/Screenshot.h"
#include "ui/access/uUsuario.h"
#include "ui/menus/uEstruturaAcesso.h"
#include "ui/shell/forms/FrmPrincipalAdmin.h"
#include "ui/shell/uConfiguracoesKelpo.h"

#include "fixtures/QStringPrinter.h"
#include "fixtures/TestDatabase.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

using namespace kelpo;
using namespace kelpo::ui;
using namespace kelpo::ui::shell;

namespace {

int icone(const QLabel* indicador) {
  return indicador->property("imagemIndice").toInt();
}

// A private employer whose settings give no web-API address and no portal,
// and the built-in administrator logged in.
class JanelaAdmin : public ::testing::Test {
 protected:
  void SetUp() override {
    c.Execute(
        u"create table configuracoes (regimeEmpresa char(1), url_kelpobrenn varchar(200),"
        " url_kelpoesocial varchar(200), token_system varchar(100), esocial_ambiente varchar(1));"
        "insert into configuracoes values ('E', '', ' ', '', '2');"
        "create table hierarquias (codigo varchar(13), nome varchar(60), eSocialUnificado char(1),"
        " esquemaPrincipal varchar(30))"_qs);
    configuracoes.carregar(c);
    ctx.conexao = &c;
    ctx.interacao = &interacao;
    ctx.usuario = &administrador;
  }
  void TearDown() override { menus::TEstruturaAcesso::liberar(); }

  test::ScratchSchema schema;
  db::Connection& c = schema.connection();
  core::TInteracaoSemTela interacao;
  core::TContexto ctx;
  TUsuario administrador{nullptr};
  TConfiguracoesKelpo configuracoes;
};

}  // namespace

TEST_F(JanelaAdmin, ButtonsOfTheBuiltInAdministratorAndThePortalWithoutAnAddress) {
  const core::TContextoScope escopo(ctx);
  TFormPrincipalAdmin janela;
  janela.configuracoes = &configuracoes;
  EXPECT_EQ(janela.windowTitle(), "Kelpo: Cadastros Básicos");
  for (const char* nome : {"btnFeriados", "btnCargos", "btnDepartamentos", "btnLayouts", "btnMonitorEmail"})
    EXPECT_FALSE(janela.ToolBar1->findChild<QToolButton*>(QString::fromLatin1(nome))->isEnabled()) << nome;
  EXPECT_TRUE(janela.ToolBar1->findChild<QToolButton*>(u"btnAcessos"_qs)->isEnabled());
  janela.abrirPortalStatus();
  EXPECT_EQ(
      interacao.mensagens(),
      QStringList{u"Configuração inválida: necessário informar o campo [Namespace] nas configurações do "
                  u"Kelpo eSocial"_qs});
}

TEST_F(JanelaAdmin, ServiceStatusIsPolledOnlyWithTheEnvironmentOnAndTheWindowInFront) {
  const core::TContextoScope escopo(ctx);
  TFormPrincipalAdmin janela;
  janela.configuracoes = &configuracoes;
  janela.tmrStatusESocial->stop();  // the test ticks by hand
  bool ativo = false;
  janela.ambienteESocialAtivo = [&] { return ativo; };

  janela.verificarStatusESocial();
  EXPECT_EQ(janela.tmrStatusESocial->interval(), 30000);
  EXPECT_FALSE(janela.lblAmbienteDesativado->isHidden());
  EXPECT_TRUE(janela.pnlStatusESocial->isHidden());
  EXPECT_EQ(janela.poller(), nullptr);

  janela.show();
  QApplication::setActiveWindow(&janela);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&janela));
  ativo = true;
  janela.verificarStatusESocial();
  EXPECT_TRUE(janela.lblAmbienteDesativado->isHidden());
  EXPECT_FALSE(janela.pnlStatusESocial->isHidden());
  ASSERT_NE(janela.poller(), nullptr);
  // no address: the defaults, without a request
  QTRY_VERIFY_WITH_TIMEOUT(janela.poller()->Concluido(), 5000);
  EXPECT_EQ(icone(janela.imgServico), 233);
  EXPECT_EQ(icone(janela.imgUltimaExecucao), 233);
  EXPECT_EQ(icone(janela.imgProximaExecucao), 233);
  EXPECT_EQ(janela.lbleSocialIniciadoEm->text(), "Sem informações...");
  janela.verificarStatusESocial();  // the finished poller is freed
  EXPECT_EQ(janela.poller(), nullptr);

  TStatusServicoESocial rodando;
  rodando.ServicoSituacao = 1;
  rodando.UltExecSituacao = 0;
  rodando.ProxExecSituacao = 1;
  rodando.ServicoData = u"18/12/2026 08:00:00"_qs;
  janela.UpdateStatusServicoeSocial(rodando);
  EXPECT_EQ(icone(janela.imgUltimaExecucao), 235);
  EXPECT_EQ(icone(janela.imgProximaExecucao), 236);
  EXPECT_TRUE(widgets::SaveScreenshot(
      &janela,
      QApplication::applicationDirPath() + QStringLiteral("/screenshots/basic-registers-window.png")));

  // a list window in front: the poller ends without touching the indicators
  QWidget lista;
  lista.setObjectName(u"FormListaPessoas"_qs);
  lista.show();
  QApplication::setActiveWindow(&lista);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&lista));
  janela.verificarStatusESocial();
  ASSERT_NE(janela.poller(), nullptr);
  QTRY_VERIFY_WITH_TIMEOUT(janela.poller()->Concluido(), 5000);
  EXPECT_EQ(icone(janela.imgServico), 234);
  EXPECT_EQ(janela.lbleSocialIniciadoEm->text(), "18/12/2026 08:00:00");

  // switched off: the label comes back and no new poller starts
  ativo = false;
  janela.verificarStatusESocial();
  EXPECT_EQ(janela.poller(), nullptr);
  EXPECT_FALSE(janela.lblAmbienteDesativado->isHidden());
  janela.verificarStatusESocial();
  EXPECT_EQ(janela.poller(), nullptr);
}

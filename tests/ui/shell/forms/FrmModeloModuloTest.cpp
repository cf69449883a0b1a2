#include "core/base/Contexto.h"
#include "core/util/uCompetenciaFolha.h"
#include "core/util/uCompetenciaPonto.h"
#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include "platform/rtl/Exception.h"
#include "platform/widgets/FormRegistry.h"
#include "platform/widgets/MessageDialogs.h"
#include "platform/widgets/Screenshot.h"
#include "ui/access/uUsuario.h"
#include "ui/menus/uEstruturaAcesso.h"
#include "ui/shell/forms/FrmModeloModulo.h"
#include "ui/shell/uProgramas.h"

#include "fixtures/DicionarioTeste.h"
#include "fixtures/QStringPrinter.h"
#include "fixtures/TestDatabase.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QMenuBar>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>
#include <optional>

using namespace kelpo;
using namespace kelpo::ui;
using namespace kelpo::ui::shell;

namespace {

// A public employer with companies 01 (and its unit 01001) and 02, a
// 3-character code, the user Ana of group 1, and the competences Jan/2024,
// Mar/2024 (the only one with time periods) and a month 13.
class JanelaModulo : public ::testing::Test {
 protected:
  void SetUp() override {
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, pasta.path());
    c.Execute(
        u"create table configuracoes (regimeEmpresa char(1));"
        "insert into configuracoes values ('P');"
        "create table hierarquias (codigo varchar(13), nome varchar(60), numInscricao varchar(20),"
        " codNaturezaJuridica varchar(4));"
        "insert into hierarquias values ('01', 'Prefeitura', '', '1031'), ('01001', 'Secretaria', '', "
        "'1031'),"
        " ('02', 'Autarquia', '', '1031'), ('031', 'Avulsa', '', '1031');"
        "create table usuarios (id int, idgrupo int, usuario varchar(20), nome varchar(20));"
        "insert into usuarios values (5, 1, 'ana', 'Ana');"
        "create table grupos_usuario (id int, nome varchar(40));"
        "insert into grupos_usuario values (1, 'Folha');"
        "create table grupos_usuario_hierarq (idGrupo int, codHierarquia varchar(13));"
        "create table grupos_usuario_depart (idGrupo int, codDepartamento varchar(13));"
        "create table modulos (codigo varchar(3), nome varchar(50), ativo char(1));"
        "create table grupos_acessos (id serial, idGrupo int, rotina varchar(100), acesso char(1),"
        " operacao varchar(100), codModulo varchar(6));"
        "create table competencias (id int primary key, ano int, mes int);"
        "insert into competencias values (1, 2024, 1), (2, 2024, 3), (3, 2024, 13);"
        "create table fp_processos (id serial, idCompetencia int, idGrupoPagamento int, fechado char(1));"
        "insert into fp_processos (idCompetencia, idGrupoPagamento, fechado) values (1, 1, '0');"
        "create table pt_periodos (id serial, idCompetencia int, fechado char(1));"
        "insert into pt_periodos (idCompetencia, fechado) values (2, '0');"
        "create table pt_parametros_gerais (id int);"
        "create table hist_cargos (hist_ano int, hist_mes int, hist_processo varchar(3))"_qs);
    ctx.conexao = &c;
    ctx.interacao = &interacao;
    escopo.emplace(ctx);
    q.SetSQL(u"select * from usuarios where id = 5"_qs);
    q.Open();
    usuario = std::make_unique<TUsuario>(&q);
    ctx.usuario = usuario.get();
    programas.setUsuarioT(usuario.get());
  }
  void TearDown() override {
    core::freeCompetenciaFolha();
    core::freeCompetenciaPonto();
    menus::TEstruturaAcesso::liberar();
    ctx.usuario = nullptr;
    usuario.reset();
    escopo.reset();
  }
  // Shows the window and lets it run its start-up messages.
  static void abrir(TFormModeloModulo& janela) {
    janela.show();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
  }

  QTemporaryDir pasta;
  test::DicionarioTeste dicionario;  // the tables the company checks read
  test::ScratchSchema schema;
  db::Connection& c = schema.connection();
  core::TInteracaoSemTela interacao;
  core::TContexto ctx;
  std::optional<core::TContextoScope> escopo;
  db::Query q{c};
  std::unique_ptr<TUsuario> usuario;
  TProgramas programas;
};

}  // namespace

TEST_F(JanelaModulo, StartsOnScreenRemembersTheCompanyAndIncludesUnits) {
  programas.setModuloAtual(u"FP"_qs);
  const QString regime = u" - Regime empresa pública"_qs;
  {
    TFormModeloModulo janela(u"FP"_qs, u"Kelpo: Folha de Pagamento"_qs,
                             {{"btnProcCalcFolha", "Cálculo de folha", 8}});
    ASSERT_NE(janela.menu(), nullptr);
    EXPECT_EQ(janela.menu()->actions().size(), 6);
    EXPECT_NE(janela.tobAcoes->findChild<QToolButton*>(u"btnProcCalcFolha"_qs), nullptr);
    EXPECT_EQ(janela.status(), fsCriando);
    EXPECT_EQ(janela.cmbEmpresas->count(), 0);  // filled once on screen
    abrir(janela);
    EXPECT_EQ(janela.status(), fsPronto);
    // the 3-character code is not offered beside "<Todas>"
    ASSERT_EQ(janela.cmbEmpresas->count(), 4);
    EXPECT_EQ(janela.cmbEmpresas->itemText(0), "<Todas>");
    EXPECT_EQ(janela.cmbEmpresas->itemText(2), "  01001 - Secretaria");
    EXPECT_EQ(janela.windowTitle(), "Kelpo: Folha de Pagamento" + regime);
    EXPECT_EQ(usuario->getComboboxHierarquia(), janela.cmbEmpresas);

    janela.cmbEmpresas->setCurrentIndex(1);
    ASSERT_TRUE(janela.chkFiliais->isEnabled());
    janela.chkFiliais->click();
    EXPECT_EQ(janela.windowTitle(), "Kelpo: Folha de Pagamento - 01 - Prefeitura e filiais" + regime);
    EXPECT_EQ(usuario->getListaHierarquias(), (QStringList{u"01"_qs, u"01001"_qs}));
    EXPECT_TRUE(widgets::SaveScreenshot(
        &janela, QApplication::applicationDirPath() + QStringLiteral("/screenshots/module-window.png")));

    // the report explorer and the panel take turns
    janela.tbtRelatorios->click();
    EXPECT_EQ(janela.dckConteudo->currentWidget(), janela.relatorios);
    EXPECT_EQ(janela.tbtRelatorios->text(), "Painel");
    janela.tbtRelatorios->click();
    EXPECT_FALSE(janela.dckConteudo->isTabVisible(janela.dckConteudo->indexOf(janela.relatorios)));
    EXPECT_EQ(janela.tbtRelatorios->property("imagemIndice").toInt(), 151);
  }
  EXPECT_TRUE(usuario->getListaHierarquias().isEmpty());  // the full scope comes back
  EXPECT_EQ(usuario->getComboboxHierarquia(), nullptr);

  {  // reopened: the same pick, units included
    TFormModeloModulo janela(u"FP"_qs, u"Kelpo: Folha de Pagamento"_qs, {});
    abrir(janela);
    EXPECT_EQ(janela.cmbEmpresas->currentIndex(), 1);
    EXPECT_TRUE(janela.chkFiliais->isChecked());
    EXPECT_EQ(janela.windowTitle(), "Kelpo: Folha de Pagamento - 01 - Prefeitura e filiais" + regime);
    EXPECT_EQ(usuario->getListaHierarquias(), (QStringList{u"01"_qs, u"01001"_qs}));
  }

  // a group of one company sees it alone
  c.Execute(u"insert into grupos_usuario_hierarq values (1, '02')"_qs);
  {
    TFormModeloModulo janela(u"SMT"_qs, u"Kelpo: Medicina & Segurança do Trabalho"_qs, {});
    abrir(janela);
    ASSERT_EQ(janela.cmbEmpresas->count(), 1);
    EXPECT_EQ(janela.cmbEmpresas->itemText(0), "02 - Autarquia");
    EXPECT_FALSE(janela.chkFiliais->isEnabled());
  }
}

TEST_F(JanelaModulo, FailuresTakeTheShortMessagesOnlyWhileAWindowIsOpen) {
  struct Gravador : widgets::DialogAnswerer {
    QStringList textos;
    widgets::TModalResult answerMessage(const widgets::MessageRequest& r) override {
      textos << r.text;
      return widgets::mrOk;
    }
    QString answerFile(const widgets::FileRequest&) override { return {}; }
  } gravador;
  widgets::DialogAnswerer* anterior = widgets::setDialogAnswerer(&gravador);
  const rtl::EConvertError dataInvalida(u"'31/02/2026' is not a valid date"_qs);
  {
    TFormModeloModulo janela(u"TRE"_qs, u"Kelpo: Treinamentos & Desenvolvimento"_qs, {});
    widgets::ShowException(dataInvalida);
  }
  widgets::ShowException(dataInvalida);
  widgets::setDialogAnswerer(anterior);
  EXPECT_EQ(interacao.mensagens(), QStringList{u"Data ou hora inválida."_qs});
  EXPECT_EQ(gravador.textos, QStringList{u"'31/02/2026' is not a valid date"_qs});
}

TEST_F(JanelaModulo, CompetenceSelectors) {
  registrarJanelasModulos();
  programas.setModuloAtual(u"FP"_qs);
  {
    auto form = widgets::CreateFormByName(u"TFormPrincipalFP"_qs, nullptr);
    auto* janela = dynamic_cast<TFormModuloCompetencia*>(form.get());
    ASSERT_NE(janela, nullptr);
    EXPECT_FALSE(janela->tobAcoes->findChild<QToolButton*>(u"btnProcSimCalcIndiv"_qs)->isEnabled());
    abrir(*janela);
    QStringList itens;
    for (int i = 0; i < janela->cmbCompetencia->count(); ++i) itens << janela->cmbCompetencia->itemText(i);
    EXPECT_EQ(itens, (QStringList{u"indefinida"_qs, u"Março/2024"_qs, u"Janeiro/2024"_qs}));
    // the open payroll month is the current one
    EXPECT_EQ(janela->cmbCompetencia->currentText(), "Janeiro/2024");
    janela->cmbCompetencia->setCurrentIndex(1);
    EXPECT_EQ(core::getCompetenciaFolha()->getId(), 2);
  }

  programas.setModuloAtual(u"PTE"_qs);
  {
    auto form = widgets::CreateFormByName(u"TFormPrincipalPTE"_qs, nullptr);
    auto* janela = dynamic_cast<TFormModuloCompetencia*>(form.get());
    ASSERT_NE(janela, nullptr);
    abrir(*janela);
    // only months with time periods; the unconfigured parameters were offered
    ASSERT_EQ(janela->cmbCompetencia->count(), 1);
    EXPECT_EQ(janela->cmbCompetencia->itemText(0), "Março/2024");
    EXPECT_EQ(janela->cmbCompetencia->currentIndex(), 0);
    EXPECT_EQ(core::getCompetenciaPonto()->getId(), 2);
    EXPECT_TRUE(interacao.mensagens().contains(u"Classe \"TFormParametrosGeraisPonto\" inexistente."_qs));
  }
  // benefits show the payroll month only while the payroll module is on
  for (const bool folhaAtiva : {false, true}) {
    c.Execute(u"delete from modulos"_qs);
    if (folhaAtiva) c.Execute(u"insert into modulos values ('FP', 'Folha', '1')"_qs);
    programas.carregarModulosAtivos();
    programas.setModuloAtual(u"BEN"_qs);
    auto form = widgets::CreateFormByName(u"TFormPrincipalBEN"_qs, nullptr);
    auto* janela = dynamic_cast<TFormModuloSeguidor*>(form.get());
    ASSERT_NE(janela, nullptr);
    abrir(*janela);
    EXPECT_EQ(janela->lblCompetenciaFolha->text(),
              folhaAtiva ? u"Competência folha: Janeiro/2024"_qs : QString());
  }
  EXPECT_TRUE(widgets::FormClassRegistered(u"TFormPrincipalTRE"_qs));
  EXPECT_TRUE(widgets::FormClassRegistered(u"TFormPrincipalAdmin"_qs));
}

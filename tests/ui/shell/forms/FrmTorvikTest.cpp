#include "core/base/Contexto.h"
#include "core/dictionary/Database.h"
#include "core/dictionary/DicionarioPublicado.h"
#include "core/schema/RegistroObjetosBanco.h"
#include "platform/crypto/PasswordHash.h"
#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/widgets/Form.h"
#include "platform/widgets/FormRegistry.h"
#include "platform/widgets/Screenshot.h"
#include "platform/widgets/WindowMessage.h"
#include "ui/reports/StructFolderReport.h"
#include "ui/shell/forms/FrmBloqueio.h"
#include "ui/shell/forms/FrmTorvik.h"
#include "version.h"

#include "fixtures/QStringPrinter.h"
#include "fixtures/TestDatabase.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QToolButton>

using namespace kelpo;
using namespace kelpo::ui;
using namespace kelpo::ui::shell;

namespace {

// Messages in order; questions answer Yes.
struct Roteiro : core::IInteracao {
  QStringList falas;
  void mensagem(const QString& texto, const QString&) override { falas << texto; }
  core::TResposta pergunta(const QString& texto, const QString&, core::TResposta) override {
    falas << u"?"_qs + texto;
    return core::TResposta::Sim;
  }
  void ocorrencias(const QString&, const QStringList& linhas) override { falas << linhas; }
};

QStringList g_abertos;
class FormGravador : public widgets::Form {
 public:
  FormGravador(QWidget* owner, QString classe) : widgets::Form(owner), classe_(std::move(classe)) {}
  widgets::TModalResult ShowModal() override {
    g_abertos << classe_;
    return widgets::mrOk;
  }

 private:
  QString classe_;
};
void registrar(const QString& classe) {
  widgets::RegisterFormClass(classe, [classe](QWidget* owner) {
    return std::unique_ptr<widgets::Form>(widgets::Form::create<FormGravador>(owner, classe));
  });
}

class Principal : public ::testing::Test {
 protected:
  void SetUp() override {
    c.Execute(QStringLiteral(
        "create table modulos (codigo varchar(3), nome varchar(50), ativo char(1) default '0');"
        "insert into modulos values ('FP', '', '1'), ('SMT', '', '0');"
        "create table grupos_acessos (id serial, idGrupo int not null, rotina varchar(100) not null,"
        " acesso char(1) not null, operacao varchar(100) not null, codModulo varchar(6) not null);"
        "create table grupos_usuario (id int, nome varchar(50), acessodefault char(1) default '1');"
        "insert into grupos_usuario values (1, 'Folha', '1');"
        "create table grupos_usuario_hierarq (idGrupo int, codHierarquia varchar(13));"
        "create table grupos_usuario_depart (idGrupo int, codDepartamento varchar(13));"
        "create table grupos_relatorios (id serial primary key, nome varchar(100) not null,"
        " sistema char(1) not null default '0', idGrupoPai int);"
        "create table relatorios (id serial primary key, nomeArquivo varchar(100),"
        " sistema char(1) not null default '0', mostraExplorador char(1) not null default '1',"
        " formulario varchar(100), usuarioAlteracao varchar(50), usuarioCriacao varchar(50),"
        " nome varchar(100) not null, idGrupo int, dataAlteracao timestamp, tamanho int,"
        " dataExclusao timestamp, tipo int, relatorio bytea, modulo char(6));"
        "create table configuracoes (regimeEmpresa char(1), url_kelpoesocial varchar(100));"
        "insert into configuracoes values ('V', '  ');"
        "create table hierarquias (codigo varchar(15), codNaturezaJuridica varchar(4));"
        "create table usuarios (id int, idgrupo int, usuario varchar(20), nome varchar(20), status char(1));"
        "insert into usuarios values (5, 1, 'ana', 'Ana', 'A');"
        "create table bancodados (versao varchar(30), data_schema timestamp)"));
    c.Execute(QStringLiteral("insert into bancodados values (:v)"),
              {{QStringLiteral("v"), QString::fromLatin1(version::kText)}});
    ctx.conexao = &c;
    ctx.interacao = &roteiro;
    escopo = std::make_unique<core::TContextoScope>(ctx);
    g_abertos.clear();
  }
  void TearDown() override { AcessoGeral = nullptr; }

  // The login answers `quem`: "admin", "ana" or "" (cancelled).
  TFormTorvik::TLogin entrarComo(QString* quem) {
    return [this, quem](bool, std::unique_ptr<TUsuario>& usuario, std::unique_ptr<core::TConnection>&) {
      if (quem->isEmpty()) return false;
      if (*quem == u"admin") {
        usuario = std::make_unique<TUsuario>(nullptr);
        return true;
      }
      db::Query q(c);
      q.SetSQL(QStringLiteral("select * from usuarios where usuario = :u"));
      q.Parameters().set(QStringLiteral("u"), *quem);
      q.Open();
      usuario = std::make_unique<TUsuario>(&q);
      return true;
    };
  }

  test::ScratchSchema schema;
  db::Connection& c = schema.connection();
  Roteiro roteiro;
  core::TContexto ctx;
  std::unique_ptr<core::TContextoScope> escopo;
};

}  // namespace

TEST_F(Principal, TilesFollowTheUserAndTheActiveModules) {
  QString quem = u"admin"_qs;
  TFormTorvik janela(entrarComo(&quem));
  EXPECT_EQ(janela.size(), QSize(774, 553));
  EXPECT_EQ(janela.lblDescUsuario->text(), "Indefinido");
  EXPECT_FALSE(janela.btnAdmin->isEnabled());
  EXPECT_EQ(janela.btnFolPag->size(), QSize(147, 129));

  ASSERT_TRUE(janela.login(false));
  EXPECT_FALSE(janela.btnFolPag->isEnabled());  // the built-in administrator opens no module
  EXPECT_TRUE(janela.btnAdmin->isEnabled());
  EXPECT_TRUE(janela.BtnUsuario->isEnabled());
  EXPECT_FALSE(janela.btnEsocial->isEnabled());   // blank portal address
  EXPECT_FALSE(janela.btnWorkflow->isEnabled());  // no workflow settings table, no message
  EXPECT_TRUE(janela.tmrSession->isActive());

  quem = u"ana"_qs;
  ASSERT_TRUE(janela.login(true));
  EXPECT_EQ(janela.lblDescUsuario->text(), "Ana (Folha)");
  EXPECT_TRUE(janela.btnFolPag->isEnabled());
  EXPECT_FALSE(janela.btnMedSeg->isEnabled());
  EXPECT_EQ(janela.lblDescRelease->text(), QString::fromLatin1(version::kText) + u" (Atualizada)"_qs);
  // Each login checks the system report catalogue of its database.
  ASSERT_TRUE(reports::structReport);
  EXPECT_EQ(
      test::queryText(c, "select count(*) from grupos_relatorios where nome = '1-SISTEMA' and sistema = '1'"),
      "1");
  c.Execute(u"update configuracoes set url_kelpoesocial = ' https://status.example '"_qs);
  janela.habilitaControleESocial();
  EXPECT_TRUE(janela.btnEsocial->isEnabled());

  // a cancelled switch keeps the user, labels and tiles
  quem.clear();
  EXPECT_FALSE(janela.login(true));
  EXPECT_EQ(janela.usuario()->login(), "ana");
  EXPECT_EQ(janela.lblDescUsuario->text(), "Ana (Folha)");
  EXPECT_TRUE(janela.btnFolPag->isEnabled());
  // nothing said but, at each login, that the database's kind is not set
  const QString indefinido =
      u"O schema do banco de dados de produção não está definido, por favor entre em "
      "contato com o service desk."_qs;
  EXPECT_EQ(roteiro.falas, QStringList({indefinido, indefinido}));
  EXPECT_TRUE(janela.shpSessao->isVisibleTo(&janela));
  EXPECT_EQ(janela.shpSessao->toolTip(), "Banco de dados indefinido");

  janela.show();
  EXPECT_TRUE(widgets::SaveScreenshot(
      &janela, QApplication::applicationDirPath() + QStringLiteral("/screenshots/main-window.png")));
  EXPECT_EQ(janela.btnFolPag->opacidade(), 216);
  EXPECT_EQ(janela.btnMedSeg->opacidade(), 114);
}

TEST_F(Principal, ModulesOpenAsTheCurrentModuleAndMaintenanceIsTheAdministratorsAlone) {
  registrar(u"TFormPrincipalFP"_qs);
  registrar(u"TFormManutencaoModulos"_qs);
  QString quem = u"ana"_qs;
  TFormTorvik janela(entrarComo(&quem));
  ASSERT_TRUE(janela.login(false));
  QString moduloAberto;
  widgets::RegisterFormClass(u"TFormPrincipalFP"_qs, [&](QWidget* owner) {
    moduloAberto = janela.programas().getSiglaModuloAtual();
    return std::unique_ptr<widgets::Form>(widgets::Form::create<FormGravador>(owner, u"TFormPrincipalFP"_qs));
  });
  janela.btnFolPag->click();
  EXPECT_EQ(g_abertos, QStringList{u"TFormPrincipalFP"_qs});
  EXPECT_EQ(moduloAberto, "FP");
  EXPECT_EQ(janela.programas().getSiglaModuloAtual(), "Torvik");

  QKeyEvent altF7(QEvent::KeyPress, Qt::Key_F7, Qt::AltModifier);
  QApplication::sendEvent(&janela, &altF7);
  EXPECT_EQ(g_abertos.size(), 1);  // ignored for an ordinary user
  quem = u"admin"_qs;
  ASSERT_TRUE(janela.login(true));
  QApplication::sendEvent(&janela, &altF7);
  EXPECT_EQ(g_abertos.last(), "TFormManutencaoModulos");

  // an unregistered window says so and the module goes back
  widgets::UnregisterFormClass(u"TFormPrincipalFP"_qs);
  janela.abrirModulo(u"FP"_qs, u"TFormPrincipalFP"_qs);
  EXPECT_EQ(roteiro.falas.last(), "Classe \"TFormPrincipalFP\" inexistente.");
  EXPECT_EQ(janela.programas().getSiglaModuloAtual(), "Torvik");
  widgets::UnregisterFormClass(u"TFormManutencaoModulos"_qs);
}

TEST_F(Principal, TheLockShowsItsPanelOnAKeyAndStaysOnAWrongPassword) {
  TformBloqueio bloqueio(u"ADMIN"_qs, true);
  EXPECT_FALSE(bloqueio.painelMostrado());
  QKeyEvent letra(QEvent::KeyPress, Qt::Key_K, Qt::NoModifier, u"k"_qs);
  QApplication::sendEvent(&bloqueio, &letra);
  EXPECT_TRUE(bloqueio.painelMostrado());
  EXPECT_EQ(bloqueio.txtSenha->text(), "k");
  bloqueio.btnSalvarClick();
  EXPECT_EQ(roteiro.falas, QStringList{u"005 - Login e senha inválidos."_qs});
  EXPECT_EQ(bloqueio.result(), 0);
  bloqueio.painelInvisivel();
  EXPECT_EQ(bloqueio.txtSenha->text(), "k");  // hidden, not cleared
  bloqueio.txtSenha->setText(u"Kelpo"_qs);
  bloqueio.btnSalvarClick();
  EXPECT_EQ(bloqueio.result(), QDialog::Accepted);
}

TEST_F(Principal, MonthNamesTheDictionaryAfterLoginAndTheWorkflowSettingsMessage) {
  QTemporaryDir pasta;
  const QString programa = pasta.filePath(u"workflow.sh"_qs);
  QFile arquivo(programa);
  ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
  arquivo.close();
  c.Execute(u"create table configuracao_voz (ativo char(1), path_voz varchar(200))"_qs);
  c.Execute(u"insert into configuracao_voz values ('0', :p)"_qs, {{u"p"_qs, programa}});
  c.Execute(
      u"create table custom_campos (tabela varchar(40), nome varchar(40), descricao varchar(60), tipo "
      u"char(1),"
      " tamanho int, precisao int, valordefault varchar(20));"
      "insert into custom_campos values ('pessoas', 'usr_apelido', 'Apelido', 'B', 20, 0, null)"_qs);
  core::registrarObjetosBanco();  // as the program's start does
  QString quem = u"ana"_qs;
  TFormTorvik janela(entrarComo(&quem));
  EXPECT_EQ(rtl::FormatSettings().LongMonthNames[2], "Março");
  EXPECT_EQ(rtl::FormatSettings().ShortMonthNames[11], "Dez");
  ASSERT_TRUE(janela.login(false));
  // the dictionary was built again with the extra columns of the database logged into
  const core::TTabela* pessoas = core::dicionarioPublicado()->getTabela(u"pessoas"_qs);
  ASSERT_NE(pessoas, nullptr);
  EXPECT_NE(pessoas->getCampo(u"usr_apelido"_qs), nullptr);
  EXPECT_FALSE(janela.btnWorkflow->isEnabled());  // switched off

  // the settings screen switched it on with a valid path, then off again
  const struct {
    int ativa, caminhoValido;
    bool habilitado;
  } casos[] = {{1, 1, true}, {0x100, 1, false}, {1, 0, false}};
  for (const auto& k : casos) {
    widgets::PostWindowMessage(&janela, WM_INTEGRACAOWFSCHANGED, k.ativa, k.caminhoValido);
    QCoreApplication::processEvents();
    EXPECT_EQ(janela.btnWorkflow->isEnabled(), k.habilitado) << k.ativa << " " << k.caminhoValido;
  }
}

#include "ui/forms/FrmModeloCadastro.h"

#include "FormsTeste.h"
#include "core/base/Contexto.h"
#include "core/base/Ganchos.h"
#include "fixtures/ScratchSchemaTest.h"
#include "platform/db/Query.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DataSource.h"
#include "platform/widgets/Screenshot.h"
#include "ui/forms/FraDbNavigator.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

namespace kelpo::ui {
namespace {

using test::Respostas;

class FormPessoa : public TFormModeloCadastroCamposObrigatorios {
  Q_OBJECT

 public:
  explicit FormPessoa(QWidget* parent = nullptr) : TFormModeloCadastroCamposObrigatorios(parent) {
    setObjectName(QStringLiteral("FormPessoa"));
    SetCaption(QStringLiteral("Pessoa"));
    auto* l = new QVBoxLayout(client());
    lblNome = widgets::makeControl<QLabel>(QStringLiteral("lblNome"), client(), QStringLiteral("Nome"));
    lblNome->setToolTip(QStringLiteral("Nome"));
    lblCodigo = widgets::makeControl<QLabel>(QStringLiteral("lblCodigo"), client(), QStringLiteral("Código"));
    lblCodigo->setToolTip(QStringLiteral("codigo"));
    txtNome = widgets::makeControl<QLineEdit>(QStringLiteral("txtNome"), client());
    txtLivre = widgets::makeControl<QLineEdit>(QStringLiteral("txtLivre"), client());
    grade = widgets::makeControl<widgets::DBGrid>(QStringLiteral("grdItens"), client());
    for (QWidget* w : std::initializer_list<QWidget*>{lblNome, lblCodigo, txtNome, txtLivre, grade})
      l->addWidget(w);
    addUncontroledControls(txtLivre);
    ControleAcesso1->PontoPrincipal = QStringLiteral("cadastro_pessoas");
  }
  void setup() override {
    db::DataSet* ds = dataSet();
    txtNome->setText(ds && ds->Active() ? ds->FieldByName(QStringLiteral("nome")).AsString() : QString());
  }
  void getup() override { dataSet()->FieldByName(QStringLiteral("nome")).SetAsString(txtNome->text()); }
  bool validar() override { return valido; }

  QLabel *lblNome, *lblCodigo;
  QLineEdit *txtNome, *txtLivre;
  widgets::DBGrid* grade;
  bool valido = true;
};

bool vermelho(const QLabel* l) {
  return l->palette().color(QPalette::WindowText) == QColor(Qt::red);
}

class FormCadastro : public test::ScratchSchemaTest {
 protected:
  void SetUp() override {
    c.Execute(
        QStringLiteral("create table pessoas (id integer primary key, nome text);"
                       "insert into pessoas values (1, 'Ana');"
                       "create table camposobrigatorios (id serial, rotina varchar(100), campo varchar(30));"
                       "insert into camposobrigatorios (rotina, campo) values ('FormPessoa', 'nome');"));
    q.SetConnection(c);
    q.SetSQL(QStringLiteral("select id, nome from pessoas"));
    q.SetKeyFields(QStringLiteral("id"));
    q.Open();
  }
  std::unique_ptr<FormPessoa> abrir() {
    auto f = widgets::Form::create<FormPessoa>();
    f->DataSource1->SetDataSet(&q);
    return f;
  }
  db::Query q;
  core::TContextoScope escopo{core::TContexto{.conexao = &c}};
};

TEST_F(FormCadastro, ChangeSaveChangeCancelClosesWithOkKeepingTheFirstChange) {
  auto form = abrir();
  test::quandoModal([&](QWidget*) {
    EXPECT_FALSE(form->txtNome->isEnabled());
    EXPECT_TRUE(form->txtLivre->isEnabled());
    EXPECT_TRUE(form->btnAlterar->isEnabled());
    EXPECT_FALSE(form->btnSalvar->isEnabled());
    EXPECT_EQ(form->btnCancelar->text(), QStringLiteral("&Fechar"));
    EXPECT_TRUE(form->FrameDbNavigator1->btnHelp->isEnabled());
    EXPECT_TRUE(form->grade->ReadOnly());
    const QString path = QApplication::applicationDirPath() + QStringLiteral("/screenshots/cadastro.png");
    EXPECT_TRUE(widgets::SaveScreenshot(form.get(), path));

    form->btnAlterar->click();
    EXPECT_EQ(form->Estado(), ecAlteracao);
    EXPECT_TRUE(form->txtNome->isEnabled());
    EXPECT_FALSE(form->grade->ReadOnly());
    EXPECT_EQ(form->btnCancelar->text(), QStringLiteral("&Cancelar"));
    EXPECT_FALSE(form->FrameDbNavigator1->btnRefresh->isEnabled());
    form->txtNome->setText(QStringLiteral("Ana Maria"));
    form->btnSalvar->click();
    EXPECT_EQ(form->Estado(), ecConsulta);
    EXPECT_FALSE(form->txtNome->isEnabled());

    form->btnAlterar->click();
    form->txtNome->setText(QStringLiteral("Outra"));
    form->btnCancelar->click();  // discards the second change and closes: a save went through
  });
  EXPECT_EQ(form->ShowModal(), widgets::mrOk);
  EXPECT_EQ(texto(QStringLiteral("select nome from pessoas")), QStringLiteral("Ana Maria"));
}

TEST_F(FormCadastro, EscWithAFailingValidationStaysChanging) {
  auto form = abrir();
  form->valido = false;
  Respostas r{widgets::mrYes};
  test::quandoModal([&](QWidget*) {
    form->btnAlterar->click();
    form->txtNome->setFocus();
    QTest::keyClick(form->txtNome, Qt::Key_Escape);
    EXPECT_EQ(form->Estado(), ecAlteracao);
    EXPECT_TRUE(form->isVisible());
    ASSERT_EQ(r.messages().size(), 1u);
    EXPECT_EQ(r.messages()[0].text, QStringLiteral("Salvar as informações ?"));
    form->btnCancelar->click();
    form->btnCancelar->click();
  });
  EXPECT_EQ(form->ShowModal(), widgets::mrCancel);
  EXPECT_EQ(texto(QStringLiteral("select nome from pessoas")), QStringLiteral("Ana"));
}

TEST_F(FormCadastro, ChangeButtonNeedsTheChangeRight) {
  core::ganchos().instalar(TCatalogoAcesso{
      .temAcesso = [](const QString&, const QString& operacao) { return operacao != QLatin1String("ALT"); },
      .getIdGrupo = [] { return 3; }});
  auto form = abrir();
  test::quandoModal([&](QWidget*) {
    EXPECT_FALSE(form->btnAlterar->isEnabled());
    form->btnCancelar->click();
  });
  EXPECT_EQ(form->ShowModal(), widgets::mrCancel);
}

TEST_F(FormCadastro, InsertingEnablesTheInputsAndCancelStoresNothing) {
  auto form = abrir();
  q.Append();
  test::quandoModal([&](QWidget*) {
    EXPECT_EQ(form->Estado(), ecInclusao);
    EXPECT_TRUE(form->txtNome->isEnabled());
    EXPECT_FALSE(form->btnAlterar->isEnabled());
    EXPECT_EQ(form->btnCancelar->text(), QStringLiteral("&Cancelar"));
    form->btnCancelar->click();
  });
  EXPECT_EQ(form->ShowModal(), widgets::mrCancel);
  EXPECT_EQ(q.State(), db::dsBrowse);
  EXPECT_EQ(texto(QStringLiteral("select count(*) from pessoas")), QStringLiteral("1"));
}

TEST_F(FormCadastro, MandatoryFieldLabelsTurnRedWhateverTheirCase) {
  auto form = abrir();
  EXPECT_TRUE(vermelho(form->lblNome));  // hint "Nome", row "nome"
  EXPECT_FALSE(vermelho(form->lblCodigo));
  c.Execute(QStringLiteral("update camposobrigatorios set campo = 'NOME'"));
  form->lblNome->setToolTip(QStringLiteral("nome"));
  auto outro = abrir();
  EXPECT_TRUE(vermelho(outro->lblNome));
}

}  // namespace
}  // namespace kelpo::ui

#include "FrmModeloCadastroTest.moc"

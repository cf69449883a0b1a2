#include "ui/forms/ExportarPlanilha.h"
#include "ui/forms/FrmModelo.h"
#include "ui/forms/Mensagens.h"

#include "FormsTeste.h"
#include "core/base/Contexto.h"
#include "core/base/Ganchos.h"
#include "core/schema/ManutencaoLog.h"
#include "fixtures/ScratchSchemaTest.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DataSource.h"

#include <QAction>
#include <QDesktopServices>
#include <QFileInfo>
#include <QHeaderView>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <QVBoxLayout>

namespace kelpo::ui {
namespace {

using test::Respostas;
using widgets::mrCancel;

class FormGrade : public TFormModelo {
  Q_OBJECT

 public:
  explicit FormGrade(QWidget* parent = nullptr) : TFormModelo(parent) {
    grade = widgets::makeControl<widgets::DBGrid>(QStringLiteral("DBGrid1"), client());
    new QVBoxLayout(client());
    client()->layout()->addWidget(grade);
    fonte = new widgets::DataSource(this);
    grade->SetDataSource(fonte);
    ControleAcesso1->PontoPrincipal = QStringLiteral("cadastro_pessoas");
  }
  widgets::DBGrid* grade;
  widgets::DataSource* fonte;
  int criado = 0;
  std::vector<int> cliquesProprios;

 protected:
  void FormCreate() override {
    grade->OnTitleClick = [this](int c) { cliquesProprios.push_back(c); };
    TFormModelo::FormCreate();
    ++criado;
  }
};

class OutroForm : public TFormModelo {
  Q_OBJECT

 public:
  using TFormModelo::TFormModelo;
};

// Catches the files the desktop would open.
class AbreArquivo : public QObject {
  Q_OBJECT

 public:
  AbreArquivo() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "abrir"); }
  ~AbreArquivo() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
  QStringList abertos;

 public slots:
  void abrir(const QUrl& url) { abertos << url.toLocalFile(); }
};

class AbreUrl : public QObject {
  Q_OBJECT

 public:
  AbreUrl() { QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "abrir"); }
  ~AbreUrl() override { QDesktopServices::unsetUrlHandler(QStringLiteral("https")); }
  QStringList abertas;

 public slots:
  void abrir(const QUrl& url) { abertas << url.toString(); }
};

void negarTudo() {
  core::ganchos().instalar(TCatalogoAcesso{.temAcesso = [](const QString&, const QString&) { return false; },
                                           .getIdGrupo = [] { return 5; }});
}

TEST(FormModelo, RefusedFormAnswersCancelAtOnceAndRunsNothing) {
  negarTudo();
  {
    Respostas r{widgets::mrOk};
    auto form = widgets::Form::create<FormGrade>();
    ASSERT_EQ(r.messages().size(), 1u);
    EXPECT_EQ(r.messages()[0].text, QStringLiteral("Acesso negado. Favor contactar seu administrador"));
    EXPECT_EQ(r.messages()[0].caption, QStringLiteral("Acesso negado"));
    EXPECT_EQ(r.messages()[0].type, widgets::MsgDlgType::Error);
    EXPECT_FALSE(form->temAcesso());
    EXPECT_EQ(form->ShowModal(), mrCancel);
    EXPECT_EQ(form->criado, 0);
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(form->getEvento(QStringLiteral("DBGrid1")), -1);
  }
  Respostas nenhuma;  // built silently: no box at all
  auto silencioso = TFormModelo::CreateAcesso<FormGrade>(true);
  EXPECT_FALSE(silencioso->temAcesso());
  EXPECT_EQ(silencioso->ShowModal(), mrCancel);
  EXPECT_TRUE(nenhuma.messages().empty());

  // The unrestricted group opens everything.
  core::ganchos().instalar(TCatalogoAcesso{.temAcesso = [](const QString&, const QString&) { return false; },
                                           .getIdGrupo = [] { return -1; }});
  EXPECT_TRUE(widgets::Form::create<FormGrade>()->temAcesso());
}

TEST(FormModelo, TitleClicksSortAndHighlightTheColumn) {
  db::MemDataSet ds;
  test::preencherPessoas(ds);
  auto form = widgets::Form::create<FormGrade>();
  form->fonte->SetDataSet(&ds);
  const TEvents* ev = form->evento(QStringLiteral("DBGrid1"));
  ASSERT_NE(ev, nullptr);
  auto clicar = [&](int c) { emit form->grade->horizontalHeader()->sectionClicked(c); };
  auto primeiro = [&] {
    ds.First();
    return ds.FieldByName(QStringLiteral("nome")).AsString();
  };
  const QColor destaque(0xF0, 0xF0, 0xF0);

  clicar(0);
  EXPECT_EQ(primeiro(), QStringLiteral("Ana"));
  EXPECT_EQ(ev->ordem, 0);
  clicar(0);
  EXPECT_EQ(primeiro(), QStringLiteral("Carla"));
  EXPECT_EQ(ev->ordem, 1);
  clicar(0);
  EXPECT_EQ(primeiro(), QStringLiteral("Ana"));
  EXPECT_EQ(ev->ordem, 0);
  EXPECT_EQ(form->corColuna(form->grade, 0), destaque);
  EXPECT_EQ(form->grade->model()->index(1, 0).data(Qt::BackgroundRole).value<QColor>(), destaque);

  clicar(1);
  EXPECT_EQ(ev->IndiceColunaAnterior, 1);
  EXPECT_EQ(form->corColuna(form->grade, 1), destaque);
  EXPECT_EQ(form->corColuna(form->grade, 0), QColor(Qt::white));
  EXPECT_EQ(form->cliquesProprios, (std::vector<int>{0, 0, 0, 1}));  // the grid's own handler still runs

  // A moved column drops every highlight.
  form->grade->horizontalHeader()->moveSection(0, 2);
  EXPECT_EQ(form->corColuna(form->grade, 1), QColor(Qt::white));
}

TEST(FormModelo, ExportMenuWarnsOnEmptyListsAndLeavesOutThePersonId) {
  auto form = widgets::Form::create<FormGrade>();
  const QList<QAction*> acoes = form->grade->actions();
  ASSERT_EQ(acoes.size(), 1);
  EXPECT_EQ(acoes[0]->text(), QStringLiteral("Exportar para Excel"));
  form->ConfiguraComponente(form->grade);  // a second configuration adds no second item
  EXPECT_EQ(form->grade->actions().size(), 1);

  db::MemDataSet ds;
  test::preencherPessoas(ds);
  form->fonte->SetDataSet(&ds);
  const core::TFieldsExcel campos = camposExportacao(*form->grade);
  ASSERT_EQ(campos.getCampos().size(), 2u);
  EXPECT_EQ(campos.getCampos()[0].campo, QStringLiteral("nome"));
  EXPECT_EQ(campos.getCampos()[1].campo, QStringLiteral("salario"));

  // The chosen name becomes a workbook, asked before replacing, then opened.
  QTemporaryDir dir;
  const QString pedido = dir.filePath(QStringLiteral("lista.xls"));
  const QString gravado = dir.filePath(QStringLiteral("lista.xlsx"));
  AbreArquivo abre;
  {
    Respostas r;
    r.answerFile(pedido);
    acoes[0]->trigger();
    EXPECT_TRUE(r.messages().empty());
  }
  EXPECT_TRUE(QFileInfo::exists(gravado));
  EXPECT_EQ(abre.abertos, QStringList{gravado});
  {
    Respostas r{widgets::mrNo};
    r.answerFile(pedido);
    acoes[0]->trigger();
    ASSERT_EQ(r.messages().size(), 1u);
    EXPECT_TRUE(r.messages()[0].text.startsWith(QStringLiteral("O arquivo ")));
  }
  EXPECT_EQ(abre.abertos.size(), 1);

  ds.EmptyDataSet();
  Respostas r{widgets::mrOk};
  acoes[0]->trigger();
  ASSERT_EQ(r.messages().size(), 1u);
  EXPECT_EQ(r.messages()[0].text, QStringLiteral("Não há registros para exportação!"));
}

TEST(FormModelo, PhoneTextShowsTheDashOnlyWhileBrowsing) {
  db::MemDataSet ds;
  ds.AddField(QStringLiteral("fone"), rtl::Variant::Type::String, 9);
  ds.CreateDataSet();
  db::Field& fone = ds.FieldByName(QStringLiteral("fone"));
  struct Caso {
    QString valor, navegando;
  };
  for (const Caso& caso :
       {Caso{"12345678", "1234-5678"}, Caso{"123456789", "12345-6789"}, Caso{"1234567", "1234567"}}) {
    ds.Append();
    fone.SetAsString(caso.valor);
    EXPECT_EQ(TFormModelo::textTelefone(fone), caso.valor);
    ds.Post();
    EXPECT_EQ(TFormModelo::textTelefone(fone), caso.navegando);
  }
}

TEST(Mensagens, TitlesIconsAndAnswers) {
  Respostas r{widgets::mrYes, widgets::mrYes, widgets::mrNo, widgets::mrOk};
  EXPECT_TRUE(msgAlertaConfirmacao(QStringLiteral("Apagar?"), QStringLiteral("Exclusão")));
  EXPECT_TRUE(msgAlertaConfirmacao(QStringLiteral("Apagar?")));
  EXPECT_FALSE(msgConfirmacao(QStringLiteral("Seguir?"), {}, TDefaultButton::dbtNao));
  EXPECT_FALSE(msgErro(QStringLiteral("Falhou")));
  const auto& m = r.messages();
  ASSERT_EQ(m.size(), 4u);
  EXPECT_EQ(m[0].type, widgets::MsgDlgType::Warning);
  EXPECT_EQ(m[0].caption, QStringLiteral("Exclusão"));
  EXPECT_EQ(m[1].type, widgets::MsgDlgType::Confirmation);
  EXPECT_EQ(m[1].caption, QStringLiteral("Confirmação"));
  EXPECT_EQ(m[2].defaultResult, widgets::mrNo);
  EXPECT_EQ(m[3].caption, QStringLiteral("Erro"));
  EXPECT_EQ(m[3].type, widgets::MsgDlgType::Error);
}

TEST(FormModelo, F1OpensTheHelpOfTheActiveControl) {
  auto form = widgets::Form::create<FormGrade>();
  form->setProperty("helpKeyword", QStringLiteral("https://ajuda.exemplo/form"));
  form->grade->setProperty("helpKeyword", QStringLiteral("https://ajuda.exemplo/grade"));
  AbreUrl urls;
  form->show();
  form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  form->grade->setFocus();
  QTest::keyClick(form->grade, Qt::Key_F1);
  form->btnSalvar->setFocus();
  QTest::keyClick(form->btnSalvar, Qt::Key_F1);
  EXPECT_EQ(urls.abertas, (QStringList{QStringLiteral("https://ajuda.exemplo/grade"),
                                       QStringLiteral("https://ajuda.exemplo/form")}));
}

class Auditoria : public test::ScratchSchemaTest {};

TEST_F(Auditoria, EveryActivationNamesTheScreenInTheSession) {
  core::TManutencaoLog::atualizar({.usuario = QStringLiteral("ana"), .formulario = QStringLiteral("nenhum")},
                                  c);
  core::TContextoScope escopo(core::TContexto{.conexao = &c});
  auto formulario = [&] { return texto(QStringLiteral("select formulario from pg_temp.kelpo_config")); };
  auto a = widgets::Form::create<FormGrade>();
  auto b = widgets::Form::create<OutroForm>();
  a->show();
  a->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(a.get()));
  EXPECT_EQ(formulario(), QStringLiteral("FormGrade"));
  b->show();
  b->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(b.get()));
  EXPECT_EQ(formulario(), QStringLiteral("OutroForm"));
  // Coming back by a click activates the window just the same.
  QTest::mouseClick(a.get(), Qt::LeftButton);
  a->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(a.get()));
  EXPECT_EQ(formulario(), QStringLiteral("FormGrade"));
}

}  // namespace
}  // namespace kelpo::ui

#include "FrmModeloTest.moc"

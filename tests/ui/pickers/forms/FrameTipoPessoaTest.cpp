#include "ui/pickers/forms/FrameTipoPessoa.h"

#include "PickersTeste.h"
#include "core/db/QueryBuilder.h"
#include "fixtures/DicionarioTeste.h"
#include "fixtures/QStringPrinter.h"
#include "platform/db/MemDataSet.h"
#include "platform/db/Query.h"
#include "platform/widgets/DataSource.h"
#include "platform/widgets/FormRegistry.h"
#include "ui/forms/FrmModelo.h"

#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace kelpo::ui {
namespace {

const char* const kListas[] = {
    "TFormFuncionarioLista", "TFormEstagiarioLista",  "TFormSocioDiretorLista",
    "TFormAutonomoLista",    "TFormEstatutarioLista", "TFormServidorAposentadoLista",
    "TFormPensionistaLista", "TFormTerceirosLista",   "TFormCandidatosLista"};

class FormPessoasLista : public TFormModeloLista, public IListaPessoas {
  Q_OBJECT

 public:
  explicit FormPessoasLista(QWidget* parent = nullptr) : TFormModeloLista(parent) {
    auto b = builderPessoas();
    setDataSetProprio(b->CreateQuery(true));
  }
  std::unique_ptr<core::TQueryBuilder> builderPessoas() override {
    auto b = std::make_unique<core::TQueryBuilder>(QStringLiteral("pessoas"), QString(), true);
    b->setOrderBy(QStringLiteral("id"));
    return b;
  }
};

// Acts on the popup menu as soon as one is shown.
void quandoMenu(std::function<void(QMenu*)> acao) {
  auto* timer = new QTimer;
  timer->setInterval(10);
  QObject::connect(timer, &QTimer::timeout, [timer, acao] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* m = qobject_cast<QMenu*>(w); m && m->isVisible()) {
        timer->stop();
        timer->deleteLater();
        acao(m);
        return;
      }
  });
  timer->start();
}

class FrameTipoPessoaBanco : public test::PickersBanco {
 protected:
  void SetUp() override {
    PickersBanco::SetUp();
    for (const char* n : kListas) widgets::RegisterFormClass<FormPessoasLista>(QString::fromLatin1(n));
    c.Execute(QStringLiteral(
        "insert into pessoas values (1, '000045', 'Ana Antiga', 'F', '1', '0001'),"
        " (2, '000045', 'Bruno Ativo', 'F', '0', '0105'), (3, '000046', 'Carla', 'T', '0', '0001'),"
        " (4, '000050', 'Davi', 'F', '0', '0200'), (5, '000051', 'Estela', 'E', '0', '0001');"));
    usuario.hierarquias = {QStringLiteral("0001"), QStringLiteral("0105")};
    ctx.usuario = &usuario;
    escopo.emplace(ctx);
  }
  void TearDown() override {
    for (const char* n : kListas) widgets::UnregisterFormClass(QString::fromLatin1(n));
  }
  std::unique_ptr<TFrameTipoPessoa> novo() { return std::make_unique<TFrameTipoPessoa>(&janela); }
  void digitar(QLineEdit* e, const QString& texto) {
    e->setFocus();
    e->clear();
    QTest::keyClicks(e, texto);
  }
  QStringList itens(const TFrameTipoPessoa& f) {
    QStringList r;
    for (int i = 0; i < f.cmbVinculo->count(); ++i) r << f.cmbVinculo->itemText(i);
    return r;
  }
  test::UsuarioTeste usuario;
  QWidget janela;
};

TEST_F(FrameTipoPessoaBanco, OfferedTypesFollowTheRegime) {
  auto f = novo();
  EXPECT_EQ(itens(*f), (QStringList{"Funcionário", "Estagiário", "Diretor", "Autônomo"}));
  EXPECT_EQ(f->getSiglaTipoPessoa(), "F");
  f->setPessoas(kPessoasPadrao | pessoaBit(tpCandidatos) | pessoaBit(tpTerceiros));
  EXPECT_EQ(itens(*f).mid(4), (QStringList{"Aguard Adm", "Terceiros"}));
  f->setTipoPessoaPadrao(QStringLiteral("E"));
  EXPECT_EQ(f->getDescTipoPessoa(), "Estagiário");
  f->setTipoPessoaPadrao(QStringLiteral("S"));  // not offered: nothing changes
  EXPECT_EQ(f->getSiglaTipoPessoa(), "E");

  c.Execute(QStringLiteral("insert into configuracoes values ('P')"));
  auto publico = novo();
  EXPECT_EQ(itens(*publico),
            (QStringList{"Funcionário", "Servidor", "Estagiário", "Autônomo", "Aposentado", "Pensionista"}));
  EXPECT_EQ(publico->getSiglaTipoPessoa(), "S");
  publico->setPessoas(pessoaBit(tpFuncionarios) | pessoaBit(tpAposentados));
  EXPECT_EQ(publico->getSiglaTipoPessoa(), "F");

  widgets::UnregisterFormClass(QStringLiteral("TFormPensionistaLista"));
  try {
    novo();
    ADD_FAILURE() << "built without the pensioners' list";
  } catch (const rtl::Exception& e) {
    EXPECT_EQ(e.Message(), "Classe \"Pensionista\" inexistente.");
  }
}

TEST_F(FrameTipoPessoaBanco, RegistrationIsPaddedAndDuplicatesOfferedActiveFirst) {
  auto f = novo();
  QSignalSpy selecoes(f.get(), &TFrameTipoPessoa::OnSelect);
  QStringList menu;
  quandoMenu([&](QMenu* m) {
    for (QAction* a : m->actions()) menu << (a->isSeparator() ? QStringLiteral("-") : a->text());
    m->close();  // closed without a choice
  });
  digitar(f->txtMatricula, QStringLiteral("45"));
  f->txtMatriculaExit();
  EXPECT_EQ(f->txtMatricula->text(), "000045");
  EXPECT_EQ(
      menu.join('|').toStdString(),
      "000045 - Bruno Ativo (ID: 2, Hierarquia: 01.05  )|-|000045 - Ana Antiga (ID: 1, Hierarquia: 00.01  )");
  EXPECT_EQ(f->IdPessoa(), 0);
  EXPECT_EQ(selecoes.count(), 0);

  quandoMenu([](QMenu* m) {
    m->setActiveAction(m->actions().last());
    QTest::keyClick(m, Qt::Key_Return);
  });
  digitar(f->txtMatricula, QStringLiteral("45"));
  f->txtMatriculaExit();
  EXPECT_EQ(f->IdPessoa(), 1);
  EXPECT_TRUE(f->PessoaInativa());
  EXPECT_EQ(f->txtNome->text(), "Ana Antiga");
  EXPECT_EQ(f->CodHierarquia(), "0001");

  // Text that is not a number is looked up as typed, and not found.
  test::Respostas r{widgets::mrOk};
  f->txtMatricula->setText(QStringLiteral("abc"));
  f->txtMatriculaExit();
  EXPECT_EQ(f->txtMatricula->text(), "");
  ASSERT_EQ(r.messages().size(), 1u);
  EXPECT_EQ(r.messages()[0].text, "Matrícula do Funcionário inválida.");
}

TEST_F(FrameTipoPessoaBanco, TypedIdsKeepToTheOfferedTypesAndRestrictions) {
  auto f = novo();
  {
    test::Respostas r{widgets::mrOk};  // a retiree, not offered here
    digitar(f->txtID, QStringLiteral("3"));
    f->txtIDExit();
    ASSERT_EQ(r.messages().size(), 1u);
    EXPECT_EQ(r.messages()[0].text, "ID inválido.");
    EXPECT_EQ(f->IdPessoa(), 0);
  }
  digitar(f->txtID, QStringLiteral("5"));
  f->txtIDExit();
  EXPECT_EQ(f->txtNome->text(), "Estela");
  EXPECT_EQ(f->getSiglaTipoPessoa(), "E");

  // By program the type condition goes, and a person outside the user's
  // employers is shown with the frame disabled.
  f->setIdPessoa(3, false);
  EXPECT_EQ(f->txtNome->text(), "Carla");
  EXPECT_TRUE(f->isEnabled());
  f->setIdPessoa(4, false);
  EXPECT_EQ(f->txtNome->text(), "Davi");
  EXPECT_FALSE(f->isEnabled());

  // A processing screen's suspension of the restrictions survives the lookup.
  usuario.setIgnorarFiltroPainel(true);
  f->setIdPessoa(2, false);
  EXPECT_TRUE(usuario.getIgnorarFiltroPainel());
}

TEST_F(FrameTipoPessoaBanco, BoundRecordAndSearch) {
  auto f = novo();
  db::MemDataSet ds;
  ds.AddField(QStringLiteral("idPessoa"), rtl::Variant::Type::Integer);
  ds.CreateDataSet();
  for (int id : {2, 0}) {
    ds.Append();
    ds.FieldByName(QStringLiteral("idPessoa")).SetAsInteger(id);
    ds.Post();
  }
  widgets::DataSource fonte(&ds);
  f->setDataSource(&fonte);
  ds.First();
  ds.Last();
  ds.First();
  EXPECT_EQ(f->txtNome->text(), "Bruno Ativo");
  QSignalSpy limpezas(f.get(), &TFrameTipoPessoa::OnClear);
  ds.Last();
  EXPECT_EQ(f->IdPessoa(), 0);
  EXPECT_EQ(f->txtNome->text(), "");
  EXPECT_GE(limpezas.count(), 1);

  ds.Edit();
  test::quandoModal([](QWidget* w) {
    auto* lista = static_cast<FormPessoasLista*>(w);
    EXPECT_TRUE(lista->isConsulta());
    EXPECT_TRUE(test::irPara(lista->dataSet(), QStringLiteral("000051")));
    lista->btnSelecionar->click();
  });
  f->btnFindRegistroClick();
  EXPECT_EQ(f->txtNome->text(), "Estela");
  EXPECT_EQ(ds.FieldByName(QStringLiteral("idPessoa")).AsInteger(), 5);
}

// A screen holding a person picker inside a panel.
class FormComPessoa : public TFormModelo {
  Q_OBJECT

 public:
  explicit FormComPessoa(QWidget* parent = nullptr) : TFormModelo(parent) {
    setObjectName(QStringLiteral("FormComPessoa"));
    auto* painel = new QFrame(client());
    frame = new TFrameTipoPessoa(painel);
    frame->setObjectName(QStringLiteral("FrameTipoPessoa1"));
  }
  TFrameTipoPessoa* frame;
};

TEST_F(FrameTipoPessoaBanco, TheScreenRemembersTheChosenTypeForEachUser) {
  c.Execute(QStringLiteral(
      "create table variaveis_usuario (aplicativo varchar(20), modulo varchar(20), rotina varchar(100),"
      " variavel varchar(100), valor text, idUsuario int,"
      " primary key (aplicativo, modulo, rotina, variavel, idUsuario))"));
  {
    auto tela = widgets::Form::create<FormComPessoa>();
    EXPECT_EQ(tela->frame->getSiglaTipoPessoa(), "F");
    tela->frame->setTipoPessoaPadrao(QStringLiteral("E"));
    tela->btnSalvarClick();
  }
  EXPECT_EQ(widgets::Form::create<FormComPessoa>()->frame->getSiglaTipoPessoa(), "E");

  // Another user, or no one logged in, starts from the frame's own default.
  struct Outro : test::UsuarioTeste {
    int id() const override { return 8; }
  } outro;
  auto entrarComo = [this](core::IUsuarioLogado* u) {
    escopo.reset();
    ctx.usuario = u;
    escopo.emplace(ctx);
  };
  entrarComo(&outro);
  EXPECT_EQ(widgets::Form::create<FormComPessoa>()->frame->getSiglaTipoPessoa(), "F");
  entrarComo(nullptr);
  {
    auto tela = widgets::Form::create<FormComPessoa>();
    EXPECT_EQ(tela->frame->getSiglaTipoPessoa(), "F");
    tela->frame->setTipoPessoaPadrao(QStringLiteral("D"));
    tela->btnSalvarClick();  // nothing stored without a user
  }
  EXPECT_EQ(c.Query(QStringLiteral("select count(*) from variaveis_usuario")).rows[0][0].toInt64(), 1);
}

}  // namespace
}  // namespace kelpo::ui

#include "FrameTipoPessoaTest.moc"

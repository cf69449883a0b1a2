#include "ui/forms/FrmModeloLista.h"

#include "FormsTeste.h"
#include "fixtures/ScratchSchemaTest.h"
#include "platform/db/Query.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DataSource.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace kelpo::ui {
namespace {

using test::Respostas;

class FormPessoaLista : public TFormModeloLista {
  Q_OBJECT

 public:
  using TFormModeloLista::TFormModeloLista;
};

TEST(FormModeloLista, SearchRunsOnce250msAfterTheLastKeyOverEveryColumn) {
  db::MemDataSet ds;
  test::preencherPessoas(ds);
  ds.Append();
  ds.FieldByName(QStringLiteral("nome")).SetAsString(QStringLiteral("Item 12"));
  ds.FieldByName(QStringLiteral("salario")).SetAsFloat(5);
  ds.Post();
  auto form = widgets::Form::create<FormPessoaLista>();
  form->DataSource1->SetDataSet(&ds);
  form->DBGrid1->SetColumns({{QStringLiteral("nome")}, {QStringLiteral("salario")}});

  QTest::keyClick(form->txtPesquisa, Qt::Key_1);
  ASSERT_NE(form->timerPesquisa(), nullptr);
  int filtros = 0;
  QObject::connect(form->timerPesquisa(), &QTimer::timeout, [&] { ++filtros; });
  QTest::qWait(100);
  QTest::keyClick(form->txtPesquisa, Qt::Key_2);
  QTest::qWait(200);
  EXPECT_EQ(filtros, 0);  // 300 ms after the first key, but only 200 after the last
  EXPECT_EQ(ds.RecordCount(), 4);
  QTest::qWait(150);
  EXPECT_EQ(filtros, 1);
  EXPECT_EQ(form->ultimaPesquisa().texto,
            QStringLiteral("(nome LIKE '%12%') or ((salario >= 12 and salario <= 12.9999))"));
  EXPECT_EQ(ds.RecordCount(), 1);
  QTest::qWait(300);
  EXPECT_EQ(filtros, 1);

  // Clearing the search leaves the fixed filter alone.
  form->setFiltro(QStringLiteral("salario > 1500"));
  form->txtPesquisa->clear();
  form->aplicarFiltro();
  EXPECT_EQ(ds.Filter(), QStringLiteral("salario > 1500"));
  EXPECT_EQ(ds.RecordCount(), 2);
}

TEST(FormModeloLista, QueryModeAndMaintenanceButtons) {
  db::MemDataSet ds;
  test::preencherPessoas(ds);
  auto form = widgets::Form::create<FormPessoaLista>();
  form->DataSource1->SetDataSet(&ds);
  EXPECT_TRUE(form->btnSelecionar->isHidden());
  form->setConsulta(true);
  EXPECT_FALSE(form->btnSelecionar->isHidden());
  EXPECT_TRUE(form->btnSelecionar->isDefault());
  form->setHideBotoesManutencao(true);
  for (QPushButton* b : {form->btnSalvar, form->btnAlterar, form->btnExcluir}) EXPECT_TRUE(b->isHidden());
  // In query mode Enter on the grid selects the row.
  test::quandoModal([](QWidget* w) {
    auto* f = static_cast<FormPessoaLista*>(w);
    f->DBGrid1->setFocus();
    QTest::keyClick(f->DBGrid1, Qt::Key_Return);
  });
  EXPECT_EQ(form->ShowModal(), widgets::mrOk);

  // An empty list offers "&Incluir" first.
  ds.EmptyDataSet();
  form->setConsulta(false);
  form->setHideBotoesManutencao(false);
  test::quandoModal([](QWidget* w) {
    auto* f = static_cast<FormPessoaLista*>(w);
    EXPECT_TRUE(f->btnSalvar->hasFocus());
    f->btnCancelar->click();
  });
  form->ShowModal();
}

class ListaBanco : public test::ScratchSchemaTest {
 protected:
  void SetUp() override {
    c.Execute(
        QStringLiteral("create table pessoas (id integer primary key, nome text);"
                       "create table dependentes (id integer primary key, idPessoa integer references "
                       "pessoas(id));"
                       "insert into pessoas values (1, 'Ana'), (2, 'Bruno');"
                       "insert into dependentes values (10, 1);"));
    q.SetConnection(c);
    q.SetSQL(QStringLiteral("select id, nome from pessoas order by id"));
    q.SetKeyFields(QStringLiteral("id"));
    q.Open();
    form = widgets::Form::create<FormPessoaLista>();
    form->DataSource1->SetDataSet(&q);
  }
  db::Query q;
  std::unique_ptr<FormPessoaLista> form;
};

TEST_F(ListaBanco, DeleteAsksRunsInATransactionAndReportsDependants) {
  {
    Respostas r;  // Ctrl+Delete is swallowed: nothing asked, nothing deleted
    form->DBGrid1->setFocus();
    QTest::keyClick(form->DBGrid1, Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_TRUE(r.messages().empty());
  }
  {
    Respostas r{widgets::mrYes, widgets::mrOk};  // Ana has a dependant
    q.First();
    form->btnExcluir->click();
    ASSERT_EQ(r.messages().size(), 2u);
    EXPECT_EQ(r.messages()[0].text, QStringLiteral("Confirma a exclusão do registro?"));
    EXPECT_EQ(r.messages()[0].defaultResult, widgets::mrNo);
    EXPECT_EQ(r.messages()[1].text,
              QStringLiteral("O registro selecionado não pode ser excluído, pois possui dependências."));
    EXPECT_EQ(r.messages()[1].caption, QStringLiteral("Exclusão inválida"));
  }
  EXPECT_FALSE(c.InTransaction());
  {
    Respostas r{widgets::mrYes};
    q.Last();
    form->btnExcluir->click();
  }
  EXPECT_FALSE(c.InTransaction());
  EXPECT_EQ(texto(QStringLiteral("select id from pessoas order by id")), QStringLiteral("1"));
}

}  // namespace
}  // namespace kelpo::ui

#include "FrmModeloListaTest.moc"

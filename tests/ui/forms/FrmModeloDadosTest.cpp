#include "ui/forms/FrmModeloDados.h"

#include "FormsTeste.h"
#include "platform/widgets/DataSource.h"

#include <QPushButton>

namespace kelpo::ui {
namespace {

class FormDados : public TFormModeloDados {
  Q_OBJECT

 public:
  using TFormModeloDados::TFormModeloDados;
};

TEST(FormModeloDados, FixedFilterAppliesWhenOpenOrAtShowingUnlessTheDataSetFiltersItself) {
  db::MemDataSet ds;
  test::preencherPessoas(ds);
  auto form = widgets::Form::create<FormDados>();
  form->DataSource1->SetDataSet(&ds);
  form->setFiltro(QStringLiteral("salario > 1500"));
  EXPECT_EQ(ds.RecordCount(), 2);
  form->setFiltro({});
  EXPECT_FALSE(ds.Filtered());

  // Set while closed: applied when the form shows; a filter of the screen's own stays.
  form->DataSource1->SetDataSet(nullptr);
  form->setFiltro(QStringLiteral("salario > 1500"));
  form->DataSource1->SetDataSet(&ds);
  EXPECT_EQ(ds.RecordCount(), 3);
  ds.SetFilter(QStringLiteral("salario < 1500"));
  ds.SetFiltered(true);
  test::quandoModal([](QWidget* w) { static_cast<FormDados*>(w)->btnCancelar->click(); });
  form->ShowModal();
  EXPECT_EQ(ds.Filter(), QStringLiteral("salario < 1500"));
  ds.SetFiltered(false);
  test::quandoModal([](QWidget* w) { static_cast<FormDados*>(w)->btnCancelar->click(); });
  form->ShowModal();
  EXPECT_EQ(ds.Filter(), QStringLiteral("salario > 1500"));
  EXPECT_EQ(ds.RecordCount(), 2);
}

TEST(FormModeloDados, ClosingDiscardsAnInsertAndOpeningBindsBeforeTheCallback) {
  db::MemDataSet ds;
  test::preencherPessoas(ds);
  bool vistoLigado = false;
  test::quandoModal([&](QWidget* w) {
    ds.Append();
    static_cast<FormDados*>(w)->Close();
  });
  const auto r = TFormModeloDados::abrirFormulario<FormDados>(
      &ds, [&](FormDados& f) { vistoLigado = f.DataSource1->DataSet() == &ds; });
  EXPECT_EQ(r, widgets::mrCancel);
  EXPECT_TRUE(vistoLigado);
  EXPECT_EQ(ds.State(), db::dsBrowse);
  EXPECT_EQ(ds.RecordCount(), 3);
}

}  // namespace
}  // namespace kelpo::ui

#include "FrmModeloDadosTest.moc"

#include "ui/pickers/forms/DBSelecaoMultipla.h"

#include "PickersTeste.h"
#include "platform/db/Query.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DataSource.h"
#include "platform/widgets/FormRegistry.h"
#include "ui/controls/forms/SelectGrid.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace kelpo::ui {
namespace {

class FormSetoresLista : public TFormModeloLista {
  Q_OBJECT

 public:
  explicit FormSetoresLista(QWidget* parent = nullptr) : TFormModeloLista(parent) {
    auto q = std::make_unique<db::Query>(core::getConnection());
    q->SetSQL(QStringLiteral("select codigo, nome, 'S1010' as esocial from setores order by codigo"));
    q->Open();
    setDataSetProprio(std::move(q));
    DBGrid1->SetColumns({widgets::GridColumn(QStringLiteral("codigo"), QStringLiteral("Código")),
                         widgets::GridColumn(QStringLiteral("nome"), QStringLiteral("Nome")),
                         widgets::GridColumn(QStringLiteral("esocial"), QStringLiteral("Evento"))});
  }
};

class DBSelecaoMultipla : public test::PickersBanco {
 protected:
  void SetUp() override {
    PickersBanco::SetUp();
    widgets::RegisterFormClass<FormSetoresLista>(QStringLiteral("FormSetoresLista"));
    pack.Titulo = QStringLiteral("Setores");
    pack.Chave = QStringLiteral("codigo");
    pack.Campos = QStringLiteral("codigo,nome,").split(QLatin1Char(','));
    pack.Lista = QStringLiteral("FormSetoresLista");
    pack.Selecionados.insert(QStringLiteral(" 02"), {});
    pack.Selecionados.insert(QStringLiteral("99"),
                             {{QStringLiteral("nome"), rtl::Variant(QStringLiteral("x"))}});
  }
  void TearDown() override {
    widgets::UnregisterFormClass(QStringLiteral("FormSetoresLista"));
    PickersBanco::TearDown();
  }
  TDBSelecaoMultiplaPack pack;
};

TEST_F(DBSelecaoMultipla, TickedRowsComeBackByKeyWithTheAskedFields) {
  test::quandoModal([](QWidget* w) {
    auto* d = qobject_cast<TFormDBSelecaoMultipla*>(w);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->Caption(), "Setores");
    const auto& colunas = d->grdSelecao->Model().Columns();
    ASSERT_EQ(colunas.size(), 3u);  // the check column, code and name: no eSocial
    EXPECT_EQ(colunas[2].fieldName, "nome");
    EXPECT_TRUE(d->grdSelecao->Model().IsRowSelected(1));
    EXPECT_EQ(d->lblTotalSelecionados->text(), "2");
    QTest::keyClicks(d->txtPesquisa, QStringLiteral("VEN"));
    db::DataSet* ds = d->DataSource1->DataSet();
    ASSERT_EQ(ds->RecordCount(), 1);
    d->grdSelecao->SelectRow(true, false);
    EXPECT_EQ(d->lblTotalSelecionados->text(), "2");
    d->btnSalvar->click();  // 02, hidden by the search, stays ticked
  });
  EXPECT_TRUE(TFormDBSelecaoMultipla::selecionar(pack));
  ASSERT_EQ(pack.Selecionados.keys(), (QStringList{"02", "03"}));  // 99 has no row
  EXPECT_EQ(pack.Selecionados.value("03").value("nome").toString(), "Vendas");
  EXPECT_EQ(pack.Selecionados.value("02").keys(), (QStringList{"codigo", "nome"}));
}

TEST_F(DBSelecaoMultipla, CancelLeavesThePackAsItWas) {
  const auto antes = pack.Selecionados;
  test::quandoModal([](QWidget* w) {
    auto* d = qobject_cast<TFormDBSelecaoMultipla*>(w);
    d->grdSelecao->Model().SelectAllRows(false);
    d->btnCancelar->click();
  });
  EXPECT_FALSE(TFormDBSelecaoMultipla::selecionar(pack));
  EXPECT_EQ(pack.Selecionados.keys(), antes.keys());
  EXPECT_EQ(pack.Selecionados.value("99").value("nome").toString(), "x");
}

}  // namespace
}  // namespace kelpo::ui

#include "DBSelecaoMultiplaTest.moc"

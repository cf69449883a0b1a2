#include "ui/pickers/forms/FramePesquisaModelo.h"

#include "PickersTeste.h"
#include "platform/db/Query.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DataSource.h"
#include "platform/widgets/FormRegistry.h"
#include "platform/widgets/MaskEdit.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

namespace kelpo::ui {
namespace {

class FormHierarquiaLista : public TFormModeloLista {
  Q_OBJECT

 public:
  explicit FormHierarquiaLista(QWidget* parent = nullptr) : TFormModeloLista(parent) {
    auto q = std::make_unique<db::Query>(core::getConnection());
    q->SetSQL(QStringLiteral("select codigo, nome from hierarquias order by codigo"));
    q->Open();
    setDataSetProprio(std::move(q));
  }
};

class FramePesquisa : public test::PickersBanco {
 protected:
  void SetUp() override {
    PickersBanco::SetUp();
    janela.resize(400, 80);
  }
  template <class F>
  F* frame(const QString& tabela, const rtl::Variant& valor = {}, const QString& mask = {}) {
    auto* f = new F(&janela);
    f->setConfigFrame(QStringLiteral("Empresa"), tabela, QStringLiteral("codigo"), QStringLiteral("nome"),
                      valor, QStringLiteral("FormHierarquiaLista"), trchar, mask, QString());
    return f;
  }
  void sair(TFramePesquisaModeloBase* f, const QString& texto) {
    f->txtCodigo->setFocus();
    f->txtCodigo->SetText(texto);
    f->CodigoExit(f->txtCodigo);
  }
  QWidget janela;
};

TEST_F(FramePesquisa, TypedCodesArePaddedOnFixedWidthColumnsAndLookedUp) {
  auto* f = frame<TFramePesquisaModeloBase>(QStringLiteral("hierarquias"));
  QSignalSpy selecoes(f, &TFramePesquisaModeloBase::onSelect);
  sair(f, QStringLiteral("7"));
  EXPECT_EQ(f->txtCodigo->Text(), "0007");
  EXPECT_EQ(f->txtDescricao->text(), "Filial 7");
  EXPECT_EQ(f->getStringSelecionados(), "0007");
  sair(f, QStringLiteral("A7"));
  EXPECT_EQ(f->txtDescricao->text(), "Loja A7");
  sair(f, QStringLiteral("99"));  // not found: emptied silently
  EXPECT_EQ(f->txtCodigo->Text(), "");
  EXPECT_EQ(f->getSelecionadosCount(), 0);
  EXPECT_EQ(f->getwhere(QStringLiteral("h"), QStringLiteral("codigo")), "");
  EXPECT_EQ(selecoes.count(), 3);

  // A variable-width column is padded only while unmasked and padding.
  auto* cargos = frame<TFramePesquisaModeloBase>(QStringLiteral("cargos"));
  sair(cargos, QStringLiteral("12"));
  EXPECT_EQ(cargos->txtDescricao->text(), "Analista");
  cargos->setpreenchercomzeros(false);
  sair(cargos, QStringLiteral("12"));
  EXPECT_EQ(cargos->txtDescricao->text(), "Curto");
}

TEST_F(FramePesquisa, ConfiguredValueIsShownAndTheConditionFollowsTheKeys) {
  auto* f = frame<TFramePesquisaModeloBase>(QStringLiteral("hierarquias"), QStringLiteral("0105"));
  EXPECT_EQ(f->txtDescricao->text(), "Filial 105");
  EXPECT_EQ(f->getwhere(QStringLiteral("h"), QStringLiteral("codigo")), " ( h.codigo = '0105' ) ");
  EXPECT_EQ(f->getCampoReferencia(), "codigo");
  // Without keys the condition is empty whatever the edit shows.
  f->getSelecionados().clear();
  EXPECT_EQ(f->getwhere(QStringLiteral("pe"), QStringLiteral("codHierarquia")), "");
  EXPECT_EQ(f->getCampoReferencia(), "codHierarquia");
  // Typing replaces the selection.
  f->txtCodigo->setFocus();
  f->txtCodigo->Clear();
  QTest::keyClicks(f->txtCodigo, QStringLiteral("1"));
  EXPECT_EQ(f->getStringSelecionados(), "1");
}

TEST_F(FramePesquisa, SearchOpensTheListFormInQueryModeAndShowsThePickedRow) {
  widgets::RegisterFormClass<FormHierarquiaLista>(QStringLiteral("FormHierarquiaLista"));
  auto* f = frame<TFramePesquisaModeloBase>(QStringLiteral("hierarquias"));
  f->setHideBotoesManutencao(true);
  bool consulta = false, oculto = false;
  test::quandoModal([&](QWidget* w) {
    auto* lista = static_cast<FormHierarquiaLista*>(w);
    consulta = lista->isConsulta();
    oculto = lista->isHideBotoesManutencao();
    EXPECT_TRUE(test::irPara(lista->dataSet(), QStringLiteral("0105")));
    lista->btnSelecionar->click();
  });
  f->txtCodigo->setFocus();
  QTest::keyClick(f->txtCodigo, Qt::Key_F2);
  EXPECT_TRUE(consulta);
  EXPECT_TRUE(oculto);
  EXPECT_EQ(f->txtCodigo->Text(), "0105");
  EXPECT_EQ(f->txtDescricao->text(), "Filial 105");
  widgets::UnregisterFormClass(QStringLiteral("FormHierarquiaLista"));
}

TEST_F(FramePesquisa, SeveralKeysShowTheirCountAndSurviveLeavingTheField) {
  auto* f = frame<TFramePesquisaModeloMultiplos>(QStringLiteral("hierarquias"));
  EXPECT_EQ(f->Label1->text(), "Empresa");
  f->setSelecionados(QStringLiteral("0001;0007;0105"));
  f->configurarSelecaoMultipla();
  EXPECT_EQ(f->txtDescricao->text(), "3 registros selecionados");
  EXPECT_FALSE(f->txtCodigo->isEnabled());
  EXPECT_EQ(f->gettiposelecao(), "M");
  QSignalSpy selecoes(f, &TFramePesquisaModeloBase::onSelect);
  f->CodigoExit(f->txtCodigo);
  EXPECT_EQ(selecoes.count(), 0);
  EXPECT_EQ(f->getSelecionadosCount(), 3);
  // A value set by program does not break the several keys.
  f->setValor(0, false);
  EXPECT_EQ(f->getSelecionadosCount(), 3);

  f->setSelecionados(QStringLiteral("0007"));
  f->configurarSelecaoMultipla();
  EXPECT_EQ(f->txtCodigo->Text(), "0007");
  EXPECT_EQ(f->txtDescricao->text(), "Filial 7");
  EXPECT_TRUE(f->txtCodigo->isEnabled());
  EXPECT_EQ(f->gettiposelecao(), "U");
}

TEST_F(FramePesquisa, CheckBoxSwitchesTheFilterAndValidates) {
  auto* f = frame<TFramePesquisaModeloMultiplosCheck>(QStringLiteral("hierarquias"));
  EXPECT_FALSE(f->txtCodigo->isEnabled());
  EXPECT_FALSE(f->getHabilitado());
  QStringList advert;
  f->getValidacao(nullptr, &advert, QStringLiteral("Departamento"));
  EXPECT_TRUE(advert.isEmpty());  // off: nothing to validate
  f->chkHabilita->click();
  EXPECT_TRUE(f->txtCodigo->isEnabled());
  EXPECT_TRUE(f->btnSelecionarVarios->isEnabled());
  f->getValidacao(nullptr, &advert, QStringLiteral("Departamento"));
  EXPECT_EQ(advert, QStringList{"Departamento : Valor não foi informado"});
  QStringList erro;
  f->getValidacao(&erro, &advert, QStringLiteral("Cargo"));
  EXPECT_EQ(erro, QStringList{"Cargo : Valor deve ser informado"});
  EXPECT_EQ(advert.size(), 1);
}

}  // namespace
}  // namespace kelpo::ui

#include "FramePesquisaModeloTest.moc"

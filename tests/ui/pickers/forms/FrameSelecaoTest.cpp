#include "ui/pickers/forms/FrameSelecao.h"

#include "PickersTeste.h"
#include "core/util/Variavel.h"
#include "platform/db/MemDataSet.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DataSource.h"
#include "platform/widgets/MaskEdit.h"
#include "platform/widgets/Screenshot.h"
#include "ui/pickers/forms/FramePesquisaModelo.h"
#include "ui/pickers/forms/FrameSelecaoHierarquica.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

namespace kelpo::ui {
namespace {

QStringList codigos(db::DataSet& ds) {
  QStringList r;
  for (int i = 0; i < ds.RecordCount(); ++i)
    r << ds.valueAt(i, ds.FieldByName(QStringLiteral("codigo")).Index()).toString().trimmed();
  return r;
}

class FrameSelecao : public test::PickersBanco {
 protected:
  void SetUp() override {
    PickersBanco::SetUp();
    c.Execute(QStringLiteral(
        "create table variaveis (aplicativo varchar(20), modulo varchar(20), rotina varchar(100),"
        " variavel varchar(100), valor text, primary key (aplicativo, modulo, rotina, variavel));"
        "create table variaveis_usuario (aplicativo varchar(20), modulo varchar(20), rotina varchar(100),"
        " variavel varchar(100), valor text, idUsuario int,"
        " primary key (aplicativo, modulo, rotina, variavel, idUsuario))"));
  }
  const QStringList campos{QStringLiteral("codigo"), QStringLiteral("nome")};
  const QString mascara = QStringLiteral("9\\.99;0;_");
  test::Respostas respostas;
};

TEST_F(FrameSelecao, LinearDialogKeepsPreselectedRowsAndCancelDropsOnlyWhatWasAdded) {
  QStringList sel{QStringLiteral("02"), QStringLiteral("99")};
  test::quandoModal([](QWidget* w) {
    auto* d = qobject_cast<TFormFrameSelecaoLinear*>(w);
    ASSERT_TRUE(d);
    TFrameSelecaoLinearModelo* f = d->FrameSelecaoLinear;
    EXPECT_EQ(codigos(*f->tmpSelecao), (QStringList{"01", "03"}));
    EXPECT_EQ(codigos(*f->tmpSelecionados), (QStringList{"02"}));
    EXPECT_EQ(f->Label1->text(), " Setores ");
    // Fewer captions than columns: the column name is the caption.
    EXPECT_EQ(f->DBGridSelecao->model()->headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), "Código");
    EXPECT_EQ(f->DBGridSelecao->model()->headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), "nome");
    d->btnSalvar->click();
  });
  abrirformselecaolinear(QStringLiteral("Setores"), QStringLiteral("setores"), campos,
                         {QStringLiteral("Código")}, sel);
  EXPECT_EQ(sel, QStringList{"02"});

  test::quandoModal([](QWidget* w) {
    auto* d = qobject_cast<TFormFrameSelecaoLinear*>(w);
    d->FrameSelecaoLinear->tmpSelecao->First();  // 01
    d->FrameSelecaoLinear->btnSeleciona->click();
    EXPECT_EQ(d->FrameSelecaoLinear->getSelecionados(), (QStringList{"02", "01"}));
    d->btnCancelar->click();
  });
  abrirformselecaolinear(QStringLiteral("Setores"), QStringLiteral("setores"), campos, {}, sel);
  EXPECT_EQ(sel, QStringList{"02"});

  test::quandoModal([](QWidget* w) {
    auto* d = qobject_cast<TFormFrameSelecaoLinear*>(w);
    d->FrameSelecaoLinear->btnNaoSelecionaNenhum->click();
    EXPECT_EQ(codigos(*d->FrameSelecaoLinear->tmpSelecao).size(), 3);
    d->btnCancelar->click();
  });
  abrirformselecaolinear(QStringLiteral("Setores"), QStringLiteral("setores"), campos, {}, sel);
  EXPECT_TRUE(sel.isEmpty());
}

TEST_F(FrameSelecao, LinearSearchFiltersTheAvailableRowsWhateverTheCase) {
  QWidget janela;
  auto* f = new TFrameSelecaoLinearModelo(&janela);
  f->setfiltros(QStringLiteral("codigo <> '03'"));
  QStringList sel;
  f->setConfigFrame(QString(), QStringLiteral("setores"), campos, {}, QString(), sel);
  EXPECT_EQ(codigos(*f->tmpSelecao), (QStringList{"01", "02"}));
  QTest::keyClicks(f->txtPesquisa, QStringLiteral("FIN"));
  EXPECT_EQ(f->filtroPesquisa(), "(codigo LIKE '%fin%') or (nome LIKE '%fin%')");
  EXPECT_EQ(codigos(*f->tmpSelecao), QStringList{"02"});
  f->btnSelecionaTodos->click();  // only what the search leaves visible
  EXPECT_EQ(f->getSelecionados(), QStringList{"02"});
  f->txtPesquisa->clear();
  QTest::keyClick(f->txtPesquisa, Qt::Key_End);
  EXPECT_EQ(codigos(*f->tmpSelecao), QStringList{"01"});
  EXPECT_EQ(f->getwhere(QStringLiteral("t"), QString()), "t.codigo");
}

class FrameHierarquico : public FrameSelecao {
 protected:
  TFrameSelecaoHieraquicoModelo* configurar(QStringList sel = {},
                                            const QStringList* desabilitados = nullptr) {
    auto* f = new TFrameSelecaoHieraquicoModelo(&janela);
    f->setDesabilitados(desabilitados);
    f->setConfigFrame(QString(), QStringLiteral("niveis"), campos, {}, mascara, sel);
    EXPECT_TRUE(sel.isEmpty());
    return f;
  }
  QWidget janela;
};

TEST_F(FrameHierarquico, CodesFormATreeByLevelAndTickingAParentTicksItsBranch) {
  TFrameSelecaoHieraquicoModelo* f = configurar();
  ASSERT_EQ(f->TreeTela->topLevelItemCount(), 2);
  EXPECT_EQ(f->TreeTela->topLevelItem(0)->text(0), "1 - Matriz");
  EXPECT_EQ(f->TreeTela->topLevelItem(1)->text(0), "2 - Filial");
  EXPECT_EQ(f->TreeTela->topLevelItem(0)->childCount(), 2);
  EXPECT_EQ(f->getNivel(QStringLiteral("10")), -1);

  f->MarcaDesmarca(f->noVisivel(QStringLiteral("1")));
  EXPECT_EQ(f->getSelecionados(), (QStringList{"1", "101", "102"}));
  EXPECT_EQ(TFrameSelecaoHieraquicoModelo::imagem(f->noVisivel(QStringLiteral("102"))), 2);
  EXPECT_FALSE(f->CheckBoxMarcaDesmarcaItems->isChecked());
  f->MarcaDesmarca(f->noVisivel(QStringLiteral("101")));
  EXPECT_EQ(f->getSelecionados(), (QStringList{"1", "102"}));
  EXPECT_EQ(codigos(*f->tmpSelecao).size(), 4);  // rows stay on the available side

  f->CheckBoxMarcaDesmarcaItems->click();
  EXPECT_EQ(f->getSelecionadosCount(), 4);
  f->CheckBoxMarcaDesmarcaItems->click();
  EXPECT_EQ(f->getSelecionadosCount(), 0);
}

TEST_F(FrameHierarquico, DisabledCodesAreNeverTickedAndAParentOfDisabledOnlyIsDisabled) {
  const QStringList so102{QStringLiteral("102")};
  TFrameSelecaoHieraquicoModelo* f = configurar({}, &so102);
  f->MarcaDesmarca(f->noVisivel(QStringLiteral("1")));
  EXPECT_EQ(f->getSelecionados(), (QStringList{"1", "101"}));
  EXPECT_EQ(TFrameSelecaoHieraquicoModelo::imagem(f->noVisivel(QStringLiteral("102"))), 1);
  EXPECT_TRUE(TFrameSelecaoHieraquicoModelo::desabilitado(f->noVisivel(QStringLiteral("102"))));

  const QStringList filhos{QStringLiteral("101"), QStringLiteral("102")};
  TFrameSelecaoHieraquicoModelo* g = configurar({}, &filhos);
  EXPECT_TRUE(TFrameSelecaoHieraquicoModelo::desabilitado(g->noVisivel(QStringLiteral("1"))));
  g->MarcaDesmarca(g->noVisivel(QStringLiteral("1")));
  EXPECT_EQ(g->getSelecionadosCount(), 0);
}

TEST_F(FrameHierarquico, PreselectionIsTickedAndASearchListsNodesFlat) {
  TFrameSelecaoHieraquicoModelo* f = configurar({QStringLiteral("101"), QStringLiteral("9")});
  EXPECT_EQ(f->getSelecionados(), QStringList{"101"});
  EXPECT_EQ(TFrameSelecaoHieraquicoModelo::imagem(f->noVisivel(QStringLiteral("101"))), 2);
  EXPECT_EQ(TFrameSelecaoHieraquicoModelo::imagem(f->noVisivel(QStringLiteral("1"))), 1);
  EXPECT_FALSE(f->CheckBoxMarcaDesmarcaItems->isChecked());

  QTest::keyClicks(f->txtPesquisa, QStringLiteral("1"));
  ASSERT_EQ(f->TreeTela->topLevelItemCount(), 3);  // 1, 101 and 102, flat
  EXPECT_EQ(f->TreeTela->topLevelItem(0)->childCount(), 0);
  EXPECT_EQ(TFrameSelecaoHieraquicoModelo::imagem(f->noVisivel(QStringLiteral("101"))), 2);
  f->MarcaDesmarca(f->noVisivel(QStringLiteral("1")));  // its children are not listed
  EXPECT_EQ(f->getSelecionados(), (QStringList{"101", "1"}));

  f->txtPesquisa->clear();
  QTest::keyClick(f->txtPesquisa, Qt::Key_End);
  EXPECT_EQ(f->TreeTela->topLevelItemCount(), 2);
  EXPECT_EQ(TFrameSelecaoHieraquicoModelo::imagem(f->noVisivel(QStringLiteral("102"))), 1);
  EXPECT_EQ(TFrameSelecaoHieraquicoModelo::imagem(f->noVisivel(QStringLiteral("1"))), 2);
}

TEST_F(FrameHierarquico, RememberedChoiceHidesInactiveRowsUntilTheBoxIsTicked) {
  core::TVariavelRotina(QStringLiteral("FormFrameSelecaoHierarquica"), 0)
      .Salvar(QStringLiteral("niveis.inativo"), QStringLiteral("T"));
  QStringList sel{QStringLiteral("102")};
  test::quandoModal([](QWidget* w) {
    auto* d = qobject_cast<TFormFrameSelecaoHierarquica*>(w);
    ASSERT_TRUE(d);
    TFrameSelecaoHieraquicoModelo* f = d->FrameSelecaoHieraquico;
    EXPECT_EQ(f->CheckBoxMostrarInativos->text(), "Mostrar inativos");
    EXPECT_FALSE(f->CheckBoxMostrarInativos->isChecked());
    EXPECT_EQ(f->noVisivel(QStringLiteral("102")), nullptr);
    EXPECT_TRUE(f->getSelecionados().isEmpty());  // an inactive row leaves the selection
    f->CheckBoxMostrarInativos->click();
    EXPECT_NE(f->noVisivel(QStringLiteral("102")), nullptr);
    f->MarcaDesmarca(f->noVisivel(QStringLiteral("2")));
    EXPECT_TRUE(widgets::SaveScreenshot(
        d, QApplication::applicationDirPath() + QStringLiteral("/screenshots/selecao-hierarquica.png")));
    d->btnSalvar->click();
  });
  abrirformhierarquico(QString(), QStringLiteral("niveis"), campos, {}, mascara, sel, {}, {},
                       QStringLiteral("Mostrar inativos"), QStringLiteral("inativo"), QStringLiteral("'S'"));
  EXPECT_EQ(sel, QStringList{"2"});
  EXPECT_EQ(core::TVariavelRotina(QStringLiteral("FormFrameSelecaoHierarquica"), 0)
                .Ler(QStringLiteral("niveis.inativo")),
            "F");
}

TEST_F(FrameSelecao, SeveralValuesButtonOpensTheDialogTheMaskCalls) {
  QWidget janela;
  auto* setores = new TFramePesquisaModeloMultiplos(&janela);
  setores->setConfigFrame(QStringLiteral("Setor"), QStringLiteral("setores"), QStringLiteral("codigo"),
                          QStringLiteral("nome"), QStringLiteral("01"), QString(), trchar, QString(),
                          QString());
  QSignalSpy selecoes(setores, &TFramePesquisaModeloBase::onSelect);
  test::quandoModal([](QWidget* w) {
    auto* d = qobject_cast<TFormFrameSelecaoLinear*>(w);
    ASSERT_TRUE(d);
    EXPECT_EQ(codigos(*d->FrameSelecaoLinear->tmpSelecionados), QStringList{"01"});
    d->FrameSelecaoLinear->btnSelecionaTodos->click();
    d->btnSalvar->click();
  });
  setores->btnSelecionarVarios->click();
  EXPECT_EQ(setores->txtDescricao->text(), "3 registros selecionados");
  EXPECT_EQ(setores->gettiposelecao(), "M");
  EXPECT_EQ(setores->getwhere(QStringLiteral("s"), QString()), " ( s.codigo in ( '01' , '02' , '03' ) ) ");
  EXPECT_EQ(selecoes.count(), 1);

  auto* niveis = new TFramePesquisaModeloMultiplos(&janela);
  niveis->setConfigFrame(QStringLiteral("Nível"), QStringLiteral("niveis"), QStringLiteral("codigo"),
                         QStringLiteral("nome"), QString(), QString(), trchar, mascara, QString());
  test::quandoModal([](QWidget* w) {
    auto* d = qobject_cast<TFormFrameSelecaoHierarquica*>(w);
    ASSERT_TRUE(d);
    TFrameSelecaoHieraquicoModelo* f = d->FrameSelecaoHieraquico;
    f->MarcaDesmarca(f->noVisivel(QStringLiteral("2")));
    d->btnSalvar->click();
  });
  niveis->btnSelecionarVarios->click();
  EXPECT_EQ(niveis->getSelecionados(), QStringList{"2"});
  EXPECT_EQ(niveis->txtDescricao->text(), "Filial");
}

}  // namespace
}  // namespace kelpo::ui

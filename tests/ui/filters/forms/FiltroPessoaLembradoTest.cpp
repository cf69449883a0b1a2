#include "ui/filters/forms/FiltroPessoaLembrado.h"

#include "platform/widgets/MaskEdit.h"
#include "ui/access/uUsuario.h"
#include "ui/filters/forms/FrameFiltro.h"
#include "ui/filters/forms/VariavelFiltro.h"

#include "FiltrosTeste.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QTreeWidget>

namespace kelpo::ui {
namespace {

class FiltroLembrado : public test::FiltrosTela {
 protected:
  void SetUp() override {
    FiltrosTela::SetUp();
    QWidget* pai = tela->client();
    nome = new QLineEdit(pai);
    data = new QDateEdit(pai);
    ordem = new QComboBox(pai);
    ordem->addItems({QStringLiteral("Nome"), QStringLiteral("Código")});
    ativos = new QCheckBox(pai);
    arvore = new QTreeWidget(pai);
    auto* raiz = new QTreeWidgetItem(arvore, {QStringLiteral("Matriz")});
    new QTreeWidgetItem(raiz, {QStringLiteral("Compras")});
    new QTreeWidgetItem(arvore, {QStringLiteral("Filial")});
    frame = new TFrameFiltro(pai);
    controles = {nome, data, ordem, ativos, arvore};
  }
  QLineEdit* nome;
  QDateEdit* data;
  QComboBox* ordem;
  QCheckBox* ativos;
  QTreeWidget* arvore;
  TFrameFiltro* frame;
  QList<QObject*> controles;
};

TEST_F(FiltroLembrado, AScreenOpenedAgainShowsTheFiltersItHad) {
  TUsuario ana(nullptr);
  ctx.usuario = &ana;
  const core::TContextoScope comAna(ctx);
  CarregaFiltroPessoa(tela.get(), controles, frame);  // the first opening creates the store

  nome->setText(QStringLiteral("Ana"));
  data->setDate(QDate(2024, 3, 5));
  ordem->setCurrentIndex(1);
  ativos->setChecked(true);
  arvore->setCurrentItem(arvore->topLevelItem(0)->child(0));
  frame->cmbFiltros->setCurrentIndex(2);
  SalvaFiltroPessoa(tela.get(), controles, frame);

  // A second copy of the screen shares the store; a blank edit keeps its text.
  nome->clear();
  data->setDate(QDate(2000, 1, 1));
  ordem->setCurrentIndex(0);
  ativos->setChecked(false);
  arvore->setCurrentItem(nullptr);
  frame->cmbFiltros->setCurrentIndex(0);
  QObject copia;
  copia.setObjectName(tela->objectName() + QStringLiteral("_2"));
  CarregaFiltroPessoa(&copia, controles, frame);
  EXPECT_EQ(nome->text(), "Ana");
  EXPECT_EQ(data->date(), QDate(2024, 3, 5));
  EXPECT_EQ(ordem->currentIndex(), 1);
  EXPECT_TRUE(ativos->isChecked());
  EXPECT_EQ(arvore->currentItem()->text(0), "Compras");
  EXPECT_EQ(frame->cmbFiltros->currentIndex(), 2);

  TFiltroPessoa branco{{QString(" "), QDate(2024, 1, 2)}, 1};
  nome->setText(QStringLiteral("Bia"));
  carregaAtributos(branco, controles, frame);
  EXPECT_EQ(nome->text(), "Bia");
  EXPECT_EQ(data->date(), QDate(2024, 1, 2));
}

TEST_F(FiltroLembrado, ASavedSetKeepsTheStoredFilterByIdentifier) {
  TComp comp;
  comp.objeto = frame;
  frame->setIdFiltroSelecionado(2);
  EXPECT_EQ(TVariavelFiltro::getValor(comp), "2");
  TVariavelFiltro::setValor(comp, QStringLiteral("1"));
  EXPECT_EQ(frame->cmbFiltros->currentText(), "SP");
  TVariavelFiltro::setValor(comp, QString());  // empty: unchanged
  EXPECT_EQ(frame->cmbFiltros->currentText(), "SP");
  TVariavelFiltro::setValor(comp, QStringLiteral("3"));  // not offered: "Nenhum"
  EXPECT_EQ(TVariavelFiltro::getValor(comp), "0");
}

}  // namespace
}  // namespace kelpo::ui

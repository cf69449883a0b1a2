#include "ui/pickers/forms/DefinicaoMovimentacao.h"

#include "PickersTeste.h"
#include "platform/db/MemDataSet.h"

#include <QCheckBox>
#include <QTreeWidget>

namespace kelpo::ui {
namespace {

class DefinicaoMovimentacao : public test::PickersBanco {
 protected:
  void SetUp() override {
    PickersBanco::SetUp();
    opcoes.AddField(QStringLiteral("codigo"), rtl::Variant::Type::String, 3);
    opcoes.CreateDataSet();
  }
  void opcao(const QString& codigo) {
    opcoes.Append();
    if (!codigo.isEmpty()) opcoes.FieldByName(QStringLiteral("codigo")).SetAsString(codigo);
    opcoes.Post();
  }
  std::optional<QStringList> abrir(bool ativo, std::function<void(TFormDefinicaoMovimentacao*)> acao) {
    test::quandoModal([acao](QWidget* w) {
      auto* d = qobject_cast<TFormDefinicaoMovimentacao*>(w);
      ASSERT_TRUE(d);
      acao(d);
    });
    return mostrarDefinicaoSitucaoMovimentacao(&opcoes, ativo);
  }
  db::MemDataSet opcoes;
};

TEST_F(DefinicaoMovimentacao, CallersMovementsStartMarkedAndTheSituationShowsPartly) {
  opcao(QStringLiteral("12"));
  opcao(QStringLiteral("15"));
  const auto r = abrir(false, [](TFormDefinicaoMovimentacao* d) {
    ASSERT_EQ(d->Tree->topLevelItemCount(), 2);  // a situation without movements has no node
    QTreeWidgetItem* afastado = d->Tree->topLevelItem(0);
    EXPECT_EQ(afastado->text(0), "Afastado");
    EXPECT_EQ(afastado->child(0)->text(0), "Acidente");
    EXPECT_EQ(TFormDefinicaoMovimentacao::imagem(afastado), 3);
    EXPECT_EQ(TFormDefinicaoMovimentacao::imagem(d->no(QStringLiteral("17"))), 1);
    d->MarcaDesmarca(afastado, true);
    EXPECT_EQ(TFormDefinicaoMovimentacao::imagem(afastado), 2);
    EXPECT_EQ(TFormDefinicaoMovimentacao::imagem(d->no(QStringLiteral("17"))), 2);
    EXPECT_FALSE(d->CheckBoxMarcaDesmarcaSituacoes->isChecked());
    d->MarcaDesmarca(d->no(QStringLiteral("20")), true);
    EXPECT_TRUE(d->CheckBoxMarcaDesmarcaSituacoes->isChecked());  // every node marked
    d->MarcaDesmarca(d->no(QStringLiteral("12")), true);
    EXPECT_FALSE(d->CheckBoxMarcaDesmarcaSituacoes->isChecked());
    EXPECT_EQ(TFormDefinicaoMovimentacao::imagem(d->no(QStringLiteral("15"))), 2);
    d->btnSalvar->click();
  });
  ASSERT_TRUE(r);
  EXPECT_EQ(*r, (QStringList{"15", "17", "20"}));
}

TEST_F(DefinicaoMovimentacao, TheActiveEntryGivesAnEmptyCodeAndCancelGivesNothing) {
  opcao(QString());
  auto r = abrir(true, [](TFormDefinicaoMovimentacao* d) {
    EXPECT_EQ(d->Tree->topLevelItem(0)->text(0), "Sem movimentação (Ativo)");
    EXPECT_EQ(TFormDefinicaoMovimentacao::imagem(d->Tree->topLevelItem(0)), 2);
    d->btnSalvar->click();
  });
  ASSERT_TRUE(r);
  EXPECT_EQ(*r, QStringList{QString()});

  r = abrir(true, [](TFormDefinicaoMovimentacao* d) {
    d->CheckBoxMarcaDesmarcaSituacoes->click();  // everything marked
    EXPECT_EQ(d->GetMovimentacoes().size(), 5);
    d->btnCancelar->click();
  });
  EXPECT_FALSE(r);
}

}  // namespace
}  // namespace kelpo::ui

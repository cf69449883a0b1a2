#include "ui/filters/forms/FrameFiltro.h"

#include "platform/widgets/FormRegistry.h"
#include "platform/widgets/MaskEdit.h"
#include "platform/widgets/WindowMessage.h"
#include "ui/filters/forms/FormFiltro.h"
#include "ui/filters/forms/FormFiltroLista.h"
#include "ui/filters/uFiltroUsuario.h"

#include "FiltrosTeste.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace kelpo::ui {
namespace {

class FrameFiltroTela : public test::FiltrosTela {
 protected:
  void SetUp() override {
    FiltrosTela::SetUp();
    widgets::RegisterFormClass<TFormSearchInfoUser>(QStringLiteral("TFormSearchInfoUser"));
    widgets::RegisterFormClass<TFormFiltroLista>(QStringLiteral("TFormFiltroLista"));
    frame = new TFrameFiltro(tela->client());
    frame->setAfterChange([this] { ++depois; });
    frame->setOnChangeFrame([this] { ++mudou; });
  }
  void TearDown() override {
    widgets::UnregisterFormClass(QStringLiteral("TFormSearchInfoUser"));
    widgets::UnregisterFormClass(QStringLiteral("TFormFiltroLista"));
    FiltrosTela::TearDown();
  }
  QStringList itens() const {
    QStringList r;
    for (int i = 0; i < frame->cmbFiltros->count(); ++i) r << frame->cmbFiltros->itemText(i);
    return r;
  }
  void escolher(const QString& nome) {
    frame->cmbFiltros->setCurrentIndex(frame->cmbFiltros->findText(nome));
    frame->cmbFiltrosChange();
  }
  TFrameFiltro* frame;
  int depois = 0;
  int mudou = 0;
};

TEST_F(FrameFiltroTela, AChosenFilterRerunsTheHostListAndABrokenOneLeavesItAlone) {
  EXPECT_EQ(itens(), (QStringList{"Nenhum", "Perguntado", "Quebrado", "SP"}));  // not bia's own
  escolher(QStringLiteral("SP"));
  EXPECT_EQ(tela->ids(), "4,1");
  EXPECT_EQ(depois, 1);
  EXPECT_EQ(mudou, 1);

  escolher(QStringLiteral("Quebrado"));
  EXPECT_EQ(interacao.mensagens, QStringList{QString::fromUtf8(MSG_FALHA_FILTRO)});
  EXPECT_EQ(frame->cmbFiltros->currentText(), "Nenhum");
  EXPECT_TRUE(tela->getBuilder()->getExtraWhere().isEmpty());
  EXPECT_EQ(tela->ids(), "4,1");  // not run again
  EXPECT_EQ(depois, 2);

  escolher(QStringLiteral("Nenhum"));
  EXPECT_EQ(tela->ids(true), "1,2,3,4");
}

TEST_F(FrameFiltroTela, ThePromptAsksTheValueAndABlankOneDoesNotPass) {
  test::quandoModal([this](QWidget* w) {
    auto* prompt = dynamic_cast<TFormSearchInfoUser*>(w);
    ASSERT_TRUE(prompt);
    ASSERT_EQ(prompt->edits.size(), 1u);
    EXPECT_EQ(prompt->labels[0]->text(), " Mostrar dados que o campo \"Nome\" contenha ");
    EXPECT_EQ(prompt->lblLimite->text(), "Limitado a 1 registros");
    EXPECT_EQ(prompt->edits[0]->Text(), "a");  // the stored value, to change
    prompt->edits[0]->SetText(QStringLiteral("  "));
    prompt->btnSalvar->click();
    EXPECT_EQ(interacao.erros, QStringList{"O valor do campo Nome não foi informado."});
    EXPECT_TRUE(prompt->isVisible());
    prompt->edits[0]->SetText(QStringLiteral("'N"));
    prompt->btnSalvar->click();
  });
  escolher(QStringLiteral("Perguntado"));
  EXPECT_EQ(tela->ids(), "3");

  // Cancelling: "Nenhum" and the list without filter.
  test::quandoModal([](QWidget* w) { dynamic_cast<TFormSearchInfoUser*>(w)->btnCancelar->click(); });
  escolher(QStringLiteral("Perguntado"));
  EXPECT_EQ(frame->cmbFiltros->currentText(), "Nenhum");
  EXPECT_EQ(tela->ids(true), "1,2,3,4");
}

TEST_F(FrameFiltroTela, ReportsTakeTheChosenFilterOnTheirOwnBuilder) {
  frame->setExecute(false);
  frame->loadData();
  EXPECT_EQ(mudou, 1);  // a reload tells the host
  escolher(QStringLiteral("SP"));
  EXPECT_EQ(tela->ids(), "<fechado>");  // only the host is told
  EXPECT_EQ(mudou, 2);

  core::TQueryBuilder relatorio(QStringLiteral("pessoas"), QStringLiteral("p"), false);
  relatorio.setFields(QStringLiteral("p.id"));
  relatorio.addExtraWhere(QStringLiteral("p.id = 2"));
  frame->setIdFiltro(2);  // a fixed id is not used here
  auto q = frame->aplicarFiltro(&relatorio, false);
  ASSERT_TRUE(q);
  EXPECT_EQ(q->RecordCount(), 2);  // SP only: the old extra condition went

  frame->setIdFiltroSelecionado(0);
  q = frame->aplicarFiltro(&relatorio, true);
  ASSERT_TRUE(q);
  EXPECT_EQ(q->RecordCount(), 4);
  EXPECT_TRUE(relatorio.getExtraWhere().isEmpty());

  // A frame made in code with a builder of its own applies its fixed filter.
  TFrameFiltro codigo;
  EXPECT_EQ(codigo.cmbFiltros->count(), 0);
  core::TQueryBuilder exportacao(QStringLiteral("pessoas"), QStringLiteral("p"), false);
  exportacao.setFields(QStringLiteral("p.id"));
  codigo.setBuilder(&exportacao);
  codigo.setIdFiltro(1);
  codigo.cmbFiltrosChange();
  EXPECT_EQ(exportacao.CreateQuery()->RecordCount(), 2);
}

TEST_F(FrameFiltroTela, AFilterSavedFromTheListReloadsTheFrameAndTellsTheHost) {
  int avisos = 0;
  widgets::onWindowMessage(tela.get(), MSG_FILTROS_ALTERADOS, [&](const auto&) { ++avisos; });
  escolher(QStringLiteral("SP"));
  test::quandoModal([this](QWidget* w) {
    auto* lista = dynamic_cast<TFormFiltroLista*>(w);
    ASSERT_TRUE(lista);
    test::quandoModal([](QWidget* e) {
      auto* editor = dynamic_cast<TFormFiltro*>(e);
      ASSERT_TRUE(editor);
      editor->txtNome->setText(QStringLiteral("Mineiros"));
      auto* linha = editor->condicoes().at(0);
      ASSERT_TRUE(linha->escolherCampo(QStringLiteral("pessoas.uf")));
      linha->txtValue->SetText(QStringLiteral("MG"));
      editor->btnSalvarClick();
      editor->btnCancelarClick();
    });
    lista->btnSalvarClick();
    lista->btnCancelarClick();
  });
  frame->btnFiltersClick();
  EXPECT_EQ(itens(), (QStringList{"Nenhum", "Mineiros", "Perguntado", "Quebrado", "SP"}));
  EXPECT_EQ(frame->cmbFiltros->currentText(), "Nenhum");
  EXPECT_EQ(tela->ids(true), "1,2,3,4");
  EXPECT_EQ(avisos, 1);

  widgets::UnregisterFormClass(QStringLiteral("TFormFiltroLista"));
  try {
    frame->btnFiltersClick();
    ADD_FAILURE();
  } catch (const widgets::EClassNotFound& e) {
    EXPECT_EQ(e.Message(), "Classe \"TFormFiltroLista\" não registrada.");
  }
}

}  // namespace
}  // namespace kelpo::ui

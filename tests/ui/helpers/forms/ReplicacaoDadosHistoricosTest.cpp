#include "ui/history/forms/FrmReplicacaoDadosHistoricos.h"

#include "core/base/Contexto.h"
#include "fixtures/ScratchSchemaTest.h"
#include "ui/forms/FrmOcorrencias.h"

#include "../../forms/FormsTeste.h"

#include <QCheckBox>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>
#include <optional>

namespace kelpo::ui {
namespace {

// Competences with snapshots: 11/2023, 03/2024 (being edited), 05/2024
// (a process still open) and 01/2025.
class ReplicacaoHistoricos : public test::ScratchSchemaTest {
 protected:
  void SetUp() override {
    c.Execute(QStringLiteral(
        "create table competencias (id int primary key, mes int, ano int);"
        "create table fp_processos (id serial primary key, idcompetencia int, processo varchar(10),"
        " fechado char(1));"
        "create table hist_hierarquias (hist_ano int, hist_mes int, hist_processo varchar(10), codigo "
        "varchar(4));"
        "insert into competencias values (1, 11, 2023), (3, 3, 2024), (5, 5, 2024), (7, 1, 2025), (9, 8, "
        "2024);"
        "insert into fp_processos (idcompetencia, processo, fechado) values (1, 'fol001', '1'), (3, "
        "'fol001', '1'),"
        " (3, 'adt001', '1'), (5, 'fol001', '1'), (5, 'adt001', '0'), (7, 'fol001', '1');"
        "insert into hist_hierarquias values (2023, 11, 'fol001', '0001'), (2024, 3, 'fol001', '0001'),"
        " (2024, 3, 'adt001', '0001'), (2024, 5, 'fol001', '0001'), (2025, 1, 'fol001', '0001')"));
    ctx.conexao = &c;
    escopo.emplace(ctx);
    form = widgets::Form::create<TFormReplicacaoDadosHistoricos>();
    form->setidCompetenciaSel(3, 3, 2024, QStringLiteral("fol001"));
    form->montarArvore();
  }
  QStringList topos() {
    QStringList r;
    for (int i = 0; i < form->tvwCompetencias->topLevelItemCount(); ++i)
      r << form->tvwCompetencias->topLevelItem(i)->text(0);
    return r;
  }
  QTreeWidgetItem* topo(int i) { return form->tvwCompetencias->topLevelItem(i); }

  core::TContexto ctx;
  std::optional<core::TContextoScope> escopo;
  std::unique_ptr<TFormReplicacaoDadosHistoricos> form;
};

TEST_F(ReplicacaoHistoricos, CompetencesFromTheEditedOneOnWithoutOpenProcesses) {
  EXPECT_EQ(form->Caption(), "Replicar dados históricos");
  EXPECT_EQ(form->ControleAcesso1->PontoPrincipal, "replicacao_historicos");
  // 11/2023 comes earlier although its month is later; 01/2025 later although its month is earlier.
  EXPECT_EQ(topos(), (QStringList{QStringLiteral("Março/2024"), QStringLiteral("Janeiro/2025")}));
  ASSERT_EQ(topo(0)->childCount(), 2);
  EXPECT_EQ(topo(0)->child(0)->text(0), "Adiantamento");
  EXPECT_EQ(topo(0)->child(1)->text(0), "Folha mensal");

  form->ckhTodasComp->click();
  EXPECT_EQ(topos(), (QStringList{QStringLiteral("Novembro/2023"), QStringLiteral("Março/2024"),
                                  QStringLiteral("Janeiro/2025")}));
}

TEST_F(ReplicacaoHistoricos, TickingFollowsTheBranchesAndTheMarkAllBox) {
  // The edited process is ticked, its competence partly.
  EXPECT_EQ(topo(0)->checkState(0), Qt::PartiallyChecked);
  EXPECT_EQ(topo(0)->child(1)->checkState(0), Qt::Checked);
  const rtl::TStringList& lista = form->getListaPeriodos();
  ASSERT_EQ(lista.Count(), 1);
  EXPECT_EQ(lista[0], "3");
  EXPECT_EQ(lista.Object<TPeriodoHist>(0).processo, "fol001");
  EXPECT_EQ(lista.Object<TPeriodoHist>(0).mes, 3);

  form->alternar(topo(0));  // partly ticked becomes ticked, with both processes
  EXPECT_EQ(topo(0)->checkState(0), Qt::Checked);
  EXPECT_EQ(topo(0)->child(0)->checkState(0), Qt::Checked);
  EXPECT_FALSE(form->chkMarcarTodos->isChecked());
  form->alternar(topo(1)->child(0));
  EXPECT_EQ(topo(1)->checkState(0), Qt::Checked);
  EXPECT_TRUE(form->chkMarcarTodos->isChecked());
  EXPECT_EQ(form->getListaPeriodos().Count(), 3);

  form->alternar(topo(0)->child(0));
  EXPECT_EQ(topo(0)->checkState(0), Qt::PartiallyChecked);
  EXPECT_FALSE(form->chkMarcarTodos->isChecked());

  form->chkMarcarTodos->click();  // the user's tick acts on every node
  EXPECT_EQ(topo(0)->child(0)->checkState(0), Qt::Checked);
  form->chkMarcarTodos->click();
  EXPECT_EQ(form->getListaPeriodos().Count(), 0);
  EXPECT_EQ(topo(1)->checkState(0), Qt::Unchecked);
}

TEST_F(ReplicacaoHistoricos, ClicksAndKeysToggleTheNodeUnderThem) {
  form->show();  // showing builds the tree again
  QTreeWidget* tree = form->tvwCompetencias;
  ASSERT_EQ(tree->topLevelItemCount(), 2);
  QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(topo(1)).center());
  EXPECT_EQ(topo(1)->checkState(0), Qt::Checked);
  tree->setCurrentItem(topo(1)->child(0));
  QTest::keyClick(tree, Qt::Key_Space);
  EXPECT_EQ(topo(1)->checkState(0), Qt::Unchecked);
  form->hide();
}

TEST_F(ReplicacaoHistoricos, SavingNeedsAChoice) {
  form->chkMarcarTodos->click();
  form->chkMarcarTodos->click();
  test::Respostas respostas;
  QString visto;
  test::quandoModal([&](QWidget* w) {
    auto* ocorrencias = static_cast<TFormOcorrencias*>(w);
    visto = ocorrencias->textoCopia();
    ocorrencias->SetModalResult(widgets::mrCancel);
  });
  form->btnSalvarClick();
  EXPECT_TRUE(visto.contains(QStringLiteral("Nenhuma competência foi selecionada")));
  EXPECT_EQ(form->ModalResult(), widgets::mrNone);

  form->alternar(topo(1));
  form->btnSalvarClick();
  EXPECT_EQ(form->ModalResult(), widgets::mrOk);
}

}  // namespace
}  // namespace kelpo::ui

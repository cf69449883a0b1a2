#include "core/base/Contexto.h"
#include "platform/db/Connection.h"
#include "ui/shell/forms/FrmManutencaoModulos.h"
#include "ui/shell/uProgramas.h"

#include "fixtures/QStringPrinter.h"
#include "fixtures/TestDatabase.h"

#include <gtest/gtest.h>
#include <QCheckBox>
#include <QTableWidget>

using namespace kelpo;
using namespace kelpo::ui::shell;

TEST(ManutencaoModulos, MarksWriteOnlyWhatChanged) {
  test::ScratchSchema schema;
  db::Connection& c = schema.connection();
  c.Execute(
      u"create table modulos (codigo varchar(6), nome varchar(50), ativo char(1));"
      "insert into modulos values ('FP', 'Folha', '1'), ('SMT', 'Saúde', '0'), ('Torvik', 'Básicos', '1')"_qs);
  core::TInteracaoSemTela interacao;
  core::TContexto ctx;
  ctx.conexao = &c;
  ctx.interacao = &interacao;
  const core::TContextoScope escopo(ctx);
  TProgramas programas;
  programas.carregarModulosAtivos();

  auto form = widgets::Form::create<TFormManutencaoModulos>();
  ASSERT_FALSE(form->IsRefused());
  EXPECT_EQ(form->windowTitle(), "Manutenção dos módulos");
  // every module but the basic registers, in the table's order
  ASSERT_EQ(form->linhas().size(), 9u);
  EXPECT_EQ(form->linhas()[0].codigo, "GPE");
  EXPECT_EQ(form->linhas()[1].codigo, "FP");
  EXPECT_TRUE(form->linhas()[1].ativo);
  EXPECT_EQ(form->grdModulos->item(1, 0)->checkState(), Qt::Checked);
  EXPECT_EQ(form->grdModulos->item(1, 1)->data(Qt::UserRole).toInt(), 140);
  EXPECT_FALSE(form->chkMarcarTodos->isChecked());

  form->marcarTodos(true);
  EXPECT_TRUE(form->chkMarcarTodos->isChecked());
  form->alternar(0);  // GPE off again: it has no row and gets none
  EXPECT_FALSE(form->chkMarcarTodos->isChecked());
  form->alternar(1);  // FP off
  form->btnSalvarClick();
  const db::ResultSet r = c.Query(u"select codigo, ativo from modulos order by codigo"_qs);
  QStringList linhas;
  for (const db::Row& l : r.rows) linhas << l[0].toString().trimmed() + u'=' + l[1].toString();
  EXPECT_EQ(linhas, (QStringList{u"BEN=1"_qs, u"CS=1"_qs, u"FP=0"_qs, u"GR=1"_qs, u"PTE=1"_qs, u"SEL=1"_qs,
                                 u"SMT=1"_qs, u"TRE=1"_qs, u"Torvik=1"_qs}));
  EXPECT_EQ(c.Query(u"select nome from modulos where codigo = 'CS'"_qs).rows.front()[0].toString(),
            "Cargos e salários");
}

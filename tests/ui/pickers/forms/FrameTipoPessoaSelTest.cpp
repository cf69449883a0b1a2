#include "ui/pickers/forms/FrameTipoPessoaSel.h"

#include "PickersTeste.h"

#include <QCheckBox>
#include <QListWidget>

namespace kelpo::ui {
namespace {

using FrameTipoPessoaSelBanco = test::PickersBanco;

TEST_F(FrameTipoPessoaSelBanco, DefaultsCheckedAndReadBackInFixedOrder) {
  TFrameTipoPessoaSel f;
  EXPECT_EQ(f.getQtdLoaded(), 4);
  EXPECT_EQ(f.chkListTipoColab->item(2)->text(), "Diretor");
  EXPECT_EQ(f.selecionadosToString(), "'F', 'E', 'D', 'A'");
  EXPECT_TRUE(f.chkSelecionarTodos->isChecked());

  // Unchecking one item unchecks the box and leaves the others.
  f.chkListTipoColab->item(0)->setCheckState(Qt::Unchecked);
  EXPECT_FALSE(f.chkSelecionarTodos->isChecked());
  EXPECT_EQ(f.getSelecionados(QStringLiteral(",")), "E,D,A");
  EXPECT_EQ(f.TipoColaboradorClicado(), tpFuncionarios);
  EXPECT_FALSE(f.UltimoClicadoMarcado());

  f.marcarTodos(false);
  EXPECT_EQ(f.getSelecionados(QStringLiteral(",")), "");
  EXPECT_FALSE(f.existeTipoSelecionado());
  f.selecionarTipos(pessoaBit(tpFuncionarios));
  f.selecionarTipos(pessoaBit(tpEstagiarios));  // a union from a partial selection
  EXPECT_EQ(f.getSelecionados(QStringLiteral(",")), "F,E");

  f.marcarTodos(true);
  f.selecionarTipos(pessoaBit(tpEstagiarios));  // from all: only what is asked
  EXPECT_EQ(f.getSelecionados(QStringLiteral(",")), "E");
  f.DesmarcarCheckBox(pessoaBit(tpEstagiarios));
  EXPECT_EQ(f.getQtdSelecionado(), 0);

  f.setPessoas(pessoaBit(tpFuncionarios));
  EXPECT_EQ(f.getQtdSelecionado(), 1);
  EXPECT_FALSE(f.chkListTipoColab->isEnabled());
}

TEST_F(FrameTipoPessoaSelBanco, PublicRegimeOrder) {
  c.Execute(QStringLiteral("insert into configuracoes values ('P')"));
  TFrameTipoPessoaSel f;
  f.setPessoas(0x1FF);
  QStringList itens;
  for (int i = 0; i < f.getQtdLoaded(); ++i) itens << f.chkListTipoColab->item(i)->text();
  EXPECT_EQ(itens.join(','),
            "Funcionário,Servidor,Estagiário,Autônomo,Aposentado,Pensionista,Terceiros,Aguard Adm");
  EXPECT_EQ(f.getSelecionados(QString()), "FEASTPRC");
}

}  // namespace
}  // namespace kelpo::ui

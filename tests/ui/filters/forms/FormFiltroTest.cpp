#include "ui/filters/forms/FormFiltro.h"

#include "platform/widgets/DBGrid.h"
#include "platform/widgets/MaskEdit.h"
#include "ui/filters/forms/FormFiltroLista.h"

#include "FiltrosTeste.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

namespace kelpo::ui {
namespace {

class EditorFiltro : public test::FiltrosTela {
 protected:
  std::unique_ptr<TFormFiltro> editor(int id) {
    auto e =
        widgets::Form::create<TFormFiltro>(tela.get(), id, QStringLiteral("FormLista"), tela->getBuilder());
    e->setup();
    return e;
  }
  QString condicoes(int id) {
    return texto(QStringLiteral("select ordem, tabela, campo, operador, coalesce(valor, '<null>'),"
                                " coalesce(conector, '-'), informado from filtro_campos where idFiltro = %1"
                                " order by ordem")
                     .arg(id));
  }
};

TEST_F(EditorFiltro, ANewFilterIsSharedAndItsRowsAreSavedByPosition) {
  tela->getBuilder()->addWhere(QStringLiteral("p.id > 0"));
  auto e = editor(0);
  EXPECT_EQ(e->Estado(), ecInclusao);
  EXPECT_TRUE(e->chkLiberado->isChecked());
  EXPECT_FALSE(e->chkLimitar->isChecked());
  EXPECT_EQ(e->lblWhere->text(), "p.id > 0");
  ASSERT_EQ(e->condicoes().size(), 1);
  ASSERT_EQ(e->ordens().size(), 1);
  // Headings carry nothing; columns by lower-case name under their table.
  QComboBox* colunas = e->condicoes()[0]->cmbField;
  EXPECT_EQ(colunas->itemText(0), "pessoas (Pessoas)");
  EXPECT_EQ(colunas->itemData(1).toString(), "pessoas.codcargo");
  EXPECT_EQ(colunas->itemText(6), "cargos (Cargos)");

  TFilterItem* uf = e->condicoes()[0];
  EXPECT_FALSE(uf->btnMinus->isEnabled());
  EXPECT_TRUE(uf->cmbConcat->isEnabled());  // the screen has a condition of its own
  uf->escolherCampo(QStringLiteral("pessoas.uf"));
  uf->btnPlusClick();
  uf->btnPlusClick();
  ASSERT_EQ(e->condicoes().size(), 3);
  EXPECT_TRUE(uf->btnMinus->isEnabled());
  TFilterItem* admissao = e->condicoes()[1];
  admissao->escolherCampo(QStringLiteral("pessoas.dataadmissao"));
  EXPECT_EQ(admissao->txtValue->EditMask(), "!99/99/0000;1;_");
  admissao->escolherOperador(QStringLiteral("C"));  // "Nulo": nothing to type or ask
  admissao->chkUserInfo->setChecked(true);
  admissao->operatorChange();
  EXPECT_FALSE(admissao->txtValue->isEnabled());
  EXPECT_FALSE(admissao->chkUserInfo->isChecked());
  admissao->cmbConcat->setCurrentIndex(1);
  e->ordens()[0]->escolherCampo(QStringLiteral("cargos.nome"));
  e->ordens()[0]->cmbOrder->setCurrentIndex(1);

  // Blank name and a column without value; the third row has no column.
  e->btnSalvarClick();
  EXPECT_EQ(interacao.erros, (QStringList{"O nome do filtro não informado",
                                          "O valor do campo uf da tabela pessoas não foi informado."}));
  interacao.erros.clear();
  e->txtNome->setText(QStringLiteral(" perguntado "));  // shared by another user
  uf->txtValue->SetText(QStringLiteral("SP,RJ"));
  e->btnSalvarClick();
  EXPECT_EQ(interacao.erros, QStringList{"Já existe um filtro com o nome informado"});
  interacao.erros.clear();
  e->txtNome->setText(QStringLiteral("Sudeste"));
  e->chkLimitar->setChecked(true);
  e->txtQuantidade->setValue(10);
  e->btnSalvarClick();
  EXPECT_TRUE(interacao.erros.isEmpty());
  EXPECT_TRUE(e->Saved());
  const int id = e->getIdFiltro();
  EXPECT_EQ(
      texto(QStringLiteral("select nome, restritoUsuario, limiteRegistros, idUsuarioCadastro, rotina from "
                           "filtros where id = %1")
                .arg(id)),
      "Sudeste,0,10,7,FormLista");
  EXPECT_EQ(condicoes(id), "0,pessoas,uf,0,SP,RJ,0,0|1,pessoas,dataadmissao,C,<null>,1,0");
  EXPECT_EQ(
      texto(QStringLiteral("select ordem, tabela, campo, tipoOrdem from filtro_ordens where idFiltro = %1")
                .arg(id)),
      "0,cargos,nome,1");
}

TEST_F(EditorFiltro, AStoredFilterLoadsBackAndDroppedRowsGo) {
  c.Execute(QStringLiteral(
      "insert into filtro_campos values (1, 'pessoas', 'dataadmissao', '4', '01/01/2024', '0', '1', 1),"
      " (1, 'pessoas', 'nome', '6', 'a', '1', '0', 2);"));
  auto e = editor(1);
  EXPECT_EQ(e->Estado(), ecConsulta);
  EXPECT_EQ(e->txtNome->text(), "SP");
  EXPECT_FALSE(e->chkLiberado->isChecked());
  EXPECT_EQ(e->lblWhere->text(), "Nenhuma");
  ASSERT_EQ(e->condicoes().size(), 3);
  TFilterItem* data = e->condicoes()[1];
  EXPECT_EQ(data->campoEscolhido(), "pessoas.dataadmissao");
  EXPECT_EQ(data->codigoOperador(), "4");
  EXPECT_TRUE(data->chkUserInfo->isChecked());
  EXPECT_EQ(data->txtValue->Text(), "01/01/2024");
  EXPECT_FALSE(e->condicoes()[0]->cmbConcat->isEnabled());  // the screen has no condition
  EXPECT_EQ(e->ordens()[0]->cmbOrder->currentIndex(), 1);

  // Renaming to a taken name is accepted for a stored filter; the date row
  // loses its column and the last row goes.
  e->btnAlterarClick();  // loads the rows again
  ASSERT_EQ(e->condicoes().size(), 3);
  data = e->condicoes()[1];
  e->txtNome->setText(QStringLiteral("Perguntado"));
  data->cmbField->setCurrentIndex(-1);
  e->condicoes()[2]->btnMinusClick();
  QCoreApplication::processEvents();
  ASSERT_EQ(e->condicoes().size(), 2);
  e->btnSalvarClick();
  EXPECT_TRUE(interacao.erros.isEmpty());
  EXPECT_EQ(condicoes(1), "0,pessoas,uf,0,SP,-,0");
}

class ListaFiltros : public test::FiltrosTela {};

TEST_F(ListaFiltros, OnlyTheCreatorMayOpenOrDeleteAFilter) {
  c.Execute(
      QStringLiteral("insert into filtro_campos values (2, 'pessoas', 'uf', '0', 'SP', null, '0', 1);"));
  auto lista = widgets::Form::create<TFormFiltroLista>(tela.get());
  db::DataSet* ds = lista->dataSet();
  QStringList linhas;
  for (ds->First(); !ds->Eof(); ds->Next())
    linhas << ds->FieldByName(QStringLiteral("nome")).AsString() + u'/' +
                  ds->FieldByName(QStringLiteral("usuario")).AsString();
  EXPECT_EQ(linhas,
            (QStringList{"SP/ana", "Perguntado/bia", "Quebrado/" + TFormFiltroLista::proprietarioSistema()}));

  ds->First();
  EXPECT_TRUE(lista->btnAlterar->isEnabled());
  EXPECT_TRUE(lista->btnExcluir->isEnabled());
  ds->Next();  // bia's, shared
  EXPECT_FALSE(lista->btnAlterar->isEnabled());
  EXPECT_FALSE(lista->btnExcluir->isEnabled());

  ds->First();
  lista->excluir();
  EXPECT_EQ(texto(QStringLiteral("select count(*) from filtros where id = 1")), "0");
  EXPECT_EQ(texto(QStringLiteral("select count(*) from filtro_campos where idFiltro = 1")), "0");
  EXPECT_EQ(texto(QStringLiteral("select count(*) from filtro_ordens where idFiltro = 1")), "0");
  EXPECT_EQ(texto(QStringLiteral("select count(*) from filtro_campos where idFiltro = 2")), "2");
  EXPECT_EQ(lista->dataSet()->RecordCount(), 2);  // read again
}

}  // namespace
}  // namespace kelpo::ui

#include "ui/pickers/forms/FrmMunicipio.h"

#include "PickersTeste.h"
#include "platform/widgets/DataSource.h"

#include <QComboBox>

namespace kelpo::ui {
namespace {

class FrmMunicipio : public test::PickersBanco {
 protected:
  void SetUp() override {
    PickersBanco::SetUp();
    c.Execute(QStringLiteral(
        "create table tabela_municipios (codigo int primary key, codigoDV int, nome varchar(60), UF char(2));"
        "insert into tabela_municipios values (2927408, 29274080, 'Salvador', 'BA'),"
        " (2800308, 28003080, 'Aracaju', 'SE'), (9999999, 99999990, 'Buenos Aires', 'IG'),"
        " (2910800, 29108000, 'Feira de Santana', 'BA')"));
  }
  QStringList nomes(TFormMunicipio& f) {
    QStringList r;
    db::DataSet* ds = f.DataSource1->DataSet();
    for (ds->First(); !ds->Eof(); ds->Next()) r << ds->FieldByName(QStringLiteral("nome")).AsString();
    return r;
  }
};

TEST_F(FrmMunicipio, TheStateChosenNarrowsTheListOrderedByName) {
  auto f = widgets::Form::create<TFormMunicipio>();
  EXPECT_EQ(f->cmbEstados->itemText(0), "Todos");
  EXPECT_EQ(f->cmbEstados->itemText(1), "EXTERIOR");
  EXPECT_EQ(f->cmbEstados->count(), 29);
  EXPECT_EQ(nomes(*f), (QStringList{"Aracaju", "Buenos Aires", "Feira de Santana", "Salvador"}));
  EXPECT_TRUE(f->btnSelecionar->isVisibleTo(f.get()));
  EXPECT_FALSE(f->btnExcluir->isVisibleTo(f.get()));

  f->cmbEstados->setCurrentIndex(1);
  f->cmbEstadosClick();
  EXPECT_EQ(nomes(*f), QStringList{"Buenos Aires"});
  f->cmbEstados->setCurrentIndex(f->cmbEstados->findData(QStringLiteral("BA")));
  f->cmbEstadosClick();
  EXPECT_EQ(nomes(*f), (QStringList{"Feira de Santana", "Salvador"}));
  f->cmbEstados->setCurrentIndex(0);
  f->cmbEstadosClick();
  EXPECT_EQ(nomes(*f).size(), 4);
}

}  // namespace
}  // namespace kelpo::ui

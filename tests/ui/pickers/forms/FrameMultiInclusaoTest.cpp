#include "ui/pickers/forms/FrameMultiInclusao.h"

#include "PickersTeste.h"
#include "platform/db/MemDataSet.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DataSource.h"

#include <QToolButton>

namespace kelpo::ui {
namespace {

QStringList valores(db::DataSet& ds, const char* campo) {
  QStringList r;
  for (int i = 0; i < ds.RecordCount(); ++i)
    r << ds.valueAt(i, ds.FieldByName(QString::fromLatin1(campo)).Index()).toString();
  return r;
}

QStringList marcas(db::DataSet& ds) {
  QStringList r;
  for (int i = 0; i < ds.RecordCount(); ++i) {
    const rtl::Variant v = ds.valueAt(i, ds.FieldByName(QStringLiteral("registroPreExistente")).Index());
    r << (v.isNull() ? QStringLiteral("-") : v.toBool() ? QStringLiteral("S") : QStringLiteral("N"));
  }
  return r;
}

class MultiInclusao : public test::PickersBanco {
 protected:
  void SetUp() override {
    PickersBanco::SetUp();
    ligados.AddField(QStringLiteral("idHabilidade"), rtl::Variant::Type::Integer);
    ligados.CreateDataSet();
    for (int id : {2, 4}) {
      ligados.Append();
      ligados.FieldByName(QStringLiteral("idHabilidade")).SetAsInteger(id);
      ligados.Post();
    }
    form = widgets::Form::create<TFormFrameMultiInclusao>();
  }
  QString familia(const char* codigo) {
    return c
        .Query(QStringLiteral("select codfamilia from cargos where codigo = '%1'").arg(QLatin1String(codigo)))
        .rows[0][0]
        .toString();
  }
  db::MemDataSet ligados;
  std::unique_ptr<TFormFrameMultiInclusao> form;
};

TEST_F(MultiInclusao, LinkedRowsStandRightMarkedAndOnlyConfirmingHandsThemBack) {
  form->MontaColaboradorHabilidade(&ligados);
  TFrameSelecaoLinearModelo* f = form->FrameSelecaoLinear;
  EXPECT_EQ(form->Caption(), "Seleção de habilidades");
  EXPECT_EQ(valores(*f->tmpSelecao, "nome"), (QStringList{"Comunicação", "Negociação", "Redação"}));
  EXPECT_EQ(valores(*f->tmpSelecionados, "id"), (QStringList{"2", "4"}));
  EXPECT_EQ(marcas(*f->tmpSelecionados), (QStringList{"S", "S"}));
  EXPECT_EQ(marcas(*f->tmpSelecao), (QStringList{"-", "-", "-"}));
  EXPECT_TRUE(f->DBGridSelecao->isColumnHidden(0));

  // One row at a time keeps its mark; the move-all buttons clear it.
  f->btnNaoSeleciona->click();  // Liderança
  f->tmpSelecao->Last();
  f->btnSeleciona->click();
  EXPECT_EQ(marcas(*f->tmpSelecionados), (QStringList{"S", "S"}));
  f->btnNaoSelecionaNenhum->click();
  f->btnSelecionaTodos->click();
  EXPECT_EQ(marcas(*f->tmpSelecionados), (QStringList{"N", "N", "N", "N", "N"}));

  QTimer::singleShot(0, form.get(), [this] { form->btnCancelar->click(); });
  form->ShowModal();
  EXPECT_EQ(form->p_dsResultado, nullptr);

  auto outro = widgets::Form::create<TFormFrameMultiInclusao>();
  outro->MontaColaboradorHabilidade(&ligados);
  outro->FrameSelecaoLinear->tmpSelecao->First();  // Comunicação
  outro->FrameSelecaoLinear->btnSeleciona->click();
  QTimer::singleShot(0, outro.get(), [&] { outro->btnSalvar->click(); });
  EXPECT_EQ(outro->ShowModal(), widgets::mrOk);
  ASSERT_TRUE(outro->p_dsResultado);
  EXPECT_EQ(valores(*outro->p_dsResultado, "id").size(), 3);
}

TEST_F(MultiInclusao, FamilyIsWrittenForTheRightSideAndClearedForTheRest) {
  form->MontaFamiliaCargo(QStringLiteral("F1"));
  TFrameSelecaoLinearModelo* f = form->FrameSelecaoLinear;
  EXPECT_EQ(valores(*f->tmpSelecao, "nome"), (QStringList{"Analista", "Curto"}));  // no family, or another
  EXPECT_EQ(valores(*f->tmpSelecionados, "nome"), (QStringList{"Diretor", "Gerente"}));
  f->tmpSelecao->Last();  // Curto, of F2
  f->btnSeleciona->click();
  f->tmpSelecionados->Last();
  test::irPara(f->tmpSelecionados.get(), QStringLiteral("000020"));
  f->btnNaoSeleciona->click();  // Gerente leaves the family
  test::Respostas respostas{widgets::mrOk};
  QTimer::singleShot(0, form.get(), [this] { form->btnSalvar->click(); });
  EXPECT_EQ(form->ShowModal(), widgets::mrOk);
  ASSERT_EQ(respostas.messages().size(), 1u);
  EXPECT_EQ(respostas.messages()[0].text, "Atualização do cadastro de cargos efetuado com sucesso.");
  EXPECT_EQ(familia("12"), "F1");
  EXPECT_EQ(familia("000030"), "F1");
  EXPECT_TRUE(
      c.Query(QStringLiteral("select codfamilia from cargos where codigo = '000020'")).rows[0][0].isNull());
}

TEST_F(MultiInclusao, AFailedFamilyWriteChangesNothingAndAnswersCancel) {
  form->MontaFamiliaCargo(QStringLiteral("F1"));
  form->FrameSelecaoLinear->btnSelecionaTodos->click();
  c.Execute(QStringLiteral("delete from cargos where codigo = '000012'"));  // gone meanwhile
  test::Respostas respostas{widgets::mrOk, widgets::mrOk};
  QTimer::singleShot(0, form.get(), [this] { form->btnSalvar->click(); });
  EXPECT_EQ(form->ShowModal(), widgets::mrCancel);
  ASSERT_EQ(respostas.messages().size(), 2u);
  EXPECT_EQ(respostas.messages()[0].text, "Cargo não localizado.");
  EXPECT_EQ(respostas.messages()[1].text, "Erro na atualização do cadastro de cargos.");
  EXPECT_EQ(familia("12"), "F2");
}

}  // namespace
}  // namespace kelpo::ui

#include "ui/pickers/forms/FrameIntervaloEntreNiveis.h"

#include "PickersTeste.h"
#include "platform/db/MemDataSet.h"
#include "platform/rtl/Exception.h"
#include "platform/widgets/MaskEdit.h"
#include "ui/pickers/forms/FrameSelecao.h"

#include <QToolButton>

#include <QCheckBox>

namespace kelpo::ui {
namespace {

class FrameIntervalo : public test::PickersBanco {
 protected:
  TFrameIntervaloEntreNiveis* frame(const rtl::Variant& inicial, const QString& fim,
                                    TTipoRetorno tipo = trchar) {
    auto* f = new TFrameIntervaloEntreNiveis(&janela);
    f->setConfigFrame(QStringLiteral("Empresa"), QStringLiteral("hierarquias"), QStringLiteral("codigo"),
                      QStringLiteral("nome"), inicial, QString(), tipo, QString(), fim);
    return f;
  }
  QWidget janela;
};

TEST_F(FrameIntervalo, MissingFinalValueIsTheHighestCode) {
  auto* f = frame(QStringLiteral("0001"), QString());
  EXPECT_EQ(f->FramePesquisaModeloBase2->txtCodigo->Text(), "A7");
  EXPECT_EQ(f->gettiposelecao(), "I");
  EXPECT_EQ(f->getwhere(QStringLiteral("x"), QStringLiteral("codigo")),
            " ( x.codigo >= '0001' and x.codigo <= 'A7' ) ");
  EXPECT_EQ(f->getvalores(), "0001;A7");

  auto* zero = frame(QStringLiteral("0"), QString());
  EXPECT_EQ(zero->txtCodigo->Text(), "");
  EXPECT_EQ(zero->FramePesquisaModeloBase2->txtCodigo->Text(), "");
  EXPECT_EQ(zero->getwhere(QStringLiteral("x"), QString()), "");
}

TEST_F(FrameIntervalo, RangeValidationAndConditionsByKind) {
  auto* f = frame(QStringLiteral("0105"), QStringLiteral("0007"));
  f->chkHabilita->click();
  QStringList erro, advert;
  f->getValidacao(&erro, &advert, QStringLiteral("Empresa"));
  EXPECT_EQ(erro, QStringList{"Empresa: Valor final não pode ser inferior ao inicial"});
  auto* igual = frame(QStringLiteral("0007"), QStringLiteral("0007"));
  igual->chkHabilita->click();
  igual->getValidacao(nullptr, &advert, QStringLiteral("Empresa"));
  EXPECT_EQ(advert, QStringList{"Empresa: Valor final igual ao inicial"});

  auto* data = frame(QStringLiteral("0007"), QStringLiteral("0105"), trdata);
  EXPECT_EQ(data->getwhere(QString(), QStringLiteral("dt")), " ( dt >= :datainicio  and  dt <=:datafim ) ");
  // Integer keys must be integers: a text code is refused, not written into the statement.
  auto* inteiro = frame(QStringLiteral("A7"), QStringLiteral("A7"), trinteiro);
  EXPECT_THROW(inteiro->getwhere(QString(), QString()), rtl::Exception);
}

TEST_F(FrameIntervalo, SeveralValuesDialogStartsFromBothEndsAndEmptiesTheFinalOne) {
  auto* f = frame(QStringLiteral("0001"), QStringLiteral("0105"));
  f->chkHabilita->click();
  test::quandoModal([](QWidget* w) {
    auto* d = qobject_cast<TFormFrameSelecaoLinear*>(w);
    ASSERT_TRUE(d);
    db::DataSet& escolhidos = *d->FrameSelecaoLinear->tmpSelecionados;
    EXPECT_EQ(escolhidos.RecordCount(), 2);
    test::irPara(d->FrameSelecaoLinear->tmpSelecao.get(), QStringLiteral("0007"));
    d->FrameSelecaoLinear->btnSeleciona->click();
    d->btnSalvar->click();
  });
  f->btnSelecionarVarios->click();
  EXPECT_EQ(f->getSelecionados(), (QStringList{"0001", "0105", "0007"}));
  EXPECT_EQ(f->gettiposelecao(), "M");
  EXPECT_EQ(f->FramePesquisaModeloBase2->txtCodigo->Text(), "");
  EXPECT_EQ(f->getwhere(QStringLiteral("x"), QStringLiteral("codigo")),
            " ( x.codigo in ( '0001' , '0105' , '0007' ) ) ");
}

}  // namespace
}  // namespace kelpo::ui

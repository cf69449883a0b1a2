#include "ui/pickers/forms/CampoAdicionalValor.h"

#include "core/dictionary/Campo.h"
#include "platform/rtl/DateFormat.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Exception.h"
#include "ui/controls/forms/MaskEditData.h"

#include "../../forms/FormsTeste.h"

#include <QDateTimeEdit>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QToolButton>

namespace kelpo::ui {
namespace {

TFormCampoAdicionalValor* dialogo(QWidget* w) {
  auto* d = qobject_cast<TFormCampoAdicionalValor*>(w);
  EXPECT_TRUE(d);
  return d;
}

TEST(CampoAdicionalValor, EmptyValuesStartOnTodayOrZeroAndADateMayBeCleared) {
  QString resultado = QStringLiteral("antes");
  test::quandoModal([](QWidget* w) {
    TFormCampoAdicionalValor* d = dialogo(w);
    EXPECT_EQ(d->dtTimeValor->date(), rtl::ToQDateTime(rtl::Date()).date());
    EXPECT_FALSE(d->btnLimparValor->isHidden());
    d->btnLimparValor->click();
  });
  EXPECT_TRUE(informaValor(taDate, QString(), resultado, {}, true));
  EXPECT_EQ(resultado, "");

  test::quandoModal([](QWidget* w) {
    TFormCampoAdicionalValor* d = dialogo(w);
    EXPECT_TRUE(d->btnLimparValor->isHidden());
    EXPECT_EQ(d->Caption(), "Admissão");
    d->btnSalvar->click();
  });
  EXPECT_TRUE(
      informaValor(taDate, QStringLiteral("05/03/2024"), resultado, {}, false, QStringLiteral("Admissão")));
  EXPECT_EQ(resultado, "05/03/2024");

  test::quandoModal([](QWidget* w) {
    TFormCampoAdicionalValor* d = dialogo(w);
    EXPECT_EQ(d->Label1->text(), "Quantidade");
    d->btnSalvar->click();
  });
  EXPECT_TRUE(informaValor(taInt, QString(), resultado, QStringLiteral("Quantidade")));
  EXPECT_EQ(resultado, "0");
}

TEST(CampoAdicionalValor, EachKindGivesItsTextAndCancelLeavesTheResult) {
  core::TCampo valor(QStringLiteral("valor"), QStringLiteral("Valor"), core::tcDecimal, 12, 2, core::tcNull);
  struct Caso {
    TTypesAcept tipo;
    const char* atual;
    const char* esperado;
  } casos[] = {
      {taText, "abc", "abc"},        {taMemo, "linha 1\nlinha 2", "linha 1\nlinha 2"},
      {taInt, "42", "42"},           {taTime, "08:30:15", "08:30:15"},
      {taValor, "1234,5", "1234,5"},
  };
  for (const Caso& c : casos) {
    QString resultado = QStringLiteral("antes");
    test::quandoModal([](QWidget* w) { dialogo(w)->btnCancelar->click(); });
    EXPECT_FALSE(informaValor(c.tipo, QString::fromUtf8(c.atual), resultado, {}, false, {}, &valor));
    EXPECT_EQ(resultado, "antes") << c.atual;
    test::quandoModal([](QWidget* w) { dialogo(w)->btnSalvar->click(); });
    EXPECT_TRUE(informaValor(c.tipo, QString::fromUtf8(c.atual), resultado, {}, false, {}, &valor));
    EXPECT_EQ(resultado, QString::fromUtf8(c.esperado)) << c.atual;
  }

  test::quandoModal([](QWidget* w) {
    TFormCampoAdicionalValor* d = dialogo(w);
    EXPECT_EQ(d->txtValor->Text(), "R$1.234,50");
    d->btnSalvar->click();
  });
  QString resultado;
  informaValor(taValor, QStringLiteral("1234,5"), resultado, {}, false, {}, &valor);

  resultado = QStringLiteral("antes");  // a value the kind cannot read
  EXPECT_THROW(informaValor(taInt, QStringLiteral("abc"), resultado), rtl::EConvertError);
  EXPECT_EQ(resultado, "antes");
}

}  // namespace
}  // namespace kelpo::ui

#include "ui/controls/forms/MaskEditData.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QFocusEvent>
#include <QTest>

namespace kelpo::ui {
namespace {

void entrar(QWidget* w) {
  QFocusEvent e(QEvent::FocusIn);
  QApplication::sendEvent(w, &e);
}

void sair(QWidget* w) {
  QFocusEvent e(QEvent::FocusOut);
  QApplication::sendEvent(w, &e);
}

rtl::Currency valor(const char* texto) {
  return *rtl::Currency::fromString(QString::fromLatin1(texto));
}

TEST(MaskEditData, MoneyShowsFormattedOutsideAndPlainWhileTyped) {
  TMaskEditData edit;
  edit.setDataType(tCurrency);
  EXPECT_EQ(edit.Text(), "R$0,00");
  edit.setCurrencyValue(valor("1234,5"));
  EXPECT_EQ(edit.Text(), "R$1.234,50");
  entrar(&edit);
  EXPECT_EQ(edit.Text(), "1234,5");

  edit.clear();
  QTest::keyClicks(&edit, QStringLiteral("12a34,5x6,7"));  // letters and a second comma never enter
  EXPECT_EQ(edit.Text(), "1234,567");
  sair(&edit);
  EXPECT_EQ(edit.Text(), "R$1.234,57");
  EXPECT_EQ(edit.getCurrencyValue(), valor("1234,57"));

  entrar(&edit);
  edit.clear();
  QTest::keyClicks(&edit, QStringLiteral("-5"));
  sair(&edit);
  EXPECT_EQ(edit.Text(), "R$-5,00");
  EXPECT_EQ(edit.getCurrencyValue(), valor("-5"));

  entrar(&edit);
  edit.setText(QStringLiteral("1,2,3"));  // pasted, not an amount
  sair(&edit);
  EXPECT_EQ(edit.Text(), "R$0,00");
}

TEST(MaskEditData, DecimalsRoundTiesToEvenAndReformat) {
  TMaskEditData edit;
  edit.setShowMoeda(false);
  edit.setDataType(tCurrency);
  edit.setDecimais(0);
  edit.setCurrencyValue(valor("2,5"));
  EXPECT_EQ(edit.Text(), "2");
  edit.setCurrencyValue(valor("3,5"));
  EXPECT_EQ(edit.Text(), "4");

  edit.setDecimais(2);
  edit.setCurrencyValue(valor("1234,5"));
  edit.setDecimais(4);
  EXPECT_EQ(edit.Text(), "1.234,5000");
}

TEST(MaskEditData, MoneyIsRightAlignedUntilTheAlignmentIsSetAgain) {
  TMaskEditData edit;
  EXPECT_EQ(edit.DataAlign(), daLeftJustify);
  edit.setDataType(tCurrency);
  EXPECT_EQ(edit.DataAlign(), daRightJustify);
  EXPECT_TRUE(edit.alignment() & Qt::AlignRight);
  edit.setDataAlign(daLeftJustify);
  EXPECT_TRUE(edit.alignment() & Qt::AlignLeft);

  edit.setDataType(tDate);  // a date takes the digits of the short date format
  EXPECT_EQ(edit.EditMask(), "00/00/0000;1;_");
  QTest::keyClicks(&edit, QStringLiteral("01022024"));
  EXPECT_EQ(edit.EditText(), "01/02/2024");
  EXPECT_EQ(edit.getCurrencyValue(), rtl::Currency());
}

}  // namespace
}  // namespace kelpo::ui

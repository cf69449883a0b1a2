#include "ui/pickers/CondicaoSelecao.h"

#include "platform/rtl/Exception.h"

#include <gtest/gtest.h>

namespace kelpo::ui {
namespace {

TEST(CondicaoSelecao, SelectionFromTextAndFromValues) {
  EXPECT_EQ(separarSelecionados(QStringLiteral("01;;02;")), (QStringList{"01", "02"}));
  EXPECT_EQ(separarSelecionados(QStringLiteral("aB")), (QStringList{"aB"}));

  QStringList sel{"05", "06"};
  aplicarValorSelecao(sel, QStringLiteral("0"), false);  // set by program: the list survives
  EXPECT_EQ(sel, (QStringList{"05", "06"}));
  aplicarValorSelecao(sel, QString(), false);
  EXPECT_EQ(sel.size(), 2);
  aplicarValorSelecao(sel, QStringLiteral("0"), true);  // typed: replaced, and 0 never enters
  EXPECT_TRUE(sel.isEmpty());
  aplicarValorSelecao(sel, QStringLiteral("07"), false);
  EXPECT_EQ(sel, (QStringList{"07"}));
}

TEST(CondicaoSelecao, ColumnReference) {
  EXPECT_EQ(referenciaColuna(QStringLiteral(" "), QStringLiteral(" "), QStringLiteral("codigo")), "codigo");
  EXPECT_EQ(referenciaColuna(QStringLiteral("pe"), QStringLiteral("codHierarquia"), QStringLiteral("codigo")),
            "pe.codHierarquia");
}

TEST(CondicaoSelecao, ConditionsQuoteTextAndRefuseNonNumbers) {
  const struct {
    QStringList chaves;
    TTipoRetorno tipo;
    const char* esperado;
  } casos[] = {
      {{"0105"}, trchar, " ( h.codigo = '0105' ) "},
      {{"3", "5"}, trinteiro, " ( h.codigo in ( 3 , 5 ) ) "},
      {{"0"}, trchar, ""},
      {{}, trchar, ""},
      {{"a'b", "c"}, trchar, " ( h.codigo in ( 'a''b' , 'c' ) ) "},
      {{"1.5"}, trdouble, " ( h.codigo = 1.5 ) "},
  };
  for (const auto& c : casos)
    EXPECT_EQ(condicaoSelecao(QStringLiteral("h.codigo"), c.chaves, c.tipo), QString::fromUtf8(c.esperado))
        << c.chaves.join(';').toStdString();
  // A number kind never takes text into the statement.
  EXPECT_THROW(condicaoSelecao(QStringLiteral("c"), {"1) or (1=1"}, trinteiro), rtl::Exception);
  EXPECT_THROW(condicaoSelecao(QStringLiteral("c"), {"3", "2.5"}, trinteiro), rtl::Exception);
  EXPECT_THROW(condicaoSelecao(QStringLiteral("c"), {"1,5"}, trdouble), rtl::Exception);
}

TEST(CondicaoSelecao, ZeroPadding) {
  EXPECT_TRUE(deveCompletarZeros(core::tcChar, true, false));
  EXPECT_TRUE(deveCompletarZeros(core::tcVarchar, false, true));
  EXPECT_FALSE(deveCompletarZeros(core::tcVarchar, true, true));
  EXPECT_FALSE(deveCompletarZeros(core::tcVarchar, false, false));
  EXPECT_FALSE(deveCompletarZeros(core::tcInt, false, true));
  EXPECT_EQ(completarZeros(QStringLiteral("7"), 4), "0007");
  EXPECT_EQ(completarZeros(QStringLiteral("A7"), 4), "A7");
  EXPECT_EQ(completarZeros(QStringLiteral("12345"), 4), "12345");
  EXPECT_EQ(codigoLido(QStringLiteral(" A7  ")), " A7");
}

}  // namespace
}  // namespace kelpo::ui

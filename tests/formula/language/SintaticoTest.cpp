#include "FormulaFixture.h"
#include "formula/language/AnalysisError.h"

#include <gtest/gtest.h>

#include "fixtures/QStringPrinter.h"

namespace kelpo::formula {
namespace {

using test::Compiled;

// Parses `text` (a carriage return appended) in an interpreter that
// predefines a, b, c, y, z and an object "obj"; empty when accepted, else
// "message@position".
QString check(const QString& text) {
  try {
    Compiled c(text, ftUndefined, false);
    for (const char* name : {"a", "b", "c", "y", "z"})
      c.evaluator->addVariable(QString::fromLatin1(name), ftUndefined, 0);
    c.evaluator->addObject(QStringLiteral("obj"));
    c.evaluator->addObject(QStringLiteral("lista")).supportRelation = true;
    c.parse();
    return {};
  } catch (const EAnalysisError& e) {
    QString message = e.getMessage();
    if (dynamic_cast<const ESyntaticError*>(&e)) message = QStringLiteral("sintaxe");
    return message + u'@' + QString::number(e.getPosition());
  }
}

TEST(TSintatico, AcceptsTheLanguage) {
  const char* accepted[] = {
      "",
      "\rx := 1",
      "x := 1\ry := 2",
      "x := y + 1",
      "x := 1 + (y)",
      "x := (y + 0) + 1",
      "x := (1) + 1",
      "x := (y) E z",
      "x := (y)",
      "x := ((a > b))",
      "x := (a > b) OU (c)",
      "x := a + b > c",
      "x := a < b < c",
      "x := 2 * (3 + (4 - 1)) ^ 2",
      "x := x + 1",
      "x := verdadeiro",
      "x := Falso E a",
      "x := obj.campo + 1",
      "x := obj.campo > 1 E a",
      "x := tamanho(\"abc\") = 3",
      "x := media(1, a > b, (2 + 3), tamanho('x'))",
      "x := {1/2/2024} + 1",
      "media(1)",
      "SE a\rSENAO\rFIMSE",
      "se a > b e (c = 1 ou y)\r  x := 1\rfimse",
      "SE a\r  SE b\r    x := 1\r  SENAO\r    x := 2\r  FIMSE\rFIMSE",
      "PERCORRA lista\r  x := lista.valor\r  PERCORRA lista\r  FIMPERCORRA\rFIMPERCORRA",
      "x := 1 // nota\r\r\ry := 2",
      "// apenas uma nota",
  };
  for (const char* text : accepted) {
    SCOPED_TRACE(text);
    EXPECT_EQ(check(QString::fromUtf8(text)).toStdString(), "");
  }
}

TEST(TSintatico, RejectsTextsOutsideTheLanguage) {
  struct Case {
    const char* text;
    const char* error;
  };
  const Case cases[] = {
      // A group right after ":=" holding only a condition is logical.
      {"x := (y) + 1", "sintaxe@10"},
      {"x := (a > b) + 1", "sintaxe@14"},
      {"x := ((y) + 1)", "sintaxe@11"},
      {"x := ((y)) * 2", "sintaxe@12"},
      // Two line-break tokens in a row.
      {"x := 1\r \ry := 2", "sintaxe@9"},
      {"x := 1\r// nota\ry := 2", "sintaxe@15"},
      {"\r \rx := 1", "sintaxe@3"},
      // Calls need an argument, and arguments are arithmetic.
      {"media()", "sintaxe@7"},
      {"x := media(a E b)", "sintaxe@14"},
      // No unary minus; comparisons take single operands.
      {"x := 0 ^ -1", "sintaxe@10"},
      {"x := (1 + 2) > 3", "sintaxe@14"},
      {"x := 1 > (2)", "sintaxe@10"},
      {"x := a + b E c", "sintaxe@12"},
      {"x := a E b + c", "sintaxe@12"},
      // Conditions must be comparisons or logical values.
      {"SE 1\rFIMSE", "sintaxe@5"},
      {"SE obj.campo\rFIMSE", "sintaxe@13"},
      {"SE tamanho('a')\rFIMSE", "sintaxe@16"},
      {"SE a\rx := 1\r", "sintaxe@14"},
      {"SE a\rSENAO\rSENAO\rFIMSE", "sintaxe@12"},
      {"SE a\rFIMSE FIMSE", "sintaxe@12"},
      {"PERCORRA lista x", "sintaxe@16"},
      {"PERCORRA lista\rFIMSE", "sintaxe@16"},
      // Statements.
      {"x", "sintaxe@2"},
      {"1 := x", "sintaxe@1"},
      {"x := 1 y := 2", "sintaxe@8"},
      {"x.y := 1", "sintaxe@2"},
      {"x := obj.", "sintaxe@10"},
      {"FIMSE", "sintaxe@1"},
      // Names.
      {"g(1)", "Função \"g\" desconhecida.@1"},
      {"x := G(1) + 1", "Função \"G\" desconhecida.@6"},
      {"x := w", "Variável \"w\" não declarada.@6"},
      {"x := w\rw := 1", "Variável \"w\" não declarada.@6"},
      {"x := nada.campo", "Objeto \"nada\" não declarado.@6"},
      {"PERCORRA nada\rFIMPERCORRA", "Objeto \"nada\" não declarado.@10"},
      {"PERCORRA obj\rFIMPERCORRA", "O objeto \"obj\" não suporta laço.@10"},
      {"x := sex", "Variável \"sex\" não declarada.@6"},
      {"se := 1", "sintaxe@4"},  // keywords are reserved
      {"x := Senao", "sintaxe@6"},
      // Lexical errors come through unchanged.
      {"x := {1/2/24}", "Erro identificando date@6"},
      {"_x := 1", "Caractere não esperado@1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(check(QString::fromUtf8(c.text)).toStdString(), c.error);
  }
}

TEST(TSintatico, SyntaxErrorsNameTheParserState) {
  Compiled c(QStringLiteral("x := 1"), ftUndefined, false);
  TLexico noLineBreak(QStringLiteral("x := 1"));
  TSemantico semantic(*c.evaluator);
  try {
    TSintatico().parse(noLineBreak, semantic);
    FAIL() << "accepted a statement without its line break";
  } catch (const ESyntaticError& e) {
    EXPECT_TRUE(e.getMessage().startsWith(QStringLiteral("Erro estado ")));
    EXPECT_EQ(e.getPosition(), 7);  // the end of input, after the last token
  }
}

TEST(TSintatico, ChecksCalendarDatesWhenTheLexerIsParsedAlone) {
  // The interpreter refuses the literal while loading its tokens already.
  TLexico invalid(QStringLiteral("x := {31/02/2024}\r"));
  EXPECT_THROW(TEvaluate(invalid, ftUndefined), rtl::EConvertError);

  Compiled other(QString{});
  TSemantico semantic(*other.evaluator);
  try {
    TSintatico().parse(invalid, semantic);
    FAIL() << "accepted 31/02";
  } catch (const ESemanticError& e) {
    EXPECT_EQ(e.getMessage(), QStringLiteral("Data inválida {31/02/2024}."));
    EXPECT_EQ(e.getPosition(), 6);
  }
}

TEST(TSintatico, SurvivesDeepAndLongTexts) {
  QString deep = QStringLiteral("x := ") + QString(5000, u'(') + u'1' + QString(5000, u')');
  EXPECT_TRUE(check(deep).startsWith(QStringLiteral("sintaxe@")));
  QString ok = QStringLiteral("x := ") + QString(100, u'(') + u'1' + QString(100, u')');
  EXPECT_EQ(check(ok), QString());
  QString longSum = QStringLiteral("x := 1");
  for (int i = 0; i < 20000; ++i) longSum += QStringLiteral(" + 1");
  EXPECT_EQ(check(longSum), QString());
}

}  // namespace
}  // namespace kelpo::formula

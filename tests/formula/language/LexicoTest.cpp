#include "formula/language/Lexico.h"

#include <gtest/gtest.h>
#include <QStringList>

#include "fixtures/QStringPrinter.h"

namespace kelpo::formula {
namespace {

// Kinds and lexemes of every token, "7:x 5::= 8:1".
QString scan(const QString& text) {
  TLexico lexer(text);
  QStringList out;
  while (auto t = lexer.nextToken()) out << QStringLiteral("%1:%2").arg(t->getId()).arg(t->getLexeme());
  return out.join(u' ');
}

TEST(TLexico, RecognisesTokensWithLongestMatch) {
  struct Case {
    const char* text;
    const char* tokens;
  };
  const Case cases[] = {
      {"x:=1", "7:x 5::= 8:1"},
      {"Valor := 1", "7:Valor 5::= 8:1"},
      {"se Se SE sex", "16:se 16:Se 16:SE 7:sex"},
      {"e ou senao fimse percorra fimpercorra verdadeiro falso",
       "14:e 15:ou 17:senao 18:fimse 19:percorra 20:fimpercorra 21:verdadeiro 22:falso"},
      {"3.5", "8:3.5"},
      {"3. ", "8:3 6:."},
      {".5", "6:. 8:5"},
      {"a<=b", "7:a 11:<= 7:b"},
      {"a<>b", "7:a 11:<> 7:b"},
      {"a=>b", "7:a 11:= 11:> 7:b"},
      {"a>=b<c", "7:a 11:>= 7:b 11:< 7:c"},
      {"{1/2/2024} {01/02/2024}", "10:{1/2/2024} 10:{01/02/2024}"},
      {"x // comentário", "7:x"},
      {"a/b", "7:a 9:/ 7:b"},
      {"1+2-3*4^5", "8:1 9:+ 8:2 9:- 8:3 9:* 8:4 9:^ 8:5"},
      {"'diz \"oi\"' \"it's\"", "13:'diz \"oi\"' 13:\"it's\""},
      {"\"ação\"", "13:\"ação\""},
      {"x\r\n\r\ny", "7:x 12:\r\n\r\n 7:y"},
      {"x\r\n \r\ny", "7:x 12:\r\n 12:\r\n 7:y"},
      {"x\r\n// nota\r\ny", "7:x 12:\r\n 12:\r\n 7:y"},
      {"f(a,b).c", "7:f 2:( 7:a 4:, 7:b 3:) 6:. 7:c"},
      {"a_1b", "7:a_1b"},
      {"\t \t", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(scan(QString::fromUtf8(c.text)).toStdString(), c.tokens);
  }
}

TEST(TLexico, ReportsErrorsAtTheStartOfTheToken) {
  struct Case {
    QString text;
    const char* message;
    int position;
  };
  const Case cases[] = {
      {QStringLiteral("{1/2/24}"), "Erro identificando date", 1},
      {QStringLiteral("x := {1/2}"), "Erro identificando date", 6},
      {QStringLiteral("{31/02/2024"), "Erro identificando date", 1},
      {QStringLiteral("_x"), "Caractere não esperado", 1},
      {QStringLiteral("a ! b"), "Caractere não esperado", 3},
      {QStringLiteral("a;"), "Caractere não esperado", 2},
      {QStringLiteral("x := \u00e7"), "Caractere não esperado", 6},
      {QStringLiteral("x \u201csim\u201d"), "Caractere não esperado", 3},
      {QStringLiteral("\"abc"), "Erro identificando string", 1},
      {QStringLiteral("x := \"a\rb\""), "Erro identificando string", 6},
      {QStringLiteral("'\u201c'"), "Erro identificando string", 1},
      {QStringLiteral("x : 1"), "Erro identificando \":=\"", 3},
      {QStringLiteral("x :"), "Erro identificando \":=\"", 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.toStdString());
    try {
      scan(c.text);
      ADD_FAILURE() << "no error";
    } catch (const ELexicalError& e) {
      EXPECT_EQ(e.getMessage(), QString::fromUtf8(c.message));
      EXPECT_EQ(e.getPosition(), c.position);
    }
  }
}

TEST(TLexico, CanBeReadAgainFromTheStart) {
  TLexico lexer(QStringLiteral("a b"));
  while (lexer.nextToken()) {
  }
  EXPECT_EQ(lexer.nextToken(), nullptr);
  lexer.setPosition(1);
  auto first = lexer.nextToken();
  ASSERT_TRUE(first);
  EXPECT_EQ(first->getLexeme(), QStringLiteral("a"));
  EXPECT_EQ(first->getPosition(), 1);
}

TEST(TLexico, TableLookupsStayInRange) {
  EXPECT_EQ(TLexico::tokenForState(-1), -1);
  EXPECT_EQ(TLexico::tokenForState(TLexico::kStateCount), -1);
  EXPECT_EQ(TLexico::nextState(0x2019, 0), -1);
  EXPECT_EQ(TLexico::lookupToken(t_id, QStringLiteral("fimSe")), t_fimse);
  EXPECT_EQ(TLexico::lookupToken(t_id, QStringLiteral("fim")), t_id);
}

}  // namespace
}  // namespace kelpo::formula

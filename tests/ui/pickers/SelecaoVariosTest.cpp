#include "ui/pickers/SelecaoVarios.h"

#include <gtest/gtest.h>

namespace kelpo::ui {
namespace {

using T = rtl::Variant::Type;

TEST(SelecaoVarios, SearchTextBecomesOneTermPerColumnItConvertsTo) {
  const std::vector<TColunaPesquisa> colunas{{"codigo", T::Integer}, {"nome", T::String}};
  struct Caso {
    const char* texto;
    const char* filtro;
  } casos[] = {
      {"10", "(codigo = 10) or (nome LIKE '%10%')"},
      {"abc", "(nome LIKE '%abc%')"},
      {"ABC", "(nome LIKE '%abc%')"},
      {"2,5", "(codigo = 2,5) or (nome LIKE '%2,5%')"},
      {"d'avila", "(nome LIKE '%d''avila%')"},  // the quote stays inside the literal
      {"", ""},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(expressaoPesquisa(colunas, QString::fromUtf8(c.texto)), QString::fromUtf8(c.filtro)) << c.texto;

  // Only columns the text converts to; none at all gives no filter.
  EXPECT_EQ(expressaoPesquisa({{"codigo", T::Integer}, {"admissao", T::DateTime}}, QStringLiteral("abc")),
            "");
  EXPECT_EQ(expressaoPesquisa({{"admissao", T::DateTime}, {"ativo", T::Boolean}}, QStringLiteral("1/2/2024")),
            "(admissao = #01/02/2024#)");
  EXPECT_EQ(expressaoPesquisa({{"ativo", T::Boolean}}, QStringLiteral("true")), "(ativo = -1)");
}

TEST(SelecaoVarios, LevelsComeFromTheMaskSegments) {
  const QStringList partes = divisoesMascara(QStringLiteral("9\\.99\\.999;0;_"));
  EXPECT_EQ(partes, (QStringList{"9", "99", "999"}));
  EXPECT_EQ(nivelCodigo(partes, QStringLiteral("1")), 1);
  EXPECT_EQ(nivelCodigo(partes, QStringLiteral("101")), 2);
  EXPECT_EQ(nivelCodigo(partes, QStringLiteral("101001")), 3);
  EXPECT_EQ(nivelCodigo(partes, QStringLiteral("10")), -1);
  EXPECT_EQ(nivelCodigo(divisoesMascara(QStringLiteral("9\\.99;0;_")), QStringLiteral("1010")), -1);
}

}  // namespace
}  // namespace kelpo::ui

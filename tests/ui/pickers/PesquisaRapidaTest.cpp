#include "ui/pickers/PesquisaRapida.h"

#include <gtest/gtest.h>

namespace kelpo::ui {
namespace {

using T = rtl::Variant::Type;

TEST(PesquisaRapida, TextBecomesOneAlternativePerColumnItConvertsTo) {
  const std::vector<TColunaPesquisa> colunas{{"nome", T::String}, {"id", T::Integer}};
  TOpcoesPesquisaRapida faixa;
  faixa.faixaNumerica = true;
  TOpcoesPesquisaRapida form;
  form.filtroForm = QStringLiteral("ativo = 'S'");
  struct Caso {
    const char* texto;
    const TOpcoesPesquisaRapida* opcoes;
    const char* filtro;
  } casos[] = {
      {"12", nullptr, "(nome LIKE '%12%') or (id = 12)"},
      {"12", &faixa, "(nome LIKE '%12%') or ((id >= 12 and id <= 12.9999))"},
      {"1.234,5", &faixa, "(nome LIKE '%1.234,5%') or ((id >= 1234.5 and id <= 1234.5999))"},
      {"ABC", nullptr, "(nome LIKE '%abc%')"},           // lower-cased; abc is no number
      {"d'avila", nullptr, "(nome LIKE '%d''avila%')"},  // the quote stays inside the literal
      {"12", &form, "(nome LIKE '%12%' and ativo = 'S') or (id = 12 and ativo = 'S')"},
      {"", &form, "ativo = 'S'"},
      {"", nullptr, ""},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(expressaoPesquisa(colunas, QString::fromUtf8(c.texto),
                                c.opcoes ? *c.opcoes : TOpcoesPesquisaRapida{}),
              QString::fromUtf8(c.filtro))
        << c.texto;
}

TEST(PesquisaRapida, DatesBooleansAndColumnsNothingConvertsTo) {
  EXPECT_EQ(expressaoPesquisa({{"id", T::Integer}, {"admissao", T::DateTime}}, QStringLiteral("abc")), "");
  EXPECT_EQ(expressaoPesquisa({{"admissao", T::DateTime}}, QStringLiteral("1/2/2024 08:30")),
            "(admissao = #01/02/2024 08:30:00#)");
  TOpcoesPesquisaRapida curta;
  curta.dataCurta = true;
  EXPECT_EQ(expressaoPesquisa({{"admissao", T::DateTime}}, QStringLiteral("1/2/2024 08:30"), curta),
            "(admissao = #01/02/2024#)");
  EXPECT_EQ(expressaoPesquisa({{"ativo", T::Boolean}}, QStringLiteral("0")), "(ativo = 0)");
  EXPECT_EQ(expressaoPesquisa({{"ativo", T::Boolean}}, QStringLiteral("True")), "(ativo = -1)");
  EXPECT_EQ(expressaoPesquisa({{"ativo", T::Boolean}}, QStringLiteral("talvez")), "");
}

}  // namespace
}  // namespace kelpo::ui

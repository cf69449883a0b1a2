#include "core/util/PesquisaGrid.h"

#include "platform/db/MemDataSet.h"
#include "platform/rtl/StrConvert.h"

#include <gtest/gtest.h>

namespace kelpo::core {
namespace {

using rtl::Variant;

class PesquisaGrid : public ::testing::Test {
 protected:
  void SetUp() override {
    ds.AddField(QStringLiteral("nome"), Variant::Type::String, 40);
    ds.AddField(QStringLiteral("salario"), Variant::Type::Float);
    ds.AddField(QStringLiteral("admissao"), Variant::Type::DateTime);
    ds.AddField(QStringLiteral("ativo"), Variant::Type::Boolean);
    ds.CreateDataSet();
    add(QStringLiteral("Ana d'Avila"), 12.5, u"05/03/2024", true);
    add(QStringLiteral("Bruno 12"), 900, u"01/01/2020", false);
    add(QStringLiteral("Carla"), 12.99, u"02/02/2021", true);
    add(QStringLiteral("Davi"), 13, u"03/03/2022", false);
  }
  void add(const QString& nome, double salario, QStringView data, bool ativo) {
    ds.Append();
    ds.FieldByName(QStringLiteral("nome")).SetAsString(nome);
    ds.FieldByName(QStringLiteral("salario")).SetAsFloat(salario);
    ds.FieldByName(QStringLiteral("admissao")).SetAsDateTime(rtl::StrToDate(data));
    ds.FieldByName(QStringLiteral("ativo")).SetAsBoolean(ativo);
    ds.Post();
  }
  QStringList nomes() {
    QStringList r;
    for (ds.First(); !ds.Eof(); ds.Next()) r << ds.FieldByName(QStringLiteral("nome")).AsString();
    return r;
  }

  db::MemDataSet ds;
  const QStringList todos{QStringLiteral("nome"), QStringLiteral("salario"), QStringLiteral("admissao"),
                          QStringLiteral("ativo")};
};

TEST_F(PesquisaGrid, ListTextAndRowsByColumnType) {
  struct Caso {
    QString digitado;
    QStringList campos;
    QString texto;
    QStringList linhas;
  };
  const QStringList nomeSalario{QStringLiteral("nome"), QStringLiteral("salario")};
  const std::vector<Caso> casos{
      {"12",
       nomeSalario,
       "(nome LIKE '%12%') or ((salario >= 12 and salario <= 12.9999))",
       {"Ana d'Avila", "Bruno 12", "Carla"}},
      {"12,5", {"salario"}, "((salario >= 12.5 and salario <= 12.5999))", {"Ana d'Avila"}},
      // A quote stays text: doubled in the description, matched literally.
      {"D'A", {"nome"}, "(nome LIKE '%d''a%')", {"Ana d'Avila"}},
      {"05/03/2024",
       {"nome", "admissao"},
       "(nome LIKE '%05/03/2024%') or (admissao = #05/03/2024#)",
       {"Ana d'Avila"}},
      {"true", {"ativo"}, "(ativo = -1)", {"Ana d'Avila", "Carla"}},
      {"abc", {"ativo", "salario", "admissao"}, "", {"Ana d'Avila", "Bruno 12", "Carla", "Davi"}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.digitado.toStdString());
    const TFiltroPesquisa f = aplicarPesquisa(ds, c.digitado, c.campos, {}, TModoNumericoPesquisa::Faixa);
    EXPECT_EQ(f.texto, c.texto);
    EXPECT_EQ(nomes(), c.linhas);
  }
}

TEST_F(PesquisaGrid, FixedFilterJoinsEveryGroupAndStaysAloneWithoutSearch) {
  const QString fixo = QStringLiteral("salario > 100");
  TFiltroPesquisa f =
      aplicarPesquisa(ds, QStringLiteral("12"), {QStringLiteral("nome"), QStringLiteral("salario")}, fixo,
                      TModoNumericoPesquisa::Faixa);
  EXPECT_EQ(f.texto, QStringLiteral("(nome LIKE '%12%' and salario > 100) or ((salario >= 12 and salario <= "
                                    "12.9999) and salario > 100)"));
  EXPECT_EQ(nomes(), QStringList{QStringLiteral("Bruno 12")});

  f = aplicarPesquisa(ds, QString(), todos, fixo, TModoNumericoPesquisa::Faixa);
  EXPECT_TRUE(f.texto.isEmpty());
  EXPECT_EQ(ds.Filter(), fixo);
  EXPECT_EQ(nomes(), QStringList{QStringLiteral("Bruno 12")});

  aplicarPesquisa(ds, QString(), todos, {}, TModoNumericoPesquisa::Faixa);
  EXPECT_FALSE(ds.Filtered());
  EXPECT_EQ(ds.RecordCount(), 4);
}

TEST_F(PesquisaGrid, GeneralSearchMatchesAmountsExactly) {
  const TFiltroPesquisa f = keyUpPesquisa(QStringLiteral("13"), {QStringLiteral("salario")}, &ds);
  EXPECT_EQ(f.texto, QStringLiteral("(salario = 13)"));
  EXPECT_EQ(nomes(), QStringList{QStringLiteral("Davi")});
  EXPECT_TRUE(keyUpPesquisa(QStringLiteral("x"), {}, nullptr).texto.isEmpty());
}

}  // namespace
}  // namespace kelpo::core

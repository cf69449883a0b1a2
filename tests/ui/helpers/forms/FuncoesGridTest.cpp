#include "core/util/forms/FuncoesGrid.h"

#include "platform/db/MemDataSet.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DataSource.h"
#include "platform/widgets/StringGrid.h"

#include <gtest/gtest.h>
#include <QLineEdit>

namespace kelpo::core {
namespace {

using rtl::Variant;

class PesquisaGridTela : public ::testing::Test {
 protected:
  void SetUp() override {
    ds.AddField(QStringLiteral("nome"), Variant::Type::String, 40);
    ds.AddField(QStringLiteral("id"), Variant::Type::Integer);
    ds.AddField(QStringLiteral("foto"), Variant::Type::Blob);
    ds.AddField(QStringLiteral("oculto"), Variant::Type::String, 10);
    ds.CreateDataSet();
    const std::pair<const char*, int> linhas[] = {{"Ana 10", 1}, {"Bruno", 10}, {"O'Brien", 3}};
    for (const auto& [nome, id] : linhas) {
      ds.Append();
      ds.FieldByName(QStringLiteral("nome")).SetAsString(QString::fromUtf8(nome));
      ds.FieldByName(QStringLiteral("id")).SetAsInteger(id);
      ds.FieldByName(QStringLiteral("oculto")).SetAsString(QStringLiteral("10"));
      ds.Post();
    }
    fonte.SetDataSet(&ds);
    grade.SetDataSource(&fonte);
    // The hidden field is not a column of the grid, so it is not searched.
    grade.SetColumns({{QStringLiteral("nome")}, {QStringLiteral("id")}, {QStringLiteral("foto")}});
  }
  QStringList nomes() {
    QStringList r;
    for (ds.First(); !ds.Eof(); ds.Next()) r << ds.FieldByName(QStringLiteral("nome")).AsString();
    return r;
  }

  db::MemDataSet ds;
  widgets::DataSource fonte;
  widgets::DBGrid grade;
};

TEST_F(PesquisaGridTela, EachColumnReadsTheTextByItsType) {
  struct Caso {
    const char* texto;
    const char* filtro;
    QStringList linhas;
  };
  const Caso casos[] = {
      {"10", "(nome LIKE '%10%') or (id = 10) or (foto = '10')", {"Ana 10", "Bruno"}},
      {"abc", "(nome LIKE '%abc%') or (foto = 'abc')", {}},
      {"o'b", "(nome LIKE '%o''b%') or (foto = 'o''b')", {"O'Brien"}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.texto);
    EXPECT_EQ(LocalizarTextoGrid(&grade, QString::fromUtf8(c.texto), QString()).texto, c.filtro);
    EXPECT_EQ(nomes(), c.linhas);
  }
}

TEST_F(PesquisaGridTela, AnExtraConditionJoinsEveryColumnAndStaysAloneWhenTheTextIsCleared) {
  QLineEdit edit;
  edit.setText(QStringLiteral("10"));
  int perguntas = 0;
  const auto filtro = [&] {
    ++perguntas;
    return QStringLiteral("id > 5");
  };
  EXPECT_EQ(pesquisaGrid(&grade, &edit, filtro).texto,
            "(nome LIKE '%10%' and id > 5) or (id = 10 and id > 5) or (foto = '10' and id > 5)");
  EXPECT_EQ(nomes(), QStringList{QStringLiteral("Bruno")});

  edit.clear();
  EXPECT_EQ(pesquisaGrid(&grade, &edit, filtro).texto, "");
  EXPECT_EQ(ds.Filter(), "id > 5");
  EXPECT_TRUE(ds.Filtered());
  EXPECT_EQ(nomes(), QStringList{QStringLiteral("Bruno")});
  EXPECT_GT(perguntas, 0);

  LocalizarTextoGrid(&grade, QString(), QString());
  EXPECT_FALSE(ds.Filtered());
  EXPECT_EQ(nomes().size(), 3);

  widgets::DBGrid semDados;
  EXPECT_EQ(LocalizarTextoGrid(&semDados, QStringLiteral("10"), QString()).texto, "");
}

TEST(ColunasGrid, EachNamedColumnLeavesOneUnnamedAtTheEnd) {
  widgets::StringGrid grade;
  grade.SetColCount(1);
  EXPECT_EQ(IncluirColuna(&grade, QStringLiteral("Código"), 60), 0);
  int coluna = -1;
  IncluirColuna(&grade, coluna, QStringLiteral("Nome"), 200);
  EXPECT_EQ(coluna, 1);
  EXPECT_EQ(grade.ColCount(), 3);
  EXPECT_EQ(grade.Rows(0), (QStringList{QStringLiteral("Código"), QStringLiteral("Nome"), QString()}));
  EXPECT_EQ(grade.columnWidth(1), 200);
}

}  // namespace
}  // namespace kelpo::core

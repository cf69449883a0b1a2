#include "ui/pickers/forms/PesquisaGrid.h"

#include "platform/db/MemDataSet.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DataSource.h"

#include <gtest/gtest.h>

namespace kelpo::ui {
namespace {

class PesquisaGrid : public ::testing::Test {
 protected:
  void SetUp() override {
    ds.AddField(QStringLiteral("nome"), rtl::Variant::Type::String, 40);
    ds.AddField(QStringLiteral("id"), rtl::Variant::Type::Integer);
    ds.AddField(QStringLiteral("ativo"), rtl::Variant::Type::String, 1);
    ds.CreateDataSet();
    const struct {
      const char* nome;
      int id;
      const char* ativo;
    } linhas[] = {{"Ana Souza", 12, "S"}, {"Bruno", 5, "S"}, {"Carla 12", 7, "N"}, {"Daniel", 120, "S"}};
    for (const auto& l : linhas) {
      ds.Append();
      ds.FieldByName(QStringLiteral("nome")).SetAsString(QString::fromUtf8(l.nome));
      ds.FieldByName(QStringLiteral("id")).SetAsInteger(l.id);
      ds.FieldByName(QStringLiteral("ativo")).SetAsString(QString::fromUtf8(l.ativo));
      ds.Post();
    }
    grade.SetDataSource(&fonte);
    // An icon column without a field, and the id column hidden: it still counts.
    grade.SetColumns({widgets::GridColumn(QString()), widgets::GridColumn(QStringLiteral("nome")),
                      widgets::GridColumn(QStringLiteral("id"))});
    grade.setColumnHidden(2, true);
  }
  QStringList nomes() {
    QStringList r;
    for (ds.First(); !ds.Eof(); ds.Next()) r << ds.FieldByName(QStringLiteral("nome")).AsString();
    return r;
  }
  db::MemDataSet ds;
  widgets::DataSource fonte{&ds};
  widgets::DBGrid grade;
};

TEST_F(PesquisaGrid, AnyColumnMatchesWhateverTheCaseAndAnEmptyBoxShowsAll) {
  EXPECT_EQ(pesquisarDataSet(&grade, QStringLiteral("12")), "(nome LIKE '%12%') or (id = 12)");
  EXPECT_EQ(nomes(), (QStringList{"Ana Souza", "Carla 12"}));
  pesquisarDataSet(&grade, QStringLiteral("SOUZA"));
  EXPECT_EQ(nomes(), QStringList{"Ana Souza"});
  pesquisarDataSet(&grade, QStringLiteral("zzz"));
  EXPECT_TRUE(nomes().isEmpty());
  pesquisarDataSet(&grade, QString());
  EXPECT_FALSE(ds.Filtered());
  EXPECT_EQ(nomes().size(), 4);
}

TEST_F(PesquisaGrid, TheFormsFilterStaysWithEveryAlternativeAndTheRangeOptionWidensNumbers) {
  TOpcoesPesquisaRapida opcoes;
  opcoes.filtroForm = QStringLiteral("ativo = 'S'");
  opcoes.faixaNumerica = true;
  pesquisarDataSet(&grade, QStringLiteral("12"), opcoes);
  EXPECT_EQ(nomes(), QStringList{"Ana Souza"});  // Carla 12 is not active
  pesquisarDataSet(&grade, QString(), opcoes);
  EXPECT_EQ(nomes(), (QStringList{"Ana Souza", "Bruno", "Daniel"}));
}

}  // namespace
}  // namespace kelpo::ui

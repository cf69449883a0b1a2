#include "core/dictionary/DictionaryError.h"
#include "core/dictionary/TabelaDdl.h"
#include "core/dictionary/View.h"

#include <gtest/gtest.h>

namespace kelpo::core {
namespace {

class ViewTest : public ::testing::Test {
 protected:
  ViewTest() {
    pessoas.addCampo(std::make_unique<TCampo>("ID", "id", tcAutoInt, tcNotNull));
    pessoas.addCampo(std::make_unique<TCampo>("nome", "Nome", tcVarchar, 70, tcNotNull));
    funcoes.addCampo(std::make_unique<TCampo>("codigo", "Código", tcChar, 4, tcNotNull));
    funcoes.addCampo(std::make_unique<TCampo>("nome", "Nome", tcVarchar, 30, tcNotNull));
  }
  TTabela pessoas{"pessoas", "Colaboradores"};
  TTabela funcoes{"funcoes", "Funções"};
  TTabela outra{"outra", "Outra"};
};

TEST_F(ViewTest, FieldsMustComeFromTheBaseOrAJoinedTable) {
  TView v("vw_pessoas", "d", &pessoas, "p");
  v.addUnion(&outra, "o");
  EXPECT_THROW(v.addFields(&outra), EDictionaryError);
  EXPECT_THROW(v.addFields(&funcoes), EDictionaryError);
  EXPECT_THROW(v.addFields(nullptr), EDictionaryError);
  try {
    v.addFields(&pessoas, {"sobrenome"});
    FAIL();
  } catch (const EDictionaryError& e) {
    EXPECT_EQ(e.Message(),
              "Campo \"sobrenome\" inexistente na tabela \"pessoas\". Definição da view \"vw_pessoas\".");
  }
  EXPECT_THROW(TView("v", "d", static_cast<TTabela*>(nullptr), "x"), EDictionaryError);
  EXPECT_THROW(v.addLeftJoin(static_cast<TAbstractTable*>(nullptr), "x", "1=1"), EDictionaryError);
}

TEST_F(ViewTest, JoinsAliasesFilterAndLookups) {
  TView v("vw_pessoas", "d", &pessoas, "p");
  v.addLeftJoin(&funcoes, "f1", "f1.codigo = p.nome");
  v.addLeftJoin(&funcoes, "f2", "f2.codigo = p.nome");
  v.addFields(&pessoas, {"ID"});
  v.addFields(&funcoes);
  v.addFields(std::make_unique<TFieldExpression>("count(*)", "total", "Total", tcInt));
  v.addWhere("p.id > 0");
  EXPECT_EQ(v.getWhere(), " p.id > 0");
  ASSERT_EQ(v.getFields().size(), 3u);
  EXPECT_EQ(v.getFields()[1].table.alias, "f1");
  EXPECT_EQ(v.getFields()[1].fields.size(), 2u);
  // "nome" is only in the second group; "id" in the first.
  EXPECT_EQ(v.getField("NOME"), funcoes.getCampo("nome"));
  EXPECT_EQ(v.getField("id"), pessoas.getCampo("id"));
  EXPECT_NE(v.getField("count(*)"), nullptr);
  EXPECT_EQ(
      viewSql(v),
      "create or replace view vw_pessoas as select p.id, f1.codigo, f1.nome, count(*) total from pessoas p "
      "left join funcoes f1 on f1.codigo = p.nome left join funcoes f2 on f2.codigo = p.nome where p.id > 0");
}

TEST_F(ViewTest, LaterGroupWinsWhenANameRepeats) {
  TView v("v", "d", &pessoas, "p");
  v.addLeftJoin(&funcoes, "f", "1=1");
  v.addFields(&pessoas, {"nome"});
  v.addFields(&funcoes, {"nome"});
  EXPECT_EQ(v.getField("nome"), funcoes.getCampo("nome"));
}

class Builder : public IViewQueryBuilder {
 public:
  void setRestricao(bool r) override { restricao = r; }
  QString getInstruction() override { return "select 1 as id"; }
  bool restricao = true;
};

TEST_F(ViewTest, SubQueryViewHasNoBaseTable) {
  Builder b;
  TView v("v", "d", &b, "q");
  EXPECT_FALSE(b.restricao);
  EXPECT_EQ(v.getTable(), nullptr);
  EXPECT_EQ(v.getAliasBuilder(), "q");
}

}  // namespace
}  // namespace kelpo::core

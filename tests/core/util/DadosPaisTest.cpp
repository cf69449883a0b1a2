#include "core/util/DadosPais.h"

#include "core/base/Contexto.h"
#include "fixtures/ScratchSchemaTest.h"

namespace kelpo::core {
namespace {

class DadosPais : public test::ScratchSchemaTest {};

TEST_F(DadosPais, LoadsByIdAndKeepsAnUnknownId) {
  c.Execute(
      QStringLiteral("create table tabela_paises (id integer, cod_esocial varchar(3), nome text);"
                     "insert into tabela_paises values (1, '105', ' Brasil '), (2, '063', 'Argentina')"));
  TContextoScope escopo(TContexto{.conexao = &c});
  TDadosPais p;
  EXPECT_TRUE(p.IsEmpty());
  p.LoadPais(1);
  EXPECT_EQ(p.Codigo(), QStringLiteral("105"));
  EXPECT_EQ(p.Nome(), QStringLiteral("Brasil"));
  EXPECT_TRUE(p.IsBrasil());
  p.LoadPais(2);
  EXPECT_FALSE(p.IsBrasil());
  p.LoadPais(99);
  EXPECT_FALSE(p.IsEmpty());
  EXPECT_EQ(p.Id(), 99);
  EXPECT_TRUE(p.Codigo().isEmpty());
  p.Clear();
  EXPECT_TRUE(p.IsEmpty());
}

}  // namespace
}  // namespace kelpo::core

#include "core/util/InformacoesGrid.h"

#include "HelpersTeste.h"

namespace kelpo::core {
namespace {

using InformacoesGrid = test::HelpersBanco;

TEST_F(InformacoesGrid, ValueGivenOrReadAsCodeAndNameLines) {
  const TInformacoesGrid vazia = addInformacaoGrid(QStringLiteral("Empresas"), QString());
  EXPECT_EQ(vazia.desc, "");
  const TInformacoesGrid dada = addInformacaoGrid(QStringLiteral("Período"), QStringLiteral("01/2024"));
  EXPECT_EQ(dada.desc, "Período");
  EXPECT_EQ(dada.valor, "01/2024");
  const TInformacoesGrid lida =
      addInformacaoGrid(QStringLiteral("Empresas"), QStringLiteral("codigo in ('0001', '0007')"),
                        QStringLiteral("codigo"), QStringLiteral("nome"), QStringLiteral("hierarquias"));
  EXPECT_EQ(lida.desc, "Empresas");
  EXPECT_EQ(lida.valor, "0001 - Matriz\r0007 - Filial 7");
}

}  // namespace
}  // namespace kelpo::core

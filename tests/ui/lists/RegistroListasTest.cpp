// Every column of the declared schema that names a pick list finds it
// registered, and a column's options come from its list.
#include "core/dictionary/Campo.h"
#include "core/dictionary/Database.h"
#include "core/dictionary/DicionarioPublicado.h"
#include "core/dictionary/PickLists.h"
#include "core/dictionary/Tabela.h"
#include "core/schema/EstruturaTorvik.h"
#include "ui/lists/OpcoesCampo.h"
#include "ui/lists/RegistroListas.h"

#include <gtest/gtest.h>

#include <QJsonObject>
#include <QSet>

using namespace kelpo;

namespace {

TEST(RegistroListas, EveryListNamedByADeclaredColumnIsRegistered) {
  ui::registrarListas();
  const auto dicionario = core::congelarEstrutura(std::make_unique<core::TEstruturaTorvik>());
  QSet<QString> faltando;
  int colunas = 0;
  for (const core::TTabela* tabela : dicionario->getTabelas())
    for (const core::TCampo* campo : tabela->getCampos()) {
      const QString nome = campo->listPutProcedure();
      if (nome.isEmpty()) continue;
      ++colunas;
      if (!core::findPickList(nome)) faltando.insert(nome);
    }
  EXPECT_GT(colunas, 200);
  EXPECT_TRUE(faltando.isEmpty()) << QStringList(faltando.values()).join(", ").toStdString();
}

TEST(RegistroListas, NamesAreUnique) {
  const QStringList nomes = ui::nomesListas();
  EXPECT_EQ(QSet<QString>(nomes.begin(), nomes.end()).size(), nomes.size());
}

TEST(RegistroListas, OptionsOfAColumnListEveryEntryWithAnItem) {
  ui::registrarListas();
  core::TCampoExtras extras;
  extras.put = QStringLiteral("putTipoSanguineo");
  const core::TCampo sangue(QStringLiteral("tiposanguineo"), QStringLiteral("Tipo sanguíneo"), core::tcChar,
                            2, core::tcNull, {}, extras);
  const QJsonArray opcoes = ui::opcoesDoCampo(sangue);
  ASSERT_EQ(opcoes.size(), 5);
  EXPECT_EQ(opcoes[0].toObject(), (QJsonObject{{"valor", ""}, {"descricao", ""}}));
  EXPECT_EQ(opcoes[1].toObject(), (QJsonObject{{"valor", "A "}, {"descricao", "A"}}));

  // A leading entry without item is not an option.
  EXPECT_EQ(ui::opcoesDaLista(QStringLiteral("put_eSocial_tipo_inscricao")).size(), 3);
  EXPECT_TRUE(ui::opcoesDaLista(QStringLiteral("naoExiste")).isEmpty());
}

}  // namespace

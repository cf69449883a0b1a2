#include "platform/db/Connection.h"
#include "ui/shell/ModeloModulo.h"

#include "fixtures/QStringPrinter.h"
#include "fixtures/TestDatabase.h"

#include <gtest/gtest.h>

using namespace kelpo;
using namespace kelpo::ui::shell;

namespace {

QStringList textos(const std::vector<TItemEmpresa>& itens) {
  QStringList l;
  for (const auto& i : itens) l << QString(i.nivel, u' ') + i.texto;
  return l;
}

}  // namespace

TEST(ModeloModulo, CompaniesOfTheUsersGroup) {
  test::ScratchSchema schema;
  db::Connection& c = schema.connection();
  c.Execute(
      u"create table hierarquias (codigo varchar(13), nome varchar(60), numInscricao varchar(20));"
      "create table grupos_usuario_hierarq (idGrupo int, codHierarquia varchar(13));"
      "insert into hierarquias values ('01', 'Matriz', ''), ('01001', 'Filial', ''), ('011', 'Torta', ''),"
      " ('02', 'Outra', '');"
      "insert into grupos_usuario_hierarq values (7, '02')"_qs);
  EXPECT_EQ(textos(listarEmpresas(c, 3)),
            (QStringList{"<Todas>", "01 - Matriz", " 01001 - Filial", "02 - Outra"}));
  const auto uma = listarEmpresas(c, 7);
  EXPECT_EQ(textos(uma), QStringList{u"02 - Outra"_qs});  // one company, no "<Todas>"
  EXPECT_EQ(uma.front().codigo, "02");

  EXPECT_EQ(legendaModulo(u"Kelpo: Folha de Pagamento"_qs, {u"01"_qs, u"01 - Matriz"_qs}, true,
                          u" - Regime empresa pública"_qs),
            "Kelpo: Folha de Pagamento - 01 - Matriz e filiais - Regime empresa pública");
  EXPECT_EQ(legendaModulo(u"Kelpo: Folha de Pagamento"_qs, {QString(), u"<Todas>"_qs}, true, {}),
            "Kelpo: Folha de Pagamento");
}

TEST(ModeloModulo, CompetencesAndStatusBar) {
  EXPECT_EQ(descricaoCompetencia(3, 2026), "Março/2026");
  EXPECT_EQ(descricaoCompetencia(13, 2026), "indefinida");
  EXPECT_EQ(descricaoCompetencia(0, 2026), "indefinida");

  test::ScratchSchema schema;
  db::Connection& c = schema.connection();
  c.Execute(
      u"create table competencias (id int, mes int, ano int);"
      "create table pt_periodos (id int, idcompetencia int);"
      "insert into competencias values (1, 12, 2025), (2, 1, 2026), (3, 13, 2025);"
      "insert into pt_periodos values (1, 1), (2, 1)"_qs);
  const auto folha = listarCompetencias(c, false);
  ASSERT_EQ(folha.size(), 3u);
  EXPECT_EQ(folha[0].texto, "Janeiro/2026");
  EXPECT_EQ(folha[1].texto, "indefinida");
  const auto ponto = listarCompetencias(c, true);
  ASSERT_EQ(ponto.size(), 1u);  // only competences with time periods
  EXPECT_EQ(ponto[0].id, 1);

  const TTextosStatus t = textosBarraStatus(2026, u"Ana"_qs, u"kelpo"_qs, true, u"5.2.0"_qs, u"5.1.9"_qs);
  EXPECT_TRUE(t.aviso.endsWith(u"2026"));
  EXPECT_EQ(t.banco, "Database: kelpo ( PRODUÇÃO )");
  EXPECT_EQ(t.release, "Release: 5.2.0 ( Versão diferente da última atualização: 5.1.9 )");
  EXPECT_EQ(textosBarraStatus(2026, u"Ana"_qs, {}, false, u"5.2.0"_qs, u"5.2.0"_qs).release,
            "Release: 5.2.0");
}

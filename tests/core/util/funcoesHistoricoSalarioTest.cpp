#include "core/base/Contexto.h"
#include "fixtures/DicionarioTeste.h"
#include "core/util/funcoesHistoricoSalario.h"
#include "fixtures/DicionarioTeste.h"
#include "fixtures/QStringPrinter.h"
#include "fixtures/TestDatabase.h"
#include "platform/db/Connection.h"
#include "platform/db/MemDataSet.h"
#include "platform/db/Query.h"

#include <gtest/gtest.h>

using namespace kelpo;
using namespace kelpo::core;

namespace {

std::unique_ptr<db::Query> aberta(db::Connection& c, const char* tabela) {
  auto q = std::make_unique<db::Query>(c);
  q->SetSQL(QStringLiteral("select * from %1").arg(QString::fromLatin1(tabela)));
  q->Open();
  return q;
}

}  // namespace

TEST(HistoricoSalario, SnapshotOfATable) {
  test::ScratchSchema db;
  db::Connection& c = db.connection();
  QString steps;
  for (int n = 1; n <= 20; ++n) steps += QStringLiteral(", valor_step%1 numeric(15,2)").arg(n);
  c.Execute(
      QStringLiteral(
          "create table cs_tabela_salarios_hist (id serial primary key, codigo varchar(10), nome "
          "varchar(40), "
          "nomeUsuario varchar(70), tipoAlteracao char(1), dataAlteracao timestamp); "
          "create table cs_faixas_hist (id serial primary key, idTabelaSalarioHistorico int, "
          "codTabelaSalario varchar(10), ordem int%1); "
          "create table regras_h_hist (id serial primary key, idTabelaSalarioHistorico int, codSalario "
          "varchar(10), "
          "meses int); create table regras_v_hist (id serial primary key, idTabelaSalarioHistorico int, "
          "codSalario varchar(10), meses int)")
          .arg(steps));

  db::MemDataSet tabela, faixas, horizontais, verticais;
  tabela.AddField(QStringLiteral("codigo"), rtl::Variant::Type::String, 10);
  tabela.AddField(QStringLiteral("nome"), rtl::Variant::Type::String, 40);
  tabela.AddField(QStringLiteral("semPar"), rtl::Variant::Type::String, 10);
  tabela.CreateDataSet();
  tabela.Append();
  tabela.FieldByName(QStringLiteral("codigo")).SetAsString(QStringLiteral("T1"));
  tabela.FieldByName(QStringLiteral("nome")).SetAsString(QStringLiteral("Geral"));
  tabela.Post();
  faixas.AddField(QStringLiteral("ordem"), rtl::Variant::Type::Integer);
  for (int n = 1; n <= 20; ++n)
    faixas.AddField(QStringLiteral("valor_step%1").arg(n), rtl::Variant::Type::Currency);
  faixas.CreateDataSet();
  faixas.Append();
  faixas.FieldByName(QStringLiteral("ordem")).SetAsInteger(1);
  faixas.FieldByName(QStringLiteral("valor_step1")).SetAsString(QStringLiteral("1500,50"));
  faixas.Post();
  for (db::MemDataSet* r : {&horizontais, &verticais}) {
    r->AddField(QStringLiteral("id"), rtl::Variant::Type::Integer);
    r->AddField(QStringLiteral("MESES"), rtl::Variant::Type::Integer);
    r->CreateDataSet();
    r->Append();
    r->FieldByName(QStringLiteral("id")).SetAsInteger(77);
    r->FieldByName(QStringLiteral("meses")).SetAsInteger(12);
    r->Post();
  }
  test::UsuarioTeste usuario;
  TContexto ctx;
  ctx.usuario = &usuario;
  TContextoScope escopo(ctx);

  for (int vez = 0; vez < 2; ++vez) {
    auto hist = aberta(c, "cs_tabela_salarios_hist");
    auto fh = aberta(c, "cs_faixas_hist");
    auto hh = aberta(c, "regras_h_hist");
    auto vh = aberta(c, "regras_v_hist");
    Salvar_Historicos(*hist, *fh, *hh, *vh, tabela, faixas, horizontais, verticais);
  }
  const db::ResultSet h = c.Query(QStringLiteral(
      "select id, codigo, nomeUsuario, tipoAlteracao from cs_tabela_salarios_hist order by id"));
  ASSERT_EQ(h.rows.size(), 2u);
  EXPECT_EQ(h.rows[0][1].toString(), "T1");
  EXPECT_EQ(h.rows[0][2].toString(), "ana");
  EXPECT_EQ(h.rows[0][3].toString(), "C");
  const db::ResultSet f = c.Query(QStringLiteral(
      "select idTabelaSalarioHistorico, valor_step1, valor_step12 from cs_faixas_hist order by id"));
  ASSERT_EQ(f.rows.size(), 2u);
  EXPECT_EQ(f.rows[0][0].toInt64(), h.rows[0][0].toInt64());
  EXPECT_EQ(f.rows[1][0].toInt64(), h.rows[1][0].toInt64());
  EXPECT_EQ(f.rows[0][1].toString(), "1500,5");
  EXPECT_TRUE(f.rows[0][2].isNull());  // an empty band value stays empty, not 0
  const db::ResultSet r =
      c.Query(QStringLiteral("select id, codSalario, meses from regras_v_hist order by id"));
  ASSERT_EQ(r.rows.size(), 2u);
  EXPECT_NE(r.rows[0][0].toInt64(), 77);  // the key is the database's
  EXPECT_EQ(r.rows[0][1].toString(), "T1");
  EXPECT_EQ(r.rows[0][2].toInt64(), 12);
}

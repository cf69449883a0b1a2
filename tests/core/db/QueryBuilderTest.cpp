#include "core/base/uExceptions.h"
#include "core/base/Contexto.h"
#include "core/db/QueryBuilder.h"
#include "core/db/uCompetencia.h"
#include "fixtures/DicionarioTeste.h"
#include "fixtures/QStringPrinter.h"
#include "fixtures/TestDatabase.h"
#include "platform/db/Connection.h"
#include "platform/db/Query.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

using namespace kelpo;
using namespace kelpo::core;

namespace {

QStringList numeros(int n) {
  QStringList l;
  for (int i = 1; i <= n; ++i) l.append(QString::number(i));
  return l;
}

// A month whose payroll is still open or already closed, as the payroll
// competence answers it.
class CompetenciaModulo : public TCompetencia {
 public:
  CompetenciaModulo(int ano, int mes, bool atual) : atual_(atual) {
    setMesAno(uint8_t(mes), uint16_t(ano));
    setId(1);
  }
  bool isCompetenciaAtual(db::Connection*) override { return atual_; }

 private:
  bool atual_;
};

}  // namespace

TEST(QueryBuilder, ComposesTheStatementText) {
  test::DicionarioTeste dic;
  TQueryBuilder a(QStringLiteral("t"), QStringLiteral("a"));
  EXPECT_EQ(a.getInstruction(), "select * from t a");

  TQueryBuilder b(QStringLiteral("T"), QStringLiteral("a"));
  b.setFields(QStringLiteral("a.ID, 'ABC' Rotulo"));
  b.addLeftJoin(QStringLiteral("funcionarios"), QStringLiteral("f"), QStringLiteral("f.id = a.id"));
  b.addWhere(QStringLiteral("a.nome = :nome"));
  b.addExtraWhere(QStringLiteral("a.id > 0"));
  b.setOrderBy(QStringLiteral("A.Nome"));
  b.addExtraOrderBy(QStringLiteral("A.ID"));
  // identifiers lower-cased, literals kept as written
  EXPECT_EQ(b.getInstruction(),
            "select a.id, 'ABC' rotulo from t a left join funcionarios f on f.id = a.id "
            "where ( a.nome = :nome) and ( a.id > 0) order by a.nome,a.id");
  b.clearExtras();
  EXPECT_EQ(
      b.getInstruction(),
      "select a.id, 'ABC' rotulo from t a left join funcionarios f on f.id = a.id where ( a.nome = :nome) "
      "order by a.nome");

  EXPECT_EQ(b.getAlias(QStringLiteral("FUNCIONARIOS")), "f");
  EXPECT_EQ(b.getAlias(QStringLiteral("cargos")), "");
  EXPECT_NE(b.getField(QStringLiteral("f.codHierarquia")), nullptr);
  EXPECT_EQ(b.getField(QStringLiteral("x.nome")), nullptr);

  try {
    TQueryBuilder c(QStringLiteral("Nada"), QStringLiteral("n"));
    FAIL();
  } catch (const EKelpoException& e) {
    EXPECT_EQ(e.Message(), "Tabela/view \"Nada\" inexistente.");
  }
}

// The statement text with the generated list names made fixed.
std::string semNomes(const QString& sql) {
  return QString(sql)
      .replace(QRegularExpression(QStringLiteral(":lista_valores_\\d+")), QStringLiteral(":lista"))
      .toStdString();
}

TEST(QueryBuilder, ValueListsReachTheServerBoundAsOneArray) {
  test::DicionarioTeste dic;
  test::ScratchSchema db;
  db.connection().Execute(QStringLiteral("create table t (id int, nome varchar(40))"));
  db.connection().Execute(QStringLiteral("insert into t select g, 'n' || g from generate_series(1, 1500) g"));
  db.connection().Execute(
      QStringLiteral("insert into t values (2001, $$o'k$$), (2002, $$x' or '1'='1$$), "
                     "(2003, $$'); drop table t; --$$)"));

  struct Caso {
    const char* nome;
    QStringList valores;
    TInClause clausula;
    const char* esperado;  // the ids found, or how many
  };
  const QStringList muitos = numeros(1200);
  const Caso casos[] = {
      {"a quote", {"o'k"}, icIn, "2001"},
      {"text that reads as SQL", {"x' or '1'='1", "'); drop table t; --"}, icIn, "2002|2003"},
      {"a value no row has", {"n1' or 'a'='a"}, icIn, ""},
      {"more than a thousand", muitos, icIn, "1200"},
      {"more than a thousand, not in", muitos, icNotIn, "303"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    TQueryBuilder b(QStringLiteral("t"), QStringLiteral("a"));
    b.setConexaoInterna(&db.connection());
    const bool contar = c.valores.size() > 2;
    const std::string campo = contar ? "a.id" : "a.nome";
    b.setFields(contar ? QStringLiteral("count(*)") : QStringLiteral("a.id"));
    b.addWhere(QString::fromStdString(campo), c.clausula, &c.valores);
    if (!contar) b.setOrderBy(QStringLiteral("a.id"));
    // the values travel beside the text, never in it
    EXPECT_EQ(semNomes(b.getInstruction()),
              std::string("select ") + (contar ? "count(*)" : "a.id") + " from t a where ( " + campo +
                  (c.clausula == icIn ? " = any(:lista))" : " <> all(:lista))") +
                  (contar ? "" : " order by a.id"));
    auto q = b.CreateQuery();
    QStringList achados;
    for (q->First(); !q->Eof(); q->Next()) achados << q->Fields(0).AsString();
    EXPECT_EQ(achados.join('|'), QString::fromLatin1(c.esperado));
  }
  EXPECT_EQ(test::queryText(db.connection(), "select count(*) from t"), "1503");

  TQueryBuilder b(QStringLiteral("t"), QStringLiteral("a"));
  EXPECT_THROW(b.addWhere(QStringLiteral("a.id"), icIn, nullptr), EArgumentoInvalido);
  const QStringList vazia;
  b.addWhere(QStringLiteral("a.id"), icIn, &vazia);
  EXPECT_FALSE(b.hasWhere());
}

TEST(QueryBuilder, ConditionsCarryTheirValuesThroughSubSelectsAndUnions) {
  test::DicionarioTeste dic;
  test::ScratchSchema db;
  db.connection().Execute(QStringLiteral("create table t (id int, nome varchar(40))"));
  db.connection().Execute(QStringLiteral("insert into t select g, 'n' || g from generate_series(1, 20) g"));

  // a list in the inner builder, a fragment with its value in the outer one,
  // and a positional parameter of a given type between them
  TQueryBuilder interno(QStringLiteral("t"), QStringLiteral("i"));
  const QStringList nomes{"n2", "n3", "n4", "n15"};
  interno.addWhere(QStringLiteral("i.nome"), icIn, &nomes);
  interno.addWhere(QStringLiteral("and i.id <= :ate"));
  TQueryBuilder externo(&interno, QStringLiteral("s"));
  externo.setConexaoInterna(&db.connection());
  externo.addWhere(QStringLiteral("s.id > 0 and ") +
                   condicaoEmLista(QStringLiteral("s.id"), icIn, {"3", "4", "15"}));
  externo.addWhere(QStringLiteral("and s.nome <> :fora"), {{QStringLiteral("fora"), QStringLiteral("n4")}});
  externo.setParameter(0, QStringLiteral("10"), rtl::TFieldType::ftInteger);
  auto q = externo.CreateQuery();
  ASSERT_EQ(q->RecordCount(), 1);
  EXPECT_EQ(q->FieldByName(QStringLiteral("id")).AsInteger(), 3);

  // every part of a union binds its own list
  TQueryBuilder uniao(true, true);
  uniao.setConexaoInterna(&db.connection());
  for (const QStringList& lista : {QStringList{"1", "2"}, QStringList{"7"}}) {
    auto parte = std::make_unique<TQueryBuilder>(QStringLiteral("t"), QStringLiteral("a"));
    parte->addWhere(QStringLiteral("a.id"), icIn, &lista);
    uniao.addUnion(std::move(parte));
  }
  EXPECT_EQ(uniao.CreateQuery()->RecordCount(), 3);

  // one name cannot carry two values
  TQueryBuilder dois(QStringLiteral("t"), QStringLiteral("a"));
  dois.addWhere(QStringLiteral("a.id = :x"), {{QStringLiteral("x"), 1}});
  EXPECT_THROW(dois.addWhere(QStringLiteral("a.id <> :x"), {{QStringLiteral("x"), 2}}), EArgumentoInvalido);
}

TEST(QueryBuilder, RunsOnTheDatabase) {
  test::DicionarioTeste dic;
  test::ScratchSchema db;
  db.connection().Execute(QStringLiteral("create table t (id int, nome varchar(40), dia date)"));
  db.connection().Execute(QStringLiteral(
      "insert into t select g, case when g % 2 = 0 then 'par' else 'impar' end, date '2024-03-01' + g "
      "from generate_series(1, 1200) g"));

  TQueryBuilder limite(QStringLiteral("t"), QStringLiteral("a"));
  limite.setConexaoInterna(&db.connection());
  limite.setOrderBy(QStringLiteral("a.id"));
  limite.setLimit(10);
  EXPECT_EQ(limite.CreateQuery()->RecordCount(), 10);
  limite.setExtraLimit(3);
  EXPECT_TRUE(limite.getInstruction().endsWith(QLatin1String("limit 3")));
  EXPECT_EQ(limite.CreateQuery()->RecordCount(), 3);

  TQueryBuilder lista(QStringLiteral("t"), QStringLiteral("a"));
  lista.setConexaoInterna(&db.connection());
  const QStringList mil = numeros(1000);
  lista.addWhere(QStringLiteral("a.id::text"), icNotIn, &mil);
  EXPECT_EQ(lista.CreateQuery()->RecordCount(), 200);

  TQueryBuilder grupo(QStringLiteral("t"), QStringLiteral("a"));
  grupo.setConexaoInterna(&db.connection());
  grupo.setFields(QStringLiteral("a.nome, count(*) qtd, max(day(a.dia)) dia, max(last_day(a.dia)) fim"));
  grupo.setGroupBy(QStringLiteral("a.nome"));
  grupo.addHaving(QStringLiteral("count(*) > :minimo"));
  grupo.setOrderBy(QStringLiteral("a.nome"));
  grupo.setParameter(0, 10);
  EXPECT_TRUE(grupo.getInstruction().contains(QLatin1String("extract(day from a.dia)")));
  EXPECT_TRUE(grupo.getInstruction().contains(QLatin1String("last_day(a.dia)")));
  auto q = grupo.CreateQuery();
  ASSERT_EQ(q->RecordCount(), 2);
  EXPECT_EQ(q->FieldByName(QStringLiteral("nome")).AsString(), "impar");
  EXPECT_EQ(q->FieldByName(QStringLiteral("qtd")).AsInteger(), 600);

  // a sub-select with a :name next to a cast, and a union of two builders
  TQueryBuilder interno(QStringLiteral("t"), QStringLiteral("i"));
  interno.addWhere(QStringLiteral("i.id::int <= :ate::int"));
  TQueryBuilder externo(&interno, QStringLiteral("s"));
  externo.setConexaoInterna(&db.connection());
  externo.setParameter(0, 5);
  EXPECT_EQ(externo.CreateQuery()->RecordCount(), 5);

  TQueryBuilder uniao(true, true);
  uniao.setConexaoInterna(&db.connection());
  for (int i = 0; i < 2; ++i) {
    auto parte = std::make_unique<TQueryBuilder>(QStringLiteral("t"), QStringLiteral("a"));
    parte->addWhere(QStringLiteral("a.id = 1"));
    uniao.addUnion(std::move(parte));
  }
  EXPECT_EQ(uniao.getInstruction(),
            "(select * from t a where ( a.id = 1)) union all (select * from t a where ( a.id = 1))");
  EXPECT_EQ(uniao.CreateQuery()->RecordCount(), 2);
  EXPECT_THROW(TQueryBuilder(true, false).getInstruction(), EKelpoException);
}

TEST(QueryBuilder, RewritesCodeButNotLiteralsQuotedNamesCommentsOrDollarBodies) {
  struct Caso {
    const char* sql;
    const char* padronizado;  // standardize
    const char* minusculo;    // lowerForaDeLiterais
  };
  const Caso kCasos[] = {
      {"select last_day(d), Day(d), month(d), year(d) from x",
       "select last_day(d), extract(day from d), extract(month from d), extract(year from d) from x",
       "select last_day(d), day(d), month(d), year(d) from x"},
      {"select birthday(d) from x", "select birthday(d) from x", "select birthday(d) from x"},
      {"select 'day(1)', Day(d) from x", "select 'day(1)', extract(day from d) from x",
       "select 'day(1)', day(d) from x"},
      {"select 'It''s Day(1)' A", "select 'It''s Day(1)' A", "select 'It''s Day(1)' a"},
      {"select E'It\\'s Year(d)' B", "select E'It\\'s Year(d)' B", "select e'It\\'s Year(d)' b"},
      {"select \"Month(X)\" from T", "select \"Month(X)\" from T", "select \"Month(X)\" from t"},
      {"select $$ABC day(1)$$, $f$ Year(2) $f$ X", "select $$ABC day(1)$$, $f$ Year(2) $f$ X",
       "select $$ABC day(1)$$, $f$ Year(2) $f$ x"},
      {"select X -- Month(Y)\nfrom T", "select X -- Month(Y)\nfrom T", "select x -- Month(Y)\nfrom t"},
      {"select /* Day(D) /* Year(D) */ */ Y", "select /* Day(D) /* Year(D) */ */ Y",
       "select /* Day(D) /* Year(D) */ */ y"},
      {"select A$1 from T where B = $1", "select A$1 from T where B = $1", "select a$1 from t where b = $1"},
  };
  for (const Caso& caso : kCasos) {
    SCOPED_TRACE(caso.sql);
    EXPECT_EQ(standardize(QString::fromUtf8(caso.sql)), QString::fromUtf8(caso.padronizado));
    EXPECT_EQ(lowerForaDeLiterais(QString::fromUtf8(caso.sql)), QString::fromUtf8(caso.minusculo));
  }

  // The same through a builder's statement.
  test::DicionarioTeste dic;
  TQueryBuilder b(QStringLiteral("t"), QStringLiteral("a"));
  b.setFields(QStringLiteral("Day(a.d), 'day(1)' Rotulo, $$ABC$$ Marca"));
  b.addWhere(QStringLiteral("a.nome <> 'Month(X)'"));
  EXPECT_EQ(b.getInstruction(),
            "select extract(day from a.d), 'day(1)' rotulo, $$ABC$$ marca from t a where ( a.nome <> "
            "'Month(X)')");
}

TEST(QueryBuilder, RestrictsToTheUsersEmployersOnce) {
  test::DicionarioTeste dic;
  test::UsuarioTeste usuario;
  usuario.hierarquias = {QStringLiteral("01")};
  usuario.departamentos = {QStringLiteral("D1")};
  TContexto ctx;
  ctx.usuario = &usuario;
  TContextoScope escopo(ctx);

  TQueryBuilder b(QStringLiteral("funcionarios"), QStringLiteral("a"));
  const std::string esperado =
      "select * from funcionarios a where (( a.codHierarquia = any(:lista) or a.codHierarquia is null ) and "
      "( a.codDepartamento = any(:lista) or a.codDepartamento is null ))";
  EXPECT_EQ(semNomes(b.getInstruction()), esperado);
  EXPECT_EQ(semNomes(b.getInstruction()), esperado);  // producing it again adds nothing
  const db::Params valores = b.getValores();
  ASSERT_EQ(valores.size(), 2);
  EXPECT_EQ(valores.arrayAt(0), std::vector<rtl::Variant>{rtl::Variant(QStringLiteral("01"))});
  EXPECT_EQ(valores.arrayAt(1), std::vector<rtl::Variant>{rtl::Variant(QStringLiteral("D1"))});

  // every column of a foreign key to the employers is restricted as well
  TQueryBuilder c(QStringLiteral("cargos"), QStringLiteral("c"));
  EXPECT_NE(semNomes(c.getInstruction()).find("c.codFilial = any(:lista)"), std::string::npos);
  TQueryBuilder h(QStringLiteral("hierarquias"), QStringLiteral("h"));
  EXPECT_NE(semNomes(h.getInstruction()).find("h.codigo = any(:lista)"), std::string::npos);

  TQueryBuilder livre(QStringLiteral("funcionarios"), QStringLiteral("a"), false);
  EXPECT_EQ(livre.getInstruction(), "select * from funcionarios a");
}

TEST(QueryBuilder, ReadsAClosedMonthFromTheSnapshotTables) {
  test::DicionarioTeste dic;
  test::ScratchSchema db;
  db.connection().Execute(QStringLiteral(
      "create table hist_cargos (hist_ano int, hist_mes int, hist_processo varchar(3), codigo varchar(10))"));
  db.connection().Execute(QStringLiteral("insert into hist_cargos values (2023, 4, 'fol', '1')"));

  CompetenciaModulo aberta(2024, 1, true);
  TContexto ctx;
  ctx.competenciaFolha = &aberta;
  ctx.conexao = &db.connection();
  TContextoScope escopo(ctx);

  TQueryBuilder atual(QStringLiteral("funcionarios"), QStringLiteral("a"));
  atual.setModoHistorico(true);
  EXPECT_EQ(atual.getInstruction(), "select * from funcionarios a");

  TCompetencia abril;
  abril.setMesAno(4, 2023);
  TQueryBuilder b(QStringLiteral("funcionarios"), QStringLiteral("a"));
  b.setModoHistorico(true);
  b.setCompetencia(&abril);
  b.addLeftJoin(QStringLiteral("cargos"), QStringLiteral("c"), QStringLiteral("c.codigo = a.id"));
  EXPECT_EQ(semNomes(b.getInstruction()),
            "select * from hist_funcionarios a left join hist_cargos c on c.codigo = a.id and c.hist_ano = "
            "2023 and c.hist_mes = 4 and c.hist_processo = any(:lista) where a.hist_ano = 2023 and "
            "a.hist_mes = 4 and a.hist_processo = any(:lista)");
  const db::Params processos = b.getValores();
  ASSERT_EQ(processos.size(), 2);
  EXPECT_EQ(processos.arrayAt(1), std::vector<rtl::Variant>{rtl::Variant(QStringLiteral("fol"))});

  TCompetencia maio;  // no snapshot rows: the live tables are read
  maio.setMesAno(5, 2023);
  TQueryBuilder semDados(QStringLiteral("funcionarios"), QStringLiteral("a"));
  semDados.setModoHistorico(true);
  semDados.setCompetencia(&maio);
  EXPECT_EQ(semDados.getInstruction(), "select * from funcionarios a");
}

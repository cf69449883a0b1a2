#include "ui/audit/uConsultaLog.h"

#include "fixtures/QStringPrinter.h"
#include "fixtures/TabelasLog.h"
#include "fixtures/TestDatabase.h"

#include <gtest/gtest.h>

using namespace kelpo;
using namespace kelpo::ui;

namespace {

class ConsultaLog : public ::testing::Test {
 protected:
  void SetUp() override { test::criarTabelasLog(c); }
  TFiltroLog periodo() const {
    TFiltroLog f;
    f.dataInicial = QDate(2024, 3, 1);
    f.dataFinal = QDate(2024, 3, 31);
    return f;
  }
  QString ids(const TPaginaLog& p) {
    QStringList out;
    for (const db::Row& r : p.ocorrencias.rows) out << r[0].toString();
    return out.join(',');
  }

  test::ScratchSchema schema;
  db::Connection& c = schema.connection();
};

}  // namespace

TEST_F(ConsultaLog, PagesOfAThousandNewestFirst) {
  c.Execute(QStringLiteral(
      "insert into log_ocorrencias (usuario, datahora, operacao) select 'ana', "
      "timestamp '2024-03-01 00:00' + g * interval '1 second', 'ALT' from generate_series(1, 2500) g;"
      "insert into log_ocorrencias (usuario, datahora) values ('fora', '2024-04-01 00:00'), ('fora', "
      "'2024-02-29 "
      "23:59:59')"));
  TPaginaLog p = consultarOcorrenciasLog(c, periodo(), 3);
  EXPECT_EQ(p.total, 2500);
  EXPECT_EQ(p.paginas, 3);
  EXPECT_EQ(p.pagina, 3);
  EXPECT_EQ(p.primeiro, 2001);
  EXPECT_EQ(p.ultimo, 2500);
  EXPECT_EQ(p.ocorrencias.rows.front()[0].toString(), "500");  // the oldest last
  EXPECT_TRUE(
      legendaPaginaLog(p, 0.2).contains(QStringLiteral("Página 3: exibindo 2.001/2.500 de 3 página(s) em")));
  EXPECT_TRUE(legendaPaginaLog(p, 0.2).endsWith(QStringLiteral("em menos de 1 segundo")));
  EXPECT_TRUE(legendaPaginaLog(p, 1.5).endsWith(QStringLiteral("em 1,500 segundo(s)")));
  EXPECT_TRUE(legendaPaginaLog(p, 1).startsWith(QString(23, ' ') + "Página"));
  EXPECT_EQ(consultarOcorrenciasLog(c, periodo(), 1).ocorrencias.rows.front()[0].toString(), "2500");

  TFiltroLog nada = periodo();
  nada.facetas["usuario"] = QStringList{"ninguem"};
  p = consultarOcorrenciasLog(c, nada, 1);
  EXPECT_EQ(p.pagina, 0);
  EXPECT_TRUE(legendaPaginaLog(p, 0).contains(QStringLiteral("Página 0: exibindo 0/0 de 0 página(s)")));
}

TEST_F(ConsultaLog, KeywordsMustAllOccurAndAreTakenLiterally) {
  c.Execute(QStringLiteral(
      "insert into log_ocorrencias (id, usuario, datahora, tabela, chave) values "
      "(1, 'Ana', '2024-03-05', 'pessoas', '10'), (2, 'Bia', '2024-03-05', 'pessoas', '11'),"
      "(3, 'Ana', '2024-03-05', 'eventos', '50%'), (4, 'Ana', '2024-03-05', 'eventos', '50x'),"
      "(5, 'Ana', '2024-03-05', 'a_b', '1'), (6, 'Ana', '2024-03-05', 'axb', '1');"
      "insert into log_detalhes (idlog, campo, valorantigo, valornovo) values "
      "(1, 'salario', '100', 'Gerente'), (1, 'cargo', 'x', 'GERENTE de vendas'), (2, 'salario', '1', '2')"));
  const auto achar = [&](const QString& palavras, QMap<QString, QStringList> facetas = {}) {
    TFiltroLog f = periodo();
    f.palavraChave = palavras;
    for (auto it = facetas.begin(); it != facetas.end(); ++it) f.facetas[it.key()] = it.value();
    return ids(consultarOcorrenciasLog(c, f, 1));
  };
  EXPECT_EQ(achar("ana;gerente"), "1");    // user in the entry, word in two of its lines: once
  EXPECT_EQ(achar(" SALARIO ; "), "2,1");  // a blank keyword is none
  EXPECT_EQ(achar("salario;bia"), "2");
  EXPECT_EQ(achar("50%"), "3");
  EXPECT_EQ(achar("a_b"), "5");
  EXPECT_EQ(achar("salario", {{"usuario", {"ANA"}}}), "1");  // facet codes ignore case
  EXPECT_EQ(achar("", {{"tabela", {"EVENTOS", "a_b"}}}), "5,4,3");
}

TEST_F(ConsultaLog, FacetsOfThePeriodUnderTheOtherLists) {
  c.Execute(QStringLiteral(
      "insert into log_ocorrencias (usuario, datahora, sistema, versao) values "
      "('ana', '2024-03-05', 'TORVIK.TORVIK', '1.0'), ('ana', '2024-03-06', 'TORVIK.TORVIK', '1.0'),"
      "('bia', '2024-03-05', 'FP', '2.0'), ('caio', '2024-05-05', 'FP', '3.0')"));
  TFiltroLog f = periodo();
  EXPECT_EQ(consultarFacetasLog(c, f).rows.size(), 2u);  // one row per combination
  f.facetas["usuario"] = QStringList{"bia"};
  const db::ResultSet soBia = consultarFacetasLog(c, f);
  ASSERT_EQ(soBia.rows.size(), 1u);
  EXPECT_EQ(soBia.rows[0][1].toString(), "FP");
  // the list clicked keeps all of its choices
  EXPECT_EQ(consultarFacetasLog(c, f, QStringLiteral("usuario")).rows.size(), 2u);
  EXPECT_EQ(descricaoSistemaLog(QStringLiteral("TORVIK.TORVIK")), "Torvik.Cad.Básicos");
  EXPECT_EQ(descricaoSistemaLog(QStringLiteral("FP")), "FP");
}

TEST(PalavraChaveRegistro, KeyThenValueUnlessHeld) {
  const struct {
    const char *chave, *valor, *texto;
  } casos[] = {{"123", "Maria", "123;Maria"}, {" 123 ", "a123b", "123;a123b"}, {"AB", "xab", "AB;xab"},
               {"Ana", "ana", "Ana"},         {"", " Maria ", "Maria"},        {" ", "", ""}};
  for (const auto& caso : casos)
    EXPECT_EQ(palavraChaveRegistro(caso.chave, caso.valor), caso.texto) << caso.chave << "/" << caso.valor;
  EXPECT_EQ(palavrasChaveLog(QStringLiteral("a; b ;;")), (QStringList{"a", "b"}));
}

// Imports of small files into the dependants' table.
#include "fixtures/LayoutsTeste.h"
#include "fixtures/QStringPrinter.h"
#include "formula/layouts/ProcessarLayouts.h"
#include "platform/rtl/DateTime.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>

namespace kelpo::formula {
namespace {

std::string erros(const TProcessarLayouts& run) {
  QStringList r;
  for (const auto& m : run.logErro.getErros()) r << m.texto;
  for (const auto& m : run.logErro.getAdvertencias()) r << m.texto;
  return r.join(" | ").toStdString();
}

using test::CampoTeste;

class RetornoLayoutTest : public ::testing::Test {
 protected:
  QString arquivo(const QByteArray& linhas) {
    const QString nome = dir.filePath(QStringLiteral("entrada.txt"));
    QFile f(nome);
    f.open(QIODevice::WriteOnly);
    f.write(linhas);
    return nome;
  }
  // Fixed width: person (1), name (2-6, mandatory), birth date DDMMAA (7-12).
  void layoutFixo(const QString& tipo = QStringLiteral("R"), const QString& condicao = {}) {
    banco.layout("0001", tipo, "F", "pessoas_dependentes");
    const int r = banco.registro("0001", 1, "M", "pessoas_dependentes", condicao);
    banco.campos(r, {{.formato = "N", .campo = "idpessoa", .descricao = "Pessoa", .tamanho = 1, .inicio = 1},
                     {.campo = "nome", .descricao = "Nome", .tamanho = 5, .inicio = 2, .obrigatorio = "1"},
                     {.formato = "D",
                      .campo = "datanascimento",
                      .descricao = "Nascimento",
                      .tamanho = 6,
                      .inicio = 7,
                      .mascara = "DDMMAA"}});
  }
  db::ResultSet dependentes() {
    return banco.c().Query(QStringLiteral(
        "select idpessoa, nome, datanascimento from pessoas_dependentes where id > 2 order by id"));
  }

  test::LayoutsTeste banco;
  QTemporaryDir dir;
};

TEST_F(RetornoLayoutTest, FixedWidthLinesBecomeRowsInBothModes) {
  layoutFixo();
  banco.c().Execute(QStringLiteral("alter table pessoas_dependentes alter column nome set not null"));
  for (const bool insert : {false, true}) {
    banco.c().Execute(QStringLiteral("delete from pessoas_dependentes where id > 2"));
    TProcessarLayouts run(QStringLiteral("0001"),
                          arquivo("1Luis 010299\r\n3Mara 150628\r\n1     010129\r\n"));
    run.usarSqlNaInclusao = insert;
    run.mostrarCriticas = false;
    EXPECT_TRUE(run.execute()) << erros(run);
    EXPECT_EQ(run.totalRegistrosGerados, 2) << insert << erros(run);
    const db::ResultSet rs = dependentes();
    ASSERT_EQ(rs.rows.size(), 2u) << insert;
    EXPECT_EQ(rs.rows[0][1].toString(), "Luis ");
    int a = 0, m = 0, d = 0;
    rtl::DecodeDate(rs.rows[0][2].toDateTime(), a, m, d);
    EXPECT_EQ(a, 1999);
    rtl::DecodeDate(rs.rows[1][2].toDateTime(), a, m, d);
    EXPECT_EQ(a, 2028);
    // The blank name passes the slice check but is never stored; in insert
    // mode it refuses the line, as the data set mode refuses the empty column.
    EXPECT_EQ(run.totalRegistrosRejeitados, 1) << insert;
    if (insert) {
      EXPECT_EQ(run.logErro.getErros().value(0).texto, "Campo obrigatório (nome) não informado - Linha: 3");
    }
  }
}

TEST_F(RetornoLayoutTest, ACallersTransactionStaysOpenAndUncommitted) {
  layoutFixo();
  banco.c().BeginTrans();
  TProcessarLayouts run(QStringLiteral("0001"), arquivo("1Luis 010299\r\n9Zeca 010299\r\n"));
  run.mostrarCriticas = false;
  EXPECT_TRUE(run.execute()) << erros(run);
  EXPECT_TRUE(banco.c().InTransaction());
  EXPECT_EQ(run.totalRegistrosGerados, 1) << erros(run);
  EXPECT_EQ(run.totalRegistrosRejeitados, 1);  // person 9 does not exist
  EXPECT_EQ(dependentes().rows.size(), 1u);
  banco.c().RollbackTrans();
  EXPECT_EQ(dependentes().rows.size(), 0u);
}

TEST_F(RetornoLayoutTest, DelimitedLinesConditionsAndOtherTypes) {
  // Any layout type but "E" imports; a record's condition picks its lines.
  banco.layout("0001", "X", "D", "pessoas_dependentes", ";");
  const int r = banco.registro("0001", 1, "M", "pessoas_dependentes",
                               "resultado := subTexto(registroAtual, 1, 1) = \"D\"");
  banco.campos(r, {{.tipo = "V", .descricao = "tipo"},
                   {.formato = "N", .campo = "idpessoa", .descricao = "Pessoa"},
                   {.campo = "nome", .descricao = "Nome"},
                   {.campo = "sexo", .descricao = "Sexo"}});
  // A byte-order mark is honoured; the short line leaves its last field empty.
  TProcessarLayouts run(QStringLiteral("0001"),
                        arquivo("\xEF\xBB\xBFH;cabecalho\r\nD;1;Jo\xC3\xA3o;M\r\nD;3;Ivo\r\n"));
  run.mostrarCriticas = false;
  EXPECT_TRUE(run.execute()) << erros(run);
  EXPECT_EQ(run.totalRegistrosGerados, 2) << run.totalRegistrosRejeitados << erros(run);
  const db::ResultSet rs =
      banco.c().Query(QStringLiteral("select nome, sexo from pessoas_dependentes where id > 2 order by id"));
  ASSERT_EQ(rs.rows.size(), 2u);
  EXPECT_EQ(rs.rows[0][0].toString(), "João");
  EXPECT_TRUE(rs.rows[1][1].isNull());
}

TEST_F(RetornoLayoutTest, AFailedPassIsRolledBackAndAnswersFalse) {
  layoutFixo(QStringLiteral("R"), QStringLiteral("resultado := funcaoquenaoexiste()"));
  TProcessarLayouts run(QStringLiteral("0001"), arquivo("1Luis 010299\r\n"));
  run.mostrarCriticas = false;
  EXPECT_FALSE(run.execute());
  EXPECT_FALSE(banco.c().InTransaction());
  EXPECT_EQ(dependentes().rows.size(), 0u);
  EXPECT_EQ(run.logErro.getErros().size(), 1);

  TProcessarLayouts semArquivo(QStringLiteral("0001"), dir.filePath(QStringLiteral("nada.txt")));
  semArquivo.mostrarCriticas = false;
  EXPECT_FALSE(semArquivo.execute());
}

}  // namespace
}  // namespace kelpo::formula

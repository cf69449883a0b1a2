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

TEST_F(RetornoLayoutTest, UniqueKeysRefuseDuplicatesExceptForTimeClockPunches) {
  banco.layout("0001", "R", "F", "competencias");
  banco.campos(banco.registro("0001", 1, "M", "competencias"),
               {{.formato = "N", .campo = "mes", .tamanho = 2, .inicio = 1},
                {.formato = "N", .campo = "ano", .tamanho = 4, .inicio = 3}});
  TProcessarLayouts competencias(QStringLiteral("0001"), arquivo("042024\r\n032024\r\n"));
  competencias.mostrarCriticas = false;
  EXPECT_TRUE(competencias.execute());
  EXPECT_EQ(competencias.totalRegistrosGerados, 1) << erros(competencias);
  EXPECT_EQ(competencias.logErro.getErros().value(0).texto,
            "Registro já existente na tabela (competencias) Linha: 2");

  test::criarTabelas(banco.c(), {"pt_batimentos"});
  banco.layout("0002", "R", "F", "pt_batimentos");
  banco.campos(banco.registro("0002", 1, "M", "pt_batimentos"),
               {{.campo = "numcracha", .descricao = "Crachá", .tamanho = 3, .inicio = 1},
                {.formato = "D", .campo = "databatimento", .tamanho = 8, .inicio = 4, .mascara = "DDMMAAAA"},
                {.formato = "H", .campo = "horabatimento", .tamanho = 4, .inicio = 12, .mascara = "HHMM"}});
  TProcessarLayouts batimentos(QStringLiteral("0002"), arquivo("001050320240930\r\n001050320240930\r\n"));
  batimentos.mostrarCriticas = false;
  EXPECT_TRUE(batimentos.execute());
  EXPECT_EQ(batimentos.totalRegistrosGerados, 2) << erros(batimentos);
  const db::ResultSet rs =
      banco.c().Query(QStringLiteral("select to_char(horabatimento, 'HH24:MI') from pt_batimentos"));
  ASSERT_EQ(rs.rows.size(), 2u);
  EXPECT_EQ(rs.rows.at(0).at(0).toString(), "09:30");
}

}  // namespace
}  // namespace kelpo::formula

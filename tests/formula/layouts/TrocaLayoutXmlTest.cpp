// Layouts copied through the XML exchange file.
#include "fixtures/LayoutsTeste.h"
#include "fixtures/QStringPrinter.h"
#include "formula/layouts/TrocaLayoutXml.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>

namespace kelpo::formula {
namespace {

class TrocaLayoutXmlTest : public ::testing::Test {
 protected:
  QString arquivo() const { return dir.filePath(QStringLiteral("layout.xml")); }
  QString conteudo() const {
    QFile f(arquivo());
    f.open(QIODevice::ReadOnly);
    return QString::fromUtf8(f.readAll());
  }
  void escrever(const QByteArray& xml) {
    QFile f(arquivo());
    f.open(QIODevice::WriteOnly);
    f.write(xml);
  }
  db::ResultSet consulta(const QString& sql) { return banco.c().Query(sql); }

  test::LayoutsTeste banco;
  QTemporaryDir dir;
};

TEST_F(TrocaLayoutXmlTest, ALayoutWithoutRecordsTravelsWithAnEmptyRecordList) {
  banco.layout("0001", "E", "F");
  TExportaLayout(QStringLiteral("0001")).execute(arquivo());
  const QString xml = conteudo();
  EXPECT_TRUE(
      xml.contains(QStringLiteral("<layout versao=\"1.0.2\" codigo=\"0001\" nome=\"Layout 0001\" tipo=\"E\" "
                                  "tipocampo=\"F\" processarheadersemdetalhe=\"0\">")))
      << xml.toStdString();
  EXPECT_TRUE(xml.contains(QStringLiteral("<registros/>")));
  EXPECT_EQ(TImportarLayout().execute(arquivo()), "0002");
  EXPECT_EQ(banco.interacao.mensagens().last(),
            "Importação do layout concluída com sucesso!\rImportado para o código: 0002");
  EXPECT_TRUE(consulta("select tabela from layouts where codigo = '0002'").rows.at(0).at(0).isNull());
}

TEST_F(TrocaLayoutXmlTest, RecordsFieldsAndTheirReferencesSurviveTheRoundTrip) {
  banco.layout("0001", "E", "F", "pessoas");
  banco.c().Execute(QStringLiteral("update layouts set idfiltro = 77 where codigo = '0001'"));
  const int cabecalho = banco.registro("0001", 1, "G", "pessoas", "A\r\n\r\nB");
  const int detalhe = banco.registro("0001", 2, "M", "pessoas_dependentes", {}, cabecalho);
  banco.quebra(detalhe, "idPessoa", "id");
  banco.ordem(detalhe, 1, "nome", "D");
  // The header counts the detail's lines: a reference to a later record.
  banco.campos(cabecalho,
               {{.tipo = "T", .tamanho = 3, .tipoTotalizador = "R", .idRegistroTotalizar = detalhe}});
  TExportaLayout(QStringLiteral("0001")).execute(arquivo());
  const QString xml = conteudo();
  EXPECT_TRUE(xml.contains(QStringLiteral("<line>A</line>\n")));
  EXPECT_TRUE(xml.contains(QStringLiteral("<line>\n</line>")));
  EXPECT_TRUE(xml.contains(QStringLiteral("<line>\nB</line>")));

  ASSERT_EQ(TImportarLayout().execute(arquivo()), "0002")
      << banco.interacao.mensagens().join(" | ").toStdString();
  const db::ResultSet registros = consulta(
      "select id, quebra_idregistro, formula from layouts_registros where codlayout = '0002' order by ordem");
  ASSERT_EQ(registros.rows.size(), 2u);
  const int64_t novoCabecalho = registros.rows[0][0].toInt64(), novoDetalhe = registros.rows[1][0].toInt64();
  EXPECT_NE(novoCabecalho, cabecalho);
  EXPECT_EQ(registros.rows[1][1].toInt64(), novoCabecalho);
  EXPECT_EQ(registros.rows[0][2].toString(), "A\r\n\r\n\nB\r\n");  // the blank line reads back empty
  EXPECT_EQ(consulta(QStringLiteral("select idregistrototalizar from layouts_campos where idregistro = %1")
                         .arg(novoCabecalho))
                .rows.at(0)
                .at(0)
                .toInt64(),
            novoDetalhe);
  EXPECT_EQ(consulta(QStringLiteral(
                         "select campo, tipoordenacao from layouts_registros_ordem where idregistro = %1")
                         .arg(novoDetalhe))
                .rows.at(0)
                .at(1)
                .toString(),
            "D");
  EXPECT_EQ(consulta("select idfiltro from layouts where codigo = '0002'").rows.at(0).at(0).toInt64(), 77);
}

TEST_F(TrocaLayoutXmlTest, WrongVersionsAreRefusedAndNothingIsStored) {
  for (const QByteArray& xml :
       {QByteArray("<kelpo><layout versao=\"1.0.1\" codigo=\"0001\"><registros/></layout></kelpo>"),
        QByteArray("<kelpo><layout codigo=\"0001\"/></kelpo>"),
        QByteArray("<outro><layout versao=\"1.0.2\"/></outro>")}) {
    escrever(xml);
    EXPECT_EQ(TImportarLayout().execute(arquivo()), "");
    EXPECT_EQ(banco.interacao.mensagens().last(),
              "Erro na importação do arquivo!\rLayout na versão incorreta!");
  }
  // A failure after the layout row was stored leaves nothing behind.
  escrever(
      "<kelpo><layout versao=\"1.0.2\" codigo=\"0001\" nome=\"x\" tipo=\"E\" tipocampo=\"F\" "
      "processarheadersemdetalhe=\"0\"><registros><registro id=\"1\" "
      "ordem=\"abc\"/></registros></layout></kelpo>");
  EXPECT_EQ(TImportarLayout().execute(arquivo()), "");
  EXPECT_EQ(consulta("select count(*) from layouts").rows.at(0).at(0).toInt64(), 0);
}

TEST_F(TrocaLayoutXmlTest, ImportedCodesTakeTheFirstFreeNumber) {
  struct Caso {
    std::vector<const char*> existentes;
    QString doArquivo, esperado;
  };
  const Caso casos[] = {
      {{"0001", "0002", "0004"}, "0002", "0003"},
      {{"0001", "0002"}, "0001", "0003"},
      {{"0005"}, "0005", "0001"},
      {{"0001"}, "0007", "0007"},
  };
  for (const Caso& c : casos) {
    banco.c().Execute(QStringLiteral("delete from layouts"));
    for (const char* codigo : c.existentes) banco.layout(QString::fromLatin1(codigo), "E", "F");
    EXPECT_EQ(ProximoCodigoValido(c.doArquivo), c.esperado) << c.doArquivo;
  }
}

}  // namespace
}  // namespace kelpo::formula

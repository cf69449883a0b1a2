// The Excel 2.x writer, checked byte by byte on real files.
#include "fixtures/DicionarioTeste.h"
#include "fixtures/ReportFixtures.h"
#include "platform/db/MemDataSet.h"
#include "platform/rtl/DateTime.h"
#include "ui/export/uExcelExport.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <cstring>

using namespace kelpo;
using rtl::TFieldType;
using rtl::Variant;

namespace {

QByteArray rec(uint16_t tipo, const QByteArray& dados) {
  QByteArray r(4, '\0');
  qToLittleEndian(tipo, r.data());
  qToLittleEndian(uint16_t(dados.size()), r.data() + 2);
  return r + dados;
}
QByteArray le16(uint16_t v) {
  QByteArray b(2, '\0');
  qToLittleEndian(v, b.data());
  return b;
}
QByteArray numero(uint16_t row, uint16_t col, char formato, double v) {
  QByteArray d =
      le16(row) + le16(col) + QByteArray("\x00", 1) + QByteArray(1, formato) + QByteArray("\x00", 1);
  QByteArray b(8, '\0');
  qToLittleEndian(v, b.data());
  return rec(0x0003, d + b);
}
QByteArray rotulo(uint16_t row, uint16_t col, const QByteArray& atributos, const QByteArray& texto) {
  return rec(0x0004, le16(row) + le16(col) + atributos + QByteArray(1, char(texto.size())) + texto);
}
const QByteArray kInicio = rec(0x0009, le16(0) + le16(0x10)) + rec(0x0000, QByteArray(8, '\0'));
const QByteArray kFim = rec(0x000A, {});

QByteArray ler(const QString& path) {
  QFile f(path);
  EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
  return f.readAll();
}

class ExcelExport : public ::testing::Test {
 protected:
  QTemporaryDir dir;
};

TEST_F(ExcelExport, TypedLineWritesNumbersDatesAndTexts) {
  const QString arquivo = dir.filePath("dados.txt");
  {
    ui::TExportToExcel x(arquivo, true);
    EXPECT_EQ(x.fileName(), dir.filePath("dados.xls"));
    ASSERT_TRUE(x.configure());
    x.addDadosColumn(5, Variant(7), TFieldType::ftInteger);
    x.addDadosColumn(9, Variant(QStringLiteral("abc")), TFieldType::ftString);
    x.addDadosColumn(1, Variant(rtl::EncodeDate(2024, 1, 1)), TFieldType::ftDate);
    EXPECT_TRUE(x.whiteLine());
    x.putLine();
    // A cell of a type outside the table leaves its column empty.
    x.addDadosColumn(0, Variant(QByteArray("x")), TFieldType::ftBlob);
    x.addDadosColumn(1, Variant(2.5), TFieldType::ftCurrency);
    x.addDadosColumn(2, Variant(QString(300, u'é')), TFieldType::ftString);
    EXPECT_TRUE(x.whiteLine());
    x.setCellWidth(3, 10, TFieldType::ftDate);
    x.setCellWidth(3, 8, TFieldType::ftDate);
  }
  const QByteArray largura = rec(0x0024, QByteArray("\x03\x03", 2) + le16(11 * 256 + 1050));
  const QByteArray esperado =
      kInicio + numero(0, 0, char(0x81), 7.0) + rotulo(0, 1, QByteArray(3, '\0'), "abc") +
      numero(0, 2, char(0x84), 45292.0) + numero(1, 1, char(0x82), 2.5) +
      rotulo(1, 2, QByteArray(3, '\0'), QByteArray(255, '\xE9')) + largura + largura + kFim;
  EXPECT_EQ(ler(dir.filePath("dados.xls")).toHex(), esperado.toHex());
  EXPECT_FALSE(QFile::exists(arquivo));
}

TEST_F(ExcelExport, DatasetWithHeaderWritesTextCells) {
  auto ds = report::test::memData(
      {{"nome", Variant::Type::String}, {"qtd", Variant::Type::Integer}, {"data", Variant::Type::DateTime}},
      {{QStringLiteral("Ana"), 3, Variant(rtl::EncodeDate(2024, 3, 5))},
       {QStringLiteral("Bia"), 4, Variant()}});
  {
    ui::TExportToExcel x(dir.filePath("ds.xls"), true);
    ASSERT_TRUE(x.configure());
    x.setTotalCellLine(ds->FieldCount());
    EXPECT_TRUE(x.ExportDataSet(*ds, true));
  }
  const QByteArray texto(3, '\0');
  const QByteArray cab("\x00\x40\xF8", 3);
  const auto largura = [](uint8_t col, uint16_t w) {
    return rec(0x0024, QByteArray(1, char(col)) + QByteArray(1, char(col)) + le16(w));
  };
  const QByteArray esperado =
      kInicio + largura(0, 21 * 256) + largura(1, 12 * 256) + largura(2, 19 * 256 + 2000) +
      rotulo(0, 0, cab, "nome") + rotulo(0, 1, cab, "qtd") + rotulo(0, 2, cab, "data") +
      rotulo(1, 0, texto, "Ana") + rotulo(1, 1, texto, "3") + rotulo(1, 2, texto, "05/03/2024") +
      rotulo(2, 0, texto, "Bia") + rotulo(2, 1, texto, "4") + rotulo(2, 2, texto, "") + kFim;
  EXPECT_EQ(ler(dir.filePath("ds.xls")).toHex(), esperado.toHex());
}

TEST_F(ExcelExport, AValueThatDoesNotConvertStopsTheLine) {
  {
    ui::TExportToExcel x(dir.filePath("falha.xls"), true);
    ASSERT_TRUE(x.configure());
    x.addDadosColumn(0, Variant(QStringLiteral("ok")), TFieldType::ftString);
    x.addDadosColumn(1, Variant(QStringLiteral("abc")), TFieldType::ftInteger);
    x.addDadosColumn(2, Variant(QStringLiteral("depois")), TFieldType::ftString);
    EXPECT_FALSE(x.whiteLine());
    EXPECT_TRUE(x.whiteLine());  // the buffer was emptied
  }
  EXPECT_EQ(ler(dir.filePath("falha.xls")).toHex(),
            (kInicio + rotulo(0, 0, QByteArray(3, '\0'), "ok") + kFim).toHex());
}

TEST_F(ExcelExport, FileThatCannotBeCreatedIsRefused) {
  test::InteracaoTeste interacao;
  core::TContexto ctx;
  ctx.interacao = &interacao;
  const core::TContextoScope escopo(ctx);
  ui::TExportToExcel x(dir.filePath("nao/existe/dados.xls"), true);
  EXPECT_FALSE(x.configure());
  ASSERT_EQ(interacao.mensagens.size(), 1);
  EXPECT_TRUE(interacao.mensagens[0].startsWith("Houve problemas na criação do arquivoArquivo "));
  EXPECT_TRUE(
      interacao.mensagens[0].endsWith("dados.xls!\r\rVerifique o caminho ou nome do arquivo informado."));
}

}  // namespace

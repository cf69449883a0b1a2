#include "platform/files/DbfTable.h"

#include "fixtures/QStringPrinter.h"
#include "platform/rtl/DateTime.h"

#include <gtest/gtest.h>
#include <QTemporaryDir>
#include <QtEndian>

namespace kelpo::files {
namespace {

using rtl::Variant;

DbfTable pessoas() {
  DbfTable t;
  t.fields = {{"NOME", 'C', 12},    {"SALARIO", 'N', 10, 2}, {"DEPEND", 'N', 3},
              {"ADMISSAO", 'D', 8}, {"ATIVO", 'L', 1},       {"OBS", 'M', 10}};
  t.lastUpdate = QDate(2024, 3, 5);
  t.records = {
      {false,
       {QString::fromUtf8("Ação Ltda"), 1234.5, 2, rtl::EncodeDate(2020, 2, 29), true,
        QString::fromUtf8("Primeira linha\r\nsegunda com ç")}},
      {true, {"Bruno", 0.0, 0, Variant(), false, Variant()}},
      {false, {Variant(), Variant(), Variant(), Variant(), Variant(), QString(700, u'x')}},
  };
  return t;
}

TEST(DbfTable, WhatTheLayerWritesReadsBackFieldByField) {
  QTemporaryDir dir;
  const QString path = dir.filePath("pessoas.dbf");
  WriteDbfFile(path, pessoas());
  const DbfTable back = ReadDbfFile(path);
  const DbfTable expected = pessoas();
  ASSERT_EQ(back.fields.size(), expected.fields.size());
  for (size_t i = 0; i < expected.fields.size(); ++i) {
    EXPECT_EQ(back.fields[i].name, expected.fields[i].name);
    EXPECT_EQ(back.fields[i].type, expected.fields[i].type);
    EXPECT_EQ(back.fields[i].length, expected.fields[i].length);
    EXPECT_EQ(back.fields[i].decimals, expected.fields[i].decimals);
  }
  EXPECT_EQ(back.lastUpdate, QDate(2024, 3, 5));
  EXPECT_EQ(back.codePage, 0x03);
  ASSERT_EQ(back.records.size(), 3u);
  const auto& r = back.records;
  EXPECT_FALSE(r[0].deleted);
  EXPECT_TRUE(r[1].deleted);
  EXPECT_EQ(r[0].values[0].toString(), QString::fromUtf8("Ação Ltda"));
  EXPECT_DOUBLE_EQ(r[0].values[1].toDouble(), 1234.5);
  EXPECT_EQ(r[0].values[2].toInt64(), 2);
  EXPECT_EQ(r[0].values[3].toDateTime(), rtl::EncodeDate(2020, 2, 29));
  EXPECT_TRUE(r[0].values[4].toBool());
  EXPECT_EQ(r[0].values[5].toString(), QString::fromUtf8("Primeira linha\r\nsegunda com ç"));
  EXPECT_EQ(r[1].values[0].toString(), "Bruno");
  EXPECT_FALSE(r[1].values[4].toBool());
  for (int f = 0; f < 5; ++f) EXPECT_TRUE(r[2].values[size_t(f)].isNull()) << f;
  EXPECT_EQ(r[2].values[5].toString(), QString(700, u'x'));  // a memo over two blocks

  // The header as dBase lays it out.
  const DbfBytes bytes = WriteDbf(pessoas());
  const QByteArray& b = bytes.dbf;
  EXPECT_EQ(quint8(b[0]), 0x83);  // dBase III with memo
  EXPECT_EQ(b.mid(1, 3), QByteArray("\x7C\x03\x05", 3));
  EXPECT_EQ(qFromLittleEndian<quint32>(b.constData() + 4), 3u);
  EXPECT_EQ(qFromLittleEndian<quint16>(b.constData() + 8), 32 * 7 + 1);
  EXPECT_EQ(qFromLittleEndian<quint16>(b.constData() + 10), 1 + 12 + 10 + 3 + 8 + 1 + 10);
  EXPECT_EQ(quint8(b[29]), 0x03);
  EXPECT_EQ(b.mid(64, 18), QByteArray("SALARIO\0\0\0\0N\0\0\0\0\x0A\x02", 18));
  EXPECT_EQ(b[32 * 7], '\x0D');
  EXPECT_EQ(b.mid(32 * 7 + 1, 1 + 12), QByteArray(" A\xE7\xE3o Ltda   "));
  EXPECT_EQ(b.mid(32 * 7 + 14, 10), QByteArray("   1234.50"));
  EXPECT_TRUE(b.endsWith('\x1A'));
  EXPECT_EQ(qFromLittleEndian<quint32>(bytes.memo.constData()), quint32(bytes.memo.size() / 512));

  DbfTable tooWide = pessoas();
  tooWide.records[0].values[2] = 12345;
  EXPECT_THROW(WriteDbf(tooWide), EDbfError);
}

// dBase IV, made by hand: two fields, one record deleted, a memo in a block with its header.
QByteArray handMade() {
  QByteArray b(32, '\0');
  b[0] = char(0x8B);
  b[1] = 99;
  b[2] = 12;
  b[3] = 31;
  qToLittleEndian<quint32>(2, b.data() + 4);
  qToLittleEndian<quint16>(32 * 3 + 1, b.data() + 8);
  qToLittleEndian<quint16>(1 + 8 + 10, b.data() + 10);
  b[29] = char(0x57);
  QByteArray nome("NOME\0\0\0\0\0\0\0C\0\0\0\0\x08\0", 18);
  QByteArray obs("OBS\0\0\0\0\0\0\0\0M\0\0\0\0\x0A\0", 18);
  b += nome + QByteArray(14, '\0') + obs + QByteArray(14, '\0') + '\x0D';
  b += QByteArray(" Jos\xE9    ", 9) + QByteArray("         1");
  b += QByteArray("*Apagado ", 9) + QByteArray(10, ' ');
  return b + '\x1A';
}

QByteArray handMadeMemo() {
  QByteArray m(512, '\0');
  qToLittleEndian<quint16>(512, m.data() + 20);
  m += QByteArray("\xFF\xFF\x08\x00", 4) + QByteArray("\x0D\0\0\0", 4) + "nota\xE7";
  return m;
}

TEST(DbfTable, ADBaseFourFileMadeByHandReads) {
  const DbfTable t = ReadDbf(handMade(), handMadeMemo());
  EXPECT_EQ(t.lastUpdate, QDate(1999, 12, 31));
  EXPECT_EQ(t.codePage, 0x57);
  ASSERT_EQ(t.records.size(), 2u);
  EXPECT_EQ(t.records[0].values[0].toString(), QString::fromUtf8("José"));
  EXPECT_EQ(t.records[0].values[1].toString(), QString::fromUtf8("notaç"));
  EXPECT_TRUE(t.records[1].deleted);
  EXPECT_EQ(t.records[1].values[0].toString(), "Apagado");
  EXPECT_TRUE(t.records[1].values[1].isNull());
  EXPECT_EQ(t.fieldIndex("obs"), 1);
}

TEST(DbfTable, DamagedFilesAreRefusedClearly) {
  const QByteArray good = handMade();
  struct Case {
    const char* name;
    QByteArray dbf;
    QByteArray memo;
    const char* message;
  };
  QByteArray wrongLength = good;
  wrongLength[10] = 20;
  QByteArray headerPastEnd = good;
  qToLittleEndian<quint16>(4000, headerPastEnd.data() + 8);
  QByteArray badType = good;
  badType[32 + 11] = 'X';
  QByteArray manyRecords = good;
  qToLittleEndian<quint32>(0xFFFFFFFF, manyRecords.data() + 4);
  const Case cases[] = {
      {"empty", {}, {}, "menor que o cabeçalho"},
      {"truncated", good.left(good.size() - 12), handMadeMemo(), "truncado"},
      {"record length", wrongLength, {}, "somam 19 bytes"},
      {"header past the end", headerPastEnd, {}, "fora do arquivo"},
      {"unknown type", badType, {}, "não suportado"},
      {"records past the end", manyRecords, {}, "truncado"},
      {"memo missing", good, {}, "além do fim"},
      {"memo cut", good, handMadeMemo().left(520), "passa do fim"},
      {"garbage", QByteArray(600, '\x8B'), {}, "inválido"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      ReadDbf(c.dbf, c.memo);
      FAIL() << "read";
    } catch (const EDbfError& e) {
      EXPECT_TRUE(e.Message().contains(QString::fromUtf8(c.message))) << e.Message().toStdString();
    }
  }
}

}  // namespace
}  // namespace kelpo::files

#include "core/util/Arquivo.h"
#include "core/util/PutDataSet.h"
#include "platform/db/MemDataSet.h"
#include "platform/rtl/Exception.h"

#include "fixtures/QStringPrinter.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>

using namespace kelpo::core;
using kelpo::rtl::Variant;

namespace {

QByteArray conteudo(const QString& path) {
  QFile f(path);
  f.open(QIODevice::ReadOnly);
  return f.readAll();
}

}  // namespace

TEST(Arquivo, WritesWindows1252WithCrlf) {
  QTemporaryDir dir;
  const QString path = dir.filePath(u"sefip.re"_qs);
  {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("old content that must go");
  }
  {
    TArquivo arquivo(path);
    arquivo.add(u"00"_qs, false);
    arquivo.add(u"São"_qs);
    kelpo::rtl::TStringList linhas;
    linhas.Add(u"ação"_qs);
    linhas.Add(u"€"_qs);
    arquivo.addStrings(linhas);
    EXPECT_EQ(arquivo.count(), 2);
  }
  EXPECT_EQ(conteudo(path), QByteArray("00S\xE3o\r\na\xE7\xE3o\r\n\x80\r\n"));
  EXPECT_THROW(TArquivo(dir.filePath(u"nao/existe/x.txt"_qs)), kelpo::rtl::EInOutError);
}

TEST(PutDataSet, CopiesStructureRowsAndCallbacks) {
  kelpo::db::MemDataSet origem;
  origem.AddField(u"id"_qs, Variant::Type::Integer);
  origem.AddField(u"nome"_qs, Variant::Type::String, 20);
  origem.CreateDataSet();
  for (int i = 1; i <= 3; ++i) {
    origem.Append();
    origem.FieldByName(u"id"_qs).SetAsInteger(i);
    origem.FieldByName(u"nome"_qs).SetAsString(u"n"_qs + QString::number(i));
    origem.Post();
  }
  origem.SetRecNo(2);

  kelpo::db::MemDataSet destino;
  destino.AddField(u"antigo"_qs, Variant::Type::String, 5);
  PutDataSet(
      destino, origem, [](const kelpo::db::DataSet& o) { return o.FieldByName(u"id"_qs).AsInteger() != 2; },
      [](kelpo::db::MemDataSet& d, const kelpo::db::DataSet& o) {
        d.FieldByName(u"extra"_qs).SetAsString(o.FieldByName(u"nome"_qs).AsString().toUpper());
      },
      [](kelpo::db::MemDataSet& d) { d.AddField(u"extra"_qs, Variant::Type::String, 20); });

  EXPECT_EQ(origem.RecNo(), 2);  // the source keeps its row
  EXPECT_EQ(destino.FindField(u"antigo"_qs), nullptr);
  ASSERT_EQ(destino.RecordCount(), 2);
  EXPECT_EQ(destino.RecNo(), 1);
  EXPECT_EQ(destino.FieldByName(u"nome"_qs).AsString(), u"n1");
  destino.Next();
  EXPECT_EQ(destino.FieldByName(u"id"_qs).AsInteger(), 3);
  EXPECT_EQ(destino.FieldByName(u"extra"_qs).AsString(), u"N3");

  PutDataSet(destino, origem);  // no callbacks: every row
  EXPECT_EQ(destino.RecordCount(), 3);
}

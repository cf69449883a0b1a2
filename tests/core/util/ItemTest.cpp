#include "core/util/Item.h"
#include "core/util/WrapperClasses.h"
#include "core/util/uApiCommonsPuts.h"
#include "platform/db/MemDataSet.h"

#include "fixtures/QStringPrinter.h"

#include <gtest/gtest.h>

using namespace kelpo::core;
using kelpo::rtl::TStringList;

namespace {

std::shared_ptr<TItemBase> item(const char16_t* codigo, const char16_t* nome) {
  return std::make_shared<TItem>(QString::fromUtf16(codigo), QString::fromUtf16(nome));
}

}  // namespace

TEST(Items, LookupsByIndexCodeAndName) {
  TStringList list;
  list.AddObject(u"Janeiro"_qs, item(u"01", u"Janeiro"));
  list.Add(u"sem item"_qs);
  list.AddObject(u"Maio"_qs, item(u"05", u"Maio"));
  for (int i : {-1, 1, 3}) {
    EXPECT_EQ(getCodigo(i, &list), u"");
    EXPECT_EQ(getDescricao(i, &list), u"");
  }
  EXPECT_EQ(getCodigo(2, &list), u"05");
  EXPECT_EQ(getIndice(u" 05 "_qs, &list), 2);  // both sides trimmed
  EXPECT_EQ(getIndice(u"99"_qs, &list), -1);
  EXPECT_EQ(getDescricao(u"01"_qs, &list), u"Janeiro");
  EXPECT_EQ(getDescricao(u"01"_qs, nullptr), u"");
  EXPECT_EQ(getCodigo(u"Maio"_qs, &list), u"05");
  EXPECT_EQ(getCodigo(u"Maio "_qs, &list), u"");  // names compare exactly

  TStringList ids;
  ids.AddObject(u"a"_qs, std::make_shared<TIntegerWrapper>(10));
  ids.AddObject(u"b"_qs, std::make_shared<TIntegerWrapper>(20));
  EXPECT_EQ(getIndiceIntegerWrapper(20, &ids), 1);
  EXPECT_EQ(getIndiceIntegerWrapper(30, &ids), 0);
}

TEST(Items, SetValorWritesTheChosenCode) {
  TStringList list;
  list.AddObject(u"Ativo"_qs, item(u"A", u"Ativo"));
  kelpo::db::MemDataSet ds;
  ds.AddField(u"situacao"_qs, kelpo::rtl::Variant::Type::String, 1);
  ds.CreateDataSet();
  ds.Append();
  setValor(ds, u"situacao"_qs, 0, list);
  EXPECT_EQ(ds.FieldByName(u"situacao"_qs).AsString(), u"A");
  setValor(ds, u"situacao"_qs, -1, list);
  EXPECT_TRUE(ds.FieldByName(u"situacao"_qs).IsNull());
  setValor(ds, u"situacao"_qs, -1, list);  // already null: stays so
  EXPECT_TRUE(ds.FieldByName(u"situacao"_qs).IsNull());
}

TEST(Items, AsyncProcessValueLists) {
  TStringList status;
  PutStatusProcAsync(status);
  ASSERT_EQ(status.Count(), 6);
  EXPECT_EQ(status[5], u"5");
  EXPECT_EQ(getCodigo(3, &status), u"3");
  EXPECT_EQ(getDescricao(3, &status), u"psFinished");
  TStringList reinicio;
  PutReinicioProcAsync(reinicio);
  EXPECT_EQ(reinicio[0], u"Não permite reinício");
  EXPECT_EQ(getCodigo(u"Permite reinício"_qs, &reinicio), u"1");
}

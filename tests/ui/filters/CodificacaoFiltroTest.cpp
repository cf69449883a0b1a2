#include "ui/filters/CodificacaoFiltro.h"

#include "platform/db/MemDataSet.h"
#include "platform/rtl/Exception.h"

#include <gtest/gtest.h>

namespace kelpo::ui {
namespace {

class CodificacaoFiltro : public ::testing::Test {
 protected:
  void SetUp() override {
    ds.AddField(QStringLiteral("empresa"), rtl::Variant::Type::String, 4);
    ds.AddField(QStringLiteral("id"), rtl::Variant::Type::Integer);
    ds.AddField(QStringLiteral("marcado"), rtl::Variant::Type::String, 1);
    ds.CreateDataSet();
    for (int i = 1; i <= 3; ++i) linha(QStringLiteral("01"), i, i == 2 ? QStringLiteral("S") : QString());
  }
  void linha(const QString& empresa, int id, const QString& marcado) {
    ds.Append();
    ds.FieldByName(QStringLiteral("empresa")).SetAsString(empresa);
    ds.FieldByName(QStringLiteral("id")).SetAsInteger(id);
    if (!marcado.isEmpty()) ds.FieldByName(QStringLiteral("marcado")).SetAsString(marcado);
    ds.Post();
  }
  QStringList marcados() {
    QStringList r;
    for (ds.First(); !ds.Eof(); ds.Next()) r << ds.FieldByName(QStringLiteral("marcado")).AsString();
    return r;
  }
  db::MemDataSet ds;
  const QString chave = QStringLiteral("marcado");
  const QStringList chaves{QStringLiteral("empresa"), QStringLiteral("id")};
};

TEST_F(CodificacaoFiltro, KeyedRowsRoundTripAndOnlyTheNamedRowsChange) {
  ds.SetRecNo(3);
  const QString texto = codificarDataSet(ds, chave, chaves);
  EXPECT_EQ(texto, "<s>01<s>2<sv>S<fvc>");
  EXPECT_EQ(ds.RecNo(), 3);  // the current row is kept

  decodificarDataSet(ds, chave, chaves, QStringLiteral("<S>01;3<SV>N<FVC><s>09<s>1<sv>X<fvc>"));
  EXPECT_EQ(marcados(), (QStringList{"", "S", "N"}));  // 09/1 is not there
}

TEST_F(CodificacaoFiltro, PositionalValuesFillTheRowsInOrder) {
  EXPECT_EQ(codificarDataSet(ds, chave, {}), "<s><s>S<s>");
  decodificarDataSet(ds, chave, {}, QStringLiteral("<s>A<s><s>C"));
  EXPECT_EQ(marcados(), (QStringList{"A", "", "C"}));
  EXPECT_THROW(decodificarDataSet(ds, chave, {}, QStringLiteral("<s>B")), rtl::EConvertError);
  EXPECT_EQ(marcados().front(), "B");  // the rows that had values were set
}

TEST_F(CodificacaoFiltro, WholeRowsAreAppendedBack) {
  const QString texto = codificarDataSet(ds, {}, {});
  EXPECT_TRUE(texto.startsWith("<s>empresa<sv>01<s>id<sv>1<s>marcado<sv>(Novo)<s>empresa"));
  db::MemDataSet copia;
  copia.CopyStructure(ds);
  copia.CreateDataSet();
  decodificarDataSet(copia, {}, {}, texto);
  ASSERT_EQ(copia.RecordCount(), 3);
  copia.SetRecNo(2);
  EXPECT_EQ(copia.FieldByName(QStringLiteral("marcado")).AsString(), "S");
  copia.First();
  EXPECT_TRUE(copia.FieldByName(QStringLiteral("marcado")).IsNull());
  EXPECT_ANY_THROW(decodificarDataSet(copia, {}, {}, QStringLiteral("<s>inexistente<sv>1")));
}

}  // namespace
}  // namespace kelpo::ui

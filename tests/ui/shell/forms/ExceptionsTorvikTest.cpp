#include "core/base/Contexto.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/MemDataSet.h"
#include "platform/widgets/DBEdit.h"
#include "platform/widgets/DataSource.h"
#include "ui/shell/forms/ExceptionsTorvik.h"

#include "fixtures/QStringPrinter.h"

#include <gtest/gtest.h>

using namespace kelpo;
using namespace kelpo::ui::shell;

namespace {

class ConvertErrorFilho : public rtl::EConvertError {
 public:
  using rtl::EConvertError::EConvertError;
};

}  // namespace

TEST(ApplicationException, ShortMessagesAndSilentBlanks) {
  core::TInteracaoSemTela interacao;
  core::TContexto ctx;
  ctx.interacao = &interacao;
  const core::TContextoScope escopo(ctx);

  db::MemDataSet ds;
  ds.AddField(u"admissao"_qs, rtl::Variant::Type::DateTime);
  ds.AddField(u"salario"_qs, rtl::Variant::Type::Currency);
  ds.CreateDataSet();
  ds.Append();
  ds.FieldByName(u"admissao"_qs).SetValue(rtl::Variant(rtl::TDateTime(45000.0)));
  widgets::DataSource fonte(&ds);

  // a date edit left blank empties its field without a word
  widgets::DBDateEdit data;
  data.SetDataSource(&fonte);
  data.SetDataField(u"admissao"_qs);
  data.SetText(QString());
  EXPECT_TRUE(ApplicationException(&data, EDBEditError(u"máscara"_qs)));
  EXPECT_TRUE(ds.FieldByName(u"admissao"_qs).IsNull());
  EXPECT_EQ(interacao.mensagens(), QStringList());

  // money typed with thousands dots
  widgets::DBNumberEdit salario;
  salario.SetDataSource(&fonte);
  salario.SetDataField(u"salario"_qs);
  salario.setText(u"1.234,56"_qs);
  EXPECT_TRUE(
      ApplicationException(&salario, db::EDatabaseError(u"recusado"_qs, db::EDatabaseError::Kind::Usage)));
  EXPECT_EQ(ds.FieldByName(u"salario"_qs).AsString(), "1234,56");
  salario.setText(u"abc"_qs);
  EXPECT_TRUE(
      ApplicationException(&salario, db::EDatabaseError(u"recusado"_qs, db::EDatabaseError::Kind::Usage)));
  EXPECT_TRUE(ds.FieldByName(u"salario"_qs).IsNull());

  EXPECT_TRUE(ApplicationException(nullptr, rtl::EConvertError(u"'31/02/2026' is not a valid date"_qs)));
  EXPECT_TRUE(ApplicationException(nullptr, rtl::EConvertError(u"'x' is not a valid integer"_qs)));
  EXPECT_EQ(interacao.mensagens(), QStringList({u"Informação inválida."_qs, u"Data ou hora inválida."_qs,
                                                u"Informação inválida."_qs}));
  // a subclass, another sender or another class: the standard display
  EXPECT_FALSE(ApplicationException(nullptr, ConvertErrorFilho(u"'1' is not a valid date"_qs)));
  EXPECT_FALSE(ApplicationException(nullptr, db::EDatabaseError(u"x"_qs, db::EDatabaseError::Kind::Other)));
  EXPECT_FALSE(ApplicationException(nullptr, std::runtime_error("x")));
}

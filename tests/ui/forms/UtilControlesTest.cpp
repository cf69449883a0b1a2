#include "ui/forms/UtilControles.h"

#include "platform/db/MemDataSet.h"
#include "platform/widgets/DBEdit.h"
#include "platform/widgets/DataSource.h"

#include <gtest/gtest.h>
#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>

namespace kelpo::ui {
namespace {

TEST(UtilControles, DropDownGrowsOnlyWhenTheItemsAreWider) {
  QComboBox estreito;
  estreito.addItem(QString(60, u'x'));
  estreito.resize(50, 20);
  dropDownAutoWidth(&estreito);
  EXPECT_GT(estreito.view()->minimumWidth(), 50);

  QComboBox largo;
  largo.addItem(QStringLiteral("a"));
  largo.resize(400, 20);
  const int antes = largo.view()->minimumWidth();
  dropDownAutoWidth(&largo);
  EXPECT_EQ(largo.view()->minimumWidth(), antes);
}

TEST(UtilControles, ZeroPaddingOfEditsAndOfTheFieldBeingChanged) {
  QLineEdit e(QStringLiteral("42"));
  PreencherComZeros(&e, 5);
  EXPECT_EQ(e.text(), QStringLiteral("00042"));

  db::MemDataSet ds;
  ds.AddField(QStringLiteral("codigo"), rtl::Variant::Type::String, 6);
  ds.CreateDataSet();
  widgets::DataSource fonte(&ds);
  widgets::DBEdit edit;
  edit.SetDataSource(&fonte);
  edit.SetDataField(QStringLiteral("codigo"));
  ds.Append();
  ds.FieldByName(QStringLiteral("codigo")).SetAsString(QStringLiteral("17"));
  CompletarComZeros(&edit);
  EXPECT_EQ(ds.FieldByName(QStringLiteral("codigo")).AsString(), QStringLiteral("000017"));
  ds.Post();
  ds.Edit();
  ds.FieldByName(QStringLiteral("codigo")).SetAsString(QStringLiteral("ab"));
  CompletarComZeros(&edit);
  EXPECT_EQ(ds.FieldByName(QStringLiteral("codigo")).AsString(), QStringLiteral("ab"));
}

}  // namespace
}  // namespace kelpo::ui

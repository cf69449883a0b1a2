#include "fixtures/QStringPrinter.h"
#include "fixtures/TestDatabase.h"
#include "platform/db/Connection.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/MemDataSet.h"
#include "platform/db/Query.h"
#include "platform/widgets/DBCheckBox.h"
#include "platform/widgets/DBComboBox.h"
#include "platform/widgets/DBEdit.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/DBMemo.h"
#include "platform/widgets/DBRadioGroup.h"
#include "platform/widgets/DataSource.h"
#include "platform/widgets/Form.h"

#include "WidgetTest.h"

#include <gtest/gtest.h>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTableView>
#include <QVBoxLayout>
#include <memory>

namespace kelpo::widgets {
namespace {

// A form that cancels the pending edit on Esc, before any control sees the key.
class EscCancelsForm : public Form {
 public:
  db::DataSet* dataSet = nullptr;
  db::DataSetState stateSeen = db::dsInactive;

 protected:
  void FormKeyPress(QChar& key) override {
    if (key != QChar(27)) return;
    stateSeen = dataSet->State();
    dataSet->Cancel();
    key = QChar();
  }
};

class DataControls : public ::testing::Test {
 protected:
  void SetUp() override {
    conn().Execute(
        "create table pessoa (id serial primary key, nome varchar(60), nascimento date, cpf varchar(11),"
        " ativo char(1), salario numeric(12,2), sexo char(1), idcidade int, obs text)");
    conn().Execute(
        "insert into pessoa (nome, nascimento, cpf, ativo, salario, sexo, idcidade) values"
        " ('Ana', '1990-05-10', '11122233344', '0', 1500.5, 'F', 2),"
        " ('Bruno', null, null, '1', null, 'M', null)");
    query.SetConnection(conn());
    query.SetSQL(QStringLiteral("select * from pessoa order by id"));
    query.Open();
    source.SetDataSet(&query);
    form.EscCancelsForm::dataSet = &query;
    form.SetKeyPreview(true);
    form.Create();
  }

  db::Connection& conn() { return schema.connection(); }
  QString stored(const QString& column, int id = 1) {
    const auto rows =
        conn().Query(QStringLiteral("select %1 from pessoa where id = %2").arg(column).arg(id)).rows;
    return rows.at(0).at(0).toString();
  }
  template <class W>
  W* bound(const QString& name, const QString& field) {
    auto* w = makeControl<W>(name, &form);
    w->SetDataSource(&source);
    w->SetDataField(field);
    return w;
  }
  void typeInto(QWidget* w, const char* text) {
    w->setFocus();
    QTest::keyClicks(w, text);
  }

  test::ScratchSchema schema;
  db::Query query;
  DataSource source;
  EscCancelsForm form;
};

TEST_F(DataControls, EditShowsTypesPostsAndFollowsTheRow) {
  auto* edit = bound<DBEdit>(QStringLiteral("txtNome"), QStringLiteral("nome"));
  test::showActive(form);
  EXPECT_EQ(edit->text(), "Ana");

  edit->setFocus();
  edit->selectAll();
  QTest::keyClicks(edit, "Maria");
  EXPECT_EQ(query.State(), db::dsEdit);
  EXPECT_EQ(query.FieldByName("nome").AsString(), "Maria");
  query.Post();
  EXPECT_EQ(stored("nome"), "Maria");

  query.Next();
  EXPECT_EQ(edit->text(), "Bruno");
  query.Prior();
  EXPECT_EQ(edit->text(), "Maria");
}

TEST_F(DataControls, MaskedEditsStoreDatesAndDigits) {
  auto* date = bound<DBEdit>(QStringLiteral("txtNascimento"), QStringLiteral("nascimento"));
  date->SetEditMask(QStringLiteral("!99/99/0000;1;_"));
  auto* cpf = bound<DBEdit>(QStringLiteral("txtCpf"), QStringLiteral("cpf"));
  cpf->SetEditMask(QStringLiteral("000\\.000\\.000\\-00;0;_"));
  test::showActive(form);
  EXPECT_EQ(date->text(), "10/05/1990");
  EXPECT_EQ(cpf->text(), "111.222.333-44");

  query.Next();  // a row without date or CPF shows the empty masks
  EXPECT_EQ(date->text(), "__/__/____");
  EXPECT_EQ(cpf->text(), "___.___.___-__");

  typeInto(date, "0102");
  EXPECT_EQ(date->text(), "01/02/____");
  EXPECT_TRUE(date->HasPendingText()) << "a half-typed date is not written";
  QTest::keyClicks(date, "2024");
  EXPECT_EQ(date->text(), "01/02/2024");
  typeInto(cpf, "12345678901");
  EXPECT_EQ(cpf->text(), "123.456.789-01");
  query.Post();
  EXPECT_EQ(stored("to_char(nascimento, 'YYYY-MM-DD')", 2), "2024-02-01");
  EXPECT_EQ(stored("cpf", 2), "12345678901");

  // Backspace blanks the last typed position and skips the literal.
  cpf->setFocus();
  cpf->setCursorPosition(int(cpf->text().size()));
  QTest::keyClick(cpf, Qt::Key_Backspace);
  QTest::keyClick(cpf, Qt::Key_Backspace);
  QTest::keyClick(cpf, Qt::Key_Backspace);
  EXPECT_EQ(cpf->text(), "123.456.78_-__");
}

TEST_F(DataControls, CheckBoxWritesItsValues) {
  auto* box = bound<DBCheckBox>(QStringLiteral("chkAtivo"), QStringLiteral("ativo"));
  box->SetValueChecked(QStringLiteral("1"));
  box->SetValueUnchecked(QStringLiteral("0"));
  test::showActive(form);
  EXPECT_FALSE(box->isChecked());
  QTest::mouseClick(box, Qt::LeftButton);
  query.Post();
  EXPECT_EQ(stored("ativo"), "1");
  query.Next();
  EXPECT_TRUE(box->isChecked());
  QTest::mouseClick(box, Qt::LeftButton);
  query.Post();
  EXPECT_EQ(stored("ativo", 2), "0");
}

TEST_F(DataControls, ListControlsStoreCodesAndNumbersStoreAmounts) {
  auto* sexo = bound<DBComboBox>(QStringLiteral("cmbSexo"), QStringLiteral("sexo"));
  sexo->AddItem(QStringLiteral("Masculino"), QStringLiteral("M"));
  sexo->AddItem(QStringLiteral("Feminino"), QStringLiteral("F"));
  auto* radio = bound<DBRadioGroup>(QStringLiteral("rgpSexo"), QStringLiteral("sexo"));
  radio->SetItems({QStringLiteral("Masculino"), QStringLiteral("Feminino")});
  radio->SetValues({QStringLiteral("M"), QStringLiteral("F")});

  db::MemDataSet cidades;
  cidades.AddField(QStringLiteral("id"), rtl::Variant::Type::Integer);
  cidades.AddField(QStringLiteral("nome"), rtl::Variant::Type::String, 40);
  cidades.CreateDataSet();
  for (auto [id, nome] : {std::pair{1, "Recife"}, std::pair{2, "Olinda"}}) {
    cidades.Append();
    cidades.FieldByName("id").SetAsInteger(id);
    cidades.FieldByName("nome").SetAsString(QString::fromUtf8(nome));
    cidades.Post();
  }
  DataSource cidadesSource(&cidades);
  auto* cidade = bound<DBLookupComboBox>(QStringLiteral("lkpCidade"), QStringLiteral("idcidade"));
  cidade->SetKeyField(QStringLiteral("id"));
  cidade->SetListField(QStringLiteral("nome"));
  cidade->SetListSource(&cidadesSource);

  auto* salario = bound<DBNumberEdit>(QStringLiteral("txtSalario"), QStringLiteral("salario"));
  salario->SetDisplayFormat(QStringLiteral("#,##0.00"));
  auto* obs = bound<DBMemo>(QStringLiteral("memObs"), QStringLiteral("obs"));
  test::showActive(form);

  EXPECT_EQ(sexo->currentText(), "Feminino");
  EXPECT_EQ(radio->ItemIndex(), 1);
  EXPECT_EQ(cidade->currentText(), "Olinda");
  EXPECT_EQ(salario->text(), "1.500,50");

  sexo->setCurrentIndex(0);
  emit sexo->activated(0);  // as the user's choice
  EXPECT_EQ(radio->ItemIndex(), 0) << "the other control of the field follows";
  cidade->setCurrentIndex(0);
  emit cidade->activated(0);
  salario->setFocus();
  salario->selectAll();
  QTest::keyClicks(salario, "1234x,5,6");  // letters and a second comma are refused
  EXPECT_EQ(salario->text(), "1234,56");
  typeInto(obs, "linha");
  EXPECT_EQ(salario->text(), "1.234,56") << "formatted again once left";
  query.Post();
  EXPECT_EQ(stored("sexo"), "M");
  EXPECT_EQ(stored("idcidade"), "1");
  EXPECT_EQ(stored("salario"), "1234,56");
  EXPECT_EQ(stored("obs"), "linha");

  query.Next();  // null values show nothing chosen
  EXPECT_EQ(cidade->currentIndex(), -1);
  EXPECT_EQ(salario->text(), "");
  QTest::mouseClick(radio->findChild<QRadioButton*>(QStringLiteral("rgpSexo_1")), Qt::LeftButton);
  EXPECT_EQ(sexo->currentText(), "Feminino");
  query.Post();
  EXPECT_EQ(stored("sexo", 2), "F");
}

TEST_F(DataControls, ChangesNeedADataSetThatEditsAndAValueThatConverts) {
  auto* nome = bound<DBEdit>(QStringLiteral("txtNome"), QStringLiteral("nome"));
  auto* cidade = bound<DBEdit>(QStringLiteral("txtCidade"), QStringLiteral("idcidade"));
  test::showActive(form);

  source.SetAutoEdit(false);
  typeInto(nome, "x");
  EXPECT_EQ(nome->text(), "Ana") << "a browsing dataset without AutoEdit takes nothing";
  EXPECT_EQ(query.State(), db::dsBrowse);

  query.Edit();
  typeInto(cidade, "7a");
  EXPECT_EQ(cidade->text(), "27a");
  EXPECT_TRUE(cidade->HasPendingText());
  test::Answers answers{mrOk};
  nome->setFocus();  // leaving shows why the text cannot be taken
  ASSERT_EQ(answers.messages().size(), 1u);
  EXPECT_EQ(answers.messages()[0].type, MsgDlgType::Error);
  EXPECT_EQ(cidade->text(), "27a");
  cidade->setFocus();
  QTest::keyClick(cidade, Qt::Key_Backspace);
  nome->setFocus();
  query.Post();
  EXPECT_EQ(stored("idcidade"), "27");
}

TEST_F(DataControls, UnknownFieldIsNamedInTheError) {
  auto* edit = makeControl<DBEdit>(QStringLiteral("txtApelido"), &form);
  edit->SetDataSource(&source);
  try {
    edit->SetDataField(QStringLiteral("apelido"));
    FAIL() << "no error";
  } catch (const db::EDatabaseError& e) {
    EXPECT_TRUE(e.Message().contains(QStringLiteral("apelido")));
    EXPECT_TRUE(e.Message().contains(QStringLiteral("txtApelido")));
  }
  // Bound while closed, the error comes when the dataset opens. It reaches
  // the caller of Open from the link itself, before the open dataset is
  // announced by signal to anyone, listeners bound earlier included (an
  // exception must not cross a signal emission); the dataset closes again.
  query.Close();
  int announcedOpen = 0;
  QObject::connect(&source, &DataSource::stateChange, &form, [&] { announcedOpen += query.Active(); });
  QObject::connect(&source, &DataSource::dataChange, &form, [&] { announcedOpen += query.Active(); });
  auto* later = makeControl<DBEdit>(QStringLiteral("txtOutro"), &form);
  later->SetDataSource(&source);
  edit->SetDataSource(nullptr);
  later->SetDataField(QStringLiteral("outro"));
  EXPECT_THROW(query.Open(), db::EDatabaseError);
  EXPECT_EQ(announcedOpen, 0);
  EXPECT_FALSE(query.Active());
}

TEST_F(DataControls, ClosingAndReopeningUnderBoundControlsAndGrid) {
  auto* edit = bound<DBEdit>(QStringLiteral("txtNome"), QStringLiteral("nome"));
  auto* grid = makeControl<DBGrid>(QStringLiteral("DBGrid1"), &form);
  grid->SetDataSource(&source);
  test::showActive(form);
  EXPECT_EQ(grid->model()->rowCount(), 2);

  query.Close();
  EXPECT_EQ(edit->text(), "");
  EXPECT_EQ(grid->model()->rowCount(), 0);
  QTest::keyClicks(edit, "x");  // typing into a closed dataset changes nothing
  EXPECT_EQ(query.State(), db::dsInactive);
  EXPECT_EQ(edit->text(), "");

  query.Open();
  EXPECT_EQ(edit->text(), "Ana");
  EXPECT_EQ(grid->model()->rowCount(), 2);
  EXPECT_EQ(grid->model()->data(grid->model()->index(1, 1)).toString(), "Bruno");

  // Another dataset behind the same data source.
  db::Query other(conn());
  other.SetSQL(QStringLiteral("select nome from pessoa where id = 2"));
  other.Open();
  source.SetDataSet(&other);
  EXPECT_EQ(edit->text(), "Bruno");
  EXPECT_EQ(grid->model()->rowCount(), 1);
  source.SetDataSet(nullptr);
  EXPECT_EQ(grid->model()->rowCount(), 0);
}

TEST_F(DataControls, EscWithAPendingEditReachesTheFormFirst) {
  auto* edit = bound<DBEdit>(QStringLiteral("txtNome"), QStringLiteral("nome"));
  test::showActive(form);
  edit->setFocus();
  edit->selectAll();
  QTest::keyClicks(edit, "Outro");
  ASSERT_EQ(query.State(), db::dsEdit);
  QTest::keyClick(edit, Qt::Key_Escape);
  EXPECT_EQ(form.stateSeen, db::dsEdit);
  EXPECT_EQ(query.State(), db::dsBrowse);
  EXPECT_EQ(edit->text(), "Ana");
  EXPECT_EQ(stored("nome"), "Ana");
}

TEST_F(DataControls, StateChangesMadeByCodeReachControlsAndGrid) {
  query.FieldByName("nome").OnGetText = [](const db::Field& f) { return f.AsString().toUpper(); };
  auto* edit = bound<DBEdit>(QStringLiteral("txtNome"), QStringLiteral("nome"));
  auto* grid = makeControl<DBGrid>(QStringLiteral("DBGrid1"), &form);
  grid->SetDataSource(&source);
  test::showActive(form);
  edit->setFocus();
  EXPECT_EQ(edit->text(), "ANA") << "browsing shows the display text";

  QSignalSpy states(&source, &DataSource::stateChange);
  QSignalSpy cells(grid->model(), &QAbstractItemModel::dataChanged);
  query.Edit();
  EXPECT_EQ(states.count(), 1);
  EXPECT_EQ(edit->text(), "Ana") << "editing shows the text to change";
  ASSERT_FALSE(cells.isEmpty());
  EXPECT_EQ(cells.last().at(0).toModelIndex().row(), 0);
  query.Cancel();
  EXPECT_EQ(states.count(), 2);
  EXPECT_EQ(edit->text(), "ANA");
}

// The dataset goes first, with a pending edit and ticked rows, under a bound
// edit, a grid with a check column and a bare model in a view: they all let go
// of it and go on working. Run under a memory checker this shows no use after free.
TEST(DataSetDestroyed, ControlsGridAndModelLetGoAndStayUsable) {
  auto people = std::make_unique<db::MemDataSet>();
  people->AddField(QStringLiteral("nome"), rtl::Variant::Type::String, 30);
  people->CreateDataSet();
  for (const char* nome : {"Ana", "Bruno"}) {
    people->Append();
    people->FieldByName("nome").SetAsString(QString::fromUtf8(nome));
    people->Post();
  }
  DataSource source(people.get());
  Form form;
  auto* edit = makeControl<DBEdit>(QStringLiteral("txtNome"), &form);
  edit->SetDataSource(&source);
  edit->SetDataField(QStringLiteral("nome"));
  auto* grid = makeControl<DBGrid>(QStringLiteral("DBGrid1"), &form);
  grid->SetDataSource(&source);
  grid->SetColumns({{QString()}, {QStringLiteral("nome")}});
  auto* layout = new QVBoxLayout(&form);
  layout->addWidget(edit);
  layout->addWidget(grid);
  DataSetModel bare;
  bare.SetDataSet(people.get());
  QTableView view;
  view.setModel(&bare);
  view.show();
  test::showActive(form);
  grid->Model().SetRowSelected(1, true);
  edit->setFocus();
  QTest::keyClicks(edit, "x");
  ASSERT_EQ(people->State(), db::dsEdit);

  people.reset();
  EXPECT_EQ(source.DataSet(), nullptr);
  EXPECT_EQ(source.State(), db::dsInactive);
  EXPECT_EQ(edit->text(), "");
  EXPECT_EQ(grid->Model().DataSet(), nullptr);
  EXPECT_EQ(grid->model()->rowCount(), 0);
  EXPECT_EQ(grid->Model().SelectedCount(), 0);
  EXPECT_EQ(bare.DataSet(), nullptr);
  EXPECT_EQ(bare.rowCount(), 0);

  QTest::keyClicks(edit, "y");
  EXPECT_EQ(edit->text(), "");
  grid->Model().SelectAllRows(true);
  EXPECT_EQ(grid->Model().ToggleSort(1), SortOrder::None);
  form.repaint();
  view.repaint();

  // Another dataset behind the same source is shown as usual.
  db::MemDataSet other;
  other.AddField(QStringLiteral("nome"), rtl::Variant::Type::String, 30);
  other.CreateDataSet();
  other.Append();
  other.FieldByName("nome").SetAsString(QStringLiteral("Carla"));
  other.Post();
  source.SetDataSet(&other);
  EXPECT_EQ(edit->text(), "Carla");
  EXPECT_EQ(grid->model()->rowCount(), 1);
  source.SetDataSet(nullptr);
}

}  // namespace
}  // namespace kelpo::widgets

#include "platform/widgets/Form.h"

#include "WidgetTest.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

namespace kelpo::widgets {
namespace {

class RecordingForm : public Form {
 public:
  bool refuse = false;
  int created = 0, shown = 0, closed = 0;
  bool allowClose = true;
  CloseAction closeAction = CloseAction::caHide;
  std::vector<QString>* keys = nullptr;
  bool swallowEsc = false;

 protected:
  void beforeCreate() override {
    if (refuse) SetModalResult(mrRefused);
  }
  void FormCreate() override { ++created; }
  void FormShow() override { ++shown; }
  void FormCloseQuery(bool& canClose) override { canClose = allowClose; }
  void FormClose(CloseAction& action) override {
    ++closed;
    action = closeAction;
  }
  void FormKeyPress(QChar& key) override {
    if (keys) keys->push_back(QStringLiteral("form:%1").arg(key.unicode()));
    if (swallowEsc && key == QChar(27)) key = QChar();
  }
};

class RecordingEdit : public QLineEdit {
 public:
  using QLineEdit::QLineEdit;
  std::vector<QString>* keys = nullptr;

 protected:
  void keyPressEvent(QKeyEvent* e) override {
    if (keys) keys->push_back(QStringLiteral("edit:%1").arg(e->key() == Qt::Key_Escape ? 27 : e->key()));
    QLineEdit::keyPressEvent(e);
  }
};

TEST(Form, RefusedFormNeverShowsNorRunsItsCode) {
  RecordingForm form;
  form.refuse = true;
  form.Create();
  EXPECT_TRUE(form.IsRefused());
  EXPECT_EQ(form.ShowModal(), mrCancel);
  EXPECT_EQ(form.ModalResult(), mrRefused);
  EXPECT_EQ(form.created, 0);
  EXPECT_EQ(form.shown, 0);
  EXPECT_FALSE(form.isVisible());
}

TEST(Form, ModalResultsOfAnyValueSurviveTheModalRun) {
  for (TModalResult expected : {mrOk, mrYes, mrNo, mrAll, mrRefused, 42}) {
    SCOPED_TRACE(expected);
    auto form = Form::create<RecordingForm>();
    QTimer::singleShot(0, form.get(), [&] { form->SetModalResult(expected); });
    EXPECT_EQ(form->ShowModal(), expected);
    EXPECT_EQ(form->created, 1);
    EXPECT_EQ(form->shown, 1);
    EXPECT_EQ(form->closed, 1);
    EXPECT_FALSE(form->isVisible());
  }
}

TEST(Form, CloseAnswersCancelAndHonoursTheCloseQuery) {
  auto form = Form::create<RecordingForm>();
  form->allowClose = false;
  QTimer::singleShot(0, form.get(), [&] {
    form->Close();  // refused: stays open
    EXPECT_TRUE(form->isVisible());
    form->allowClose = true;
    form->Close();
  });
  EXPECT_EQ(form->ShowModal(), mrCancel);
  EXPECT_EQ(form->closed, 1);
}

TEST(Form, NonModalFormAskingToBeFreedGoesWithItsClose) {
  QPointer<RecordingForm> kept = new RecordingForm;
  QPointer<RecordingForm> freed = new RecordingForm;
  freed->closeAction = CloseAction::caFree;
  for (RecordingForm* f : {kept.data(), freed.data()}) {
    f->Create();
    f->show();
    f->Close();
  }
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(freed.isNull());
  ASSERT_FALSE(kept.isNull());
  EXPECT_FALSE(kept->isVisible());
  delete kept.data();
}

TEST(Form, KeysReachTheFormBeforeTheControl) {
  std::vector<QString> keys;
  RecordingForm form;
  form.SetKeyPreview(true);
  form.keys = &keys;
  auto* edit = makeControl<RecordingEdit>(QStringLiteral("txtNome"), &form);
  edit->keys = &keys;
  form.Create();
  test::showActive(form);
  edit->setFocus();

  QTest::keyClick(edit, Qt::Key_A);
  QTest::keyClick(edit, Qt::Key_Escape);
  EXPECT_EQ(keys, (std::vector<QString>{"form:97", "edit:65", "form:27", "edit:27"}));
  EXPECT_TRUE(form.isVisible()) << "Esc closes a form only through its cancel button";

  keys.clear();
  form.swallowEsc = true;
  QTest::keyClick(edit, Qt::Key_Escape);
  EXPECT_EQ(keys, (std::vector<QString>{"form:27"}));

  // With a cancel button Esc clicks it.
  form.swallowEsc = false;
  auto* cancel = makeControl<QPushButton>(QStringLiteral("btnCancelar"), &form, QStringLiteral("&Cancelar"));
  QObject::connect(cancel, &QPushButton::clicked, &form, [&] { form.SetModalResult(mrCancel); });
  cancel->show();
  form.SetCancelButton(cancel);
  form.setModal(true);
  QTest::keyClick(edit, Qt::Key_Escape);
  EXPECT_FALSE(form.isVisible());
}

TEST(Form, EnterMovesToTheNextControlExceptInMultiLineEdits) {
  RecordingForm form;
  form.SetEnterAsTab(true);
  auto* first = makeControl<QLineEdit>(QStringLiteral("txtCodigo"), &form);
  auto* memo = makeControl<QPlainTextEdit>(QStringLiteral("memObs"), &form);
  auto* last = makeControl<QLineEdit>(QStringLiteral("txtNome"), &form);
  form.Create();
  test::showActive(form);
  first->setFocus();
  QTest::keyClick(first, Qt::Key_Return);
  EXPECT_TRUE(memo->hasFocus());
  QTest::keyClicks(memo, "a");
  QTest::keyClick(memo, Qt::Key_Return);
  QTest::keyClicks(memo, "b");
  EXPECT_EQ(memo->toPlainText(), "a\nb");
  EXPECT_TRUE(memo->hasFocus());
  last->setFocus();
  QTest::keyClick(last, Qt::Key_Return, Qt::ShiftModifier);
  EXPECT_TRUE(memo->hasFocus());
}

TEST(Form, ControlsAreWalkedInOrderAndFoundByName) {
  Form form;
  auto* panel = makeControl<QWidget>(QStringLiteral("pnlDados"), &form);
  makeControl<QLineEdit>(QStringLiteral("txtA"), panel);
  makeControl<QLineEdit>(QStringLiteral("txtB"), panel);
  makeControl<QPushButton>(QStringLiteral("btnSalvar"), &form);

  QStringList all, top;
  walkControls(&form, [&](QWidget* w) {
    all << w->objectName();
    return true;
  });
  for (QWidget* w : childControls(&form)) top << w->objectName();
  EXPECT_EQ(all, QStringList({"pnlDados", "txtA", "txtB", "btnSalvar"}));
  EXPECT_EQ(top, QStringList({"pnlDados", "btnSalvar"}));
  EXPECT_EQ(form.FindComponent(QStringLiteral("txtB"))->parentWidget(), panel);
  EXPECT_EQ(form.FindComponent(QStringLiteral("nada")), nullptr);
}

}  // namespace
}  // namespace kelpo::widgets

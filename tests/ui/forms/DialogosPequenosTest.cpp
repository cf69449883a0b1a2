#include "ui/forms/DialogosPequenos.h"

#include "FormsTeste.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

namespace kelpo::ui {
namespace {

TEST(DialogosPequenos, ExpandedTextChangesOnlyOnSave) {
  test::quandoModal([](QWidget* w) {
    auto* f = static_cast<TFormMemoExpandido*>(w);
    EXPECT_EQ(f->Caption(), QStringLiteral("Expandido"));
    f->Memo1->setPlainText(QStringLiteral("novo"));
    f->Close();
  });
  EXPECT_EQ(expandirMemo(QStringLiteral("antigo")), QStringLiteral("antigo"));
  test::quandoModal([](QWidget* w) {
    auto* f = static_cast<TFormMemoExpandido*>(w);
    EXPECT_EQ(f->Caption(), QStringLiteral("Cargo"));
    f->Memo1->setPlainText(QStringLiteral("novo"));
    f->btnSalvar->click();
  });
  EXPECT_EQ(expandirMemo(QStringLiteral("antigo"), QStringLiteral("Cargo")), QStringLiteral("novo"));
}

TEST(DialogosPequenos, MessageEditorLimitsTheTextAndCountsIt) {
  TEditarMensagem sem(nullptr, 0, QString(1200, u'a'));
  test::quandoModal([&](QWidget*) {
    EXPECT_TRUE(sem.form().pnlQtdMaxima->isHidden());
    EXPECT_EQ(sem.form().getMensagem().size(), 1000);
    sem.form().btnSalvar->click();
  });
  EXPECT_TRUE(sem.show());
  EXPECT_EQ(sem.getMensagem().size(), 1000);

  TEditarMensagem com(nullptr, 10, QStringLiteral("Olá"));
  test::quandoModal([&](QWidget*) {
    EXPECT_FALSE(com.form().pnlQtdMaxima->isHidden());
    EXPECT_EQ(com.form().lblQtdMaxima->text(), QStringLiteral("3/10"));
    com.form().memMensagem->setPlainText(QStringLiteral("Olá, mundo inteiro"));
    EXPECT_EQ(com.form().lblQtdMaxima->text(), QStringLiteral("10/10"));
    com.form().btnCancelar->click();
  });
  EXPECT_FALSE(com.show());
  EXPECT_EQ(com.getMensagem(), QStringLiteral("Olá, mundo"));
}

TEST(DialogosPequenos, CheckListAnswersTheTickedCodes) {
  TMarcacaoItens vazio(QStringLiteral("Eventos"), true);
  EXPECT_TRUE(vazio.execute());  // no window at all
  EXPECT_TRUE(vazio.getItensMarcados().isEmpty());

  TMarcacaoItens m(QStringLiteral("Eventos"), true);
  m.addItem(QStringLiteral("0001"), QStringLiteral("Salário"));
  m.addItem(QStringLiteral("0002"), QStringLiteral("Horas extras"));
  m.addItem(QStringLiteral("0003"), QStringLiteral("Faltas"));
  test::quandoModal([&](QWidget*) {
    TFormMarcacaoItens& f = m.janela();
    EXPECT_EQ(f.Caption(), QStringLiteral("Eventos"));
    EXPECT_EQ(f.getItensMarcados(), QStringLiteral("0001,0002,0003"));
    f.chklItens->item(1)->setCheckState(Qt::Unchecked);
    EXPECT_FALSE(f.chkMarcarTodos->isChecked());  // the others stay ticked
    EXPECT_EQ(f.getItensMarcados(), QStringLiteral("0001,0003"));
    f.btnSalvar->click();
  });
  EXPECT_TRUE(m.execute());
  EXPECT_EQ(m.getItensMarcados(), QStringLiteral("0001,0003"));
}

TEST(DialogosPequenos, FolderChooserStartsAtTheCurrentFolderWhenItsFolderIsGone) {
  test::Respostas r;
  r.answerFile(QDir::tempPath());
  TFolderDialog d;
  d.Directory = QStringLiteral("/nao/existe/mais");
  EXPECT_TRUE(d.Execute());
  ASSERT_EQ(r.files().size(), 1u);
  EXPECT_EQ(r.files()[0].folder, QDir::currentPath());
  EXPECT_EQ(d.Directory, QDir::tempPath());
  r.answerFile(QString());
  EXPECT_FALSE(d.Execute());
  EXPECT_EQ(d.Directory, QDir::tempPath());
}

}  // namespace
}  // namespace kelpo::ui

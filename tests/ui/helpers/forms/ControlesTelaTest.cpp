#include "core/util/forms/ControlesTela.h"

#include "core/util/Item.h"
#include "platform/db/MemDataSet.h"
#include "platform/widgets/ScriptedAnswers.h"
#include "platform/widgets/WindowMessage.h"
#include "ui/shell/forms/FrmModeloModulo.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTreeWidget>
#include <memory>

namespace kelpo::core {
namespace {

QColor cor(const QLabel* label) {
  return label->palette().color(QPalette::WindowText);
}

TEST(ControlesTela, MandatoryLabelsFollowTheChosenCode) {
  rtl::TStringList itens;
  itens.AddObject(QStringLiteral(""),
                  std::shared_ptr<TItemBase>(std::make_shared<TItem>(QStringLiteral(" "), QString())));
  itens.AddObject(QStringLiteral("Mensal"), std::shared_ptr<TItemBase>(std::make_shared<TItem>(
                                                QStringLiteral("M"), QStringLiteral("Mensal"))));
  QComboBox combo;
  combo.addItems({QString(), QStringLiteral("Mensal")});
  combo.setCurrentIndex(-1);
  QLabel a, b;
  const QList<QLabel*> labels{&a, &b};

  EXPECT_FALSE(ControleObrigatorio(&combo, itens, labels, false));
  EXPECT_EQ(cor(&a), QColor(Qt::black));
  EXPECT_FALSE(ControleObrigatorio(&combo, itens, labels, true));
  EXPECT_EQ(cor(&b), QColor(Qt::red));
  combo.setCurrentIndex(0);  // an entry whose code is blank
  EXPECT_FALSE(ControleObrigatorio(&combo, itens, labels));
  EXPECT_EQ(cor(&a), QColor(Qt::black));
  combo.setCurrentIndex(1);
  EXPECT_TRUE(ControleObrigatorio(&combo, itens, labels));
  EXPECT_EQ(cor(&a), QColor(Qt::red));

  QLineEdit edit;
  edit.setText(QStringLiteral("   "));
  EXPECT_FALSE(ControleObrigatorio(&edit, labels));
  EXPECT_EQ(cor(&b), QColor(Qt::black));
}

TEST(ControlesTela, TextWidths) {
  EXPECT_EQ(getTextWidth(QString()), 0);
  const QString curto = QStringLiteral("Meta");
  EXPECT_EQ(subStrWidth(curto, 200, QStringLiteral("...")), curto);
  const QString longo(80, u'W');
  const QString cortado = subStrWidth(longo, 200, QStringLiteral("..."));
  EXPECT_LE(getTextWidth(cortado), 200);
  EXPECT_FALSE(cortado.endsWith(QStringLiteral("...")));  // the mark goes first
  EXPECT_TRUE(longo.startsWith(cortado));
  EXPECT_GT(getTextWidth(cortado + QStringLiteral("W")), 200);
}

TEST(ControlesTela, BalloonIconAndLimits) {
  EXPECT_EQ(setBaloonHint(nullptr, QStringLiteral("t"), QStringLiteral("x"), 10, 1), nullptr);
  QWidget janela;
  TBalaoDica* semIcone = setBaloonHint(&janela, QString(600, u'a'), QStringLiteral("Texto"), 50000, 7);
  ASSERT_NE(semIcone, nullptr);
  EXPECT_EQ(semIcone->icone(), 0);
  EXPECT_EQ(semIcone->findChild<QLabel*>(QStringLiteral("imgIcone")), nullptr);
  EXPECT_EQ(semIcone->titulo().size(), 511);
  EXPECT_EQ(semIcone->tempoExibicao(), 32767);
  EXPECT_EQ(semIcone->parent(), &janela);

  TBalaoDica* aviso = setBaloonHint(&janela, QStringLiteral("Atenção"), QStringLiteral("Texto"), 100, 2);
  EXPECT_NE(aviso->findChild<QLabel*>(QStringLiteral("imgIcone")), nullptr);
  QEvent entrada(QEvent::Enter);
  QApplication::sendEvent(&janela, &entrada);
  EXPECT_TRUE(aviso->isVisible());
  QTRY_VERIFY_WITH_TIMEOUT(!aviso->isVisible(), 2000);  // hidden after its time-out
}

TEST(ControlesTela, MoneyDisplayAndBlankDatePicker) {
  db::MemDataSet ds;
  ds.AddField(QStringLiteral("salario"), rtl::Variant::Type::Float);
  ds.AddField(QStringLiteral("nome"), rtl::Variant::Type::String, 10);
  ds.CreateDataSet();
  ds.Append();
  ds.FieldByName(QStringLiteral("salario")).SetAsFloat(1234.5);
  ds.FieldByName(QStringLiteral("nome")).SetAsString(QStringLiteral("Ana"));
  ds.Post();
  SetCurrencyField(ds, {QStringLiteral("salario"), QStringLiteral("nome"), QStringLiteral("falta")}, true);
  EXPECT_EQ(ds.FieldByName(QStringLiteral("salario")).DisplayText(), "R$ 1.234,50");
  EXPECT_EQ(ds.FieldByName(QStringLiteral("nome")).DisplayText(), "Ana");
  SetCurrencyField(ds, {QStringLiteral("salario")}, false);
  EXPECT_EQ(ds.FieldByName(QStringLiteral("salario")).DisplayText(), "1234,5");

  QDateEdit data;
  SetDateTimePickerEnabled(&data, false);
  EXPECT_FALSE(data.isEnabled());
  EXPECT_EQ(data.palette().color(QPalette::Disabled, QPalette::Text).alpha(), 0);
  SetDateTimePickerEnabled(&data, true);
  EXPECT_TRUE(data.isEnabled());
  EXPECT_EQ(data.displayFormat(), "dd/MM/yyyy");
  EXPECT_NE(data.palette().color(QPalette::Disabled, QPalette::Text).alpha(), 0);
}

TEST(ControlesTela, PanelsAndTrees) {
  QWidget form;
  auto* painel = new QWidget(&form);
  auto* dentro = new QLineEdit(painel);
  auto* neto = new QLineEdit(new QWidget(painel));
  auto* fora = new QLineEdit(&form);
  ativacao(&form, painel, false);
  EXPECT_FALSE(dentro->isEnabledTo(&form));
  EXPECT_TRUE(neto->isEnabledTo(neto->parentWidget()));
  EXPECT_TRUE(fora->isEnabled());

  QTreeWidget tree;
  auto* raiz = new QTreeWidgetItem(&tree, {QStringLiteral("2024")});
  auto* filho = new QTreeWidgetItem(raiz, {QStringLiteral("Janeiro")});
  raiz->setData(0, Qt::UserRole, 7);
  filho->setData(0, Qt::UserRole, 8);
  BoldTreeNode(filho, true);
  EXPECT_TRUE(filho->font(0).bold());
  BoldTreeNode(nullptr, true);
  liberaTreeView(&tree);
  EXPECT_FALSE(raiz->data(0, Qt::UserRole).isValid());
  EXPECT_FALSE(filho->data(0, Qt::UserRole).isValid());
}

TEST(ControlesTela, FolderChoiceNeverStartsInTheProgramsFolder) {
  widgets::ScriptedAnswers respostas;
  respostas.answerFile(QStringLiteral("/tmp"));
  respostas.answerFile(QString());
  EXPECT_EQ(SelecionarDiretorio(QStringLiteral("/var")), "/tmp");
  EXPECT_EQ(SelecionarDiretorio(QString()), "");
  ASSERT_EQ(respostas.files().size(), 2u);
  EXPECT_EQ(respostas.files()[0].caption, "Selecione o diretório");
  EXPECT_EQ(respostas.files()[0].folder, "/var");
  EXPECT_EQ(respostas.files()[0].kind, widgets::FileRequest::Kind::Folder);
  EXPECT_NE(respostas.files()[1].folder, QCoreApplication::applicationDirPath());
  EXPECT_FALSE(respostas.files()[1].folder.isEmpty());
}

TEST(ControlesTela, TheModuleWindowOwningTheActiveScreenIsNotified) {
  ui::shell::TFormModeloModulo modulo(QStringLiteral("TRE"), QStringLiteral("Kelpo"),
                                      {});  // without a database: no menu
  modulo.show();
  auto* tela = new QWidget(&modulo, Qt::Window);
  QList<int> recebidas;
  widgets::onWindowMessage(&modulo, 1135, [&](const widgets::WindowMessageEvent& e) {
    recebidas << e.message() << int(e.wParam()) << int(e.lParam());
  });
  tela->show();
  QApplication::setActiveWindow(tela);
  ASSERT_TRUE(QTest::qWaitForWindowActive(tela));
  EXPECT_TRUE(NotificarModulo(1135));
  QCoreApplication::processEvents();
  EXPECT_EQ(recebidas, (QList<int>{1135, 0, 0}));

  QWidget solta;  // a window no module owns
  solta.show();
  QApplication::setActiveWindow(&solta);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&solta));
  EXPECT_FALSE(NotificarModulo(1135));
}

}  // namespace
}  // namespace kelpo::core

#include "platform/widgets/Desktop.h"
#include "platform/widgets/Form.h"
#include "platform/widgets/WindowMessage.h"

#include "WidgetTest.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QLineEdit>
#include <QUrl>

namespace kelpo::widgets {
namespace {

class UrlCatcher : public QObject {
  Q_OBJECT

 public:
  QList<QUrl> urls;

 public slots:
  void open(const QUrl& url) { urls.append(url); }
};

TEST(WindowMessages, ReachTheNearestWindowOfAClass) {
  Form outer;
  outer.setObjectName(QStringLiteral("FormModulo"));
  auto* inner = new Form(&outer);
  auto* edit = makeControl<QLineEdit>(QStringLiteral("txtFiltro"), inner);
  std::vector<std::pair<QString, intptr_t>> got;
  onWindowMessage(inner, 1149, [&](const WindowMessageEvent& m) { got.emplace_back("inner", m.wParam()); });
  onWindowMessage(&outer, 1135, [&](const WindowMessageEvent& m) { got.emplace_back("outer", m.lParam()); });

  EXPECT_EQ(NearestWindowOf(edit, "kelpo::widgets::Form"), inner);
  EXPECT_EQ(NearestWindowOf(edit, "QMainWindow"), nullptr);
  EXPECT_TRUE(PostToNearest(edit, "kelpo::widgets::Form", 1149, 7));
  PostWindowMessage(&outer, 1135, 0, 9);
  PostWindowMessage(&outer, 4242);  // nobody handles it
  EXPECT_FALSE(PostToNearest(edit, "QMainWindow", 1135));
  EXPECT_TRUE(got.empty()) << "posted, not sent";
  QCoreApplication::processEvents();
  EXPECT_EQ(got, (std::vector<std::pair<QString, intptr_t>>{{"inner", 7}, {"outer", 9}}));
}

TEST(Desktop, ChoosersAreAnsweredAndRememberTheFolder) {
  test::Answers answers;
  answers.answerFile(QStringLiteral("/tmp/kelpo-folha/rais.txt"));
  answers.answerFile(QString());  // the user cancels
  answers.answerFile(QStringLiteral("/tmp/kelpo-saida"));
  EXPECT_EQ(OpenFileName(QStringLiteral("Importar"), QStringLiteral("Texto (*.txt)")),
            "/tmp/kelpo-folha/rais.txt");
  EXPECT_EQ(SaveFileName(QStringLiteral("Exportar"), QStringLiteral("lista.xlsx")), "");
  EXPECT_EQ(SelectDirectory(QStringLiteral("Selecione o diretório")), "/tmp/kelpo-saida");
  ASSERT_EQ(answers.files().size(), 3u);
  EXPECT_EQ(answers.files()[0].kind, FileRequest::Kind::OpenFile);
  EXPECT_EQ(answers.files()[1].folder, "/tmp/kelpo-folha") << "opens where the last file was";
  EXPECT_EQ(answers.files()[1].fileName, "lista.xlsx");
  EXPECT_EQ(answers.files()[2].kind, FileRequest::Kind::Folder);
  EXPECT_EQ(LastFolder(), "/tmp/kelpo-saida");
}

TEST(Desktop, AddressesAndFilesGoToTheDesktop) {
  UrlCatcher catcher;
  QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "open");
  QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "open");
  EXPECT_TRUE(OpenUrl(QStringLiteral("https://wiki.example/doku.php?id=manual_usuario")));
  EXPECT_TRUE(OpenFile(QStringLiteral("/tmp/relatorio.pdf")));
  QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
  QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
  ASSERT_EQ(catcher.urls.size(), 2);
  EXPECT_EQ(catcher.urls[0].toString(), "https://wiki.example/doku.php?id=manual_usuario");
  EXPECT_EQ(catcher.urls[1].toLocalFile(), "/tmp/relatorio.pdf");
}

TEST(Desktop, Clipboard) {
  SetClipboardText(QStringLiteral("linha 1\rlinha 2\r"));
  EXPECT_EQ(ClipboardText(), QStringLiteral("linha 1\rlinha 2\r"));
}

}  // namespace
}  // namespace kelpo::widgets

#include "DesktopTest.moc"

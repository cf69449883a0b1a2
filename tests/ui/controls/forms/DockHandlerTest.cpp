#include "fixtures/QStringPrinter.h"
#include "platform/rtl/StringList.h"
#include "ui/controls/forms/DockHandler.h"
#include "ui/controls/forms/DockPanel.h"
#include "ui/controls/forms/DockableForm.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

namespace kelpo::ui {
namespace {

// A window with a left dock panel beside its content, and two dockable forms.
class Docking : public ::testing::Test {
 protected:
  void SetUp() override {
    janela.setObjectName(QStringLiteral("janela"));
    auto* layout = new QHBoxLayout(&janela);
    sizer = new QSplitter(Qt::Horizontal, &janela);
    layout->addWidget(sizer);
    sizer->addWidget(new QLabel(QStringLiteral("conteúdo")));
    esquerda = new TDockPanel(sizer, 0);
    esquerda->setObjectName(QStringLiteral("dpLeft"));
    janela.resize(900, 500);
    janela.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&janela));
    a = novoForm(QStringLiteral("FormA"));
    b = novoForm(QStringLiteral("FormB"));
  }
  void TearDown() override { encerrarDockHandler(); }

  TDockableForm* novoForm(const QString& nome) {
    auto* f = new TDockableForm(&janela);
    f->setObjectName(nome);
    f->setWindowTitle(nome);
    return f;
  }
  static QString item(const QString& texto, const QString& nome) {
    rtl::TStringList l;
    l.SetCommaText(texto);
    return l.Values(nome);
  }

  QWidget janela;
  QSplitter* sizer = nullptr;
  TDockPanel* esquerda = nullptr;
  TDockableForm* a = nullptr;
  TDockableForm* b = nullptr;
};

TEST_F(Docking, TheLayoutTextDescribesAndRestoresTheArrangement) {
  esquerda->SetRememberedSize(250);
  esquerda->DockDrop(a, {10, 10});
  EXPECT_EQ(esquerda->Size(), 250);
  EXPECT_FALSE(a->m_CaptionPanel->isHidden());  // caption strip while in a dock panel
  EXPECT_EQ(a->captionLabel->text(), "  FormA");
  b->floatAt({100, 120, 300, 200});
  b->show();

  const QString texto = DockHandler().AsString();
  EXPECT_EQ(item(texto, QStringLiteral("Version")), "1");
  const QString flutuantes = item(texto, QStringLiteral("FloatingDockForms"));
  EXPECT_TRUE(item(flutuantes, QStringLiteral("FormA")).isEmpty());
  const QString textoB = item(flutuantes, QStringLiteral("FormB"));
  EXPECT_EQ(item(textoB, QStringLiteral("Width")), "300");
  EXPECT_EQ(item(textoB, QStringLiteral("Floating")), "TRUE");
  const QString painel = item(item(texto, QStringLiteral("DockPanels")), QStringLiteral("dpLeft"));
  EXPECT_FALSE(item(item(painel, QStringLiteral("DockClients")), QStringLiteral("FormA")).isEmpty());
  EXPECT_EQ(item(painel, QStringLiteral("iWidth")), "250");
  EXPECT_FALSE(item(painel, QStringLiteral("DockingData")).isEmpty());

  // Rearranged: A floats, B docks; the saved text puts everything back.
  esquerda->UnDockForm(a);
  EXPECT_EQ(esquerda->Size(), 0);
  esquerda->DockForm(b);
  DockHandler().SetAsString(texto);
  EXPECT_EQ(a->dockSite(), esquerda);
  EXPECT_FALSE(b->docked());
  EXPECT_EQ(b->geometry(), QRect(100, 120, 300, 200));
  EXPECT_TRUE(b->Visible());

  // With no floating form the item is left out.
  esquerda->DockForm(b);
  EXPECT_TRUE(item(DockHandler().AsString(), QStringLiteral("FloatingDockForms")).isEmpty());
  EXPECT_FALSE(DockHandler().AsString().contains(QStringLiteral("FloatingDockForms")));
}

TEST_F(Docking, AFormTextParksOrFloatsTheForm) {
  a->SetAsString(QStringLiteral("Left=10,Top=20,Width=150,Height=90,Floating=FALSE"));
  EXPECT_EQ(a->dockSite(), DockHandler().parkingSite());
  EXPECT_EQ(a->size(), QSize(150, 90));
  b->SetAsString(QStringLiteral("Left=10,Top=20,Visible=FALSE"));  // Floating missing: floats
  EXPECT_FALSE(b->docked());
  EXPECT_EQ(b->geometry(), QRect(10, 20, 200, 200));
  EXPECT_FALSE(b->Visible());
}

TEST_F(Docking, DroppingInTheMiddleMakesTabsAndNearTheEdgeSplits) {
  esquerda->DockDrop(a, {0, 0});
  QApplication::processEvents();
  const QRect g = a->geometry();
  // Near the edge of A: a second docked form beside it.
  esquerda->DockOver(b, g.topLeft() + QPoint(2, 2));
  EXPECT_FALSE(esquerda->dockOnPageControl());
  esquerda->DockDrop(b, g.topLeft() + QPoint(2, 2));
  EXPECT_EQ(esquerda->dockedControls().size(), 2u);

  esquerda->UnDockForm(b);
  QApplication::processEvents();
  const QRect meio = esquerda->DockOver(b, a->geometry().center());
  EXPECT_TRUE(esquerda->dockOnPageControl());
  EXPECT_TRUE(a->geometry().contains(meio));
  EXPECT_LT(meio.width(), a->geometry().width());
  esquerda->DockDrop(b, a->geometry().center());
  ASSERT_EQ(esquerda->dockedControls().size(), 1u);
  auto* host = qobject_cast<TPageControlHost*>(esquerda->dockedControls()[0]);
  ASSERT_NE(host, nullptr);
  EXPECT_EQ(host->PageControl->count(), 2);
  EXPECT_EQ(host->PageControl->tabText(0), "FormA");
  EXPECT_EQ(host->windowTitle(), host->PageControl->tabText(host->PageControl->currentIndex()));
  EXPECT_EQ(DockHandler().PageControlHosts().size(), 1u);

  // One of the two leaving dissolves the host: the other takes its place.
  QPointer<TPageControlHost> guarda(host);
  host->undockControl(b);
  // The host dissolves from its timer; a loaded machine may take a while.
  for (int i = 0; i < 500 && !guarda.isNull(); ++i) {
    QTest::qWait(10);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  EXPECT_TRUE(guarda.isNull());
  ASSERT_EQ(esquerda->dockedControls().size(), 1u);
  EXPECT_EQ(esquerda->dockedControls()[0], a);
  EXPECT_FALSE(b->docked());
  EXPECT_TRUE(DockHandler().PageControlHosts().empty());
}

// Press, move and release on a widget, as the pointer sends them (global positions).
void arrastar(QWidget* w, QPoint de, QPoint para) {
  auto enviar = [w](QEvent::Type tipo, QPoint global, Qt::MouseButton botao, Qt::MouseButtons botoes) {
    QMouseEvent e(tipo, w->mapFromGlobal(global), global, botao, botoes, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
  };
  enviar(QEvent::MouseButtonPress, de, Qt::LeftButton, Qt::LeftButton);
  enviar(QEvent::MouseMove, (de + para) / 2, Qt::NoButton, Qt::LeftButton);
  enviar(QEvent::MouseMove, para, Qt::NoButton, Qt::LeftButton);
  enviar(QEvent::MouseButtonRelease, para, Qt::LeftButton, Qt::NoButton);
}

TEST_F(Docking, DraggingTheCaptionUndocksAndDropsOnAPanel) {
  esquerda->DockForm(a);
  esquerda->DockForm(b);
  QApplication::processEvents();
  // A dragged out into the content area floats there.
  const QPoint inicio = a->captionLabel->mapToGlobal(QPoint(20, 5));
  const QPoint fora = janela.mapToGlobal(QPoint(700, 300));
  arrastar(a->captionLabel, inicio, fora);
  EXPECT_FALSE(a->docked());
  EXPECT_EQ(esquerda->dockedControls().size(), 1u);
  // B dragged onto its own panel's middle stays a docked form of it.
  QApplication::processEvents();
  const QPoint meioB = b->mapToGlobal(b->rect().center());
  arrastar(b->captionLabel, b->captionLabel->mapToGlobal(QPoint(20, 5)), meioB);
  EXPECT_EQ(b->dockSite(), esquerda);
}

TEST_F(Docking, ATextWithoutVersionIsReadAsTheEarlierForm) {
  rtl::TStringList lado;
  for (const char* i :
       {"Width=180", "Height=300", "TabIndex=1", "FormA=Floating=FALSE", "FormB=Floating=FALSE"})
    lado.Add(QLatin1String(i));
  rtl::TStringList texto;
  texto.SetValue(u"pcLeft", lado.CommaText());
  DockHandler().SetAsString(texto.CommaText());
  ASSERT_EQ(esquerda->dockedControls().size(), 1u);
  auto* host = qobject_cast<TPageControlHost*>(esquerda->dockedControls()[0]);
  ASSERT_NE(host, nullptr);
  EXPECT_EQ(host->objectName(), "pcLeft");
  EXPECT_EQ(host->PageControl->count(), 2);
  EXPECT_EQ(host->PageControl->currentIndex(), 1);
}

TEST_F(Docking, TheDesktopIsKeptInTheUsersSettings) {
  QTemporaryDir pasta;
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, pasta.path());
  DockHandler().LoadDesktop(QStringLiteral("\\Software\\Teste\\Dock"));
  EXPECT_FALSE(DockHandler().loadSuccess());
  esquerda->DockForm(a);
  DockHandler().SaveDesktop(QStringLiteral("\\Software\\Teste\\Dock"));
  esquerda->UnDockForm(a);
  DockHandler().LoadDesktop(QStringLiteral("\\Software\\Teste\\Dock"));
  EXPECT_TRUE(DockHandler().loadSuccess());
  EXPECT_EQ(a->dockSite(), esquerda);
}

}  // namespace
}  // namespace kelpo::ui

#include "ui/forms/FraDbNavigator.h"

#include "FormsTeste.h"
#include "core/base/Ganchos.h"
#include "platform/widgets/DataSource.h"

#include <QToolButton>
#include <QVBoxLayout>

namespace kelpo::ui {
namespace {

struct Navegacao : ::testing::Test {
  void SetUp() override {
    ds.AddField(QStringLiteral("nome"), rtl::Variant::Type::String, 20);
    ds.AddField(QStringLiteral("esocial_status"), rtl::Variant::Type::String, 2);
    ds.CreateDataSet();
    fonte.SetDataSet(&ds);
    janela.setWindowTitle(QStringLiteral("Pessoa"));
    nav = new TFrameDbNavigator(&janela);
    nav->setDataSource(&fonte);
  }
  void adicionar(const QString& nome, const QString& status) {
    ds.Append();
    ds.FieldByName(QStringLiteral("nome")).SetAsString(nome);
    ds.FieldByName(QStringLiteral("esocial_status")).SetAsString(status);
    ds.Post();
  }
  std::vector<bool> movimentos() const {
    return {nav->btnFirst->isEnabled(), nav->btnPrevius->isEnabled(), nav->btnNext->isEnabled(),
            nav->btnLast->isEnabled()};
  }
  db::MemDataSet ds;
  widgets::DataSource fonte;
  QWidget janela;
  TFrameDbNavigator* nav;
};

TEST_F(Navegacao, MovesFollowThePosition) {
  adicionar(QStringLiteral("Ana"), QStringLiteral("1"));
  nav->setEnable();
  EXPECT_EQ(movimentos(), (std::vector<bool>{false, false, false, false}));
  adicionar(QStringLiteral("Bruno"), QStringLiteral("2"));
  adicionar(QStringLiteral("Carla"), QStringLiteral("3"));
  ds.First();
  int antes = 0, depois = 0;
  nav->BeforeChange = [&] { ++antes; };
  nav->AfterChange = [&] { ++depois; };
  nav->setEnable();
  EXPECT_EQ(movimentos(), (std::vector<bool>{false, false, true, true}));
  nav->btnNext->click();
  EXPECT_EQ(movimentos(), (std::vector<bool>{true, true, true, true}));
  nav->btnLast->click();
  EXPECT_EQ(movimentos(), (std::vector<bool>{true, true, false, false}));
  EXPECT_EQ(ds.FieldByName(QStringLiteral("nome")).AsString(), QStringLiteral("Carla"));
  EXPECT_EQ(antes, 2);
  EXPECT_EQ(depois, 2);
  nav->setEnable(false);
  EXPECT_EQ(movimentos(), (std::vector<bool>{false, false, false, false}));
  EXPECT_FALSE(nav->btnRefresh->isEnabled());
}

TEST_F(Navegacao, ESocialStatusInTheCaptionOnlyWhenActive) {
  adicionar(QStringLiteral("Ana"), QStringLiteral("1"));
  adicionar(QStringLiteral("Bruno"), QStringLiteral("2"));
  ds.First();
  nav->onVisualizareSocial = [] {};
  nav->setEnable();
  EXPECT_EQ(nav->width(), 151);
  EXPECT_TRUE(nav->btnVisualizareSocial->isHidden());
  EXPECT_EQ(janela.windowTitle(), QStringLiteral("Pessoa"));

  core::ganchos().instalar(TStatuseSocial{.ambienteAtivo = [] { return true; },
                                          .GetDescricao =
                                              [](const QString& c) {
                                                return c == QLatin1String("1") ? QStringLiteral("Aceito")
                                                                               : QStringLiteral("Rejeitado");
                                              }});
  nav->setEnable();
  EXPECT_EQ(nav->width(), 171);
  EXPECT_FALSE(nav->btnVisualizareSocial->isHidden());
  EXPECT_EQ(janela.windowTitle(), QStringLiteral("Pessoa: [eSocial: Aceito] "));
  nav->btnNext->click();
  EXPECT_EQ(janela.windowTitle(), QStringLiteral("Pessoa: [eSocial: Rejeitado] "));
}

}  // namespace
}  // namespace kelpo::ui

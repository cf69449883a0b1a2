// The status pictures, the hint of the status cell under the mouse and the
// legend window.
#include "ui/esocial/forms/FormStatuseSocial.h"
#include "ui/esocial/forms/StatusESocialGrade.h"

#include "platform/db/MemDataSet.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DataSource.h"
#include "platform/widgets/ImageLists.h"
#include "platform/widgets/Screenshot.h"
#include "ui/forms/FormsTeste.h"

#include "../StatusESocialTeste.h"
#include "fixtures/QStringPrinter.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>

using namespace kelpo;
using namespace kelpo::ui::esocial;
using kelpo::test::StatusESocial;

namespace {

QImage imagemDe(const QPixmap& p) {
  return p.toImage().convertToFormat(QImage::Format_ARGB32);
}

}  // namespace

TEST(ImagensESocial, FourteenDistinctPictures) {
  std::vector<QImage> vistas;
  for (int i = 0; i < 14; ++i) {
    const QImage img = imagemDe(widgets::imagem(widgets::Imagens::imgESocial, i).pixmap(16, 16));
    ASSERT_FALSE(img.isNull()) << i;
    for (size_t j = 0; j < vistas.size(); ++j) EXPECT_NE(img, vistas[j]) << i << " e " << j;
    vistas.push_back(img);
  }
  EXPECT_TRUE(widgets::imagem(widgets::Imagens::imgESocial, 14).isNull());
  for (int i : {widgets::kIconeAfastado, widgets::kIconeAtivo, widgets::kIconeFerias, widgets::kIconeInativo})
    EXPECT_FALSE(widgets::imagem(widgets::Imagens::imgIcones, i).isNull()) << i;
}

TEST_F(StatusESocial, TheCellPictureFollowsTheStatusAndTheActiveVersion) {
  auto imagemESocial = [](int i) {
    return imagemDe(widgets::imagem(widgets::Imagens::imgESocial, i).pixmap(16, 16));
  };
  EXPECT_EQ(imagemDe(GetIconGrid(15, true)), imagemESocial(icoAmbienteInativo));
  c.Execute(QStringLiteral("insert into esocial_versao values (1, 'S.01.03.00', '1')"));
  TStatuseSocial::GetInstance()->ReloadStatus();
  EXPECT_EQ(imagemDe(GetIconGrid(15, false)), imagemESocial(icoProcessado));
  EXPECT_EQ(imagemDe(GetIconGrid(15, true)), imagemESocial(icoProcessadoDiferenca));
  EXPECT_EQ(imagemDe(GetIconGrid(3, true)), imagemESocial(icoExcluido));
  EXPECT_TRUE(GetIconGrid(7, false).isNull());
}

TEST_F(StatusESocial, TheHintShowsOverTheStatusCellOnly) {
  c.Execute(QStringLiteral("insert into esocial_versao values (1, 'S.01.03.00', '1')"));
  TStatuseSocial::GetInstance()->ReloadStatus();
  db::MemDataSet ds;
  ds.AddField(QStringLiteral("nome"), rtl::Variant::Type::String, 20);
  ds.AddField(QStringLiteral("esocial_status"), rtl::Variant::Type::Integer);
  ds.CreateDataSet();
  for (const auto& [nome, status] : {std::pair{"Ana", 15}, std::pair{"Bruno", 6}, std::pair{"Caio", 7}}) {
    ds.Append();
    ds.FieldByName(QStringLiteral("nome")).SetValue(QString::fromLatin1(nome));
    ds.FieldByName(QStringLiteral("esocial_status")).SetValue(status);
    ds.Post();
  }
  ds.First();
  widgets::DataSource fonte;
  fonte.SetDataSet(&ds);
  widgets::DBGrid grade;
  grade.resize(400, 200);
  grade.SetDataSource(&fonte);
  grade.show();
  const int colunaStatus = 1;
  auto sobre = [&](int linha, int coluna) {
    const QRect r = grade.visualRect(grade.Model().index(linha, coluna));
    return grade.viewport()->mapTo(&grade, r.center());
  };
  const QPoint bruno = sobre(1, colunaStatus);
  ShowIconHint(grade, bruno.x(), colunaStatus, bruno.y());
  EXPECT_EQ(grade.toolTip(),
            u"Rejeitado pelo eSocial\rIndica que a informação enviada foi rejeitada pelo "
            u"eSocial.\rSerá necessário corrigí-la."_qs);
  EXPECT_EQ(ds.RecNo(), 1);  // the cursor did not move

  // Within the same cell the hint is kept, not worked out again.
  grade.setToolTip(QStringLiteral("mantida"));
  ShowIconHint(grade, bruno.x() + 1, colunaStatus, bruno.y());
  EXPECT_EQ(grade.toolTip(), "mantida");

  const QPoint caio = sobre(2, colunaStatus);
  ShowIconHint(grade, caio.x(), colunaStatus, caio.y());
  EXPECT_EQ(grade.toolTip(), "");  // a code without a picture
  const QPoint nome = sobre(0, 0);
  ShowIconHint(grade, nome.x(), colunaStatus, nome.y());
  EXPECT_EQ(grade.toolTip(), "");
  const QPoint ana = sobre(0, colunaStatus);
  ShowIconHint(grade, ana.x(), colunaStatus, ana.y());
  EXPECT_TRUE(grade.toolTip().startsWith(u"Processado com sucesso\r"_qs)) << grade.toolTip().toStdString();
  const QPoint titulo(ana.x(), grade.horizontalHeader()->height() / 2);
  ShowIconHint(grade, titulo.x(), colunaStatus, titulo.y());
  EXPECT_EQ(grade.toolTip(), "");
}

TEST_F(StatusESocial, TheLegendListsEveryPictureWithItsMeaning) {
  const auto entradas = TFormStatuseSocial::entradas();
  ASSERT_EQ(entradas.size(), 15u);
  EXPECT_EQ(entradas.front().imagem, icoAmbienteInativo);
  EXPECT_EQ(entradas[3].titulo, "Validado pelo Kelpo");
  EXPECT_EQ(entradas[3].explicacao,
            u"Indica que a informação foi devidamente validada pelo Kelpo. Entrará na fila para envio."_qs);
  EXPECT_EQ(entradas[5].explicacao,
            u"Indica que a informação enviada foi rejeitada pelo Sped. Será necessário corrigí-la."_qs);
  EXPECT_EQ(entradas.back().imagem, -1);

  QString visto;
  test::quandoModal([&visto](QWidget* w) {
    auto* f = qobject_cast<TFormStatuseSocial*>(w);
    ASSERT_NE(f, nullptr);
    visto = f->Caption() + QStringLiteral(" %1x%2").arg(f->width()).arg(f->height());
    EXPECT_TRUE(widgets::SaveScreenshot(
        f, QApplication::applicationDirPath() + QStringLiteral("/screenshots/legenda-esocial.png")));
    f->btnFechar->click();
  });
  ShowLegenda();
  EXPECT_EQ(visto, "Indicadores Sped eSocial 707x500");
}

#include "ui/forms/FrmOcorrencias.h"

#include "FormsTeste.h"
#include "platform/widgets/Desktop.h"
#include "platform/widgets/Screenshot.h"

#include <QPushButton>
#include <QTableWidget>

namespace kelpo::ui {
namespace {

core::TListaOcorrencias lista(int n, const QString& prefixo) {
  core::TListaOcorrencias l;
  for (int i = 0; i < n; ++i) l.append({prefixo + QString::number(i + 1), {}});
  return l;
}

TEST(FormOcorrencias, ErrorsHideContinueAndAnswerFalse) {
  const core::TListaOcorrencias erros = lista(1, QStringLiteral("Erro "));
  const core::TListaOcorrencias advertencias = lista(10, QStringLiteral("Advertência "));
  bool visto = false;
  test::quandoModal([&](QWidget* w) {
    auto* f = static_cast<TFormOcorrencias*>(w);
    visto = true;
    EXPECT_TRUE(f->btnSalvar->isHidden());
    ASSERT_EQ(f->lstOcorrencias->rowCount(), 11);
    EXPECT_EQ(f->icone(0), kIconeErro);
    EXPECT_EQ(f->icone(1), kIconeAdvertencia);
    EXPECT_EQ(f->Caption(), QStringLiteral("Ocorrências"));
    const QString path = QApplication::applicationDirPath() + QStringLiteral("/screenshots/ocorrencias.png");
    EXPECT_TRUE(widgets::SaveScreenshot(f, path));
    f->btnCancelar->click();
  });
  EXPECT_FALSE(Ocorrencias(&erros, &advertencias, nullptr));
  EXPECT_TRUE(visto);
}

TEST(FormOcorrencias, DetailLinesFollowTheirMessageAndTheCopyJoinsRowsWithCarriageReturns) {
  const core::TListaOcorrencias criticas{
      {QStringLiteral("Faltam dados"), {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}}};
  QString copia;
  test::quandoModal([&](QWidget* w) {
    auto* f = static_cast<TFormOcorrencias*>(w);
    ASSERT_EQ(f->lstOcorrencias->rowCount(), 4);
    EXPECT_EQ(f->icone(0), kIconeCritica);
    for (int r = 1; r < 4; ++r) {
      EXPECT_EQ(f->icone(r), -1);
      EXPECT_TRUE(f->lstOcorrencias->item(r, 1)->text().startsWith(QStringLiteral("-  ")));
    }
    EXPECT_EQ(f->Caption(), QStringLiteral("Título"));
    f->ImageButton1->click();
    copia = widgets::ClipboardText();
    f->btnSalvar->click();  // "&Continuar"
  });
  EXPECT_TRUE(Ocorrencias(nullptr, nullptr, &criticas, QStringLiteral("Título")));
  EXPECT_EQ(copia, QStringLiteral("Faltam dados\r-  a\r-  b\r-  c\r"));
}

TEST(FormOcorrencias, EmptyListsAnswerTrueWithoutAWindowAndOnlyCloseReadsFechar) {
  const core::TListaOcorrencias vazia;
  EXPECT_TRUE(Ocorrencias(&vazia, &vazia, &vazia));
  EXPECT_TRUE(Ocorrencias(nullptr, nullptr, nullptr));

  const core::TListaOcorrencias advertencias = lista(1, QStringLiteral("A"));
  test::quandoModal([](QWidget* w) {
    auto* f = static_cast<TFormOcorrencias*>(w);
    EXPECT_TRUE(f->btnSalvar->isHidden());
    EXPECT_EQ(f->btnCancelar->text(), QStringLiteral("&Fechar"));
    f->btnCancelar->click();
  });
  EXPECT_FALSE(Ocorrencias(&vazia, &advertencias, nullptr, {}, true));
}

TEST(FormOcorrencias, TheDesktopInteractionShowsTheDialogToLogic) {
  TInteracaoFormularios interacao;
  core::TContextoScope escopo(core::TContexto{.interacao = &interacao});
  core::TOcorrencias o;
  o.addAdvertencia(QStringLiteral("Atenção ao prazo"));
  test::quandoModal([](QWidget* w) { static_cast<TFormOcorrencias*>(w)->btnSalvar->click(); });
  EXPECT_TRUE(o.viewOcorrencias());
}

}  // namespace
}  // namespace kelpo::ui

#include "core/util/Variavel.h"
#include "core/util/forms/EstadoJanela.h"
#include "core/util/forms/ValoresTela.h"
#include "core/util/uSessaoUsuario.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Exception.h"
#include "platform/widgets/ComboBoxEx.h"
#include "platform/widgets/DBRadioGroup.h"
#include "platform/widgets/MaskEdit.h"
#include "ui/pickers/forms/FrameIntervaloEntreNiveis.h"
#include "ui/pickers/forms/FrameTipoPessoaSel.h"

#include "HelpersTeste.h"

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>

namespace kelpo::ui {
namespace {

using core::GravaValor;
using core::LeValor;
using core::TVariavelRotina;

class ValoresTela : public test::HelpersBanco {
 protected:
  std::unique_ptr<TVariavelRotina> store(int usuario = -1) {
    return std::make_unique<TVariavelRotina>(QStringLiteral("FrmFiltro"), usuario, false,
                                             QStringLiteral("Torvik"));
  }
  template <class W>
  W* controle(const char* nome) {
    auto* w = new W(&tela);
    w->setObjectName(QString::fromLatin1(nome));
    return w;
  }
  QWidget tela;
};

TEST_F(ValoresTela, FirstUseGivesTheDefaultsAndAMaximisedWindow) {
  auto s = store();
  EXPECT_EQ(LeValor(*s, controle<QLineEdit>("edtNome")), "");
  EXPECT_EQ(LeValor(*s, controle<QComboBox>("cmbTipo")), "");
  EXPECT_EQ(LeValor(*s, controle<widgets::DBRadioGroup>("rgOrdem")), "0");
  EXPECT_FALSE(LeValor(*s, controle<QCheckBox>("chkAtivos")));
  EXPECT_FALSE(LeValor(*s, controle<QRadioButton>("rbNome")));
  EXPECT_EQ(LeValor(*s, controle<QDateTimeEdit>("dtpInicio")), rtl::TDateTime());
  TFrameTipoPessoaSel tipos;
  tipos.setObjectName(QStringLiteral("FrameTipos"));
  EXPECT_EQ(core::LeValorTiposPessoa(*s, tipos), 0x1FF);

  QWidget janela;
  core::carregarEstadoJanela(&janela, *s);
  EXPECT_TRUE(janela.windowState() & Qt::WindowMaximized);
}

TEST_F(ValoresTela, EachControlKindComesBackFromItsStoredForm) {
  auto* edit = controle<QLineEdit>("edtNome");
  auto* mascara = controle<widgets::MaskEdit>("edtCpf");
  auto* combo = controle<QComboBox>("cmbTipo");
  auto* imagens = controle<widgets::ComboBoxEx>("cmbImagem");
  auto* grupo = controle<widgets::DBRadioGroup>("rgOrdem");
  auto* check = controle<QCheckBox>("chkAtivos");
  auto* radio = controle<QRadioButton>("rbNome");
  auto* data = controle<QDateTimeEdit>("dtpInicio");
  auto* memo = controle<QPlainTextEdit>("memFormula");
  edit->setText(QStringLiteral("mostrado"));
  mascara->SetEditMask(QStringLiteral("999\\.999;0;_"));
  mascara->SetText(QStringLiteral("123456"));
  combo->addItems({QStringLiteral("Mensal"), QStringLiteral("Semanal")});
  combo->setCurrentIndex(1);
  imagens->addItems({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
  imagens->setCurrentIndex(2);
  grupo->SetItems({QStringLiteral("Código"), QStringLiteral("Nome")});
  grupo->SetItemIndex(1);
  check->setChecked(true);
  data->setDateTime(
      rtl::ToQDateTime(rtl::EncodeDate(2024, 3, 15) + rtl::EncodeTime(8, 30, 0, 0).dayNumber()));
  memo->setPlainText(QStringLiteral("SE X > 1\nENTAO 2"));
  {
    auto s = store();
    GravaValor(*s, edit, QStringLiteral("informado"));  // a given value wins over what is shown
    GravaValor(*s, mascara);
    GravaValor(*s, combo);
    GravaValor(*s, imagens);
    GravaValor(*s, grupo);
    GravaValor(*s, check);
    GravaValor(*s, radio);
    GravaValor(*s, data);
    GravaValor(*s, memo);
  }
  auto s = store();
  EXPECT_EQ(LeValor(*s, edit), "informado");
  EXPECT_EQ(LeValor(*s, mascara), "123456");
  EXPECT_EQ(LeValor(*s, combo), "Semanal");
  EXPECT_EQ(LeValor(*s, static_cast<QComboBox*>(imagens)), "2");
  EXPECT_EQ(LeValor(*s, grupo), "1");
  EXPECT_TRUE(LeValor(*s, check));
  EXPECT_FALSE(LeValor(*s, radio));
  EXPECT_EQ(LeValor(*s, data), rtl::EncodeDate(2024, 3, 15) + rtl::EncodeTime(8, 30, 0, 0).dayNumber());
  EXPECT_EQ(LeValor(*s, memo), "SE X > 1\nENTAO 2");
  // Another user's store of the same screen sees none of it.
  EXPECT_EQ(LeValor(*store(7), edit), "");

  // A date that no longer reads as one is a conversion error.
  s->Salvar(QStringLiteral("dtpInicio"), QStringLiteral("31/02/2024"));
  EXPECT_THROW(LeValor(*s, data), rtl::EConvertError);
}

TEST_F(ValoresTela, PickerFramesKeepTheirSelection) {
  QWidget janela;
  {
    auto s = store();
    TFrameIntervaloEntreNiveis unico;
    unico.setObjectName(QStringLiteral("FrameEmpresa"));
    unico.setSelecionados(QStringLiteral("0105"));
    GravaValor(*s, unico, QStringLiteral("ignorado"));  // the range frame stores only its own state
    EXPECT_EQ(s->Ler(QStringLiteral("FrameEmpresa")), "0105-0105");

    TFramePesquisaModeloMultiplos varios;
    varios.setObjectName(QStringLiteral("FrameCargos"));
    varios.setSelecionados(QStringLiteral("01;03"));
    GravaValor(*s, varios);

    TFrameIntervaloEntreNiveis lista;
    lista.setObjectName(QStringLiteral("FrameLista"));
    lista.setSelecionados(QStringLiteral("0001;0007;0105"));
    GravaValor(*s, lista);
    EXPECT_EQ(s->Ler(QStringLiteral("FrameLista")), "0001;0007;0105");

    TFrameTipoPessoaSel tipos;
    tipos.setObjectName(QStringLiteral("FrameTipos"));
    tipos.marcarTodos(false);
    tipos.selecionarTipos(pessoaBit(tpEstagiarios) | pessoaBit(tpAutonomos));
    GravaValor(*s, tipos);
    EXPECT_EQ(s->Ler(QStringLiteral("FrameTipos")), "EA");
  }
  auto s = store();
  auto* faixa = new TFrameIntervaloEntreNiveis(&janela);
  faixa->setObjectName(QStringLiteral("FrameEmpresa"));
  EXPECT_EQ(LeValor(*s, *faixa), "0105-0105");
  EXPECT_TRUE(faixa->getIntervalo());
  // The screen then configures the frame, which shows the range.
  faixa->setConfigFrame(QStringLiteral("Empresa"), QStringLiteral("hierarquias"), QStringLiteral("codigo"),
                        QStringLiteral("nome"), rtl::Variant(), QString(), trchar, QString(), QString());
  EXPECT_EQ(faixa->txtCodigo->Text(), "0105");
  EXPECT_EQ(faixa->FramePesquisaModeloBase2->txtCodigo->Text(), "0105");

  TFrameIntervaloEntreNiveis lista;
  lista.setObjectName(QStringLiteral("FrameLista"));
  LeValor(*s, lista);
  EXPECT_FALSE(lista.getIntervalo());
  EXPECT_EQ(lista.gettiposelecao(), "M");
  EXPECT_EQ(lista.txtDescricao->text(), "3 registros selecionados");

  TFramePesquisaModeloMultiplos varios;
  varios.setObjectName(QStringLiteral("FrameCargos"));
  LeValor(*s, varios);
  EXPECT_EQ(varios.getSelecionados(), (QStringList{QStringLiteral("01"), QStringLiteral("03")}));
  EXPECT_EQ(varios.gettiposelecao(), "M");
  EXPECT_EQ(varios.txtDescricao->text(), "2 registros selecionados");

  TFrameTipoPessoaSel tipos;
  tipos.setObjectName(QStringLiteral("FrameTipos"));
  EXPECT_EQ(core::LeValorTiposPessoa(*s, tipos), pessoaBit(tpEstagiarios) | pessoaBit(tpAutonomos));
}

TEST_F(ValoresTela, WindowStateByKindOfWindow) {
  auto s = store();
  QWidget normal;
  normal.setGeometry(30, 40, 500, 300);
  core::salvarEstadoJanela(&normal, *s);
  EXPECT_EQ(s->Ler(QStringLiteral("windowState")), "wsNormal");
  EXPECT_EQ(s->Ler(QStringLiteral("windowLeft")), "30");
  EXPECT_EQ(s->Ler(QStringLiteral("windowTop")), "40");
  EXPECT_EQ(s->Ler(QStringLiteral("windowWidth")), "500");
  EXPECT_EQ(s->Ler(QStringLiteral("windowHeight")), "300");

  QWidget restaurada;
  core::carregarEstadoJanela(&restaurada, *s);
  EXPECT_FALSE(restaurada.windowState() & Qt::WindowMaximized);
  EXPECT_EQ(restaurada.pos(), QPoint(30, 40));
  EXPECT_EQ(restaurada.size(), QSize(500, 300));

  // A position off the screen is not applied; the size still is.
  s->Salvar(QStringLiteral("windowTop"), QStringLiteral("100000"));
  s->Salvar(QStringLiteral("windowLeft"), QStringLiteral("-5"));
  QWidget fora;
  fora.move(7, 9);
  core::carregarEstadoJanela(&fora, *s);
  EXPECT_EQ(fora.pos(), QPoint(7, 9));
  EXPECT_EQ(fora.size(), QSize(500, 300));

  QWidget maximizada;
  maximizada.setWindowState(Qt::WindowMaximized);
  core::salvarEstadoJanela(&maximizada, *s);
  EXPECT_EQ(s->Ler(QStringLiteral("windowState")), "wsMaximized");

  auto outra =
      std::make_unique<TVariavelRotina>(QStringLiteral("FrmOutra"), -1, false, QStringLiteral("Torvik"));
  QWidget minimizada;
  minimizada.setWindowState(Qt::WindowMinimized);
  core::salvarEstadoJanela(&minimizada, *outra);
  EXPECT_FALSE(outra->temValor(QStringLiteral("windowState")));
}

TEST(ValoresSessao, ControlsOfTheSameNameShareOneValueAcrossScreens) {
  core::TSessaoUsuario sessao;
  QWidget a, b;
  auto* codigoA = new QLineEdit(&a);
  codigoA->setObjectName(QStringLiteral("edtCodigo"));
  auto* codigoB = new QLineEdit(&b);
  codigoB->setObjectName(QStringLiteral("edtCodigo"));
  auto* grupo = new widgets::DBRadioGroup(&a);
  grupo->setObjectName(QStringLiteral("rgOrdem"));
  auto* imagens = new widgets::ComboBoxEx(&a);
  imagens->setObjectName(QStringLiteral("cmbImagem"));
  auto* outro = new QListWidget(&a);
  outro->setObjectName(QStringLiteral("lstOutro"));

  EXPECT_EQ(LeValor(sessao, grupo), "0");
  sessao.setForm(QStringLiteral("FrmA"));
  codigoA->setText(QStringLiteral("0012"));
  GravaValor(sessao, codigoA);
  imagens->addItems({QStringLiteral("x"), QStringLiteral("y")});
  imagens->setCurrentIndex(1);
  GravaValor(sessao, imagens);
  GravaValor(sessao, outro, QStringLiteral("guardado"));
  GravaValor(sessao, outro);  // a kind without a stored form keeps the value

  sessao.setForm(QStringLiteral("FrmB"));
  EXPECT_EQ(LeValor(sessao, codigoB), "0012");
  EXPECT_EQ(LeValor(sessao, static_cast<QComboBox*>(imagens)), "1");
  EXPECT_EQ(sessao.Ler(QStringLiteral("lstOutro")), "guardado");
}

}  // namespace
}  // namespace kelpo::ui

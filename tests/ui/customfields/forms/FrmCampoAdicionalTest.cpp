// The column editor on a started database, answered by a script: typed and
// pasted names, the checks it shows, a save and a caption-only change.
#include "ui/customfields/forms/FrmCampoAdicional.h"

#include "core/base/Contexto.h"
#include "core/base/Ganchos.h"
#include "core/dictionary/Campo.h"
#include "fixtures/PrimeiroInicioTeste.h"
#include "fixtures/QStringPrinter.h"
#include "platform/widgets/FormRegistry.h"
#include "platform/widgets/Screenshot.h"
#include "ui/camposadicionais/forms/FrmCampoAdicional.h"
#include "ui/controls/forms/MaskEditData.h"
#include "ui/forms/FormsTeste.h"
#include "ui/forms/FraDbNavigator.h"
#include "ui/pickers/forms/CampoAdicionalValor.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

namespace kelpo::ui {
namespace {

// Keeps what the occurrence dialog would show and lets warnings pass.
struct Roteiro : core::TInteracaoSemTela {
  QStringList vistas;
  bool ocorrencias(const core::TListaOcorrencias* erros, const core::TListaOcorrencias* advertencias,
                   const core::TListaOcorrencias*, const QString&, bool) override {
    for (const auto* lista : {erros, advertencias})
      if (lista)
        for (const auto& m : *lista) vistas << m.texto;
    return !erros || erros->isEmpty();
  }
};

class FormCampoAdicional : public test::PrimeiroInicioTeste {
 protected:
  void SetUp() override {
    iniciar();
    escopo.emplace(core::TContexto{.interacao = &roteiro});
  }
  std::unique_ptr<TFormCampoAdicional> abrir(const QString& campo, bool incluir) {
    auto form = widgets::Form::create<TFormCampoAdicional>(nullptr);
    form->preparar(QStringLiteral("pessoas"), campo, incluir);
    return form;
  }

  Roteiro roteiro;
  std::optional<core::TContextoScope> escopo;
};

TEST_F(FormCampoAdicional, ANameIsCheckedAsTypedAndPastedAndANewColumnIsSaved) {
  ASSERT_FALSE(HasFatalFailure());
  auto form = abrir({}, true);
  EXPECT_EQ(form->Caption(), "Campo adicional");
  EXPECT_EQ(form->txtTamanho->value(), 50);
  EXPECT_FALSE(form->txtDecimal->isEnabled());
  QTest::keyClicks(form->txtNome, "1ab-c");
  EXPECT_EQ(form->txtNome->text(), "abc");

  form->txtNome->setText("1abc");  // pasted
  form->txtDescricao->setText("Campo abc");
  form->btnSalvarClick();
  EXPECT_EQ(roteiro.vistas.join('|'), "Nome inválido. O nome não pode iniciar com um valor numérico");
  EXPECT_EQ(form->ModalResult(), widgets::mrNone);

  roteiro.vistas.clear();
  form->txtNome->setText("abc");
  form->cmbTipo->setCurrentIndex(form->cmbTipo->findData("M"));
  EXPECT_EQ(form->txtTamanho->maximum(), 38);
  form->txtTamanho->setValue(5);
  form->txtDecimal->setValue(5);
  form->btnSalvarClick();
  EXPECT_EQ(roteiro.vistas.join('|'), "O tamanho do campo não pode ser menor ou igual ao decimal");

  roteiro.vistas.clear();
  form->txtTamanho->setValue(9);
  form->txtDecimal->setValue(2);
  form->txtValorPadrao->clear();
  QTest::keyClicks(form->txtValorPadrao, "2,505x");
  EXPECT_EQ(form->txtValorPadrao->text(), "2,50");
  const QString caminho =
      QApplication::applicationDirPath() + QStringLiteral("/screenshots/campo_adicional.png");
  EXPECT_TRUE(widgets::SaveScreenshot(form.get(), caminho));
  form->btnSalvarClick();
  EXPECT_EQ(form->ModalResult(), widgets::mrOk);
  // The synchroniser's report is shown, with nothing to stop the save.
  EXPECT_TRUE(roteiro.vistas.contains("Adicionado campo \"usr_abc\" na tabela \"pessoas\"."))
      << roteiro.vistas.join('|');
  EXPECT_EQ(texto("select valordefault from custom_campos where nome = 'usr_abc'"), "2,50");
  EXPECT_EQ(texto("select format_type(atttypid, atttypmod) from pg_attribute where attrelid = "
                  "'hist_pessoas'::regclass and attname = 'usr_abc'"),
            "numeric(9,2)");
}

TEST_F(FormCampoAdicional, TheCustomFieldFrameOpensTheEditorForItsTable) {
  ASSERT_FALSE(HasFatalFailure());
  instalarEditorCampoAdicional();
  const auto dialogos = core::ganchos().obter<camposadicionais::TDialogosCampoAdicional>();
  ASSERT_TRUE(dialogos && dialogos->criaAlteraCampo);
  QString visto;
  test::quandoModal([&visto](QWidget* w) {
    auto* form = qobject_cast<TFormCampoAdicional*>(w);
    ASSERT_NE(form, nullptr);
    visto = form->Caption() + (form->txtNome->isEnabled() ? QStringLiteral(": novo") : QString());
    form->btnCancelar->click();
  });
  dialogos->criaAlteraCampo(QStringLiteral("pessoas"), QString());
  EXPECT_EQ(visto, "Campo adicional: novo");
}

TEST_F(FormCampoAdicional, TheCustomFieldFrameAsksValuesInTheValueDialog) {
  ASSERT_FALSE(HasFatalFailure());
  instalarEditorCampoAdicional();
  const auto dialogos = core::ganchos().obter<camposadicionais::TDialogosCampoAdicional>();
  ASSERT_TRUE(dialogos && dialogos->informaValor);
  using TTipoValor = camposadicionais::TDialogosCampoAdicional::TTipoValor;
  // A decimal takes the column's precision; a date may be cleared; cancel keeps the proposal.
  const core::TCampo decimal(QStringLiteral("usr_v"), QStringLiteral("Bônus"), core::tcDecimal, 9, 3,
                             core::tcNull);
  QString valor = QStringLiteral("2,5");
  test::quandoModal([](QWidget* w) {
    auto* d = qobject_cast<TFormCampoAdicionalValor*>(w);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->Caption(), u"Bônus"_qs);
    EXPECT_EQ(d->txtValor->Text(), "R$2,500");
    d->btnSalvar->click();
  });
  EXPECT_TRUE(dialogos->informaValor(TTipoValor::Decimal, u"Bônus"_qs, decimal, valor));
  EXPECT_EQ(valor, "2,5");

  const core::TCampo data(QStringLiteral("usr_d"), QStringLiteral("Validade"), core::tcDate, 0, 0,
                          core::tcNull);
  valor = QStringLiteral("01/05/2024");
  test::quandoModal([](QWidget* w) { qobject_cast<TFormCampoAdicionalValor*>(w)->btnLimparValor->click(); });
  EXPECT_TRUE(dialogos->informaValor(TTipoValor::Data, QStringLiteral("Validade"), data, valor));
  EXPECT_EQ(valor, "");
  valor = QStringLiteral("01/05/2024");
  test::quandoModal([](QWidget* w) { qobject_cast<TFormCampoAdicionalValor*>(w)->btnCancelar->click(); });
  EXPECT_FALSE(dialogos->informaValor(TTipoValor::Data, QStringLiteral("Validade"), data, valor));
  EXPECT_EQ(valor, "01/05/2024");
}

TEST_F(FormCampoAdicional, AChangeKeepsTheNameAndRefusesASmallerSize) {
  ASSERT_FALSE(HasFatalFailure());
  c().Execute(
      "insert into custom_campos (tabela, nome, descricao, tipo, tamanho, precisao) values "
      "('pessoas', 'usr_abc', 'Abc', 'B', 50, 0), ('pessoas', 'usr_def', 'Def', 'C', 0, 0)");
  auto form = abrir("USR_ABC", false);
  EXPECT_EQ(form->txtNome->text(), "usr_abc");
  EXPECT_FALSE(form->txtNome->isEnabled());
  EXPECT_FALSE(form->cmbTipo->isEnabled());
  EXPECT_EQ(form->txtTamanho->value(), 50);

  form->txtTamanho->setValue(40);
  form->btnSalvarClick();
  EXPECT_EQ(roteiro.vistas.join('|'),
            "O tamanho e as casas decimais não podem ser menor do que cadastrados anteriormente");

  roteiro.vistas.clear();
  form->txtTamanho->setValue(50);
  form->txtDescricao->setText("Novo nome");
  form->btnSalvarClick();
  EXPECT_EQ(form->ModalResult(), widgets::mrOk);
  EXPECT_EQ(texto("select descricao from custom_campos where nome = 'usr_abc'"), "Novo nome");

  // The navigator moves to the next column of the table.
  auto outro = abrir("usr_abc", false);
  outro->navegador->btnNextClick();
  EXPECT_EQ(outro->txtNome->text(), "usr_def");
  EXPECT_FALSE(outro->txtTamanho->isEnabled());
}

TEST(FormCampoAdicionalRegistro, TheEditorIsKnownByItsClassName) {
  registrarFormCampoAdicional();
  EXPECT_TRUE(widgets::FormClassRegistered("TFormCampoAdicional"));
  widgets::UnregisterFormClass("TFormCampoAdicional");
}

}  // namespace
}  // namespace kelpo::ui

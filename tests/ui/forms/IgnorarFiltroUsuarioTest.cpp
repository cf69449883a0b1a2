#include "ui/forms/IgnorarFiltroUsuario.h"

#include "FormsTeste.h"
#include "core/base/Ganchos.h"
#include "fixtures/DicionarioTeste.h"
#include "fixtures/ScratchSchemaTest.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>

namespace kelpo::ui {
namespace {

class Suspensao : public test::ScratchSchemaTest {
 protected:
  void SetUp() override {
    c.Execute(QStringLiteral(
        "create table hierarquias (codigo varchar(10));"
        "insert into hierarquias values ('01'), ('02'), ('03');"
        "create table variaveis_usuario (aplicativo varchar(20), modulo varchar(20), rotina varchar(100), "
        "variavel varchar(100), valor text, idUsuario int, primary key (aplicativo, modulo, rotina, "
        "variavel, "
        "idUsuario));"));
    usuario.hierarquias = QStringList{QStringLiteral("01"), QStringLiteral("02")};
    combo.addItem(QStringLiteral("<Todas>"), QString());
    combo.addItem(QStringLiteral("Matriz"), QStringLiteral("01"));
    combo.addItem(QStringLiteral("Filial"), QStringLiteral("02"));
    combo.setCurrentIndex(2);
    filial.setChecked(true);
    core::ganchos().instalar(TPainelEmpresas{.getComboboxHierarquia = [this] { return &combo; },
                                             .getCheckBoxFilial = [this] { return &filial; }});
    tela.setObjectName(QStringLiteral("FormCalculo"));
  }
  test::UsuarioTeste usuario;
  core::TContextoScope escopo{core::TContexto{.conexao = &c, .usuario = &usuario}};
  QComboBox combo;
  QCheckBox filial;
  QWidget tela;
};

TEST_F(Suspensao, NarrowingChoiceIsResetOnceAndRestoredAfterwards) {
  EXPECT_TRUE(usuario.restricoesAtivas());
  int avisos = 0;
  {
    TIgnorarFiltroUsuario s(&tela);
    EXPECT_FALSE(usuario.restricoesAtivas());
    test::quandoModal([&](QWidget* w) {
      ++avisos;
      auto* aviso = static_cast<TFormMensagemIgnorarFiltroPainel*>(w);
      EXPECT_EQ(aviso->lblUsuario->text(), QStringLiteral("Caro(a) usuário(a) ana,"));
      aviso->btnCancelar->click();
    });
    s.configuraFiltroPainelUsuario();
    EXPECT_EQ(avisos, 1);
    EXPECT_EQ(combo.currentIndex(), 0);
    EXPECT_FALSE(filial.isChecked());
    s.configuraFiltroPainelUsuario();  // a later activation changes nothing
    EXPECT_EQ(avisos, 1);
  }
  EXPECT_TRUE(usuario.restricoesAtivas());
  EXPECT_EQ(combo.currentIndex(), 2);
  EXPECT_TRUE(filial.isChecked());
}

TEST_F(Suspensao, NoticeCanBeSilencedAndASingleCompanyListIsDisabled) {
  {
    TIgnorarFiltroUsuario s(&tela);
    test::quandoModal([](QWidget* w) {
      auto* aviso = static_cast<TFormMensagemIgnorarFiltroPainel*>(w);
      aviso->chkCaixaDialogo->setChecked(true);
      aviso->btnCancelar->click();
    });
    s.configuraFiltroPainelUsuario();
  }
  combo.clear();
  combo.addItem(QStringLiteral("Matriz"), QStringLiteral("01"));
  {
    test::Respostas nenhuma;
    TIgnorarFiltroUsuario s(&tela);
    s.configuraFiltroPainelUsuario();  // no notice any more: no modal window waits here
    EXPECT_FALSE(combo.isEnabled());
  }
  EXPECT_TRUE(combo.isEnabled());
}

TEST_F(Suspensao, OneHierarchyShowsNothingButStillSuspends) {
  c.Execute(QStringLiteral("delete from hierarquias where codigo <> '01'"));
  TIgnorarFiltroUsuario s(&tela);
  s.configuraFiltroPainelUsuario();
  EXPECT_EQ(combo.currentIndex(), 2);
  EXPECT_FALSE(usuario.restricoesAtivas());
}

}  // namespace
}  // namespace kelpo::ui

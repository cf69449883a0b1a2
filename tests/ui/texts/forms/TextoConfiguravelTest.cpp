#include "ui/texts/forms/FrmTextoConfiguravel.h"

#include "fixtures/DicionarioTeste.h"
#include "fixtures/QStringPrinter.h"
#include "ui/forms/FormsTeste.h"

#include <gtest/gtest.h>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QTreeWidget>

using namespace kelpo;
using namespace kelpo::ui;

namespace {

QTreeWidgetItem* achar(QTreeWidget* t, const QString& texto) {
  const auto itens = t->findItems(texto, Qt::MatchExactly | Qt::MatchRecursive);
  return itens.isEmpty() ? nullptr : itens.first();
}

}  // namespace

TEST(TextoConfiguravel, TagsGoInAtTheCaretOnlyFromInnerNodes) {
  test::DicionarioTeste dic;
  test::quandoModal([](QWidget* w) {
    auto* f = static_cast<TFormTextoConfiguravel*>(w);
    EXPECT_EQ(f->Tree->topLevelItem(0)->text(0), "cargos");
    EXPECT_EQ(f->Tree->topLevelItem(3)->text(0), "Variáveis");
    {
      test::Respostas aviso{widgets::mrOk};
      f->Tree->setCurrentItem(f->Tree->topLevelItem(0));
      f->btnAdicionar->click();
      ASSERT_EQ(aviso.messages().size(), 1u);
      EXPECT_EQ(aviso.messages()[0].text, "Nenhum item válido foi selecionado!");
      EXPECT_EQ(aviso.messages()[0].caption, "Aviso");
      EXPECT_EQ(aviso.messages()[0].type, widgets::MsgDlgType::Warning);
    }
    EXPECT_EQ(f->MemoTexto->toPlainText(), "Prezado");
    // a referenced table's node inserts its name, at the caret
    QTextCursor c = f->MemoTexto->textCursor();
    c.setPosition(0);
    f->MemoTexto->setTextCursor(c);
    f->Tree->setCurrentItem(achar(f->Tree, "hierarquias"));
    f->btnAdicionar->click();
    EXPECT_EQ(f->MemoTexto->toPlainText(), "hierarquiasPrezado");
    c = f->MemoTexto->textCursor();
    c.setPosition(f->MemoTexto->toPlainText().size());
    f->MemoTexto->setTextCursor(c);
    f->Tree->setCurrentItem(achar(f->Tree, "<cargos.nome>"));  // a double click selects first
    emit f->Tree->itemDoubleClicked(f->Tree->currentItem(), 0);
    EXPECT_EQ(f->MemoTexto->toPlainText(), "hierarquiasPrezado<cargos.nome>");
    f->btnSalvar->click();
  });
  EXPECT_EQ(ConfiguraTexto(u"Prezado"_qs, {u"cargos"_qs}, {u"<valor>"_qs}),
            "hierarquiasPrezado<cargos.nome>");

  test::quandoModal([](QWidget* w) {
    auto* f = static_cast<TFormTextoConfiguravel*>(w);
    EXPECT_EQ(f->Tree->topLevelItemCount(), 3);  // no tables
    f->MemoTexto->setPlainText(u"outro"_qs);
    f->btnCancelar->click();
  });
  EXPECT_EQ(ConfiguraTexto({u"<valor>"_qs}, u"Prezado"_qs), "Prezado");
  EXPECT_EQ(getVariaveis({{u"<b>"_qs, nullptr}, {u"<a>"_qs, nullptr}}), (QStringList{"<a>", "<b>"}));
}

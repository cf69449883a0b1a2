#include "core/base/Contexto.h"
#include "platform/db/MemDataSet.h"
#include "ui/shell/forms/DialogosComuns.h"

#include "fixtures/QStringPrinter.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

using namespace kelpo;
using namespace kelpo::ui::shell;

namespace {

// Presses the dialog's button of that caption once it shows.
void pressionarQuandoAberto(const QString& botao) {
  QTimer::singleShot(0, [botao] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* d = qobject_cast<QDialog*>(w); d && d->isVisible())
        for (auto* b : d->findChildren<QPushButton*>())
          if (b->text() == botao) b->click();
  });
}

}  // namespace

TEST(CustomMsgBox, AnswersTheSelectedChoiceWhicheverButtonCloses) {
  core::TInteracaoSemTela interacao;
  core::TContexto ctx;
  ctx.interacao = &interacao;
  const core::TContextoScope escopo(ctx);

  pressionarQuandoAberto(u"&Confirmar"_qs);
  EXPECT_EQ(CustomMsgBox(u"Título"_qs, u"Escolha"_qs, {}, 0, false), -1);
  EXPECT_EQ(interacao.mensagens(), QStringList{u"Nenhuma opção selecionada!"_qs});

  pressionarQuandoAberto(u"&Confirmar"_qs);
  EXPECT_EQ(CustomMsgBox(u"Título"_qs, u"Escolha"_qs, {u"Um"_qs, u"Dois"_qs}, 0, false), 0);
  pressionarQuandoAberto(u"&Cancelar"_qs);
  EXPECT_EQ(CustomMsgBox(u"Título"_qs, u"Escolha"_qs, {u"Um"_qs, u"Dois"_qs}, 1, true), 1);
  EXPECT_EQ(interacao.mensagens().size(), 1);
}

TEST(SelecionarUmRegistro, HeightTitlesAndTheChosenRow) {
  for (const auto& [linhas, altura] : {std::pair{2, 180}, {10, 270}, {6, 237}})
    EXPECT_EQ(TFormSelecionarUmRegistro::alturaPara(linhas), altura) << linhas;

  db::MemDataSet ds;
  ds.AddField(u"codigo"_qs, rtl::Variant::Type::String, 10);
  ds.AddField(u"descricao"_qs, rtl::Variant::Type::String, 40);
  ds.CreateDataSet();
  for (int i = 1; i <= 6; ++i) {
    ds.Append();
    ds.FieldByName(u"codigo"_qs).SetAsString(QString::number(i));
    ds.FieldByName(u"descricao"_qs).SetAsString(u"Linha "_qs + QString::number(i));
    ds.Post();
  }
  ds.SetRecNo(2);
  TFormSelecionarUmRegistro picker(ds, {u"codigo"_qs, u"descricao"_qs}, {u"Código"_qs}, {200});
  EXPECT_EQ(picker.height(), 237);
  EXPECT_EQ(picker.grade->horizontalHeaderItem(0)->text(), "Código");
  EXPECT_EQ(picker.grade->horizontalHeaderItem(1)->text(), "descricao");  // no title given
  EXPECT_EQ(picker.grade->columnWidth(0), 200);
  EXPECT_EQ(picker.grade->item(4, 1)->text(), "Linha 5");
  EXPECT_EQ(ds.RecNo(), 2);  // filling the grid leaves the query where it was
  picker.grade->selectRow(4);
  picker.btnSelecionar->click();
  EXPECT_EQ(picker.result(), QDialog::Accepted);
  EXPECT_EQ(ds.FieldByName(u"codigo"_qs).AsString(), "5");
}

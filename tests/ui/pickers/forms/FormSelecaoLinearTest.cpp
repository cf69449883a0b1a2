#include "ui/pickers/forms/FormSelecaoLinear.h"

#include "platform/db/MemDataSet.h"

#include "../../forms/FormsTeste.h"

#include <QLineEdit>
#include <QTest>
#include <QToolButton>

namespace kelpo::ui {
namespace {

QStringList chaves(db::DataSet& ds) {
  QStringList r;
  for (int i = 0; i < ds.RecordCount(); ++i)
    r << ds.valueAt(i, ds.FieldByName(QStringLiteral("codigo")).Index()).toString();
  return r;
}

class SelecaoLinear : public ::testing::Test {
 protected:
  void SetUp() override {
    eventos.AddField(QStringLiteral("codigo"), rtl::Variant::Type::Integer);
    eventos.AddField(QStringLiteral("nome"), rtl::Variant::Type::String, 40);
    eventos.AddField(QStringLiteral("natureza"), rtl::Variant::Type::String, 4);
    eventos.CreateDataSet();
    const char* nomes[] = {"Salário", "Horas extras", "Adicional noturno", "Férias", "Faltas"};
    for (int i = 0; i < 5; ++i) {
      eventos.Append();
      eventos.FieldByName(QStringLiteral("codigo")).SetAsInteger(i + 1);
      eventos.FieldByName(QStringLiteral("nome")).SetAsString(QString::fromUtf8(nomes[i]));
      eventos.FieldByName(QStringLiteral("natureza")).SetAsString(QStringLiteral("1000"));
      eventos.Post();
    }
  }
  void abrir(QStringList& sel, std::function<void(TFormSelecaoLinear*)> acao) {
    test::quandoModal([acao](QWidget* w) {
      auto* d = qobject_cast<TFormSelecaoLinear*>(w);
      ASSERT_TRUE(d);
      acao(d);
    });
    criarSelecaoLinear(eventos, QStringLiteral("codigo"), {QStringLiteral("codigo"), QStringLiteral("nome")},
                       {QStringLiteral("Código"), QStringLiteral("Nome")}, sel);
  }
  db::MemDataSet eventos;
};

TEST_F(SelecaoLinear, StartingKeysStandRightAndEveryWayOfClosingReturnsThem) {
  QStringList sel{QStringLiteral("3"), QStringLiteral("1"), QStringLiteral("9")};
  abrir(sel, [](TFormSelecaoLinear* d) {
    EXPECT_EQ(chaves(*d->tmpSelecionar), (QStringList{"2", "4", "5"}));
    EXPECT_EQ(chaves(*d->tmpSelecionado), (QStringList{"1", "3"}));
    EXPECT_TRUE(d->btnSalvar->isHidden());
    EXPECT_EQ(d->btnCancelar->text(), "&Fechar");
    QTest::keyClick(d, Qt::Key_Escape);
  });
  EXPECT_EQ(sel, (QStringList{"1", "3"}));
  EXPECT_EQ(eventos.RecordCount(), 5);  // the caller's rows are only read

  sel.clear();
  abrir(sel, [](TFormSelecaoLinear* d) {
    EXPECT_EQ(chaves(*d->tmpSelecionar).size(), 5);
    EXPECT_FALSE(d->btnNaoSeleciona->isEnabled());
    d->tmpSelecionar->SetRecNo(4);  // 4
    d->btnSeleciona->click();
    d->tmpSelecionar->First();  // 1
    d->btnSeleciona->click();
    EXPECT_TRUE(d->btnNaoSeleciona->isEnabled());
    d->btnCancelar->click();
  });
  EXPECT_EQ(sel, (QStringList{"1", "4"}));
}

TEST_F(SelecaoLinear, MovingAllTakesOnlyWhatTheSearchShows) {
  QStringList sel{QStringLiteral("5")};
  abrir(sel, [](TFormSelecaoLinear* d) {
    QTest::keyClicks(d->txtPesquisaSelecionar,
                     QStringLiteral("AS"));  // Horas extras, Férias (Faltas is right)
    d->btnSelecionaTodos->click();
    EXPECT_EQ(chaves(*d->tmpSelecionado), (QStringList{"2", "4", "5"}));
    d->txtPesquisaSelecionar->clear();
    QTest::keyClick(d->txtPesquisaSelecionar, Qt::Key_End);
    EXPECT_EQ(chaves(*d->tmpSelecionar), (QStringList{"1", "3"}));
    d->btnNaoSelecionaNenhum->click();
    EXPECT_EQ(chaves(*d->tmpSelecionar).size(), 5);
    EXPECT_FALSE(d->btnNaoSelecionaNenhum->isEnabled());
    d->btnCancelar->click();
  });
  EXPECT_TRUE(sel.isEmpty());
}

}  // namespace
}  // namespace kelpo::ui

// The additional-fields frame over a record, offscreen.
#include "core/base/Ganchos.h"
#include "core/dictionary/DicionarioPublicado.h"
#include "core/dictionary/EstruturaAbstract.h"
#include "platform/db/Field.h"
#include "platform/widgets/DBGrid.h"
#include "ui/camposadicionais/forms/FrmCampoAdicional.h"

#include "fixtures/QStringPrinter.h"

#include <gtest/gtest.h>

#include <QPushButton>

using namespace kelpo;
using namespace kelpo::ui::camposadicionais;
using TTipoValor = TDialogosCampoAdicional::TTipoValor;

namespace {

class CampoAdicional : public ::testing::Test {
 protected:
  void SetUp() override {
    using namespace core;
    auto estrutura = std::make_unique<TEstruturaAbstract>();
    TDatabase& db = estrutura->Estrutura();
    auto cargos = std::make_unique<TTabela>(QStringLiteral("cargos"), QStringLiteral("Cargos"));
    cargos->addCampo(std::make_unique<TCampo>("codigo", "Código", tcVarchar, 10, tcNotNull));
    cargos->addCampo(std::make_unique<TCampo>("BONUS", "Bônus", tcDecimal, 15, 2, tcNull, "0.00"), true);
    cargos->addCampo(std::make_unique<TCampo>("obs", "Observação", tcLongText, tcNull), true);
    cargos->addCampo(std::make_unique<TCampo>("validade", "Validade", tcDate, tcNull), true);
    cargos->addCampo(std::make_unique<TCampo>("nivel", "Nível", tcInt, tcNull), true);
    cargos->addCampo(std::make_unique<TCampo>("foto", "Foto", tcBlob, tcNull), true);
    cargos->enableLog(false);
    db.addTabela(std::move(cargos));
    auto simples = std::make_unique<TTabela>(QStringLiteral("bancos"), QStringLiteral("Bancos"));
    simples->addCampo(std::make_unique<TCampo>("codigo", "Código", tcVarchar, 10, tcNotNull));
    simples->enableLog(false);
    db.addTabela(std::move(simples));
    anterior_ = publicarDicionario(congelarEstrutura(std::move(estrutura)));

    registro.AddField("codigo", rtl::Variant::Type::String, 10);
    registro.AddField("bonus", rtl::Variant::Type::Currency);
    registro.AddField("obs", rtl::Variant::Type::String, 1000);
    registro.AddField("validade", rtl::Variant::Type::DateTime);
    registro.AddField("nivel", rtl::Variant::Type::Integer);
    registro.AddField("foto", rtl::Variant::Type::Blob);
    registro.CreateDataSet();
    registro.Append();
    registro.FieldByName("codigo").SetValue("10");
    registro.FieldByName("validade").SetValue(rtl::EncodeDate(2024, 5, 1));
    registro.Post();
    fonte.SetDataSet(&registro);
  }
  void TearDown() override { core::publicarDicionario(std::move(anterior_)); }

  QString lista() {
    QStringList r;
    db::MemDataSet& t = frame.tmpDataset();
    for (t.First(); !t.Eof(); t.Next())
      r << t.FieldByName("nome").AsString() + "=" + t.FieldByName("tipo").AsString() + ":" +
               t.FieldByName("valor").AsString();
    return r.join('|');
  }
  // Selects the list row of a field and asks for its value.
  void informar(const char* campo) {
    frame.tmpDataset().Locate("nome", rtl::Variant(QString::fromLatin1(campo)));
    frame.grdCamposDblClick();
  }

  std::shared_ptr<const core::TDatabase> anterior_;
  db::MemDataSet registro;
  widgets::DataSource fonte;
  TFrmCampoAdicional frame;
};

}  // namespace

TEST_F(CampoAdicional, ListsTheFieldsWithTheRecordsValues) {
  frame.configuraFrame("CARGOS", &fonte, true);
  frame.preencheCampos();
  EXPECT_TRUE(frame.btnIncluir()->isHidden());
  EXPECT_TRUE(frame.btnAlterar()->isHidden());
  // An empty decimal shows its default in the regional form.
  EXPECT_EQ(lista(),
            u"bonus=Numérico com decimal:0,00|obs=Texto:|validade=Data:01/05/2024|nivel=Numérico:|foto=:"_qs);

  frame.configuraFrame("bancos", &fonte, false);
  frame.preencheCampos();
  EXPECT_EQ(frame.tmpDataset().RecordCount(), 0);
  EXPECT_FALSE(frame.btnIncluir()->isHidden());
  EXPECT_FALSE(frame.btnAlterar()->isEnabled());
}

TEST_F(CampoAdicional, ValuesTypedGoToTheRecord) {
  QStringList pedidos;
  QString resposta;
  core::ganchos().instalar(
      TDialogosCampoAdicional{[&](TTipoValor, const QString& titulo, const core::IField&, QString& valor) {
                                pedidos << titulo + "<" + valor;
                                valor = resposta;
                                return true;
                              },
                              {}});
  frame.configuraFrame("cargos", &fonte, true);
  frame.preencheCampos();

  informar("obs");  // only viewed: nothing is asked
  EXPECT_TRUE(pedidos.isEmpty());

  registro.Edit();
  resposta = "linha 1\nlinha 2";
  informar("obs");
  EXPECT_EQ(registro.FieldByName("obs").AsString(), "linha 1\nlinha 2");
  resposta = "";
  informar("validade");
  EXPECT_TRUE(registro.FieldByName("validade").IsNull());
  resposta = "1.234,5";
  informar("bonus");
  EXPECT_EQ(registro.FieldByName("bonus").AsCurrency(), rtl::Currency::fromDouble(1234.5));
  resposta = "7";
  informar("nivel");
  EXPECT_EQ(registro.FieldByName("nivel").AsInteger(), 7);
  informar("foto");  // no value for other types
  EXPECT_EQ(pedidos, (QStringList{u"Observação<"_qs, "Validade<01/05/2024", u"Bônus<0,00"_qs, u"Nível<"_qs}));
  EXPECT_EQ(lista(),
            u"bonus=Numérico com decimal:1.234,5|obs=Texto:linha 1 linha 2|validade=Data:|"
            u"nivel=Numérico:7|foto=:"_qs);
  EXPECT_EQ(registro.State(), db::dsEdit);  // written, not posted
}

#include "ui/forms/ListaGenerica.h"

#include "core/base/Ganchos.h"
#include "platform/db/MemDataSet.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/StrConvert.h"
#include "ui/forms/FrmModeloLista.h"

#include "../../forms/FormsTeste.h"

#include <QTest>

namespace kelpo::ui {

// A small register list: codigo, cbo, nome, ativo.
class FormCargosLista : public TFormModeloLista {
  Q_OBJECT

 public:
  using TFormModeloLista::TFormModeloLista;
  static inline int criados = 0;
  int mostrado = 0;

 protected:
  void FormCreate() override {
    TFormModeloLista::FormCreate();
    ++criados;
    auto ds = std::make_unique<db::MemDataSet>();
    ds->AddField(QStringLiteral("codigo"), rtl::Variant::Type::String, 6);
    ds->AddField(QStringLiteral("cbo"), rtl::Variant::Type::String, 6);
    ds->AddField(QStringLiteral("nome"), rtl::Variant::Type::String, 40);
    ds->AddField(QStringLiteral("ativo"), rtl::Variant::Type::Boolean);
    ds->CreateDataSet();
    const char* linhas[][3] = {{"01", "123", "Analista"}, {"01", "", "Auxiliar"}, {"02", "456", "Gerente"}};
    for (const auto& l : linhas) {
      ds->Append();
      ds->FieldByName(QStringLiteral("codigo")).SetAsString(QString::fromUtf8(l[0]));
      ds->FieldByName(QStringLiteral("cbo")).SetAsString(QString::fromUtf8(l[1]));
      ds->FieldByName(QStringLiteral("nome")).SetAsString(QString::fromUtf8(l[2]));
      ds->FieldByName(QStringLiteral("ativo")).SetAsBoolean(true);
      ds->Post();
    }
    ds->First();
    setDataSetProprio(std::move(ds));
  }
  void FormShow() override {
    TFormModeloLista::FormShow();
    ++mostrado;
  }
};

namespace {

using core::TListValues;
using rtl::TFieldType;

QString nomeAtual(db::DataSet* ds) {
  return ds->FieldByName(QStringLiteral("nome")).AsString();
}

TEST(ListValues, NamesIgnoreCaseAndTypedTextsReadBack) {
  TListValues valores(QStringLiteral("TFormCargosLista"));
  valores.AddValue(QStringLiteral("codigo"), QStringLiteral("01"));
  valores.AddValue(QStringLiteral("Codigo"), QStringLiteral("02"));
  EXPECT_EQ(valores.Count(), 1);
  ASSERT_NE(valores.Value(QStringLiteral("CODIGO")), nullptr);
  EXPECT_EQ(valores.Value(QStringLiteral("CODIGO"))->AsString(), "02");
  EXPECT_EQ(valores.Value(QStringLiteral("codigo"))->Name(), "codigo");
  EXPECT_EQ(valores.Value(valores.Count()), nullptr);
  EXPECT_EQ(valores.Value(QStringLiteral("falta")), nullptr);

  EXPECT_EQ(valores.AddValue(QStringLiteral("n"), 42)->AsInteger(), 42);
  EXPECT_EQ(valores.AddValue(QStringLiteral("f"), 1.5)->AsString(), "1,5");
  EXPECT_EQ(valores.AddValue(QStringLiteral("b"), true)->AsString(), "1");
  core::TListValue* texto = valores.AddValue(QStringLiteral("t"), "abc");
  EXPECT_EQ(texto->AsInteger(), 0);
  EXPECT_EQ(texto->AsFloat(), 0.0);
  EXPECT_EQ(texto->AsDateTime(), rtl::TDateTime());
  EXPECT_FALSE(texto->AsBoolean());
  EXPECT_THROW(texto->AsDate(), rtl::EConvertError);
  core::TListValue* largo = valores.AddWideValue(QStringLiteral("w"), QStringLiteral("memo"));
  EXPECT_EQ(largo->AsWideString(), "memo");
  EXPECT_TRUE(largo->IsEmpty());
  const rtl::TDateTime dia = rtl::StrToDate(u"15/03/2024");
  EXPECT_EQ(valores.AddDateValue(QStringLiteral("d"), dia)->AsDate(), dia);

  TListValues copia(QStringLiteral("copia"));
  copia.Assign(valores);
  EXPECT_EQ(copia.Count(), valores.Count());
  EXPECT_EQ(copia.Value(2)->AsString(), "1,5");
}

TEST(ListValues, DatasetFieldsByTypeNullsIncluded) {
  db::MemDataSet ds;
  ds.AddField(QStringLiteral("admissao"), rtl::Variant::Type::DateTime);
  ds.AddField(QStringLiteral("ativo"), rtl::Variant::Type::Boolean);
  ds.AddField(QStringLiteral("salario"), rtl::Variant::Type::Currency);
  ds.AddField(QStringLiteral("foto"), rtl::Variant::Type::Blob);
  ds.AddField(QStringLiteral("id"), rtl::Variant::Type::Integer);
  ds.CreateDataSet();
  ds.Append();
  ds.FieldByName(QStringLiteral("salario")).SetAsString(QStringLiteral("1234,56"));
  ds.FieldByName(QStringLiteral("id")).SetAsInteger(9);
  ds.Post();

  TListValues todos(QStringLiteral("x"));
  todos.LoadFromDataSet(ds);
  EXPECT_EQ(todos.Count(), 4);  // the binary field has no text form
  EXPECT_EQ(todos.Value(QStringLiteral("admissao"))->AsDateTime(), rtl::TDateTime());
  EXPECT_EQ(todos.Value(QStringLiteral("ativo"))->AsString(), "0");
  EXPECT_EQ(todos.Value(QStringLiteral("salario"))->AsCurrency(),
            rtl::Currency::fromString(u"1234,56").value());

  TListValues alguns(QStringLiteral("x"));
  alguns.LoadFromDataSet(ds, {QStringLiteral(" "), QStringLiteral("falta"), QStringLiteral("ID")});
  ASSERT_EQ(alguns.Count(), 1);
  EXPECT_EQ(alguns.Value(0)->Name(), "id");
  EXPECT_EQ(alguns.Value(0)->AsInteger(), 9);
}

class ListaGenericaTela : public ::testing::Test {
 protected:
  void SetUp() override { FormCargosLista::criados = 0; }
};

TEST_F(ListaGenericaTela, LocateOverEveryFieldAndEmptyValues) {
  TListaGenerica<FormCargosLista> lista;
  EXPECT_EQ(lista.GetFormLista(), nullptr);
  lista.AddListFields({QStringLiteral("codigo"), QStringLiteral(""), QStringLiteral("nome")});
  EXPECT_EQ(lista.listFields().size(), 2);
  lista.AddLocateValue(QStringLiteral("codigo"), TFieldType::ftString, QStringLiteral("01"));
  lista.AddLocateValue(QStringLiteral("cbo"), TFieldType::ftString, QString());
  ASSERT_TRUE(lista.CanCreateObject());
  EXPECT_EQ(lista.ListValues().EntityName(), "FormCargosLista");
  EXPECT_TRUE(lista.GetFormLista()->isConsulta());

  // One of two values empty: the locate still matches both fields.
  EXPECT_TRUE(lista.LoadByLocate(false));
  EXPECT_EQ(lista.ListValues().Value(QStringLiteral("nome"))->AsString(), "Auxiliar");
  EXPECT_EQ(lista.ListValues().Count(), 2);  // only the listed fields

  // Both empty: nothing is located and the list is not opened, even when allowed.
  lista.SetLocateValue(QStringLiteral("codigo"), QString());
  lista.SetLocateValue(QStringLiteral("inexistente"), QStringLiteral("x"));  // no such parameter: ignored
  EXPECT_FALSE(lista.LoadByLocate(true));
  EXPECT_EQ(lista.GetFormLista()->mostrado, 0);

  // A value that matches nothing, without showing the list.
  lista.SetLocateValue(QStringLiteral("codigo"), QStringLiteral("99"));
  EXPECT_FALSE(lista.LoadByLocate(false));
  EXPECT_EQ(FormCargosLista::criados, 1);

  lista.SetFilter(QStringLiteral("codigo = '02'"));
  EXPECT_TRUE(lista.Filtered());
}

TEST_F(ListaGenericaTela, OneEmptyValuePositionsTheListButLoadsNothing) {
  TListaGenerica<FormCargosLista> lista(true);
  EXPECT_EQ(FormCargosLista::criados, 1);
  lista.AddLocateValue(QStringLiteral("cbo"), TFieldType::ftString, QString());
  lista.getDataSet()->Last();
  EXPECT_FALSE(lista.LoadByLocate(false));
  EXPECT_EQ(nomeAtual(lista.getDataSet()), "Auxiliar");
  EXPECT_TRUE(lista.ListValues().IsEmpty());
}

TEST_F(ListaGenericaTela, APickConfirmedLoadsEveryFieldOfTheRow) {
  test::Respostas respostas;
  TListaGenerica<FormCargosLista> lista;
  lista.AddListFields({QStringLiteral("codigo"), QStringLiteral("nome")});
  lista.AddLocateValue(QStringLiteral("codigo"), TFieldType::ftString, QStringLiteral("02"));
  QString aberto;
  test::quandoModal([&](QWidget* w) {
    auto* form = static_cast<FormCargosLista*>(w);
    aberto = nomeAtual(form->dataSet());  // opens on the located record
    form->btnSelecionarClick();
  });
  ASSERT_TRUE(lista.LoadByClick());
  EXPECT_EQ(aberto, "Gerente");
  EXPECT_EQ(lista.ListValues().Count(), 4);
  EXPECT_EQ(lista.ListValues().Value(QStringLiteral("cbo"))->AsString(), "456");

  // Not found with showing allowed: the list opens; closing it picks nothing.
  lista.SetLocateValue(QStringLiteral("codigo"), QStringLiteral("99"));
  test::quandoModal([](QWidget* w) { static_cast<FormCargosLista*>(w)->SetModalResult(widgets::mrCancel); });
  EXPECT_FALSE(lista.LoadByLocate());
  EXPECT_EQ(lista.GetFormLista()->mostrado, 2);
  EXPECT_EQ(lista.ListValues().Value(QStringLiteral("nome"))->AsString(), "Gerente");  // earlier pick kept
}

TEST_F(ListaGenericaTela, ARefusedListAnswersFalseAndShowsNothing) {
  core::ganchos().instalar(TCatalogoAcesso{.temAcesso = [](const QString&, const QString&) { return false; },
                                           .getIdGrupo = [] { return 5; }});
  test::Respostas respostas{widgets::mrOk};  // the refusal, once
  TListaGenerica<FormCargosLista> lista;
  lista.AddLocateValue(QStringLiteral("codigo"), TFieldType::ftString, QStringLiteral("01"));
  EXPECT_FALSE(lista.CanCreateObject());
  EXPECT_FALSE(lista.LoadByClick());
  EXPECT_FALSE(lista.LoadByLocate(true));
  EXPECT_EQ(FormCargosLista::criados, 0);
  EXPECT_FALSE(lista.GetFormLista()->isVisible());
  EXPECT_EQ(respostas.messages().size(), 1u);
}

}  // namespace
}  // namespace kelpo::ui

#include "ListaGenericaTest.moc"

// Position, function and department rules.
#include "ui/validation/uCriticasCargo.h"
#include "ui/validation/uCriticasDepartamento.h"

#include "fixtures/CadastrosTeste.h"
#include "fixtures/QStringPrinter.h"
#include "platform/db/MemDataSet.h"
#include "ui/validation/MensagensTeste.h"

#include <gtest/gtest.h>

using namespace kelpo;
using namespace kelpo::ui;
using Json = nlohmann::ordered_json;
using test::codigos;
using test::mensagensDe;

namespace {

Json com(Json json, const Json& mudancas) {
  for (auto it = mudancas.begin(); it != mudancas.end(); ++it) json[it.key()] = it.value();
  return json;
}

class CriticasCargo : public ::testing::Test {
 protected:
  CriticasCargo() {
    cad.inserir("cargos", {{"codigo", "0007"}, {"nome", "Analista"}});
    cad.inserir("funcoes", {{"codigo", "0009"}, {"nome", "Chefe"}});
    cad.inserir("departamentos", {{"codigo", "01"}, {"nome", "Adm"}, {"inativo", "1"}});
    cad.inserir("tabela_municipios", {{"codigo", "355030"}, {"nome", "São Paulo"}});
  }
  test::CadastrosTeste cad{
      {"cargos", "funcoes", "departamentos", "tabela_municipios", "configuracoes", "camposobrigatorios"}};
};

}  // namespace

TEST_F(CriticasCargo, PositionCodesNameAndCbo) {
  // A form's dataset whose code column is six characters wide.
  db::MemDataSet ds;
  ds.AddField(QStringLiteral("codigo"), rtl::Variant::Type::String, 6);
  ds.AddField(QStringLiteral("nome"), rtl::Variant::Type::String, 30);
  ds.CreateDataSet();
  ds.Append();
  ds.FieldByName(QStringLiteral("nome")).SetAsString(QStringLiteral("Cargo"));
  struct Caso {
    const char* codigo;
    QStringList esperado;
  };
  for (const Caso& c : {Caso{"000000", {"codigo:002"}}, Caso{"0", {}}, Caso{"", {"codigo:001"}},
                        Caso{"0007", {"codigo:004"}}}) {
    ds.FieldByName(QStringLiteral("codigo")).SetAsString(QString::fromLatin1(c.codigo));
    TCriticasCargo v(QStringLiteral("TFormCargo"), &ds);
    v.Validate();
    EXPECT_EQ(codigos(v), c.esperado) << c.codigo;
  }
  ds.Post();
  ds.Edit();
  TCriticasCargo editado(QStringLiteral("TFormCargo"), &ds);
  EXPECT_TRUE(editado.Validate()) << "an edited position is not a duplicate of itself";

  TCriticasCargo v(QStringLiteral("TFormCargo"), QStringLiteral("cargos"),
                   Json{{"codigo", "0008"}, {"nome", " "}, {"codCbo", ""}});
  v.Validate();
  EXPECT_EQ(test::mensagens(v),
            (QStringList{
                "Geral|E|nome|003|Nome não informado",
                "Informações gerais|E|codcbo|005|CBO (Classificação Brasileira de Ocupação) não informado"}));
  EXPECT_THROW(TCriticasCargo(QStringLiteral("r"), QStringLiteral("cargos"), Json{{"nome", "x"}}).Validate(),
               core::EGeneralException);
}

TEST_F(CriticasCargo, SalaryComplementAgainstTheComposition) {
  const Json base{{"codigo", "0008"}, {"nome", "Novo"}};
  struct Caso {
    Json mudancas;
    QStringList esperado;
  };
  for (const Caso& c : std::vector<Caso>{
           {{{"evento", "0010"},
             {"nomeEvento", "Gratificação"},
             {"valorEvento", "100"},
             {"composicaoSalarial", R"([{"a": "0011", "b": "0010"}])"}},
            {"Composição Salarial|E|evento|006|O evento 0010 - Gratificação foi informado na composição e no "
             "complemento salarial."}},
           {{{"evento", "0010"},
             {"valorEvento", "100"},
             {"composicaoSalarial", R"([{"a": "1"}, {"b": "0010"}])"}},
            {}},
           {{{"valorEvento", "100"}},
            {"Composição Salarial|E|evento|008|O evento do complemento salarial não foi informado."}},
           {{{"evento", "0010"}, {"valorEvento", "0"}},
            {"Composição Salarial|E|valorevento|007|O valor do complemento salarial não foi informado."}},
       }) {
    TCriticasCargo v(QStringLiteral("TFormCargo"), QStringLiteral("cargos"), com(base, c.mudancas));
    v.Validate();
    EXPECT_EQ(test::mensagens(v), c.esperado) << c.mudancas.dump();
  }
  TCriticasFuncao f(
      QStringLiteral("TFormFuncao"), QStringLiteral("funcoes"),
      Json{{"codigo", "0012"}, {"nome", "F"}, {"valorEvento", "5"}, {"eventosCompSalarial", "{}"}});
  f.Validate();
  EXPECT_EQ(codigos(f), QStringList{"evento:007"});
}

TEST_F(CriticasCargo, AFunctionIsADuplicateOnlyWhenTheRecordSaysItIsNew) {
  struct Caso {
    Json json;
    QStringList esperado;
  };
  for (const Caso& c : std::vector<Caso>{
           {{{"codigo", "0009"}, {"nome", "F"}, {"tipoValidacao", "0"}}, {"codigo:004"}},
           {{{"codigo", "0009"}, {"nome", "F"}, {"tipoValidacao", "1"}}, {}},
           {{{"codigo", "0009"}, {"nome", "F"}}, {}},
           {{{"codigo", "0000"}, {"nome", "F"}, {"codCbo", " "}}, {"codigo:002", "codcbo:008"}},
       }) {
    TCriticasFuncao f(QStringLiteral("TFormFuncao"), QStringLiteral("funcoes"), c.json);
    f.Validate();
    EXPECT_EQ(codigos(f), c.esperado) << c.json.dump();
  }
}

TEST_F(CriticasCargo, DepartmentRules) {
  cad.inserir("configuracoes", {{"id", 1}, {"efetuaControleVagasDepto", "S"}});
  auto validar = [&](const Json& json, db::DataSet* lotacoes = nullptr) {
    TCriticasDepartamento v(QStringLiteral("TFormDepartamento"), QStringLiteral("departamentos"), json);
    v.setDsLotacoes(lotacoes);
    const bool ok = v.Validate();
    return std::make_pair(ok, codigos(v));
  };
  const Json novo{{"codigo", "0102"},   {"nome", "Vendas"}, {"numVagas", "2"},     {"numVagasOcupadas", "1"},
                  {"codDivisao", "01"}, {"situacao", "1"},  {"tipoValidacao", "0"}};
  EXPECT_EQ(validar(novo), std::make_pair(true, QStringList()));
  struct Caso {
    Json mudancas;
    QStringList esperado;
  };
  for (const Caso& c : std::vector<Caso>{
           {{{"codigo", "01"}}, {"codigo:009"}},
           {{{"codigo", "01"}, {"tipoValidacao", "1"}}, {}},
           {{{"numVagas", "0"}}, {"numvagas:004"}},
           {{{"numVagas", "-1"}, {"numVagasOcupadas", nullptr}}, {"numvagas:005"}},
           {{{"situacao", "0"}}, {"situacao:010"}},
           {{{"codMunicipio", "999999"}}, {"codmunicipio:011"}},
           {{{"codMunicipio", "355030"}}, {}},
           {{{"tipoInscricao", "1"}, {"numInscricao", "123"}, {"razaoSocial", ""}},
            {"numinscricao:007", "razaosocial:008"}},
       }) {
    EXPECT_EQ(validar(com(novo, c.mudancas)).second, c.esperado) << c.mudancas.dump();
  }
  // The warning alone fails the validation.
  const auto so11 =
      validar(com(novo, {{"tipoValidacao", "1"}, {"controlaLotacaoCargoDep", "1"}, {"numVagasCargo", "3"}}));
  EXPECT_EQ(so11, std::make_pair(false, QStringList{"numvagascargo:039"}));

  db::MemDataSet lotacoes;
  lotacoes.AddField(QStringLiteral("codHierarquia"), rtl::Variant::Type::String, 15);
  lotacoes.CreateDataSet();
  for (const char* h : {"02", "01", "02"}) {
    lotacoes.Append();
    lotacoes.FieldByName(QStringLiteral("codHierarquia")).SetAsString(QString::fromLatin1(h));
    lotacoes.Post();
  }
  EXPECT_EQ(validar(novo, &lotacoes).second, QStringList{"codlotacao:031"});
  EXPECT_EQ(validar(novo, nullptr).second, QStringList());
}

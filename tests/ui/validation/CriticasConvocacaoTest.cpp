// Intermittent-work call and public-career rules.
#include "ui/validation/uCriticasCarreiraPublica.h"
#include "ui/validation/uCriticasContratoTrabalho.h"

#include "fixtures/CadastrosTeste.h"
#include "fixtures/QStringPrinter.h"
#include "platform/db/MemDataSet.h"
#include "ui/validation/MensagensTeste.h"

#include <gtest/gtest.h>

using namespace kelpo;
using namespace kelpo::ui;
using Json = nlohmann::ordered_json;
using test::codigos;

namespace {

class CriticasConvocacao : public ::testing::Test {
 protected:
  CriticasConvocacao() {
    cad.inserir("pessoas_contratos_trabalho",
                {{"id", 1}, {"idPessoa", 1}, {"dataInicial", "2024-01-01"}, {"codConv", "C1"}});
    cad.inserir("carreiras_publicas", {{"codigo", "0007"}, {"nome", "Magistério"}});
  }
  static Json convocacao() {
    return Json{{"id", 2},
                {"idPessoa", 1},
                {"codConv", "C2"},
                {"dataInicial", "2024-03-01"},
                {"dataFinal", "2024-03-05"},
                {"idHorario", "3"},
                {"descJornada", ""},
                {"indLocal", "2"},
                {"end_tipoLogradouro", ""},
                {"end_logradouro", ""},
                {"end_cep", ""},
                {"codMunicipio", ""}};
  }
  QStringList validar(const Json& mudancas, bool* valido = nullptr) {
    Json json = convocacao();
    for (auto it = mudancas.begin(); it != mudancas.end(); ++it) json[it.key()] = it.value();
    TCriticasContratoTrabalho v(QStringLiteral("FormContratoTrabalhoManutencao"),
                                QStringLiteral("pessoas_contratos_trabalho"), json);
    v.SetTipoValidacao(vtTodos);
    const bool ok = v.Validate();
    if (valido) *valido = ok;
    return codigos(v);
  }

  test::CadastrosTeste cad{
      {"pessoas_contratos_trabalho", "carreiras_publicas", "configuracoes", "camposobrigatorios"}};
};

}  // namespace

TEST_F(CriticasConvocacao, CallRules) {
  bool valido = false;
  EXPECT_EQ(validar(Json::object(), &valido), QStringList());
  EXPECT_TRUE(valido);
  struct Caso {
    Json mudancas;
    QStringList esperado;
  };
  for (const Caso& c : std::vector<Caso>{
           {{{"dataFinal", "2024-02-28"}}, {"datafinal:005"}},
           {{{"dataInicial", nullptr}, {"dataFinal", "2024-02-28"}}, {"datainicial:003"}},
           {{{"dataFinal", nullptr}}, {"datafinal:004"}},
           {{{"codConv", " "}}, {"codconv:001"}},
           {{{"codConv", "C1 "}}, {"codconv_repetido:002"}},
           {{{"idHorario", nullptr}}, {"idhorario:006"}},
           {{{"indLocal", ""}}, {"indlocal:007"}},
           {{{"indLocal", "1"}},
            {"end_tipologradouro:008", "end_logradouro:009", "end_cep:010", "codmunicipio:011"}},
       }) {
    EXPECT_EQ(validar(c.mudancas), c.esperado) << c.mudancas.dump();
  }
  // A field the routine requires is left to the required-field check.
  cad.inserir("camposobrigatorios", {{"rotina", "FormContratoTrabalhoManutencao"}, {"campo", "codConv"}});
  EXPECT_EQ(validar({{"codConv", ""}}), QStringList());
  Json semId = convocacao();
  semId.erase("id");
  EXPECT_THROW(
      TCriticasContratoTrabalho(QStringLiteral("r"), QStringLiteral("pessoas_contratos_trabalho"), semId)
          .Validate(),
      core::EGeneralException);
}

TEST_F(CriticasConvocacao, CareerRules) {
  auto validar = [&](const Json& json) {
    TCriticasCarreiraPublica v(QStringLiteral("TFormCarreiraPublica"), QStringLiteral("carreiras_publicas"),
                               json);
    v.SetTipoValidacao(vtTodos);
    v.Validate();
    return codigos(v);
  };
  const Json valida{{"codigo", "0008"},
                    {"nome", "Saúde"},
                    {"dataLei", "2020-05-01"},
                    {"tipoSituacaoGerada", "1"},
                    {"tipoValidacao", "0"}};
  EXPECT_EQ(validar(valida), QStringList());
  Json j = valida;
  j["codigo"] = "0000";
  EXPECT_EQ(validar(j), QStringList{"codigo:002"});
  j["codigo"] = "0007";
  EXPECT_EQ(validar(j), QStringList{"codigo:004"});
  j["tipoValidacao"] = "1";
  EXPECT_EQ(validar(j), QStringList());
  EXPECT_EQ(validar(Json{{"codigo", " "}, {"nome", ""}, {"dataLei", nullptr}, {"tipoSituacaoGerada", ""}}),
            (QStringList{"codigo:001", "nome:003", "datalei:005", "tiposituacaogerada:006"}));

  // A form's dataset without the record state gets no duplicate check.
  db::MemDataSet ds;
  ds.AddField(QStringLiteral("codigo"), rtl::Variant::Type::String, 4);
  ds.CreateDataSet();
  ds.Append();
  ds.FieldByName(QStringLiteral("codigo")).SetAsString(QStringLiteral("0007"));
  TCriticasCarreiraPublica v(QStringLiteral("TFormCarreiraPublica"), &ds);
  EXPECT_TRUE(v.Validate());
}

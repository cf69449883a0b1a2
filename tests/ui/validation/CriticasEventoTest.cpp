// Payroll event rules.
#include "ui/validation/uCriticasEvento.h"

#include "fixtures/CadastrosTeste.h"
#include "fixtures/QStringPrinter.h"
#include "ui/validation/MensagensTeste.h"

#include <gtest/gtest.h>

using namespace kelpo;
using namespace kelpo::ui;
using Json = nlohmann::ordered_json;
using test::codigos;

namespace {

class CriticasEvento : public ::testing::Test {
 protected:
  CriticasEvento() {
    cad.inserir("fp_eventos", {{"codigo", "0100"}, {"nome", "Outro"}, {"codigoHomolognet", "150"}});
  }
  static Json valido() {
    return Json{{"codigo", "0001"},
                {"nome", "Salário"},
                {"tipo", "P"},
                {"subTipo", ""},
                {"referencia", "H"},
                {"coeficiente", "1"},
                {"basePrevSocial", "S"},
                {"baseirrf", "S"},
                {"basefgts", "11"},
                {"basesalariofamilia", "S"},
                {"basePrevPropria", "N"},
                {"baseContribSindical", "S"},
                {"basevaletransporte", "S"},
                {"valorminimo", "0"},
                {"valormaximo", "0"},
                {"abrangencia", "I"},
                {"codFormulaCalculo", ""},
                {"processos", ""},
                {"pessoasTipo", ""},
                {"codigohomolognet", ""},
                {"estagioCalculo", "200"},
                {"codesocialprevidencia", "11"},
                {"codesocialirrf", "11"},

                {"identTabRubrica", "Kelpo"},
                {"codeSocial", "1000"},
                {"descricao", "x"},
                {"codLegado", ""},
                {"codIncCPRP", ""},
                {"tetoRemun", ""},
                {"tipoValidacao", "0"}};
  }
  QStringList validar(const Json& mudancas, TValidacaoTipo tipo = vtCadastro) {
    Json json = valido();
    for (auto it = mudancas.begin(); it != mudancas.end(); ++it) json[it.key()] = it.value();
    TCriticasEvento v(QStringLiteral("TFormEvento"), QStringLiteral("fp_eventos"), json);
    v.setTipoValidacao(tipo);
    valida = v.Validate();
    return codigos(v);
  }

  test::CadastrosTeste cad{
      {"fp_eventos", "fp_parametros_gerais", "configuracoes", "camposobrigatorios", "hierarquias"}};
  bool valida = false;
};

}  // namespace

TEST_F(CriticasEvento, RegisterRules) {
  EXPECT_EQ(validar({}), QStringList());
  EXPECT_TRUE(valida);
  struct Caso {
    Json mudancas;
    QStringList esperado;
  };
  for (const Caso& c : std::vector<Caso>{
           {{{"coeficiente", "0"}}, {"coeficiente:009"}},
           {{{"coeficiente", "9"}}, {}},
           {{{"coeficiente", "9.01"}}, {"coeficiente:120"}},
           {{{"coeficiente", "-1"}}, {"coeficiente:008"}},
           {{{"coeficiente", nullptr}}, {"coeficiente:007"}},
           {{{"valorminimo", "10"}, {"valormaximo", "5"}}, {"valormaximo:021"}},
           {{{"valorminimo", "-1"}, {"valormaximo", "5"}}, {"valorminimo:019"}},
           {{{"descricao", std::string(255, 'a')}}, {}},
           {{{"descricao", std::string(256, 'a')}}, {"descricao:035"}},
           {{{"codigo", "0100"}}, {"codigo:002"}},
           {{{"codigo", "0100"}, {"tipoValidacao", "1"}}, {}},
           {{{"tipo", "I"}}, {"subtipo:005"}},
           {{{"abrangencia", "C"},
             {"codFormulaCalculo", "F1"},
             {"processos", "fol;adt"},
             {"pessoasTipo", "F;E"}},
            {}},
           {{{"abrangencia", "C"}, {"processos", "fol;xyz"}, {"pessoasTipo", ""}},
            {"codformulacalculo:022", "processos:023", "pessoastipo:024"}},
           {{{"codigohomolognet", "000"}}, {}},
           {{{"codigohomolognet", "050"}}, {"codigohomolognet:025"}},
           {{{"codigohomolognet", "150"}}, {"codigohomolognet:043"}},
           {{{"codigohomolognet", "150"}, {"codigo", "0100"}, {"tipoValidacao", "1"}}, {}},
           {{{"estagioCalculo", "400"}}, {"estagiocalculo:026"}},
           {{{"estagioCalculo", "490"},
             {"codesocialprevidencia", "00"},
             {"codesocialirrf", "09"},
             {"codIncCPRP", "01"}},
            {}},
           {{{"estagioCalculo", "490"},
             {"codesocialprevidencia", "00"},
             {"codesocialirrf", "09"},
             {"codIncCPRP", "11"}},
            {"estagiocalculo:039"}},
           {{{"estagioCalculo", "350"},
             {"tipo", "I"},
             {"subTipo", "X"},
             {"basePrevSocial", "N"},
             {"baseirrf", "N"}},
            {}},
           {{{"estagioCalculo", "350"}}, {"estagiocalculo:027"}},
           {{{"codesocialprevidencia", "61"}}, {"codeSocialPrevidencia:"}},
           {{{"codesocialprevidencia", ""}, {"codeSocial", "0000"}}, {}},
           {{{"identTabRubrica", ""}, {"basefgts", ""}}, {"basefgts:012", "identTabRubrica:"}},
       }) {
    EXPECT_EQ(validar(c.mudancas), c.esperado) << c.mudancas.dump();
  }
  validar({{"coeficiente", "0"}});
  EXPECT_FALSE(valida) << "a critique alone fails the validation";
}

TEST_F(CriticasEvento, DefaultRubricTableAndLegacyCode) {
  cad.inserir("fp_parametros_gerais", {{"id", 1}, {"ideTabRubrica", "Kelpo"}});
  EXPECT_EQ(validar({{"codLegado", "X1"}}), QStringList{"identTabRubrica:"});
  EXPECT_EQ(validar({{"identTabRubrica", "Outra"}}), QStringList{"identTabRubrica:"});
  EXPECT_EQ(validar({{"identTabRubrica", "Outra"}, {"codLegado", "X1"}}), QStringList());
}

TEST_F(CriticasEvento, ESocialRulesAskPublicEmployersForTheirIncidences) {
  cad.inserir("configuracoes", {{"id", 1}, {"regimeEmpresa", "P"}});
  EXPECT_EQ(validar({{"coeficiente", "0"}}, vtESocial),
            (QStringList{"validadeesocial:100", "codIncCPRP:", "tetoRemun:"}));
  cad.c.Execute("update configuracoes set regimeEmpresa = 'R'");
  cad.inserir("esocial_validadeeventos", {{"tabela_kelpo", "fp_eventos"}, {"chave_kelpo", "0001"}});
  EXPECT_EQ(validar({}, vtESocial), QStringList());
}

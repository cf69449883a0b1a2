// Retired-servant and pensioner rules.
#include "ui/validation/uCriticasBeneficiarios.h"

#include "fixtures/CadastrosTeste.h"
#include "fixtures/QStringPrinter.h"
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

Json beneficiario(const char* tipo) {
  return Json{{"id", 990},
              {"tipoValidacao", "0"},
              {"codigo", "990"},
              {"tipoPessoa", tipo},
              {"codHierarquia", "0101"},
              {"codCargo", "0007"},
              {"codDepartamento", "01"},
              {"nome", "Ceci"},
              {"apelido", "Ceci"},
              {"sexo", "F"},
              {"portal_nivelAcesso", "1"},
              {"cpf", "11144477735"},
              {"pis", ""},
              {"estadoCivil", "1"},
              {"idEscolaridade", "1"},
              {"dataNascimento", "1950-05-10"},
              {"dataAdmissao", "2020-01-02"},
              {"tipoSalario", "1"},
              {"idGrupoPagamento", "1"},
              {"remuneracao", 1000},
              {"tempoServico", 0},
              {"pub_atoPessoal", ""},
              {"qnd_codFornecedor", ""},
              {"idCargaHoraria", ""},
              {"pub_paridade", "S"},
              {"tpBeneficio", "0101"},
              {"pub_tpPlanoSegregacao", "1"},
              {"indSitBenef", "1"},
              {"pub_dataaposentadoria", "2025-11-23"},
              {"sitHomolog", ""},
              {"dtHomolog", ""},
              {"idEstabelecimento", 1},
              {"pub_tipoAposentadoria", "1"},
              {"pub_codServOrigem", "1"},
              {"pub_codOrgaoOrigem", "1"},
              {"idPaisNacionalidade", 1},
              {"idPaisOrigem", 1},
              {"codMunicipioOrigem", "355030"},
              {"idPaisEndereco", 1},
              {"end_tipoLogradouro", "R"},
              {"end_logradouro", "Rua A"},
              {"end_numero", "1"},
              {"end_cep", "01000000"},
              {"end_complemento", ""},
              {"codMunicipio", "355030"},
              {"end_uf", "SP"},
              {"codCategoriaEsocial", ""}};
}

class CriticasBeneficiarios : public ::testing::Test {
 protected:
  CriticasBeneficiarios() {
    cad.pacoteESocial();
    cad.pais(1, "105");
    cad.inserir("tabela_grauescolaridades", {{"id", 1}, {"nome", "Médio"}, {"codesocial", "07"}});
    cad.hierarquia("01", "11222333000181");
    cad.estabelecimento(1, "01");
    cad.estabelecimento(2, "02");
  }
  template <class T>
  QStringList validar(const Json& json) {
    T v(QStringLiteral("TFormBeneficiario"), QStringLiteral("pessoas"), json);
    v.Validate();
    return codigos(v);
  }
  test::CadastrosTeste cad{{"pessoas", "hierarquias", "tabela_paises", "tabela_grauescolaridades",
                            "configuracoes", "camposobrigatorios", "pessoas_dependentes",
                            "pessoas_movimentacoes", "tabela_movimentacoes", "estabelecimentos"}};
};

}  // namespace

TEST_F(CriticasBeneficiarios, RetiredServantBenefitData) {
  struct Caso {
    Json mudancas;
    QStringList esperado;
  };
  for (const Caso& c : std::vector<Caso>{
           {{}, {}},
           {{{"pub_dataaposentadoria", "2025-11-24"}}, {"sithomolog:604"}},
           {{{"sitHomolog", "1"}}, {"dthomolog:605"}},
           {{{"idCargaHoraria", "0"}, {"pub_paridade", ""}, {"pub_tipoAposentadoria", ""}},
            {"idcargahoraria:118", "pub_paridade:515", "pub_tipoaposentadoria:614"}},
           {{{"idEstabelecimento", 0}}, {"idestabelecimento:196"}},
           {{{"idEstabelecimento", 2}}, {"idestabelecimento:198"}},
       })
    EXPECT_EQ(validar<TCriticasServidorAposentado>(com(beneficiario("T"), c.mudancas)), c.esperado)
        << c.mudancas.dump();
}

TEST_F(CriticasBeneficiarios, PensionFollowsThePhaseIn) {
  const Json pensao = com(beneficiario("P"), {{"tpBeneficio", "0601"},
                                              {"pub_tipoPensionista", ""},
                                              {"pub_cpfServOrigem", "123"},
                                              {"pensaoMorteData", nullptr}});
  TCriticasPensionista v(QStringLiteral("TFormPensionista"), QStringLiteral("pessoas"), pensao);
  v.Validate();
  EXPECT_EQ(mensagensDe(v, "pub_tipoPensionista"), QStringList{"E||Tipo de pensão não informado"});
  EXPECT_EQ(mensagensDe(v, "pub_cpfServOrigem"), QStringList{"E||CPF do instituidor da pensão inválido"});
  EXPECT_EQ(mensagensDe(v, "pensaoMorteData"), QStringList{"E||Data do óbito não informada"});
  EXPECT_EQ(validar<TCriticasPensionista>(com(beneficiario("P"), {{"pensaoMorteData", nullptr}})),
            QStringList{});
}

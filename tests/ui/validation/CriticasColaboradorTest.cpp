// Collaborator and outsourced-worker rules.
#include "ui/validation/uCriticasColaborador.h"

#include "fixtures/CadastrosTeste.h"
#include "fixtures/QStringPrinter.h"
#include "ui/validation/MensagensTeste.h"

#include <gtest/gtest.h>

using namespace kelpo;
using namespace kelpo::ui;
using Json = nlohmann::ordered_json;
using test::mensagensDe;

namespace {

Json colaborador() {
  return Json{{"id", 960},
              {"tipoValidacao", "0"},
              {"codigo", "960"},
              {"tipoPessoa", "R"},
              {"codHierarquia", "01"},
              {"codCargo", "0007"},
              {"codDepartamento", "01"},
              {"dataAdmissao", "2024-01-02"},
              {"nome", "Tito"},
              {"apelido", "Tito"},
              {"sexo", "M"},
              {"portal_nivelAcesso", "1"},
              {"cpf", "11144477735"},
              {"pis", "12034567899"},
              {"estadoCivil", "1"},
              {"idEscolaridade", "1"},
              {"dataNascimento", "1990-05-10"},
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
              {"tipoRegimeJornada", "2"}};
}

class ControlesTeste : public IControlesDepartamentoValidacao {
 public:
  void setDepartamento(const QString&, const QString&) override {}
  void setCargo(const QString&, const QString&) override {}
  void refresh() override {}
  int validarCargoDepartamento() override { return 1 << 6; }
  int validarVagasDepartamento(const QString&, const QString&, int&, int&) override { return 0; }
  int validarSalarioCargoDepartamento(double&) override { return 0; }
  void putResultadosTratados(QStringList&, QStringList& advertencias, double, double, const QString&, int,
                             int, double, int resultado) override {
    if (resultado & (1 << 6)) advertencias << QStringLiteral("cargo não autorizado");
  }
};

class CriticasColaborador : public ::testing::Test {
 protected:
  CriticasColaborador() {
    cad.pais(1, "105");
    cad.hierarquia("01", "11222333000181");
  }
  ~CriticasColaborador() override { registrarControlesDepartamento({}); }
  test::CadastrosTeste cad{{"pessoas", "hierarquias", "tabela_paises", "configuracoes", "camposobrigatorios",
                            "pessoas_dependentes", "pessoas_movimentacoes", "tabela_movimentacoes",
                            "pessoas_caracteristicas"}};
};

}  // namespace

TEST_F(CriticasColaborador, WeightsEntryAndDepartmentWarnings) {
  struct Caso {
    Json pesos;
    QStringList esperado;
  };
  for (const Caso& c : std::vector<Caso>{
           {Json::array({{{"peso", 60}}, {{"peso", 41}}}),
            {"E|180|A soma dos pesos das características não pode ser maior que 100%"}},
           {Json::array({{{"peso", 60}}, {{"peso", 40}}}), {}},
           {nullptr, {}},
       }) {
    Json registro = colaborador();
    if (!c.pesos.is_null()) registro["pessoas_caracteristicas"] = c.pesos.dump();
    TCriticasTerceiro v(QStringLiteral("TFormTerceiro"), QStringLiteral("pessoas"), registro);
    v.SetTipoValidacao(vtCadastro);
    v.Validate();
    EXPECT_EQ(mensagensDe(v, "peso"), c.esperado) << registro.dump();
  }

  registrarControlesDepartamento([] { return std::make_unique<ControlesTeste>(); });
  Json semIngresso = colaborador();
  semIngresso["dataAdmissao"] = nullptr;
  TCriticasColaborador v(QStringLiteral("TFormColaboradores"), QStringLiteral("pessoas"), semIngresso);
  v.SetTipoValidacao(vtCadastro);
  v.Validate();
  EXPECT_EQ(mensagensDe(v, "codDepartamento"), QStringList{"W|450|cargo não autorizado"});
  EXPECT_EQ(mensagensDe(v, "dataAdmissao"), QStringList{"E|181|Data de ingresso não informado"});
}

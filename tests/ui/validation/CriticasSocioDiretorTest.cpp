// Partner, director and autonomous-worker rules.
#include "ui/validation/uCriticasSocioDiretor.h"

#include "fixtures/CadastrosTeste.h"
#include "fixtures/QStringPrinter.h"
#include "ui/validation/MensagensTeste.h"

#include <gtest/gtest.h>

using namespace kelpo;
using namespace kelpo::ui;
using Json = nlohmann::ordered_json;
using test::mensagensDe;

namespace {

Json com(Json json, const Json& mudancas) {
  for (auto it = mudancas.begin(); it != mudancas.end(); ++it) json[it.key()] = it.value();
  return json;
}

Json pessoa(const char* tipo, const char* categoria) {
  return Json{{"id", 950},
              {"tipoValidacao", "0"},
              {"codigo", "950"},
              {"tipoPessoa", tipo},
              {"codHierarquia", "01"},
              {"codCargo", "0007"},
              {"codDepartamento", "01"},
              {"codCategoria", "01"},
              {"nome", "Leo"},
              {"apelido", "Leo"},
              {"sexo", "M"},
              {"portal_nivelAcesso", "1"},
              {"cpf", "11144477735"},
              {"pis", "12034567899"},
              {"estadoCivil", "1"},
              {"racaCor", "1"},
              {"nomeSocial", ""},
              {"idEscolaridade", "1"},
              {"dataNascimento", "1980-05-10"},
              {"dataAdmissao", "2020-01-02"},
              {"dataAdmissaoAutonomo", "2020-01-02"},
              {"tipoAdmissao", "1"},
              {"tipoSalario", "1"},
              {"idGrupoPagamento", "1"},
              {"idSindicato", ""},
              {"sindicato_MesDesconto", 0},
              {"remuneracao", 1000},
              {"tempoServico", 0},
              {"pub_atoPessoal", ""},
              {"qnd_codFornecedor", ""},
              {"matricula_esocial", "X950"},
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
              {"imig_tempoResid", ""},
              {"classificacaoCondicao", ""},
              {"tipoRegimeJornada", "2"},
              {"codCategoriaEsocial", categoria}};
}

class CriticasSocioDiretor : public ::testing::Test {
 protected:
  CriticasSocioDiretor() {
    cad.pais(1, "105");
    cad.inserir("tabela_grauescolaridades", {{"id", 1}, {"nome", "Médio"}, {"codesocial", "07"}});
    cad.hierarquia("01", "11222333000181");
  }
  test::CadastrosTeste cad{{"pessoas", "hierarquias", "tabela_paises", "tabela_grauescolaridades",
                            "configuracoes", "camposobrigatorios", "pessoas_contratos_trabalho",
                            "pessoas_dependentes", "pessoas_movimentacoes", "tabela_movimentacoes"}};
};

}  // namespace

TEST_F(CriticasSocioDiretor, DirectorUnionDiscountAndAdmissionType) {
  struct Caso {
    Json mudancas;
    const char* campo;
    QStringList esperado;
  };
  for (const Caso& c : std::vector<Caso>{
           {{{"sindicato_MesDesconto", 3}},
            "idSindicato",
            {"E|120|Informado mês de desconto sindical sem a informação do sindicato"}},
           {{}, "idSindicato", {}},
           {{{"codCategoria", ""}}, "codCategoria", {"E|072|Categoria não informada"}},
       }) {
    TCriticasSocioDiretor v(QStringLiteral("TFormSocioDiretor"), QStringLiteral("pessoas"),
                            com(pessoa("D", "721"), c.mudancas));
    EXPECT_EQ(v.GetTipoValidacao(), vtTodos);
    v.Validate();
    EXPECT_EQ(mensagensDe(v, QString::fromLatin1(c.campo)), c.esperado) << c.mudancas.dump();
  }
}

TEST_F(CriticasSocioDiretor, AutonomousPaymentGroupNatureAndStart) {
  TCriticasAutonomo grupo(QStringLiteral("TFormAutonomo"), QStringLiteral("pessoas"),
                          com(pessoa("A", "701"), {{"idGrupoPagamento", "0"}}));
  grupo.SetTipoValidacao(vtCadastro);
  grupo.Validate();
  EXPECT_EQ(test::mensagens(grupo),
            QStringList{QString::fromUtf8(
                "Prestação de serviços|E|idgrupopagamento|073|Grupo de pagamento não informado")});

  struct Caso {
    Json registro;
    const char* campo;
    QStringList esperado;
  };
  Json semInicio = pessoa("A", "701");
  semInicio.erase("dataAdmissaoAutonomo");
  for (const Caso& c : std::vector<Caso>{
           {pessoa("A", "731"), "natureza_atividade", {"E|150|Natureza da atividade não informada"}},
           {pessoa("A", "701"), "natureza_atividade", {}},
           {com(pessoa("A", "701"), {{"dataAdmissaoAutonomo", "1980-05-10"}}),
            "dataAdmissaoAutonomo",
            {"E|194|Data de início da atividade deve ser maior que a data de nascimento"}},
           {semInicio, "dataAdmissaoAutonomo", {"E|195|Data de início da atividade não informada"}},
       }) {
    TCriticasAutonomo v(QStringLiteral("TFormAutonomo"), QStringLiteral("pessoas"), c.registro);
    v.SetTipoValidacao(vtESocial);
    v.Validate();
    EXPECT_EQ(mensagensDe(v, QString::fromLatin1(c.campo)), c.esperado) << c.registro.dump();
  }
}

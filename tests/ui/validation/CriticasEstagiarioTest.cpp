// Intern rules: weekly hours, contract, position by category and the
// internship block of the intern category.
#include "ui/validation/uCriticasEstagiario.h"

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

Json estagiario() {
  return Json{{"id", 900},
              {"tipoValidacao", "0"},
              {"codigo", "900"},
              {"tipoPessoa", "E"},
              {"codHierarquia", "01"},
              {"codCargo", ""},
              {"codDepartamento", "01"},
              {"nome", "Lia"},
              {"apelido", "Lia"},
              {"sexo", "F"},
              {"portal_nivelAcesso", "1"},
              {"cpf", "11144477735"},
              {"pis", "12034567899"},
              {"estadoCivil", "1"},
              {"racaCor", "1"},
              {"nomeSocial", ""},
              {"idEscolaridade", "1"},
              {"dataNascimento", "2000-05-10"},
              {"dataAdmissao", "2024-05-02"},
              {"tipoAdmissao", "1"},
              {"tipoSalario", "1"},
              {"idGrupoPagamento", "1"},
              {"remuneracao", 1000},
              {"tempoServico", 0},
              {"pub_atoPessoal", ""},
              {"qnd_codFornecedor", ""},
              {"idCargaHoraria", "1"},
              {"matricula_esocial", "E900"},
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
              {"natureza_estagio", "O"},
              {"nivel_estagio", "1"},
              {"data_termino_estagio", "2025-05-02"},
              {"idinstituicao_estagio", 1},
              {"codCategoriaEsocial", "901"}};
}

class CriticasEstagiario : public ::testing::Test {
 protected:
  CriticasEstagiario() {
    cad.pais(1, "105");
    cad.inserir("tabela_grauescolaridades", {{"id", 1}, {"nome", "Médio"}, {"codesocial", "07"}});
    cad.hierarquia("01", "11222333000181");
    cad.inserir("cargahoraria", {{"id", 1}, {"ch_semanal", 30}});
    cad.inserir("cargahoraria", {{"id", 2}, {"ch_semanal", 31}});
    cad.inserir("tabela_estabelecimentos_ensino",
                {{"id", 1}, {"nome", "Escola"}, {"numInscricao", "11222333000181"}});
    cad.inserir("tabela_estabelecimentos_ensino",
                {{"id", 2}, {"nome", ""}, {"numInscricao", "11222333000181"}});
    cad.inserir("tabela_estabelecimentos_ensino",
                {{"id", 3}, {"nome", "Agente"}, {"end_numero", "10"}, {"numInscricao", "22333444000107"}});
  }
  QStringList doCampo(const Json& json, const char* campo, TValidacaoTipo tipo) {
    TCriticasEstagiario v(QStringLiteral("TFormEstagiario"), QStringLiteral("pessoas"), json);
    v.SetTipoValidacao(tipo);
    v.Validate();
    return mensagensDe(v, QString::fromLatin1(campo));
  }
  test::CadastrosTeste cad{{"pessoas", "hierarquias", "tabela_paises", "tabela_grauescolaridades",
                            "configuracoes", "camposobrigatorios", "pessoas_contratos_trabalho",
                            "pessoas_dependentes", "cargahoraria", "tabela_estabelecimentos_ensino"}};
};

}  // namespace

TEST_F(CriticasEstagiario, WeeklyHoursContractAndPosition) {
  const QString lei = QString::fromUtf8(
      "C|083|A carga horária informada infringe o Art.10 da Lei Nº 11.788/2008 e isto caracteriza vínculo "
      "empregatício para os fins da legislação trabalhista e previdenciária");
  EXPECT_EQ(doCampo(com(estagiario(), {{"idCargaHoraria", "2"}}), "idCargaHoraria", vtCadastro),
            QStringList{lei});
  EXPECT_EQ(doCampo(estagiario(), "idCargaHoraria", vtCadastro), QStringList{});
  EXPECT_EQ(doCampo(estagiario(), "contratoTrabalho", vtCadastro),
            QStringList{"W|084|O colaborador não possui um contrato de trabalho"});
  EXPECT_EQ(doCampo(estagiario(), "codCargo", vtTodos), QStringList{}) << "an intern needs no position";
  EXPECT_EQ(doCampo(com(estagiario(), {{"codCategoriaEsocial", "903"}}), "codCargo", vtESocial),
            QStringList{});
  EXPECT_EQ(doCampo(com(estagiario(), {{"codCategoriaEsocial", "101"}}), "codCargo", vtESocial),
            QStringList{"E|066|Cargo não informado"});
}

TEST_F(CriticasEstagiario, InternshipBlock) {
  struct Caso {
    Json mudancas;
    const char* campo;
    QStringList esperado;
  };
  for (const Caso& c : std::vector<Caso>{
           {{{"data_termino_estagio", nullptr}},
            "data_termino_estagio",
            {"E|076|Data de término do estágio não informada"}},
           {{{"idinstituicao_estagio", 0}},
            "idinstituicao_estagio",
            {"E|077|Instituição de ensino não informada"}},
           {{{"idinstituicao_estagio", 2}},
            "idinstituicao_estagio",
            {"E|078|Nome da instituição de ensino 11.222.333/0001-81 não informado."}},
           {{{"idagente_integracao", 3}},
            "idagente_integracao",
            {"E|079|O endereço do agente integração não foi informado"}},
           {{{"nome_supervisor", "Ana"}},
            "cpf_supervisor_estagio",
            {"E|085|CPF do supervisor do estágio não foi informado"}},
           {{{"cpf_supervisor_estagio", "52998224725"}},
            "nome_supervisor",
            {"E|086|Nome do supervisor do estágio não foi informado"}},
           // Another category has no internship block.
           {{{"codCategoriaEsocial", "902"}, {"idinstituicao_estagio", 0}}, "idinstituicao_estagio", {}},
       })
    EXPECT_EQ(doCampo(com(estagiario(), c.mudancas), c.campo, vtESocial), c.esperado) << c.mudancas.dump();
}

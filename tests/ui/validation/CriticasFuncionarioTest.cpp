// Employee rules: readmission, minors, part time, establishment and
// lotation, race, succession of employment, labour-law data.
#include "ui/validation/uCriticasFuncionario.h"

#include "fixtures/CadastrosTeste.h"
#include "fixtures/QStringPrinter.h"
#include "platform/rtl/DateTime.h"
#include "ui/validation/MensagensTeste.h"

#include <gtest/gtest.h>
#include <QDate>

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

Json funcionario() {
  return Json{{"id", 700},
              {"tipoValidacao", "0"},
              {"codigo", "700"},
              {"tipoPessoa", "F"},
              {"codHierarquia", "0101"},
              {"codCargo", "0007"},
              {"codDepartamento", "01"},
              {"nome", "Ivo"},
              {"apelido", "Ivo"},
              {"sexo", "M"},
              {"portal_nivelAcesso", "1"},
              {"cpf", "11144477735"},
              {"pis", "12034567899"},
              {"estadoCivil", "1"},
              {"racaCor", "1"},
              {"nomeSocial", ""},
              {"idEscolaridade", "1"},
              {"ctps_Numero", "12345"},
              {"ctps_Serie", "1"},
              {"ctps_Uf", "SP"},
              {"dataNascimento", "1990-05-10"},
              {"dataAdmissao", "2024-05-02"},
              {"dataTransferenciaEntrada", nullptr},
              {"tipoAdmissao", "1"},
              {"tipoAdmissaoESocial", "1"},
              {"tipoSalario", "1"},
              {"idGrupoPagamento", "1"},
              {"remuneracao", 3000},
              {"tempoServico", 0},
              {"pub_atoPessoal", ""},
              {"qnd_codFornecedor", ""},
              {"codCategoria", "01"},
              {"codVinculo", "10"},
              {"idCargaHoraria", "1"},
              {"recSeguroDesemprego", "N"},
              {"idSindicato", "1"},
              {"alvaraJudicial", "0"},
              {"idProcessoJudicial", ""},
              {"idEstabelecimento", 1},
              {"idLotacao", 1},
              {"matricula_esocial", "M700"},
              {"matAnotJud", ""},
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
              {"codCategoriaEsocial", "101"}};
}

class CriticasFuncionario : public ::testing::Test {
 protected:
  CriticasFuncionario() {
    cad.pacoteESocial();
    cad.pais(1, "105");
    cad.inserir("tabela_grauescolaridades", {{"id", 1}, {"nome", "Médio"}, {"codesocial", "07"}});
    cad.hierarquia("01", "11222333000181");
    cad.estabelecimento(1, "01");
    cad.estabelecimento(2, "02");
    cad.estabelecimento(3, "0%");
    cad.lotacao(1, "01", "01");
    cad.inserir("cargahoraria", {{"id", 1}, {"ch_semanal", 44}});
    cad.inserir("cargahoraria", {{"id", 2}, {"ch_semanal", 36}});
    cad.inserir("cargahoraria", {{"id", 3}, {"ch_semanal", 30}});
    cad.inserir("tabela_movimentacoes", {{"codigo", "R1"}, {"caracteristica", "R"}, {"codSefip", "I1"}});
  }
  QStringList doCampo(const Json& json, const char* campo, TValidacaoTipo tipo = vtCadastro) {
    TCriticasFuncionario v(QStringLiteral("TFormFuncionario"), QStringLiteral("pessoas"), json);
    v.SetTipoValidacao(tipo);
    v.Validate();
    return mensagensDe(v, QString::fromLatin1(campo));
  }
  test::CadastrosTeste cad{{"pessoas", "hierarquias", "tabela_paises", "tabela_grauescolaridades",
                            "configuracoes", "camposobrigatorios", "pessoas_dependentes",
                            "pessoas_contratos_trabalho", "pessoas_transferencias", "pessoas_movimentacoes",
                            "tabela_movimentacoes", "cargahoraria", "estabelecimentos",
                            "lotacoes_tributarias"}};
};

}  // namespace

TEST_F(CriticasFuncionario, ACompleteEmployeePassesTheRegisterRules) {
  TCriticasFuncionario v(QStringLiteral("TFormFuncionario"), QStringLiteral("pessoas"), funcionario());
  EXPECT_EQ(v.GetTipoValidacao(), vtTodos);
  v.SetTipoValidacao(vtCadastro);
  v.Validate();
  EXPECT_EQ(codigos(v), QStringList{});
}

TEST_F(CriticasFuncionario, ReadmissionWithinThreeMonths) {
  cad.pessoa(1, "01", "Antigo", {{"cpf", "11144477735"}, {"tipoPessoa", "F"}});
  cad.movimentacao(1, 1, "R1", QDate(2024, 3, 2));
  EXPECT_EQ(
      doCampo(funcionario(), "dataAdmissao"),
      QStringList{"W|114|De acordo com a Portaria nº 383 de 19/06/92, Art. 2º - Considera-se fraudulenta a "
                  "rescisão seguida de recontratação ou de permanência do trabalhador em serviço quando "
                  "ocorrida dentro dos 90 dias subsequentes à data em que formalmente a rescisão se operou. "
                  "(Funcionário demitido em 02/03/2024)"});
  cad.c.Execute("update pessoas_movimentacoes set dataInicial = '2024-02-02'");
  EXPECT_EQ(doCampo(funcionario(), "dataAdmissao"), QStringList{});
}

TEST_F(CriticasFuncionario, MinorsPartTimeAndPlaces) {
  struct Caso {
    Json mudancas;
    const char* campo;
    QStringList esperado;
  };
  const auto contratoParcial = Json::array({{{"tipo", "P"}, {"contratoVigente", "1"}}}).dump();
  for (const Caso& c : std::vector<Caso>{
           {{{"codCategoria", "07"}, {"dataNascimento", "2011-05-03"}},
            "dataNascimento",
            {"W|115|O Menor Aprendiz tem menos de 14 anos e não possui Alvará Judicial"}},
           {{{"dataNascimento", "2009-05-03"}},
            "dataNascimento",
            {"W|116|O Colaborador é menor de 16 anos e não possui Alvará Judicial"}},
           {{{"dataNascimento", "2009-05-03"}, {"alvaraJudicial", "1"}}, "dataNascimento", {}},
           {{{"alvaraJudicial", "1"}},
            "idProcessoJudicial",
            {"E|122|O número do processo judicial não foi informado"}},
           {{{"idCargaHoraria", ""}}, "idCargaHoraria", {}},
           {{{"idCargaHoraria", "2"}, {"pessoas_contratos_trabalho", contratoParcial}},
            "idCargaHoraria",
            {"E|123|O regime de trabalho por tempo parcial (contrato de trabalho) caracteriza-se por ter "
             "carga "
             "horária de até 30 horas semanais. O colaborador possui carga horária semanal de 36 horas"}},
           {{{"idCargaHoraria", "3"}, {"pessoas_contratos_trabalho", contratoParcial}}, "idCargaHoraria", {}},
           // The head office's establishment serves its branch; another employer's does not, nor one whose
           // code only matches as a pattern.
           {{{"idEstabelecimento", 2}},
            "idEstabelecimento",
            {"E|198|O estabelecimento informado não faz parte da hierarquia definida"}},
           {{{"idEstabelecimento", 3}},
            "idEstabelecimento",
            {"E|198|O estabelecimento informado não faz parte da hierarquia definida"}},
           {{{"idEstabelecimento", 0}},
            "idEstabelecimento",
            {"E|196|Estabelecimento do colaborador não informado"}},
           {{{"tipoAdmissao", "3"}},
            "dataTransferenciaEntrada",
            {"W|121|Admissão por transferência, é necessário informadar a data de entrada"}},
       })
    EXPECT_EQ(doCampo(com(funcionario(), c.mudancas), c.campo), c.esperado) << c.mudancas.dump();
}

TEST_F(CriticasFuncionario, ESocialRaceSuccessionAndLabourLaw) {
  const Json esocial = com(funcionario(), {{"indicativoAdmissao", "1"},
                                           {"natureza_atividade", "1"},
                                           {"tipoRegimePrev", "1"},
                                           {"pub_tipoRegTrabalho", "1"},
                                           {"fgts_DataOpcao", "2024-05-02"}});
  struct Caso {
    Json mudancas;
    const char* campo;
    QStringList esperado;
  };
  for (const Caso& c : std::vector<Caso>{
           {{{"racaCor", "6"}, {"dataAdmissao", "2024-04-21"}, {"fgts_DataOpcao", "2024-04-21"}},
            "racaCor",
            {"W|031|A raça/cor \"Não informado\" será descontinuada em 22/04/2024 e por isso, é interessante "
             "definí-la corretamente"}},
           {{{"racaCor", "6"}, {"dataAdmissao", "2024-04-22"}, {"fgts_DataOpcao", "2024-04-22"}},
            "racaCor",
            {"W|031|A raça/cor \"Não informado\" não pode ser utilizada desde 22/04/2024"}},
           {{{"natureza_atividade", "0"}},
            "natureza_atividade",
            {"E|150|Natureza da atividade não informada"}},
           {{{"tipoRegimePrev", "2"}},
            "tipoRegimePrev",
            {"E|199|Tipo de regime previdenciário não permitido para as categorias eSocial [101, 102, 103, "
             "105, "
             "106, 111]"}},
           {{{"matAnotJud", "X"}},
            "matAnotJud",
            {"W|300|A matrícula para anotação judicial possui prerrogativa do Poder Judiciário Trabalhista e "
             "apenas "
             "deve ser informada quando necessário."}},
           {{},
            "pessoas_contratos_trabalho",
            {"E|152|É necessário informar pelo menos um contrato de trabalho"}},
       })
    EXPECT_EQ(doCampo(com(esocial, c.mudancas), c.campo, vtESocial), c.esperado) << c.mudancas.dump();

  // A transfer admission with no succession rows: one error under "Geral".
  const auto vigente = Json::array({{{"tipo", "I"}, {"contratoVigente", "1"}}}).dump();
  TCriticasFuncionario v(QStringLiteral("TFormFuncionario"), QStringLiteral("pessoas"),
                         com(esocial, {{"tipoAdmissaoESocial", "3"},
                                       {"dataTransferenciaEntrada", "2024-05-02"},
                                       {"pessoas_contratos_trabalho", vigente}}));
  v.SetTipoValidacao(vtESocial);
  ASSERT_NE(v.GetDataSetSucessaoVinculo(), nullptr);
  v.Validate();
  EXPECT_EQ(test::mensagens(v), QStringList{"Geral|E||177|Sucessão de vínculo não informada"});

  cad.transferencia(1, 700,
                    {{"matriculaorigem", "9"}, {"cnpjempresaorigem", "1"}, {"tpInscEmpresaOrigem", "6"}});
  for (const auto& [entrada, esperado] : std::vector<std::pair<std::string, QStringList>>{
           {"2011-12-31", {}}, {"2012-01-01", {"datatransferenciaentrada:196"}}}) {
    TCriticasFuncionario cei(QStringLiteral("TFormFuncionario"), QStringLiteral("pessoas"),
                             com(esocial, {{"tipoAdmissaoESocial", "3"},
                                           {"dataTransferenciaEntrada", entrada},
                                           {"pessoas_contratos_trabalho", vigente}}));
    cei.SetTipoValidacao(vtESocial);
    cei.Validate();
    EXPECT_EQ(codigos(cei), esperado) << entrada;
  }
}

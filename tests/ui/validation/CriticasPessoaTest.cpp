// Person rules: the register entry, the eSocial entry and the groups of the
// worker blocks they share.
#include "ui/validation/uCriticasPessoa.h"

#include "core/base/uBrennExceptions.h"
#include "core/util/funcoesValidacao.h"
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

constexpr int64_t kBrasil = 1, kArgentina = 2, kExtinto = 3;

Json com(Json json, const Json& mudancas) {
  for (auto it = mudancas.begin(); it != mudancas.end(); ++it) json[it.key()] = it.value();
  return json;
}

std::string isoDe(const QDate& d) {
  return d.toString(Qt::ISODate).toStdString();
}

// A person with every block a register and eSocial validation reads filled.
Json pessoaCompleta() {
  return Json{{"id", 500},
              {"tipoValidacao", "0"},
              {"codigo", "500"},
              {"tipoPessoa", "F"},
              {"codHierarquia", "01"},
              {"nome", "Maria"},
              {"apelido", "Maria"},
              {"nomeSocial", ""},
              {"sexo", "F"},
              {"portal_nivelAcesso", "1"},
              {"cpf", "11144477735"},
              {"pis", "12034567899"},
              {"estadoCivil", "1"},
              {"racaCor", "1"},
              {"idEscolaridade", "1"},
              {"dataNascimento", "1990-05-10"},
              {"dataAdmissao", "2020-01-02"},
              {"idPaisNacionalidade", kBrasil},
              {"idPaisOrigem", kBrasil},
              {"codMunicipioOrigem", "355030"},
              {"idPaisEndereco", kBrasil},
              {"end_tipoLogradouro", "R"},
              {"end_logradouro", "Rua A"},
              {"end_numero", "10"},
              {"end_cep", "01000000"},
              {"end_complemento", ""},
              {"codMunicipio", "355030"},
              {"end_uf", "SP"},
              {"imig_tempoResid", ""},
              {"classificacaoCondicao", ""},
              {"tipoRegimeJornada", "2"},
              {"codCategoriaEsocial", "101"},
              {"matricula_esocial", "X1"}};
}

// Reaches the groups the worker validators call.
class TPessoaTeste : public TCriticasPessoa {
 public:
  using TCriticasPessoa::TCriticasPessoa;
  using TCriticasPessoa::ValidarGrupoFGTS;
  using TCriticasPessoa::ValidarGrupoHorarioContratual;
};

class CriticasPessoa : public ::testing::Test {
 protected:
  CriticasPessoa() {
    cad.pais(kBrasil, "105");
    cad.pais(kArgentina, "063");
    cad.pais(kExtinto, "805");
    cad.inserir("tabela_grauescolaridades", {{"id", 1}, {"nome", "Médio"}, {"codesocial", "07"}});
    cad.inserir("tabela_grauescolaridades", {{"id", 2}, {"nome", "Sem código"}});
    cad.inserir("configuracoes", {{"id", 1}, {"matriculaPorHierarquia", "0"}});
    cad.hierarquia("01", "11222333000181");
    cad.hierarquia("02", "22333444000107");
  }
  QStringList validar(const Json& json, TValidacaoTipo tipo = vtCadastro) {
    TCriticasPessoa v(QStringLiteral("TFormFuncionario"), QStringLiteral("pessoas"), json);
    v.SetTipoValidacao(tipo);
    v.Validate();
    return codigos(v);
  }
  test::CadastrosTeste cad{{"pessoas", "hierarquias", "tabela_paises", "tabela_grauescolaridades",
                            "configuracoes", "camposobrigatorios", "pessoas_dependentes",
                            "pessoas_contratos_trabalho", "pessoas_movimentacoes", "tabela_movimentacoes",
                            "cargahoraria", "horariotrabalho"}};
};

}  // namespace

TEST_F(CriticasPessoa, ACompleteRecordPassesUnderEveryKind) {
  for (TValidacaoTipo tipo : {vtCadastro, vtESocial, vtTodos})
    EXPECT_EQ(validar(pessoaCompleta(), tipo), QStringList{}) << tipo;
}

TEST_F(CriticasPessoa, RegistrationNumber) {
  cad.pessoa(1, "02", "Outro", {{"codigo", "777"}, {"tipoPessoa", "F"}});
  struct Caso {
    Json mudancas;
    QStringList esperado;
  };
  for (const Caso& c : std::vector<Caso>{
           {{{"codigo", "abc"}}, {"codigo:002"}},
           {{{"codigo", ""}}, {"codigo:001"}},
           {{{"codigo", "0"}}, {"codigo:003"}},
           {{{"codigo", "777"}}, {"codigo:004"}},
           // Another person type may use the number.
           {{{"codigo", "777"}, {"tipoPessoa", "E"}}, {}},
       })
    EXPECT_EQ(validar(com(pessoaCompleta(), c.mudancas)), c.esperado) << c.mudancas.dump();

  // Numbered per employer: the same number under another employer passes.
  cad.c.Execute("update configuracoes set matriculaPorHierarquia = '1'");
  EXPECT_EQ(validar(com(pessoaCompleta(), {{"codigo", "777"}})), QStringList{});
  EXPECT_EQ(validar(com(pessoaCompleta(), {{"codigo", "777"}, {"codHierarquia", "02"}})),
            QStringList{"codigo:004"});
  // The record being edited does not collide with itself.
  cad.pessoa(500, "01", "Maria", {{"codigo", "500"}});
  EXPECT_EQ(validar(com(pessoaCompleta(), {{"tipoValidacao", "1"}})), QStringList{});
}

TEST_F(CriticasPessoa, CpfAndPisDuplicatesAndValidity) {
  const QString cpf = QStringLiteral("52998224725");
  ASSERT_FALSE(core::validarPIS(cpf)) << "the CPF used as a PIS must not be a valid PIS";
  TCriticasPessoa v(QStringLiteral("TFormFuncionario"), QStringLiteral("pessoas"),
                    com(pessoaCompleta(), {{"cpf", cpf.toStdString()}, {"pis", cpf.toStdString()}}));
  cad.pessoa(1, "01", "A", {{"cpf", cpf}, {"inativo", "0"}});
  cad.pessoa(2, "01", "Inativa", {{"cpf", cpf}, {"inativo", "1"}});
  v.Validate();
  EXPECT_EQ(
      mensagensDe(v, "cpf"),
      QStringList{"W|008|Já existe um colaborador com este CPF e, dependendo dos parâmetros, as bases serão "
                  "acumuladas"});
  EXPECT_EQ(mensagensDe(v, "pis"), QStringList{}) << "a valid CPF typed as PIS passes";

  cad.pessoa(3, "01", "B", {{"cpf", cpf}, {"pis", "12034567899"}});
  cad.pessoa(4, "02", "C", {{"cpf", cpf}, {"pis", "12034567899"}});
  TCriticasPessoa tres(QStringLiteral("TFormFuncionario"), QStringLiteral("pessoas"),
                       com(pessoaCompleta(), {{"cpf", cpf.toStdString()}}));
  tres.Validate();
  EXPECT_EQ(
      mensagensDe(tres, "cpf"),
      QStringList{"W|007|Existem 3 colaboradores com este CPF e, dependendo dos parâmetros, as bases serão "
                  "acumuladas"});
  EXPECT_EQ(mensagensDe(tres, "pis"), QStringList{"W|025|Existem 2 colaboradores com este PIS"});

  EXPECT_EQ(validar(com(pessoaCompleta(), {{"cpf", "11144477700"}, {"pis", "123"}})),
            (QStringList{"cpf:006", "pis:024"}));
  EXPECT_EQ(validar(com(pessoaCompleta(), {{"cpf", ""}, {"pis", ""}})), (QStringList{"cpf:005", "pis:023"}));
}

TEST_F(CriticasPessoa, RegisterRulesOnNamesDatesAndContacts) {
  const std::string vinteAnos = isoDe(QDate::currentDate().addYears(-20));
  struct Caso {
    Json mudancas;
    QStringList esperado;
  };
  for (const Caso& c : std::vector<Caso>{
           {{{"dataNascimento", vinteAnos}, {"tempoServico", 10000}}, {"temposervico:014"}},
           {{{"dataNascimento", vinteAnos}, {"tempoServico", 7000}}, {}},
           {{{"apelido", " "}, {"sexo", ""}, {"portal_nivelAcesso", ""}},
            {"apelido:011", "sexo:012", "portal_nivelacesso:013"}},
           {{{"cpfPai", "123"}, {"cpfMae", "52998224725"}}, {"cpfpai:016"}},
           {{{"conselho_dataExpedicao", "1990-05-10"}, {"conselho_dataValidade", "1990-05-10"}},
            {"conselho_dataexpedicao:018", "conselho_datavalidade:019"}},
           // The phone DDD has two digits, the number only seven.
           {{{"fone_ddd", "11"}, {"fone_numero", "1234567"}}, {"fone_numero:195"}},
           {{{"fone_ddd", "1"}, {"fone_numero", "12345678"}}, {"fone_ddd:195"}},
           {{{"celular_ddd", ""}, {"celular_numero", "912345678"}}, {"celular_ddd:194"}},
           {{{"email", "maria@"}, {"emailEmpresa", "rh@empresa.com.br"}}, {"email:032"}},
           {{{"tipoRegimeJornada", ""}, {"estadoCivil", ""}, {"idEscolaridade", "0"}},
            {"idescolaridade:033", "estadocivil:032", "tiporegimejornada:104"}},
       })
    EXPECT_EQ(validar(com(pessoaCompleta(), c.mudancas)), c.esperado) << c.mudancas.dump();

  TCriticasPessoa contato(QStringLiteral("TFormFuncionario"), QStringLiteral("pessoas"),
                          com(pessoaCompleta(), {{"fone_ddd", "11"}, {"fone_numero", "1234567"}}));
  contato.SetTipoValidacao(vtTodos);
  contato.Validate();
  EXPECT_EQ(mensagensDe(contato, "fone_numero"),
            QStringList{"E|195|Número Telefone deve conter no mínimo 8 dígitos"})
      << "a warning under the register kind, an error under eSocial";
}

TEST_F(CriticasPessoa, BadgeInUseNamesItsHolder) {
  cad.pessoa(7, "01", "Joao", {{"codigo", "000007"}, {"cracha", "55"}, {"inativo", "0"}});
  TCriticasPessoa v(QStringLiteral("TFormFuncionario"), QStringLiteral("pessoas"),
                    com(pessoaCompleta(), {{"cracha", "55"}}));
  v.Validate();
  EXPECT_EQ(
      mensagensDe(v, "cracha"),
      QStringList{"E|027|O número do crachá informado está sendo utilizado pelo colaborador - 000007  Joao"});
  EXPECT_EQ(validar(com(pessoaCompleta(), {{"cracha", "55"}, {"codHierarquia", "02"}})), QStringList{});
}

TEST_F(CriticasPessoa, ESocialEntryCountriesAndRegistration) {
  struct Caso {
    Json mudancas;
    QStringList esperado;
  };
  for (const Caso& c : std::vector<Caso>{
           {{{"idPaisOrigem", kExtinto}}, {"idpaisorigem:202"}},
           {{{"idEscolaridade", "2"}}, {"idescolaridade:009"}},
           {{{"matricula_esocial", ""}}, {"matricula_esocial:000"}},
           // A foreign address asks for its city; a foreign national for the residence data.
           {{{"idPaisEndereco", kArgentina}, {"end_cidade", ""}}, {"end_cidade:060"}},
           {{{"idPaisNacionalidade", kArgentina},
             {"idPaisOrigem", kArgentina},
             {"dataAdmissao", "2021-07-19"},
             {"classificacaoCondicao", "1"}},
            {"imig_temporesid:021"}},
           {{{"idPaisNacionalidade", kArgentina},
             {"idPaisOrigem", kArgentina},
             {"dataAdmissao", "2021-07-18"},
             {"imig_tempoResid", "1"},
             {"classificacaoCondicao", "5"}},
            {"classificacaocondicao:022"}},
       })
    EXPECT_EQ(validar(com(pessoaCompleta(), c.mudancas), vtESocial), c.esperado) << c.mudancas.dump();

  // Without employment link the registration is only a warning.
  TCriticasPessoa semVinculo(
      QStringLiteral("TFormAutonomo"), QStringLiteral("pessoas"),
      com(pessoaCompleta(), {{"matricula_esocial", ""}, {"codCategoriaEsocial", "701"}}));
  semVinculo.SetTipoValidacao(vtESocial);
  semVinculo.Validate();
  EXPECT_EQ(mensagensDe(semVinculo, "matricula_esocial"),
            QStringList{"W|000|A matrícula eSocial não foi informada"});
  EXPECT_EQ(validar(com(pessoaCompleta(), {{"idPaisEndereco", kExtinto}}), vtESocial),
            QStringList{"idpaisendereco:202"});
}

TEST_F(CriticasPessoa, TheRecordDecidesWhichLinkBranchRuns) {
  // The with-link branch checks the race; the register entry does not.
  Json semRaca = com(pessoaCompleta(), {{"racaCor", ""}});
  EXPECT_EQ(validar(semRaca, vtESocial), QStringList{"racacor:031"});
  semRaca.erase("tipoPessoa");
  EXPECT_EQ(validar(semRaca, vtESocial), QStringList{}) << "no person type runs neither branch";
  // Without link (autonomous): a function without a position.
  EXPECT_EQ(
      validar(com(pessoaCompleta(), {{"tipoPessoa", "A"}, {"codfuncao", "1"}, {"codcargo", ""}}), vtESocial),
      QStringList{"codcargo:066"});

  Json semPais = pessoaCompleta();
  semPais.erase("idPaisEndereco");
  EXPECT_THROW(validar(semPais, vtESocial), core::EGeneralException);
}

TEST_F(CriticasPessoa, DocumentBlocksAreCritiquesOnRegisterAndErrorsForESocial) {
  const Json rg = com(pessoaCompleta(), {{"rg_Numero", "1234"}, {"rg_Orgao", ""}, {"rg_uf", ""}});
  for (TValidacaoTipo tipo : {vtCadastro, vtESocial, vtTodos}) {
    TCriticasPessoa v(QStringLiteral("TFormFuncionario"), QStringLiteral("pessoas"), rg);
    v.SetTipoValidacao(tipo);
    v.Validate();
    const char* k = tipo == vtCadastro ? "C" : "E";
    EXPECT_EQ(mensagensDe(v, "rg_Orgao"),
              QStringList{QString::fromLatin1(k) + "|044|Órgão emissor do RG não informado"});
    EXPECT_EQ(mensagensDe(v, "rg_uf"),
              QStringList{QString::fromLatin1(k) + "|171|Estado emissor do RG não informado"});
  }
  struct Caso {
    Json mudancas;
    QStringList esperado;
  };
  for (const Caso& c : std::vector<Caso>{
           {{{"conselho_Numero", "1"}, {"conselho_nome", "CRM"}}, {"conselho_numero:176"}},
           // A critique still lets an error reach the field.
           {{{"conselho_Numero", ""}, {"conselho_nome", "CRM"}},
            {"conselho_numero:176", "conselho_numero:047"}},
           {{{"pass_numero", "X1"}, {"pass_orgao", ""}}, {"pass_orgao:049"}},
           {{{"ctps_Numero", "12"}, {"ctps_Serie", "1"}, {"ctps_Uf", "SP"}}, {"ctps_numero:190"}},
           {{{"end_numero", ""}, {"end_complemento", std::string(31, 'x')}},
            {"end_complemento:053", "end_numero:056"}},
       })
    EXPECT_EQ(validar(com(pessoaCompleta(), c.mudancas)), c.esperado) << c.mudancas.dump();
}

TEST_F(CriticasPessoa, DependantsAreListedUnderOneError) {
  const std::string adulto = isoDe(QDate::currentDate().addYears(-15));
  const Json deps = Json::array({
      {{"nome", "Ana"},
       {"tipodependente", "1"},
       {"impostorenda", "1"},
       {"cpf", ""},
       {"datanascimento", adulto}},
      {{"nome", "Bia"},
       {"tipodependente", "1"},
       {"impostorenda", "0"},
       {"cpf", "52998224725"},
       {"datanascimento", adulto}},
      {{"nome", "Cid"},
       {"tipodependente", "1"},
       {"impostorenda", "0"},
       {"cpf", "52998224725"},
       {"datanascimento", adulto}},
  });
  TCriticasPessoa v(QStringLiteral("TFormFuncionario"), QStringLiteral("pessoas"),
                    com(pessoaCompleta(), {{"pessoas_dependentes", deps.dump()}}));
  v.SetTipoValidacao(vtESocial);
  EXPECT_FALSE(v.Validate());
  EXPECT_EQ(
      mensagensDe(v, "pessoas_dependentes"),
      QStringList{"E|063|Dependente Ana requer as seguintes correções: \r     Cpf do dependente não "
                  "informado\r\nDependente Cid requer as seguintes correções: \r     Dependente com cpf "
                  "duplicado"});

  const Json semNome = Json::array({{{"nome", ""}, {"tipodependente", ""}, {"datanascimento", adulto}}});
  EXPECT_EQ(validar(com(pessoaCompleta(), {{"pessoas_dependentes", semNome.dump()}})),
            (QStringList{"dependente_grauparentesco:063", "dependente_nome:064"}));
}

TEST_F(CriticasPessoa, FgtsOptionFollowsTheLinkAndTheAdmission) {
  cad.pacoteESocial();
  struct Caso {
    Json mudancas;
    QStringList esperado;
  };
  const Json base{{"dataAdmissao", "1988-10-05"}, {"fgts_DataOpcao", "1988-10-06"}};
  for (const Caso& c : std::vector<Caso>{
           {{{"codVinculo", "10"}}, {"fgts_dataopcao:185"}},
           {{{"codVinculo", "31"}}, {}},
           // Only the exact link codes skip the rules.
           {{{"codVinculo", "3"}}, {"fgts_dataopcao:185"}},
           {{{"codVinculo", "5"}}, {"fgts_dataopcao:185"}},
           {{{"codVinculo", "10"}, {"fgts_DataOpcao", nullptr}}, {"fgts_dataopcao:186"}},
           {{{"codVinculo", "10"}, {"dataAdmissao", "1988-10-04"}, {"fgts_DataOpcao", nullptr}}, {}},
       }) {
    TPessoaTeste v(QStringLiteral("TFormFuncionario"), QStringLiteral("pessoas"),
                   com(com(pessoaCompleta(), base), c.mudancas));
    v.ValidarGrupoFGTS();
    EXPECT_EQ(codigos(v), c.esperado) << c.mudancas.dump();
  }
  // Admitted after the employer's phase-in with an eSocial admission type 1: nothing asked.
  cad.c.Execute("update hierarquias set faseamento = '1' where codigo = '01'");
  TPessoaTeste depois(QStringLiteral("TFormFuncionario"), QStringLiteral("pessoas"),
                      com(pessoaCompleta(), {{"dataAdmissao", "2018-03-01"}, {"tipoAdmissaoESocial", "1"}}));
  depois.ValidarGrupoFGTS();
  EXPECT_EQ(codigos(depois), QStringList{});
  TPessoaTeste antes(QStringLiteral("TFormFuncionario"), QStringLiteral("pessoas"),
                     com(pessoaCompleta(), {{"dataAdmissao", "2018-02-28"}, {"tipoAdmissaoESocial", "1"}}));
  antes.ValidarGrupoFGTS();
  EXPECT_EQ(codigos(antes), QStringList{"fgts_dataopcao:186"});
}

TEST_F(CriticasPessoa, WorkingTimeAndPartTimeContract) {
  cad.inserir("cargahoraria", {{"id", 1}, {"ch_semanal", 44}});
  cad.inserir("horariotrabalho",
              {{"id", 1}, {"tipojornada", "9"}, {"desctipojornada", ""}, {"horariofolga", "1"}});
  struct Caso {
    Json mudancas;
    QStringList esperado;
  };
  const Json regime{{"tipoRegimeJornada", "1"}, {"idCargaHoraria", "1"}, {"idHorarioTrabalho", "0"}};
  auto contratos = [](const char* parcial) {
    return Json::array({{{"tipo", "I"}, {"contratoVigente", "1"}, {"tempoParcial", parcial}}}).dump();
  };
  for (const Caso& c : std::vector<Caso>{
           {{{"idCargaHoraria", "9"}}, {"idcargahoraria:181"}},
           {{{"idCargaHoraria", "0"}, {"codCategoriaEsocial", "111"}}, {"idhorariotrabalho:184"}},
           {{{"idHorarioTrabalho", "1"}}, {"desctipojornada:186", "horariofolga:192"}},
           {{{"pessoas_contratos_trabalho", contratos("1")}}, {"idhorariotrabalho:184", "tempoparcial:188"}},
           {{{"pessoas_contratos_trabalho", contratos("3")}, {"codCategoriaEsocial", "104"}},
            {"idhorariotrabalho:184", "tempoparcial:189"}},
       }) {
    TPessoaTeste v(QStringLiteral("TFormFuncionario"), QStringLiteral("pessoas"),
                   com(com(pessoaCompleta(), regime), c.mudancas));
    v.ValidarGrupoHorarioContratual();
    EXPECT_EQ(codigos(v), c.esperado) << c.mudancas.dump();
  }
}

TEST_F(CriticasPessoa, OutsourcedRehiringWithinEighteenMonths) {
  cad.inserir("tabela_movimentacoes", {{"codigo", "R1"}, {"caracteristica", "R"}, {"codSefip", "I1"}});
  cad.pessoa(9, "01", "Antiga", {{"cpf", "11144477735"}, {"tipoPessoa", "F"}});
  // The months count from the server's date.
  const QDate hoje = rtl::ToQDate(cad.c.Query("select current_date").rows.at(0).at(0).toDateTime());
  cad.movimentacao(1, 9, "R1", hoje.addMonths(-17));
  const Json terceiro = com(pessoaCompleta(), {{"tipoPessoa", "R"}, {"codigo", "501"}});
  TCriticasPessoa v(QStringLiteral("TFormTerceiro"), QStringLiteral("pessoas"), terceiro);
  v.Validate();
  EXPECT_EQ(
      mensagensDe(v, "dataAdmissao"),
      QStringList{"E||De acordo com a Lei Nº (13.429/17), um funcionário não pode ser readmitido como "
                  "terceirizado em período menor de 18 meses após uma demissão (Funcionário demitido em " +
                  hoje.addMonths(-17).toString("dd/MM/yyyy") + ")"});
  TCriticasPessoa autonomo(QStringLiteral("TFormAutonomo"), QStringLiteral("pessoas"),
                           com(terceiro, {{"tipoPessoa", "A"}}));
  autonomo.Validate();
  ASSERT_EQ(mensagensDe(autonomo, "dataAdmissao").size(), 1);
  EXPECT_TRUE(mensagensDe(autonomo, "dataAdmissao").first().startsWith("W||"));

  cad.c.Execute(QStringLiteral("update pessoas_movimentacoes set dataInicial = :d"),
                {{"d", rtl::FromQDate(hoje.addMonths(-18))}});
  TCriticasPessoa depois(QStringLiteral("TFormTerceiro"), QStringLiteral("pessoas"), terceiro);
  depois.Validate();
  EXPECT_EQ(mensagensDe(depois, "dataAdmissao"), QStringList{});
}

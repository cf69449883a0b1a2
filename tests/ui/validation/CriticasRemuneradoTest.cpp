// Rules of professionals and paid persons: organisation, admission, salary,
// vouchers and the complementary data of some categories.
#include "ui/validation/uCriticasRemunerado.h"

#include "core/base/uBrennExceptions.h"
#include "fixtures/CadastrosTeste.h"
#include "fixtures/QStringPrinter.h"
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

// A paid person whose register data is complete.
Json remunerado() {
  return Json{{"id", 600},
              {"tipoValidacao", "0"},
              {"codigo", "600"},
              {"tipoPessoa", "F"},
              {"codHierarquia", "01"},
              {"codCargo", "0007"},
              {"codDepartamento", "01"},
              {"nome", "Rui"},
              {"apelido", "Rui"},
              {"sexo", "M"},
              {"portal_nivelAcesso", "1"},
              {"cpf", "11144477735"},
              {"pis", "12034567899"},
              {"estadoCivil", "1"},
              {"idEscolaridade", "1"},
              {"dataNascimento", "1990-05-10"},
              {"dataAdmissao", "2020-01-02"},
              {"tipoAdmissao", "1"},
              {"tipoSalario", "1"},
              {"idGrupoPagamento", "1"},
              {"remuneracao", 3000},
              {"tempoServico", 0},
              {"pub_atoPessoal", ""},
              {"qnd_codFornecedor", ""},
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
              {"tipoRegimeJornada", "2"},
              {"codCategoriaEsocial", "101"}};
}

// Department controls that answer the bits a test gives.
class ControlesTeste : public IControlesDepartamentoValidacao {
 public:
  explicit ControlesTeste(int bits) : bits_(bits) {}
  void setDepartamento(const QString&, const QString&) override {}
  void setCargo(const QString&, const QString&) override {}
  void refresh() override {}
  int validarCargoDepartamento() override { return bits_ & (1 << 6); }
  int validarVagasDepartamento(const QString&, const QString&, int& ocupadas, int& vagas) override {
    ocupadas = 5;
    vagas = 5;
    return bits_ & (1 << 4);
  }
  int validarSalarioCargoDepartamento(double&) override { return 0; }
  void putResultadosTratados(QStringList& erros, QStringList& advertencias, double, double, const QString&,
                             int ocupadas, int vagas, double, int resultado) override {
    if (resultado & (1 << 4)) erros << QStringLiteral("vagas %1/%2").arg(ocupadas).arg(vagas);
    if (resultado & (1 << 6)) advertencias << QStringLiteral("cargo não autorizado");
  }

 private:
  int bits_;
};

// Reaches the rules the worker validators call.
class TRemuneradoTeste : public TCriticasRemunerado {
 public:
  using TCriticasRemunerado::doValidarInformacoesComplementares;
  using TCriticasRemunerado::DoValidarValeRefeicao;
  using TCriticasRemunerado::DoValidarValeTransporte;
  using TCriticasRemunerado::TCriticasRemunerado;
};

class CriticasRemunerado : public ::testing::Test {
 protected:
  CriticasRemunerado() {
    cad.pais(1, "105");
    cad.inserir("tabela_grauescolaridades", {{"id", 1}, {"nome", "Médio"}, {"codesocial", "07"}});
    cad.hierarquia("01", "11222333000181");
  }
  ~CriticasRemunerado() override { registrarControlesDepartamento({}); }
  QStringList validar(const Json& json, TValidacaoTipo tipo = vtCadastro) {
    TCriticasRemunerado v(QStringLiteral("TFormFuncionario"), QStringLiteral("pessoas"), json);
    v.SetTipoValidacao(tipo);
    v.Validate();
    return codigos(v);
  }
  test::CadastrosTeste cad{{"pessoas", "hierarquias", "tabela_paises", "tabela_grauescolaridades",
                            "configuracoes", "camposobrigatorios", "pessoas_dependentes",
                            "pessoas_contratos_trabalho"}};
};

}  // namespace

TEST_F(CriticasRemunerado, RegisterRules) {
  EXPECT_EQ(validar(remunerado()), QStringList{});
  struct Caso {
    Json mudancas;
    QStringList esperado;
  };
  for (const Caso& c : std::vector<Caso>{
           {{{"codCargo", ""}, {"codDepartamento", ""}, {"codHierarquia", ""}},
            {"codcargo:066", "coddepartamento:067", "codhierarquia:068"}},
           // Interns need no position.
           {{{"codCargo", ""}, {"tipoPessoa", "E"}}, {}},
           {{{"codCategoriaEsocial", ""}}, {"codcategoriaesocial:167"}},
           {{{"dataAdmissao", "1990-05-10"}}, {"dataadmissao:088"}},
           {{{"dataAdmissao", nullptr}}, {"dataadmissao:087"}},
           {{{"tipoAdmissao", ""}, {"tipoSalario", ""}, {"idGrupoPagamento", "0"}},
            {"tipoadmissao:101", "tiposalario:102", "idgrupopagamento:103"}},
           // A candidate is not asked the admission type, the salary type or the group.
           {{{"candidatoFuncionario", "S"},
             {"tipoAdmissao", ""},
             {"tipoSalario", ""},
             {"idGrupoPagamento", "0"},
             {"codCategoriaEsocial", ""}},
            {}},
           {{{"tipoSalario", "3"}}, {"descsistemaremuneracao:094"}},
           {{{"tempoServico", 100000}}, {"temposervico:014"}},
           {{{"dataNascimento", "1900-01-01"}, {"tempoServico", 10000}}, {"temposervico:095"}},
       })
    EXPECT_EQ(validar(com(remunerado(), c.mudancas)), c.esperado) << c.mudancas.dump();

  Json semCargo = remunerado();
  semCargo.erase("codCargo");
  EXPECT_THROW(validar(semCargo), core::EGeneralException) << "the position is fetched without asking";
}

TEST_F(CriticasRemunerado, SupplierCodeAndGroupAdmission) {
  cad.pessoa(1, "01", "Ana", {{"codigo", "000001"}, {"qnd_codFornecedor", "F9"}, {"cpf", "52998224725"}});
  cad.pessoa(2, "01", "Bia", {{"codigo", "000002"}, {"qnd_codFornecedor", "F9"}, {"cpf", "52998224725"}});
  TCriticasRemunerado v(QStringLiteral("TFormFuncionario"), QStringLiteral("pessoas"),
                        com(remunerado(), {{"qnd_codFornecedor", "F9"}}));
  v.Validate();
  EXPECT_EQ(mensagensDe(v, "qnd_codFornecedor"),
            QStringList{"W|069|Código do fornecedor no quenda já informado para o(s) colaborador(es): \r     "
                        "000001 - Ana\r     000002 - Bia"});
  // A supplier code that is the other person's CPF is theirs.
  cad.pessoa(4, "01", "Dono", {{"qnd_codFornecedor", "F8"}, {"cpf", "F8"}});
  EXPECT_EQ(validar(com(remunerado(), {{"qnd_codFornecedor", "F8"}})), QStringList{});

  cad.pessoa(3, "01", "Candidato", {{"tipoPessoa", "C"}, {"cpf", "11144477735"}});
  TCriticasRemunerado grupo(QStringLiteral("TFormFuncionario"), QStringLiteral("pessoas"), remunerado());
  grupo.Validate();
  EXPECT_EQ(
      mensagensDe(grupo, "cpf"),
      (QStringList{"E|071|Já existe um CPF cadastrado para esta hierarquia no processo de admissão em grupo "
                   "para o cadastro base de remunerados",
                   "W|008|Já existe um colaborador com este CPF e, dependendo dos parâmetros, as bases serão "
                   "acumuladas"}));
}

TEST_F(CriticasRemunerado, DepartmentControlsReportFromCode400) {
  registrarControlesDepartamento([] { return std::make_unique<ControlesTeste>((1 << 4) | (1 << 6)); });
  TCriticasRemunerado v(QStringLiteral("TFormFuncionario"), QStringLiteral("pessoas"), remunerado());
  v.Validate();
  // The warning is dropped: its field already has an error.
  EXPECT_EQ(mensagensDe(v, "codDepartamento"), QStringList{"E|400|vagas 5/5"});
  registrarControlesDepartamento([] { return std::make_unique<ControlesTeste>(1 << 6); });
  TCriticasRemunerado aviso(QStringLiteral("TFormFuncionario"), QStringLiteral("pessoas"), remunerado());
  aviso.Validate();
  EXPECT_EQ(mensagensDe(aviso, "codDepartamento"), QStringList{"W|400|cargo não autorizado"});
}

TEST_F(CriticasRemunerado, ESocialRegistrationChangeDatesAndComplementaryData) {
  struct Caso {
    Json mudancas;
    QStringList esperado;
  };
  const std::string amanha = QDate::currentDate().addDays(2).toString(Qt::ISODate).toStdString();
  const Json esocial = com(remunerado(), {{"matricula_esocial", "M1"},
                                          {"racaCor", "1"},
                                          {"nomeSocial", ""},
                                          {"imig_tempoResid", ""},
                                          {"classificacaoCondicao", ""},
                                          {"codVinculo", "10"},
                                          {"codCategoria", "01"}});
  for (const Caso& c : std::vector<Caso>{
           {{{"matricula_esocial", ""}}, {"matricula_esocial:000"}},
           {{{"nif_pgtoexterior", "1"}, {"nif_indicativo", ""}}, {"nif_indicativo:201", "nif_numero:202"}},
           {{{"eventoeSocial", "S-2205"}, {"tipoValidacao", "1"}}, {"dataalteracaocadastro:195"}},
           {{{"eventoeSocial", "S-2205"}, {"tipoValidacao", "1"}, {"DataAlteracaocadastro", amanha}},
            {"dataalteracaocadastro:196"}},
           {{{"eventoeSocial", "S-2205"}, {"DataAlteracaocadastro", amanha}}, {}},
           {{{"tipoSalario", "2"}}, {"descsistemaremuneracao:094"}},
       })
    EXPECT_EQ(validar(com(esocial, c.mudancas), vtESocial), c.esperado) << c.mudancas.dump();
}

TEST_F(CriticasRemunerado, VouchersAndComplementaryData) {
  struct Caso {
    Json registro;
    QStringList esperado;
  };
  for (const Caso& c : std::vector<Caso>{
           // Days from elsewhere: no day table asked.
           {{{"chkVR", "1"}, {"baseProcessoVales", "E"}, {"idvalerefeicao", 0}, {"quantidadepordia", 0}},
            {"tabelavr:360", "quantidadepordia:362"}},
           {{{"chkVR", "1"}, {"idvalerefeicao", 1}, {"tabelaDias", 0}, {"quantidadepordia", 1}},
            {"tabeladiasvr:361"}},
           // The food block has no columns of its own: it keeps the meal's values.
           {{{"chkVR", "1"},
             {"chkVA", "1"},
             {"idvalerefeicao", 1},
             {"tabelaDias", 1},
             {"quantidadepordia", 1}},
            {}},
           {{{"totalRegistroVT", 0},
             {"bilheteEletronico", "X"},
             {"TabelaDiasValeTransporte", "1"},
             {"percentualValeTrasporte", "8"},
             {"percentualMaximoVT", 6}},
            {"transportepercentualdesconto:111"}},
           {{{"totalRegistroVT", 0}, {"bilheteEletronico", ""}, {"percentualValeTrasporte", ""}}, {}},
           {{{"totalRegistroVT", 1}, {"TabelaDiasValeTransporte", ""}, {"percentualValeTrasporte", ""}},
            {"transportetabeladias:109", "transportepercentualdesconto:110"}},
       }) {
    TRemuneradoTeste v(QStringLiteral("TFormFuncionario"), QStringLiteral("pessoas"),
                       com(remunerado(), c.registro));
    v.DoValidarValeRefeicao();
    v.DoValidarValeTransporte();
    EXPECT_EQ(codigos(v), c.esperado) << c.registro.dump();
  }
  const Json complementar{{"CodCategoriaEsocial", "304"}, {"info_compl_categoria", "101"},
                          {"info_compl_inscricao", ""},   {"info_compl_matricula", "1"},
                          {"info_compl_data", nullptr},   {"info_compl_onus", ""},
                          {"info_compl_regtrab", "1"},    {"info_compl_regprev", "1"}};
  TRemuneradoTeste v(QStringLiteral("TFormFuncionario"), QStringLiteral("pessoas"),
                     com(remunerado(), complementar));
  v.doValidarInformacoesComplementares();
  EXPECT_EQ(test::mensagens(v),
            (QStringList{"Geral|E|info_compl_inscricao||Inscrição de origem do mandato eletivo "
                         "não informado",
                         "Geral|E|info_compl_data||Data de exercício do mandato eletivo não "
                         "informada"}));
}

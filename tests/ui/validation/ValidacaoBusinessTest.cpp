// The validation business objects and the bridge that runs them for a
// register screen and shows what they found.
#include "ui/validation/uApiCommonsBusiness.h"
#include "ui/validation/uApiValidacaoBusiness.h"

#include "core/base/Contexto.h"
#include "fixtures/CadastrosTeste.h"
#include "fixtures/QStringPrinter.h"
#include "platform/db/MemDataSet.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Exception.h"
#include "ui/validation/uCriticasGeral.h"

#include <gtest/gtest.h>

using namespace kelpo;
using namespace kelpo::ui;
using Json = nlohmann::ordered_json;

namespace {

// Answers the occurrence dialog as the user would and keeps what it showed.
class Dialogo : public core::IInteracao {
 public:
  void mensagem(const QString&, const QString&) override {}
  core::TResposta pergunta(const QString&, const QString&, core::TResposta padrao) override { return padrao; }
  bool ocorrencias(const core::TListaOcorrencias* erros, const core::TListaOcorrencias* advertencias,
                   const core::TListaOcorrencias* criticas, const QString&, bool) override {
    ++chamadas;
    mostrados.clear();
    for (const auto& m : *erros) mostrados << QStringLiteral("E ") + m.texto;
    for (const auto& m : *advertencias) mostrados << QStringLiteral("W ") + m.texto;
    semCriticas = criticas == nullptr;
    return confirma;
  }
  bool confirma = true;
  int chamadas = 0;
  bool semCriticas = false;
  QStringList mostrados;
};

// A validator that files what the test asks of it and keeps the record it read.
class TCriticasRoteiro : public TCriticasGeral {
 public:
  TCriticasRoteiro(const Json& form)
      : TCriticasGeral(QStringLiteral("FormTeste"), QStringLiteral("pessoas"), form) {
    ultimoRegistro = form;
  }
  QString GetID() const override { return QStringLiteral("Teste"); }
  bool Validate() override {
    if (roteiro) roteiro(*this);
    return TCriticasGeral::Validate();
  }
  static inline std::function<void(TCriticasRoteiro&)> roteiro;
  static inline Json ultimoRegistro;

 protected:
  void LoadRelacaoGrupoCampo() override {}
};

class TRoteiroBusiness : public TApiValidacaoBusiness {
 protected:
  std::unique_ptr<TCriticasGeral> criarValidador(const Json& form) override {
    return std::make_unique<TCriticasRoteiro>(form);
  }
};

class ValidacaoBusiness : public ::testing::Test {
 protected:
  ValidacaoBusiness() {
    cad.c.Execute("create table esocial_versao (id int primary key, versao varchar(20), ativo char(1))");
    cad.c.Execute(
        "create table esocial_eventos (id_versao int, tabela_kelpo varchar(60), evento varchar(10), "
        "descricao varchar(100))");
    contexto.conexao = &cad.c;
    contexto.interacao = &dialogo;
    escopo = std::make_unique<core::TContextoScope>(contexto);
  }
  ~ValidacaoBusiness() override { TCriticasRoteiro::roteiro = nullptr; }

  // Without a dataset the record holds only "codigo".
  bool validar(const db::DataSet* ds = nullptr, const EOnSetSubCadastro& sub = {}) {
    return TApiBusinessCommons::Validate(
        classeBusiness<TRoteiroBusiness>(), ds, sub ? sub : [](Json& form) { form["codigo"] = "1"; });
  }

  test::CadastrosTeste cad{{"pessoas", "pessoas_movimentacoes", "rescisoes", "terminoContratos",
                            "esocial_protocolo", "configuracoes", "camposobrigatorios",
                            "pessoas_contratos_trabalho"}};
  Dialogo dialogo;
  core::TContexto contexto;
  std::unique_ptr<core::TContextoScope> escopo;
};

}  // namespace

TEST_F(ValidacaoBusiness, WarningsLetTheUserChooseAndErrorsNeverDo) {
  TCriticasRoteiro::roteiro = [](TCriticasRoteiro& v) {
    v.AddAdvertencia(QStringLiteral("nome"), QStringLiteral("Nome abreviado"), QStringLiteral("100"));
    v.AddAdvertencia(QStringLiteral("apelido"), QStringLiteral("Repetido"), QStringLiteral("100"));
    v.AddCritica(QStringLiteral("cpf"), QStringLiteral("Sem código"));
  };
  EXPECT_TRUE(validar());
  EXPECT_EQ(dialogo.mostrados, QStringList{"W 100: Nome abreviado"});
  EXPECT_TRUE(dialogo.semCriticas);
  dialogo.confirma = false;
  EXPECT_FALSE(validar());

  TCriticasRoteiro::roteiro = [](TCriticasRoteiro& v) {
    v.AddErro(QStringLiteral("codigo"), QStringLiteral("Código inválido"), QStringLiteral("002"));
    v.AddErro(QStringLiteral("nome"), QStringLiteral("Sem nome"));
    v.AddAdvertencia(QStringLiteral("apelido"), QStringLiteral("Curto"), QStringLiteral("101"));
  };
  dialogo.confirma = true;
  EXPECT_FALSE(validar());
  EXPECT_EQ(dialogo.mostrados, (QStringList{"E 002: Código inválido", "E : Sem nome", "W 101: Curto"}));

  TCriticasRoteiro::roteiro = nullptr;
  dialogo.chamadas = 0;
  EXPECT_TRUE(validar());
  EXPECT_EQ(dialogo.chamadas, 0) << "nothing found shows nothing";
}

TEST_F(ValidacaoBusiness, AFailingValidatorIsShownAsAnInternalError) {
  TCriticasRoteiro::roteiro = [](TCriticasRoteiro& v) { v.GetField(QStringLiteral("idPaisEndereco")); };
  EXPECT_FALSE(validar());
  EXPECT_EQ(dialogo.mostrados,
            QStringList{"E 500: Erro interno - O campo \"idPaisEndereco\" solicitado não foi encontrado."});
}

TEST_F(ValidacaoBusiness, TheRecordCarriesTheDatasetStateTheLayoutAndEveryField) {
  db::MemDataSet ds;
  ds.AddField(QStringLiteral(" Codigo "), rtl::Variant::Type::String, 6);
  ds.AddField(QStringLiteral("dataAdmissao"), rtl::Variant::Type::DateTime, 0);
  ds.AddField(QStringLiteral("salario"), rtl::Variant::Type::Float, 0);
  ds.AddField(QStringLiteral("nome"), rtl::Variant::Type::String, 30);
  ds.CreateDataSet();
  ds.Append();
  ds.FieldByName(QStringLiteral(" Codigo ")).SetAsString(QStringLiteral("12"));
  ds.FieldByName(QStringLiteral("dataAdmissao"))
      .SetAsDateTime(rtl::EncodeDate(2024, 4, 21) + rtl::EncodeTime(8, 5, 3, 7).dayNumber());
  ds.FieldByName(QStringLiteral("salario")).SetValue(1500.5);

  validar(&ds, [](Json& form) { form["evtExclusao"] = "S-2200"; });
  EXPECT_EQ(TCriticasRoteiro::ultimoRegistro, (Json{{"tipoValidacao", "0"},
                                                    {"apivalidacao", "0"},
                                                    {"codigo", "12"},
                                                    {"dataadmissao", "2024-04-21 08:05:03,007"},
                                                    {"salario", "1500,5"},
                                                    {"nome", nullptr},
                                                    {"evtExclusao", "S-2200"}}));

  cad.c.Execute("insert into esocial_versao values (1, 'S.01.03.00', '1')");
  ds.Post();
  validar(&ds);
  EXPECT_FALSE(TCriticasRoteiro::ultimoRegistro.contains("tipoValidacao"));
  EXPECT_EQ(TCriticasRoteiro::ultimoRegistro["apivalidacao"], "2");
  ds.Edit();
  validar(&ds);
  EXPECT_EQ(TCriticasRoteiro::ultimoRegistro["tipoValidacao"], "1");
}

TEST(ValidacaoBusinessTipo, ThePersonKindComesFromApivalidacao) {
  struct Caso {
    Json form;
    TValidacaoTipo esperado;
  };
  for (const Caso& c : std::vector<Caso>{{{{"apivalidacao", "0"}}, vtCadastro},
                                         {{{"APIVALIDACAO", 1}}, vtESocial},
                                         {{{"apivalidacao", "2"}}, vtTodos},
                                         {{{"apivalidacao", "5"}}, vtTodos},
                                         {{{"ApiValidacao", "1"}, {"apivalidacao", "0"}}, vtCadastro},
                                         {Json::object(), vtTodos}})
    EXPECT_EQ(tipoValidacaoDoRegistro(c.form), c.esperado) << c.form.dump();
  EXPECT_THROW(tipoValidacaoDoRegistro(Json{{"apivalidacao", "x"}}), rtl::Exception);
}

TEST_F(ValidacaoBusiness, AdmissionExclusionRunsThroughTheBridge) {
  cad.c.Execute("insert into esocial_versao values (2, 'S.01.03.00', '1')");
  cad.c.Execute("insert into esocial_eventos values (2, 'rescisoes', 'S-2299', 'Desligamento')");
  cad.pessoa(24, "01", "Maria", {{"codigo", "000024"}});
  cad.inserir("rescisoes", {{"id", 8}, {"idPessoa", 24}});
  cad.inserir("esocial_protocolo",
              {{"id", 1}, {"tabela_kelpo", "rescisoes"}, {"chave_kelpo", "8"}, {"codigo_retorno", "201"}});
  db::MemDataSet ds;
  ds.AddField(QStringLiteral("id"), rtl::Variant::Type::Integer, 0);
  ds.AddField(QStringLiteral("codigo"), rtl::Variant::Type::String, 6);
  ds.AddField(QStringLiteral("nome"), rtl::Variant::Type::String, 30);
  ds.CreateDataSet();
  ds.Append();
  ds.FieldByName(QStringLiteral("id")).SetValue(int64_t(24));
  ds.FieldByName(QStringLiteral("codigo")).SetAsString(QStringLiteral("000024"));
  ds.FieldByName(QStringLiteral("nome")).SetAsString(QStringLiteral("Maria"));
  ds.Post();
  bool depois = true;
  const auto excluir = [&](const char* evento, const char* rotina) {
    return TApiBusinessCommons::Validate(
        classeBusiness<TApiValidarEsocialExclusaoS3000>(), &ds,
        [&](Json& form) { form["evtExclusao"] = evento; },
        [&](api::TApiAbstractBusiness& b) {
          b.addParameter(QStringLiteral("rotina"), rtl::Variant(QString::fromLatin1(rotina)));
          b.addParameter(QStringLiteral("tabela"), rtl::Variant(QStringLiteral("pessoas")));
        },
        [&](bool resposta, api::TApiAbstractBusiness&) { depois = resposta; });
  };
  EXPECT_FALSE(excluir("S-2200", "FormPessoa"));
  EXPECT_FALSE(depois);
  ASSERT_EQ(dialogo.mostrados.size(), 1);
  EXPECT_TRUE(dialogo.mostrados[0].startsWith("E 002: Para excluir o colaborador 000024 - Maria"));
  EXPECT_TRUE(dialogo.mostrados[0].endsWith("     S-2299 - Desligamento\r\n"));
  EXPECT_TRUE(excluir("S-2299", "FormPessoa"));
  EXPECT_TRUE(excluir("S-2200", "FormOutra"));
  EXPECT_TRUE(depois);
}

TEST_F(ValidacaoBusiness, PersonObjectsFailOnAKindThatIsNotANumber) {
  EXPECT_FALSE(TApiBusinessCommons::Validate(classeBusiness<TApiValidarESocialEstagiarioBusiness>(), nullptr,
                                             [](Json& form) {
                                               form["apivalidacao"] = "x";
                                               form["codigo"] = "1";
                                             }));
  ASSERT_EQ(dialogo.mostrados.size(), 1);
  EXPECT_TRUE(dialogo.mostrados[0].startsWith("E 500: Erro interno - ")) << dialogo.mostrados[0];
}

TEST_F(ValidacaoBusiness, TheCallToWorkAnswersWithItsStatus) {
  const auto convocacao = [](const char* dataFinal) {
    return [=](Json& form) {
      form = Json{{"id", 2},
                  {"idPessoa", 1},
                  {"codConv", "C2"},
                  {"dataInicial", "2024-03-01"},
                  {"dataFinal", dataFinal},
                  {"idHorario", "3"},
                  {"descJornada", ""},
                  {"indLocal", "2"}};
    };
  };
  bool status = false;
  const auto lerStatus = [&](bool, api::TApiAbstractBusiness& b) { status = b.getStatus(); };
  EXPECT_TRUE(TApiBusinessCommons::Validate(classeBusiness<TApieSocialValidarContratoTrabalho>(), nullptr,
                                            convocacao("2024-03-05"), {}, lerStatus));
  EXPECT_TRUE(status);
  EXPECT_EQ(dialogo.chamadas, 0);
  EXPECT_FALSE(TApiBusinessCommons::Validate(classeBusiness<TApieSocialValidarContratoTrabalho>(), nullptr,
                                             convocacao("2024-02-28"), {}, lerStatus));
  EXPECT_FALSE(status);
  ASSERT_EQ(dialogo.mostrados.size(), 1);
  EXPECT_TRUE(dialogo.mostrados[0].startsWith("E 005: ")) << dialogo.mostrados[0];
}

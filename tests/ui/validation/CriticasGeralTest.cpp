// The validator base: how messages are filed per field and tab, how the
// record is read (a dataset or a JSON record), the required fields, the
// shared eSocial checks and the ways the messages leave.
#include "ui/validation/uCriticasGeral.h"

#include "core/base/Contexto.h"
#include "core/base/uBrennExceptions.h"
#include "fixtures/CadastrosTeste.h"
#include "fixtures/QStringPrinter.h"
#include "platform/db/MemDataSet.h"
#include "platform/rtl/DateTime.h"
#include "ui/validation/MensagensTeste.h"

#include <gtest/gtest.h>

using namespace kelpo;
using namespace kelpo::ui;
using Tipo = rtl::Variant::Type;
using Json = nlohmann::ordered_json;
using test::mensagens;

namespace {

class TCriticasTeste : public TCriticasGeral {
 public:
  using TCriticasGeral::TCriticasGeral;
  QString GetID() const override { return ID_CRITICA_CARGO; }
  int relacoesCarregadas = 0;

 protected:
  void LoadRelacaoGrupoCampo() override {
    ++relacoesCarregadas;
    AddRelacaoGrupoCampo(QStringLiteral("Informações gerais "), QStringLiteral("CodCargo"));
    AddRelacaoGrupoCampo(QStringLiteral("Composição"), QStringLiteral("evento"));
  }
};

std::unique_ptr<db::MemDataSet> registro(std::initializer_list<std::pair<const char*, rtl::Variant>> campos) {
  auto ds = std::make_unique<db::MemDataSet>();
  for (const auto& [nome, valor] : campos)
    ds->AddField(QString::fromLatin1(nome), valor.isNull() ? Tipo::String : valor.type(), 0);
  ds->CreateDataSet();
  ds->Append();
  for (const auto& [nome, valor] : campos) ds->FieldByName(QString::fromLatin1(nome)).SetValue(valor);
  ds->Post();
  return ds;
}

class Ocorrencias : public core::IInteracao {
 public:
  void mensagem(const QString&, const QString&) override {}
  core::TResposta pergunta(const QString&, const QString&, core::TResposta padrao) override { return padrao; }
  bool ocorrencias(const core::TListaOcorrencias* erros, const core::TListaOcorrencias* advertencias,
                   const core::TListaOcorrencias* criticas, const QString&, bool) override {
    ++chamadas;
    linhas.clear();
    for (const auto* lista : {erros, criticas, advertencias})
      for (const core::TMensagemOcorrencia& m : *lista)
        linhas << m.texto + (m.detalhes.isEmpty() ? QString()
                                                  : QStringLiteral(" [") + m.detalhes.join(u';') + u']');
    return confirma;
  }
  int chamadas = 0;
  bool confirma = true;
  QStringList linhas;
};

}  // namespace

TEST(CriticasGeral, CodedMessagesKeepTheFirstPerFieldAndUncodedOnesAreAllKept) {
  TCriticasTeste v(QStringLiteral("TFormCargo"), nullptr);
  v.AddErro(QStringLiteral("CodCargo"), QStringLiteral("primeiro"), QStringLiteral("001"));
  v.AddErro(QStringLiteral(" codcargo "), QStringLiteral("segundo"), QStringLiteral("002"));
  v.AddCritica(QStringLiteral("nome"), QStringLiteral("critica"), QStringLiteral("010"));
  v.AddAdvertencia(QStringLiteral("Nome"), QStringLiteral("advertencia descartada"), QStringLiteral("011"));
  v.AddErro(QStringLiteral("nome"), QStringLiteral("erro depois da critica"), QStringLiteral("012"));
  v.AddAdvertencia(QStringLiteral("evento"), QStringLiteral("aviso"), QStringLiteral("020"));
  v.AddErro(QStringLiteral("EVENTO"), QStringLiteral("erro depois do aviso"), QStringLiteral("021"));
  v.AddErro(QStringLiteral(" Livre "), QStringLiteral("dup"));
  v.AddErro(QStringLiteral(" Livre "), QStringLiteral("dup"));
  v.AddErro(QStringLiteral("livre"), QStringLiteral("   "));
  v.AddCritica(QStringLiteral("livre"), QString());
  EXPECT_EQ(mensagens(v), (QStringList{
                              "Informações gerais|E|codcargo|001|primeiro",
                              "Geral|E|nome|012|erro depois da critica",
                              "Geral|E|Livre||dup",
                              "Geral|E|Livre||dup",
                              "Geral|C|nome|010|critica",
                              "Composição|E|evento|021|erro depois do aviso",
                              "Composição|W|evento|020|aviso",
                          }));
  EXPECT_EQ(v.relacoesCarregadas, 1);
  EXPECT_TRUE(v.HasErros(QStringLiteral(" CODCARGO")));
  EXPECT_FALSE(v.HasCriticas(QStringLiteral("codcargo")));
  EXPECT_TRUE(v.HasOcorrencias());

  v.Clear();
  EXPECT_TRUE(v.GetGrupos().empty());
  EXPECT_TRUE(v.Validate());
  v.AddAdvertencia(QStringLiteral("x"), QStringLiteral("só um aviso"));
  EXPECT_FALSE(v.Validate());
  v.Clear();
  v.AddCritica(QStringLiteral("CodCargo"), QStringLiteral("só uma crítica"), QStringLiteral("1"));
  EXPECT_FALSE(v.Validate());
  EXPECT_EQ(v.relacoesCarregadas, 1) << "the relation outlives Clear";
}

TEST(CriticasGeral, NamedChecksAreRegisteredOnce) {
  TCriticasTeste v(QStringLiteral("r"), nullptr);
  int vezes = 0;
  v.AddValidacao(QStringLiteral(" cpf "), [&] { return ++vezes > 0; });
  v.AddValidacao(QStringLiteral("  "), [] { return false; });
  EXPECT_TRUE(v.HasValidacao(QStringLiteral("cpf")));
  EXPECT_TRUE(v.DoValidacao(QStringLiteral("cpf")));
  EXPECT_FALSE(v.DoValidacao(QStringLiteral("outra")));
  try {
    v.AddValidacao(QStringLiteral("cpf "), [] { return true; });
    FAIL();
  } catch (const rtl::Exception& e) {
    EXPECT_EQ(QString::fromUtf8(e.what()),
              "Já existe uma validação identificada por \"cpf\" adicionada à classe!");
  }
}

TEST(CriticasGeral, LoadErrosKeepsOnlyEachFieldsFirstLine) {
  TCriticasTeste v(QStringLiteral("r"), nullptr);
  v.LoadErros(QStringLiteral(" cpf "), {QStringLiteral(" um "), QStringLiteral("dois")},
              QStringLiteral("300"));
  v.LoadAdvertencias(QStringLiteral("rg"), {QStringLiteral("a"), QStringLiteral("b")}, QStringLiteral("7"));
  v.LoadErros(QString(), {QStringLiteral("x")}, QStringLiteral("1"));
  EXPECT_EQ(mensagens(v), (QStringList{"Geral|E|cpf|300|um", "Geral|W|rg|7|a"}));
  EXPECT_THROW(v.LoadErros(QStringLiteral("z"), {QStringLiteral("x")}, QStringLiteral("abc")),
               rtl::EConvertError);
}

TEST(CriticasGeral, EmptinessDependsOnTheKindAndMissingFieldsAreFilled) {
  auto ds = registro({{"texto", QStringLiteral("  ")},
                      {"valorZero", rtl::Variant(0.0)},
                      {"valorNegativo", rtl::Variant(-1.5)},
                      {"valor", rtl::Variant(0.01)},
                      {"hora", rtl::Variant(rtl::EncodeTime(0, 0, 0, 0))},
                      {"data", rtl::Variant(rtl::EncodeDate(2024, 3, 15))},
                      {"dataTexto", QStringLiteral("2024-03-15")},
                      {"nulo", rtl::Variant()}});
  TCriticasTeste v(QStringLiteral("r"), ds.get());
  struct Caso {
    const char* campo;
    TCriticaCampo tipo;
    bool vazio;
  };
  for (const Caso& c :
       {Caso{"ausente", ccTexto, false}, Caso{"texto", ccTexto, true}, Caso{"valorZero", ccValor, true},
        Caso{"valorNegativo", ccValor, true}, Caso{"valor", ccValor, false}, Caso{"hora", ccHora, false},
        Caso{"hora", ccData, true}, Caso{"data", ccData, false}, Caso{"dataTexto", ccData, false},
        Caso{"texto", ccData, true}, Caso{"nulo", ccHora, true}, Caso{"nulo", ccTexto, true}})
    EXPECT_EQ(v.IsEmpty(QString::fromLatin1(c.campo), c.tipo), c.vazio) << c.campo << " " << c.tipo;
  EXPECT_EQ(v.GetTexto(QStringLiteral("ausente")), QString());
  try {
    v.GetField(QStringLiteral("ausente"));
    FAIL();
  } catch (const core::EGeneralException& e) {
    EXPECT_EQ(QString::fromUtf8(e.what()), "O campo \"ausente\" solicitado não foi encontrado.");
  }
}

TEST(CriticasGeral, IsoDatesAreReadAndOtherFormsRefused) {
  struct Caso {
    const char* texto;
    bool lida;
    int ano, mes, dia, h, m, s;
  };
  for (const Caso& c : {Caso{"2024-03-15", true, 2024, 3, 15, 0, 0, 0},
                        Caso{"2024-03-15 13:45:07,123", true, 2024, 3, 15, 13, 45, 7},
                        Caso{"2024-03-15T08:00:01", true, 2024, 3, 15, 8, 0, 1}, Caso{"15/03/2024", false},
                        Caso{"2024-02-30", false}, Caso{"", false}, Caso{"abc", false}}) {
    rtl::TDateTime d(5.0);
    EXPECT_EQ(TCriticasGeral::TryStrDateToDateTime(QString::fromLatin1(c.texto), d), c.lida) << c.texto;
    if (c.lida)
      EXPECT_EQ(d, rtl::EncodeDate(c.ano, c.mes, c.dia) + rtl::EncodeTime(c.h, c.m, c.s, 0).dayNumber())
          << c.texto;
    else
      EXPECT_EQ(d.dayNumber(), 0.0) << c.texto;
  }
}

TEST(CriticasGeral, CategoriesEndOnTheirLastDayAndMatchClassificationAndLotationType) {
  EXPECT_TRUE(TCriticasGeral::IsCategoriaESocialValida("107", rtl::EncodeDate(2022, 12, 31)));
  EXPECT_FALSE(TCriticasGeral::IsCategoriaESocialValida("107", rtl::EncodeDate(2023, 1, 1)));
  EXPECT_TRUE(TCriticasGeral::IsCategoriaESocialValida("308", rtl::EncodeDate(2023, 4, 25)));
  EXPECT_FALSE(TCriticasGeral::IsCategoriaESocialValida("308", rtl::EncodeDate(2023, 4, 26)));
  EXPECT_TRUE(TCriticasGeral::IsCategoriaESocialValida("101", rtl::EncodeDate(2040, 1, 1)));
  struct Caso {
    const char *categoria, *classificacao, *tipo;
    bool compativel;
  };
  for (const Caso& c :
       {Caso{"104", "21", "01", false}, Caso{"104", "21", "24", true}, Caso{"104", "99", "01", true},
        Caso{"101", "99", "05", false}, Caso{"101", "", "01", true}, Caso{"103", "22", "05", true},
        Caso{"103", "21", "05", false}, Caso{"721", "04", "05", true}, Caso{"721", "99", "05", false},
        Caso{"721", "99", "91", true}, Caso{"999", "99", "05", true}})
    EXPECT_EQ(TCriticasGeral::IsCategoriaCompativel(c.categoria, c.classificacao, c.tipo), c.compativel)
        << c.categoria << "/" << c.classificacao << "/" << c.tipo;
}

TEST(CriticasGeral, TheDialogListsGeneralMessagesThenEachGroupUnderItsName) {
  Ocorrencias ui;
  core::TContexto ctx;
  ctx.interacao = &ui;
  core::TContextoScope escopo(ctx);
  TCriticasTeste v(QStringLiteral("r"), nullptr);
  v.Show();
  EXPECT_EQ(ui.chamadas, 0);
  EXPECT_FALSE(v.IsFormCancelado());

  v.AddAdvertencia(QStringLiteral("evento"), QStringLiteral("aviso do evento"));
  v.AddErro(QStringLiteral("codcargo"), QStringLiteral("erro do cargo"));
  v.AddErro(QStringLiteral("nome"), QStringLiteral("erro geral"));
  v.AddCritica(QStringLiteral("nome"), QStringLiteral("critica geral"));
  v.AddErro(QStringLiteral("evento"), QStringLiteral("erro do evento"));
  ui.confirma = false;
  v.Show();
  EXPECT_EQ(ui.linhas,
            (QStringList{"erro geral", "Composição [erro do evento]", "Informações gerais [erro do cargo]",
                         "critica geral", "Composição [aviso do evento]"}));
  EXPECT_TRUE(v.IsFormCancelado());
  v.Show(bitCritica(ctAdvertencia));
  EXPECT_EQ(ui.linhas, QStringList{"Composição [aviso do evento]"});

  QStringList e, a, c;
  EXPECT_TRUE(v.GetOcorrencias(ctTodos, e, a, c));
  EXPECT_EQ(e, (QStringList{"erro geral", "erro do evento", "erro do cargo"}));
  EXPECT_EQ(a, QStringList{"aviso do evento"});
  EXPECT_EQ(c, QStringList{"critica geral"});
  EXPECT_FALSE(v.GetOcorrencias(0, e, a, c));

  QStringList erros, outras;
  v.LoadCriticas([&](const QString&, const QString& m, const QString&) { erros << m; },
                 [&](const QString&, const QString& m, const QString&) { outras << m; });
  EXPECT_EQ(erros, (QStringList{"erro do evento", "erro do cargo", "erro geral"}));
  EXPECT_EQ(outras, (QStringList{"aviso do evento", "critica geral"}));
}

// ---------------------------------------------------------------- with the program's dictionary

class CriticasGeralBanco : public ::testing::Test {
 protected:
  test::CadastrosTeste cad{{"hierarquias", "lotacoes_tributarias", "pessoas", "camposobrigatorios",
                            "configuracoes", "esocial_validadeeventos", "cargos", "portal_configuracao"}};
};

TEST_F(CriticasGeralBanco, AJsonRecordIsTypedByTheDictionaryAndCarriesItsStateAndHistoryMode) {
  const Json json =
      Json::parse(R"({"codigo": "0001", "CodCbo": "123456", "dataLei": "2024-03-15 13:45:07,123",
      "numVagas": 3, "dataExtinção": "15/03/2024", "composicaoSalarial": null,
      "eventos": [{"evento": "0010"}], "tipoValidacao": " 1 ",
      "modoHistorico": "{\"MES\": \"3\", \"ano\": \"2024\", \"Processo\": \" fol \"}"})");
  TCriticasTeste v(QStringLiteral("TFormCargo"), QStringLiteral("cargos"), json);
  db::DataSet& r = *v.GetDataSet();
  EXPECT_EQ(v.GetTabelaKelpo(), "cargos");
  EXPECT_FALSE(v.isFromDataset());
  EXPECT_TRUE(v.StateIsEdit());
  EXPECT_FALSE(v.StateIsInsert());
  EXPECT_TRUE(v.IsModoHistorico());
  EXPECT_EQ(v.GetMesHistorico(), 3);
  EXPECT_EQ(v.GetAnoHistorico(), 2024);
  EXPECT_EQ(v.GetProcessoHistorico(), "fol");
  EXPECT_EQ(r.FieldByName(QStringLiteral("codcbo")).FieldName(), "codcbo");
  EXPECT_EQ(r.FieldByName(QStringLiteral("numvagas")).DataType(), Tipo::Integer);
  EXPECT_EQ(r.FieldByName(QStringLiteral("datalei")).AsDateTime(),
            rtl::EncodeDate(2024, 3, 15) + rtl::EncodeTime(13, 45, 7, 0).dayNumber());
  EXPECT_TRUE(r.FieldByName(QStringLiteral("composicaoSalarial")).IsNull());
  EXPECT_EQ(r.FieldByName(QStringLiteral("eventos")).AsString(), R"([{"evento":"0010"}])");
  EXPECT_EQ(r.FieldByName(QStringLiteral("dataExtinção")).AsString(), "15/03/2024");
  EXPECT_EQ(r.FieldByName(QStringLiteral("tipoValidacao")).AsString(), " 1 ");

  v.SetDataSet(QStringLiteral("cargos"), Json::parse(R"({"codigo": "2", "tipoValidacao": "0"})"));
  EXPECT_TRUE(v.StateIsInsert());
  EXPECT_TRUE(v.IsModoHistorico()) << "history mode stays on";
  auto ds = registro({{"codigo", QStringLiteral("1")}});
  v.SetDataSet(ds.get());
  EXPECT_TRUE(v.isFromDataset());
  EXPECT_EQ(v.GetTabelaKelpo(), QString()) << "a caller's dataset without a name";
  EXPECT_FALSE(v.StateIsEdit());
}

TEST_F(CriticasGeralBanco, MalformedJsonRecordsAreRefusedNamingTheirKey) {
  TCriticasTeste desconhecida(QStringLiteral("r"), QStringLiteral("naoExiste"), Json::parse(R"({"a": "1"})"));
  EXPECT_FALSE(desconhecida.FieldExists(QStringLiteral("a")));
  EXPECT_THROW(desconhecida.GetField(QStringLiteral("a")), core::EGeneralException);
  EXPECT_EQ(desconhecida.GetTabelaKelpo(), "naoExiste");
  EXPECT_THROW(TCriticasTeste(QStringLiteral("r"), QStringLiteral("cargos"), Json::parse("[1, 2]")),
               core::EGeneralException);

  try {
    TCriticasTeste v(QStringLiteral("r"), QStringLiteral("cargos"),
                     Json::parse(R"({"ModoHistorico": "[1]"})"));
    FAIL();
  } catch (const core::EGeneralException& e) {
    EXPECT_EQ(QString::fromUtf8(e.what()), "O valor de \"ModoHistorico\" não é um objeto JSON válido.");
  }
  try {
    TCriticasTeste v(QStringLiteral("r"), QStringLiteral("cargos"),
                     Json::parse(R"({"codigo": "1", "esocial_validadeeventos": "{\"x\": 1}"})"));
    FAIL();
  } catch (const core::EGeneralException& e) {
    EXPECT_EQ(QString::fromUtf8(e.what()),
              "O conteúdo de \"esocial_validadeeventos\" não é uma lista JSON válida.");
  }
}

TEST_F(CriticasGeralBanco, SubRegisterArraysTakeOnlyTheTablesColumns) {
  const QString texto = QStringLiteral(
      R"([{"chave_kelpo": "01", "tabela_kelpo": "hierarquias", "outra": "x", "inivalidade": null},
          {"chave_kelpo": "02", "lista": [1, 2]}])");
  auto ds = TCriticasGeral::JSONToDataSet(QStringLiteral("esocial_validadeeventos"), texto);
  ASSERT_EQ(ds->RecordCount(), 2);
  EXPECT_EQ(ds->FindField(QStringLiteral("outra")), nullptr);
  ds->First();
  EXPECT_EQ(ds->FieldByName(QStringLiteral("tabela_kelpo")).AsString(), "hierarquias");
  ds->Next();
  EXPECT_EQ(ds->FieldByName(QStringLiteral("chave_kelpo")).AsString(), "02");

  // A record carrying its validity rows loads them at construction.
  Json json = Json::parse(R"({"codigo": "01"})");
  json["esocial_validadeeventos"] = texto.toStdString();
  TCriticasTeste v(QStringLiteral("r"), QStringLiteral("hierarquias"), json);
  ASSERT_NE(v.GetDataSetValidades(), nullptr);
  EXPECT_EQ(v.GetDataSetValidades()->RecordCount(), 2);
}

TEST_F(CriticasGeralBanco, RequiredFieldsOfTheRoutineAreReportedOncePerField) {
  cad.c.Execute(
      "insert into camposobrigatorios (rotina, campo) values ('TFormCargo', ' codCbo '), ('TFormCargo', "
      "'nome'),"
      " ('TFormCargo', 'descricao'), ('TFormCargo', 'codFamilia'), ('TFormCargo', 'codCbo'), ('Outra', "
      "'codigo')");
  TCriticasTeste v(QStringLiteral(" TFormCargo "), QStringLiteral("cargos"),
                   Json::parse(R"({"codCbo": "   ", "nome": null, "descricao": "x", "codFamilia": "  "})"));
  EXPECT_TRUE(v.IsCampoObrigatorio(QStringLiteral(" nome")));
  EXPECT_FALSE(v.IsCampoObrigatorio(QStringLiteral("codigo")));
  v.AddErro(QStringLiteral("NOME"), QStringLiteral("já tem erro"), QStringLiteral("1"));
  v.ValidarCamposObrigatorios(QString(), {QStringLiteral(" CODFAMILIA")});
  EXPECT_EQ(mensagens(v),
            (QStringList{"Geral|E|nome|1|já tem erro", "Geral|E|codcbo|500|CBO cargo não informado"}));
  v.Clear();
  EXPECT_TRUE(v.IsCampoObrigatorio(QStringLiteral("codCbo"))) << "Clear keeps the required fields";
  TCriticasTeste semCampo(QStringLiteral("Outra"), QStringLiteral("cargos"), Json::parse(R"({"nome": "x"})"));
  EXPECT_THROW(semCampo.ValidarCamposObrigatorios(), core::EGeneralException);
}

TEST_F(CriticasGeralBanco, ValidityRowsAreCountedForHeadOfficesOnly) {
  cad.inserir("esocial_validadeeventos", {{"tabela_kelpo", "hierarquias"}, {"chave_kelpo", "02"}});
  const QString aviso = QStringLiteral(
      "Geral|W|validadeesocial|100|Na aba eSocial, nenhum registro foi selecionado "
      "ou incluído para envio");
  struct Caso {
    const char* json;
    const char* quantidade;
    bool avisa;
  };
  for (const Caso& c : {Caso{R"({"codigo": "01"})", "", true}, Caso{R"({"codigo": "0101"})", "", false},
                        Caso{R"({"codigo": "02"})", "", false}, Caso{R"({"codigo": "0101"})", "0", true},
                        Caso{R"({"codigo": "01", "validadeesocial": "2"})", "", false}}) {
    TCriticasTeste v(QStringLiteral("r"), QStringLiteral("hierarquias"), Json::parse(c.json));
    v.ValidarPeriodoValidade(QStringLiteral("codigo"), QString::fromLatin1(c.quantidade));
    EXPECT_EQ(mensagens(v), c.avisa ? QStringList{aviso} : QStringList()) << c.json << c.quantidade;
  }
  auto semNome = registro({{"codigo", QStringLiteral("01")}});
  TCriticasTeste v(QStringLiteral("r"), semNome.get());
  v.ValidarPeriodoValidade(QStringLiteral("codigo"));
  EXPECT_TRUE(v.Validate()) << "no table name, no check";
}

TEST_F(CriticasGeralBanco, AnESocialRegistrationIsTakenOnlyByAnActivePersonOfTheSameCompany) {
  cad.hierarquia("01", "11222333000181", {{"nome", "Matriz Um"}});
  cad.hierarquia("02", "44555666000181");
  cad.pessoa(1, "0101", "Ana", {{"matricula_esocial", "MAT1"}});
  cad.pessoa(2, "02", "Bia", {{"matricula_esocial", "mat2"}});
  cad.pessoa(3, "01", "Caio", {{"matricula_esocial", "MAT3"}, {"inativo", "1"}});
  auto matricula = [&](const char* valor, int64_t id) {
    TCriticasTeste v(QStringLiteral("r"), QStringLiteral("pessoas"),
                     Json{{"id", id}, {"codHierarquia", "01"}, {"matricula_esocial", valor}});
    return v.ValidarMatriculaESocial();
  };
  EXPECT_EQ(matricula("mat2", 9), QStringList());
  EXPECT_EQ(matricula("MAT3", 9), QStringList());
  EXPECT_EQ(matricula("mat1", 1), QStringList());
  const QChar cr(13);
  EXPECT_EQ(matricula(" mat1", 9),
            (QStringList{"Já existe um colaborador com esta matrícula:",
                         QStringLiteral(" ID: 1") + cr + " Matrícula: 000001" + cr + " Empresa: 0101 - " +
                             cr + " Tipo: Funcionários" + cr + " Nome: Ana" + cr}));
}

TEST_F(CriticasGeralBanco, TheLotationGivesTheClassificationAndTypeOfTheCompatibilityCheck) {
  cad.hierarquia("01", "11222333000181", {{"classificacaoTributaria", "21"}});
  cad.hierarquia("02", "44555666000181", {{"classificacaoTributaria", "99"}});
  cad.lotacao(10, "01", "01");
  cad.lotacao(11, "01", "24");
  cad.lotacao(12, "02", "01");
  TCriticasTeste v(QStringLiteral("r"), nullptr);
  EXPECT_FALSE(v.IsCategoriaCompativeClasTribTpLot("104", 10));
  EXPECT_TRUE(v.IsCategoriaCompativeClasTribTpLot("104", 11));
  EXPECT_TRUE(v.IsCategoriaCompativeClasTribTpLot("104", 12));
  // An unknown lotation reads as no classification and no type.
  EXPECT_FALSE(v.IsCategoriaCompativeClasTribTpLot("101", 99));
  EXPECT_TRUE(v.IsCategoriaCompativeClasTribTpLot("104", 99));
}

TEST_F(CriticasGeralBanco, SettingsRowsAreReadOnceAndOnlyForActiveModules) {
  cad.inserir("configuracoes", {{"id", 1}, {"efetuaControleVagasDepto", "S"}});
  cad.inserir("portal_configuracao", {{"id", 1}, {"codformulasenha", "F1"}});
  TCriticasTeste v(QStringLiteral("r"), nullptr);
  ASSERT_TRUE(v.HasConfiguracoesKelpo());
  EXPECT_EQ(v.GetConfiguracaoKelpo(QStringLiteral("efetuaControleVagasDepto"))->AsString(), "S");
  EXPECT_EQ(v.GetConfiguracaoKelpo(QStringLiteral("naoExiste")), nullptr);
  EXPECT_EQ(v.GetConfiguracaoPortal(QStringLiteral("codformulasenha"))->AsString().trimmed(), "F1");
  EXPECT_FALSE(v.HasParametrosGeraisFolha()) << "payroll is not active";
  EXPECT_EQ(v.GetParametroGeralFolha(QStringLiteral("id")), nullptr);
  cad.c.Execute("update configuracoes set efetuaControleVagasDepto = 'N'");
  v.Clear();
  EXPECT_EQ(v.GetConfiguracaoKelpo(QStringLiteral("efetuaControleVagasDepto"))->AsString(), "S");
}

// Employer rules: identification, FAP and rates, inscription and its head
// office, tax classification and cooperative, public body, eSocial scheme.
#include "ui/validation/uCriticasHierarquia.h"

#include "fixtures/CadastrosTeste.h"
#include "fixtures/QStringPrinter.h"
#include "ui/validation/MensagensTeste.h"

#include <gtest/gtest.h>

using namespace kelpo;
using namespace kelpo::ui;
using Json = nlohmann::ordered_json;
using test::mensagensDe;

namespace {

class CriticasHierarquia : public ::testing::Test {
 protected:
  // A head office with a CNPJ that every rule accepts.
  static Json valida() {
    return Json{{"codigo", "01"},
                {"nome", "Empresa Um"},
                {"fatorFAP", "1"},
                {"tipoInscricao", "1"},
                {"numInscricao", "11222333000181"},
                {"codNaturezaJuridica", "2062"},
                {"classificacaoTributaria", "99"},
                {"indCooperativa", "0"},
                {"codSREP", "01"},
                {"faseamento", "1"},
                {"tipoValidacao", "0"}};
  }
  std::unique_ptr<TCriticasHierarquia> validar(const Json& json, TValidacaoTipo tipo = vtCadastro) {
    auto v = std::make_unique<TCriticasHierarquia>(QStringLiteral("TFormHierarquia"),
                                                   QStringLiteral("hierarquias"), json);
    v->SetTipoValidacao(tipo);
    valido = v->Validate();
    return v;
  }
  static Json com(Json json, const Json& mudancas) {
    for (auto it = mudancas.begin(); it != mudancas.end(); ++it) json[it.key()] = it.value();
    return json;
  }

  test::CadastrosTeste cad{{"hierarquias", "pessoas", "configuracoes", "tabela_municipios",
                            "camposobrigatorios", "esocial_validadeeventos"}};
  bool valido = false;
};

}  // namespace

TEST_F(CriticasHierarquia, AValidHeadOfficePassesAndTheESocialKindAsksForValidityRows) {
  auto v = validar(valida());
  EXPECT_TRUE(valido) << test::mensagens(*v).join('\n');
  v = validar(valida(), vtTodos);
  EXPECT_EQ(test::mensagens(*v),
            QStringList{"Geral|W|validadeesocial|100|Na aba eSocial, nenhum registro foi "
                        "selecionado ou incluído para envio"});
}

TEST_F(CriticasHierarquia, FapMustLieBetweenHalfAndTwo) {
  struct Caso {
    Json fap;
    const char* mensagem;
  };
  for (const Caso& c : {Caso{"0.5", nullptr}, Caso{"2", nullptr}, Caso{"1,25", nullptr},
                        Caso{"0.49", "Fator FAP deve ter valor de 0.5 a 2"},
                        Caso{"2.01", "Fator FAP deve ter valor de 0.5 a 2"},
                        Caso{"-1", "Fator FAP não informado"}, Caso{nullptr, "Fator FAP não informado"}}) {
    auto v = validar(com(valida(), {{"fatorFAP", c.fap}}));
    EXPECT_EQ(mensagensDe(*v, "fatorFAP"),
              c.mensagem ? QStringList{QStringLiteral("E||") + QString::fromUtf8(c.mensagem)} : QStringList())
        << c.fap.dump();
  }
}

TEST_F(CriticasHierarquia, InscriptionTypeAndNumber) {
  const char* cei = "Tipo de inscrição CEI depreciada. Necessário informar CNPJ ou CPF";
  auto v = validar(com(valida(), {{"tipoInscricao", "2"}, {"numInscricao", "123"}}));
  EXPECT_EQ(mensagensDe(*v, "tipoInscricao"), QStringList{QStringLiteral("E||") + cei});
  EXPECT_EQ(mensagensDe(*v, "numInscricao"), QStringList()) << "the CEI number is not checked after that";
  v = validar(com(valida(), {{"tipoInscricao", "2"}, {"numInscricao", "123"}, {"tipoValidacao", "1"}}));
  EXPECT_EQ(mensagensDe(*v, "tipoInscricao"), QStringList{QStringLiteral("W||") + cei});

  struct Caso {
    const char *tipo, *numero, *campo, *mensagem;
  };
  for (const Caso& c : {Caso{"", "11222333000181", "tipoInscricao", "Tipo de inscrição não informado"},
                        Caso{"4", "11222333000181", "tipoInscricao", "Tipo de inscrição inválido"},
                        Caso{"1", "", "numInscricao", "Nº de inscrição não informado"},
                        Caso{"1", "112223330001810", "numInscricao", "Nº de inscrição inválido"},
                        Caso{"1", "11222333000180", "numInscricao", "CNPJ inválido"},
                        Caso{"3", "52998224724", "numInscricao", "CPF inválido"}}) {
    v = validar(com(valida(), {{"tipoInscricao", c.tipo}, {"numInscricao", c.numero}}));
    EXPECT_EQ(mensagensDe(*v, QString::fromLatin1(c.campo)),
              QStringList{QStringLiteral("E||") + QString::fromUtf8(c.mensagem)})
        << c.tipo << "/" << c.numero;
  }
}

TEST_F(CriticasHierarquia, DivisionsShareTheHeadOfficesBaseAndHeadOfficesDoNotShareOne) {
  cad.hierarquia("01", "11222333000181");
  cad.hierarquia("02", "11222333000262");
  auto v = validar(com(valida(), {{"codigo", "03"}}));
  EXPECT_EQ(mensagensDe(*v, "numInscricao"),
            QStringList{
                "E||A inscrição base \"11222333\" é utilizada por outras 2 hierarquias matrizes. Necessário "
                "revisar o cadastro de hierarquias."});
  v = validar(com(valida(), {{"codigo", "01"}, {"tipoValidacao", "1"}}));
  EXPECT_EQ(mensagensDe(*v, "numInscricao"),
            QStringList{
                "E||A inscrição base \"11222333\" é utilizada na hierarquia matriz 02. Para continuar, será "
                "necessário cadastrar esta empresa como uma filial dela."});
  v = validar(com(valida(), {{"codigo", "0101"}, {"numInscricao", "11222333000343"}}));
  EXPECT_EQ(mensagensDe(*v, "numInscricao"), QStringList());
  v = validar(com(valida(), {{"codigo", "0101"},
                             {"numInscricao", "52998224725"},
                             {"tipoInscricao", "3"},
                             {"classificacaoTributaria", "21"}}));
  EXPECT_EQ(mensagensDe(*v, "numInscricao"),
            QStringList{"E||Nº de inscrição inválido. Deverá possuir a mesma base da inscrição matriz"});

  // The head office's base changed while a division keeps the old one.
  cad.hierarquia("0201", "11222333000343");
  v = validar(com(valida(), {{"codigo", "02"}, {"numInscricao", "44555666000181"}, {"tipoValidacao", "1"}}));
  EXPECT_EQ(mensagensDe(*v, "numInscricao"),
            QStringList{"W||Houve mudança de inscrição, deve-se mudar as filiais também"});
}

TEST_F(CriticasHierarquia, ClassificationAgainstInscriptionAndCooperative) {
  auto v = validar(com(valida(), {{"classificacaoTributaria", "22"}}));
  EXPECT_EQ(mensagensDe(*v, "classificacaoTributaria"),
            (QStringList{"E||Classificação tributária não é válida para o tipo de inscrição",
                         "W||Os códigos 21 e 22 são válidos apenas para tipo de inscrição CPF"}));
  v = validar(
      com(valida(),
          {{"classificacaoTributaria", "22"}, {"tipoInscricao", "3"}, {"numInscricao", "52998224725"}}));
  EXPECT_EQ(mensagensDe(*v, "classificacaoTributaria"), QStringList());
  v = validar(
      com(valida(),
          {{"classificacaoTributaria", "99"}, {"tipoInscricao", "3"}, {"numInscricao", "52998224725"}}));
  EXPECT_EQ(mensagensDe(*v, "classificacaoTributaria"),
            QStringList{"E||Classificação tributária não é válida para o tipo de inscrição"});

  v = validar(com(valida(), {{"classificacaoTributaria", "06"}, {"indCooperativa", "1"}}));
  EXPECT_EQ(mensagensDe(*v, "indCooperativa"),
            (QStringList{
                "E||Cooperativa deve ser igual a \"0\" ou \"2\" para esta natureza jurídica e classificação "
                "tributária",
                "E||Opção de cooperativa inválida para a classificação tributária informada"}));
  v = validar(com(valida(), {{"indCooperativa", "7"}}));
  EXPECT_EQ(mensagensDe(*v, "indCooperativa"), QStringList{"E||Código da cooperativa inválido"});
  v = validar(com(valida(), {{"indCooperativa", " "}}));
  EXPECT_EQ(mensagensDe(*v, "indCooperativa"), QStringList{"E||Código da Cooperativa é obrigatória"});
}

TEST_F(CriticasHierarquia, ResponsiblePhonesAreErrorsForESocialAndWarningsOtherwise) {
  cad.pessoa(5, "01", "Responsável", {{"celular_DDD", "1"}, {"celular_Numero", "9999"}});
  auto v = validar(com(valida(), {{"idPessoa", "5"}}));
  const QString texto =
      QStringLiteral("Informe o telefone/celular do responsável com número e DDD completos");
  EXPECT_EQ(mensagensDe(*v, "celular_ddd"), QStringList{"W||" + texto});
  EXPECT_EQ(mensagensDe(*v, "celular_numero"), QStringList{"W||" + texto});
  v = validar(com(valida(), {{"idPessoa", "6"}}), vtTodos);
  EXPECT_EQ(mensagensDe(*v, "fone_ddd"), QStringList{"E||" + texto}) << "no person, no phones";
}

TEST_F(CriticasHierarquia, PublicBodiesNeedTheirCodesAndTheFederativeCnpj) {
  cad.inserir("configuracoes", {{"id", 1}, {"regimeEmpresa", "P"}});
  auto v = validar(com(valida(), {{"codNaturezaJuridica", "1031"}, {"tipoEsfera", "X"}}));
  EXPECT_EQ(mensagensDe(*v, "codSIAFI"), QStringList{"E|072|Código SIAFI não informado"});
  EXPECT_EQ(mensagensDe(*v, "tipoEsfera"), QStringList{"E||Tipo de esfera inválido"});
  EXPECT_EQ(mensagensDe(*v, "tipoPoder"), QStringList{"E||Tipo de Poder não informado"});
  EXPECT_EQ(mensagensDe(*v, "cnpjentefederativo"),
            QStringList{"E||Para a natureza jurídica do tipo Administração Pública (grupo 1), o CNPJ do Ente "
                        "Federativo é obrigatório"});
  v = validar(com(valida(), {{"codSIAFI", "12a"}, {"cnpjentefederativo", "11222333000181"}}));
  EXPECT_EQ(mensagensDe(*v, "codSIAFI"), QStringList{"E||Código SIAFI deve conter apenas números"});
  EXPECT_EQ(mensagensDe(*v, "cnpjentefederativo"),
            QStringList{"E||O CNPJ do Ente Federativo não deve ser informado"});
}

TEST_F(CriticasHierarquia, TheFederativeSchemeIsAnnouncedUnderESocialOnly) {
  auto v = validar(com(valida(), {{"esquemaPrincipal", "kelpo_ente"}}));
  EXPECT_TRUE(valido);
  cad.inserir("esocial_validadeeventos", {{"tabela_kelpo", "hierarquias"}, {"chave_kelpo", "01"}});
  v = validar(com(valida(), {{"esquemaPrincipal", "kelpo_ente"}}), vtESocial);
  EXPECT_EQ(
      test::mensagens(*v),
      QStringList{
          QStringLiteral("Esquema do Ente Federativo|W|esquemaPrincipal||Envio eSocial centralizado pela "
                         "hierarquia do Ente Federativo;") +
          QChar(13) +
          "-  Se a natureza for compatível, esta hierarquia enviará a sua adesão e a situação \"sem "
          "movimento\" no fechamento dos periódicos"});
}

TEST_F(CriticasHierarquia, ExemptionTimeClockPhaseCertificateAndRuralOption) {
  struct Caso {
    Json mudancas;
    QStringList esperado;
  };
  for (const Caso& c : std::vector<Caso>{
           {{{"isencao_Ministerio", "XYZ"}},
            {"isencao_Ministerio:", "isencao_Certificado:", "isencao_Data:", "isencao_Vencimento:"}},
           {{{"isencao_Ministerio", "MEC"},
             {"isencao_Certificado", "C1"},
             {"isencao_Data", "2024-01-10"},
             {"isencao_Vencimento", "2023-01-10"}},
            {"isencao_Vencimento:"}},
           {{{"isencao_NumProtocolo", std::string(41, '1')}}, {"isencao_NumProtocolo:"}},
           {{{"isencao_NumProtocolo", "P1"}},
            {"isencao_DataProtocolo:", "isencao_DataDOU:", "isencao_PagDOU:"}},
           {{{"isencao_NumProtocolo", "P1"},
             {"isencao_DataProtocolo", "2024-01-10"},
             {"isencao_DataDOU", "2024-01-11"},
             {"isencao_PagDOU", "12"}},
            {}},
           {{{"classificacaoTributaria", "80"}, {"isencao_Ministerio", ""}}, {"isencao_Ministerio:"}},
           {{{"prevFaturamento", ""}, {"optanteSimples", " "}}, {"prevFaturamento:", "optanteSimples:"}},
           {{{"codSREP", "99"}}, {"codSREP:"}},
           {{{"codSREP", ""}}, {"codSREP:"}},
           {{{"faseamento", "9"}}, {"faseamento:"}},
           {{{"cert", "abc"}, {"cert_senha", ""}, {"cert_valido", "0"}}, {"cert_senha:", "cert_senha:"}},
           {{{"classificacaoTributaria", "07"}}, {"opcaoContribPrevRural:"}},
           {{{"codMunicipio", "12a"}}, {"codMunicipio:"}},
           {{{"aliquotaPis", "-1"}, {"aliquotaRat", "101"}}, {"aliquotaRat:", "aliquotaPis:"}},
       }) {
    auto v = validar(com(valida(), c.mudancas));
    EXPECT_EQ(test::codigos(*v), c.esperado) << c.mudancas.dump();
  }
  Json semFase = valida();
  semFase.erase("faseamento");
  EXPECT_EQ(test::codigos(*validar(semFase)), QStringList{"faseamento:"});
}

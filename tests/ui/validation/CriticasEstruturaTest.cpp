// Establishment, tax lotation and process rules.
#include "ui/validation/uCriticasEstabelecimento.h"
#include "ui/validation/uCriticasHierarquia.h"
#include "ui/validation/uCriticasLotacao.h"
#include "ui/validation/uCriticasProcessoAdministrativoJudicial.h"

#include "core/base/uBrennExceptions.h"
#include "fixtures/CadastrosTeste.h"
#include "fixtures/DicionarioTeste.h"
#include "fixtures/QStringPrinter.h"
#include "platform/db/MemDataSet.h"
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

// A dataset of text rows, one column per name.
std::unique_ptr<db::MemDataSet> linhas(const QStringList& campos, const std::vector<QStringList>& valores) {
  auto ds = std::make_unique<db::MemDataSet>();
  for (const QString& c : campos) ds->AddField(c, rtl::Variant::Type::String, 40);
  ds->CreateDataSet();
  for (const QStringList& linha : valores) {
    ds->Append();
    for (int i = 0; i < campos.size(); ++i)
      if (!linha[i].isEmpty()) ds->FieldByName(campos[i]).SetAsString(linha[i]);
    ds->Post();
  }
  return ds;
}

class CriticasEstrutura : public ::testing::Test {
 protected:
  CriticasEstrutura() {
    cad.hierarquia("01", "11222333000181");
    cad.hierarquia("02", "11222333000262");
    cad.hierarquia("03", "123456789012", {{"tipoInscricao", "2"}});
    cad.inserir("tabela_cnae", {{"codigo", "6201501"}, {"descricao", "Software"}});
    cad.processo(7, "J", "12345678901234567890");
    cad.inserir("info_suspensao_exigibilidade", {{"id", 70}, {"idProcesso", 7}});
  }
  static Json estabelecimento() {
    return Json{{"id", 1},
                {"codHierarquia", "01"},
                {"nome", "Loja"},
                {"tipoInscricao", "1"},
                {"numInscricao", "11222333000181"},
                {"codAtividadeEconomica", "6201501"},
                {"aliquotaRat", "2"},
                {"fatorFAP", "1"},
                {"aliquotaRatAjuste", "2"},
                {"idProcessoRAT", "0"},
                {"contrataAprendizEntEdu", "N"}};
  }
  std::unique_ptr<TCriticasEstabelecimento> validar(const Json& json, db::DataSet* entidades = nullptr) {
    auto v = std::make_unique<TCriticasEstabelecimento>(QStringLiteral("TFormEstabelecimento"),
                                                        QStringLiteral("estabelecimentos"), json);
    v->setDsEntidades(entidades);
    valido = v->Validate();
    return v;
  }

  test::CadastrosTeste cad{{"hierarquias", "estabelecimentos", "tabela_cnae", "tabela_processos_judiciais",
                            "info_suspensao_exigibilidade", "configuracoes", "camposobrigatorios"}};
  bool valido = false;
};

}  // namespace

TEST_F(CriticasEstrutura, EstablishmentRatAndFapNeedAProcessOutsideTheirLegalValues) {
  auto v = validar(estabelecimento());
  EXPECT_TRUE(valido) << test::mensagens(*v).join('\n');

  struct Caso {
    Json mudancas;
    QStringList esperado;
  };
  for (const Caso& c : std::vector<Caso>{
           {{{"aliquotaRatAjuste", "5"}, {"aliquotaRat", "2.5"}, {"fatorFAP", "2"}}, {"idprocessorat:013"}},
           {{{"aliquotaRatAjuste", "5"}, {"aliquotaRat", "2.5"}, {"fatorFAP", "2"}, {"idProcessoRAT", "7"}},
            {"idcodsuspensaorat:033"}},
           {{{"aliquotaRatAjuste", "5"},
             {"aliquotaRat", "2.5"},
             {"fatorFAP", "2"},
             {"idProcessoRAT", "8"},
             {"idCodSuspensaoRAT", "99"}},
            {"idprocessorat:030", "idcodsuspensaorat:035"}},
           {{{"aliquotaRat", "9.5"}}, {"aliquotarat:018"}},
           {{{"fatorFAP", "0.5"}, {"aliquotaRatAjuste", "1"}}, {}},
           {{{"fatorFAP", "0.4999"}, {"aliquotaRatAjuste", "0.9998"}}, {"idprocessofap:015"}},
           {{{"aliquotaRatAjuste", "2.1"}}, {"aliquotaratajuste:017"}},
           {{{"fatorFAP", "1.0001"}, {"aliquotaRatAjuste", "2.0002"}}, {}},
           {{{"aliquotaRat", "1.5"}, {"fatorFAP", "1.0001"}, {"aliquotaRatAjuste", "1.5002"}},
            {"idprocessorat:013", "aliquotaratajuste:017"}},
       }) {
    v = validar(com(estabelecimento(), c.mudancas));
    EXPECT_EQ(codigos(*v), c.esperado) << c.mudancas.dump();
  }
}

TEST_F(CriticasEstrutura, EstablishmentInscriptionAndCnae) {
  struct Caso {
    Json mudancas;
    QStringList esperado;
  };
  for (const Caso& c : std::vector<Caso>{
           {{{"tipoInscricao", "2"}}, {"numinscricao:004"}},
           {{{"tipoInscricao", "4"}, {"numInscricao", "x"}, {"cnpjResponsavel", " "}}, {"cnpjResponsavel:"}},
           {{{"tipoInscricao", "3"}, {"numInscricao", "x"}, {"tipoCAEPF", ""}}, {"tipocaepf:019"}},
           {{{"tipoInscricao", ""}, {"numInscricao", ""}}, {"tipoinscricao:001", "numinscricao:003"}},
           {{{"codAtividadeEconomica", "62015"}}, {}},
           {{{"codAtividadeEconomica", "9999"}}, {"codatividadeeconomica:008"}},
           {{{"codAtividadeEconomica", "%"}}, {"codatividadeeconomica:008"}},
           {{{"codAtividadeEconomica", " "}}, {"codatividadeeconomica:007"}},
           {{{"codHierarquia", "09"}}, {"codHierarquia:"}},
           {{{"contrataAprendiz", "1"}, {"idProcessoAprendiz", "0"}}, {"idprocessoaprendiz:021"}},
           {{{"contrataAprendiz", "1"}, {"idProcessoAprendiz", "8"}}, {"idprocessoaprendiz:022"}},
           {{{"contrataPCD", "5"}}, {"contratapcd:027"}},
           {{{"contrataPCD", "1"}, {"idProcessoPCD", "0"}}, {"idprocessopcd:028"}},
       }) {
    auto v = validar(com(estabelecimento(), c.mudancas));
    EXPECT_EQ(codigos(*v), c.esperado) << c.mudancas.dump();
  }
  Json semNome = estabelecimento();
  semNome.erase("nome");
  EXPECT_THROW(validar(semNome), core::EGeneralException);
}

TEST_F(CriticasEstrutura, EducationalEntitiesAreWalkedAndTheRowIsKept) {
  auto v = validar(com(estabelecimento(), {{"contrataAprendizEntEdu", " s "}}));
  EXPECT_EQ(mensagensDe(*v, "entidadesEducativas"),
            QStringList{"E||Nenhuma entidade educativa foi definida"});
  auto entidades = linhas({"numInscricao"}, {{"11222333000181"}, {""}, {"123"}});
  entidades->SetRecNo(2);
  v = validar(com(estabelecimento(), {{"contrataAprendizEntEdu", "S"}}), entidades.get());
  EXPECT_EQ(mensagensDe(*v, "entidadesEducativas"),
            (QStringList{"E||Número da inscrição da entidade não informado",
                         "E||Número de inscrição da entidade educativa inválido (123)"}));
  EXPECT_EQ(test::mensagens(*v).first().section('|', 0, 0), "Menor aprendiz");
  EXPECT_EQ(entidades->RecNo(), 2);
  EXPECT_FALSE(entidades->ControlsDisabled());
}

TEST_F(CriticasEstrutura, LotationRulesFollowTheKindAndTheSendingFlag) {
  auto validar = [&](const Json& json, TValidacaoTipo tipo, db::DataSet* processos = nullptr,
                     int selecionados = 1) {
    TCriticasLotacaoTributaria v(QStringLiteral("TFormLotacao"), QStringLiteral("lotacoes_tributarias"),
                                 json);
    v.SetTipoValidacao(tipo);
    v.setDsProcessos(processos);
    v.setQuantSelecionadosEnvio(selecionados);
    v.Validate();
    return codigos(v);
  };
  const Json vazia{{"id", 1},      {"codHierarquia", ""}, {"codigo", ""},       {"nome", ""},
                   {"tipo", "02"}, {"fpas", ""},          {"codTerceiros", ""}, {"enviarEsocial", "0"}};
  EXPECT_EQ(validar(vazia, vtESocial), QStringList());
  EXPECT_EQ(validar(com(vazia, {{"enviarEsocial", "1"}}), vtESocial, nullptr, 0),
            (QStringList{"codhierarquia:001", "codigo:002", "nome:003", "fpas:005", "codterceiros:006",
                         "tipoinscricao:007", "numinscricao:008", "ctttpinscricao:009", "cttnuminscricao:010",
                         "proptpinscricao:011", "propnuminscricao:012", "validadeesocial:100"}));
  const Json valida{
      {"id", 1},      {"codHierarquia", "01"}, {"codigo", "1"},          {"nome", "L"},
      {"tipo", "05"}, {"fpas", "515"},         {"codTerceiros", "0115"}, {"enviarEsocial", "1"}};
  EXPECT_EQ(validar(valida, vtCadastro), QStringList());
  EXPECT_EQ(validar(valida, vtTodos), (QStringList{"tipoinscricao:007", "numinscricao:008"}));
  auto processos = linhas({"numProcesso"}, {{"1"}});
  const Json comInscricao = com(valida, {{"tipo", "01"}});
  EXPECT_EQ(validar(comInscricao, vtTodos, processos.get()), QStringList{"codtercsusp:013"});
  EXPECT_EQ(validar(com(comInscricao, {{"codTercSusp", "0001"}}), vtTodos), QStringList{"codtercsusp:014"});
  EXPECT_EQ(validar(com(comInscricao, {{"codTercSusp", "0001"}}), vtTodos, processos.get()), QStringList());
}

TEST_F(CriticasEstrutura, ProcessRules) {
  auto validar = [&](const Json& json, TValidacaoTipo tipo, db::DataSet* suspensoes = nullptr) {
    auto v = std::make_unique<TCriticasProcessoAdministrativoJudicial>(
        QStringLiteral("TFormProcesso"), QStringLiteral("tabela_processos_judiciais"), json);
    v->SetTipoValidacao(tipo);
    v->SetDataSetInformacoesSuspensao(suspensoes);
    v->Validate();
    return v;
  };
  cad.inserir("esocial_validadeeventos",
              {{"tabela_kelpo", "tabela_processos_judiciais"}, {"chave_kelpo", "1"}});
  const Json judicial{{"id", 1},
                      {"tipoProcesso", "J"},
                      {"IndAutoria", "1"},
                      {"numProcesso", "12345678901234567890"},
                      {"indMateriaProcesso", "7"},
                      {"codHierarquiaMatriz", "01"}};
  auto v = validar(judicial, vtTodos);
  EXPECT_TRUE(v->Validate()) << test::mensagens(*v).join('\n');

  v = validar(com(judicial, {{"UfVara", "SP"}, {"idVara", "12"}}), vtTodos);
  EXPECT_EQ(test::mensagens(*v),
            QStringList{
                "Geral|E|UfVara||Informações complementares do processo judicial não devem ser preenchidas"});

  auto suspensoes = linhas({"codsuspensao", "indsuspensao", "datadecisao"},
                           {{"1", "", ""}, {"2", "90", "2024-01-01"}, {"", "90", ""}});
  v = validar(
      com(judicial,
          {{"indMateriaProcesso", "1"}, {"UfVara", "SP"}, {"CodMunicipio", "3550308"}, {"idVara", "12345"}}),
      vtTodos, suspensoes.get());
  EXPECT_EQ(test::mensagens(*v),
            QStringList{
                QStringLiteral("Geral|E|InfoSuspensao||Suspensão nº 1 com campos obrigatórios em branco: "
                               "indicativo da suspensão, data da suspensão") +
                QChar(13) +
                "Suspensão nº 2 com campos obrigatórios em branco: código da suspensão, data da suspensão"});

  struct Caso {
    Json mudancas;
    TValidacaoTipo tipo;
    QStringList esperado;
  };
  for (const Caso& c : std::vector<Caso>{
           {{{"numProcesso", "123"}}, vtCadastro, {}},
           {{{"numProcesso", "123"}}, vtESocial, {"numProcesso:"}},
           {{{"tipoProcesso", "a"}, {"numProcesso", "12345678901234567"}}, vtESocial, {}},
           {{{"tipoProcesso", "P"}, {"numProcesso", "123"}}, vtESocial, {"numProcesso:"}},
           {{{"indMateriaProcesso", "1"}, {"idVara", "12a"}},
            vtESocial,
            {"Informacao_suspensao:", "UfVara:", "codMunicipio:", "idVara:"}},
           {{{"indMateriaProcesso", "99"}}, vtCadastro, {"indMateriaProcesso:"}},
           {{{"IndAutoria", " "}, {"tipoProcesso", "J"}}, vtCadastro, {"IndAutoria:"}},
           {{{"codHierarquiaMatriz", "03"}}, vtCadastro, {"codHierarquiaMatriz:"}},
           {{{"codHierarquiaMatriz", "02"}}, vtCadastro, {"codHierarquiaMatriz:"}},
           {{{"codHierarquiaMatriz", "09"}}, vtCadastro, {}},
           {{{"codHierarquiaMatriz", ""}}, vtESocial, {}},
       }) {
    v = validar(com(judicial, c.mudancas), c.tipo);
    EXPECT_EQ(codigos(*v), c.esperado) << c.mudancas.dump() << " " << c.tipo;
  }
}

TEST_F(CriticasEstrutura, LookupsSeeOnlyTheUsersEmployersButDuplicateCodesSeeThemAll) {
  test::UsuarioTeste usuario;
  usuario.hierarquias = {QStringLiteral("01")};
  cad.usarUsuario(&usuario);
  auto v = validar(com(estabelecimento(), {{"codHierarquia", "02"}, {"numInscricao", "11222333000262"}}));
  EXPECT_EQ(test::mensagens(*v),
            QStringList{"Geral|E|codHierarquia||O código da hierarquia informado é inválido"});

  TCriticasHierarquia h(QStringLiteral("TFormHierarquia"), QStringLiteral("hierarquias"),
                        Json{{"codigo", "02"}, {"tipoValidacao", "0"}});
  h.Validate();
  EXPECT_EQ(mensagensDe(h, "codigo"),
            QStringList{"E||Já existe uma divisão hierárquica com o código informado"});
}

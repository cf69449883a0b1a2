// Temporary-leave rules.
#include "ui/validation/UCriticasAfastamentoTemporario.h"

#include "fixtures/CadastrosTeste.h"
#include "fixtures/QStringPrinter.h"
#include "ui/validation/MensagensTeste.h"

#include <gtest/gtest.h>
#include <QDate>

using namespace kelpo;
using namespace kelpo::ui;
using Json = nlohmann::ordered_json;
using test::codigos;

namespace {

class CriticasAfastamento : public ::testing::Test {
 protected:
  CriticasAfastamento() {
    cad.hierarquia("01", "11222333000181");
    cad.pessoa(1, "01", "Ana", {{"dataAdmissao", "2020-01-01"}, {"idGrupoPagamento", 5}});
    cad.inserir("tabela_movimentacoes",
                {{"codigo", "DO"}, {"numeroMinimoDias", 15}, {"permiteColisao", "0"}});
    cad.inserir("tabela_movimentacoes", {{"codigo", "FE"}, {"permiteColisao", "0"}});
    cad.inserir("tabela_movimentacoes", {{"codigo", "LR"}, {"permiteColisao", "1"}});
  }
  static Json afastamento() {
    return Json{{"id", 100},
                {"idPessoa", 1},
                {"codMovimentacao", "DO"},
                {"codMovimentacaoAtual", "DO"},
                {"codMovimentacaoLR", "LR"},
                {"caracteristica", "A"},
                {"caracteristicaAtual", "A"},
                {"codSituacao", "1"},
                {"dataInicial", "2024-03-01"},
                {"dataFinal", "2024-03-20"},
                {"observacao", ""},
                {"alterouMovimentacaoR", "0"},
                {"movimentacaoX", "0"},
                {"codCID", ""},
                {"codSEFIP", ""},
                {"qtdDias", "20"},
                {"diasAnterior", "0"},
                {"tipoValidacao", "I"},
                {"fDataInicio", "2024-03-01"},
                {"idMovimentacaoOrigem", ""},
                {"numero_processo", ""},
                {"percentual_carga", "0"},
                {"carga_horaria", "0"},
                {"codMotivoESocial", "01"},
                {"codCategoriaColaborador", "101"},
                {"qtdAtestados", "1"},
                {"origemRetificacao", ""},
                {"tipoProcessoRetificacao", ""},
                {"IDProcessoRetificacao", "0"},
                {"cnpjCessaoRequisicao", ""},
                {"onusCessaoRequisicao", ""},
                {"cnpjSindicato", ""},
                {"onusRemuneracao", ""}};
  }
  QStringList validar(const Json& mudancas, TValidacaoTipo tipo) {
    Json json = afastamento();
    for (auto it = mudancas.begin(); it != mudancas.end(); ++it) json[it.key()] = it.value();
    TCriticasAfastamentoTemporario v(QStringLiteral("FormAfastamentosColaborador"),
                                     QStringLiteral("pessoas_movimentacoes"), json);
    v.SetTipoValidacao(tipo);
    v.Validate();
    return codigos(v);
  }
  void movimentacao(int id, const char* codigo, const char* inicio, const char* fim, const char* cid = "") {
    cad.inserir("pessoas_movimentacoes", {{"id", id},
                                          {"idPessoa", 1},
                                          {"codMovimentacao", codigo},
                                          {"dataInicial", inicio},
                                          {"dataFinal", fim},
                                          {"codCID", cid}});
  }
  // Days ahead of the database server's date, which the rules read.
  std::string futuro(int dias) {
    const QDate hoje = QDate::fromString(
        cad.c.Query("select to_char(current_date, 'YYYY-MM-DD')").rows.at(0).at(0).toString(), Qt::ISODate);
    return hoje.addDays(dias).toString(Qt::ISODate).toStdString();
  }

  test::CadastrosTeste cad{{"hierarquias", "pessoas", "tabela_movimentacoes", "pessoas_movimentacoes",
                            "rescisoes", "fp_licenca_remunerada", "fp_processos", "estabelecimentos",
                            "configuracoes", "camposobrigatorios"}};
};

}  // namespace

TEST_F(CriticasAfastamento, AShortLeaveCountsEarlierLeavesForTheSameDiseaseWithinSixtyDays) {
  const Json dezDias{{"dataFinal", "2024-03-10"}, {"codCID", "A01"}, {"qtdDias", "10"}};
  EXPECT_EQ(validar(dezDias, vtCadastro), QStringList{"qtddias:011"});
  movimentacao(1, "DO", "2024-01-26", "2024-01-31", "A01");  // 6 days, ended 30 days before
  EXPECT_EQ(validar(dezDias, vtCadastro), QStringList{"codcid:016"});
  cad.c.Execute("update pessoas_movimentacoes set dataInicial = '2023-12-26', dataFinal = '2023-12-31'");
  EXPECT_EQ(validar(dezDias, vtCadastro), QStringList{"qtddias:011"}) << "ended 61 days before";
}

TEST_F(CriticasAfastamento, RegisterRules) {
  EXPECT_EQ(validar({}, vtCadastro), QStringList());
  movimentacao(2, "FE", "2024-03-15", "2024-03-30");
  cad.inserir("fp_processos",
              {{"id", 9}, {"idGrupoPagamento", 5}, {"bloqueado", "1"}, {"dataInicio", "2024-03-25"}});
  struct Caso {
    Json mudancas;
    QStringList esperado;
  };
  for (const Caso& c : std::vector<Caso>{
           {{{"dataFinal", "2024-03-14"}, {"qtdDias", "14"}, {"codMovimentacao", "DO"}}, {"qtddias:011"}},
           {{{"dataFinal", "2024-03-16"}}, {"codmovimentacao:013"}},
           {{{"dataFinal", nullptr}}, {"codmovimentacao:013"}},
           {{{"dataInicial", "2019-12-01"}, {"dataFinal", "2019-12-31"}}, {"datainicial:012"}},
           {{{"dataFinal", "2024-02-01"}}, {"datafinal:009"}},
           {{{"caracteristica", "J"}, {"dataFinal", nullptr}, {"codMovimentacao", "LR"}}, {"datafinal:004"}},
           {{{"codMovimentacao", "AXL"}}, {"layoff:050"}},
           {{{"codMovimentacao", "FE"},
             {"dataInicial", "2024-04-01"},
             {"dataFinal", "2024-04-02"},
             {"caracteristica", "R"}},
            {}},
           {{{"codMovimentacao", "FE"},
             {"dataInicial", "2024-03-20"},
             {"dataFinal", "2024-03-20"},
             {"caracteristica", "R"}},
            {"codmovimentacao:013"}},
       }) {
    EXPECT_EQ(validar(c.mudancas, vtCadastro), c.esperado) << c.mudancas.dump();
  }
}

TEST_F(CriticasAfastamento, PaidLeaveDrawsOnlyTheDaysItGrows) {
  const Json editada{
      {"codMovimentacao", "LR"}, {"tipoValidacao", "A"}, {"diasAnterior", "10"}, {"dataFinal", "2024-03-10"}};
  EXPECT_EQ(validar(editada, vtCadastro), QStringList());
  const Json doze = [&] {
    Json j = editada;
    j["dataFinal"] = "2024-03-12";
    return j;
  }();
  cad.inserir("fp_licenca_remunerada", {{"id", 1}, {"idPessoa", 1}, {"numDiasSaldo", 1}});
  EXPECT_EQ(validar(doze, vtCadastro), QStringList{"qtddias:015"});
  cad.inserir("fp_licenca_remunerada", {{"id", 2}, {"idPessoa", 1}, {"numDiasSaldo", 1}});
  EXPECT_EQ(validar(doze, vtCadastro), QStringList());
}

TEST_F(CriticasAfastamento, ESocialRulesFollowTheMotive) {
  struct Caso {
    Json mudancas;
    QStringList esperado;
  };
  for (const Caso& c : std::vector<Caso>{
           {Json::object(), {}},
           {{{"codMotivoESocial", ""}, {"cnpjSindicato", "1"}}, {"codmotivoesocial:019"}},
           {{{"codMotivoESocial", "34"}, {"caracteristica", "R"}, {"codCategoriaColaborador", "104"}}, {}},
           {{{"codMotivoESocial", "34"}, {"caracteristica", "R"}}, {"codcategoriacolaborador:063"}},
           {{{"codMotivoESocial", "34"}}, {"codcategoriacolaborador:063"}},
           {{{"codMotivoESocial", "34"}, {"codCategoriaColaborador", "201"}}, {}},
           {{{"codMotivoESocial", "03"}, {"qtdAtestados", "0"}}, {"qtdatestados:022"}},
           {{{"codMotivoESocial", "14"}, {"onusCessaoRequisicao", "1"}}, {"cnpjcessaorequisicao:037"}},
           {{{"codMotivoESocial", "05"}, {"onusCessaoRequisicao", "1"}},
            {"codcategoriacolaborador:042", "cnpjcessaorequisicao:027"}},
           {{{"codMotivoESocial", "05"},
             {"codCategoriaColaborador", "301"},
             {"cnpjSindicato", "11222333000181"}},
            {"onusremuneracao:032"}},
           {{{"origemRetificacao", "2"}}, {"tipoprocessoretificacao:033", "idprocessoretificacao:034"}},
           {{{"dataInicial", futuro(10)}, {"dataFinal", futuro(20)}}, {"datainicial:023"}},
           {{{"codMotivoESocial", "15"}, {"dataInicial", futuro(59)}, {"dataFinal", futuro(70)}}, {}},
           {{{"codMotivoESocial", "15"}, {"dataInicial", futuro(61)}, {"dataFinal", futuro(70)}},
            {"datainicial:024"}},
       }) {
    EXPECT_EQ(validar(c.mudancas, vtESocial), c.esperado) << c.mudancas.dump();
  }
}

TEST(CriticasAfastamentoMotivos, CategoryRulesPerMotive) {
  struct Caso {
    const char *motivo, *categoria;
    bool rescisao;
    const char* codigo;
  };
  for (const Caso& c :
       {Caso{"05", "410", false, ""}, Caso{"05", "301", false, ""}, Caso{"05", "101", false, "042"},
        Caso{"05", "101", true, ""}, Caso{"12", "104", true, "047"}, Caso{"12", "201", false, "047"},
        Caso{"24", "721", false, ""}, Caso{"24", "701", false, "056"}, Caso{"24", "101", true, "055"},
        Caso{"24", "310", true, ""}, Caso{"31", "307", false, ""}, Caso{"31", "302", false, "061"},
        Caso{"99", "101", false, ""}}) {
    EXPECT_EQ(TCriticasAfastamentoTemporario::regraCategoria(c.motivo, c.categoria, c.rescisao).codigo,
              QString::fromLatin1(c.codigo))
        << c.motivo << "/" << c.categoria << "/" << c.rescisao;
  }
}

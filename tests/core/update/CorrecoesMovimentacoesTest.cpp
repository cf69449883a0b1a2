// Corrections of the movement catalogue and of movement data, run through
// the update's driver twice: the catalogue corrections reach users' own
// movement types by condition, once.
#include "FixtureCorrecoes.h"
#include "core/update/TAtualizacaoEstrutura.h"
#include "fixtures/QStringPrinter.h"

#include <gtest/gtest.h>

namespace kelpo::core {
namespace {

class CorrecoesMovimentacoes : public test::CorrecoesTeste {
 protected:
  void executar(std::initializer_list<const char*> passos) {
    TAtualizacaoEstrutura atualizacao(c(), opcoes.pastaLogs);
    for (const char* p : passos)
      atualizacao.enfileirar(TFase::segunda, QStringLiteral("TDadosPadraoFolha.") + QLatin1String(p),
                             "19.1.0.0");
    atualizacao.executarFila();
    EXPECT_TRUE(atualizacao.falhas().isEmpty()) << atualizacao.falhas().join('\n').toStdString();
  }
  QString catalogo() {
    return texto(
        "select string_agg(concat_ws('|', codigo, coalesce(recebeValeTransporte, ''), "
        "coalesce(recebeValeRefeicao, "
        "''), coalesce(perdeDecimo, ''), coalesce(codHomologNet, '')), ',' order by codigo) from "
        "tabela_movimentacoes");
  }
};

TEST_F(CorrecoesMovimentacoes, CatalogueRowsChangeByConditionOnceAndMovementDataIsCleaned) {
  soChaves("tabela_movimentacoes");
  soChaves("pessoas_movimentacoes");
  pessoas("1");
  soChaves("fp_lote_MP936");
  c().Execute(R"(
insert into tabela_movimentacoes (codigo, caracteristica, remuneracaoInterfere, recebeValeTransporte,
                                  recebeValeRefeicao, codSefip, perdeDecimo) values
  ('V1', 'G', '1', '1', '1', null, null),   -- a user's vacation type that affects remuneration
  ('L1', 'A', '0', '1', '1', null, null),   -- a leave that does not
  ('P2', 'A', '0', null, null, 'P2', '1'),  -- new leave for the same illness, whatever its code
  ('Q1', 'A', '0', null, null, 'Q1', '1'),
  ('46', 'A', '0', null, null, null, null),
  ('49', 'A', '0', null, null, null, null))");
  c().Execute(
      "insert into pessoas_movimentacoes (id, idPessoa, codMovimentacao) values (1, 1, null), (2, 1, 'L1')");
  c().Execute(
      "insert into fp_lote_MP936 (id, dataAcordo, dataAlteracao) values (1, '2020-04-10', null), "
      "(2, '2020-05-01', '2020-06-01')");

  const auto todos = {"ajustarMovimentacaoVales", "ajustarMovimentacoesPerdeDecimo",
                      "atualizarCodigosHomologNet", "apagarMovimentacoesNulas", "ajustarDataMP936"};
  executar(todos);
  const QString esperado = "46||||O5,49||||P4,L1|1|1||,P2|||0|,Q1|||1|,V1|0|0||";
  EXPECT_EQ(catalogo(), esperado);
  EXPECT_EQ(texto("select string_agg(id::text, ',') from pessoas_movimentacoes"), "2");
  EXPECT_EQ(texto("select string_agg(id || '=' || to_char(dataAlteracao, 'YYYY-MM-DD'), ',' order by id) "
                  "from fp_lote_MP936"),
            "1=2020-04-10,2=2020-06-01");

  // A user who gives the vouchers back afterwards keeps them on the next
  // update.
  c().Execute("update tabela_movimentacoes set recebeValeTransporte = '1' where codigo = 'V1'");
  executar(todos);
  EXPECT_EQ(texto("select recebeValeTransporte from tabela_movimentacoes where codigo = 'V1'"), "1");
}

TEST_F(CorrecoesMovimentacoes, EveryStepEndsQuietlyOnAnEmptyCatalogue) {
  executar({"AjustarTabelaMovimentacao", "ajustarMovimentacaoVales", "ajustarMovimentacoes",
            "ajustarMovimentacoesPerdeDecimo", "ajustarMovQuePerdeFerias", "ajustarMovimentacaoMesmaDoenca",
            "ajustarTransferenciaEntrada", "ajusteCodigoMovimentoAX",
            "ajustarInterferenciaRemuneracaoTerminoEstagio", "atualizarCodigosHomologNet",
            "apagarMovimentacoesNulas", "ajustarDataMP936"});
  EXPECT_EQ(texto("select count(*) from tabela_movimentacoes"), "0");
}

}  // namespace
}  // namespace kelpo::core

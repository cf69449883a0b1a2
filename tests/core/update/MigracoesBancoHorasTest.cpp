// The hour bank's migrations: the open balance of a closed bank is settled
// once, payment dates come from the paying process.
#include "FixtureCorrecoes.h"
#include "core/update/TMigracoesBancoHoras.h"
#include "fixtures/QStringPrinter.h"

#include <gtest/gtest.h>

namespace kelpo::core {
namespace {

class MigracoesBancoHoras : public test::CorrecoesTeste {
 protected:
  void SetUp() override {
    CorrecoesTeste::SetUp();
    ASSERT_FALSE(HasFatalFailure());
    soChaves("pt_bancosHoras");
    soChavesNumeradas("pt_bh_movimentacoes");
    pessoas("1, 2, 3");
    soChaves("fp_eventos");
    c().Execute(
        "insert into fp_eventos (codigo) values ('BHDB'), ('BHCR'), ('E001'), ('E002'), ('E003'), ('E009')");
  }
};

TEST_F(MigracoesBancoHoras, ClosedBanksAreSettledToZeroOnceAndOpenOnesAreLeftAlone) {
  c().Execute(R"(
insert into pt_bancosHoras (id, status, dataFim, bh_limitePeriodo_tipo, bh_limitePeriodo_num, bh_eventoDebito,
                            bh_eventoCredito) values
  (1, 'F', '2023-06-30', 'm ', 2, 'BHDB', 'BHCR'),
  (2, 'F', '2023-06-30', 'D', 10, 'BHDB', 'BHCR'),
  (3, 'A', '2023-06-30', 'D', 10, 'BHDB', 'BHCR'))");
  // Person 1 in bank 1: 2h credited, 30 min paid (90 left). Person 2 in
  // bank 1: 30 min short; a compensated movement does not count. Person 3 in
  // bank 2: even. Person 1 in the open bank 3: 1h open.
  c().Execute(R"(
insert into pt_bh_movimentacoes (id, idPessoa, idBancoHoras, dataBanco, qtdHoras, qtdHorasPagas,
                                 dataCompensacao) values
  (101, 1, 1, '2023-05-10', 2.0, 0.5, null),
  (102, 1, 1, '2023-05-20', 0, null, null),
  (103, 2, 1, '2023-04-02', -0.5, null, null),
  (104, 2, 1, '2023-04-03', 3.0, null, '2023-04-10'),
  (105, 3, 2, '2023-03-01', 1.0, null, null),
  (106, 3, 2, '2023-03-02', -1.0, null, null),
  (107, 1, 3, '2023-03-02', 1.0, null, null))");
  for (int vez = 0; vez < 2; ++vez) {
    TMigracoesBancoHoras::compatibilizarSaldosBancosFechados(c(), nullptr);
    EXPECT_EQ(
        texto("select string_agg(concat_ws('|', idPessoa, idBancoHoras, to_char(dataBanco, 'YYYY-MM-DD'), "
              "qtdHoras::numeric(6,2), tipoMovimentacao, evento, to_char(dataValidade, 'YYYY-MM-DD'), "
              "acertoSaldo), ',' order by idPessoa) from "
              "pt_bh_movimentacoes where id < 100"),
        "1|1|2023-05-20|-1.50|D|BHDB|2023-08-30|1,2|1|2023-04-03|0.50|C|BHCR|2023-08-30|1");
  }
}

TEST_F(MigracoesBancoHoras, PaymentDatesComeFromTheMovementsOfTheSameProcessOrItsEnd) {
  soChaves("fp_processos");
  c().Execute("insert into fp_processos (id, dataFim) values (10, '2023-01-31'), (11, '2023-02-28')");
  c().Execute(R"(
insert into pt_bh_movimentacoes (id, idPessoa, idProcessoPagto, dataPagamento, evento, eventoEntrada,
                                 coeficiente, coeficienteSaida) values
  (1, 1, 10, '2023-02-05', 'E001', null, 1.5, 0),
  (2, 2, 10, null, 'E002', ' ', 2.0, 1.2),
  (3, 3, 11, null, 'E003', 'E009', null, null))");
  for (int vez = 0; vez < 2; ++vez) {
    TMigracoesBancoHoras::corrigirPagamentosNovos(c(), nullptr);
    TMigracoesBancoHoras::atualizarEventoEntradaBH(c(), nullptr);
    EXPECT_EQ(texto("select string_agg(concat_ws('|', id, to_char(dataPagamento, 'YYYY-MM-DD'), "
                    "eventoEntrada, coeficienteSaida::numeric(4,1)), "
                    "',' order by id) from pt_bh_movimentacoes"),
              "1|2023-02-05|E001|1.5,2|2023-02-05|E002|1.2,3|2023-02-28|E009");
  }
}

}  // namespace
}  // namespace kelpo::core

// The built-in code tables: countries and CID rows go in while missing, the
// street types are rewritten and their retired codes moved off addresses.
#include "core/update/TDadosPadraoFolha.h"
#include "fixtures/PrimeiroInicioTeste.h"
#include "fixtures/QStringPrinter.h"

#include <gtest/gtest.h>

namespace kelpo::core {
namespace {

class TabelasCodigos : public test::PrimeiroInicioTeste {
 protected:
  void SetUp() override {
    iniciar();
    ASSERT_FALSE(HasFatalFailure());
  }
  void todas() {
    TDadosPadraoFolha::gerarTabelaPaises(c(), nullptr);
    TDadosPadraoFolha::carregarTabelaTiposLogradouro(c(), nullptr);
    TDadosPadraoFolha::AtualizarTabelaCID(c(), nullptr);
    TDadosPadraoFolha::AtualizarTabelaCIDCOVID19(c(), nullptr);
    TDadosPadraoFolha::AtualizarTabelaCIDCOVID19_Ajuste(c(), nullptr);
  }
  QString contagens() {
    return texto(
        "select concat_ws(',', (select count(*) from tabela_paises), (select count(*) from tipo_logradouro), "
        "(select count(*) from tabela_cid))");
  }
};

TEST_F(TabelasCodigos, AnEmptyDatabaseGetsEveryRowAndARerunOnlyWhatIsMissing) {
  todas();
  EXPECT_EQ(contagens(), "242,180,59");
  EXPECT_EQ(texto("select concat_ws('|', cod_eSocial, coalesce(cod_nis, '-'), cod_rais) from tabela_paises "
                  "where nome = 'Brasil'"),
            "105|010|10");
  EXPECT_EQ(texto("select coalesce(cod_nis, '-') || cod_rais from tabela_paises where cod_eSocial = '041'"),
            "-32");
  EXPECT_EQ(texto("select coalesce(sigla, '-') || descricao from tipo_logradouro where codigo = '27'"),
            "-Outros");
  EXPECT_EQ(texto("select string_agg(codigo || coalesce(opc, '') || coalesce(restricaoSexo, ''), ',' "
                  "order by codigo) from tabela_cid where codigo in ('B334', 'N978', 'U07', 'K85')"),
            "B334+,K85,N978F,U07");

  // A user's own country name stays; a deleted country and CID row return.
  c().Execute("update tabela_paises set nome = 'Brazil' where cod_eSocial = '105'");
  c().Execute("delete from tabela_paises where cod_eSocial = '013'");
  c().Execute("delete from tabela_cid where codigo = 'U07'");
  todas();
  EXPECT_EQ(contagens(), "242,180,59");
  EXPECT_EQ(texto("select string_agg(nome, ',') from tabela_paises where cod_eSocial in ('105', '013')"),
            "Brazil,Afeganistão");
}

TEST_F(TabelasCodigos, StreetTypesAreRewrittenAndAddressesLeaveTheRetiredCodes) {
  c().Execute(
      "insert into tipo_logradouro (codigo, sigla, descricao) values ('38', 'X', 'Minha'), ('63', 'V', "
      "'Via'), "
      "('124', 'L', 'Lago antigo')");
  soChaves("pessoas");
  soChaves("departamentos");
  c().Execute("insert into pessoas (id, end_tipoLogradouro) values (1, '63'), (2, '124'), (3, '38')");
  c().Execute("insert into departamentos (codigo, end_tipoLogradouro) values ('01', '124')");

  TDadosPadraoFolha::carregarTabelaTiposLogradouro(c(), nullptr);
  EXPECT_EQ(texto("select count(*) from tipo_logradouro"), "180");
  EXPECT_EQ(texto("select sigla || '|' || descricao from tipo_logradouro where codigo = '38'"), "R|Rua");
  EXPECT_EQ(texto("select count(*) from tipo_logradouro where codigo in ('63', '124')"), "0");
  EXPECT_EQ(texto("select string_agg(end_tipoLogradouro, ',' order by id) from pessoas"), "04,19,38");
  EXPECT_EQ(texto("select end_tipoLogradouro from departamentos"), "19");
}

}  // namespace
}  // namespace kelpo::core

// The system's movement types go in while missing; what a user changed stays.
#include "core/update/DadosFixosFolha.h"
#include "core/update/TDadosPadraoFolha.h"
#include "fixtures/PrimeiroInicioTeste.h"
#include "fixtures/QStringPrinter.h"

#include <gtest/gtest.h>

namespace kelpo::core {
namespace {

class MovimentacoesFixas : public test::PrimeiroInicioTeste {
 protected:
  void SetUp() override {
    iniciar();
    ASSERT_FALSE(HasFatalFailure());
    carregarPadrao(c(), dadosfixos::situacoes());
  }
  QString linha(const char* codigo) {
    return texto(
        QStringLiteral(
            "select concat_ws('|', descricaoResumida, descricaoCompleta, codSituacao, caracteristica, "
            "coalesce(codSefip, '-'), coalesce(codESocial, '-'), remuneracaoInterfere, "
            "coalesce(remuEspecificaRestrita, '-'), coalesce(remuEspecificaAposRemuParcial, '-'), "
            "coalesce(diasRemuneracao::text, '-'), coalesce(estabilidadeMesesAdquirir::text, '-'), "
            "coalesce(estabilidadeMesesDuracao::text, '-'), coalesce(numeroPadraoDias::text, '-'), "
            "caracSusp, coalesce(caracSusp_prazo::text, '-'), coalesce(caracSusp_tipoPrazo, '-'), "
            "perdeFerias, coalesce(perdeFeriasPrazo::text, '-'), coalesce(perdeFeriasTipoContagem, "
            "'-'), recebeValeTransporte, recebeRemuneracao, coalesce(codHomologNet, '-')) "
            "from tabela_movimentacoes where codigo = '%1'")
            .arg(QLatin1String(codigo)));
  }
};

TEST_F(MovimentacoesFixas, AnEmptyCatalogueGetsEveryTypeWithItsValuesAndTheEmailModels) {
  TDadosPadraoFolha::inserirMovimentacoesFixo(c());
  EXPECT_EQ(texto("select count(*) || '/' || min(codigo) || '/' || max(codigo) from tabela_movimentacoes"),
            "91/01/C1");
  EXPECT_GT(texto("select count(*) from modelo_emails").toInt(), 0);
  EXPECT_EQ(
      linha("16"),
      "Doença (+15d)|Afastamento temporário por motivo de doença, por período superior a 15 dias|03|A|P1|-|1|"
      "S|0|15|6|12|-|1|15|D|1|180|P|0|1|-");
  // Null, not 0, where the catalogue leaves a value empty.
  EXPECT_EQ(linha("41"),
            "CIPA|Comissão Interna de Prevenção de Acidentes|00|O|-|-|0|-|-|-|0|12|365|0|-|-|0|-|-|1|0|-");
  EXPECT_EQ(linha("43"),
            "Término de estágio|Término do contrato de estágio|02|T|-|-|1|S|0|-|-|-|-|0|-|-|0|-|-|0|0|-");
  EXPECT_EQ(
      linha("59"),
      "Comum acordo|Rescisão do contrato por motivo de acordo|02|R|I5|33|1|S|0|0|0|0|-|0|-|-|0|-|-|0|0|-");
  EXPECT_EQ(
      texto("select descricaoCompleta from tabela_movimentacoes where codigo = 'AS'"),
      "Cargo eletivo - Cand. a cargo elet.-Art. 1°, inc. II, alí. \"l\", da Lei Compl.64/1990-Ser. públ., "
      "estatutário ou não, dos órg. ou ent. da Adm. Dir. ou Ind. da União, dos Estados, do Distrito "
      "Federal...");
}

TEST_F(MovimentacoesFixas, PresentTypesKeepTheUsersValuesButTwoEsocialCodesAreMended) {
  soChaves("tabela_movimentacoes");
  c().Execute(
      "insert into tabela_movimentacoes (codigo, descricaoResumida, codSituacao, codESocial) values "
      "('03', 'Minhas férias', '00', null), ('51', 'Aprendizes', '02', '15'), ('59', 'Acordo', '02', ' '), "
      "('ab', 'minúsculo', '02', null), ('60', 'Própria', '00', null)");
  TDadosPadraoFolha::inserirMovimentacoesFixo(c());
  TDadosPadraoFolha::inserirMovimentacoesFixo(c());
  EXPECT_EQ(texto("select count(*) from tabela_movimentacoes"), "93");  // 91 plus ab and 60
  EXPECT_EQ(texto("select string_agg(codigo || '=' || descricaoResumida || '/' || coalesce(codESocial, '-'), "
                  "',' order by codigo) from tabela_movimentacoes where codigo in ('03', '51', '59', '60', "
                  "'ab', 'AB')"),
            "03=Minhas férias/-,51=Aprendizes/41,59=Acordo/33,60=Própria/-,AB=Resc. antecip ini. "
            "empregador/03,ab=minúsculo/-");

  // Another value of 51 is not touched.
  c().Execute("update tabela_movimentacoes set codESocial = '16' where codigo = '51'");
  TDadosPadraoFolha::inserirMovimentacoesFixo(c());
  EXPECT_EQ(texto("select codESocial from tabela_movimentacoes where codigo = '51'"), "16");
}

TEST_F(MovimentacoesFixas, TypesWhoseSituationIsMissingAreLeftOut) {
  c().Execute("delete from tabela_situacoes where codigo <> '00'");
  TDadosPadraoFolha::inserirMovimentacoesFixo(c());
  EXPECT_EQ(texto("select count(*) || '/' || count(*) filter (where codSituacao = '00') from "
                  "tabela_movimentacoes"),
            "14/14");
}

}  // namespace
}  // namespace kelpo::core

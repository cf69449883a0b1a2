// The partner import triggers follow the integration switches; absent
// triggers are no error.
#include "core/base/Contexto.h"
#include "core/update/TDadosPadraoFolha.h"
#include "fixtures/PrimeiroInicioTeste.h"
#include "fixtures/QStringPrinter.h"

#include <gtest/gtest.h>

namespace kelpo::core {
namespace {

class TriggersImportacao : public test::PrimeiroInicioTeste {
 protected:
  void SetUp() override {
    iniciar();
    ASSERT_FALSE(HasFatalFailure());
  }
  QString estados() {
    return texto(
        "select string_agg(tgname || '=' || tgenabled::text, ',' order by tgname) from pg_trigger where "
        "tgname "
        "like "
        "'tr\\_%\\_imp'");
  }
};

TEST_F(TriggersImportacao, TheSwitchFollowsTheWantedStateAndSaysNothingWhenAllGoesWell) {
  TInteracaoSemTela interacao;
  TContexto contexto;
  contexto.interacao = &interacao;
  TContextoScope escopo(contexto);

  TDadosPadraoFolha::TratarTriggersImportacaoRFMAtivar(c(), nullptr);  // none exists yet
  c().Execute(
      "create function kelpo_teste_imp() returns trigger language plpgsql as $$ begin return new; end $$");
  c().Execute(
      "create trigger TR_RFM_CARGOS_IMP before update on cargos for each row execute function "
      "kelpo_teste_imp()");
  c().Execute(
      "create trigger tr_s3_pessoas_imp before update on pessoas for each row execute function "
      "kelpo_teste_imp()");
  c().Execute("alter table cargos disable trigger tr_rfm_cargos_imp");

  TDadosPadraoFolha::TratarTriggersImportacaoRFMAtivar(c(), nullptr);
  TDadosPadraoFolha::TratarTriggersImportacaoRFMAtivar(c(), nullptr);
  TDadosPadraoFolha::TratarTriggersImportacaoS3Desativar(c(), nullptr);
  EXPECT_EQ(estados(), "tr_rfm_cargos_imp=O,tr_s3_pessoas_imp=D");
  TDadosPadraoFolha::TratarTriggersImportacaoRFMDesativar(c(), nullptr);
  TDadosPadraoFolha::TratarTriggersImportacaoMega(c(), nullptr);
  EXPECT_EQ(estados(), "tr_rfm_cargos_imp=D,tr_s3_pessoas_imp=D");
  EXPECT_TRUE(interacao.mensagens().isEmpty()) << interacao.mensagens().join('\n').toStdString();
}

}  // namespace
}  // namespace kelpo::core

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

TEST_F(TriggersImportacao, FirstLoadsPassTheRowsThroughTheTriggersAndRecordIt) {
  TInteracaoSemTela interacao;
  TContexto contexto;
  contexto.interacao = &interacao;
  TContextoScope escopo(contexto);
  for (const char* t : {"pessoas", "cargos", "fp_parametros_gerais"}) soChaves(t);
  c().Execute(R"(do $$ declare r record; begin
    for r in select conname from pg_constraint where conrelid = 'pessoas'::regclass and contype = 'f' loop
      execute format('alter table pessoas drop constraint %I', r.conname);
    end loop; end $$)");
  c().Execute(
      "insert into fp_parametros_gerais (id, dadosjainseridosnoRFM, dadosJaInseridosNoS3) values (1, '0', "
      "'0')");
  c().Execute("insert into cargos (codigo) values ('C1')");
  c().Execute(
      "insert into pessoas (id, codigo, codhierarquia, codcargo, codDepartamento) values (1, '1', 'H', 'C', "
      "'D'), "
      "(2, '2', 'H', 'C', null)");
  c().Execute("create table toques (linha text)");
  c().Execute(
      "create function kelpo_teste_toque() returns trigger language plpgsql as $$ begin "
      "insert into toques values (tg_table_name || ':' || trim(new.codigo)); return new; end $$");
  for (const char* t : {"pessoas", "cargos"})
    c().Execute(
        QStringLiteral("create trigger tr_teste_toque before update on %1 for each row execute function "
                       "kelpo_teste_toque()")
            .arg(QLatin1String(t)));

  TDadosPadraoFolha::inserirDadosIntegracaoNoRFM(c(), nullptr);
  EXPECT_EQ(texto("select string_agg(linha, ',' order by linha) from toques"), "cargos:C1,pessoas:1");
  EXPECT_EQ(texto("select dadosjainseridosnoRFM || dadosJaInseridosNoS3 from fp_parametros_gerais"), "10");

  c().Execute("delete from toques");
  TDadosPadraoFolha::InserirDadosIntegracaoNoS3(c(), nullptr);
  EXPECT_EQ(texto("select string_agg(linha, ',' order by linha) from toques"), "pessoas:1,pessoas:2");
  EXPECT_EQ(texto("select dadosJaInseridosNoS3 from fp_parametros_gerais"), "1");
  EXPECT_TRUE(interacao.mensagens().isEmpty());

  // A failing load is shown and leaves the flag unset.
  c().Execute("update fp_parametros_gerais set dadosJaInseridosNoS3 = '0'");
  c().Execute(
      "create or replace function kelpo_teste_toque() returns trigger language plpgsql as $$ begin "
      "raise exception 'parceiro fora'; end $$");
  TDadosPadraoFolha::InserirDadosIntegracaoNoS3(c(), nullptr);
  EXPECT_EQ(texto("select dadosJaInseridosNoS3 from fp_parametros_gerais"), "0");
  ASSERT_EQ(interacao.mensagens().size(), 1);
  EXPECT_TRUE(interacao.mensagens()[0].contains("parceiro fora")) << interacao.mensagens()[0].toStdString();
}

}  // namespace
}  // namespace kelpo::core

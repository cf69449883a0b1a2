// The people-management tables as the program's first start creates them:
// their figures, the teams with the trigger that places a new person in the
// department's team, the receipts log and the workflow token's audit.
#include "core/base/CodigosSistema.h"
#include "core/schema/ManutencaoLog.h"
#include "core/schema/modules/DeclaracaoModulos.h"
#include "fixtures/PrimeiroInicioTeste.h"
#include "fixtures/QStringPrinter.h"

#include <gtest/gtest.h>

namespace kelpo::core {
namespace {

class EsquemaGestaoPessoas : public test::PrimeiroInicioTeste {
 protected:
  void SetUp() override {
    iniciar();
    if (HasFatalFailure()) return;
    TManutencaoLog::atualizar({QStringLiteral("TESTE"), MODULO_GERAL, QStringLiteral("1"), QString()}, c());
  }
};

TEST_F(EsquemaGestaoPessoas, TheModulesTablesAndTheQuestionsIndicatorKeyAreCreated) {
  QStringList tabelas;
  for (auto lista : {schema::kTabelasGestaoPessoasAvaliacoes, schema::kTabelasGestaoPessoasPortal})
    for (const schema::TabelaDecl& d : lista) tabelas << QString::fromUtf8(d.nome);
  EXPECT_EQ(figurasTabelas(tabelas), "27/276/59");
  EXPECT_EQ(texto("select count(*) from pg_constraint where contype = 'f' and conrelid = "
                  "'quest_perguntas'::regclass and confrelid = 'gpe_indicadores'::regclass"),
            "1");
  // The evaluations' copies of the questionnaire tables follow the module.
  EXPECT_EQ(texto("select count(*) from pg_constraint where contype = 'f' and conrelid = "
                  "'aval_perguntas'::regclass and confrelid = 'gpe_metas'::regclass"),
            "1");
  // The unique index over (idPessoa, rotina, chave) serves the person's key;
  // no index stands over the person alone.
  EXPECT_EQ(texto("select string_agg(i.indnatts || ':' || i.indisunique, ',') from pg_index i join "
                  "pg_attribute a on a.attrelid = i.indrelid and a.attnum = i.indkey[0] where i.indrelid = "
                  "'log_emissao_comprovantes'::regclass and a.attname = 'idpessoa'"),
            "3:true");
}

TEST_F(EsquemaGestaoPessoas, ANewPersonJoinsTheDepartmentsTeamAndLeavesWithIt) {
  EXPECT_EQ(texto("select count(*) from pg_trigger where tgrelid = 'pessoas'::regclass and tgname = "
                  "'tr_pessoas_equipes_depart'"),
            "1");
  for (const char* t : {"departamentos", "gpe_equipes", "log_emissao_comprovantes"}) soChaves(t);
  soChaves("pessoas");
  c().Execute("alter table pessoas enable trigger tr_pessoas_equipes_depart");
  c().Execute("insert into departamentos (codigo) values ('01')");
  c().Execute("insert into gpe_equipes (id, coddepartamento) values (5, '01')");
  ASSERT_EQ(recusa("insert into pessoas (id, coddepartamento) values (1, '01')"), "");
  EXPECT_EQ(texto("select idequipe || ',' || idpessoa from gpe_equipes_pessoas"), "5,1");

  // A person has one log row per routine and key, stamped when written.
  c().Execute("insert into log_emissao_comprovantes (id, idpessoa, rotina, chave) values (1, 1, 'R', 'K')");
  EXPECT_EQ(
      recusa("insert into log_emissao_comprovantes (id, idpessoa, rotina, chave) values (2, 1, 'R', 'K')"),
      "23505");
  EXPECT_EQ(texto("select dataemissao between localtimestamp - interval '1 minute' and localtimestamp from "
                  "log_emissao_comprovantes"),
            "True");

  // Deleting the team takes its members.
  ASSERT_EQ(recusa("delete from gpe_equipes where id = 5"), "");
  EXPECT_EQ(texto("select count(*) from gpe_equipes_pessoas"), "0");
}

TEST_F(EsquemaGestaoPessoas, TheWorkflowTokenReachesTheAuditLogOnlyAsChanged) {
  ASSERT_FALSE(HasFatalFailure());
  c().Execute("insert into portal_configuracao (id) values (1)");
  c().Execute("update portal_configuracao set voz_token_admin = 'segredo', voz_url_service = 'http://voz'");
  EXPECT_EQ(
      texto("select string_agg(d.campo || '=' || coalesce(d.valornovo, '-'), ',' order by d.campo) from "
            "log_detalhes d join log_ocorrencias o on o.id = d.idlog where o.tabela = "
            "'portal_configuracao' and o.operacao = 'ALT'"),
      "voz_token_admin=(alterado),voz_url_service=http://voz");
}

}  // namespace
}  // namespace kelpo::core

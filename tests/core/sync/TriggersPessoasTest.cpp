// Person change tracking on the declared person tables.
#include "core/dictionary/TabelaDdl.h"
#include "core/schema/EstruturaTorvik.h"
#include "core/schema/TriggersPessoas.h"
#include "fixtures/QStringPrinter.h"
#include "fixtures/ScratchSchemaTest.h"
#include "platform/db/DatabaseError.h"

#include <gtest/gtest.h>

namespace kelpo::core {
namespace {

const char* const kTabelas[] = {"pessoas",
                                "pessoas_dependentes",
                                "pessoas_cadastro_ini_vinc",
                                "pessoas_cadastro_alt_vinc",
                                "pessoas_dependentes_alt",
                                "criticas_esocial_tmp",
                                "esocial_protocolo",
                                "pessoas_transferencias",
                                "pessoas_movimentacoes",
                                "tabela_movimentacoes",
                                "pessoas_contratos_trabalho",
                                "departamentos",
                                "tabela_paises",
                                "tabela_grauescolaridades",
                                "cargahoraria",
                                "horariotrabalho",
                                "tabela_estabelecimentos_ensino"};

class TriggersPessoas : public test::ScratchSchemaTest {
 protected:
  void SetUp() override {
    estrutura.montarCamposExtras();
    TDatabase& db = estrutura.Estrutura();
    for (const char* nome : kTabelas) {
      ASSERT_NE(db.getTabela(nome), nullptr) << nome;
      for (const QString& sql : createTableSql(*db.getTabela(nome))) c.Execute(sql);
    }
    // Only the columns a test fills matter: the rest may stay empty.
    c.Execute(
        "do $$ declare r record; begin for r in select c.relname, a.attname from pg_attribute a join "
        "pg_class c "
        "on c.oid = a.attrelid where c.relnamespace = (select oid from pg_namespace where nspname = "
        "current_schema()) and c.relkind = 'r' and a.attnotnull and a.attnum > 0 and not exists (select 1 "
        "from "
        "pg_index i where i.indrelid = c.oid and i.indisprimary and a.attnum = any(i.indkey)) loop "
        "execute format('alter table %I alter column %I drop not null', r.relname, r.attname); end loop; "
        "end $$");
    montarTriggersPessoas(db);
    for (TTrigger* t : db.getTriggers()) c.Execute(t->getTriggerCode());
    c.BeginTrans();
    // The eSocial rules package stands in with the one function these triggers call.
    c.Execute("create schema if not exists pck_kelpo_esocial");
    c.Execute(
        "create or replace function pck_kelpo_esocial.getdatafaseamentohierarquia(h varchar, e varchar) "
        "returns timestamp language sql as $$ select timestamp '2021-01-01' $$");
    c.Execute(
        "insert into pessoas (id, codigo, nome, codcategoriaesocial, tipopessoa, dataadmissao, retificacao) "
        "values (1, '000001', 'Ana', '701', 'A', '2022-01-01', '0')");
  }
  void TearDown() override {
    if (c.InTransaction()) c.RollbackTrans();
  }
  void protocolo(const char* recibo, const char* retorno) {
    c.Execute(
        "insert into esocial_protocolo (tabela_kelpo, chave_kelpo, recibo, codigo_retorno, tabela_esocial) "
        "values ('pessoas_cadastro_ini_sv', '1', :r, :c, 'S-2300')",
        {{"r", recibo ? rtl::Variant(recibo) : rtl::Variant()},
         {"c", retorno ? rtl::Variant(retorno) : rtl::Variant()}});
  }

  TEstruturaTorvik estrutura = (setExtensoesEstrutura({}), TEstruturaTorvik());
};

TEST_F(TriggersPessoas, AValidatedChangeOfARegisteredWorkerIsSnapshotted) {
  c.Execute("update pessoas set nome = 'Ana Maria'");  // not validated by the program
  EXPECT_EQ(texto("select count(*) from pessoas_cadastro_alt_vinc"), "0");
  EXPECT_EQ(texto("select origem_cadastro from pessoas"), "<null>");

  c.Execute("update pessoas set nome = 'Ana Souza', origem_cadastro = 'TVK'");  // no receipt yet
  EXPECT_EQ(texto("select count(*) from pessoas_cadastro_alt_vinc"), "0");

  protocolo("1.1.1", "201");
  c.Execute("update pessoas set nome = 'Ana Lima', origem_cadastro = 'TVK'");
  c.Execute("update pessoas set cpf = '12345678909', origem_cadastro = 'TVK'");
  EXPECT_EQ(texto("select id, nome, cpf, origem_cadastro from pessoas_cadastro_alt_vinc"),
            "1,Ana Lima,12345678909,TVK");
  EXPECT_EQ(texto("select origem_cadastro from pessoas"), "<null>");
}

TEST_F(TriggersPessoas, APendingInitialRegistrationRefusesChanges) {
  protocolo("1.1.1", "201");
  protocolo(nullptr, "201");
  try {
    c.Execute("update pessoas set nome = 'Ana Lima', origem_cadastro = 'TVK'");
    FAIL() << "the change went through";
  } catch (const db::EDatabaseError& e) {
    EXPECT_EQ(e.applicationCode(), -20060);
    EXPECT_TRUE(e.Message().contains("colaborador 000001 - Ana Lima, porque")) << e.Message();
  }
}

TEST_F(TriggersPessoas, ChangedFieldsAreListedForTheCorrection) {
  c.Execute("update pessoas set retificacao = '1', codcargo = 'C1', nome = 'Bia'");
  EXPECT_EQ(texto("select chave, evento, tabela_kelpo, descricao from criticas_esocial_tmp"),
            "1,S-2200,pessoas,,nome,codCargo");
  c.Execute("insert into pessoas_dependentes (id, idpessoa, nome) values (5, 1, 'Caio')");
  c.Execute("update pessoas_dependentes set nome = 'Caio Lima'");
  EXPECT_EQ(texto("select tabela_kelpo, descricao, chave_subcadastro from criticas_esocial_tmp order by "
                  "tabela_kelpo"),
            "pessoas,,nome,codCargo,<null>|pessoas_dependentes,,nome,5");
}

}  // namespace
}  // namespace kelpo::core

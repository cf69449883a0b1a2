// Person change tracking, as the program's first start creates it.
#include "core/base/Ganchos.h"
#include "core/schema/EstruturaTorvik.h"
#include "core/schema/TriggersPessoas.h"
#include "core/schema/modules/DeclaracaoModulos.h"
#include "fixtures/PrimeiroInicioTeste.h"
#include "fixtures/QStringPrinter.h"
#include "fixtures/TabelasPacotes.h"
#include "platform/db/DatabaseError.h"

#include <gtest/gtest.h>

namespace kelpo::core {
namespace {

// The maintenance trigger's eSocial rules read the layout-version tables,
// which the eSocial staging structure declares. Marking that structure as
// already registered keeps it, and with it those tables, out of the start.
void retirarEstruturaESocial() {
  ganchos().instalar(TExtensoesEstrutura{.estruturaESocialRegistrada = true});
}

// The program's own first start, with or without the later modules.
class PrimeiroInicioPessoas : public test::PrimeiroInicioTeste {
 protected:
  explicit PrimeiroInicioPessoas(bool modulosPosteriores) : modulosPosteriores_(modulosPosteriores) {}
  void SetUp() override {
    if (!modulosPosteriores_) retirarEstruturaESocial();
    iniciar();
    if (HasFatalFailure()) return;
    // Only the columns a test fills matter: the rest may stay empty.
    c().Execute(
        "do $$ declare r record; begin for r in select c.relname, a.attname from pg_attribute a join "
        "pg_class c "
        "on c.oid = a.attrelid where c.relnamespace = (select oid from pg_namespace where nspname = "
        "current_schema()) and c.relkind = 'r' and a.attnotnull and a.attnum > 0 and not exists (select 1 "
        "from "
        "pg_index i where i.indrelid = c.oid and i.indisprimary and a.attnum = any(i.indkey)) loop "
        "execute format('alter table %I alter column %I drop not null', r.relname, r.attname); end loop; "
        "end $$");
    c().BeginTrans();
  }
  void TearDown() override {
    if (conexao.getConnection() && c().InTransaction()) c().RollbackTrans();
    PrimeiroInicioTeste::TearDown();
  }
  QString triggersPessoas() {
    return texto(
        "select string_agg(t.tgname || ' on ' || c.relname, ', ' order by t.tgname) from pg_trigger t "
        "join pg_class c on c.oid = t.tgrelid where c.relnamespace = current_schema()::regnamespace "
        "and t.tgname in ('tr_pessoas_manu_alt_ariud', 'tr_pessoas_estab_ensino', "
        "'tr_pessoas_escolaridade', 'tr_pessoas_paises')");
  }
  void protocolo(const char* recibo, const char* retorno) {
    c().Execute(
        "insert into esocial_protocolo (tabela_kelpo, chave_kelpo, recibo, codigo_retorno, tabela_esocial) "
        "values ('pessoas_cadastro_ini_sv', '1', :r, :c, 'S-2300')",
        {{"r", recibo ? rtl::Variant(recibo) : rtl::Variant()},
         {"c", retorno ? rtl::Variant(retorno) : rtl::Variant()}});
  }

 private:
  bool modulosPosteriores_;
};

class TriggersPessoas : public PrimeiroInicioPessoas {
 protected:
  TriggersPessoas() : PrimeiroInicioPessoas(true) {}
  void SetUp() override {
    PrimeiroInicioPessoas::SetUp();
    if (HasFatalFailure()) return;
    c().Execute(
        "insert into pessoas (id, codigo, nome, codcategoriaesocial, tipopessoa, dataadmissao, retificacao) "
        "values (1, '000001', 'Ana', '701', 'A', '2022-01-01', '0')");
  }
};

class SemModulosPosteriores : public PrimeiroInicioPessoas {
 protected:
  SemModulosPosteriores() : PrimeiroInicioPessoas(false) {}
};

TEST_F(SemModulosPosteriores, TheMaintenanceTriggerIsLeftOutAndPersonsStayWritable) {
  EXPECT_EQ(triggersPessoas(),
            "tr_pessoas_escolaridade on tabela_grauescolaridades, tr_pessoas_estab_ensino on "
            "tabela_estabelecimentos_ensino, tr_pessoas_paises on tabela_paises");
  // A dismissed worker with a receipt: the maintenance would call the rules package.
  c().Execute(
      "insert into pessoas (id, codigo, nome, codcategoriaesocial, tipopessoa, dataadmissao, datarescisao, "
      "retificacao) values (1, '000001', 'Ana', '701', 'A', '2022-01-01', '2023-01-01', '0')");
  protocolo("1.1.1", "201");
  c().Execute("update pessoas set nome = 'Ana Lima', origem_cadastro = 'TVK'");
  EXPECT_EQ(texto("select nome from pessoas"), "Ana Lima");
  EXPECT_EQ(texto("select count(*) from pessoas_cadastro_alt_vinc"), "0");
}

TEST_F(TriggersPessoas, TheFirstStartCreatesThePersonRegisterTriggers) {
  EXPECT_EQ(triggersPessoas(),
            "tr_pessoas_escolaridade on tabela_grauescolaridades, tr_pessoas_estab_ensino on "
            "tabela_estabelecimentos_ensino, tr_pessoas_manu_alt_ariud on pessoas, tr_pessoas_paises on "
            "tabela_paises");
}

TEST_F(TriggersPessoas, AValidatedChangeOfARegisteredWorkerIsSnapshotted) {
  c().Execute("update pessoas set nome = 'Ana Maria'");  // not validated by the program
  EXPECT_EQ(texto("select count(*) from pessoas_cadastro_alt_vinc"), "0");
  EXPECT_EQ(texto("select origem_cadastro from pessoas"), "<null>");

  c().Execute("update pessoas set nome = 'Ana Souza', origem_cadastro = 'TVK'");  // no receipt yet
  EXPECT_EQ(texto("select count(*) from pessoas_cadastro_alt_vinc"), "0");

  protocolo("1.1.1", "201");
  c().Execute("update pessoas set nome = 'Ana Lima', origem_cadastro = 'TVK'");
  c().Execute("update pessoas set cpf = '12345678909', origem_cadastro = 'TVK'");
  EXPECT_EQ(texto("select id, nome, cpf, origem_cadastro from pessoas_cadastro_alt_vinc"),
            "1,Ana Lima,12345678909,TVK");
  EXPECT_EQ(texto("select origem_cadastro from pessoas"), "<null>");
}

TEST_F(TriggersPessoas, ADismissedWorkerIsTrackedWhenDismissedFromTheEmployersPhaseInOn) {
  c().Execute("insert into esocial_versao (id, versao, ativo) values (1, 'S.01.02.00', '1')");
  c().Execute(
      "insert into esocial_versao_tabelas (id_esocial_versao, nomeevento, inicio_fase1) values (1, 'S-2205', "
      "'2022-06-01')");
  c().Execute(
      "insert into hierarquias (codigo, tipoinscricao, numinscricao, faseamento) values ('01', '1', "
      "'12345678000195', '1')");
  protocolo("1.1.1", "201");

  c().Execute(
      "update pessoas set codhierarquia = '01', datarescisao = '2022-05-31', nome = 'Ana Lima', "
      "origem_cadastro = 'TVK'");
  EXPECT_EQ(texto("select count(*) from pessoas_cadastro_alt_vinc"), "0");
  c().Execute("update pessoas set datarescisao = '2022-06-01', nome = 'Ana Souza', origem_cadastro = 'TVK'");
  EXPECT_EQ(texto("select id, nome from pessoas_cadastro_alt_vinc"), "1,Ana Souza");
}

TEST_F(TriggersPessoas, APendingInitialRegistrationRefusesChanges) {
  protocolo("1.1.1", "201");
  protocolo(nullptr, "201");
  try {
    c().Execute("update pessoas set nome = 'Ana Lima', origem_cadastro = 'TVK'");
    FAIL() << "the change went through";
  } catch (const db::EDatabaseError& e) {
    EXPECT_EQ(e.applicationCode(), -20060);
    EXPECT_TRUE(e.Message().contains("colaborador 000001 - Ana Lima, porque")) << e.Message();
  }
}

TEST_F(TriggersPessoas, ChangedFieldsAreListedForTheCorrection) {
  c().Execute("insert into cargos (codigo) values ('C1')");
  c().Execute("update pessoas set retificacao = '1', codcargo = 'C1', nome = 'Bia'");
  EXPECT_EQ(texto("select chave, evento, tabela_kelpo, descricao from criticas_esocial_tmp"),
            "1,S-2200,pessoas,,nome,codCargo");
  c().Execute("insert into pessoas_dependentes (id, idpessoa, nome) values (5, 1, 'Caio')");
  c().Execute("update pessoas_dependentes set nome = 'Caio Lima'");
  EXPECT_EQ(texto("select tabela_kelpo, descricao, chave_subcadastro from criticas_esocial_tmp order by "
                  "tabela_kelpo"),
            "pessoas,,nome,codCargo,<null>|pessoas_dependentes,,nome,5");
}

TEST(DependenciasTrigger, EveryTableColumnAndPackageRoutineMustBeDeclared) {
  TPackageGetters pacotes;
  pacotes.esocial = [] {
    auto p = std::make_unique<TPackage>("esocial");
    p->AddFunction(std::make_unique<TStoredFunction>("getData"), vPublic)->setReturnType("date");
    return p;
  };
  ganchos().instalar(std::move(pacotes));
  TDatabase db;
  auto t = std::make_unique<TTabela>("grupos", "Grupos");
  t->addCampo(std::make_unique<TCampo>("ID", "ID", tcAutoInt, tcNotNull));
  t->addCampo(std::make_unique<TCampo>("tipoFolha", "Tipo", tcVarchar, 2, tcNull));
  t->enableLog(false);
  db.addTabela(std::move(t));

  const struct {
    const char* caso;
    TDependenciasTrigger dependencias;
    bool declaradas;
  } casos[] = {
      {"nothing", {}, true},
      {"table and columns, any case", {.tabelas = {{"GRUPOS", {"id", "TIPOFOLHA"}}}}, true},
      {"missing table", {.tabelas = {{"grupos", {}}, {"sindicatos", {}}}}, false},
      {"missing column", {.tabelas = {{"grupos", {"id", "mesreajuste"}}}}, false},
      {"package routine", {.rotinasPacotes = {{"esocial", {"getdata"}}}}, true},
      {"missing routine", {.rotinasPacotes = {{"esocial", {"getdata", "iscolaboradorativo"}}}}, false},
      {"package not registered", {.rotinasPacotes = {{"util", {"getdata"}}}}, false},
  };
  for (const auto& c : casos) EXPECT_EQ(declaraDependencias(db, c.dependencias), c.declaradas) << c.caso;
}

}  // namespace
}  // namespace kelpo::core

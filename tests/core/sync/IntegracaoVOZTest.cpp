// The workflow triggers at work on a database of their own: the registers
// they read, and a package of the same name that records each call.
#include "core/base/Ganchos.h"
#include "core/dictionary/Database.h"
#include "core/schema/TriggersVOZ.h"
#include "core/schema/packages/PackageCollection.h"
#include "fixtures/QStringPrinter.h"
#include "fixtures/TestDatabase.h"

#include <gtest/gtest.h>

namespace kelpo::core {
namespace {

const char* const kTabelas = R"(
create table pessoas (id bigint primary key, nome varchar(70), apelido varchar(20), tipopessoa char(1),
  portal_senha varchar(35), inativo char(1), email varchar(60), emailempresa varchar(60),
  codhierarquia varchar(15), coddepartamento varchar(13), end_logradouro varchar(50));
create table pessoas_fotos (idpessoa bigint, foto bytea);
create table pessoas_movimentacoes (id bigint, idpessoa bigint, idpessoasubstituto bigint, datainicial oracle.date,
  datafinal oracle.date, codmovimentacao varchar(2), observacao varchar(100));
create table hierarquias (codigo varchar(15), nome varchar(60));
create table departamentos (codigo varchar(13), nome varchar(60));
create table gpe_equipes (id bigint, codigo varchar(16), nome varchar(60));
create table gpe_equipes_gestores (idpessoa bigint, idequipe bigint);
create table gpe_equipes_pessoas (idpessoa bigint, idequipe bigint);
create schema pck_kelpo_voz;
create table pck_kelpo_voz.chamadas (n serial, chamada text);
create table pck_kelpo_voz.cfg (pessoal boolean);
insert into pck_kelpo_voz.cfg values (false);
create function pck_kelpo_voz.registrar(t text) returns void language sql as
  $$ insert into pck_kelpo_voz.chamadas (chamada) values (t) $$;
create function pck_kelpo_voz.utilizaremailpessoal() returns boolean language sql as
  $$ select pessoal from pck_kelpo_voz.cfg $$;
create function pck_kelpo_voz.atualizarpessoa(pId numeric, pEmailPesquisa varchar, pEmailGravacao varchar,
  pTipo varchar, pNome varchar, pApelido varchar, pSenha varchar, pInativo varchar, pCodHierarquia varchar,
  pCodDepartamento varchar, out pIdUsuario numeric) returns numeric language plpgsql as $$ begin
  perform pck_kelpo_voz.registrar(concat_ws('|', 'pessoa', pId, pEmailPesquisa, pEmailGravacao, pNome,
    '[' || pSenha || ']'));
  pIdUsuario := 0; end $$;
create function pck_kelpo_voz.removerpessoa(pId numeric, pEmailPesquisa varchar) returns void language sql as
  $$ select pck_kelpo_voz.registrar(concat_ws('|', 'remover', pId, pEmailPesquisa)) $$;
create function pck_kelpo_voz.atualizarpessoafoto(p numeric, e varchar, f bytea) returns void language sql as
  $$ select pck_kelpo_voz.registrar(concat_ws('|', 'foto', p, e)) $$;
create function pck_kelpo_voz.removerpessoafoto(p numeric, e varchar) returns void language sql as
  $$ select pck_kelpo_voz.registrar(concat_ws('|', 'semfoto', p, e)) $$;
create function pck_kelpo_voz.atualizarsubstituicao(a numeric, b numeric, c numeric, d oracle.date,
  e oracle.date, f varchar, g varchar) returns void language sql as
  $$ select pck_kelpo_voz.registrar(concat_ws('|', 'subst', a, b, c, f)) $$;
create function pck_kelpo_voz.removersubstituicao(a numeric, b numeric) returns void language sql as
  $$ select pck_kelpo_voz.registrar(concat_ws('|', 'semsubst', a, b)) $$;
create function pck_kelpo_voz.atualizargrupo(pOrigem varchar, pCodigo varchar, pNome varchar,
  out pIdGrupo numeric) returns numeric language plpgsql as $$ begin
  perform pck_kelpo_voz.registrar(concat_ws('|', 'grupo', pOrigem, pCodigo, pNome)); pIdGrupo := 0; end $$;
create function pck_kelpo_voz.atualizarsuperiorgestor(p numeric) returns void language sql as
  $$ select pck_kelpo_voz.registrar(concat_ws('|', 'gestor', p)) $$;
create function pck_kelpo_voz.removersuperiorgestor(p numeric) returns void language sql as
  $$ select pck_kelpo_voz.registrar(concat_ws('|', 'semgestor', p)) $$;
create function pck_kelpo_voz.atualizarsuperiorpessoa(p numeric, e numeric) returns void language sql as
  $$ select pck_kelpo_voz.registrar(concat_ws('|', 'membro', p, e)) $$;
create function pck_kelpo_voz.removersuperiorpessoa(p numeric, e numeric) returns void language sql as
  $$ select pck_kelpo_voz.registrar(concat_ws('|', 'semmembro', p, e)) $$;
)";

// The dictionary's declaration of the registers, as the triggers need them.
void declarar(TDatabase& db) {
  const std::pair<const char*, QStringList> tabelas[] = {
      {"pessoas",
       {"id", "nome", "apelido", "tipoPessoa", "portal_senha", "inativo", "email", "emailEmpresa",
        "codHierarquia", "codDepartamento"}},
      {"pessoas_fotos", {"idPessoa", "foto"}},
      {"pessoas_movimentacoes",
       {"id", "idPessoa", "idPessoaSubstituto", "dataInicial", "dataFinal", "codMovimentacao", "observacao"}},
      {"hierarquias", {"codigo", "nome"}},
      {"departamentos", {"codigo", "nome"}},
      {"gpe_equipes", {"codigo", "nome"}},
      {"gpe_equipes_gestores", {"idPessoa", "idEquipe"}},
      {"gpe_equipes_pessoas", {"idPessoa", "idEquipe"}},
  };
  for (const auto& [nome, colunas] : tabelas) {
    auto t = std::make_unique<TTabela>(QString::fromLatin1(nome), QStringLiteral("x"));
    t->enableLog(false);
    for (const QString& col : colunas) t->addCampo(std::make_unique<TCampo>(col, col, tcVarchar, 10, tcNull));
    db.addTabela(std::move(t));
  }
}
class IntegracaoVOZ : public ::testing::Test {
 protected:
  void SetUp() override {
    c.Execute(kTabelas);
    registrarPacotes();
    ganchos().instalar(TIntegracaoVOZ{[] { return true; }});
  }

  QString instalar() {
    TDatabase db;
    declarar(db);
    montarIntegracaoVOZ(db);
    QStringList nomes;
    for (const TTrigger* t : db.getTriggers()) {
      c.Execute(t->getTriggerCode());
      nomes << t->getNomeTrigger();
    }
    return nomes.join(',');
  }
  QString chamadas() {
    const QString out = texto("select coalesce(string_agg(chamada, ',' order by n), '') from pck_kelpo_voz.chamadas");
    c.Execute("truncate pck_kelpo_voz.chamadas");
    return out;
  }
  QString texto(const QString& sql) { return test::queryText(c, sql); }

  test::ScratchDatabase banco;
  db::Connection& c = banco.connection();
};

TEST_F(IntegracaoVOZ, PeopleAreSentAfterTheStatementInRowOrderWithoutTheirPassword) {
  ASSERT_EQ(
      instalar(),
      "tr_voz_pessoas_FIUD,tr_voz_pessoas_FIUD_fim,tr_voz_pessoas_fotos_ARIUD,tr_voz_pmovimentacoes_ARIUD,"
      "tr_voz_hierarquias_ARIUD,tr_voz_departamentos_ARIUD,tr_voz_gpe_equipes_ARIUD,"
      "tr_voz_equipes_gestores_FIUD,tr_voz_equipes_gestores_FIUD_fim,tr_voz_equipes_pessoas_FIUD,"
      "tr_voz_equipes_pessoas_FIUD_fim");
  c.Execute(
      "insert into pessoas (id, nome, portal_senha, emailempresa) select g, 'P' || g, 'segredo', "
      "'p' || g || '@x.com' from generate_series(1, 10) g");
  c.Execute("truncate pck_kelpo_voz.chamadas");

  c.Execute("update pessoas set end_logradouro = 'Rua A'");
  EXPECT_EQ(chamadas(), "");

  // Ten rows in one statement: ten calls once it ends, in the order the rows changed.
  QStringList esperado;
  for (const db::Row& r : c.Query("select id from pessoas").rows)
    esperado << QStringLiteral("pessoa|%1|p%1@x.com|p%1@x.com|N%1|[]").arg(r.at(0).toInt64());
  c.Execute("update pessoas set nome = 'N' || id");
  EXPECT_EQ(chamadas(), esperado.join(','));

  // A new company e-mail: searched by the old one, recorded as the new one.
  c.Execute("update pessoas set emailempresa = 'novo@x.com' where id = 1");
  EXPECT_EQ(chamadas(), "pessoa|1|p1@x.com|novo@x.com|N1|[]");

  c.Execute("delete from pessoas where id = 2");
  EXPECT_EQ(chamadas(), "remover|2|p2@x.com");
}

TEST_F(IntegracaoVOZ, APersonalEMailStandsInOnlyWhenTheSettingsAllowIt) {
  instalar();
  c.Execute("insert into pessoas (id, nome, email) values (1, 'Ana', 'ana@casa.com')");
  EXPECT_EQ(chamadas(), "");
  c.Execute("delete from pessoas where id = 1");
  EXPECT_EQ(chamadas(), "");

  c.Execute("update pck_kelpo_voz.cfg set pessoal = true");
  c.Execute("insert into pessoas (id, nome, email) values (1, 'Ana', 'ana@casa.com')");
  EXPECT_EQ(chamadas(), "pessoa|1|ana@casa.com|ana@casa.com|Ana|[]");
  c.Execute("insert into pessoas (id, nome) values (2, 'Sem')");
  c.Execute("delete from pessoas where id = 2");
  EXPECT_EQ(chamadas(), "");

  // A statement rolled back leaves nothing waiting for the next one.
  c.BeginTrans();
  c.Execute("update pessoas set nome = 'Outra' where id = 1");
  c.RollbackTrans();
  c.Execute("update pessoas set end_logradouro = 'Rua B', nome = 'Ana' where id = 1");
  EXPECT_EQ(chamadas(), "pessoa|1|ana@casa.com|ana@casa.com|Ana|[]");
}

TEST_F(IntegracaoVOZ, GroupsPhotosSubstitutionsAndTeamsFollowTheirRegisters) {
  instalar();
  c.Execute("insert into pessoas (id, nome, emailempresa) values (1, 'Ana', 'ana@x.com')");
  chamadas();
  c.Execute("insert into departamentos values ('D1', 'Vendas')");
  c.Execute("update departamentos set nome = 'Vendas SP'");
  c.Execute("delete from departamentos");
  c.Execute("insert into hierarquias values ('H1', 'Matriz')");
  c.Execute("insert into gpe_equipes values (5, 'E1', 'Time')");
  EXPECT_EQ(chamadas(), "grupo|D|D1|Vendas,grupo|D|D1|Vendas SP,grupo|H|H1|Matriz,grupo|E|E1|Time");

  c.Execute("insert into pessoas_fotos values (1, 'x'), (9, 'y')");
  c.Execute("delete from pessoas_fotos where idpessoa = 1");
  c.Execute("insert into pessoas_movimentacoes values (50, 1, 2, '2024-01-10', null, 'FE', 'ferias')");
  c.Execute("delete from pessoas_movimentacoes");
  EXPECT_EQ(chamadas(), "foto|1|ana@x.com,semfoto|1|ana@x.com,subst|50|1|2|FE,semsubst|50|1");

  c.Execute("insert into gpe_equipes_gestores values (1, 5), (2, 5)");
  c.Execute("delete from gpe_equipes_gestores where idpessoa = 1");
  c.Execute("insert into gpe_equipes_pessoas values (3, 5)");
  c.Execute("update gpe_equipes_pessoas set idequipe = 6");
  c.Execute("delete from gpe_equipes_pessoas");
  EXPECT_EQ(chamadas(), "gestor|1,gestor|2,semgestor|1,membro|3|5,membro|3|6,semmembro|3|6");
}

TEST(IntegracaoVOZDesligada, NoTriggerIsDeclaredWithoutThePackage) {
  registrarPacotes();
  ganchos().instalar(TIntegracaoVOZ{[] { return false; }});
  TDatabase db;
  declarar(db);
  montarIntegracaoVOZ(db);
  EXPECT_TRUE(db.getTriggers().empty());
}

}  // namespace
}  // namespace kelpo::core

// The batch register validation over 1,000 employees with two dependants and
// one employment contract each: persons per second and validators built.
// Runs on the cluster named by the PG* environment (scripts/db env); the
// scratch schema is dropped at the end.
#include "core/base/Contexto.h"
#include "core/db/uCompetencia.h"
#include "core/dictionary/Database.h"
#include "core/dictionary/DicionarioPublicado.h"
#include "core/dictionary/Tabela.h"
#include "core/dictionary/TabelaDdl.h"
#include "core/schema/EstruturaTorvik.h"
#include "core/schema/RegistroObjetosBanco.h"
#include "platform/db/Connection.h"
#include "platform/db/MemDataSet.h"
#include "ui/validation/uConsultaCriticasCadastro.h"

#include "ExecucaoBench.h"

#include <benchmark/benchmark.h>
#include <QCoreApplication>

#include <cstdio>
#include <memory>

using namespace kelpo;
using namespace kelpo::ui;

namespace {

constexpr int kPessoas = 1000;

QString g_schema;
std::unique_ptr<db::Connection> g_conn;
std::unique_ptr<core::TContextoScope> g_escopo;
core::TContexto g_contexto;
core::TCompetencia g_competencia;

const char* const kTabelas[] = {"pessoas",
                                "hierarquias",
                                "departamentos",
                                "pt_pessoas_escalas",
                                "tabela_paises",
                                "tabela_grauescolaridades",
                                "configuracoes",
                                "camposobrigatorios",
                                "pessoas_dependentes",
                                "pessoas_contratos_trabalho",
                                "pessoas_transferencias",
                                "pessoas_movimentacoes",
                                "tabela_movimentacoes",
                                "cargahoraria",
                                "estabelecimentos",
                                "lotacoes_tributarias",
                                "tabela_municipios",
                                "cargos",
                                "funcoes",
                                "portal_configuracao",
                                "pt_parametros_gerais",
                                "fp_parametros_gerais",
                                "esocial_validadeeventos"};

void setUp() {
  g_schema = QStringLiteral("bench_validacao_%1").arg(QCoreApplication::applicationPid());
  db::Connection admin(db::ConnectionParams{});
  admin.Execute(QStringLiteral("create schema %1").arg(g_schema));
  db::ConnectionParams p;
  p.schema = g_schema;
  p.programName = QStringLiteral("bench_validacao");
  g_conn = std::make_unique<db::Connection>(p);

  core::registrarObjetosBanco();
  auto estrutura = std::make_unique<core::TEstruturaTorvik>();
  estrutura->montarCamposExtras();
  core::publicarDicionario(core::congelarEstrutura(std::move(estrutura)));
  const auto dic = core::dicionarioPublicado();
  // The settings tables the rules read only when the dictionary declares them.
  for (const char* nome : kTabelas)
    if (const core::TTabela* t = dic->getTabela(QString::fromLatin1(nome)))
      for (const QString& sql : core::createTableSql(*t)) g_conn->Execute(sql);
  // Only the keys stay required: the rows fill what the rules read.
  g_conn->Execute(QStringLiteral(
      "do $$ declare r record; begin for r in select a.attrelid::regclass::text t, a.attname c from "
      "pg_attribute a "
      "join pg_class k on k.oid = a.attrelid join pg_namespace n on n.oid = k.relnamespace "
      "where n.nspname = current_schema() and k.relkind = 'r' and a.attnotnull and a.attnum > 0 "
      "and not exists (select 1 from pg_index i where i.indrelid = a.attrelid and i.indisprimary "
      "and a.attnum = any(i.indkey)) loop execute format('alter table %s alter column %I drop not null', "
      "r.t, r.c); "
      "end loop; end $$"));
  // The employer's phase-in date answers none; shared by the cluster's
  // schemas, so created once under the lock the tests take too.
  g_conn->Execute(QStringLiteral(
      "do $$ begin perform pg_advisory_xact_lock(732128); "
      "if to_regprocedure('pck_kelpo_esocial.getdatafaseamentohierarquia(text,text)') is null then "
      "create schema if not exists pck_kelpo_esocial; "
      "create function pck_kelpo_esocial.getdatafaseamentohierarquia(pcodhierarquia text, pesocialevento "
      "text) returns date language sql as 'select cast(null as date)'; "
      "end if; end $$"));
  g_conn->Execute(
      QStringLiteral(
          "insert into configuracoes (id, matriculaPorHierarquia) values (1, '0');"
          "insert into tabela_paises (id, nome, cod_esocial) values (1, 'Brasil', '105');"
          "insert into tabela_grauescolaridades (id, nome, codesocial) values (1, 'Médio', '07');"
          "insert into hierarquias (codigo, nome, tipoInscricao, numInscricao) values ('01', 'Matriz', '1', "
          "'11222333000181');"
          "insert into departamentos (codigo, nome, inativo) values ('001', 'Administração', '0');"
          "insert into cargahoraria (id, ch_semanal) values (1, 44);"
          "insert into pessoas (id, codigo, tipoPessoa, codHierarquia, codDepartamento, nome, apelido, sexo, "
          "cpf, "
          "pis, estadoCivil, racaCor, idEscolaridade, dataNascimento, dataAdmissao, idPaisNacionalidade, "
          "idPaisOrigem, idPaisEndereco, end_tipoLogradouro, end_logradouro, end_numero, end_cep, end_uf, "
          "codMunicipio, codCategoriaEsocial, inativo) "
          "select g, lpad(g::text, 6, '0'), 'F', '01', '001', 'Pessoa ' || g, 'P' || g, 'F', "
          "lpad((g * 7919 % 99999999999)::text, 11, '0'), lpad((g * 104729 % 99999999999)::text, 11, '0'), "
          "'1', '1', 1, date '1980-01-01' + g, date '2015-01-01' + g, 1, 1, 1, 'R', 'Rua A', '10', "
          "'01000000', "
          "'SP', '355030', '101', '0' from generate_series(1, %1) g;"
          "insert into pessoas_dependentes (id, idPessoa, impostoRenda, nome, cpf, grauParentesco, "
          "tipoDependente, "
          "dataNascimento) select g * 2 + k, g, '1', 'Dependente ' || k, '', '1', '03', date '2010-01-01' + "
          "g "
          "from generate_series(1, %1) g, generate_series(0, 1) k;"
          "insert into pessoas_contratos_trabalho (id, idPessoa, tipo, contratoVigente, tempoparcial, "
          "datainicial) "
          "select g, g, '1', '1', '0', date '2015-01-01' + g from generate_series(1, %1) g;"
          "analyze")
          .arg(kPessoas));
  g_competencia.setId(1);
  g_competencia.setMesAno(3, 2024);
  g_contexto.conexao = g_conn.get();
  g_contexto.competenciaFolha = &g_competencia;
  g_escopo = std::make_unique<core::TContextoScope>(g_contexto);
  std::printf("validacao: %d employees, 2 dependants and 1 contract each\n", kPessoas);
}

void tearDown() {
  g_escopo.reset();
  g_conn.reset();
  db::Connection admin(db::ConnectionParams{});
  admin.Execute(QStringLiteral("drop schema if exists %1 cascade").arg(g_schema));
}

void Colaboradores(benchmark::State& state) {
  TOpcoesConsulta o;
  o.OrdemEmissao = {oeNome};
  o.ValidarColaboradores = true;
  int validadores = 0;
  int64_t ocorrencias = 0;
  for (auto _ : state) {
    TConsultaCriticasCadastro c(o);
    c.Processar(TProgressoConsulta{});
    validadores = c.validadoresCriados();
    ocorrencias = c.GetDataSet(QStringLiteral("colaboradores"))->RecordCount();
  }
  state.counters["pessoas/s"] =
      benchmark::Counter(double(kPessoas) * double(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["validadores"] = validadores;
  state.counters["ocorrencias"] = double(ocorrencias);
}
BENCHMARK(Colaboradores)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
  return kelpo::bench::executarBenchmarks(argc, argv, &setUp, &tearDown);
}

// Time-keeping periods by state, the period combo, closed and blocked
// periods and persons of a range, and the review flag.
#include "core/base/Contexto.h"
#include "core/db/uCompetencia.h"
#include "core/util/Item.h"
#include "core/util/SqlPeriodosColaboradores.h"
#include "platform/db/MemDataSet.h"
#include "platform/db/Query.h"
#include "ui/lists/uFuncoesPonto.h"
#include "ui/ponto/uFuncoesPontoPeriodos.h"

#include "fixtures/QStringPrinter.h"
#include "fixtures/ScratchSchemaTest.h"

#include <gtest/gtest.h>

using namespace kelpo;
using namespace kelpo::ui::ponto;
using rtl::EncodeDate;

namespace {

class PeriodosDoPonto : public test::ScratchSchemaTest {
 protected:
  void SetUp() override {
    c.Execute(QStringLiteral(R"(
      create table competencias (id int, mes int, ano int);
      insert into competencias values (1, 3, 2024), (2, 4, 2024), (9, 3, 2024);
      create table pt_grupos_batimentos (id int, nome varchar(40));
      insert into pt_grupos_batimentos values (1, 'Fábrica'), (2, 'Escritório');
      create table pt_periodos (id int, idCompetencia int, idCompetenciaFolha int, idGrupoBatimento int,
        dataInicio date, dataFim date, fechado char(1), bloqueado char(1), processado char(1),
        processadoCritica char(1));
      insert into pt_periodos values
        (12, 1, 9, 1, '2024-03-01', '2024-03-31', '0', '0', '1', '0'),
        (15, 1, 9, 2, '2024-03-01', '2024-03-31', '1', '0', '0', '0'),
        (16, 1, 9, 1, '2024-02-16', '2024-02-29', '0', '1', '0', '0');
      create table pt_periodos_pessoas (id int, idPeriodo int, idPessoa int, bloqueado char(1), processado char(1),
        processadoCritica char(1));
      insert into pt_periodos_pessoas values (100, 12, 7, '1', '0', '0'), (101, 12, 8, '0', '1', '0');
      create table pessoas (id int, codigo varchar(10), nome varchar(40), idGrupoBatimento int, dataAdmissao date);
      insert into pessoas values (7, '7', 'Ana', 1, '2020-01-01'), (8, '8', 'Bia', 1, '2024-03-10'),
        (9, '9', 'Cid', 2, '2020-01-01');
      create table pt_grupos_batimentos_pessoas (idPessoa int, idGrupoBatimento int, dataInicio date, dataFim date);
      insert into pt_grupos_batimentos_pessoas values (8, 2, '2024-01-01', '2024-03-14'), (8, 1, '2024-03-15', null);
    )"));
  }
  static QString ids(std::unique_ptr<db::Query> q, const char* campo = "id") {
    QStringList r;
    for (q->First(); !q->Eof(); q->Next()) r << q->FieldByName(campo).AsString();
    return r.join(',');
  }
  core::TCompetencia marco;
  core::TContexto ctx{.conexao = &c};
  core::TContextoScope escopo{ctx};
};

}  // namespace

TEST_F(PeriodosDoPonto, PeriodsByState) {
  EXPECT_EQ(ids(consultaProcessos(0, -1, {}, -1)), "");  // no current competence
  marco.setId(1);
  core::TContexto comMarco = ctx;
  comMarco.competenciaPonto = &marco;
  core::TContextoScope s(comMarco);
  const struct {
    unsigned estado;
    int grupo;
    const char* esperado;
  } casos[] = {
      {0, -1, "15,12,16"},  // newest first, then by group name
      {ui::pAberto | ui::pFechado, -1, "12"},
      {ui::pFechado, -1, "15"},
      {ui::pBloqueado, -1, "16"},
      {ui::pProcessado, -1, "12"},
      {0, 2, "15"},
  };
  for (const auto& k : casos)
    EXPECT_EQ(ids(consultaProcessos(k.estado, k.grupo, {}, -1)), k.esperado) << k.estado;
  EXPECT_EQ(ids(consultaProcessos(0, -1, {}, 2)), "");
}

TEST_F(PeriodosDoPonto, ClosedAndBlockedInARange) {
  const struct {
    rtl::TDateTime ini, fim;
    const char* periodos;
  } faixas[] = {
      {EncodeDate(2024, 3, 5), EncodeDate(2024, 3, 6), "15"},      // inside
      {EncodeDate(2024, 2, 20), EncodeDate(2024, 3, 2), "16,15"},  // over the end of 16, the start of 15
      {EncodeDate(2024, 2, 1), EncodeDate(2024, 2, 17), "16"},     // over its start
      {EncodeDate(2024, 4, 1), EncodeDate(2024, 4, 30), ""},
  };
  for (const auto& f : faixas) EXPECT_EQ(ids(getPeriodosFechadosBloqueados(f.ini, f.fim, 0)), f.periodos);
  EXPECT_EQ(ids(getPeriodosFechadosBloqueados(EncodeDate(2024, 3, 5), EncodeDate(2024, 3, 6), 1)), "");

  // Ana's person-period is blocked inside an open period.
  auto q = getColaboradoresBloqueados(EncodeDate(2024, 3, 5), EncodeDate(2024, 3, 6), 0);
  EXPECT_EQ(ids(std::move(q)), "7,9");
  auto ana = getColaboradoresBloqueados(EncodeDate(2024, 3, 5), EncodeDate(2024, 3, 6), 7);
  EXPECT_EQ(ana->FieldByName("colabBloqueado").AsString(), "1");
  EXPECT_EQ(ana->FieldByName("bloqueado").AsString(), "0");
}

TEST_F(PeriodosDoPonto, ReviewFlagBothOrNeither) {
  SetProcessoComCritica(EncodeDate(2024, 3, 10), 9);  // not processed: nothing
  EXPECT_EQ(texto("select string_agg(processadoCritica, '' order by id) from pt_periodos_pessoas"), "00");
  EXPECT_EQ(texto("select processadoCritica from pt_periodos where id = 12"), "0");

  c.Execute(QStringLiteral(R"(
      create function recusa() returns trigger language plpgsql as $$ begin raise exception 'recusado'; end $$;
      create trigger t_recusa before update on pt_periodos for each row execute function recusa())"));
  EXPECT_THROW(SetProcessoComCritica(EncodeDate(2024, 3, 10), 8), std::exception);
  EXPECT_EQ(texto("select processadoCritica from pt_periodos_pessoas where id = 101"), "0");  // undone

  c.Execute(QStringLiteral("drop trigger t_recusa on pt_periodos"));
  SetProcessoComCritica(EncodeDate(2024, 3, 10), 8);
  EXPECT_EQ(texto("select processadoCritica from pt_periodos_pessoas where id = 101"), "1");
  EXPECT_EQ(texto("select processadoCritica from pt_periodos where id = 12"), "1");
}

TEST_F(PeriodosDoPonto, PeriodComboAndDates) {
  db::MemDataSet linhas;
  for (const char* campo : {"id", "idGrupoBatimento", "idCompetenciaFolha"})
    linhas.AddField(campo, rtl::Variant::Type::Integer);
  linhas.AddField("nome", rtl::Variant::Type::String, 40);
  linhas.AddField("dataInicio", rtl::Variant::Type::DateTime);
  linhas.AddField("dataFim", rtl::Variant::Type::DateTime);
  linhas.CreateDataSet();
  ui::TComboEx cmb;
  cmb.itens.push_back(
      {"De", -1, 0,
       std::shared_ptr<core::TItemBase>(std::make_shared<core::TItem>("01/03/2024;31/03/2024;9", ""))});
  for (auto [id, grupo] : {std::pair{12, 1}, {15, 2}}) {
    linhas.Append();
    linhas.FieldByName("id").SetValue(id);
    linhas.FieldByName("idGrupoBatimento").SetValue(grupo);
    linhas.FieldByName("dataInicio").SetValue(EncodeDate(2024, 3, 1));
    linhas.FieldByName("dataFim").SetValue(EncodeDate(2024, 3, id == 12 ? 15 : 31));
    linhas.Post();
    cmb.itens.push_back({"p", -1, 1, std::make_shared<ui::TPeriodoPonto>(linhas)});
  }
  cmb.itens.push_back(
      {"Vazio", -1, 0,
       std::shared_ptr<core::TItemBase>(std::make_shared<core::TItem>("01/04/2024;30/04/2024;2", ""))});

  cmb.itemIndex = 0;
  EXPECT_EQ(getIdsPeriodos(cmb), "12,15");
  EXPECT_EQ(getIdsGrupoBatimento(cmb), "1,2");
  rtl::TDateTime ini, fim;
  int competencia = -1;
  getDataPeriodoCompFolhaGrupos(cmb, ini, fim, competencia);
  EXPECT_EQ(fim, EncodeDate(2024, 3, 31));
  EXPECT_EQ(competencia, 9);
  cmb.itemIndex = 1;
  EXPECT_EQ(getIdsPeriodos(cmb), "12");
  competencia = -1;
  getDataPeriodoCompFolhaGrupos(cmb, ini, fim, competencia);
  EXPECT_EQ(fim, EncodeDate(2024, 3, 15));
  EXPECT_EQ(competencia, -1);  // kept
  cmb.itemIndex = 3;
  EXPECT_EQ(getIdsPeriodos(cmb), "");

  rtl::TDateTime de = EncodeDate(2000, 1, 1), ate = de;
  LoadPeriodoPontoPorCompetencia(1, de, ate);
  EXPECT_EQ(de, EncodeDate(2024, 2, 16));
  EXPECT_EQ(ate, EncodeDate(2024, 3, 31));
  LoadPeriodoPontoPorCompetencia(2, de, ate);
  EXPECT_EQ(de + ate.dayNumber(), rtl::TDateTime());
  EXPECT_EQ(getCompetenciaFolha(2)->getMes(), 4);
}

TEST_F(PeriodosDoPonto, PunchGroupsAndPersonPeriods) {
  EXPECT_EQ(GetNomeGrupoBatimento(2), u"Escritório"_qs);
  EXPECT_EQ(GetNomeGrupoBatimento(0), "");
  EXPECT_EQ(GetNomeGrupoBatimento(99), "");
  EXPECT_EQ(GetNomeGrupoBatimento(8, EncodeDate(2024, 3, 14) + 0.5, true), u"ID: 2 - Escritório"_qs);
  EXPECT_EQ(GetNomeGrupoBatimento(8, EncodeDate(2024, 3, 15), false), u"Fábrica"_qs);
  EXPECT_EQ(GetNomeGrupoBatimento(8, EncodeDate(2023, 12, 31), false), "");

  marco.setId(1);
  core::TContexto comMarco = ctx;
  comMarco.competenciaPonto = &marco;
  core::TContextoScope s(comMarco);
  auto grupos = getBuiderGruposColaborador(0, 8, EncodeDate(2024, 3, 31));
  QStringList linhas;
  for (grupos->First(); !grupos->Eof(); grupos->Next())
    linhas << grupos->FieldByName("id").AsString() + ":" + grupos->FieldByName("nome").AsString() + ":" +
                  grupos->FieldByName("descricao").AsString();
  EXPECT_EQ(linhas.join('|'),
            u"-1:Todos os grupos:Todos os grupos de batimentos dentro do período|"
            u"1:Fábrica:15/03/2024,|2:Escritório:01/01/2024,14/03/2024"_qs);

  // Bia joined group 1 on 15 March: her person-period of 12 starts then.
  EXPECT_EQ(texto("select idPeriodo, idPessoa, nome, dataInicio::text, dataFim::text, pes_processado from (" +
                  core::GetSQLPeriodosColaboradores() + ") x order by idPessoa"),
            u"12,8,Fábrica,2024-03-15,2024-03-31,1"_qs);
}

// A timesheet day: its kind, its description, weighted hours and the
// posting of a justification.
#include "core/base/Contexto.h"
#include "core/base/Ganchos.h"
#include "platform/db/MemDataSet.h"
#include "platform/db/Query.h"
#include "ui/ponto/uFuncoesPontoDia.h"

#include "fixtures/DicionarioTeste.h"
#include "fixtures/QStringPrinter.h"
#include "fixtures/ScratchSchemaTest.h"

#include <gtest/gtest.h>

using namespace kelpo;
using namespace kelpo::ui::ponto;
using rtl::EncodeDate;
using rtl::EncodeTime;
using rtl::TDateTime;

namespace {

class DiaPonto : public test::ScratchSchemaTest {
 protected:
  void SetUp() override {
    c.Execute(QStringLiteral(R"(
      create table horariotrabalho (id int, horario varchar(40), horarioFolga char(1));
      insert into horariotrabalho values (1, 'Comercial', '0'), (2, 'Folga semanal', '1'), (3, 'Dup', '1'),
        (3, 'Dup', '1');
    )"));
    dia.AddField("idPessoa", rtl::Variant::Type::Integer);
    dia.AddField("dataPonto", rtl::Variant::Type::DateTime);
    dia.AddField("irregularidade", rtl::Variant::Type::Integer);
    for (const char* campo : {"idFeriado", "FERIADO", "prog_idHorario", "prog_idHorario_alt"})
      dia.AddField(campo, rtl::Variant::Type::String, 40);
    dia.CreateDataSet();
  }
  // One day in the timesheet data set.
  void linha(TDateTime data, const QString& idFeriado, const QString& feriado, const QString& horario,
             const rtl::Variant& irregularidade = {}, const QString& alteracao = {}) {
    dia.EmptyDataSet();
    dia.Append();
    dia.FieldByName("idPessoa").SetValue(7);
    dia.FieldByName("dataPonto").SetValue(data);
    dia.FieldByName("irregularidade").SetValue(irregularidade);
    dia.FieldByName("idFeriado").SetValue(idFeriado);
    dia.FieldByName("FERIADO").SetValue(feriado);
    dia.FieldByName("prog_idHorario").SetValue(horario);
    dia.FieldByName("prog_idHorario_alt").SetValue(alteracao);
    dia.Post();
  }
  db::MemDataSet dia;
  core::TContexto ctx{.conexao = &c};
  core::TContextoScope escopo{ctx};
};

}  // namespace

TEST_F(DiaPonto, KindOfDay) {
  const struct {
    TDateTime data;
    const char *idFeriado, *horario;
    TTipoDia tipo;
  } casos[] = {
      {EncodeDate(2024, 9, 8), "3", "1", tdFeriado},  // a holiday on a Sunday
      {EncodeDate(2024, 9, 7), "", "2", tdSabado},    // a Saturday with a day-off timetable
      {EncodeDate(2024, 9, 8), "", "1", tdDomingo},
      {EncodeDate(2024, 9, 9), "", "2", tdRepouso},
      {EncodeDate(2024, 9, 9), "", "1", tdNormal},
      {EncodeDate(2024, 9, 9), "", "", tdNormal},
      {EncodeDate(2024, 9, 9), "", "99", tdNormal},
      {EncodeDate(2024, 9, 9), "", "3", tdNormal},  // not exactly one row
  };
  for (const auto& k : casos) {
    linha(k.data, k.idFeriado, {}, k.horario);
    EXPECT_EQ(getTipoDia(dia), k.tipo) << k.horario;
  }
  EXPECT_TRUE(EhHorarioFolga(2));
  EXPECT_FALSE(EhHorarioFolga(1));
}

TEST_F(DiaPonto, DescriptionOfADay) {
  db::MemDataSet justificativas;
  justificativas.AddField("idPessoa", rtl::Variant::Type::Integer);
  justificativas.AddField("data", rtl::Variant::Type::DateTime);
  justificativas.AddField("nome", rtl::Variant::Type::String, 40);
  justificativas.AddField("horas", rtl::Variant::Type::DateTime);
  justificativas.AddField("acaoJustificativa", rtl::Variant::Type::String, 1);
  justificativas.CreateDataSet();
  const struct {
    int pessoa;
    TDateTime data;
    const char* nome;
    double horas;
    const char* acao;
  } lancadas[] = {{7, EncodeDate(2024, 9, 9), "Atestado", 1.25, "A"},
                  {7, EncodeDate(2024, 9, 9), "Sem ação", 0.1, ""},
                  {7, EncodeDate(2024, 9, 9), "Zero", 0, "A"},
                  {7, EncodeDate(2024, 9, 10), "Outro dia", 0.1, "A"}};
  for (const auto& j : lancadas) {
    justificativas.Append();
    justificativas.FieldByName("idPessoa").SetValue(j.pessoa);
    justificativas.FieldByName("data").SetValue(j.data);
    justificativas.FieldByName("nome").SetValue(QString::fromUtf8(j.nome));
    justificativas.FieldByName("horas").SetValue(TDateTime(j.horas));
    justificativas.FieldByName("acaoJustificativa").SetValue(QString::fromUtf8(j.acao));
    justificativas.Post();
  }
  // Irregularities 10 and 9 in the listing order, 3 left out by the valid codes.
  const int mascara = (1 << 9) | (1 << 10) | (1 << 3);
  const QStringList validos{"512", "1024"};
  linha(EncodeDate(2024, 9, 9), {}, {}, "2", mascara);
  EXPECT_EQ(getDescricaoIrregularidades(dia, &justificativas, &validos, '\n'),
            "Folga semanal\nAtestado(30:00)\nSem ação\nZero\nAtraso\nHora extra");
  linha(EncodeDate(2024, 9, 9), {}, {}, "2", {}, "M");  // changed by hand: not named
  EXPECT_EQ(getDescricaoIrregularidades(dia, nullptr, nullptr, ';'), "");
  linha(EncodeDate(2024, 9, 9), "5", "Natal", "2", 1 << 3);
  EXPECT_EQ(getDescricaoIrregularidades(dia, nullptr, nullptr, ';'), "Natal;Intervalo irregular");
}

TEST_F(DiaPonto, WeightedHours) {
  int chamadas = 0;
  core::ganchos().instalar(TCoeficientesPonto{
      [&](int, TDateTime, TTipoDia tipo, TDateTime horas) {
        ++chamadas;
        EXPECT_EQ(tipo, tdSabado);
        const TDateTime umaHora = EncodeTime(1, 0, 0, 0);
        return std::vector<std::pair<TDateTime, double>>{{umaHora, 1.5}, {TDateTime(horas - umaHora), 2.0}};
      },
      [](int, TDateTime, TDateTime& horas) {
        horas = TDateTime(horas.dayNumber() / 2);
        return TDateTime(horas.dayNumber() * 1.5);
      }});
  EXPECT_EQ(getQtdHorasCoeficienteExtra(7, tdSabado, EncodeTime(0, 0, 50, 0), EncodeDate(2024, 9, 7)),
            TDateTime());
  EXPECT_EQ(chamadas, 0);  // below a minute: no band is read
  const TDateTime extra =
      getQtdHorasCoeficienteExtra(7, tdSabado, EncodeTime(2, 0, 0, 0), EncodeDate(2024, 9, 7));
  EXPECT_EQ(rtl::ToMilliseconds(extra), 210 * 60000);  // 1h x 1.5 + 1h x 2

  TDateTime horas = EncodeTime(0, 0, 30, 0);
  EXPECT_EQ(getQtdHorasCoeficienteBH(7, EncodeDate(2024, 9, 7), horas), TDateTime());
  EXPECT_EQ(horas, EncodeTime(0, 0, 30, 0));
  horas = EncodeTime(4, 0, 0, 0);
  EXPECT_EQ(rtl::ToMilliseconds(getQtdHorasCoeficienteBH(7, EncodeDate(2024, 9, 7), horas)), 3 * 3600000);
  EXPECT_EQ(rtl::ToMilliseconds(horas), 2 * 3600000);
}

TEST_F(DiaPonto, PostingAJustification) {
  c.Execute(QStringLiteral(R"(
      create table pt_ausencias (id serial primary key, idPessoa int, dataInicio date, dataFim date,
        dataCadastro date, idHorario int, idJustificativa int);
      create table pt_justificativas (idPessoa int, idUsuario int, idJustificativa int, dataEspelhoPonto date,
        dataCadastro date, qtdHorasAbonoFalta timestamp);
      create table pessoas (id int, idGrupoBatimento int);
      insert into pessoas values (7, 1);
      create table pt_periodos (id int, idGrupoBatimento int, dataInicio date, dataFim date, processado char(1),
        processadoCritica char(1));
      insert into pt_periodos values (12, 1, '2024-09-01', '2024-09-30', '1', '0');
      create table pt_periodos_pessoas (id int, idPeriodo int, idPessoa int, processado char(1), processadoCritica char(1));
      insert into pt_periodos_pessoas values (100, 12, 7, '0', '0');
    )"));
  db::Query ausencias(c);
  ausencias.SetSQL("select * from pt_ausencias");
  ausencias.SetUpdateTable("pt_ausencias");
  ausencias.Open();
  lancarJustificativaIndividual(ausencias, 7, "7", "Ana", EncodeDate(2024, 9, 9), EncodeTime(8, 0, 0, 0), 2,
                                40);
  test::UsuarioTeste usuario;
  core::TContexto comUsuario = ctx;
  comUsuario.usuario = &usuario;
  core::TContextoScope s(comUsuario);
  lancarJustificativaIndividual(ausencias, 7, "7", "Ana", EncodeDate(2024, 9, 10), EncodeTime(8, 0, 0, 0), {},
                                41);
  lancarJustificativaIndividual(ausencias, 7, "7", "Ana", EncodeDate(2024, 9, 11), EncodeTime(8, 0, 0, 0), 2,
                                {});

  EXPECT_EQ(
      texto(
          "select dataInicio::text, dataFim::text, idHorario, idJustificativa from pt_ausencias order by id"),
      "2024-09-09,2024-09-09,2,40|2024-09-10,2024-09-10,<null>,41|2024-09-11,2024-09-11,2,<null>");
  EXPECT_EQ(texto("select idUsuario, idJustificativa, dataEspelhoPonto::text, qtdHorasAbonoFalta::time::text"
                  " from pt_justificativas order by idJustificativa"),
            "<null>,40,2024-09-09,08:00:00|7,41,2024-09-10,08:00:00");
  EXPECT_EQ(
      texto("select p.processadoCritica || pp.processadoCritica from pt_periodos p, pt_periodos_pessoas pp"),
      "11");
}

// Planned timetables put on, copied to or swapped between timesheet days,
// with the days of closed or blocked periods refused and reported.
#include "core/base/Contexto.h"
#include "ui/ponto/uFuncoesPontoHorarios.h"

#include "fixtures/QStringPrinter.h"
#include "fixtures/ScratchSchemaTest.h"

#include <gtest/gtest.h>

using namespace kelpo;
using namespace kelpo::ui::ponto;
using rtl::EncodeDate;

namespace {

class Tela : public core::TInteracaoSemTela {
 public:
  bool ocorrencias(const core::TListaOcorrencias* erros, const core::TListaOcorrencias*,
                   const core::TListaOcorrencias*, const QString&, bool) override {
    for (const auto& o : *erros) mostradas << o.texto + ": " + o.detalhes.join(" / ");
    return false;
  }
  QStringList mostradas;
};

class HorariosPonto : public test::ScratchSchemaTest {
 protected:
  void SetUp() override {
    c.Execute(QStringLiteral(R"(
      create table horariotrabalho (id int, horario varchar(40), horarioFolga char(1), entrada timestamp,
        interv_entrada timestamp, interv_saida timestamp, saida timestamp);
      insert into horariotrabalho values
        (1, 'Comercial', '0', '1899-12-30 08:00', '1899-12-30 12:00', '1899-12-30 13:00', '1899-12-30 17:00'),
        (2, 'Noturno', '0', '1899-12-30 22:00', '1899-12-30 02:00', '1899-12-30 03:00', '1899-12-30 06:00'),
        (3, 'Tarde', '0', '1899-12-30 18:00', '1899-12-30 23:30', '1899-12-30 00:30', '1899-12-30 03:00'),
        (4, 'Folga', '1', null, null, null, null),
        (5, 'Corrido', '0', '1899-12-30 07:00', null, null, '1899-12-30 13:00');
      create table pt_espelhoPonto (idpessoa int, dataponto date, prog_idHorario int, prog_idhorario_alt char(1),
        prog_horarioEntrada timestamp, prog_intervEntrada timestamp, prog_intervSaida timestamp,
        prog_horarioSaida timestamp);
      insert into pt_espelhoPonto
        select p, d::date, 1, null, d + time '08:00', d + time '12:00', d + time '13:00', d + time '17:00'
          from generate_series(1, 2) p, generate_series(timestamp '2024-05-08', '2024-05-14', '1 day') d;
      update pt_espelhoPonto set prog_idHorario = 5, prog_horarioEntrada = dataponto + time '07:00',
        prog_intervEntrada = null, prog_intervSaida = null, prog_horarioSaida = dataponto + time '13:00' where idpessoa = 2;
      delete from pt_espelhoPonto where idpessoa = 2 and dataponto = '2024-05-14';
      create table pt_grupos_batimentos (id int, nome varchar(40));
      insert into pt_grupos_batimentos values (1, 'Fábrica'), (2, 'Loja');
      create table pessoas (id int, codigo varchar(10), nome varchar(40), idGrupoBatimento int);
      insert into pessoas values (1, '001', 'Ana', 1), (2, '002', 'Bia', 2);
      create table pt_periodos (id int, idGrupoBatimento int, dataInicio date, dataFim date, fechado char(1),
        bloqueado char(1), processado char(1), processadoCritica char(1));
      insert into pt_periodos values (1, 1, '2024-05-01', '2024-05-10', '0', '0', '0', '0'),
        (2, 1, '2024-05-11', '2024-05-31', '0', '0', '1', '0'), (3, 2, '2024-05-01', '2024-05-31', '0', '0', '0', '0');
      create table pt_periodos_pessoas (id int, idPeriodo int, idPessoa int, bloqueado char(1), processado char(1),
        processadoCritica char(1));
      insert into pt_periodos_pessoas values (10, 1, 1, '0', '0', '0'), (11, 2, 1, '0', '0', '0'),
        (12, 3, 2, '0', '0', '0');
    )"));
  }
  QString dia(int pessoa, const char* data) {
    return texto(QStringLiteral(
                     "select prog_idHorario, coalesce(prog_idhorario_alt, '-'), "
                     "to_char(prog_horarioEntrada, 'DD HH24:MI'), to_char(prog_intervEntrada, 'DD HH24:MI'),"
                     " to_char(prog_intervSaida, 'DD HH24:MI'), to_char(prog_horarioSaida, 'DD HH24:MI')"
                     " from pt_espelhoPonto where idpessoa = %1 and dataponto = '%2'")
                     .arg(pessoa)
                     .arg(QString::fromLatin1(data)));
  }
  Tela tela;
  core::TContexto ctx{.conexao = &c, .interacao = &tela};
  core::TContextoScope escopo{ctx};
};

}  // namespace

TEST_F(HorariosPonto, MarksAfterMidnightLandOnTheNextDay) {
  mudarHorarioIndividual(1, "001", "Ana", EncodeDate(2024, 5, 10), EncodeDate(2024, 5, 10), "2", {});
  EXPECT_EQ(dia(1, "2024-05-10"), "2,U,10 22:00,11 02:00,11 03:00,11 06:00");
  mudarHorarioIndividual(1, "001", "Ana", EncodeDate(2024, 5, 11), EncodeDate(2024, 5, 11), "3", {});
  EXPECT_EQ(dia(1, "2024-05-11"), "3,U,11 18:00,11 23:30,12 00:30,12 03:00");
  mudarHorarioIndividual(1, "001", "Ana", EncodeDate(2024, 5, 12), EncodeDate(2024, 5, 12), "4", {});
  EXPECT_EQ(dia(1, "2024-05-12"), "4,U,<null>,<null>,<null>,<null>");
  mudarHorarioIndividual(1, "001", "Ana", EncodeDate(2024, 5, 13), EncodeDate(2024, 5, 13), "5", {});
  EXPECT_EQ(dia(1, "2024-05-13"), "5,U,13 07:00,<null>,<null>,13 13:00");
  // A processed period is flagged for review.
  EXPECT_EQ(texto("select processadoCritica from pt_periodos where id = 2"), "1");

  // Only the days planned with the timetable asked for; an unknown timetable changes nothing.
  mudarHorarioIndividual(1, "001", "Ana", EncodeDate(2024, 5, 8), EncodeDate(2024, 5, 14), "4", "5");
  EXPECT_EQ(dia(1, "2024-05-13"), "4,U,<null>,<null>,<null>,<null>");
  EXPECT_EQ(dia(1, "2024-05-14"), "1,-,14 08:00,14 12:00,14 13:00,14 17:00");
  mudarHorarioIndividual(1, "001", "Ana", EncodeDate(2024, 5, 8), EncodeDate(2024, 5, 14), "99", {});
  EXPECT_EQ(dia(1, "2024-05-14"), "1,-,14 08:00,14 12:00,14 13:00,14 17:00");
  EXPECT_TRUE(tela.mostradas.isEmpty());
}

TEST_F(HorariosPonto, RefusedDaysByPeriod) {
  c.Execute(
      QStringLiteral("update pt_periodos set fechado = '1' where id = 1;"
                     "update pt_periodos_pessoas set bloqueado = '1' where id = 11"));
  mudarHorarioIndividual(1, "001", "Ana", EncodeDate(2024, 5, 9), EncodeDate(2024, 5, 11), "4", {});
  EXPECT_EQ(dia(1, "2024-05-09"), "1,-,09 08:00,09 12:00,09 13:00,09 17:00");
  EXPECT_EQ(tela.mostradas,
            QStringList{u"001 - Ana: Não foi possível trocar o horário para os seguintes intervalos:  / "
                        u"De 09/05/2024 à 10/05/2024 o período encontra-se fechado / "
                        u"Dia 11/05/2024 o processamento do ponto do colaborador encontra-se bloqueado"_qs});
}

TEST_F(HorariosPonto, CopyAndSwap) {
  copiarHorarioIndividual(2, "002", "Bia", 1, "001", "Ana", EncodeDate(2024, 5, 8), EncodeDate(2024, 5, 8));
  EXPECT_EQ(dia(1, "2024-05-08"), "5,U,08 07:00,<null>,<null>,08 13:00");
  EXPECT_EQ(dia(2, "2024-05-08"), "5,-,08 07:00,<null>,<null>,08 13:00");  // the source is untouched

  trocarHorarioIndividual(2, "002", "Bia", 1, "001", "Ana", EncodeDate(2024, 5, 9), EncodeDate(2024, 5, 14),
                          false);
  EXPECT_EQ(dia(1, "2024-05-09"), "5,U,09 07:00,<null>,<null>,09 13:00");
  EXPECT_EQ(dia(2, "2024-05-09"), "1,U,09 08:00,09 12:00,09 13:00,09 17:00");
  EXPECT_EQ(dia(1, "2024-05-14"), "1,-,14 08:00,14 12:00,14 13:00,14 17:00");  // Bia has no such day

  // The source's closed period refuses the swap of its days: neither side changes.
  c.Execute(QStringLiteral("update pt_periodos set fechado = '1' where id = 3"));
  trocarHorarioIndividual(2, "002", "Bia", 1, "001", "Ana", EncodeDate(2024, 5, 10), EncodeDate(2024, 5, 10),
                          false);
  EXPECT_EQ(dia(1, "2024-05-10"), "5,U,10 07:00,<null>,<null>,10 13:00");  // as the earlier swap left it
  EXPECT_EQ(dia(2, "2024-05-10"), "1,U,10 08:00,10 12:00,10 13:00,10 17:00");
  EXPECT_EQ(tela.mostradas,
            QStringList{u"002 - Bia: Não foi possível trocar o horário para os seguintes intervalos:  / "
                        u"Dia 10/05/2024 o período encontra-se fechado"_qs});

  trocarHorarioIndividual(2, "002", "Bia", 1, "001", "Ana", EncodeDate(2024, 6, 1), EncodeDate(2024, 6, 2),
                          true);
  EXPECT_EQ(tela.mensagens().last(), u"1º colaborador sem espelho de ponto neste período"_qs);
}

// Time periods grouped for an extended combo, and timetable days as
// date-times.
#include "core/util/Item.h"
#include "fixtures/QStringPrinter.h"
#include "fixtures/ReportFixtures.h"
#include "platform/db/MemDataSet.h"
#include "platform/rtl/DateTime.h"
#include "ui/lists/putPTE.h"

#include <gtest/gtest.h>

using namespace kelpo;
using namespace kelpo::ui;
using rtl::EncodeDate;
using rtl::EncodeTime;
using rtl::Variant;
using T = rtl::Variant::Type;

namespace {

std::unique_ptr<db::MemDataSet> periodos(const std::vector<std::vector<Variant>>& linhas) {
  return report::test::memData({{"id", T::Integer},
                                {"idGrupoBatimento", T::Integer},
                                {"nome", T::String},
                                {"dataInicio", T::DateTime},
                                {"dataFim", T::DateTime},
                                {"idCompetenciaFolha", T::Integer},
                                {"mesFol", T::Integer},
                                {"anoFol", T::Integer},
                                {"bloqueado", T::String},
                                {"fechado", T::String},
                                {"processado", T::String}},
                               linhas);
}

TEST(PeriodosPonto, EqualPeriodsShareAHeadingAndALoneOneStandsAlone) {
  const Variant ini(EncodeDate(2024, 3, 1)), fim(EncodeDate(2024, 3, 31));
  auto ds = periodos({{1, 10, "Fábrica", ini, fim, 55, 3, 2024, "0", "0", "1"},
                      {2, 11, "Escritório", ini, fim, 55, 3, 2024, "0", "1", "0"},
                      {3, 12, "Loja", Variant(EncodeDate(2024, 2, 1)), Variant(EncodeDate(2024, 2, 29)), 54,
                       2, 2024, "0", "0", "0"}});
  TComboEx cmb;
  putProcessosEx(cmb, *ds);
  ASSERT_EQ(cmb.itens.size(), 4u);
  EXPECT_EQ(cmb.itens[0].texto, "De 01/03/2024 à 31/03/2024 - Comp. Folha: Março/2024");
  EXPECT_EQ(cmb.itens[0].imagem, IMG_PROCESSO_GRUPO);
  const auto& cabecalho = std::any_cast<const std::shared_ptr<core::TItemBase>&>(cmb.itens[0].objeto);
  EXPECT_EQ(cabecalho->getCodigo(), "01/03/2024;31/03/2024;55");
  EXPECT_EQ(cmb.itens[1].texto, "Fábrica: 01/03/2024 à 31/03/2024");
  EXPECT_EQ(cmb.itens[1].indentacao, 1);
  EXPECT_EQ(cmb.itens[1].imagem, IMG_PROCESSO_CALCULADO);
  EXPECT_EQ(cmb.itens[2].indentacao, 1);
  EXPECT_EQ(cmb.itens[2].imagem, IMG_PROCESSO_FECHADO);
  EXPECT_EQ(cmb.itens[3].texto, "Loja: 01/02/2024 à 29/02/2024");
  EXPECT_EQ(cmb.itens[3].indentacao, 0);
  EXPECT_EQ(cmb.itens[3].imagem, IMG_PROCESSO_ABERTO);
  EXPECT_EQ(cmb.itemIndex, -1);

  auto um = periodos({{3, 12, "Loja", Variant(EncodeDate(2024, 2, 1)), Variant(EncodeDate(2024, 2, 29)), 54,
                       2, 2024, "0", "0", "0"}});
  TComboEx sozinho;
  putProcessosEx(sozinho, *um);
  ASSERT_EQ(sozinho.itens.size(), 1u);
  EXPECT_EQ(sozinho.itemIndex, 0);
}

TEST(HorarioTrabalho, ExitsAfterMidnightMoveToTheNextDay) {
  const auto h = [](int hh, int mm) { return Variant(EncodeTime(hh, mm, 0, 0)); };
  const Variant nulo;
  auto ds = report::test::memData(
      {{"id", T::Integer},
       {"entrada", T::DateTime},
       {"saida", T::DateTime},
       {"ch_diaria", T::DateTime},
       {"entrada1", T::DateTime},
       {"saida1", T::DateTime},
       {"entrada2", T::DateTime},
       {"saida2", T::DateTime},
       {"entrada3", T::DateTime},
       {"saida3", T::DateTime},
       {"entrada4", T::DateTime},
       {"saida4", T::DateTime}},
      {{1, h(22, 0), h(6, 0), h(8, 0), h(22, 0), h(2, 0), h(3, 0), h(6, 0), nulo, nulo, nulo, nulo},
       {2, h(7, 0), h(7, 0), Variant(rtl::TDateTime(1.0)), h(7, 0), h(7, 0), nulo, nulo, nulo, nulo, nulo,
        nulo},
       {3, h(8, 0), h(17, 0), h(8, 0), h(8, 0), h(12, 0), h(13, 0), h(17, 0), nulo, nulo, nulo, nulo}});
  const rtl::TDateTime dia = EncodeDate(2024, 3, 5);
  const double d = dia.dayNumber();
  const auto em = [&](double dias, int hh, int mm) { return d + dias + (hh * 60 + mm) / 1440.0; };

  THorarioTrabalho noturno;
  putHorarioTrabalho(1, dia, noturno, ds.get());
  EXPECT_EQ(noturno.id, 1);
  EXPECT_DOUBLE_EQ(noturno.entrada.dayNumber(), em(0, 22, 0));
  EXPECT_DOUBLE_EQ(noturno.saida.dayNumber(), em(1, 6, 0));
  EXPECT_DOUBLE_EQ(noturno.horarios[0].dayNumber(), em(0, 22, 0));
  EXPECT_DOUBLE_EQ(noturno.horarios[1].dayNumber(), em(1, 2, 0));
  EXPECT_DOUBLE_EQ(noturno.horarios[2].dayNumber(), em(1, 3, 0));
  EXPECT_DOUBLE_EQ(noturno.horarios[3].dayNumber(), em(1, 6, 0));
  EXPECT_DOUBLE_EQ(noturno.horarios[4].dayNumber(), 0.0);

  THorarioTrabalho plantao;
  putHorarioTrabalho(2, dia, plantao, ds.get());
  EXPECT_DOUBLE_EQ(plantao.saida.dayNumber(), em(1, 7, 0));
  EXPECT_DOUBLE_EQ(plantao.horarios[1].dayNumber(), em(1, 7, 0));

  THorarioTrabalho comercial;
  putHorarioTrabalho(3, dia, comercial, ds.get());
  EXPECT_DOUBLE_EQ(comercial.saida.dayNumber(), em(0, 17, 0));
  EXPECT_DOUBLE_EQ(comercial.horarios[3].dayNumber(), em(0, 17, 0));

  THorarioTrabalho ausente;
  ausente.id = 99;
  putHorarioTrabalho(7, dia, ausente, ds.get());
  EXPECT_EQ(ausente.id, 99);
}

}  // namespace

// Payroll processes in extended-combo entries: plain and grouped for reports.
#include "core/util/Item.h"
#include "fixtures/QStringPrinter.h"
#include "fixtures/ReportFixtures.h"
#include "platform/db/MemDataSet.h"
#include "platform/rtl/DateTime.h"
#include "ui/lists/putFP.h"
#include "ui/lists/uProcesso.h"

#include <gtest/gtest.h>

using namespace kelpo;
using namespace kelpo::ui;
using rtl::EncodeDate;
using rtl::Variant;
using T = rtl::Variant::Type;

namespace {

Variant d(int a, int m, int dia) {
  return Variant(EncodeDate(a, m, dia));
}

// id, processo, group id, group name, group kind, start, end, payment, reference, complement, ordem,
// calculado
std::unique_ptr<db::MemDataSet> processos(const std::vector<std::vector<Variant>>& linhas) {
  return report::test::memData({{"id", T::Integer},
                                {"processo", T::String},
                                {"idGrupoPagamento", T::Integer},
                                {"nome", T::String},
                                {"tipoFolha", T::String},
                                {"dataInicio", T::DateTime},
                                {"dataFim", T::DateTime},
                                {"dataPagamento", T::DateTime},
                                {"dataReferencia", T::DateTime},
                                {"tipoFolhaComplementar", T::String},
                                {"ordem", T::Integer},
                                {"calculado", T::String}},
                               linhas);
}

QStringList textos(const TComboEx& c) {
  QStringList r;
  for (const auto& i : c.itens) r << QStringLiteral("%1|%2").arg(i.indentacao).arg(i.texto);
  return r;
}

TEST(ProcessosFolha, ReportListGroupsOneRunUnderAHeading) {
  auto ds = processos({
      {1, "fol", 1, "Mensalistas", "M", d(2024, 3, 1), d(2024, 3, 31), d(2024, 4, 5), d(2024, 3, 31), "", 1,
       "1"},
      {2, "fol", 2, "Diretoria", "M", d(2024, 3, 1), d(2024, 3, 31), d(2024, 4, 5), d(2024, 3, 31), "", 1,
       "0"},
      {3, "adt", 1, "Mensalistas", "M", d(2024, 3, 1), d(2024, 3, 15), d(2024, 3, 20), d(2024, 3, 31), "", 1,
       "1"},
      {4, "cfo", 1, "Mensalistas", "M", d(2024, 2, 20), d(2024, 3, 31), d(2024, 4, 5), d(2024, 3, 31), "D", 1,
       "0"},
      {5, "cfo", 2, "Diretoria", "M", d(2024, 2, 20), d(2024, 3, 31), d(2024, 4, 5), d(2024, 3, 31), "D", 2,
       "0"},
  });
  TComboEx cmb;
  putProcessosRelatoriosEx(cmb, *ds, false);
  EXPECT_EQ(textos(cmb),
            QStringList({
                "0|Adiantamento de salário - Mensalistas : 01 a 15/03/2024 - Pagto.: mar/2024",
                "0|Folha complementar - Mensalistas : 20/02/2024 a 31/03/2024 - Pagto.: abr/2024",
                "0|Folha complementar - Diretoria : 20/02/2024 a 31/03/2024 - Pagto.: abr/2024",
                "0|Folha mensal : 01 a 31/03/2024 - Pagto.: abr/2024",
                "1|Folha mensal - Diretoria : 01 a 31/03/2024 - Pagto.: abr/2024",
                "1|Folha mensal - Mensalistas : 01 a 31/03/2024 - Pagto.: abr/2024",
            }));
  EXPECT_EQ(cmb.itens[3].imagem, IMG_PROCESSO_GRUPO);
  EXPECT_EQ(std::any_cast<const std::shared_ptr<core::TItemBase>&>(cmb.itens[3].objeto)->getCodigo(), "fol");
  EXPECT_EQ(cmb.itens[5].imagem, IMG_PROCESSO_CALCULADO);
  EXPECT_EQ(std::any_cast<const std::shared_ptr<TProcesso>&>(cmb.itens[5].objeto)->id, 1);
}

TEST(ProcessosFolha, GroupingByCodeIgnoresTheReferenceDate) {
  auto ds = processos({
      {1, "fol", 1, "Mensalistas", "M", d(2024, 3, 1), d(2024, 3, 31), d(2024, 4, 5), d(2024, 3, 31), "", 1,
       "0"},
      {2, "fol", 2, "Semanal", "M", d(2024, 3, 1), d(2024, 3, 31), d(2024, 4, 5), d(2024, 4, 30), "", 1, "0"},
  });
  TComboEx agrupado, separado;
  putProcessosRelatoriosEx(agrupado, *ds, true);
  putProcessosRelatoriosEx(separado, *ds, false);
  EXPECT_EQ(textos(agrupado).mid(0, 1), QStringList({"0|Folha mensal : 01 a 31/03/2024"}));
  EXPECT_EQ(agrupado.itens.size(), 3u);
  EXPECT_EQ(separado.itens.size(), 2u);
}

TEST(ProcessosFolha, PlainListNamesTheGroupUnlessOneGroupIsShown) {
  auto ds = processos({{1, "fol", 7, "Mensalistas", "M", d(2024, 3, 1), d(2024, 3, 31), d(2024, 4, 5),
                        d(2024, 3, 31), "", 1, "0"}});
  TComboEx grupo, todos;
  putProcessosEx(grupo, *ds, true);
  ds->First();
  putProcessosEx(todos, *ds, false);
  EXPECT_EQ(grupo.itens[0].texto, "Folha mensal : 01 a 31/03/2024 - Pagto.: abr/2024");
  EXPECT_EQ(todos.itens[0].texto, "Mensalistas - Folha mensal : 01 a 31/03/2024 - Pagto.: abr/2024");
  EXPECT_EQ(grupo.itemIndex, 0);
  EXPECT_EQ(grupo.itens[0].imagem, IMG_PROCESSO_ABERTO);
}

}  // namespace

// Hour banks through a person's union history, and the nominal value the
// time-keeping package gives.
#include "core/base/Contexto.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "ui/ponto/uFuncoesPontoBancoHoras.h"

#include "fixtures/QStringPrinter.h"
#include "fixtures/TestDatabase.h"

#include <gtest/gtest.h>

using namespace kelpo;
using namespace kelpo::ui::ponto;
using rtl::EncodeDate;

namespace {

class BancoHoras : public ::testing::Test {
 protected:
  void SetUp() override {
    c.Execute(QStringLiteral(R"(
      create table pessoas (id int, idSindicato int, dataAdmissao date);
      insert into pessoas values (1, 20, '2023-01-01'), (2, 10, '2022-06-01');
      create table pessoas_registroAlteracao (id int, idPessoa int, tipo char(1), dataAlteracao date,
        valorAnterior varchar(20));
      insert into pessoas_registroAlteracao values
        (1, 1, 'S', '2024-03-10', '99'), (2, 1, 'S', '2024-03-10', '10'), (3, 1, 'N', '2024-03-12', 'x');
      create table pt_bancoshoras (id int, idSindicato int, dataInicio date, dataFim date, status char(1));
      insert into pt_bancoshoras values (100, 10, '2024-01-01', '2024-06-30', 'A'), (200, 20, '2024-01-01', null, 'A'),
        (300, 10, '2024-01-01', null, 'F');
    )"));
  }
  QString bancos(int pessoa, rtl::TDateTime ini, rtl::TDateTime fim) {
    auto q = getQueryBHAbertos(pessoa, ini, fim);
    QStringList r;
    for (q->First(); !q->Eof(); q->Next())
      r << q->FieldByName("idPessoa").AsString() + ":" + q->FieldByName("id").AsString();
    r.sort();
    return r.join(',');
  }
  test::ScratchDatabase banco;
  db::Connection& c = banco.connection();
  core::TContexto ctx{.conexao = &c};
  core::TContextoScope escopo{ctx};
};

}  // namespace

TEST_F(BancoHoras, BanksFollowTheUnionHistory) {
  // The change of 10 March (the later record of that day says union 10 before it).
  EXPECT_EQ(bancos(1, EncodeDate(2024, 3, 9), EncodeDate(2024, 3, 9)), "1:100");
  EXPECT_EQ(bancos(1, EncodeDate(2024, 3, 10), EncodeDate(2024, 3, 10)), "1:200");
  EXPECT_EQ(bancos(0, EncodeDate(2024, 3, 1), EncodeDate(2024, 3, 31)), "1:100,1:200,2:100");
  EXPECT_EQ(bancos(2, EncodeDate(2022, 1, 1), EncodeDate(2022, 12, 31)), "");  // before any bank

  const struct {
    int pessoa;
    rtl::TDateTime dia;
    bool aberto;
  } casos[] = {{2, EncodeDate(2024, 6, 30), true},
               {2, EncodeDate(2024, 7, 1), false},
               {1, EncodeDate(2025, 5, 1), true},
               {1, EncodeDate(2024, 3, 9), true},
               {1, EncodeDate(2023, 12, 31), false}};
  for (const auto& k : casos) EXPECT_EQ(temBancoHorasAberto(k.pessoa, k.dia), k.aberto) << k.pessoa;
}

TEST_F(BancoHoras, NominalValueFromThePackage) {
  EXPECT_EQ(GetValorNominalBH(1, rtl::Currency(90)), rtl::Currency());  // no package: 0
  c.Execute(
      QStringLiteral("create schema pck_kelpo_ponto;"
                     "create function pck_kelpo_ponto.getValorNominalBH(pIdPessoa numeric, pQtdMinutos "
                     "numeric) returns numeric"
                     " language sql as $$ select pQtdMinutos / 60 * 12.5 $$"));
  EXPECT_EQ(GetValorNominalBH(1, rtl::Currency(90)), rtl::Currency::fromDouble(18.75));
}

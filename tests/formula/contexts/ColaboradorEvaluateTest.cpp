// The collaborator context reloading an employee's values before each run,
// the payment group's event keys, and the history and fixed-entry functions.
#include "ContextoTeste.h"
#include "fixtures/PessoasFolhaTeste.h"
#include "fixtures/QStringPrinter.h"
#include "formula/language/ColaboradorEvaluate.h"
#include "formula/language/FolhaEvaluate.h"

#include <gtest/gtest.h>

namespace kelpo::formula {
namespace {

using rtl::Currency;
using test::Contexto;

class ColaboradorEvaluate : public ::testing::Test {
 protected:
  kelpo::test::PessoasFolhaTeste banco;
  std::unique_ptr<db::Query> pessoas = banco.pessoas();

  // The formula in a context bound to the people, reloading before each run.
  template <class T = TColaboradorEvaluate>
  Contexto<T> contexto(const QString& formula) {
    Contexto<T> f(formula);
    f->setColaborador(pessoas.get());
    f->setRecarregarVariaveis(true);
    return f;
  }
};

TEST_F(ColaboradorEvaluate, ReloadsSalariesHoursFloorAndMinimumWageForTheCurrentEmployee) {
  auto f = contexto("resultado := salariomes");
  auto valores = [&f] {
    QStringList l;
    for (const char* nome :
         {"salariomes", "salariohora", "salariodia", "pisosalarial", "salariominimo", "horasmes"})
      l << f->getVariable(QString::fromLatin1(nome))->value.toString();
    return l.join(u'|');
  };
  // Ana is paid by the hour; Bruno by the month, his group pays by the
  // month's days (31 in March) and his union's floor is 1600.
  f.run();
  EXPECT_EQ(valores(), "2310|10,5|0,35|1412|1412|220");
  pessoas->Next();
  f.run();
  EXPECT_EQ(valores(), "3000|13,64|96,77|1600|1412|220");
  // The minimum wage in force in the competence the formula works in.
  f->setCompetencia(12, 2023);
  pessoas->First();
  f.run();
  EXPECT_EQ(valores(), "2310|10,5|0,35|1320|1320|220");
}

TEST_F(ColaboradorEvaluate, PaymentGroupEventKeysReadTheMappedCodeOrEmptyText) {
  auto f = contexto(
      "resultado := grupopagamento.evento_ferias + \"|\" + grupopagamento.EVENTO_DECIMO + \"|\" + "
      "grupopagamento.evento_pis + \"|\" + grupopagamento.salarioProporcionalDiasMes");
  EXPECT_EQ(f.run().toString(), "0120|||0");
  pessoas->Next();
  EXPECT_EQ(f.run().toString(), "|||1");
  f.ctx->setDebug(true);
  EXPECT_EQ(f.run().toString(), "|||");
}

TEST_F(ColaboradorEvaluate, ValorFichaSumsTheHistoryOfTheListedEventsBetweenTwoCompetences) {
  struct Caso {
    const char* argumentos;
    const char* esperado;
  };
  const Caso casos[] = {
      {R"("0001", 2024, 3, 2024, 4)", "150"},
      {R"(" 0001 ,0002", 2024, 4, 2024, 5)", "82"},
      {R"("0001", 2023, 1, 2024, 2)", "0"},
      {R"("", 2020, 1, 2030, 12)", "0"},
      {R"("0001') or ('1' = '1", 2020, 1, 2030, 12)", "0"},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.argumentos);
    auto f = contexto(QStringLiteral("resultado := valorficha(%1)").arg(QString::fromUtf8(caso.argumentos)));
    EXPECT_EQ(f.run().toString(), QString::fromLatin1(caso.esperado));
  }
  // The payroll context leaves out the process being calculated.
  auto folha = contexto<TFolhaEvaluate>(R"(resultado := valorficha("0001", 2024, 3, 2024, 5))");
  folha->setIdProcesso(11);
  EXPECT_EQ(folha.run().toString(), "125");
}

TEST_F(ColaboradorEvaluate, ValorFixoGeralReadsTheEmployeesFixedEntry) {
  auto f = contexto(R"(resultado := valorfixogeral("0003") + valorfixogeral("0004"))");
  EXPECT_EQ(f.run().toString(), "30");
  pessoas->Next();
  EXPECT_EQ(f.run().toString(), "0");
}

}  // namespace
}  // namespace kelpo::formula

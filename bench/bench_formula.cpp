// A payroll event formula parsed once and evaluated for many employees, as
// a calculation run does: the caller sets the predefined variables before
// each run and reads `resultado`. Reports evaluations per second.
#include "formula/language/Evaluate.h"
#include "formula/language/Lexico.h"
#include "formula/language/Semantico.h"
#include "formula/language/Sintatico.h"

#include <benchmark/benchmark.h>

using namespace kelpo;
using formula::TEvaluate;

namespace {

const char* const kFormula =
    "// horas extras e proporcional aos dias trabalhados\r"
    "valorHora := salario / 220\r"
    "extra := valorHora * 1.5 * horasExtras\r"
    "SE diasTrabalhados < 30\r"
    "  base := salario / 30 * diasTrabalhados\r"
    "SENAO\r"
    "  base := salario\r"
    "FIMSE\r"
    "SE extra > 0 E base > 0\r"
    "  resultado := arredondar(base + extra)\r"
    "SENAO\r"
    "  resultado := arredondar(base)\r"
    "FIMSE\r";

struct Prepared {
  formula::TLexico lexer{QString::fromLatin1(kFormula)};
  TEvaluate evaluator{lexer, formula::ftCurrency};
  formula::TVariable* salario;
  formula::TVariable* horas;
  formula::TVariable* dias;

  Prepared() {
    salario = &evaluator.addVariable(QStringLiteral("salario"), formula::ftCurrency, rtl::Currency());
    horas = &evaluator.addVariable(QStringLiteral("horasExtras"), formula::ftCurrency, rtl::Currency());
    dias = &evaluator.addVariable(QStringLiteral("diasTrabalhados"), formula::ftInteger, 30);
    formula::TSemantico semantic(evaluator);
    formula::TSintatico().parse(lexer, semantic);
  }
};

void BM_EvaluatePayrollFormula(benchmark::State& state) {
  Prepared p;
  int64_t employee = 0;
  for (auto _ : state) {
    ++employee;
    p.salario->value = rtl::Currency::fromRaw(15'000'000 + (employee % 997) * 1'234);
    p.horas->value = rtl::Currency(int(employee % 12));
    p.dias->value = rtl::Variant(int64_t(20 + employee % 11));
    benchmark::DoNotOptimize(p.evaluator.evaluate());
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_EvaluatePayrollFormula);

void BM_ParsePayrollFormula(benchmark::State& state) {
  for (auto _ : state) {
    Prepared p;
    benchmark::DoNotOptimize(&p);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ParsePayrollFormula);

}  // namespace

BENCHMARK_MAIN();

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

// A short expression, the same one in the formula language and in C++ (the
// floor any interpreter is measured against): compare items_per_second.
const char* const kExpression =
    "SE a > 1412\r"
    "  f := 1\r"
    "SENAO\r"
    "  f := 0\r"
    "FIMSE\r"
    "resultado := (a * 0.075 + b * 0.09 - c) * f + 2 * 3\r";

void BM_EvaluateExpression(benchmark::State& state) {
  formula::TLexico lexer{QString::fromLatin1(kExpression)};
  TEvaluate evaluator{lexer, formula::ftCurrency};
  formula::TVariable& a = evaluator.addVariable(QStringLiteral("a"), formula::ftCurrency, rtl::Currency());
  formula::TVariable& b = evaluator.addVariable(QStringLiteral("b"), formula::ftCurrency, rtl::Currency());
  formula::TVariable& c = evaluator.addVariable(QStringLiteral("c"), formula::ftCurrency, rtl::Currency());
  formula::TSemantico semantic(evaluator);
  formula::TSintatico().parse(lexer, semantic);
  int64_t n = 0;
  for (auto _ : state) {
    ++n;
    a.value = rtl::Currency::fromRaw(10'000'000 + (n % 997) * 12'340);
    b.value = rtl::Currency::fromRaw(5'000'000 + (n % 13) * 100);
    c.value = rtl::Currency::fromRaw(120'000 + (n % 7));
    benchmark::DoNotOptimize(evaluator.evaluate());
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_EvaluateExpression);

[[gnu::noinline]] double expressionInCpp(double a, double b, double c) {
  return (a * 0.075 + b * 0.09 - c) * (a > 1412 ? 1 : 0) + 2 * 3;
}

void BM_ExpressionInCpp(benchmark::State& state) {
  int64_t n = 0;
  for (auto _ : state) {
    ++n;
    const double a = 1000.0 + double(n % 997) * 1.234;
    const double b = 500.0 + double(n % 13) * 0.01;
    const double c = 12.0 + double(n % 7) * 0.0001;
    benchmark::DoNotOptimize(expressionInCpp(a, b, c));
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ExpressionInCpp);

}  // namespace

BENCHMARK_MAIN();

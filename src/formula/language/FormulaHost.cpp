#include "formula/language/FormulaHost.h"

namespace kelpo::formula {

namespace {
thread_local IFormulaHost* tCurrentHost = nullptr;
}

IFormulaHost& formulaHost() {
  if (tCurrentHost) return *tCurrentHost;
  thread_local WorkstationFormulaHost fallback;
  return fallback;
}

FormulaHostScope::FormulaHostScope(IFormulaHost& host) : previous_(tCurrentHost) {
  tCurrentHost = &host;
}

FormulaHostScope::~FormulaHostScope() {
  tCurrentHost = previous_;
}

}  // namespace kelpo::formula

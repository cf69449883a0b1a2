// What an interpreter needs from the program around it: the database
// server's clock. Each thread may install its own host; without one the
// workstation host below answers. Messages to the user go through the thread
// context's interaction (core/base/Contexto.h).
#pragma once

#include "platform/rtl/DateTime.h"

namespace kelpo::formula {

class IFormulaHost {
 public:
  virtual ~IFormulaHost() = default;
  virtual rtl::TDateTime serverDateTime() = 0;
};

// Reads the program's clock in place of the server's. A program connected to
// a database installs a host that asks the server.
class WorkstationFormulaHost : public IFormulaHost {
 public:
  rtl::TDateTime serverDateTime() override { return rtl::Now(); }
};

// The current thread's host.
IFormulaHost& formulaHost();

// Installs a host for the current thread while it lives.
class FormulaHostScope {
 public:
  explicit FormulaHostScope(IFormulaHost& host);
  ~FormulaHostScope();
  FormulaHostScope(const FormulaHostScope&) = delete;
  FormulaHostScope& operator=(const FormulaHostScope&) = delete;

 private:
  IFormulaHost* previous_;
};

}  // namespace kelpo::formula

// The registry of functions that report expressions may call: name,
// declaration, category and the code. Filled once at start-up by the report
// framework; read by every render, from any thread.
#pragma once

#include "platform/rtl/Variant.h"

#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace kelpo::report {

struct ScriptFunction {
  QString name;
  QString signature;  // the declaration a designer shows
  QString category;
  int argumentCount = 0;  // -1: any number
  std::function<rtl::Variant(const std::vector<rtl::Variant>&)> call;
};

class ScriptFunctions {
 public:
  // Replaces a function of the same name (case-insensitive).
  static void add(ScriptFunction function);
  static void remove(const QString& name);
  static std::optional<ScriptFunction> find(const QString& name);
  static std::vector<ScriptFunction> all();  // in registration order
};

}  // namespace kelpo::report

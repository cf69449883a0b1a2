#include "platform/report/ScriptFunctions.h"

#include "platform/rtl/StrUtils.h"

#include <algorithm>
#include <mutex>
#include <shared_mutex>

namespace kelpo::report {

namespace {

struct Registry {
  std::shared_mutex mutex;
  std::vector<ScriptFunction> functions;
};

Registry& registry() {
  static Registry r;
  return r;
}

auto findIn(std::vector<ScriptFunction>& functions, const QString& name) {
  return std::find_if(functions.begin(), functions.end(),
                      [&](const ScriptFunction& f) { return rtl::SameText(f.name, name); });
}

}  // namespace

void ScriptFunctions::add(ScriptFunction function) {
  auto& r = registry();
  std::unique_lock lock(r.mutex);
  auto it = findIn(r.functions, function.name);
  if (it != r.functions.end())
    *it = std::move(function);
  else
    r.functions.push_back(std::move(function));
}

void ScriptFunctions::remove(const QString& name) {
  auto& r = registry();
  std::unique_lock lock(r.mutex);
  auto it = findIn(r.functions, name);
  if (it != r.functions.end()) r.functions.erase(it);
}

std::optional<ScriptFunction> ScriptFunctions::find(const QString& name) {
  auto& r = registry();
  std::shared_lock lock(r.mutex);
  auto it = findIn(r.functions, name);
  if (it == r.functions.end()) return std::nullopt;
  return *it;
}

std::vector<ScriptFunction> ScriptFunctions::all() {
  auto& r = registry();
  std::shared_lock lock(r.mutex);
  return r.functions;
}

}  // namespace kelpo::report

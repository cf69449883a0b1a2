// One-value boxes that list entries carry for an id or an amount.
#pragma once

#include "platform/rtl/Currency.h"

#include <QString>
#include <cstdint>

namespace kelpo::core {

struct TIntegerWrapper {
  explicit TIntegerWrapper(int32_t v) : value(v) {}
  int32_t value;
};

struct TCurrencyWrapper {
  explicit TCurrencyWrapper(rtl::Currency v) : value(v) {}
  rtl::Currency value;
};

struct TStringWrapper {
  explicit TStringWrapper(QString v) : value(std::move(v)) {}
  QString value;
};

}  // namespace kelpo::core

#include "platform/db/Params.h"

namespace kelpo::db {

Params::Params(std::initializer_list<std::pair<QString, rtl::Variant>> named) {
  for (const auto& [name, value] : named) set(name, value);
}

Params::Item& Params::slotFor(const QString& name) {
  int i = name.isEmpty() ? -1 : indexOf(name);
  if (i >= 0) return items_[size_t(i)];
  items_.push_back(Item{name, {}, nullptr});
  return items_.back();
}

Params& Params::set(const QString& name, rtl::Variant value) {
  Item& item = slotFor(name);
  item.value = std::move(value);
  item.array.reset();
  return *this;
}

Params& Params::add(rtl::Variant value) {
  items_.push_back(Item{QString(), std::move(value), nullptr});
  return *this;
}

Params& Params::setArray(const QString& name, std::vector<rtl::Variant> values) {
  Item& item = slotFor(name);
  item.value = rtl::Variant();
  item.array = std::make_shared<const std::vector<rtl::Variant>>(std::move(values));
  return *this;
}

Params& Params::addArray(std::vector<rtl::Variant> values) {
  items_.push_back(Item{QString(), {}, std::make_shared<const std::vector<rtl::Variant>>(std::move(values))});
  return *this;
}

int Params::indexOf(const QString& name) const {
  for (size_t i = 0; i < items_.size(); ++i) {
    if (!items_[i].name.isEmpty() && items_[i].name.compare(name, Qt::CaseInsensitive) == 0) return int(i);
  }
  return -1;
}

bool Params::contains(const QString& name) const {
  return indexOf(name) >= 0;
}

const rtl::Variant* Params::find(const QString& name) const {
  int i = indexOf(name);
  if (i < 0 || items_[size_t(i)].array) return nullptr;
  return &items_[size_t(i)].value;
}

const std::vector<rtl::Variant>& Params::arrayAt(int i) const {
  static const std::vector<rtl::Variant> kEmpty;
  const auto& array = items_[size_t(i)].array;
  return array ? *array : kEmpty;
}

}  // namespace kelpo::db

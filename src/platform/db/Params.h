// Values for the :name markers of a statement. A marker is bound to the
// value of its name (case-insensitive), so a name repeated in the text takes
// the same value at every occurrence. Values added without a name bind, in
// order, to the markers that no name matched; values beyond the markers are
// ignored. A list of values can stand for one marker (`= any(:ids)`); it is
// sent as an array.
#pragma once

#include "platform/rtl/Variant.h"

#include <QString>
#include <memory>
#include <vector>

namespace kelpo::db {

class Params {
 public:
  Params() = default;
  Params(std::initializer_list<std::pair<QString, rtl::Variant>> named);

  Params& set(const QString& name, rtl::Variant value);  // replaces a value of the same name
  Params& add(rtl::Variant value);                       // next positional value
  Params& setArray(const QString& name, std::vector<rtl::Variant> values);
  Params& addArray(std::vector<rtl::Variant> values);

  bool contains(const QString& name) const;
  const rtl::Variant* find(const QString& name) const;  // null when absent or an array
  int indexOf(const QString& name) const;               // -1 when absent
  int size() const { return int(items_.size()); }
  const QString& nameAt(int i) const { return items_[size_t(i)].name; }
  const rtl::Variant& valueAt(int i) const { return items_[size_t(i)].value; }  // null for an array
  bool isArrayAt(int i) const { return items_[size_t(i)].array != nullptr; }
  const std::vector<rtl::Variant>& arrayAt(int i) const;  // empty for a single value

 private:
  struct Item {
    QString name;
    rtl::Variant value;
    std::shared_ptr<const std::vector<rtl::Variant>> array;  // shared: Params copy cheaply
  };
  Item& slotFor(const QString& name);
  std::vector<Item> items_;
};

}  // namespace kelpo::db

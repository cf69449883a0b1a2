// Storage shared by the sorted maps from a text key to a value: items kept
// in ascending byte order of their keys, each key once, found by binary
// search; the capacity grows by a fixed step when full.
#pragma once

#include "platform/rtl/Exception.h"
#include "platform/rtl/StrUtils.h"

#include <QString>
#include <QStringView>
#include <vector>

namespace kelpo::core::detail {

template <typename Item>
class SortedStrMap {
 public:
  SortedStrMap(int capacity, int grow) : grow_(grow > 0 ? grow : 1) { setCapacity(capacity); }

  int count() const { return int(items_.size()); }
  int capacity() const { return capacity_; }
  void setCapacity(int capacity) {
    capacity_ = std::max(capacity, count());
    items_.reserve(size_t(capacity_));
  }

  bool find(QStringView key, int& idx) const {
    int low = 0, high = count() - 1;
    bool found = false;
    while (high >= low) {
      const int mid = (low + high) / 2;
      const int cmp = rtl::CompareStr(items_[size_t(mid)].str, key);
      if (cmp < 0) {
        low = mid + 1;
      } else {
        high = mid - 1;
        if (cmp == 0) {
          low = mid;
          found = true;
        }
      }
    }
    idx = low;
    return found;
  }

  // Returns the index of the key; `merge` runs on an existing item and
  // returns false to refuse the key.
  template <typename Merge>
  int add(const Item& item, Merge merge) {
    if (count() >= capacity_) setCapacity(capacity_ + grow_);
    int idx = 0;
    if (find(item.str, idx)) {
      merge(items_[size_t(idx)]);
      return idx;
    }
    items_.insert(items_.begin() + idx, item);
    return idx;
  }

  bool remove(int idx) {
    if (idx < 0 || idx >= count()) return false;
    items_.erase(items_.begin() + idx);
    return true;
  }

  const Item& itemOf(int idx) const {
    if (idx < 0 || idx >= count())
      throw rtl::Exception(QStringLiteral("Item '%1' não contido na lista").arg(idx));
    return items_[size_t(idx)];
  }
  Item& at(int idx) { return items_[size_t(idx)]; }

  void clear() {
    items_.clear();
    items_.shrink_to_fit();
    capacity_ = 0;
    setCapacity(5);
  }

 private:
  std::vector<Item> items_;
  int capacity_ = 0;
  int grow_;
};

}  // namespace kelpo::core::detail

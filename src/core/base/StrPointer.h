// A sorted map from a text key to a pointer; a key may be added once.
#pragma once

#include "core/base/SortedStrMap.h"

namespace kelpo::core {

struct TStringPointerItem {
  QString str;
  void* ptr = nullptr;
};

class TStringPointerList {
 public:
  TStringPointerList(int capacity = 10, int grow = 10) : list_(capacity, grow) {}

  // Raises "Item '<key>' existente na lista" for a key already present.
  int add(const QString& str, void* ptr);
  bool find(QStringView str, int& idx) const { return list_.find(str, idx); }
  int indexOf(QStringView str) const;
  bool exists(QStringView str) const { return indexOf(str) >= 0; }
  bool remove(int idx) { return list_.remove(idx); }
  bool remove(QStringView str) { return list_.remove(indexOf(str)); }
  TStringPointerItem itemOf(int idx) const { return list_.itemOf(idx); }
  void clear() { list_.clear(); }
  int Count() const { return list_.count(); }
  int Capacity() const { return list_.capacity(); }

 private:
  detail::SortedStrMap<TStringPointerItem> list_;
};

}  // namespace kelpo::core

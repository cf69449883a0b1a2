// Sorted maps from a text key to a number. Adding a key already present adds
// the new value to the stored one, which the payroll and report code uses to
// total by key.
#pragma once

#include "core/base/SortedStrMap.h"
#include "platform/rtl/Currency.h"

#include <cstdint>

namespace kelpo::core {

class TStrList {
 public:
  virtual ~TStrList() = default;
  virtual void setCapacity(int capacity) = 0;
  virtual bool find(QStringView str, int& idx) const = 0;
  virtual void clear() = 0;
  virtual bool remove(int idx) = 0;

  int indexOf(QStringView str) const {
    int idx = 0;
    return find(str, idx) ? idx : -1;
  }
  bool exists(QStringView str) const { return indexOf(str) >= 0; }
  bool remove(QStringView str) { return remove(indexOf(str)); }
  virtual int Count() const = 0;
  virtual int Capacity() const = 0;
};

template <typename Item>
class TStrListOf : public TStrList {
 public:
  TStrListOf(int capacity, int grow) : list_(capacity, grow) {}
  void setCapacity(int capacity) override { list_.setCapacity(capacity); }
  bool find(QStringView str, int& idx) const override { return list_.find(str, idx); }
  void clear() override { list_.clear(); }
  bool remove(int idx) override { return list_.remove(idx); }
  using TStrList::remove;
  int Count() const override { return list_.count(); }
  int Capacity() const override { return list_.capacity(); }
  // Raises "Item '<idx>' não contido na lista" out of range.
  Item itemOf(int idx) const { return list_.itemOf(idx); }

 protected:
  detail::SortedStrMap<Item> list_;
};

struct TStringIntegerItem {
  QString str;
  int32_t value = 0;
};

class TStringIntegerList : public TStrListOf<TStringIntegerItem> {
 public:
  TStringIntegerList(int capacity = 10, int grow = 10) : TStrListOf(capacity, grow) {}
  int add(const QString& str, int32_t value) {
    return list_.add({str, value}, [value](TStringIntegerItem& item) { item.value += value; });
  }
};

struct TStringCurrencyItem {
  QString str;
  rtl::Currency value;
};

class TStringCurrencyList : public TStrListOf<TStringCurrencyItem> {
 public:
  TStringCurrencyList(int capacity = 10, int grow = 10) : TStrListOf(capacity, grow) {}
  int add(const QString& str, rtl::Currency curr) {
    return list_.add({str, curr}, [curr](TStringCurrencyItem& item) { item.value += curr; });
  }
};

}  // namespace kelpo::core

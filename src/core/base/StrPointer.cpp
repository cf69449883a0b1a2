#include "core/base/StrPointer.h"

namespace kelpo::core {

int TStringPointerList::add(const QString& str, void* ptr) {
  int idx = 0;
  if (list_.find(str, idx)) throw rtl::Exception(QStringLiteral("Item '%1' existente na lista").arg(str));
  return list_.add({str, ptr}, [](TStringPointerItem&) {});
}

int TStringPointerList::indexOf(QStringView str) const {
  int idx = 0;
  return list_.find(str, idx) ? idx : -1;
}

}  // namespace kelpo::core

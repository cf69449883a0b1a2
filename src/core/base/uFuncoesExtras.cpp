#include "core/base/uFuncoesExtras.h"

#include "platform/rtl/FloatFormat.h"

namespace kelpo::core {

void freeListItems(rtl::TStringList* lista) {
  if (!lista) return;
  for (int i = 0; i < lista->Count(); ++i) {
    try {
      lista->SetObject(i, {});
    } catch (...) {  // one bad entry must not keep the others alive
    }
  }
  lista->Clear();
}

QStringList ArrayOfConstToArrayOfString(const std::vector<TVarRec>& values) {
  QStringList out;
  for (const TVarRec& v : values) {
    out << std::visit(
        [](const auto& x) -> QString {
          using T = std::decay_t<decltype(x)>;
          if constexpr (std::is_same_v<T, int32_t> || std::is_same_v<T, int64_t>)
            return QString::number(x);
          else if constexpr (std::is_same_v<T, bool>)
            return x ? QStringLiteral("1") : QStringLiteral("0");
          else if constexpr (std::is_same_v<T, double>)
            return rtl::FloatToStr(x);
          else if constexpr (std::is_same_v<T, rtl::Currency>)
            return rtl::CurrToStr(x);
          else if constexpr (std::is_same_v<T, QChar>)
            return QString(x);
          else if constexpr (std::is_same_v<T, QString>)
            return x;
          else
            return QString();
        },
        v);
  }
  return out;
}

}  // namespace kelpo::core

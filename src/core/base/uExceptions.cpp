#include "core/base/uExceptions.h"

namespace kelpo::core {

QString exceptionMessage(const std::exception& error) {
  if (const auto* e = dynamic_cast<const rtl::Exception*>(&error)) return e->Message();
  return QString::fromUtf8(error.what());
}

EBaseException::EBaseException(const QString& msg, const std::exception* error) : Exception(msg) {
  if (error) fOriginalMessage = exceptionMessage(*error);
}

}  // namespace kelpo::core

// Raised when the time processing of a period (or of a person in it) is
// already running elsewhere.
#pragma once

#include "core/base/uExceptions.h"
#include "platform/rtl/DateTime.h"

namespace kelpo::core {

class TExceptionProcessoPonto : public EKelpoException {
 public:
  TExceptionProcessoPonto(const QString& usuario, rtl::TDateTime dataHora, const QString& maquina);
  const QString& usuario() const { return usuario_; }
  const QString& maquina() const { return maquina_; }

 private:
  QString usuario_;
  QString maquina_;
};

}  // namespace kelpo::core

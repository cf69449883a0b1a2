// Failures of the report engine.
#pragma once

#include "platform/rtl/Exception.h"

namespace kelpo::report {

class EReportError : public rtl::Exception {
 public:
  using Exception::Exception;
};

// The master pipeline has no rows and the caller asked to be told so.
class EReportNoData : public EReportError {
 public:
  EReportNoData() : EReportError(QStringLiteral("Não há dados a serem visualizados!")) {}
};

}  // namespace kelpo::report

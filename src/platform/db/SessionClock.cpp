#include "platform/db/SessionClock.h"

#include "platform/db/Connection.h"
#include "platform/rtl/DateTime.h"

namespace kelpo::db {

QString sessionClockValue() {
  if (!rtl::IsClockInjected()) return {};
  return rtl::ToQDateTime(rtl::Now()).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
}

void applyClock(Connection& connection) {
  connection.Query(QStringLiteral("select set_config('kelpo.agora', coalesce(:agora, ''), false)"),
                   {{QStringLiteral("agora"), sessionClockValue()}});
}

}  // namespace kelpo::db

// "Today" on both sides: the stored code reads the date and time from kelpo_agora() and
// kelpo_hoje() instead of localtimestamp and current_date. They answer the session setting
// kelpo.agora when it holds a value, and the server's clock otherwise. A session takes the
// program's clock when it opens; a test that injects a clock afterwards applies it to the
// sessions it uses, so program and database move to the same date together.
#pragma once

#include <QString>

namespace kelpo::db {

class Connection;

// The setting's value: the injected clock's now ("yyyy-MM-dd hh:mm:ss"), empty with the system clock.
QString sessionClockValue();
void applyClock(Connection& connection);

}  // namespace kelpo::db

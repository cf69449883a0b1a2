// What a Query needs to know about the text of its SELECT.
#pragma once

#include <QString>

namespace kelpo::db {

struct SelectText {
  int fromPosition = -1;  // offset of the outermost FROM keyword, -1 when none
  QString table;          // the one table read, quoted; empty for joins, groups, unions, ...
};

SelectText analyseSelect(const QString& sql);

}  // namespace kelpo::db

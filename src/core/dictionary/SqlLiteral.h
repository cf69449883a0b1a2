// The one literal-escaping function. DDL cannot bind values: comment texts,
// defaults and job actions become quoted literals here. A statement that
// takes values binds them instead (core/db/FragmentoSql.h).
#pragma once

#include <QString>

namespace kelpo::core {

// 'text' with inner quotes doubled (standard_conforming_strings is on).
QString sqlLiteral(const QString& text);
// A dollar-quoted body whose tag does not occur in the text.
QString dollarQuoted(const QString& text);

}  // namespace kelpo::core

// Calls of stored routines (functions and procedures of the package schemas) with named
// arguments. The routine and every argument name are checked against the installed routine
// before the call; each value is cast to the type the routine declares, so an array of composite
// values travels as one parameter. OUT and INOUT values are read back by name after the call.
#pragma once

#include "platform/db/Connection.h"

#include <QString>
#include <vector>

namespace kelpo::db {

class RoutineCall {
 public:
  enum class Mode { In, Out, InOut };

  // "schema.routine" or "routine" (found in the search path); names are lower-cased, as the
  // structure creates them.
  RoutineCall(Connection& connection, const QString& routine);

  RoutineCall& in(const QString& name, const rtl::Variant& value);
  RoutineCall& inOut(const QString& name, const rtl::Variant& value);
  RoutineCall& out(const QString& name);
  // An array of composite values, one row of field values per element, as one argument.
  RoutineCall& inComposites(const QString& name, const std::vector<Row>& rows);

  // EDatabaseError (Usage) naming the routine or the argument that is not installed as given.
  void execute();
  const rtl::Variant& value(const QString& name) const;  // an OUT or INOUT value after execute

 private:
  struct Argument {
    QString name;
    Mode mode;
    rtl::Variant value;
    QByteArray literal;  // composite arrays, already in the server's text form
    bool composite = false;
    rtl::Variant result;
  };
  RoutineCall& add(const QString& name, Mode mode, const rtl::Variant& value);

  Connection& connection_;
  QString schema_;
  QString name_;
  std::vector<Argument> arguments_;
};

// The text form of an array of composite values: {"(1,abc)","(2,\"x, y\")"}; empty text is null.
QByteArray compositeArrayLiteral(const std::vector<Row>& rows);

}  // namespace kelpo::db

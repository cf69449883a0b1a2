// Runs one SQL command with optional positional values on the connection of
// the current work.
#pragma once

#include "platform/rtl/TypeCodes.h"
#include "platform/rtl/Variant.h"

#include <QString>
#include <vector>

namespace kelpo::core {

void SQL(const QString& instrucao);
// Values bind to the :name markers in order of appearance; extra values are ignored.
void SQL(const QString& instrucao, const std::vector<rtl::Variant>& parametros);
void SQL(const QString& instrucao, const rtl::Variant& parametro);

// Data-access field type of a variant type code (rtl::fieldTypeOf).
rtl::TFieldType varTypeToDataType(rtl::TVarType varType);

}  // namespace kelpo::core

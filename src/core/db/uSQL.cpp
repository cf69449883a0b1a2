#include "core/db/uSQL.h"

#include "core/db/uConnection.h"
#include "platform/db/Connection.h"

namespace kelpo::core {

void SQL(const QString& instrucao) {
  getConnection().Execute(instrucao, db::Params());
}

void SQL(const QString& instrucao, const std::vector<rtl::Variant>& parametros) {
  db::Params params;
  for (const rtl::Variant& v : parametros) params.add(v);
  getConnection().Execute(instrucao, params);
}

void SQL(const QString& instrucao, const rtl::Variant& parametro) {
  SQL(instrucao, std::vector<rtl::Variant>{parametro});
}

rtl::TFieldType varTypeToDataType(rtl::TVarType varType) {
  return rtl::fieldTypeOf(varType);
}

}  // namespace kelpo::core

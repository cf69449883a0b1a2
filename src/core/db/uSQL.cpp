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

int varTypeToDataType(int varType) {
  switch (varType) {
    case 2:
    case 3:
    case 4:
    case 16:
    case 17:
    case 18:
    case 19:
    case 20:
    case 21:
      return 3;
    case 5:
    case 6:
      return 7;
    case 7:
      return 11;
    case 8:
    case 72:
    case 74:
    case 256:
    case 257:
    case 258:
      return 1;
    default:
      return 0;
  }
}

}  // namespace kelpo::core

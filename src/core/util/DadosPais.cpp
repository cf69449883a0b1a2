#include "core/util/DadosPais.h"

#include "core/db/uConnection.h"
#include "platform/db/Connection.h"

namespace kelpo::core {

void TDadosPais::Clear() {
  LoadPais(0, {}, {});
}

void TDadosPais::LoadPais(int id, const QString& codigo, const QString& nome) {
  fId = id;
  fCodigo = codigo;
  fNome = nome;
  fIsBrasil = codigo == QLatin1String("105");
}

void TDadosPais::LoadPais(int id) {
  const db::ResultSet r =
      getConnection().Query(QStringLiteral("select cod_esocial, nome from tabela_paises where id = :pId"),
                            db::Params{{QStringLiteral("pId"), id}});
  if (r.rows.empty())
    LoadPais(id, {}, {});
  else
    LoadPais(id, r.rows[0][0].toString().trimmed(), r.rows[0][1].toString().trimmed());
}

}  // namespace kelpo::core

#include "core/schema/packages/PackageCollection.h"

#include "core/base/Ganchos.h"
#include "core/db/uConnection.h"
#include "core/dictionary/Database.h"
#include "platform/db/Connection.h"

namespace kelpo::core {

bool integracaoVOZAtiva() {
  try {
    db::Connection& c = getConnection();
    // A failed read must not spoil the caller's transaction.
    db::Savepoint sp(c);
    bool ativa = false;
    if (c.Query(QStringLiteral("select to_regclass('configuracao_voz') is not null"))
            .rows.at(0)
            .at(0)
            .toBool()) {
      const db::ResultSet r = c.Query(
          QStringLiteral("select coalesce(trim(v.ativo) = '1', false) from configuracao_voz v limit 1"));
      ativa = !r.rows.empty() && r.rows.at(0).at(0).toBool();
    }
    sp.release();
    return ativa;
  } catch (...) {
    return false;
  }
}

void registrarPacotes() {
  TPackageGetters g;
  g.calculo = &TPackageCollection::GetPackageCalculo;
  g.voz = &TPackageCollection::GetPackageVOZ;
  g.ponto = &TPackageCollection::GetPackagePonto;
  g.brenn = &TPackageCollection::GetPackageBrenn;
  g.esocial = &TPackageCollection::GetPackageESocial;
  g.util = &TPackageCollection::getPackageUtil;
  ganchos().instalar(std::move(g));
  ganchos().instalar(TIntegracaoVOZ{&integracaoVOZAtiva});
}

}  // namespace kelpo::core

#include "core/util/uRegimeEmpresa.h"

#include "core/base/Ganchos.h"
#include "platform/db/Connection.h"

namespace kelpo::core {

TRegimeEmpresa::TRegimeEmpresa(db::Connection& conexao) {
  ChecarRegimeEmpresa(conexao);
}

void TRegimeEmpresa::ChecarRegimeEmpresa(db::Connection& conexao) {
  try {
    std::optional<db::Savepoint> sp;
    if (conexao.InTransaction()) sp.emplace(conexao);
    const db::ResultSet r = conexao.Query(
        QStringLiteral("select c.regimeEmpresa, (select count(*) from hierarquias h "
                       "where h.codNaturezaJuridica in ('2038', '2054')) as mista from configuracoes c"));
    if (sp) sp->release();
    const QString regime = r.rows.empty() ? QString() : r.rows.front()[0].toString();
    const int64_t mista = r.rows.empty() ? 0 : r.rows.front()[1].toInt64();
    if (regime == u"P")
      regime_ = rePublica;
    else
      regime_ = mista >= 1 ? reMista : rePrivada;
  } catch (const std::exception&) {
    regime_ = rePrivada;
  }
}

QString TRegimeEmpresa::getDescPublica() const {
  if (regime_ == rePublica) return QStringLiteral(" - Regime empresa pública");
  if (regime_ == reMista) return QStringLiteral(" - Regime empresa mista");
  return {};
}

std::shared_ptr<TRegimeEmpresa> getRegimeEmpresa(db::Connection& conexao) {
  const auto gancho = ganchos().obter<TGanchoRegimeEmpresa>();
  if (gancho && gancho->regime) return gancho->regime;
  return std::make_shared<TRegimeEmpresa>(conexao);
}

}  // namespace kelpo::core

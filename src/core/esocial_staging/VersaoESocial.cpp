#include "core/esocial_staging/VersaoESocial.h"

namespace kelpo::core::esocial {

namespace {

// The ids of the versions that count as active.
constexpr const char* kAtivas =
    "with ativa as (select id from esocial_versao where trim(cast(ativo as varchar)) = '1'), "
    "ativas as (select id from ativa "
    "union select t.id_esocial_versao from esocial_versao_tabelas t "
    "join esocial_versao_tabelas o on lower(o.nometabela) = lower(t.nometabela) "
    "join ativa a on a.id = o.id_esocial_versao) ";

bool existe(db::Connection& conexao, const QString& condicao, const QString& valor) {
  const db::ResultSet r =
      conexao.Query(QString::fromLatin1(kAtivas) + QStringLiteral("select case when exists (") + condicao +
                        QStringLiteral(") then 1 else 0 end"),
                    db::Params{{QStringLiteral("valor"), valor}});
  return !r.rows.empty() && r.rows.front().front().toInt64() > 0;
}

}  // namespace

QString normalizarVersao(const QString& versao) {
  return versao.trimmed().toLower().replace('_', '.');
}

bool versaoAtiva(db::Connection& conexao, const QString& versao) {
  return existe(conexao,
                QStringLiteral("select 1 from esocial_versao v join ativas a on a.id = v.id "
                               "where replace(lower(trim(v.versao)), '_', '.') = :valor"),
                normalizarVersao(versao));
}

bool tabelaDeVersaoAtiva(db::Connection& conexao, const QString& tabela) {
  return existe(conexao,
                QStringLiteral("select 1 from esocial_versao_tabelas t join ativas a on a.id = "
                               "t.id_esocial_versao where lower(t.nometabela) = :valor"),
                tabela.trimmed().toLower());
}

}  // namespace kelpo::core::esocial

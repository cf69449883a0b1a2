#include "ui/reports/ArquivoRelatorio.h"

#include "core/db/uConnection.h"
#include "platform/db/Connection.h"

namespace kelpo::ui::reports {

QString nomeArquivamentoProposto(const QString& nomeRelatorio, const QDate& dia) {
  return nomeRelatorio + QStringLiteral(" - ") + dia.toString(QStringLiteral("dd-MM-yyyy"));
}

bool existeArquivoComNome(int idRelatorio, const QString& nome, int idProprio) {
  return !core::getConnection()
              .Query(QStringLiteral("select 1 from relatorios_salvos where id <> :P0 and idRelatorio = :P1 "
                                    "and lower(nome) = lower(:P2) limit 1"),
                     {{QStringLiteral("P0"), idProprio},
                      {QStringLiteral("P1"), idRelatorio},
                      {QStringLiteral("P2"), nome.trimmed()}})
              .rows.empty();
}

int arquivarExecucao(int idRelatorio, int idUsuario, const QString& nome, const QString& restricao,
                     const report::RenderedDocument& documento) {
  return int(
      core::getConnection()
          .Query(QStringLiteral("insert into relatorios_salvos (idRelatorio, idUsuario, nome, relatorio, "
                                "restricao) values (:rel, :usu, :nome, :arquivo, :restricao) returning id"),
                 {{QStringLiteral("rel"), idRelatorio},
                  {QStringLiteral("usu"), idUsuario},
                  {QStringLiteral("nome"), nome},
                  {QStringLiteral("arquivo"), documento.toArchive()},
                  {QStringLiteral("restricao"), restricao}})
          .rows.front()[0]
          .toInt64());
}

QString nomeGrupoUsuario(int idGrupo) {
  const db::ResultSet r = core::getConnection().Query(
      QStringLiteral("select nome from grupos_usuario where id = :id"), {{QStringLiteral("id"), idGrupo}});
  return r.rows.empty() ? QString() : r.rows.front()[0].toString();
}

}  // namespace kelpo::ui::reports

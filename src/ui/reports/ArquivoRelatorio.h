// Archived runs of a report (relatorios_salvos): the rendered pages kept
// under a name and a visibility restriction, reprinted without recomputing.
#pragma once

#include "platform/report/RenderedDocument.h"

#include <QDate>
#include <QString>

namespace kelpo::ui::reports {

// "1" only the archiving user, "2" the user and the user's group, "3" everyone.
inline const QStringList& RESTRICOES_ARQUIVO() {
  static const QStringList r{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")};
  return r;
}

// The name proposed for a run of `nomeRelatorio` archived on `dia`.
QString nomeArquivamentoProposto(const QString& nomeRelatorio, const QDate& dia);

// Whether another archived run (not `idProprio`) of the template
// `idRelatorio` has `nome`, ignoring case and surrounding blanks.
bool existeArquivoComNome(int idRelatorio, const QString& nome, int idProprio);

// Keeps the run under the logged user; the new row's id.
int arquivarExecucao(int idRelatorio, int idUsuario, const QString& nome, const QString& restricao,
                     const report::RenderedDocument& documento);

// The name of the user group `idGrupo`; empty when there is none.
QString nomeGrupoUsuario(int idGrupo);

}  // namespace kelpo::ui::reports

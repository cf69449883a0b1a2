#include "core/base/uVersao.h"
#include "core/base/uBrennExceptions.h"

#include "core/base/uControleVersao.h"
#include "core/base/uExceptions.h"
#include "platform/db/Connection.h"

#include <tuple>

namespace kelpo::core {

QString TVersion::getDescricaoVersao() const {
  return QStringLiteral("%1.%2.%3").arg(fMaiorVersao).arg(fMenorVersao).arg(fRelease) +
         sufixoBuild(fBuild, false);
}

QString TVersion::ToString() const {
  return QStringLiteral("%1.%2.%3.%4").arg(fMaiorVersao).arg(fMenorVersao).arg(fRelease).arg(fBuild);
}

bool TVersion::isIgual(const TVersion* versao) const {
  return versao && ToString() == versao->ToString();
}

bool TVersion::isMaior(const TVersion* v) const {
  if (!v) return false;
  return std::tie(fMaiorVersao, fMenorVersao, fRelease, fBuild) >
         std::tie(v->fMaiorVersao, v->fMenorVersao, v->fRelease, v->fBuild);
}

bool TVersion::isMenor(const TVersion* v) const {
  if (!v) return false;
  return std::tie(fMaiorVersao, fMenorVersao, fRelease, fBuild) <
         std::tie(v->fMaiorVersao, v->fMenorVersao, v->fRelease, v->fBuild);
}

TDBVersion::TDBVersion(db::Connection& conexao) {
  getDBVersion(conexao);
}

void TDBVersion::getDBVersion(db::Connection& conexao) {
  try {
    const db::ResultSet r = conexao.Query(QStringLiteral("select versao from bancodados"));
    if (r.rows.empty()) return;
    const TRecVersao v = getVersao(getVersionOnlyNumber(r.rows.front()[0].toString()));
    fMaiorVersao = v.versao;
    fMenorVersao = v.release;
    fRelease = v.patch;
    fBuild = v.build;
  } catch (const std::exception& e) {
    throw EGeneralException(QStringLiteral("Falha ao recuperar a versão atualizada do banco de dados"), &e);
  }
}

}  // namespace kelpo::core

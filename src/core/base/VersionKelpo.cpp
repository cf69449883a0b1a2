#include "core/base/VersionKelpo.h"

#include "core/base/uControleVersao.h"

#include <version.h>
#include <QCoreApplication>
#include <QFileInfo>

namespace kelpo::core::versionkelpo {

TVersion::TVersion(const QString& fileName) : fileName(fileName) {
  const bool programa =
      fileName.isEmpty() || (QCoreApplication::instance() &&
                             QFileInfo(fileName) == QFileInfo(QCoreApplication::applicationFilePath()));
  if (programa) {
    maiorVersao = kelpo::version::kMajor;
    menorVersao = kelpo::version::kMinor;
    releaseVersao = kelpo::version::kRelease;
    buildVersao = kelpo::version::kBuild + 1000;  // the build number of a "Build n" version
  }
  versionApplication = QStringLiteral("%1.%2.%3").arg(maiorVersao).arg(menorVersao).arg(releaseVersao);
}

QString TVersion::getVersaoAplicacao() const {
  return versionApplication + sufixoBuild(buildVersao, true);
}

QString TVersion::getVersaoOnlyNumber() const {
  return versionApplication + u'.' + QString::number(buildVersao);
}

}  // namespace kelpo::core::versionkelpo

// The version of a program file. The running program's version comes from
// the header the build generates; other files carry none here (all zeros).
#pragma once

#include <QString>

namespace kelpo::core::versionkelpo {

class TVersion {
 public:
  explicit TVersion(const QString& fileName = {});

  QString fileName;
  QString versionApplication;  // "major.minor.release"
  int maiorVersao = 0;
  int menorVersao = 0;
  int releaseVersao = 0;
  int buildVersao = 0;

  // With the build kind; builds from 3000 up also show as " RC n".
  QString getVersaoAplicacao() const;
  QString getVersaoOnlyNumber() const;  // versionApplication + "." + build
};

}  // namespace kelpo::core::versionkelpo

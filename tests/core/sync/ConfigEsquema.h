// A Config.ini of its own, naming the test cluster and a scratch schema as
// the program's database, for tests of the program's start.
#pragma once

#include "support/TestDatabase.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace kelpo::test {

// Writes the file in a temporary folder and points KELPO_CONFIG at it while
// the object lives.
class ConfigEsquema {
 public:
  explicit ConfigEsquema(const ScratchSchema& schema);
  ~ConfigEsquema();
  ConfigEsquema(const ConfigEsquema&) = delete;
  ConfigEsquema& operator=(const ConfigEsquema&) = delete;

  QString arquivo() const { return pasta_.filePath(QStringLiteral("Config.ini")); }
  // A path inside the temporary folder.
  QString caminho(const QString& nome) const { return pasta_.filePath(nome); }

 private:
  QTemporaryDir pasta_;
  QByteArray anterior_;
  bool havia_;
};

}  // namespace kelpo::test

#include "platform/app/StartupConfig.h"

#include "platform/rtl/IniFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace kelpo::app {

QString configFilePath() {
  const QString fromEnvironment = qEnvironmentVariable("KELPO_CONFIG");
  if (!fromEnvironment.isEmpty()) return fromEnvironment;
  const QString besideProgram =
      QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Config.ini"));
  if (QFileInfo::exists(besideProgram)) return besideProgram;
  return QDir::current().filePath(QStringLiteral("Config.ini"));
}

QString installationSetting(const char* environmentVariable, QStringView section, QStringView key,
                            const std::function<bool(const QString&)>& accepts) {
  auto usable = [&accepts](const QString& v) { return !v.isEmpty() && (!accepts || accepts(v)); };
  const QString fromEnvironment = qEnvironmentVariable(environmentVariable);
  if (usable(fromEnvironment)) return fromEnvironment;
  const QString file = configFilePath();
  if (!QFileInfo::exists(file)) return {};
  const QString fromFile = rtl::TIniFile(file).ReadString(section, key);
  return usable(fromFile) ? fromFile : QString();
}

QString dataFolder() {
  QString folder = installationSetting("KELPO_PASTA_DADOS", u"PROGRAMA", u"PastaDados");
  if (folder.isEmpty()) folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
  QDir().mkpath(folder);
  return folder;
}

}  // namespace kelpo::app

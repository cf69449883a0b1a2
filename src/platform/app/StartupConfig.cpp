#include "platform/app/StartupConfig.h"

#include "platform/rtl/IniFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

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

std::optional<db::ConnectionParams> connectionFromConfig(const QString& file, const QString& section) {
  if (!QFileInfo::exists(file)) return std::nullopt;
  const rtl::TIniFile ini(file);
  const QString name =
      section.isEmpty() ? ini.ReadString(QStringLiteral("DATABASE"), QStringLiteral("ultimobanco")) : section;
  if (name.isEmpty() || !ini.SectionExists(name)) return std::nullopt;

  db::ConnectionParams p;
  p.host = ini.ReadString(name, QStringLiteral("servidor"));
  p.port = ini.ReadInteger(name, QStringLiteral("porta"), 0);
  p.database = ini.ReadString(name, QStringLiteral("database"));
  p.schema = ini.ReadString(name, QStringLiteral("schema"));
  p.user = ini.ReadString(name, QStringLiteral("usuario"));
  // `senha` is kept enciphered; reading it back belongs to the connection
  // settings, so only sections without a password (the embedded database,
  // which trusts its local socket) open here.
  p.programName = QCoreApplication::applicationName();
  return p;
}

}  // namespace kelpo::app

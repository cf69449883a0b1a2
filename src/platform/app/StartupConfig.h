// Where each deliverable finds its Config.ini and its installation settings:
// $KELPO_CONFIG, else Config.ini beside the executable, else in the current
// folder.
#pragma once

#include <QString>
#include <functional>

namespace kelpo::app {

QString configFilePath();

// An installation setting: the environment variable when it holds a value
// `accepts` takes (any non-empty value when no check is given), else the key
// of that section of Config.ini under the same check, else empty.
QString installationSetting(const char* environmentVariable, QStringView section, QStringView key,
                            const std::function<bool(const QString&)>& accepts = {});

// The program's writable data folder (logs of the schema synchroniser, files
// the program keeps): $KELPO_PASTA_DADOS or [PROGRAMA] PastaDados, else the
// user's application data location. Created when missing.
QString dataFolder();

}  // namespace kelpo::app

// Where each deliverable finds its Config.ini and the database section it
// opens at start: $KELPO_CONFIG, else Config.ini beside the executable, else
// in the current folder.
#pragma once

#include "platform/db/Connection.h"

#include <QString>
#include <functional>
#include <optional>

namespace kelpo::app {

QString configFilePath();

// An installation setting: the environment variable when it holds a value
// `accepts` takes (any non-empty value when no check is given), else the key
// of that section of Config.ini under the same check, else empty.
QString installationSetting(const char* environmentVariable, QStringView section, QStringView key,
                            const std::function<bool(const QString&)>& accepts = {});

// The section named by [DATABASE] ultimobanco (or `section` when given),
// read as connection parameters; nullopt when the file or section is absent.
std::optional<db::ConnectionParams> connectionFromConfig(const QString& file, const QString& section = {});

}  // namespace kelpo::app

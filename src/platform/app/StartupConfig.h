// Where each deliverable finds its Config.ini and the database section it
// opens at start: $KELPO_CONFIG, else Config.ini beside the executable, else
// in the current folder.
#pragma once

#include "platform/db/Connection.h"

#include <QString>
#include <optional>

namespace kelpo::app {

QString configFilePath();

// The section named by [DATABASE] ultimobanco (or `section` when given),
// read as connection parameters; nullopt when the file or section is absent.
std::optional<db::ConnectionParams> connectionFromConfig(const QString& file, const QString& section = {});

}  // namespace kelpo::app

// Zip archives read and written in memory or on disk. Extraction refuses, before writing
// anything, an entry whose name would land outside the target folder ("..", an absolute path,
// a drive letter).
#pragma once

#include "platform/rtl/Exception.h"

#include <QByteArray>
#include <QString>
#include <vector>

namespace kelpo::files {

class EZipError : public rtl::Exception {
 public:
  using Exception::Exception;
};

struct ZipEntry {
  QString name;  // path inside the archive, "/" separated; a name ending in "/" is a folder
  QByteArray data;
};

std::vector<ZipEntry> ReadZip(const QByteArray& archive);  // in archive order; EZipError
std::vector<ZipEntry> ReadZipFile(const QString& path);
QByteArray WriteZip(const std::vector<ZipEntry>& entries);  // deflated, in the given order
void WriteZipFile(const QString& path, const std::vector<ZipEntry>& entries);

// True when the name stays inside the folder it is extracted to.
bool IsSafeEntryName(const QString& name);
// Extracts every entry under `folder` (created when missing); the files written, in order.
QStringList ExtractZip(const QString& archivePath, const QString& folder);

}  // namespace kelpo::files

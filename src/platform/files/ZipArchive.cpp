#include "platform/files/ZipArchive.h"

#include <quazip.h>
#include <quazipfile.h>
#include <quazipnewinfo.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

namespace kelpo::files {

namespace {

std::vector<ZipEntry> readFrom(QIODevice* device, const QString& what) {
  QuaZip zip(device);
  if (!zip.open(QuaZip::mdUnzip)) throw EZipError(QStringLiteral("%1 não é um arquivo zip válido").arg(what));
  std::vector<ZipEntry> entries;
  for (bool more = zip.goToFirstFile(); more; more = zip.goToNextFile()) {
    QuaZipFile file(&zip);
    ZipEntry e;
    e.name = zip.getCurrentFileName();
    if (!file.open(QIODevice::ReadOnly))
      throw EZipError(QStringLiteral("Não foi possível ler \"%1\" de %2").arg(e.name, what));
    e.data = file.readAll();
    file.close();
    if (file.getZipError() != UNZ_OK)
      throw EZipError(QStringLiteral("O conteúdo de \"%1\" em %2 está corrompido").arg(e.name, what));
    entries.push_back(std::move(e));
  }
  if (zip.getZipError() != UNZ_OK) throw EZipError(QStringLiteral("%1 está corrompido").arg(what));
  return entries;
}

void writeTo(QIODevice* device, const std::vector<ZipEntry>& entries, const QString& what) {
  QuaZip zip(device);
  if (!zip.open(QuaZip::mdCreate)) throw EZipError(QStringLiteral("Não foi possível criar %1").arg(what));
  for (const ZipEntry& e : entries) {
    QuaZipFile file(&zip);
    // An OpenDocument's "mimetype" must be stored as it is, so that it can be read at a fixed offset.
    const int method = e.name == QLatin1String("mimetype") ? 0 : Z_DEFLATED;
    if (!file.open(QIODevice::WriteOnly, QuaZipNewInfo(e.name), nullptr, 0, method) ||
        file.write(e.data) != e.data.size())
      throw EZipError(QStringLiteral("Não foi possível gravar \"%1\" em %2").arg(e.name, what));
    file.close();
  }
  zip.close();
  if (zip.getZipError() != ZIP_OK) throw EZipError(QStringLiteral("Não foi possível gravar %1").arg(what));
}

}  // namespace

std::vector<ZipEntry> ReadZip(const QByteArray& archive) {
  QByteArray copy = archive;
  QBuffer buffer(&copy);
  return readFrom(&buffer, QStringLiteral("O conteúdo"));
}

std::vector<ZipEntry> ReadZipFile(const QString& path) {
  QFile file(path);
  if (!file.exists()) throw EZipError(QStringLiteral("O arquivo \"%1\" não existe").arg(path));
  return readFrom(&file, QStringLiteral("\"%1\"").arg(path));
}

QByteArray WriteZip(const std::vector<ZipEntry>& entries) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  writeTo(&buffer, entries, QStringLiteral("o arquivo zip"));
  return bytes;
}

void WriteZipFile(const QString& path, const std::vector<ZipEntry>& entries) {
  QFile file(path);
  writeTo(&file, entries, QStringLiteral("\"%1\"").arg(path));
}

bool IsSafeEntryName(const QString& name) {
  if (name.isEmpty() || name.contains(QChar(0))) return false;
  const QString n = QString(name).replace(u'\\', u'/');
  if (n.startsWith(u'/') || (n.size() >= 2 && n[1] == u':')) return false;
  for (const QString& part : n.split(u'/'))
    if (part == QLatin1String("..")) return false;
  return true;
}

QStringList ExtractZip(const QString& archivePath, const QString& folder) {
  const std::vector<ZipEntry> entries = ReadZipFile(archivePath);
  for (const ZipEntry& e : entries)
    if (!IsSafeEntryName(e.name))
      throw EZipError(
          QStringLiteral(
              "O arquivo \"%1\" contém a entrada \"%2\", que sairia da pasta de destino; nada foi extraído")
              .arg(archivePath, e.name));
  const QDir target(folder);
  if (!target.mkpath(QStringLiteral(".")))
    throw EZipError(QStringLiteral("Não foi possível criar a pasta \"%1\"").arg(folder));
  QStringList written;
  for (const ZipEntry& e : entries) {
    const QString path = target.filePath(QString(e.name).replace(u'\\', u'/'));
    if (e.name.endsWith(u'/')) {
      target.mkpath(path);
      continue;
    }
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(e.data) != e.data.size())
      throw EZipError(QStringLiteral("Não foi possível gravar \"%1\"").arg(path));
    written << path;
  }
  return written;
}

}  // namespace kelpo::files

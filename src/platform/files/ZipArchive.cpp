#include "platform/files/ZipArchive.h"

// Written on the system's minizip, the same library the workbook writer uses:
// two copies of minizip in one process clash.
#include <minizip/unzip.h>
#include <minizip/zip.h>

#include <algorithm>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryFile>

namespace kelpo::files {

namespace {

constexpr unsigned long kNomeUtf8 = 1 << 11;  // general purpose flag: the name is UTF-8

std::vector<ZipEntry> readFrom(const QString& path, const QString& what) {
  unzFile zip = unzOpen64(QFile::encodeName(path).constData());
  if (!zip) throw EZipError(QStringLiteral("%1 não é um arquivo zip válido").arg(what));
  struct Fechar {
    unzFile z;
    ~Fechar() { unzClose(z); }
  } fechar{zip};
  std::vector<ZipEntry> entries;
  int r = unzGoToFirstFile(zip);
  for (; r == UNZ_OK; r = unzGoToNextFile(zip)) {
    unz_file_info64 info{};
    if (unzGetCurrentFileInfo64(zip, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK)
      throw EZipError(QStringLiteral("%1 está corrompido").arg(what));
    QByteArray nome(int(info.size_filename), Qt::Uninitialized);
    unzGetCurrentFileInfo64(zip, &info, nome.data(), uLong(nome.size()), nullptr, 0, nullptr, 0);
    ZipEntry e;
    e.name = (info.flag & kNomeUtf8) ? QString::fromUtf8(nome) : QString::fromLatin1(nome);
    if (unzOpenCurrentFile(zip) != UNZ_OK)
      throw EZipError(QStringLiteral("Não foi possível ler \"%1\" de %2").arg(e.name, what));
    char buffer[65536];
    int lidos = 0;
    while ((lidos = unzReadCurrentFile(zip, buffer, sizeof buffer)) > 0) e.data.append(buffer, lidos);
    // Closing checks the entry's CRC.
    if (unzCloseCurrentFile(zip) != UNZ_OK || lidos < 0)
      throw EZipError(QStringLiteral("O conteúdo de \"%1\" em %2 está corrompido").arg(e.name, what));
    entries.push_back(std::move(e));
  }
  if (r != UNZ_END_OF_LIST_OF_FILE) throw EZipError(QStringLiteral("%1 está corrompido").arg(what));
  return entries;
}

void writeTo(const QString& path, const std::vector<ZipEntry>& entries, const QString& what) {
  zipFile zip = zipOpen64(QFile::encodeName(path).constData(), APPEND_STATUS_CREATE);
  if (!zip) throw EZipError(QStringLiteral("Não foi possível criar %1").arg(what));
  const QDateTime agora = QDateTime::currentDateTime();
  zip_fileinfo info{};
  info.tmz_date.tm_sec = uInt(agora.time().second());
  info.tmz_date.tm_min = uInt(agora.time().minute());
  info.tmz_date.tm_hour = uInt(agora.time().hour());
  info.tmz_date.tm_mday = uInt(agora.date().day());
  info.tmz_date.tm_mon = uInt(agora.date().month() - 1);
  info.tmz_date.tm_year = uInt(agora.date().year());
  bool ok = true;
  for (const ZipEntry& e : entries) {
    const QByteArray nome = e.name.toUtf8();
    const bool ascii =
        std::all_of(nome.begin(), nome.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    // An OpenDocument's "mimetype" must be stored as it is, so that it can be read at a fixed offset.
    const int method = e.name == QLatin1String("mimetype") ? 0 : Z_DEFLATED;
    ok = zipOpenNewFileInZip4_64(zip, nome.constData(), &info, nullptr, 0, nullptr, 0, nullptr, method,
                                 Z_DEFAULT_COMPRESSION, 0, -MAX_WBITS, DEF_MEM_LEVEL, Z_DEFAULT_STRATEGY,
                                 nullptr, 0, 0, ascii ? 0 : kNomeUtf8, 0) == ZIP_OK &&
         zipWriteInFileInZip(zip, e.data.constData(), unsigned(e.data.size())) == ZIP_OK &&
         zipCloseFileInZip(zip) == ZIP_OK;
    if (!ok) {
      zipClose(zip, nullptr);
      throw EZipError(QStringLiteral("Não foi possível gravar \"%1\" em %2").arg(e.name, what));
    }
  }
  if (zipClose(zip, nullptr) != ZIP_OK)
    throw EZipError(QStringLiteral("Não foi possível gravar %1").arg(what));
}

// A temporary file for the archives kept in memory.
QString arquivoTemporario(QTemporaryFile& f) {
  if (!f.open()) throw EZipError(QStringLiteral("Não foi possível criar um arquivo temporário"));
  f.close();
  return f.fileName();
}

}  // namespace

std::vector<ZipEntry> ReadZip(const QByteArray& archive) {
  QTemporaryFile temp;
  const QString path = arquivoTemporario(temp);
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly) || f.write(archive) != archive.size())
    throw EZipError(QStringLiteral("Não foi possível criar um arquivo temporário"));
  f.close();
  return readFrom(path, QStringLiteral("O conteúdo"));
}

std::vector<ZipEntry> ReadZipFile(const QString& path) {
  if (!QFile::exists(path)) throw EZipError(QStringLiteral("O arquivo \"%1\" não existe").arg(path));
  return readFrom(path, QStringLiteral("\"%1\"").arg(path));
}

QByteArray WriteZip(const std::vector<ZipEntry>& entries) {
  QTemporaryFile temp;
  const QString path = arquivoTemporario(temp);
  writeTo(path, entries, QStringLiteral("o arquivo zip"));
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) throw EZipError(QStringLiteral("Não foi possível ler o arquivo zip"));
  return f.readAll();
}

void WriteZipFile(const QString& path, const std::vector<ZipEntry>& entries) {
  writeTo(path, entries, QStringLiteral("\"%1\"").arg(path));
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

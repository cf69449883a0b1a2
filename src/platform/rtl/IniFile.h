// INI files as Windows reads and writes them: sections and keys compared
// ignoring case, values taken raw after the '=' (blanks around them dropped,
// quotes and backslashes kept), and every line the program does not change
// written back byte for byte (comments, blank lines, spacing, line ends).
// Changes reach the disk at once; the file is Windows-1252 (UTF-8 when it
// starts with a byte-order mark). New lines end in CRLF.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>
#include <vector>

namespace kelpo::rtl {

class TIniFile {
 public:
  // Reads the file when it exists; a missing file is an empty one.
  explicit TIniFile(const QString& path);

  const QString& FileName() const { return path_; }

  QString ReadString(QStringView section, QStringView key, const QString& defaultValue = {}) const;
  int ReadInteger(QStringView section, QStringView key, int defaultValue = 0) const;
  bool ReadBool(QStringView section, QStringView key, bool defaultValue = false) const;
  void WriteString(QStringView section, QStringView key, const QString& value);
  void WriteInteger(QStringView section, QStringView key, int value);
  void WriteBool(QStringView section, QStringView key, bool value);  // "1" or "0"

  QStringList ReadSections() const;
  QStringList ReadSection(QStringView section) const;        // key names
  QStringList ReadSectionValues(QStringView section) const;  // "key=value"
  bool SectionExists(QStringView section) const;
  bool ValueExists(QStringView section, QStringView key) const;
  void EraseSection(QStringView section);
  void DeleteKey(QStringView section, QStringView key);

  // Writes the file as it stands (EInOutError on failure).
  void UpdateFile();

 private:
  struct Line {
    QString text;
    QByteArray eol;  // "\r\n", "\n" or "" for a last line without one
  };
  struct Range {
    size_t header, end;  // header line, one past the section's last line
  };
  static std::optional<QString> sectionName(const QString& line);
  static std::optional<std::pair<QString, QString>> keyValue(const QString& line);
  std::vector<Range> sections(QStringView name) const;
  std::optional<size_t> findKey(QStringView section, QStringView key) const;
  void insertLine(size_t at, const QString& text);

  QString path_;
  std::vector<Line> lines_;
  bool utf8_ = false;
};

}  // namespace kelpo::rtl

// Word-processor document templates whose text carries tags ("<listaCapacitacao>") that the
// program fills. A .docx or .odt is a zip of XML: tags are found in the text of each paragraph
// even when the word processor split them across runs, matched ignoring case, and replaced by
// plain text; everything else (other entries, markup, untouched text) stays byte for byte. An
// .rtf is read as text and its tags replaced where they stand whole.
#pragma once

#include "platform/files/ZipArchive.h"

#include <QByteArray>
#include <QString>
#include <vector>

namespace kelpo::files {

class DocumentTemplate {
 public:
  enum class Format { Docx, Odt, Rtf };

  // EZipError for a damaged document; the format is taken from the file's extension. A .doc (the
  // binary format) is converted to .docx by headless LibreOffice, and refused with a clear message
  // where it is not installed.
  static DocumentTemplate fromFile(const QString& path);
  static DocumentTemplate fromBytes(const QByteArray& bytes, Format format);

  Format format() const { return format_; }
  // Replaces every occurrence of `tag`, the whole tag text with its brackets, by `text` (line
  // breaks become breaks of the format). Returns how many were replaced.
  int replace(const QString& tag, const QString& text);
  QByteArray toBytes() const;
  void save(const QString& path) const;

 private:
  explicit DocumentTemplate(Format format) : format_(format) {}
  bool holdsText(const QString& entryName) const;

  Format format_;
  std::vector<ZipEntry> entries_;  // docx and odt
  QByteArray rtf_;
};

}  // namespace kelpo::files

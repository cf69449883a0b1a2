// Writes a text file line by line with CRLF line ends, in Windows-1252 (the
// statutory files) or UTF-8, without a byte-order mark.
#pragma once

#include "platform/rtl/Windows1252.h"

#include <QFile>
#include <QString>
#include <QStringView>

namespace kelpo::rtl {

class TextFileWriter {
 public:
  // Creates or truncates the file; EInOutError when it cannot be opened.
  explicit TextFileWriter(const QString& path, TextEncoding encoding = TextEncoding::Windows1252);
  ~TextFileWriter();
  TextFileWriter(const TextFileWriter&) = delete;
  TextFileWriter& operator=(const TextFileWriter&) = delete;

  void Write(QStringView text);
  void WriteLine(QStringView line = {});
  // Flushes and closes; EInOutError when the data could not be written.
  void Close();

 private:
  QFile file_;
  TextEncoding encoding_;
};

}  // namespace kelpo::rtl

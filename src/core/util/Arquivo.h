// A sequential text file of the statutory and bank file generators:
// Windows-1252, lines ending in CRLF.
#pragma once

#include "platform/rtl/StringList.h"
#include "platform/rtl/TextFileWriter.h"

#include <QString>

namespace kelpo::core {

class TArquivo {
 public:
  // Creates the file, emptying an existing one. EInOutError on failure.
  explicit TArquivo(const QString& nomeArquivo);
  ~TArquivo();
  TArquivo(const TArquivo&) = delete;
  TArquivo& operator=(const TArquivo&) = delete;

  // Without quebrarLinha the line stays open for the next write.
  void add(const QString& texto, bool quebrarLinha = true);
  void addStrings(const rtl::TStringList& linhas);
  int count() const { return fCount; }
  // Flushes and closes; EInOutError when the data could not be written.
  void close();

 private:
  rtl::TextFileWriter arquivo_;
  int fCount = 0;
  bool fechado_ = false;
};

}  // namespace kelpo::core

// Texts exchanged with the web API as base64 (lines of 76 characters) of
// zlib-compressed UTF-8.
#pragma once

#include <QString>

namespace kelpo::core {

class TBrennCompress {
 public:
  static QString CompressString(const QString& value);
  // EConvertError when the text is not base64 of zlib data.
  static QString DecompressString(const QString& value);
};

}  // namespace kelpo::core

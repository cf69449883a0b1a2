#include "platform/rtl/TextFileWriter.h"

#include "platform/rtl/Exception.h"

namespace kelpo::rtl {

TextFileWriter::TextFileWriter(const QString& path, TextEncoding encoding)
    : file_(path), encoding_(encoding) {
  if (!file_.open(QIODevice::WriteOnly | QIODevice::Truncate))
    throw EInOutError(QStringLiteral("Cannot create file \"%1\". %2").arg(path, file_.errorString()));
}

TextFileWriter::~TextFileWriter() {
  if (file_.isOpen()) file_.close();
}

void TextFileWriter::Write(QStringView text) {
  QByteArray bytes = EncodeText(text, encoding_);
  if (file_.write(bytes) != bytes.size())
    throw EInOutError(
        QStringLiteral("Cannot write file \"%1\". %2").arg(file_.fileName(), file_.errorString()));
}

void TextFileWriter::WriteLine(QStringView line) {
  Write(line);
  Write(u"\r\n");
}

void TextFileWriter::Close() {
  if (!file_.isOpen()) return;
  bool ok = file_.flush();
  file_.close();
  if (!ok || file_.error() != QFileDevice::NoError)
    throw EInOutError(
        QStringLiteral("Cannot write file \"%1\". %2").arg(file_.fileName(), file_.errorString()));
}

}  // namespace kelpo::rtl

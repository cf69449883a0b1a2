#include "core/base/uBrennCompress.h"

#include "platform/rtl/Exception.h"

#include <zlib.h>

namespace kelpo::core {
namespace {

constexpr int kLinha = 76;

rtl::EConvertError erro() {
  return rtl::EConvertError(QStringLiteral("Texto compactado inválido"));
}

}  // namespace

QString TBrennCompress::CompressString(const QString& value) {
  const QByteArray utf8 = value.toUtf8();
  uLongf size = compressBound(uLong(utf8.size()));
  QByteArray packed(qsizetype(size), '\0');
  if (compress2(reinterpret_cast<Bytef*>(packed.data()), &size,
                reinterpret_cast<const Bytef*>(utf8.constData()), uLong(utf8.size()),
                Z_BEST_COMPRESSION) != Z_OK)
    throw rtl::EConvertError(QStringLiteral("Falha ao compactar o texto"));
  packed.truncate(qsizetype(size));
  const QByteArray b64 = packed.toBase64();
  QString out;
  for (qsizetype i = 0; i < b64.size(); i += kLinha) {
    if (i > 0) out += QStringLiteral("\r\n");
    out += QString::fromLatin1(b64.mid(i, kLinha));
  }
  return out;
}

QString TBrennCompress::DecompressString(const QString& value) {
  QByteArray ascii = value.toLatin1();
  ascii.replace("\r", "").replace("\n", "");
  const auto decoded = QByteArray::fromBase64Encoding(ascii, QByteArray::AbortOnBase64DecodingErrors);
  if (!decoded) throw erro();
  const QByteArray& packed = *decoded;

  z_stream zs{};
  if (inflateInit(&zs) != Z_OK) throw erro();
  zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.constData()));
  zs.avail_in = uInt(packed.size());
  QByteArray out;
  char buffer[16384];
  int rc = Z_OK;
  while (rc == Z_OK) {
    zs.next_out = reinterpret_cast<Bytef*>(buffer);
    zs.avail_out = sizeof buffer;
    rc = inflate(&zs, Z_NO_FLUSH);
    if (rc != Z_OK && rc != Z_STREAM_END) break;
    out.append(buffer, qsizetype(sizeof buffer - zs.avail_out));
    if (rc == Z_OK && zs.avail_in == 0 && zs.avail_out != 0) break;  // truncated input
  }
  inflateEnd(&zs);
  if (rc != Z_STREAM_END) throw erro();
  return QString::fromUtf8(out);
}

}  // namespace kelpo::core

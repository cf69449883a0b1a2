// libFuzzer target: reads arbitrary bytes as a DBF table, the input split at its first 0x1A 0x00
// pair into the table and its memo file. Every refusal must be an EDbfError; anything else (a
// crash, a read outside the buffer, a sanitizer report) is a fault.
#include "platform/files/DbfTable.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray all = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
  const qsizetype split = all.indexOf(QByteArray("\x1A\x00", 2));
  // Deep copies: the reader gets buffers exactly as long as the input, so that ASan sees any overrun.
  const QByteArray dbf = split < 0 ? QByteArray(all.constData(), all.size()) : all.left(split);
  const QByteArray memo = split < 0 ? QByteArray() : all.mid(split + 2);
  try {
    kelpo::files::ReadDbf(dbf, memo);
  } catch (const kelpo::files::EDbfError&) {
  }
  return 0;
}

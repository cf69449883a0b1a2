#include "platform/files/DbfTable.h"

#include "platform/rtl/DateTime.h"
#include "platform/rtl/Windows1252.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

namespace kelpo::files {

namespace {

constexpr int kHeaderSize = 32;
constexpr int kMemoBlock = 512;

[[noreturn]] void damaged(const QString& why) {
  throw EDbfError(QStringLiteral("Arquivo DBF inválido: %1").arg(why));
}

quint32 le32(const QByteArray& b, qsizetype at) {
  return qFromLittleEndian<quint32>(b.constData() + at);
}
quint16 le16(const QByteArray& b, qsizetype at) {
  return qFromLittleEndian<quint16>(b.constData() + at);
}

bool hasMemo(const std::vector<DbfField>& fields) {
  for (const DbfField& f : fields)
    if (f.type == 'M') return true;
  return false;
}

QString readMemo(const QByteArray& memo, qint64 block, bool dBase4, const QString& where) {
  if (block <= 0) return {};
  const int blockSize = dBase4 && memo.size() >= 22 && le16(memo, 20) > 0 ? le16(memo, 20) : kMemoBlock;
  const qint64 at = block * blockSize;
  if (at >= memo.size())
    damaged(QStringLiteral("o texto de %1 está além do fim do arquivo de memorandos").arg(where));
  if (dBase4 && at + 8 <= memo.size() && quint8(memo[at]) == 0xFF && quint8(memo[at + 1]) == 0xFF) {
    const quint32 length = le32(memo, at + 4);  // the 8 bytes of the block header included
    if (length < 8 || at + qint64(length) > memo.size())
      damaged(QStringLiteral("o texto de %1 passa do fim do arquivo de memorandos").arg(where));
    return rtl::FromWindows1252(QByteArrayView(memo).sliced(at + 8, length - 8));
  }
  qsizetype end = memo.indexOf("\x1A\x1A", at);
  if (end < 0) end = memo.size();
  QByteArrayView text = QByteArrayView(memo).sliced(at, end - at);
  while (text.endsWith('\x1A')) text.chop(1);
  return rtl::FromWindows1252(text);
}

rtl::Variant readValue(const DbfField& f, QByteArrayView raw, const QByteArray& memo, bool dBase4,
                       const QString& where) {
  QByteArrayView trimmed = raw;
  while (!trimmed.isEmpty() && (trimmed.back() == ' ' || trimmed.back() == '\0')) trimmed.chop(1);
  switch (f.type) {
    case 'C': {
      if (trimmed.isEmpty()) return {};
      return rtl::FromWindows1252(trimmed);
    }
    case 'N':
    case 'F': {
      const QByteArray text = trimmed.toByteArray().trimmed();
      if (text.isEmpty()) return {};
      bool ok = false;
      if (f.decimals == 0 && !text.contains('.') && !text.contains('e') && !text.contains('E')) {
        const qint64 n = text.toLongLong(&ok);
        if (ok) return rtl::Variant(int64_t(n));
      }
      const double d = text.toDouble(&ok);
      if (!ok) damaged(QStringLiteral("valor numérico \"%1\" em %2").arg(QString::fromLatin1(text), where));
      return rtl::Variant(d);
    }
    case 'D': {
      if (trimmed.isEmpty() || raw == QByteArrayView("00000000")) return {};
      const QDate date =
          QDate::fromString(QString::fromLatin1(raw.toByteArray()), QStringLiteral("yyyyMMdd"));
      if (!date.isValid())
        damaged(QStringLiteral("data \"%1\" em %2").arg(QString::fromLatin1(raw.toByteArray()), where));
      return rtl::Variant(rtl::FromQDate(date));
    }
    case 'L': {
      const char c = raw.isEmpty() ? ' ' : raw[0];
      if (c == 'T' || c == 't' || c == 'Y' || c == 'y') return rtl::Variant(true);
      if (c == 'F' || c == 'f' || c == 'N' || c == 'n') return rtl::Variant(false);
      return {};
    }
    case 'M': {
      const QByteArray text = trimmed.toByteArray().trimmed();
      if (text.isEmpty()) return {};
      bool ok = false;
      const qint64 block = text.toLongLong(&ok);
      if (!ok)
        damaged(QStringLiteral("referência de memorando \"%1\" em %2").arg(QString::fromLatin1(text), where));
      const QString value = readMemo(memo, block, dBase4, where);
      return value.isEmpty() ? rtl::Variant() : rtl::Variant(value);
    }
  }
  return {};
}

QByteArray number(const DbfField& f, const rtl::Variant& v) {
  QByteArray text = f.decimals > 0 ? QByteArray::number(v.toDouble(), 'f', f.decimals)
                    : v.type() == rtl::Variant::Type::Integer ? QByteArray::number(qlonglong(v.toInt64()))
                                                              : QByteArray::number(v.toDouble(), 'f', 0);
  if (text.size() > f.length)
    throw EDbfError(QStringLiteral("O valor %1 não cabe no campo %2 (%3 posições)")
                        .arg(QString::fromLatin1(text), f.name)
                        .arg(f.length));
  return QByteArray(f.length - text.size(), ' ') + text;
}

}  // namespace

int DbfTable::fieldIndex(const QString& name) const {
  for (size_t i = 0; i < fields.size(); ++i)
    if (fields[i].name.compare(name, Qt::CaseInsensitive) == 0) return int(i);
  return -1;
}

DbfTable ReadDbf(const QByteArray& dbf, const QByteArray& memo) {
  if (dbf.size() < kHeaderSize + 1) damaged(QStringLiteral("o arquivo é menor que o cabeçalho"));
  const quint8 version = quint8(dbf[0]);
  if (version != 0x03 && version != 0x04 && version != 0x83 && version != 0x8B)
    damaged(QStringLiteral("versão %1 não reconhecida").arg(version, 2, 16, QLatin1Char('0')));
  DbfTable table;
  table.lastUpdate = QDate(1900 + quint8(dbf[1]), quint8(dbf[2]), quint8(dbf[3]));
  table.codePage = quint8(dbf[29]);
  const quint32 count = le32(dbf, 4);
  const int headerLength = le16(dbf, 8);
  const int recordLength = le16(dbf, 10);
  if (headerLength < kHeaderSize + 1 || headerLength > dbf.size())
    damaged(QStringLiteral("tamanho do cabeçalho %1 fora do arquivo").arg(headerLength));
  int used = 1;  // the deleted flag
  for (qsizetype at = kHeaderSize; at < headerLength && dbf[at] != '\x0D'; at += kHeaderSize) {
    if (at + kHeaderSize > headerLength) damaged(QStringLiteral("descrição de campo cortada"));
    DbfField f;
    QByteArrayView name = QByteArrayView(dbf).sliced(at, 11);
    if (const qsizetype nul = name.indexOf('\0'); nul >= 0) name.truncate(nul);
    f.name = QString::fromLatin1(name.toByteArray()).trimmed();
    f.type = char(dbf[at + 11]);
    f.length = quint8(dbf[at + 16]);
    f.decimals = quint8(dbf[at + 17]);
    // Character fields longer than 255 keep the high byte where the decimals would be.
    if (f.type == 'C') {
      f.length += f.decimals * 256;
      f.decimals = 0;
    }
    if (QByteArray("CNFDLM").indexOf(f.type) < 0)
      damaged(QStringLiteral("campo %1 de tipo \"%2\" não suportado").arg(f.name, QChar::fromLatin1(f.type)));
    if (f.length <= 0) damaged(QStringLiteral("campo %1 sem tamanho").arg(f.name));
    used += f.length;
    table.fields.push_back(f);
  }
  if (table.fields.empty()) damaged(QStringLiteral("nenhum campo declarado"));
  if (used != recordLength)
    damaged(QStringLiteral("os campos somam %1 bytes e o registro declara %2").arg(used).arg(recordLength));
  if (qint64(count) * recordLength > dbf.size() - headerLength)
    damaged(QStringLiteral("o arquivo está truncado: %1 registros declarados, cabem %2")
                .arg(count)
                .arg((dbf.size() - headerLength) / recordLength));
  const bool dBase4 = version == 0x8B;
  table.records.reserve(count);
  for (quint32 r = 0; r < count; ++r) {
    qsizetype at = headerLength + qsizetype(r) * recordLength;
    DbfRecord record;
    record.deleted = dbf[at] == '*';
    ++at;
    for (const DbfField& f : table.fields) {
      const QString where = QStringLiteral("registro %1, campo %2").arg(r + 1).arg(f.name);
      record.values.push_back(readValue(f, QByteArrayView(dbf).sliced(at, f.length), memo, dBase4, where));
      at += f.length;
    }
    table.records.push_back(std::move(record));
  }
  return table;
}

DbfTable ReadDbfFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly))
    throw EDbfError(QStringLiteral("Não foi possível abrir \"%1\"").arg(path));
  const QFileInfo info(path);
  QByteArray memo;
  for (const char* suffix : {".dbt", ".DBT"}) {
    QFile m(info.dir().filePath(info.completeBaseName() + QLatin1String(suffix)));
    if (m.open(QIODevice::ReadOnly)) {
      memo = m.readAll();
      break;
    }
  }
  return ReadDbf(file.readAll(), memo);
}

DbfBytes WriteDbf(const DbfTable& table) {
  if (table.fields.empty() || table.fields.size() > 254)
    throw EDbfError(QStringLiteral("Uma tabela DBF tem de 1 a 254 campos"));
  const bool memoFile = hasMemo(table.fields);
  const QDate date = table.lastUpdate.isValid() ? table.lastUpdate : rtl::ToQDate(rtl::Date());
  int recordLength = 1;
  for (const DbfField& f : table.fields) recordLength += f.length;
  const int headerLength = kHeaderSize * int(table.fields.size() + 1) + 1;
  if (recordLength > 0xFFFF) throw EDbfError(QStringLiteral("Registro DBF longo demais"));

  DbfBytes out;
  QByteArray& b = out.dbf;
  b.fill('\0', kHeaderSize);
  b[0] = char(memoFile ? 0x83 : 0x03);
  b[1] = char(date.year() - 1900);
  b[2] = char(date.month());
  b[3] = char(date.day());
  qToLittleEndian<quint32>(quint32(table.records.size()), b.data() + 4);
  qToLittleEndian<quint16>(quint16(headerLength), b.data() + 8);
  qToLittleEndian<quint16>(quint16(recordLength), b.data() + 10);
  b[29] = char(table.codePage);
  for (const DbfField& f : table.fields) {
    const QByteArray name = f.name.toLatin1().toUpper();
    if (name.isEmpty() || name.size() > 10 || QByteArray("CNFDLM").indexOf(f.type) < 0 || f.length <= 0 ||
        (f.type != 'C' && f.length > 255) || f.length > 0xFFFF)
      throw EDbfError(QStringLiteral("O campo \"%1\" não pode ser gravado em DBF").arg(f.name));
    QByteArray d(kHeaderSize, '\0');
    d.replace(0, name.size(), name);
    d[11] = f.type;
    d[16] = char(f.length & 0xFF);
    d[17] = char(f.type == 'C' ? f.length >> 8 : f.decimals);
    b += d;
  }
  b += '\x0D';

  QByteArray& memo = out.memo;
  if (memoFile) memo.fill('\0', kMemoBlock);
  for (const DbfRecord& r : table.records) {
    b += r.deleted ? '*' : ' ';
    for (size_t i = 0; i < table.fields.size(); ++i) {
      const DbfField& f = table.fields[i];
      const rtl::Variant v = i < r.values.size() ? r.values[i] : rtl::Variant();
      switch (f.type) {
        case 'C':
          b += rtl::ToWindows1252Field(v.isNull() ? QString() : v.toString(), f.length);
          break;
        case 'N':
        case 'F':
          b += v.isNull() ? QByteArray(f.length, ' ') : number(f, v);
          break;
        case 'D': {
          const QDate d = v.isNull() ? QDate() : rtl::ToQDate(v.toDateTime());
          b += d.isValid() ? d.toString(QStringLiteral("yyyyMMdd")).toLatin1() : QByteArray(8, ' ');
          break;
        }
        case 'L':
          b += v.isNull() ? '?' : (v.toBool() ? 'T' : 'F');
          break;
        case 'M': {
          const QString text = v.isNull() ? QString() : v.toString();
          if (text.isEmpty()) {
            b += QByteArray(f.length, ' ');
            break;
          }
          const qsizetype block = memo.size() / kMemoBlock;
          memo += rtl::ToWindows1252(text) + "\x1A\x1A";
          memo += QByteArray((kMemoBlock - memo.size() % kMemoBlock) % kMemoBlock, '\0');
          const QByteArray ref = QByteArray::number(qlonglong(block));
          b += QByteArray(f.length - ref.size(), ' ') + ref;
          break;
        }
      }
    }
  }
  b += '\x1A';
  if (memoFile) qToLittleEndian<quint32>(quint32(memo.size() / kMemoBlock), memo.data());
  return out;
}

void WriteDbfFile(const QString& path, const DbfTable& table) {
  const DbfBytes bytes = WriteDbf(table);
  const auto write = [](const QString& p, const QByteArray& data) {
    QFile file(p);
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size())
      throw EDbfError(QStringLiteral("Não foi possível gravar \"%1\"").arg(p));
  };
  write(path, bytes.dbf);
  if (!bytes.memo.isEmpty()) {
    const QFileInfo info(path);
    write(info.dir().filePath(info.completeBaseName() + QStringLiteral(".dbt")), bytes.memo);
  }
}

}  // namespace kelpo::files

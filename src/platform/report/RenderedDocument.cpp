#include "platform/report/RenderedDocument.h"

#include "platform/report/ReportError.h"

#include <QDataStream>
#include <QFile>
#include <QIODevice>
#include <algorithm>
#include <map>

namespace kelpo::report {

namespace {

constexpr quint32 kArchiveMagic = 0x4b524131;  // "KRA1"
constexpr quint16 kArchiveVersion = 2;         // 2 added bar codes and charts

QDataStream& operator<<(QDataStream& s, const FontSpec& f) {
  return s << f.family << f.pointSize << f.bold << f.italic;
}
QDataStream& operator>>(QDataStream& s, FontSpec& f) {
  return s >> f.family >> f.pointSize >> f.bold >> f.italic;
}

}  // namespace

QString RenderedDocument::pageText(int page) const {
  // Items whose tops lie within half a millimetre read as one line.
  std::map<long, std::vector<const PageItem*>> rows;
  for (const auto& item : pages.at(size_t(page)).items) {
    if (item.kind != PageItem::Text || item.text.isEmpty()) continue;
    rows[std::lround(item.rect.top() * 2)].push_back(&item);
  }
  QStringList lines;
  for (auto& [top, items] : rows) {
    std::sort(items.begin(), items.end(), [](auto* a, auto* b) { return a->rect.left() < b->rect.left(); });
    QStringList parts;
    for (auto* i : items) parts << i->text;
    lines << parts.join(u' ');
  }
  return lines.join(u'\n');
}

QByteArray RenderedDocument::toArchive() const {
  QByteArray bytes;
  QDataStream s(&bytes, QIODevice::WriteOnly);
  s.setVersion(QDataStream::Qt_6_4);
  s << kArchiveMagic << kArchiveVersion << title << pageWidth << pageHeight << quint32(pages.size());
  for (const auto& page : pages) {
    s << quint32(page.items.size());
    for (const auto& i : page.items)
      s << qint8(i.kind) << i.rect << i.text << i.font << qint8(i.align) << qint32(i.borders) << i.lineWidth
        << i.image << i.data;
  }
  return bytes;
}

RenderedDocument RenderedDocument::fromArchive(const QByteArray& bytes) {
  QDataStream s(bytes);
  s.setVersion(QDataStream::Qt_6_4);
  quint32 magic = 0;
  quint16 version = 0;
  s >> magic >> version;
  if (magic != kArchiveMagic || version < 1 || version > kArchiveVersion)
    throw EReportError(QStringLiteral("Arquivo de relatório inválido"));
  RenderedDocument doc;
  quint32 pageCount = 0;
  s >> doc.title >> doc.pageWidth >> doc.pageHeight >> pageCount;
  for (quint32 p = 0; p < pageCount && s.status() == QDataStream::Ok; ++p) {
    RenderedPage page;
    quint32 itemCount = 0;
    s >> itemCount;
    for (quint32 n = 0; n < itemCount && s.status() == QDataStream::Ok; ++n) {
      PageItem i;
      qint8 kind = 0, align = 0;
      qint32 borders = 0;
      s >> kind >> i.rect >> i.text >> i.font >> align >> borders >> i.lineWidth >> i.image;
      if (version >= 2) s >> i.data;
      i.kind = PageItem::Kind(kind);
      i.align = Align(align);
      i.borders = borders;
      page.items.push_back(std::move(i));
    }
    doc.pages.push_back(std::move(page));
  }
  if (s.status() != QDataStream::Ok) throw EReportError(QStringLiteral("Arquivo de relatório inválido"));
  return doc;
}

void RenderedDocument::saveArchive(const QString& path) const {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(toArchive()) < 0)
    throw rtl::EInOutError(QStringLiteral("Não foi possível gravar o arquivo \"%1\"").arg(path));
}

RenderedDocument RenderedDocument::loadArchive(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly))
    throw rtl::EInOutError(QStringLiteral("Não foi possível ler o arquivo \"%1\"").arg(path));
  return fromArchive(file.readAll());
}

}  // namespace kelpo::report

#include "platform/files/DocumentTemplate.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace kelpo::files {

namespace {

QString xmlEscaped(const QString& text) {
  return QString(text)
      .replace(u'&', QLatin1String("&amp;"))
      .replace(u'<', QLatin1String("&lt;"))
      .replace(u'>', QLatin1String("&gt;"));
}

QString xmlUnescaped(QString text) {
  static const QRegularExpression numeric(QStringLiteral("&#(x[0-9A-Fa-f]+|[0-9]+);"));
  QRegularExpressionMatch m;
  for (qsizetype from = 0; (from = text.indexOf(numeric, from, &m)) >= 0;) {
    const QString n = m.captured(1);
    const uint code = n.startsWith(u'x') ? n.mid(1).toUInt(nullptr, 16) : n.toUInt();
    const QString ch = QString::fromUcs4(reinterpret_cast<const char32_t*>(&code), 1);
    text.replace(from, m.capturedLength(), ch);
    from += ch.size();
  }
  return text.replace(QLatin1String("&lt;"), QLatin1String("<"))
      .replace(QLatin1String("&gt;"), QLatin1String(">"))
      .replace(QLatin1String("&quot;"), QLatin1String("\""))
      .replace(QLatin1String("&apos;"), QLatin1String("'"))
      .replace(QLatin1String("&amp;"), QLatin1String("&"));
}

// A run of character data of the document's text: where it sits in the XML and what it reads.
struct TextNode {
  qsizetype start = 0;  // of the raw character data in the XML
  qsizetype length = 0;
  int paragraph = 0;
  QString text;  // unescaped
};

// The text nodes of a docx part (w:t elements) or an odt part (character data inside text:p and
// text:h), each with the number of its paragraph.
std::vector<TextNode> textNodes(const QString& xml, DocumentTemplate::Format format) {
  static const QRegularExpression markup(QStringLiteral("<[^>]*>"));
  std::vector<TextNode> nodes;
  int paragraph = 0;
  int inText = 0;  // docx: inside w:t; odt: depth of paragraphs
  qsizetype at = 0;
  QRegularExpressionMatchIterator it = markup.globalMatch(xml);
  while (it.hasNext()) {
    const QRegularExpressionMatch m = it.next();
    if (m.capturedStart() > at && inText > 0)
      nodes.push_back(
          {at, m.capturedStart() - at, paragraph, xmlUnescaped(xml.mid(at, m.capturedStart() - at))});
    at = m.capturedEnd();
    const QStringView tag = m.capturedView();
    const bool closing = tag.startsWith(u"</");
    const bool empty = tag.endsWith(u"/>");
    const QStringView name =
        tag.mid(closing ? 2 : 1).split(u' ').first().split(u'>').first().split(u'/').first();
    if (format == DocumentTemplate::Format::Docx) {
      if (name == u"w:t" && !empty) inText = closing ? 0 : 1;
      if (name == u"w:p" && closing) ++paragraph;
    } else if (name == u"text:p" || name == u"text:h") {
      if (empty) continue;
      inText += closing ? -1 : 1;
      if (closing) ++paragraph;
    }
  }
  return nodes;
}

int replaceInXml(QString& xml, DocumentTemplate::Format format, const QString& tag, const QString& text) {
  std::vector<TextNode> nodes = textNodes(xml, format);
  std::vector<QString> updated(nodes.size());
  std::vector<bool> changed(nodes.size(), false);
  for (size_t i = 0; i < nodes.size(); ++i) updated[i] = nodes[i].text;
  int count = 0;
  for (size_t first = 0; first < nodes.size();) {
    size_t last = first;
    while (last + 1 < nodes.size() && nodes[last + 1].paragraph == nodes[first].paragraph) ++last;
    // The paragraph's text, with where each node's piece begins in it. The search goes on after
    // each replacement, so a text that holds the tag is not replaced again.
    for (qsizetype searchFrom = 0;;) {
      QString joined;
      std::vector<qsizetype> begins;
      for (size_t i = first; i <= last; ++i) {
        begins.push_back(joined.size());
        joined += updated[i];
      }
      const qsizetype found = joined.indexOf(tag, searchFrom, Qt::CaseInsensitive);
      if (found < 0) break;
      searchFrom = found + text.size();
      const qsizetype end = found + tag.size();
      bool placed = false;
      for (size_t i = first; i <= last; ++i) {
        const qsizetype b = begins[i - first], e = b + updated[i].size();
        if (e <= found || b >= end) continue;
        const qsizetype from = std::max(found, b) - b, to = std::min(end, e) - b;
        updated[i].replace(from, to - from, placed ? QString() : text);
        placed = true;
        changed[i] = true;
      }
      ++count;
    }
    first = last + 1;
  }
  // Rewrites the changed nodes from the last, so that earlier positions stay valid.
  const QString lineBreak = format == DocumentTemplate::Format::Docx
                                ? QStringLiteral("</w:t><w:br/><w:t xml:space=\"preserve\">")
                                : QStringLiteral("<text:line-break/>");
  for (size_t i = nodes.size(); i-- > 0;) {
    if (!changed[i]) continue;
    QString raw = xmlEscaped(updated[i]);
    raw.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(u'\n', lineBreak);
    xml.replace(nodes[i].start, nodes[i].length, raw);
    if (format != DocumentTemplate::Format::Docx) continue;
    // Blanks at the ends of a w:t are kept only when it says so.
    const qsizetype open = xml.lastIndexOf(QLatin1String("<w:t"), nodes[i].start);
    const qsizetype close = xml.indexOf(u'>', open);
    if (open >= 0 && !xml.mid(open, close - open).contains(QLatin1String("xml:space")))
      xml.insert(open + 4, QLatin1String(" xml:space=\"preserve\""));
  }
  return count;
}

QString rtfEscaped(const QString& text) {
  QString out;
  for (const QChar c : text) {
    if (c == u'\\' || c == u'{' || c == u'}') {
      out += u'\\';
      out += c;
    } else if (c == u'\n') {
      out += QLatin1String("\\par ");
    } else if (c == u'\r') {
    } else if (c.unicode() < 0x80) {
      out += c;
    } else {
      out += QStringLiteral("\\u%1?").arg(qint16(c.unicode()));
    }
  }
  return out;
}

// The binary .doc has no reader here: headless LibreOffice converts it when it is installed.
QByteArray convertedToDocx(const QString& path) {
  QString office = QStandardPaths::findExecutable(QStringLiteral("soffice"));
  if (office.isEmpty()) office = QStandardPaths::findExecutable(QStringLiteral("libreoffice"));
  if (office.isEmpty())
    throw EZipError(
        QStringLiteral("O documento modelo \"%1\" está no formato .doc, que só pode ser lido com o "
                       "LibreOffice instalado; salve-o como .docx no editor de textos")
            .arg(path));
  QTemporaryDir folder;
  QProcess process;
  process.start(office, {QStringLiteral("--headless"), QStringLiteral("--convert-to"), QStringLiteral("docx"),
                         QStringLiteral("--outdir"), folder.path(), path});
  const QString converted =
      QDir(folder.path()).filePath(QFileInfo(path).completeBaseName() + QStringLiteral(".docx"));
  QFile file(converted);
  if (!process.waitForFinished(120'000) || process.exitCode() != 0 || !file.open(QIODevice::ReadOnly))
    throw EZipError(QStringLiteral("O LibreOffice não conseguiu converter \"%1\" para .docx").arg(path));
  return file.readAll();
}

}  // namespace

DocumentTemplate DocumentTemplate::fromFile(const QString& path) {
  const QString suffix = QFileInfo(path).suffix().toLower();
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly))
    throw EZipError(QStringLiteral("Não foi possível abrir \"%1\"").arg(path));
  const QByteArray bytes = file.readAll();
  if (suffix == QLatin1String("docx")) return fromBytes(bytes, Format::Docx);
  if (suffix == QLatin1String("odt")) return fromBytes(bytes, Format::Odt);
  if (suffix == QLatin1String("rtf")) return fromBytes(bytes, Format::Rtf);
  if (suffix == QLatin1String("doc")) return fromBytes(convertedToDocx(path), Format::Docx);
  throw EZipError(QStringLiteral("O documento modelo \"%1\" não está num formato aceito (docx, odt ou rtf); "
                                 "salve-o como .docx no editor de textos")
                      .arg(path));
}

DocumentTemplate DocumentTemplate::fromBytes(const QByteArray& bytes, Format format) {
  DocumentTemplate t(format);
  if (format == Format::Rtf) {
    if (!bytes.startsWith("{\\rtf")) throw EZipError(QStringLiteral("O documento modelo não é um RTF"));
    t.rtf_ = bytes;
    return t;
  }
  t.entries_ = ReadZip(bytes);
  bool hasMain = false;
  for (const ZipEntry& e : t.entries_)
    hasMain = hasMain || e.name == (format == Format::Docx ? QLatin1String("word/document.xml")
                                                           : QLatin1String("content.xml"));
  if (!hasMain) throw EZipError(QStringLiteral("O documento modelo não tem o texto principal"));
  return t;
}

bool DocumentTemplate::holdsText(const QString& name) const {
  if (format_ == Format::Odt)
    return name == QLatin1String("content.xml") || name == QLatin1String("styles.xml");
  static const QRegularExpression parts(QStringLiteral("^word/(document|header[0-9]*|footer[0-9]*)\\.xml$"));
  return parts.match(name).hasMatch();
}

int DocumentTemplate::replace(const QString& tag, const QString& text) {
  if (tag.isEmpty()) return 0;
  if (format_ == Format::Rtf) {
    // RTF keeps its text as Latin bytes with escapes; a tag is plain ASCII between them.
    QString body = QString::fromLatin1(rtf_);
    int count = 0;
    const QString value = rtfEscaped(text);
    for (qsizetype at = 0; (at = body.indexOf(tag, at, Qt::CaseInsensitive)) >= 0;
         at += value.size(), ++count)
      body.replace(at, tag.size(), value);
    rtf_ = body.toLatin1();
    return count;
  }
  int count = 0;
  for (ZipEntry& e : entries_) {
    if (!holdsText(e.name)) continue;
    QString xml = QString::fromUtf8(e.data);
    const int n = replaceInXml(xml, format_, tag, text);
    if (n == 0) continue;
    e.data = xml.toUtf8();
    count += n;
  }
  return count;
}

QByteArray DocumentTemplate::toBytes() const {
  return format_ == Format::Rtf ? rtf_ : WriteZip(entries_);
}

void DocumentTemplate::save(const QString& path) const {
  QFile file(path);
  const QByteArray bytes = toBytes();
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
    throw EZipError(QStringLiteral("Não foi possível gravar \"%1\"").arg(path));
}

}  // namespace kelpo::files

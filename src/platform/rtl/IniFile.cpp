#include "platform/rtl/IniFile.h"

#include "platform/rtl/Exception.h"
#include "platform/rtl/StrConvert.h"
#include "platform/rtl/Windows1252.h"

#include <QFile>

namespace kelpo::rtl {

namespace {

const QByteArray kBom("\xEF\xBB\xBF");
const QByteArray kCrLf("\r\n");

bool sameName(QStringView a, QStringView b) {
  return a.compare(b, Qt::CaseInsensitive) == 0;
}

}  // namespace

TIniFile::TIniFile(const QString& path) : path_(path) {
  QFile f(path);
  if (!f.exists()) return;
  if (!f.open(QIODevice::ReadOnly))
    throw EInOutError(QStringLiteral("Cannot open file \"%1\". %2").arg(path, f.errorString()));
  QByteArray data = f.readAll();
  if (data.startsWith(kBom)) {
    utf8_ = true;
    data.remove(0, kBom.size());
  }
  qsizetype start = 0;
  while (start < data.size()) {
    qsizetype nl = data.indexOf('\n', start);
    qsizetype end = nl < 0 ? data.size() : nl;
    qsizetype textEnd = end > start && data[end - 1] == '\r' && nl >= 0 ? end - 1 : end;
    QByteArrayView raw(data.constData() + start, textEnd - start);
    lines_.push_back({utf8_ ? QString::fromUtf8(raw) : FromWindows1252(raw),
                      nl < 0 ? QByteArray() : data.mid(textEnd, nl + 1 - textEnd)});
    start = nl < 0 ? data.size() : nl + 1;
  }
}

std::optional<QString> TIniFile::sectionName(const QString& line) {
  QStringView t = QStringView(line).trimmed();
  if (!t.startsWith(u'[')) return std::nullopt;
  qsizetype close = t.indexOf(u']');
  return t.mid(1, close < 0 ? -1 : close - 1).trimmed().toString();
}

std::optional<std::pair<QString, QString>> TIniFile::keyValue(const QString& line) {
  QStringView t = QStringView(line).trimmed();
  if (t.isEmpty() || t.startsWith(u';') || t.startsWith(u'#') || t.startsWith(u'[')) return std::nullopt;
  qsizetype eq = t.indexOf(u'=');
  if (eq < 0) return std::nullopt;
  return std::pair{t.left(eq).trimmed().toString(), t.mid(eq + 1).trimmed().toString()};
}

std::vector<TIniFile::Range> TIniFile::sections(QStringView name) const {
  std::vector<Range> out;
  for (size_t i = 0; i < lines_.size(); ++i) {
    auto s = sectionName(lines_[i].text);
    if (!s) continue;
    if (!out.empty() && out.back().end == lines_.size()) out.back().end = i;
    if (sameName(*s, name)) out.push_back({i, lines_.size()});
  }
  return out;
}

std::optional<size_t> TIniFile::findKey(QStringView section, QStringView key) const {
  auto found = sections(section);
  if (found.empty()) return std::nullopt;
  for (size_t i = found[0].header + 1; i < found[0].end; ++i) {
    auto kv = keyValue(lines_[i].text);
    if (kv && sameName(kv->first, key)) return i;
  }
  return std::nullopt;
}

QString TIniFile::ReadString(QStringView section, QStringView key, const QString& defaultValue) const {
  auto i = findKey(section, key);
  return i ? keyValue(lines_[*i].text)->second : defaultValue;
}

int TIniFile::ReadInteger(QStringView section, QStringView key, int defaultValue) const {
  return StrToIntDef(ReadString(section, key), defaultValue);
}

bool TIniFile::ReadBool(QStringView section, QStringView key, bool defaultValue) const {
  return ReadInteger(section, key, defaultValue ? 1 : 0) != 0;
}

void TIniFile::insertLine(size_t at, const QString& text) {
  if (at > 0 && lines_[at - 1].eol.isEmpty()) lines_[at - 1].eol = kCrLf;
  lines_.insert(lines_.begin() + ptrdiff_t(at), Line{text, kCrLf});
}

void TIniFile::WriteString(QStringView section, QStringView key, const QString& value) {
  if (auto i = findKey(section, key)) {
    // keep the line as written up to the value: key spelling, blanks, '='
    QString& text = lines_[*i].text;
    qsizetype at = text.indexOf(u'=') + 1;
    while (at < text.size() && (text[at] == u' ' || text[at] == u'\t')) ++at;
    text = text.left(at) + value;
    UpdateFile();
    return;
  }
  QString entry = key.toString() + u'=' + value;
  auto found = sections(section);
  if (found.empty()) {
    insertLine(lines_.size(), u'[' + section.toString() + u']');
    insertLine(lines_.size(), entry);
  } else {
    // right after the section's last key, so blank lines and comments that
    // lead into the next section stay with it
    size_t at = found[0].header + 1;
    for (size_t i = at; i < found[0].end; ++i)
      if (keyValue(lines_[i].text)) at = i + 1;
    insertLine(at, entry);
  }
  UpdateFile();
}

void TIniFile::WriteInteger(QStringView section, QStringView key, int value) {
  WriteString(section, key, QString::number(value));
}

void TIniFile::WriteBool(QStringView section, QStringView key, bool value) {
  WriteString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

QStringList TIniFile::ReadSections() const {
  QStringList out;
  for (const auto& line : lines_) {
    auto s = sectionName(line.text);
    if (s && !out.contains(*s, Qt::CaseInsensitive)) out << *s;
  }
  return out;
}

QStringList TIniFile::ReadSection(QStringView section) const {
  QStringList out;
  auto found = sections(section);
  if (found.empty()) return out;
  for (size_t i = found[0].header + 1; i < found[0].end; ++i) {
    auto kv = keyValue(lines_[i].text);
    if (kv && !out.contains(kv->first, Qt::CaseInsensitive)) out << kv->first;
  }
  return out;
}

QStringList TIniFile::ReadSectionValues(QStringView section) const {
  QStringList out;
  for (const QString& key : ReadSection(section)) out << key + u'=' + ReadString(section, key);
  return out;
}

bool TIniFile::SectionExists(QStringView section) const {
  return !sections(section).empty();
}

bool TIniFile::ValueExists(QStringView section, QStringView key) const {
  return findKey(section, key).has_value();
}

void TIniFile::EraseSection(QStringView section) {
  auto found = sections(section);
  if (found.empty()) return;
  for (auto it = found.rbegin(); it != found.rend(); ++it)
    lines_.erase(lines_.begin() + ptrdiff_t(it->header), lines_.begin() + ptrdiff_t(it->end));
  UpdateFile();
}

void TIniFile::DeleteKey(QStringView section, QStringView key) {
  auto i = findKey(section, key);
  if (!i) return;
  lines_.erase(lines_.begin() + ptrdiff_t(*i));
  UpdateFile();
}

void TIniFile::UpdateFile() {
  QByteArray data = utf8_ ? kBom : QByteArray();
  for (const auto& line : lines_) data += (utf8_ ? line.text.toUtf8() : ToWindows1252(line.text)) + line.eol;
  QFile f(path_);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(data) != data.size())
    throw EInOutError(QStringLiteral("Cannot create file \"%1\". %2").arg(path_, f.errorString()));
}

}  // namespace kelpo::rtl

#include "platform/rtl/StringList.h"

#include "platform/rtl/StrUtils.h"

#include <QFile>
#include <algorithm>

namespace kelpo::rtl {

const QString& TStringList::Strings(int index) const {
  checkIndex(index);
  return items_[size_t(index)].text;
}

void TStringList::SetString(int index, const QString& value) {
  if (sorted_) throw EStringListError(QStringLiteral("Operation not allowed on sorted list"));
  checkIndex(index);
  items_[size_t(index)].text = value;
}

const std::any& TStringList::Objects(int index) const {
  checkIndex(index);
  return items_[size_t(index)].object;
}

void TStringList::SetObject(int index, std::any object) {
  checkIndex(index);
  items_[size_t(index)].object = std::move(object);
}

int TStringList::Add(const QString& s) {
  return AddObject(s, {});
}

int TStringList::AddObject(const QString& s, std::any object) {
  int index = Count();
  if (sorted_ && Find(s, index)) {
    if (duplicates_ == TDuplicates::dupIgnore) return index;
    if (duplicates_ == TDuplicates::dupError)
      throw EStringListError(QStringLiteral("String list does not allow duplicates"));
  }
  insertItem(index, {s, std::move(object)});
  return index;
}

void TStringList::Insert(int index, const QString& s) {
  InsertObject(index, s, {});
}

void TStringList::InsertObject(int index, const QString& s, std::any object) {
  if (sorted_) throw EStringListError(QStringLiteral("Operation not allowed on sorted list"));
  checkIndex(index, true);
  insertItem(index, {s, std::move(object)});
}

void TStringList::Delete(int index) {
  checkIndex(index);
  items_.erase(items_.begin() + index);
}

void TStringList::Move(int from, int to) {
  if (from == to) return;
  checkIndex(from);
  checkIndex(to);
  Item item = std::move(items_[size_t(from)]);
  items_.erase(items_.begin() + from);
  items_.insert(items_.begin() + to, std::move(item));
}

void TStringList::Exchange(int a, int b) {
  checkIndex(a);
  checkIndex(b);
  std::swap(items_[size_t(a)], items_[size_t(b)]);
}

int TStringList::IndexOf(QStringView s) const {
  if (sorted_) {
    int index;
    return Find(s, index) ? index : -1;
  }
  for (int i = 0; i < Count(); ++i)
    if (compareStrings(items_[size_t(i)].text, s) == 0) return i;
  return -1;
}

int TStringList::IndexOfName(QStringView name) const {
  for (int i = 0; i < Count(); ++i) {
    const QString& t = items_[size_t(i)].text;
    qsizetype eq = t.indexOf(u'=');
    if (eq >= 0 && compareStrings(QStringView(t).left(eq), name) == 0) return i;
  }
  return -1;
}

bool TStringList::Find(QStringView s, int& index) const {
  // binary search for the first entry not below s
  int lo = 0, hi = Count();
  while (lo < hi) {
    int mid = (lo + hi) / 2;
    if (compareStrings(items_[size_t(mid)].text, s) < 0)
      lo = mid + 1;
    else
      hi = mid;
  }
  index = lo;
  return lo < Count() && compareStrings(items_[size_t(lo)].text, s) == 0;
}

void TStringList::Sort() {
  std::stable_sort(items_.begin(), items_.end(),
                   [this](const Item& a, const Item& b) { return compareStrings(a.text, b.text) < 0; });
}

void TStringList::SetSorted(bool sorted) {
  if (sorted && !sorted_) Sort();
  sorted_ = sorted;
}

void TStringList::SetCaseSensitive(bool caseSensitive) {
  caseSensitive_ = caseSensitive;
  if (sorted_) Sort();
}

QString TStringList::Names(int index) const {
  const QString& t = Strings(index);
  qsizetype eq = t.indexOf(u'=');
  return eq < 0 ? QString() : t.left(eq);
}

QString TStringList::ValueFromIndex(int index) const {
  const QString& t = Strings(index);
  qsizetype eq = t.indexOf(u'=');
  return eq < 0 ? QString() : t.mid(eq + 1);
}

QString TStringList::Values(QStringView name) const {
  int i = IndexOfName(name);
  return i < 0 ? QString() : ValueFromIndex(i);
}

void TStringList::SetValue(QStringView name, const QString& value) {
  int i = IndexOfName(name);
  if (value.isEmpty()) {
    if (i >= 0) Delete(i);
    return;
  }
  QString entry = name.toString() + u'=' + value;
  if (i < 0) {
    Add(entry);
  } else if (sorted_) {
    std::any object = items_[size_t(i)].object;
    Delete(i);
    AddObject(entry, std::move(object));
  } else {
    items_[size_t(i)].text = entry;
  }
}

QString TStringList::Text() const {
  QString out;
  for (const auto& item : items_) out += item.text + QStringLiteral("\r\n");
  return out;
}

void TStringList::SetText(QStringView text) {
  Clear();
  qsizetype start = 0;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] != u'\r' && text[i] != u'\n') continue;
    Add(text.mid(start, i - start).toString());
    if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
    start = i + 1;
  }
  if (start < text.size()) Add(text.mid(start).toString());
}

QString TStringList::delimitedText(QChar delimiter, QChar quote, bool strict) const {
  if (Count() == 1 && items_[0].text.isEmpty()) return QString(2, quote);
  QString out;
  for (int i = 0; i < Count(); ++i) {
    const QString& s = items_[size_t(i)].text;
    bool needsQuote = std::any_of(s.begin(), s.end(), [&](QChar c) {
      return c == delimiter || c == quote || (!strict && c.unicode() <= u' ');
    });
    if (i > 0) out += delimiter;
    if (!needsQuote) {
      out += s;
      continue;
    }
    QString doubled = s;
    doubled.replace(quote, QString(2, quote));
    out += quote + doubled + quote;
  }
  return out;
}

void TStringList::setDelimitedText(QStringView text, QChar delimiter, QChar quote, bool strict) {
  Clear();
  auto isBlank = [](QChar c) { return c.unicode() >= 1 && c.unicode() <= u' '; };
  qsizetype i = 0;
  const qsizetype n = text.size();
  if (!strict)
    while (i < n && isBlank(text[i])) ++i;
  while (i < n) {
    QString item;
    if (text[i] == quote) {
      ++i;
      while (i < n) {
        if (text[i] == quote) {
          if (i + 1 < n && text[i + 1] == quote) {
            item += quote;
            i += 2;
            continue;
          }
          ++i;
          break;
        }
        item += text[i++];
      }
    } else {
      qsizetype start = i;
      while (i < n && text[i] != delimiter && (strict || text[i].unicode() > u' ')) ++i;
      item = text.mid(start, i - start).toString();
    }
    Add(item);
    if (!strict)
      while (i < n && isBlank(text[i])) ++i;
    if (i < n && text[i] == delimiter) {
      if (i + 1 == n) Add(QString());
      ++i;
      if (!strict)
        while (i < n && isBlank(text[i])) ++i;
    }
  }
}

QString TStringList::DelimitedText() const {
  return delimitedText(Delimiter, QuoteChar, StrictDelimiter);
}

void TStringList::SetDelimitedText(QStringView text) {
  setDelimitedText(text, Delimiter, QuoteChar, StrictDelimiter);
}

QString TStringList::CommaText() const {
  return delimitedText(u',', u'"', false);
}

void TStringList::SetCommaText(QStringView text) {
  setDelimitedText(text, u',', u'"', false);
}

void TStringList::LoadFromFile(const QString& path, TextEncoding encoding) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly))
    throw EInOutError(QStringLiteral("Cannot open file \"%1\". %2").arg(path, f.errorString()));
  SetText(DecodeText(f.readAll(), encoding));
}

void TStringList::SaveToFile(const QString& path, TextEncoding encoding) const {
  QFile f(path);
  QByteArray bytes = EncodeText(Text(), encoding);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
    throw EInOutError(QStringLiteral("Cannot create file \"%1\". %2").arg(path, f.errorString()));
}

int TStringList::compareStrings(QStringView a, QStringView b) const {
  return caseSensitive_ ? CompareStr(a, b) : CompareText(a, b);
}

void TStringList::checkIndex(int index, bool allowEnd) const {
  if (index < 0 || index > Count() || (index == Count() && !allowEnd))
    throw EStringListError(QStringLiteral("List index out of bounds (%1)").arg(index));
}

void TStringList::insertItem(int index, Item item) {
  items_.insert(items_.begin() + index, std::move(item));
}

}  // namespace kelpo::rtl

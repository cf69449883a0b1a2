#include "platform/db/SqlParams.h"

#include <QHash>
#include <list>
#include <mutex>

namespace kelpo::db {

namespace {

bool isNameStart(QChar c) {
  return c == u'_' || (c.unicode() < 128 && c.isLetter());
}
bool isNameChar(QChar c) {
  return isNameStart(c) || (c.unicode() < 128 && c.isDigit());
}
// Letters beyond ASCII and '$' continue an identifier in the server's lexer.
bool isIdentChar(QChar c) {
  return isNameChar(c) || c == u'$' || c.unicode() >= 128;
}

// Index just past the quoted run that starts at `from` (the opening quote).
// Doubled quotes stay inside; with backslash escapes (E'...') a backslash
// takes the next character along.
qsizetype skipQuoted(const QString& s, qsizetype from, QChar quote, bool backslashEscapes) {
  qsizetype i = from + 1;
  const qsizetype n = s.size();
  while (i < n) {
    QChar c = s[i];
    if (backslashEscapes && c == u'\\') {
      i += 2;
      continue;
    }
    if (c == quote) {
      if (i + 1 < n && s[i + 1] == quote) {
        i += 2;
        continue;
      }
      return i + 1;
    }
    ++i;
  }
  return n;
}

qsizetype skipBlockComment(const QString& s, qsizetype from) {
  // Block comments nest on this server.
  int depth = 0;
  qsizetype i = from;
  const qsizetype n = s.size();
  while (i < n) {
    if (s[i] == u'/' && i + 1 < n && s[i + 1] == u'*') {
      ++depth;
      i += 2;
    } else if (s[i] == u'*' && i + 1 < n && s[i + 1] == u'/') {
      i += 2;
      if (--depth == 0) return i;
    } else {
      ++i;
    }
  }
  return n;
}

// The length of the dollar-quote tag ($tag$ or $$) starting at `from`, or 0.
qsizetype dollarTagLength(const QString& s, qsizetype from) {
  qsizetype i = from + 1;
  const qsizetype n = s.size();
  if (i < n && s[i] == u'$') return 2;
  if (i >= n || !isNameStart(s[i])) return 0;
  while (i < n && isNameChar(s[i])) ++i;
  return i < n && s[i] == u'$' ? i - from + 1 : 0;
}

}  // namespace

qsizetype skipLiteralOrComment(const QString& sql, qsizetype at) {
  const qsizetype n = sql.size();
  if (at >= n) return at;
  const QChar c = sql[at];
  const QChar next = at + 1 < n ? sql[at + 1] : QChar();
  auto prevIsIdent = [&](qsizetype i) { return i > 0 && isIdentChar(sql[i - 1]); };
  if (c == u'\'') {
    const bool escapes = at > 0 && (sql[at - 1] == u'E' || sql[at - 1] == u'e') && !prevIsIdent(at - 1);
    return skipQuoted(sql, at, c, escapes);
  }
  if (c == u'"') return skipQuoted(sql, at, c, false);
  if (c == u'-' && next == u'-') {
    const qsizetype end = sql.indexOf(u'\n', at);
    return end < 0 ? n : end;
  }
  if (c == u'/' && next == u'*') return skipBlockComment(sql, at);
  if (c == u'$' && !prevIsIdent(at)) {
    const qsizetype tagLength = dollarTagLength(sql, at);
    if (tagLength == 0) return at;
    const QStringView tag = QStringView(sql).mid(at, tagLength);
    const qsizetype end = sql.indexOf(tag, at + tagLength);
    return end < 0 ? n : end + tagLength;
  }
  return at;
}

ConvertedSql convertSqlParams(const QString& sql) {
  ConvertedSql out;
  QString& text = out.text;
  text.reserve(sql.size() + 8);
  const qsizetype n = sql.size();
  qsizetype copied = 0;  // sql[copied, i) is still to be appended
  qsizetype i = 0;

  while (i < n) {
    if (const qsizetype past = skipLiteralOrComment(sql, i); past != i) {
      i = past;
      continue;
    }
    const QChar c = sql[i];
    const QChar next = i + 1 < n ? sql[i + 1] : QChar();
    if (c == u':') {
      if (next == u':' || next == u'=') {
        i += 2;
        continue;
      }
      if (next.isNull() || !isNameStart(next)) {
        ++i;
        continue;
      }
      qsizetype end = i + 1;
      while (end < n && isNameChar(sql[end])) ++end;
      text.append(QStringView(sql).mid(copied, i - copied));
      out.names.append(sql.mid(i + 1, end - i - 1));
      text.append(u'$').append(QString::number(out.names.size()));
      i = copied = end;
    } else {
      ++i;
    }
  }
  text.append(QStringView(sql).mid(copied));
  out.utf8 = text.toUtf8();
  return out;
}

std::shared_ptr<const ConvertedSql> cachedSqlParams(const QString& sql) {
  constexpr qsizetype kCapacity = 512;
  using Entry = std::pair<QString, std::shared_ptr<const ConvertedSql>>;
  static std::mutex mutex;
  static std::list<Entry> order;  // most recently used first
  static QHash<QString, std::list<Entry>::iterator> index;

  {
    std::lock_guard lock(mutex);
    auto found = index.find(sql);
    if (found != index.end()) {
      order.splice(order.begin(), order, found.value());
      return found.value()->second;
    }
  }
  auto converted = std::make_shared<const ConvertedSql>(convertSqlParams(sql));
  std::lock_guard lock(mutex);
  if (index.contains(sql)) return converted;  // another thread got there first
  order.emplace_front(sql, converted);
  index.insert(sql, order.begin());
  if (order.size() > size_t(kCapacity)) {
    index.remove(order.back().first);
    order.pop_back();
  }
  return converted;
}

}  // namespace kelpo::db

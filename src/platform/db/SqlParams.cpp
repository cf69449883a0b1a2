#include "platform/db/SqlParams.h"

#include "platform/db/DatabaseError.h"

#include <QHash>
#include <QRegularExpression>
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
// A tag is spelled as an identifier, letters beyond ASCII included.
qsizetype dollarTagLength(const QString& s, qsizetype from) {
  qsizetype i = from + 1;
  const qsizetype n = s.size();
  if (i < n && s[i] == u'$') return 2;
  if (i >= n || !(isNameStart(s[i]) || s[i].unicode() >= 128)) return 0;
  while (i < n && s[i] != u'$' && isIdentChar(s[i])) ++i;
  return i < n && s[i] == u'$' ? i - from + 1 : 0;
}

// Whether the text before `at` ends an operand (a name, a number, a closing
// bracket), so that a ':' there separates the bounds of an array slice.
bool followsOperand(const QString& s, qsizetype at) {
  qsizetype i = at;
  while (i > 0 && s[i - 1].isSpace()) --i;
  if (i == 0) return false;
  const QChar c = s[i - 1];
  return isIdentChar(c) || c == u')' || c == u']' || c == u'"';
}

// Whether a marker ending at `end` is followed by IS [NOT] NULL: there the
// server cannot infer the value's type and the marker must carry one.
bool testedForNull(const QString& s, qsizetype end) {
  static const QRegularExpression kIsNull(QStringLiteral("\\s+is\\s+(not\\s+)?null\\b"),
                                          QRegularExpression::CaseInsensitiveOption);
  return kIsNull.match(s, end, QRegularExpression::NormalMatch, QRegularExpression::AnchorAtOffsetMatchOption)
      .hasMatch();
}

// A positional $n outside literals: the markers' own numbering would collide.
bool isPositional(const QString& s, qsizetype at) {
  return s[at] == u'$' && at + 1 < s.size() && s[at + 1].isDigit() && (at == 0 || !isIdentChar(s[at - 1]));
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
  int bracketDepth = 0;
  bool positional = false;

  while (i < n) {
    if (const qsizetype past = skipLiteralOrComment(sql, i); past != i) {
      i = past;
      continue;
    }
    const QChar c = sql[i];
    const QChar next = i + 1 < n ? sql[i + 1] : QChar();
    if (c == u'[') {
      ++bracketDepth;
      ++i;
    } else if (c == u']') {
      if (bracketDepth > 0) --bracketDepth;
      ++i;
    } else if (isPositional(sql, i)) {
      positional = true;
      ++i;
    } else if (c == u':') {
      if (next == u':' || next == u'=') {
        i += 2;
        continue;
      }
      if (next.isNull() || !isNameStart(next) || (bracketDepth > 0 && followsOperand(sql, i))) {
        ++i;
        continue;
      }
      qsizetype end = i + 1;
      while (end < n && isNameChar(sql[end])) ++end;
      text.append(QStringView(sql).mid(copied, i - copied));
      out.names.append(sql.mid(i + 1, end - i - 1));
      out.typed.push_back(testedForNull(sql, end));
      text.append(u'$').append(QString::number(out.names.size()));
      i = copied = end;
    } else {
      ++i;
    }
  }
  if (positional && !out.names.isEmpty())
    throw EDatabaseError(
        QStringLiteral("A statement with :name markers cannot also hold $n markers: %1").arg(sql),
        EDatabaseError::Kind::Usage);
  text.append(QStringView(sql).mid(copied));
  out.utf8 = text.toUtf8();
  return out;
}

std::shared_ptr<const ConvertedSql> cachedSqlParams(const QString& sql) {
  // Long statements are generated once (bulk scripts, function bodies): not
  // worth keeping, and they would fill the memory.
  constexpr qsizetype kLongestCached = 16 * 1024;
  constexpr qsizetype kCapacity = 512;
  constexpr qsizetype kMaxChars = 4 * 1024 * 1024;
  if (sql.size() > kLongestCached) return std::make_shared<const ConvertedSql>(convertSqlParams(sql));
  using Entry = std::pair<QString, std::shared_ptr<const ConvertedSql>>;
  static std::mutex mutex;
  static std::list<Entry> order;  // most recently used first
  static QHash<QString, std::list<Entry>::iterator> index;
  static qsizetype chars = 0;  // text held by the entries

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
  chars += sql.size() + converted->text.size();
  while (order.size() > size_t(kCapacity) || chars > kMaxChars) {
    chars -= order.back().first.size() + order.back().second->text.size();
    index.remove(order.back().first);
    order.pop_back();
  }
  return converted;
}

}  // namespace kelpo::db

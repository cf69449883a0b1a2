#include "platform/db/SelectText.h"

#include "platform/db/SqlQuote.h"

#include <QStringList>
#include <vector>

namespace kelpo::db {

namespace {

struct Token {
  enum Kind { Word, Quoted, Punct } kind;
  QString text;
  int position;
};

// Tokens outside parentheses, literals and comments.
std::vector<Token> topLevelTokens(const QString& s) {
  std::vector<Token> out;
  int depth = 0;
  int i = 0;
  const int n = int(s.size());
  while (i < n) {
    const QChar c = s[i];
    if (c.isSpace()) {
      ++i;
    } else if (c == QLatin1Char('\'')) {
      for (++i; i < n; ++i)
        if (s[i] == QLatin1Char('\'')) {
          if (i + 1 < n && s[i + 1] == QLatin1Char('\''))
            ++i;
          else
            break;
        }
      ++i;
    } else if (c == QLatin1Char('"')) {
      const int start = i;
      for (++i; i < n; ++i)
        if (s[i] == QLatin1Char('"')) {
          if (i + 1 < n && s[i + 1] == QLatin1Char('"'))
            ++i;
          else
            break;
        }
      ++i;
      if (depth == 0) out.push_back({Token::Quoted, s.mid(start, i - start), start});
    } else if (c == QLatin1Char('-') && i + 1 < n && s[i + 1] == QLatin1Char('-')) {
      while (i < n && s[i] != QLatin1Char('\n')) ++i;
    } else if (c == QLatin1Char('/') && i + 1 < n && s[i + 1] == QLatin1Char('*')) {
      const int end = s.indexOf(QLatin1String("*/"), i + 2);
      i = end < 0 ? n : end + 2;
    } else if (c == QLatin1Char('(')) {
      if (depth == 0) out.push_back({Token::Punct, c, i});
      ++depth;
      ++i;
    } else if (c == QLatin1Char(')')) {
      --depth;
      ++i;
    } else if (c.isLetterOrNumber() || c == QLatin1Char('_')) {
      const int start = i;
      while (i < n && (s[i].isLetterOrNumber() || s[i] == QLatin1Char('_') || s[i] == QLatin1Char('$'))) ++i;
      if (depth == 0) out.push_back({Token::Word, s.mid(start, i - start), start});
    } else {
      if (depth == 0) out.push_back({Token::Punct, c, i});
      ++i;
    }
  }
  return out;
}

bool isWord(const Token& t, const char* word) {
  return t.kind == Token::Word && t.text.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
}

QString quotePart(const Token& t) {
  return t.kind == Token::Quoted ? t.text : quoteName(t.text);
}

}  // namespace

SelectText analyseSelect(const QString& sql) {
  SelectText result;
  const std::vector<Token> tokens = topLevelTokens(sql);
  if (tokens.empty() || !isWord(tokens[0], "select")) return result;
  // Rows of a union may come from either side: no one table to write.
  for (const Token& t : tokens)
    if (isWord(t, "union") || isWord(t, "intersect") || isWord(t, "except")) return result;
  size_t i = 1;
  while (i < tokens.size() && !isWord(tokens[i], "from")) ++i;
  if (i == tokens.size()) return result;
  result.fromPosition = tokens[i].position;
  auto isName = [&](size_t k) { return k < tokens.size() && tokens[k].kind != Token::Punct; };
  if (!isName(++i)) return result;
  QString table = quotePart(tokens[i]);
  if (i + 2 < tokens.size() && tokens[i + 1].text == QLatin1String(".") && isName(i + 2)) {
    table += QLatin1Char('.') + quotePart(tokens[i + 2]);
    i += 2;
  }
  ++i;
  static const char* const kEnd[] = {"where", "order", "limit", "offset", "for", "fetch"};
  auto isEnd = [&](size_t k) {
    if (k == tokens.size() || tokens[k].text == QLatin1String(";")) return true;
    for (const char* w : kEnd)
      if (isWord(tokens[k], w)) return true;
    return false;
  };
  // An alias, with or without AS.
  if (!isEnd(i) && isWord(tokens[i], "as")) ++i;
  if (!isEnd(i) && isName(i)) {
    static const char* const kNotAlias[] = {"join",   "inner",   "left",     "right", "full",
                                            "cross",  "natural", "group",    "union", "having",
                                            "window", "except",  "intersect"};
    for (const char* w : kNotAlias)
      if (isWord(tokens[i], w)) return result;
    ++i;
  }
  if (isEnd(i)) result.table = table;
  return result;
}

}  // namespace kelpo::db

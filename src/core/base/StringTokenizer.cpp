#include "core/base/StringTokenizer.h"

namespace kelpo::core {

TStringTokenizer::TStringTokenizer(const QString& str, const QString& delimiter, TStringToken stCase,
                                   bool includeDelimiter, bool includeEmptyStr) {
  const Qt::CaseSensitivity cs = stCase == stCaseInsensitive ? Qt::CaseInsensitive : Qt::CaseSensitive;
  auto push = [&](const QString& token) {
    if (!token.isEmpty() || includeEmptyStr) fTokens << token;
  };
  if (delimiter.isEmpty()) {
    push(str);
    return;
  }
  qsizetype pos = 0;
  for (;;) {
    const qsizetype at = str.indexOf(delimiter, pos, cs);
    if (at < 0) {
      push(str.mid(pos));
      return;
    }
    push(str.mid(pos, at - pos));
    if (includeDelimiter) push(str.mid(at, delimiter.size()));
    pos = at + delimiter.size();
  }
}

}  // namespace kelpo::core

// Splits a text at every occurrence of a delimiter text.
#pragma once

#include <QString>
#include <QStringList>

namespace kelpo::core {

enum TStringToken { stCaseSensitive, stCaseInsensitive };

class TStringTokenizer {
 public:
  // With stCaseInsensitive the delimiter is found ignoring case; tokens are
  // always cut from the text as given. Empty tokens are dropped unless
  // includeEmptyStr; includeDelimiter keeps each delimiter as a token.
  TStringTokenizer(const QString& str, const QString& delimiter, TStringToken stCase = stCaseSensitive,
                   bool includeDelimiter = false, bool includeEmptyStr = false);
  const QStringList& getTokens() const { return fTokens; }

 private:
  QStringList fTokens;
};

}  // namespace kelpo::core

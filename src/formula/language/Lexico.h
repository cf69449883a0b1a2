// The formula scanner: a deterministic automaton over character codes 0 to
// 255 with the longest-match rule; keywords are identifiers found in a
// sorted table. Characters above 255 have no transition.
#pragma once

#include "formula/language/AnalysisError.h"
#include "formula/language/Token.h"

#include <QString>
#include <memory>

namespace kelpo::formula {

class TLexico {
 public:
  static constexpr int kStateCount = 34;

  TLexico() = default;
  explicit TLexico(const QString& input) { setInput(input); }

  void setInput(const QString& input);
  void setPosition(int position) { position_ = position; }  // 1-based
  int getPosition() const { return position_; }
  const QString& getInput() const { return input_; }

  // The next token, or null when the input is exhausted; ELexicalError on a
  // text that starts no token.
  std::unique_ptr<TToken> nextToken();

  static int nextState(char16_t c, int state);
  static int tokenForState(int state);
  static int lookupToken(int base, const QString& lexeme);

 private:
  bool hasInput() const { return position_ <= end_; }
  char16_t nextChar();

  QString input_;
  int position_ = 1;
  int end_ = 0;
};

}  // namespace kelpo::formula

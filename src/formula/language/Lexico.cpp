#include "formula/language/Lexico.h"

#include <algorithm>
#include <array>

namespace kelpo::formula {

namespace {

enum State : int {
  sStart = 0,
  sBlank = 1,
  sOpen = 2,
  sClose = 3,
  sComma = 4,
  sColon = 5,
  sAssign = 6,
  sDot = 7,
  sId = 8,
  sInt = 9,
  sIntDot = 10,
  sFrac = 11,
  sArit = 12,
  sSlash = 13,
  sComment = 14,
  sDateOpen = 15,
  sDay1 = 16,
  sDay2 = 17,
  sDaySlash = 18,
  sMonth1 = 19,
  sMonth2 = 20,
  sMonthSlash = 21,
  sYear1 = 22,
  sYear2 = 23,
  sYear3 = 24,
  sYear4 = 25,
  sDate = 26,
  sLogic = 27,  // "=", "<=", "<>", ">="
  sLess = 28,
  sGreater = 29,
  sEndLine = 30,
  sDoubleQuoted = 31,
  sSingleQuoted = 32,
  sString = 33,
};

bool isLetter(char16_t c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
bool isDigit(char16_t c) {
  return c >= '0' && c <= '9';
}
// Tab, printable ASCII and the upper half of Latin-1 from 161.
bool isTextChar(char16_t c) {
  return c == 9 || (c >= 32 && c <= 126) || (c >= 161 && c <= 255);
}

struct Keyword {
  const char* word;
  int id;
};
// Sorted by code unit for the binary search.
constexpr std::array<Keyword, 9> kKeywords{{{"E", t_e},
                                            {"FALSO", t_falso},
                                            {"FIMPERCORRA", t_fimpercorra},
                                            {"FIMSE", t_fimse},
                                            {"OU", t_ou},
                                            {"PERCORRA", t_percorra},
                                            {"SE", t_se},
                                            {"SENAO", t_senao},
                                            {"VERDADEIRO", t_verdadeiro}}};

QString errorForState(int state) {
  switch (state) {
    case sDoubleQuoted:
    case sSingleQuoted:
      return QStringLiteral("Erro identificando string");
    case sColon:
      return QStringLiteral("Erro identificando \":=\"");
    default:
      if (state >= sDateOpen && state <= sYear4) return QStringLiteral("Erro identificando date");
      return QStringLiteral("Caractere não esperado");
  }
}

}  // namespace

void TLexico::setInput(const QString& input) {
  input_ = input;
  position_ = 1;
  end_ = int(input.size());
}

char16_t TLexico::nextChar() {
  if (!hasInput()) return 0;
  return input_.at(position_++ - 1).unicode();
}

int TLexico::nextState(char16_t c, int state) {
  if (c > 255) return -1;
  switch (state) {
    case sStart:
      if (c == ' ' || c == '\t') return sBlank;
      if (c == '(') return sOpen;
      if (c == ')') return sClose;
      if (c == ',') return sComma;
      if (c == ':') return sColon;
      if (c == '.') return sDot;
      if (isLetter(c)) return sId;
      if (isDigit(c)) return sInt;
      if (c == '+' || c == '-' || c == '*' || c == '^') return sArit;
      if (c == '/') return sSlash;
      if (c == '{') return sDateOpen;
      if (c == '=') return sLogic;
      if (c == '<') return sLess;
      if (c == '>') return sGreater;
      if (c == '\r' || c == '\n') return sEndLine;
      if (c == '"') return sDoubleQuoted;
      if (c == '\'') return sSingleQuoted;
      return -1;
    case sBlank:
      return (c == ' ' || c == '\t') ? sBlank : -1;
    case sColon:
      return c == '=' ? sAssign : -1;
    case sId:
      return (isLetter(c) || isDigit(c) || c == '_') ? sId : -1;
    case sInt:
      if (isDigit(c)) return sInt;
      return c == '.' ? sIntDot : -1;
    case sIntDot:
    case sFrac:
      return isDigit(c) ? sFrac : -1;
    case sSlash:
      return c == '/' ? sComment : -1;
    case sComment:
      return isTextChar(c) ? sComment : -1;
    case sDateOpen:
      return isDigit(c) ? sDay1 : -1;
    case sDay1:
      if (isDigit(c)) return sDay2;
      return c == '/' ? sDaySlash : -1;
    case sDay2:
      return c == '/' ? sDaySlash : -1;
    case sDaySlash:
      return isDigit(c) ? sMonth1 : -1;
    case sMonth1:
      if (isDigit(c)) return sMonth2;
      return c == '/' ? sMonthSlash : -1;
    case sMonth2:
      return c == '/' ? sMonthSlash : -1;
    case sMonthSlash:
      return isDigit(c) ? sYear1 : -1;
    case sYear1:
      return isDigit(c) ? sYear2 : -1;
    case sYear2:
      return isDigit(c) ? sYear3 : -1;
    case sYear3:
      return isDigit(c) ? sYear4 : -1;
    case sYear4:
      return c == '}' ? sDate : -1;
    case sLess:
      return (c == '=' || c == '>') ? sLogic : -1;
    case sGreater:
      return c == '=' ? sLogic : -1;
    case sEndLine:
      return (c == '\r' || c == '\n') ? sEndLine : -1;
    case sDoubleQuoted:
      if (c == '"') return sString;
      return isTextChar(c) ? sDoubleQuoted : -1;
    case sSingleQuoted:
      if (c == '\'') return sString;
      return isTextChar(c) ? sSingleQuoted : -1;
    default:
      return -1;
  }
}

int TLexico::tokenForState(int state) {
  switch (state) {
    case sBlank:
    case sComment:
      return 0;
    case sOpen:
      return t_TOKEN_2;
    case sClose:
      return t_TOKEN_3;
    case sComma:
      return t_TOKEN_4;
    case sAssign:
      return t_TOKEN_5;
    case sDot:
      return t_TOKEN_6;
    case sId:
      return t_id;
    case sInt:
    case sFrac:
      return t_num;
    case sArit:
    case sSlash:
      return t_arit;
    case sDate:
      return t_date;
    case sLogic:
    case sLess:
    case sGreater:
      return t_logic;
    case sEndLine:
      return t_endlin;
    case sString:
      return t_string;
    default:
      return -1;  // non-accepting, or outside 0..33
  }
}

int TLexico::lookupToken(int base, const QString& lexeme) {
  if (base != t_id) return base;
  const QByteArray upper = lexeme.toLatin1().toUpper();
  auto it = std::lower_bound(kKeywords.begin(), kKeywords.end(), upper,
                             [](const Keyword& k, const QByteArray& w) { return qstrcmp(k.word, w) < 0; });
  if (it != kKeywords.end() && qstrcmp(it->word, upper) == 0) return it->id;
  return base;
}

std::unique_ptr<TToken> TLexico::nextToken() {
  for (;;) {
    if (!hasInput()) return nullptr;
    const int start = position_;
    int state = sStart;
    int lastState = sStart;
    int endState = -1;
    int end = -1;
    while (hasInput()) {
      lastState = state;
      state = nextState(nextChar(), state);
      if (state < 0) break;
      if (tokenForState(state) >= 0) {
        endState = state;
        end = position_;
      }
    }
    if (endState < 0) {
      // The state the automaton could not leave names the error; at the end
      // of input that is the state it stopped in.
      throw ELexicalError(errorForState(state < 0 ? lastState : state), start);
    }
    position_ = end;
    const int kind = tokenForState(endState);
    if (kind == 0) continue;
    QString lexeme = input_.mid(start - 1, end - start);
    const int id = lookupToken(kind, lexeme);
    return std::make_unique<TToken>(id, std::move(lexeme), start);
  }
}

}  // namespace kelpo::formula

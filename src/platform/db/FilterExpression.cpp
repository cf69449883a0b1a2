#include "platform/db/FilterExpression.h"

#include "platform/db/DatabaseError.h"
#include "platform/db/ValueCompare.h"
#include "platform/rtl/Exception.h"

#include <QRegularExpression>

namespace kelpo::db {

namespace {

enum class Tok { End, Name, String, Number, Date, Op, LParen, RParen, And, Or, Not, Like, Is, Null };

struct Token {
  Tok kind = Tok::End;
  QString text;
  rtl::Variant value;
};

enum class Op { Eq, Ne, Lt, Gt, Le, Ge };

}  // namespace

struct FilterExpression::Node {
  enum class Kind { And, Or, Not, Compare, Like, IsNull };
  Kind kind;
  std::unique_ptr<Node> left;                // Not
  std::vector<std::unique_ptr<Node>> terms;  // And/Or: a flat chain, however long
  // Operands of a comparison: a field (name, then its position) or a literal.
  QString leftName, rightName;
  int leftIndex = -1, rightIndex = -1;
  rtl::Variant leftValue, rightValue;
  Op op = Op::Eq;
  bool negated = false;  // NOT LIKE, IS NOT NULL
};

namespace {

using Node = FilterExpression::Node;

class Parser {
 public:
  explicit Parser(const QString& text) : text_(text) { advance(); }

  std::unique_ptr<Node> parseAll() {
    auto node = parseOr();
    if (tok_.kind != Tok::End) fail(QStringLiteral("unexpected '%1'").arg(tok_.text));
    return node;
  }

 private:
  [[noreturn]] void fail(const QString& why) const {
    throw EDatabaseError(QStringLiteral("Invalid filter expression \"%1\": %2").arg(text_, why),
                         EDatabaseError::Kind::Usage);
  }

  QChar at(int i) const { return i < text_.size() ? text_[i] : QChar(); }

  void advance() {
    while (pos_ < text_.size() && text_[pos_].isSpace()) ++pos_;
    tok_ = Token{};
    if (pos_ >= text_.size()) return;
    const int start = pos_;
    const QChar c = text_[pos_];
    if (c == QLatin1Char('(') || c == QLatin1Char(')')) {
      tok_.kind = c == QLatin1Char('(') ? Tok::LParen : Tok::RParen;
      tok_.text = c;
      ++pos_;
    } else if (c == QLatin1Char('\'')) {
      readString();
    } else if (c == QLatin1Char('#')) {
      readDate();
    } else if (c == QLatin1Char('[')) {
      const int close = text_.indexOf(QLatin1Char(']'), pos_);
      if (close < 0) fail(QStringLiteral("unclosed ["));
      tok_.kind = Tok::Name;
      tok_.text = text_.mid(pos_ + 1, close - pos_ - 1).trimmed();
      pos_ = close + 1;
    } else if (c.isDigit() || (c == QLatin1Char('-') && at(pos_ + 1).isDigit())) {
      readNumber();
    } else if (c.isLetter() || c == QLatin1Char('_')) {
      while (pos_ < text_.size() && (text_[pos_].isLetterOrNumber() || text_[pos_] == QLatin1Char('_') ||
                                     text_[pos_] == QLatin1Char('.')))
        ++pos_;
      tok_.text = text_.mid(start, pos_ - start);
      tok_.kind = keyword(tok_.text.toLower());
    } else if (QStringLiteral("=<>!").contains(c)) {
      ++pos_;
      if (at(pos_) == QLatin1Char('=') || (c == QLatin1Char('<') && at(pos_) == QLatin1Char('>'))) ++pos_;
      tok_.kind = Tok::Op;
      tok_.text = text_.mid(start, pos_ - start);
    } else {
      fail(QStringLiteral("unexpected character '%1'").arg(c));
    }
  }

  static Tok keyword(const QString& lower) {
    if (lower == QLatin1String("and")) return Tok::And;
    if (lower == QLatin1String("or")) return Tok::Or;
    if (lower == QLatin1String("not")) return Tok::Not;
    if (lower == QLatin1String("like")) return Tok::Like;
    if (lower == QLatin1String("is")) return Tok::Is;
    if (lower == QLatin1String("null")) return Tok::Null;
    return Tok::Name;
  }

  void readString() {
    QString value;
    ++pos_;
    for (;;) {
      if (pos_ >= text_.size()) fail(QStringLiteral("unclosed string"));
      if (text_[pos_] == QLatin1Char('\'')) {
        if (at(pos_ + 1) != QLatin1Char('\'')) break;
        ++pos_;
      }
      value += text_[pos_++];
    }
    ++pos_;
    tok_.kind = Tok::String;
    tok_.text = value;
    tok_.value = rtl::Variant(value);
  }

  void readDate() {
    const int close = text_.indexOf(QLatin1Char('#'), pos_ + 1);
    if (close < 0) fail(QStringLiteral("unclosed date"));
    const QString body = text_.mid(pos_ + 1, close - pos_ - 1).trimmed();
    static const QRegularExpression re(
        QStringLiteral("^(\\d{1,2})/(\\d{1,2})/(\\d{4})(?:\\s+(\\d{1,2}):(\\d{2})(?::(\\d{2}))?)?$"));
    const auto m = re.match(body);
    rtl::TDateTime value;
    if (!m.hasMatch() ||
        !rtl::TryEncodeDate(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt(), value))
      fail(QStringLiteral("invalid date #%1#").arg(body));
    if (!m.captured(4).isEmpty()) {
      try {
        value += rtl::EncodeTime(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt(), 0)
                     .dayNumber();
      } catch (const rtl::Exception&) {
        fail(QStringLiteral("invalid time in #%1#").arg(body));
      }
    }
    pos_ = close + 1;
    tok_.kind = Tok::Date;
    tok_.text = body;
    tok_.value = rtl::Variant::fromDateTime(value);
  }

  void readNumber() {
    const int start = pos_;
    if (text_[pos_] == QLatin1Char('-')) ++pos_;
    while (at(pos_).isDigit()) ++pos_;
    int decimals = -1;
    if ((at(pos_) == QLatin1Char('.') || at(pos_) == QLatin1Char(',')) && at(pos_ + 1).isDigit()) {
      const int dot = pos_++;
      while (at(pos_).isDigit()) ++pos_;
      decimals = pos_ - dot - 1;
    }
    tok_.kind = Tok::Number;
    tok_.text = text_.mid(start, pos_ - start);
    QString plain = tok_.text;
    plain.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    if (decimals < 0) {
      tok_.value = rtl::Variant(int64_t(plain.toLongLong(&ok)));
    } else if (decimals <= 4) {
      auto c = rtl::Currency::fromString(plain);
      ok = c.has_value();
      if (ok) tok_.value = rtl::Variant(*c);
    } else {
      tok_.value = rtl::Variant(plain.toDouble(&ok));
    }
    if (!ok) fail(QStringLiteral("invalid number %1").arg(tok_.text));
  }

  // Chains of and/or are read in a loop into one node; only parentheses and
  // NOT nest, and no deeper than this, so that no text exhausts the stack.
  static constexpr int kMaxNesting = 200;

  std::unique_ptr<Node> chain(Node::Kind kind, Tok joiner, std::unique_ptr<Node> (Parser::*term)()) {
    auto first = (this->*term)();
    if (tok_.kind != joiner) return first;
    auto n = std::make_unique<Node>();
    n->kind = kind;
    n->terms.push_back(std::move(first));
    while (tok_.kind == joiner) {
      advance();
      n->terms.push_back((this->*term)());
    }
    return n;
  }

  std::unique_ptr<Node> parseOr() { return chain(Node::Kind::Or, Tok::Or, &Parser::parseAnd); }
  std::unique_ptr<Node> parseAnd() { return chain(Node::Kind::And, Tok::And, &Parser::parseNot); }

  std::unique_ptr<Node> parseNot() {
    if (tok_.kind != Tok::Not && tok_.kind != Tok::LParen) return parseComparison();
    if (++nesting_ > kMaxNesting)
      fail(QStringLiteral("nested deeper than %1 parentheses or NOTs").arg(kMaxNesting));
    std::unique_ptr<Node> node;
    if (tok_.kind == Tok::Not) {
      advance();
      node = std::make_unique<Node>();
      node->kind = Node::Kind::Not;
      node->left = parseNot();
    } else {
      advance();
      node = parseOr();
      if (tok_.kind != Tok::RParen) fail(QStringLiteral("missing )"));
      advance();
    }
    --nesting_;
    return node;
  }

  // One side of a comparison: a field name or a literal.
  void operand(QString& name, rtl::Variant& value) {
    switch (tok_.kind) {
      case Tok::Name:
        name = tok_.text;
        break;
      case Tok::String:
      case Tok::Number:
      case Tok::Date:
        value = tok_.value;
        break;
      default:
        fail(tok_.kind == Tok::End ? QStringLiteral("unexpected end")
                                   : QStringLiteral("unexpected '%1'").arg(tok_.text));
    }
    advance();
  }

  std::unique_ptr<Node> parseComparison() {
    auto n = std::make_unique<Node>();
    operand(n->leftName, n->leftValue);
    if (tok_.kind == Tok::Is) {
      advance();
      n->kind = Node::Kind::IsNull;
      if (tok_.kind == Tok::Not) {
        n->negated = true;
        advance();
      }
      if (tok_.kind != Tok::Null) fail(QStringLiteral("expected NULL after IS"));
      advance();
      return n;
    }
    if (tok_.kind == Tok::Not || tok_.kind == Tok::Like) {
      n->negated = tok_.kind == Tok::Not;
      if (n->negated) advance();
      if (tok_.kind != Tok::Like) fail(QStringLiteral("expected LIKE"));
      advance();
      if (tok_.kind != Tok::String) fail(QStringLiteral("LIKE takes a quoted pattern"));
      n->kind = Node::Kind::Like;
      n->rightValue = tok_.value;
      advance();
      return n;
    }
    if (tok_.kind != Tok::Op) fail(QStringLiteral("expected a comparison after '%1'").arg(n->leftName));
    static const std::pair<const char*, Op> kOps[] = {{"=", Op::Eq}, {"<>", Op::Ne}, {"!=", Op::Ne},
                                                      {"<", Op::Lt}, {">", Op::Gt},  {"<=", Op::Le},
                                                      {">=", Op::Ge}};
    bool known = false;
    for (const auto& [text, op] : kOps)
      if (tok_.text == QLatin1String(text)) {
        n->op = op;
        known = true;
      }
    if (!known) fail(QStringLiteral("unknown operator %1").arg(tok_.text));
    advance();
    n->kind = Node::Kind::Compare;
    operand(n->rightName, n->rightValue);
    return n;
  }

  QString text_;
  int pos_ = 0;
  int nesting_ = 0;
  Token tok_;
};

// SQL LIKE with % (also *) for any run and _ for one character.
bool likeMatch(const QString& s, const QString& p) {
  int si = 0, pi = 0, starP = -1, starS = 0;
  auto isAny = [](QChar c) { return c == QLatin1Char('%') || c == QLatin1Char('*'); };
  while (si < s.size()) {
    if (pi < p.size() && !isAny(p[pi]) && (p[pi] == QLatin1Char('_') || p[pi] == s[si])) {
      ++si;
      ++pi;
    } else if (pi < p.size() && isAny(p[pi])) {
      starP = pi++;
      starS = si;
    } else if (starP >= 0) {
      pi = starP + 1;
      si = ++starS;
    } else {
      return false;
    }
  }
  while (pi < p.size() && isAny(p[pi])) ++pi;
  return pi == p.size();
}

const rtl::Variant& side(const std::vector<rtl::Variant>& row, int index, const rtl::Variant& literal) {
  return index >= 0 ? row[size_t(index)] : literal;
}

bool eval(const Node& n, const std::vector<rtl::Variant>& row) {
  switch (n.kind) {
    case Node::Kind::And:
      for (const auto& t : n.terms)
        if (!eval(*t, row)) return false;
      return true;
    case Node::Kind::Or:
      for (const auto& t : n.terms)
        if (eval(*t, row)) return true;
      return false;
    case Node::Kind::Not:
      return !eval(*n.left, row);
    case Node::Kind::IsNull:
      return side(row, n.leftIndex, n.leftValue).isNull() != n.negated;
    case Node::Kind::Like: {
      const rtl::Variant& v = side(row, n.leftIndex, n.leftValue);
      if (v.isNull()) return false;
      return likeMatch(v.toString(), n.rightValue.toString()) != n.negated;
    }
    case Node::Kind::Compare:
      break;
  }
  const rtl::Variant& a = side(row, n.leftIndex, n.leftValue);
  const rtl::Variant& b = side(row, n.rightIndex, n.rightValue);
  if (a.isNull() || b.isNull()) return false;
  const int c = compareValues(a, b);
  switch (n.op) {
    case Op::Eq:
      return c == 0;
    case Op::Ne:
      return c != 0;
    case Op::Lt:
      return c < 0;
    case Op::Gt:
      return c > 0;
    case Op::Le:
      return c <= 0;
    case Op::Ge:
      return c >= 0;
  }
  return false;
}

void bindNode(Node& n, const std::function<int(const QString&)>& indexOf) {
  if (n.left) bindNode(*n.left, indexOf);
  for (auto& t : n.terms) bindNode(*t, indexOf);
  if (!n.leftName.isEmpty()) n.leftIndex = indexOf(n.leftName);
  if (!n.rightName.isEmpty()) n.rightIndex = indexOf(n.rightName);
}

}  // namespace

FilterExpression::FilterExpression(std::unique_ptr<Node> root) : root_(std::move(root)) {}
FilterExpression::~FilterExpression() = default;

std::shared_ptr<FilterExpression> FilterExpression::parse(const QString& text) {
  Parser parser(text);
  return std::shared_ptr<FilterExpression>(new FilterExpression(parser.parseAll()));
}

void FilterExpression::bind(const std::function<int(const QString&)>& indexOf) {
  bindNode(*root_, indexOf);
}

bool FilterExpression::evaluate(const std::vector<rtl::Variant>& row) const {
  return eval(*root_, row);
}

}  // namespace kelpo::db

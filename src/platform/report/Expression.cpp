#include "platform/report/Expression.h"

#include "platform/report/ReportError.h"
#include "platform/report/ScriptFunctions.h"
#include "platform/rtl/StrUtils.h"

#include <cmath>
#include <vector>

namespace kelpo::report {

using rtl::Variant;

struct Expression::Node {
  enum Kind { Literal, Name, Call, Unary, Binary } kind = Literal;
  Variant value;
  QString name;  // name, function or operator
  std::vector<std::unique_ptr<Node>> args;
  std::function<Variant(const std::vector<Variant>&)> function;
};

namespace {

using Node = Expression::Node;

struct Token {
  enum Kind { End, Number, String, Ident, Op } kind = End;
  QString text;
};

class Parser {
 public:
  explicit Parser(const QString& text) : text_(text) { advance(); }

  std::unique_ptr<Node> parseAll() {
    auto node = parseOr();
    if (token_.kind != Token::End) fail(QStringLiteral("\"%1\" inesperado").arg(token_.text));
    return node;
  }

 private:
  [[noreturn]] void fail(const QString& why) const {
    throw EReportError(QStringLiteral("Expressão inválida \"%1\": %2").arg(text_, why));
  }

  static bool identChar(QChar c) { return c.isLetterOrNumber() || c == u'_' || c == u'.'; }

  void advance() {
    while (pos_ < text_.size() && text_[pos_].isSpace()) ++pos_;
    token_ = {};
    if (pos_ >= text_.size()) return;
    const QChar c = text_[pos_];
    if (c.isDigit()) {
      const int start = pos_;
      while (pos_ < text_.size() && (text_[pos_].isDigit() || text_[pos_] == u'.')) ++pos_;
      token_ = {Token::Number, text_.mid(start, pos_ - start)};
      return;
    }
    if (c == u'\'') {
      QString value;
      ++pos_;
      for (;;) {
        if (pos_ >= text_.size()) fail(QStringLiteral("texto sem fim"));
        if (text_[pos_] == u'\'') {
          if (pos_ + 1 < text_.size() && text_[pos_ + 1] == u'\'') {
            value += u'\'';
            pos_ += 2;
            continue;
          }
          ++pos_;
          break;
        }
        value += text_[pos_++];
      }
      token_ = {Token::String, value};
      return;
    }
    if (c.isLetter() || c == u'_') {
      const int start = pos_;
      while (pos_ < text_.size() && identChar(text_[pos_])) ++pos_;
      token_ = {Token::Ident, text_.mid(start, pos_ - start)};
      return;
    }
    static const char* const twoChar[] = {"<>", "<=", ">="};
    for (const char* op : twoChar) {
      if (text_.mid(pos_, 2) == QLatin1String(op)) {
        token_ = {Token::Op, QLatin1String(op)};
        pos_ += 2;
        return;
      }
    }
    if (QStringLiteral("+-*/=<>(),").contains(c)) {
      token_ = {Token::Op, QString(c)};
      ++pos_;
      return;
    }
    fail(QStringLiteral("caractere \"%1\"").arg(c));
  }

  bool isOp(const char* op) const { return token_.kind == Token::Op && token_.text == QLatin1String(op); }
  bool isWord(const char* word) const {
    return token_.kind == Token::Ident && token_.text.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
  }
  void expect(const char* op) {
    if (!isOp(op)) fail(QStringLiteral("\"%1\" esperado").arg(QLatin1String(op)));
    advance();
  }

  static std::unique_ptr<Node> binary(const QString& op, std::unique_ptr<Node> a, std::unique_ptr<Node> b) {
    auto n = std::make_unique<Node>();
    n->kind = Node::Binary;
    n->name = op;
    n->args.push_back(std::move(a));
    n->args.push_back(std::move(b));
    return n;
  }

  std::unique_ptr<Node> parseOr() {
    auto left = parseAnd();
    while (isWord("or")) {
      advance();
      left = binary(QStringLiteral("or"), std::move(left), parseAnd());
    }
    return left;
  }

  std::unique_ptr<Node> parseAnd() {
    auto left = parseNot();
    while (isWord("and")) {
      advance();
      left = binary(QStringLiteral("and"), std::move(left), parseNot());
    }
    return left;
  }

  std::unique_ptr<Node> parseNot() {
    if (!isWord("not")) return parseComparison();
    advance();
    auto n = std::make_unique<Node>();
    n->kind = Node::Unary;
    n->name = QStringLiteral("not");
    n->args.push_back(parseNot());
    return n;
  }

  std::unique_ptr<Node> parseComparison() {
    auto left = parseAdditive();
    for (const char* op : {"=", "<>", "<", "<=", ">", ">="}) {
      if (isOp(op)) {
        advance();
        return binary(QLatin1String(op), std::move(left), parseAdditive());
      }
    }
    return left;
  }

  std::unique_ptr<Node> parseAdditive() {
    auto left = parseTerm();
    while (isOp("+") || isOp("-")) {
      const QString op = token_.text;
      advance();
      left = binary(op, std::move(left), parseTerm());
    }
    return left;
  }

  std::unique_ptr<Node> parseTerm() {
    auto left = parseFactor();
    while (isOp("*") || isOp("/")) {
      const QString op = token_.text;
      advance();
      left = binary(op, std::move(left), parseFactor());
    }
    return left;
  }

  std::unique_ptr<Node> parseFactor() {
    auto n = std::make_unique<Node>();
    if (isOp("-")) {
      advance();
      n->kind = Node::Unary;
      n->name = QStringLiteral("-");
      n->args.push_back(parseFactor());
      return n;
    }
    if (isOp("(")) {
      advance();
      auto inner = parseOr();
      expect(")");
      return inner;
    }
    if (token_.kind == Token::Number) {
      bool ok = false;
      if (token_.text.contains(u'.'))
        n->value = Variant(token_.text.toDouble(&ok));
      else
        n->value = Variant(int64_t(token_.text.toLongLong(&ok)));
      if (!ok) fail(QStringLiteral("número \"%1\"").arg(token_.text));
      advance();
      return n;
    }
    if (token_.kind == Token::String) {
      n->value = Variant(token_.text);
      advance();
      return n;
    }
    if (token_.kind != Token::Ident) fail(QStringLiteral("fim inesperado"));
    const QString name = token_.text;
    advance();
    if (name.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0) {
      n->value = Variant(true);
      return n;
    }
    if (name.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0) {
      n->value = Variant(false);
      return n;
    }
    if (name.compare(QLatin1String("null"), Qt::CaseInsensitive) == 0) return n;
    n->name = name;
    if (!isOp("(")) {
      n->kind = Node::Name;
      return n;
    }
    advance();
    n->kind = Node::Call;
    if (!isOp(")")) {
      n->args.push_back(parseOr());
      while (isOp(",")) {
        advance();
        n->args.push_back(parseOr());
      }
    }
    expect(")");
    const auto function = ScriptFunctions::find(name);
    if (!function) fail(QStringLiteral("função \"%1\" desconhecida").arg(name));
    if (function->argumentCount >= 0 && function->argumentCount != int(n->args.size()))
      fail(QStringLiteral("a função \"%1\" recebe %2 argumento(s)").arg(name).arg(function->argumentCount));
    n->function = function->call;
    return n;
  }

  QString text_;
  int pos_ = 0;
  Token token_;
};

bool isNumeric(const Variant& v) {
  const auto t = v.type();
  return t == Variant::Type::Integer || t == Variant::Type::Float || t == Variant::Type::Currency ||
         t == Variant::Type::DateTime || t == Variant::Type::Boolean;
}

Variant arithmetic(const QString& op, const Variant& a, const Variant& b) {
  if (op == u'+' && (a.type() == Variant::Type::String || b.type() == Variant::Type::String))
    return Variant(a.toString() + b.toString());
  if (a.isNull() || b.isNull()) return {};
  const auto ta = a.type(), tb = b.type();
  if (op != u'/' && ta == Variant::Type::Integer && tb == Variant::Type::Integer) {
    const int64_t x = a.toInt64(), y = b.toInt64();
    int64_t r = 0;
    const bool overflow = op == u'+'   ? __builtin_add_overflow(x, y, &r)
                          : op == u'-' ? __builtin_sub_overflow(x, y, &r)
                                       : __builtin_mul_overflow(x, y, &r);
    // Past 64 bits the result goes on as a float, as the formula language does.
    if (!overflow) return Variant(r);
  }
  const bool money = (ta == Variant::Type::Currency || tb == Variant::Type::Currency) &&
                     ta != Variant::Type::Float && tb != Variant::Type::Float;
  if (money && (op == u'+' || op == u'-')) {
    const rtl::Currency x = a.toCurrency(), y = b.toCurrency();
    return Variant(op == u'+' ? x + y : x - y);
  }
  const double x = a.toDouble(), y = b.toDouble();
  if (op == u'+') return Variant(x + y);
  if (op == u'-') return Variant(x - y);
  if (op == u'*') return Variant(x * y);
  if (y == 0) throw EReportError(QStringLiteral("Divisão por zero"));
  return Variant(x / y);
}

int compare(const Variant& a, const Variant& b) {
  if (isNumeric(a) && isNumeric(b)) {
    const double x = a.toDouble(), y = b.toDouble();
    return x < y ? -1 : x > y ? 1 : 0;
  }
  return rtl::CompareStr(a.toString(), b.toString());
}

Variant evaluateNode(const Node& n, const Expression::Resolver& resolve) {
  switch (n.kind) {
    case Node::Literal:
      return n.value;
    case Node::Name:
      return resolve(n.name);
    case Node::Call: {
      std::vector<Variant> args;
      args.reserve(n.args.size());
      for (const auto& a : n.args) args.push_back(evaluateNode(*a, resolve));
      return n.function(args);
    }
    case Node::Unary: {
      const Variant v = evaluateNode(*n.args[0], resolve);
      if (n.name == u'-') return v.isNull() ? v : arithmetic(QStringLiteral("-"), Variant(int64_t(0)), v);
      return Variant(!isTrue(v));
    }
    case Node::Binary:
      break;
  }
  if (n.name == QLatin1String("and"))
    return Variant(isTrue(evaluateNode(*n.args[0], resolve)) && isTrue(evaluateNode(*n.args[1], resolve)));
  if (n.name == QLatin1String("or"))
    return Variant(isTrue(evaluateNode(*n.args[0], resolve)) || isTrue(evaluateNode(*n.args[1], resolve)));
  const Variant a = evaluateNode(*n.args[0], resolve);
  const Variant b = evaluateNode(*n.args[1], resolve);
  if (n.name.size() == 1 && QStringLiteral("+-*/").contains(n.name[0])) return arithmetic(n.name, a, b);
  const int c = compare(a, b);
  if (n.name == u'=') return Variant(c == 0);
  if (n.name == QLatin1String("<>")) return Variant(c != 0);
  if (n.name == u'<') return Variant(c < 0);
  if (n.name == QLatin1String("<=")) return Variant(c <= 0);
  if (n.name == u'>') return Variant(c > 0);
  return Variant(c >= 0);
}

}  // namespace

Expression::Expression(const QString& text) : text_(text), root_(Parser(text).parseAll()) {}
Expression::~Expression() = default;
Expression::Expression(Expression&&) noexcept = default;
Expression& Expression::operator=(Expression&&) noexcept = default;

Variant Expression::evaluate(const Resolver& resolve) const {
  return evaluateNode(*root_, resolve);
}

bool isTrue(const Variant& value) {
  switch (value.type()) {
    case Variant::Type::Null:
      return false;
    case Variant::Type::String: {
      const QString t = value.toString().trimmed();
      return t == u'1' || t.compare(QLatin1String("T"), Qt::CaseInsensitive) == 0 ||
             t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
    }
    case Variant::Type::Blob:
      return !value.toBlob().isEmpty();
    default:
      return value.toDouble() != 0;
  }
}

}  // namespace kelpo::report

#include "formula/language/Evaluate.h"

#include "core/dictionary/Tabela.h"
#include "formula/language/AnalysisError.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "platform/rtl/Exception.h"

#include <cmath>

namespace kelpo::formula {

using rtl::Variant;

namespace {

// Digits with an optional "." and fraction, the decimal mark being "."
// whatever the settings; a fifth fraction digit or more rounds to four
// places, ties to even.
rtl::Currency numberLiteral(const QString& lexeme) {
  const qsizetype dot = lexeme.indexOf(u'.');
  const QStringView whole = dot < 0 ? QStringView(lexeme) : QStringView(lexeme).left(dot);
  const QStringView fraction = dot < 0 ? QStringView() : QStringView(lexeme).mid(dot + 1);
  auto overflow = [&]() {
    return rtl::EConvertError(QStringLiteral("'%1' não é um valor válido").arg(lexeme));
  };
  int64_t raw = 0;
  for (QChar c : whole) {
    if (__builtin_mul_overflow(raw, int64_t(10), &raw) ||
        __builtin_add_overflow(raw, int64_t(c.digitValue()), &raw))
      throw overflow();
  }
  int64_t frac = 0;
  for (qsizetype i = 0; i < 4; ++i) frac = frac * 10 + (i < fraction.size() ? fraction[i].digitValue() : 0);
  if (fraction.size() > 4) {
    const int next = fraction[4].digitValue();
    bool beyond = false;
    for (qsizetype i = 5; i < fraction.size(); ++i) beyond = beyond || fraction[i] != u'0';
    if (next > 5 || (next == 5 && (beyond || (frac % 2) == 1))) ++frac;
  }
  if (__builtin_mul_overflow(raw, rtl::Currency::kScale, &raw) || __builtin_add_overflow(raw, frac, &raw))
    throw overflow();
  return rtl::Currency::fromRaw(raw);
}

// "{d/m/yyyy}"; EConvertError when it is no calendar date.
rtl::TDateTime dateLiteral(const QString& lexeme) {
  const QStringList parts = lexeme.mid(1, lexeme.size() - 2).split(u'/');
  return rtl::EncodeDate(parts.value(2).toInt(), parts.value(1).toInt(), parts.value(0).toInt());
}

QChar relationalCode(const QString& lexeme) {
  if (lexeme == u">=") return MAIOR_IGUAL;
  if (lexeme == u"<=") return MENOR_IGUAL;
  if (lexeme == u"<>") return DIFERENTE;
  return lexeme.at(0);
}

Variant defaultForColumn(core::TTipo type) {
  switch (type) {
    case core::tcChar:
    case core::tcVarchar:
    case core::tcText:
    case core::tcLongText:
      return Variant(QString());
    case core::tcInt:
    case core::tcLongInt:
    case core::tcAutoInt:
    case core::tcAutoLongInt:
      return Variant(0);
    case core::tcTime:
    case core::tcTimeStamp:
    case core::tcDate:
      return Variant::fromDateTime(DATA_NULA);
    case core::tcBlob:
    case core::tcLongBlob:
      return Variant();
    case core::tcDecimal:
      return Variant(rtl::Currency());
  }
  return Variant();
}

}  // namespace

TEvaluate::TEvaluate(TLexico& tokens, TFormulaType resultType) : TEvaluate(resultType, DeferLoad{}) {
  loadTokens(tokens);
}

TEvaluate::TEvaluate(TFormulaType resultType, DeferLoad) {
  addVariable(QStringLiteral("resultado"), resultType, Variant(0));
}

TEvaluate::~TEvaluate() = default;

void TEvaluate::loadDefs() {
  registerBuiltins();
}

void TEvaluate::loadTokens(TLexico& tokens) {
  loadDefs();
  items_.clear();
  functionAt_.clear();
  tokens.setPosition(1);
  while (auto token = tokens.nextToken()) {
    TTokenItem item;
    item.id = token->getId();
    item.pos = token->getPosition();
    switch (item.id) {
      case t_id:
        item.lexeme = token->getLexeme().toLower();
        break;
      case t_num:
        item.lexeme = token->getLexeme();
        item.value = Variant(numberLiteral(item.lexeme));
        break;
      case t_date:
        item.lexeme = token->getLexeme();
        item.value = Variant::fromDateTime(dateLiteral(item.lexeme));
        break;
      case t_logic:
        item.lexeme = QString(relationalCode(token->getLexeme()));
        break;
      case t_string:
        item.lexeme = token->getLexeme();
        item.value = Variant(item.lexeme.mid(1, item.lexeme.size() - 2));
        break;
      case t_verdadeiro:
      case t_falso:
        item.lexeme = token->getLexeme();
        item.value = Variant(item.id == t_verdadeiro);
        break;
      default:
        item.lexeme = token->getLexeme();
    }
    if (item.id == t_TOKEN_6 && !items_.empty() && items_.back().id == t_id) {
      // object.field becomes one item carrying the field's name.
      TTokenItem& object = items_.back();
      object.id = OBJECT_FIELD;
      auto field = tokens.nextToken();
      if (!field) break;
      if (field->getId() == t_id) {
        object.value = Variant(field->getLexeme().toLower());
        continue;
      }
      item.id = field->getId();
      item.pos = field->getPosition();
      item.lexeme = field->getLexeme();
    }
    if (item.id == t_TOKEN_2 && !items_.empty() && items_.back().id == t_id) {
      if (const TFunction* function = getFunction(items_.back().lexeme)) {
        items_.back().id = FUNC;
        functionAt_[items_.size() - 1] = function;
      }
    }
    if (!item.lexeme.isEmpty()) item.op = item.lexeme.front();
    items_.push_back(std::move(item));
  }
  skipToSenao_.clear();
  skipToFimse_.clear();
  if (runDepth_ > 0 && program_) retiredPrograms_.push_back(std::move(program_));
  program_.reset();
  compileTried_ = false;
}

TVariable& TEvaluate::addVariable(const QString& name, TFormulaType varType, const Variant& value) {
  variables_.push_back(TVariable{name.toLower(), varType, value});
  return variables_.back();
}

TVariable* TEvaluate::getVariable(const QString& name) {
  for (TVariable& v : variables_)
    if (v.name == name) return &v;
  return nullptr;
}

bool TEvaluate::existsVariable(const QString& name) const {
  const QString lower = name.toLower();
  for (const TVariable& v : variables_)
    if (v.name == lower) return true;
  return false;
}

void TEvaluate::setVariableValue(const QString& name, const Variant& value) {
  assignVariable(getVariable(name), name, value);
}

TVariable* TEvaluate::variableAt(size_t index) {
  // Variables are never removed and the deque keeps them in place, so the
  // first lookup of each item holds.
  if (variableCache_.size() != items_.size()) variableCache_.assign(items_.size(), nullptr);
  TVariable*& cached = variableCache_[index];
  if (!cached) cached = getVariable(items_[index].lexeme);
  return cached;
}

void TEvaluate::assignVariable(TVariable* variable, const QString& name, const Variant& value) {
  if (!variable) variable = &addVariable(name, ftUndefined, Variant(0));
  if (variable->varType == ftUndefined) {
    if (!value.isNull()) variable->varType = typeCodeOf(value);
  } else if (!varIsCompatibleType(value, variable->varType)) {
    const int position = current_ > 0 && current_ - 1 < items_.size() ? items_[current_ - 1].pos : -1;
    throw ESemanticError(QStringLiteral("Tipo de dado inválido"), position);
  }
  variable->value = value;
}

TFunction& TEvaluate::addFunction(const QString& name, TFormulaType returnType, TFunctionCall call,
                                  std::vector<TFormulaType> paramType, int paramCount) {
  functions_.push_back(
      TFunction{name.toLower(), returnType, paramCount, std::move(paramType), std::move(call)});
  return functions_.back();
}

const TFunction* TEvaluate::getFunction(const QString& name) const {
  for (const TFunction& f : functions_)
    if (f.name == name) return &f;
  return nullptr;
}

bool TEvaluate::existsFunction(const QString& name) const {
  return getFunction(name.toLower()) != nullptr;
}

TObjectSupport& TEvaluate::addObject(const QString& name) {
  auto record = std::make_unique<TObjectSupport>();
  objects_.add(name.toLower(), record.get());  // raises for a name already added
  objectRecords_.push_back(std::move(record));
  return *objectRecords_.back();
}

bool TEvaluate::existsObject(const QString& name) const {
  return objects_.exists(name.toLower());
}

TObjectSupport& TEvaluate::getObjectSupport(const QString& name) {
  const int index = objects_.indexOf(name.toLower());
  if (index < 0) throw ESemanticError(QStringLiteral("Objeto \"%1\" não declarado.").arg(name));
  return *static_cast<TObjectSupport*>(objects_.itemOf(index).ptr);
}

bool TEvaluate::supportRelation(const QString& name) const {
  const int index = objects_.indexOf(name.toLower());
  return index >= 0 && static_cast<const TObjectSupport*>(objects_.itemOf(index).ptr)->supportRelation;
}

const Variant& TEvaluate::arg(const TFunctionArgs& args, size_t index, const QString& function) const {
  if (index >= args.size())
    throw ESemanticError(QStringLiteral("Número incorreto de parâmetros para a função \"%1\"").arg(function));
  return args[index];
}

void TEvaluate::getObjectValue(const TTokenItem& item, TObjectSupport& object, Variant& value) {
  const QString field = item.value.toString();
  auto dictionaryDefault = [&]() {
    const core::TCampo* column = object.table ? object.table->getCampo(field) : nullptr;
    if (!column)
      throw ESemanticError(
          QStringLiteral("Propriedade inválida para o objeto \"%1\"").arg(item.lexeme + u'.' + field),
          item.pos);
    return defaultForColumn(column->getTipo());
  };
  if (fDebug || !object.query) {
    value = dictionaryDefault();
    return;
  }
  const db::Field& f = object.query->FieldByName(field);
  if (f.IsNull()) {
    value = dictionaryDefault();
    return;
  }
  switch (f.DataType()) {
    case Variant::Type::String:
      value = Variant(f.AsString());
      return;
    case Variant::Type::Integer:
      value = Variant(f.AsLargeInt());
      return;
    case Variant::Type::Float:
    case Variant::Type::Currency:
      value = Variant(f.AsCurrency());
      return;
    case Variant::Type::DateTime:
      value = Variant::fromDateTime(f.AsDateTime());
      return;
    default:
      value = f.Value();
  }
}

// ---- evaluation ----

Variant TEvaluate::evaluate() {
  current_ = 0;
  pending_.clear();
  if (!fDebug && compiledForm_) {
    if (!compileTried_) compile();
    if (program_) return runProgram();
  }
  while (!atEnd()) {
    evaluateLevel(TEntrance::teNone);
    if (currentId() == t_endlin) ++current_;
  }
  return variables_.front().value;  // `resultado`, declared first
}

Variant TEvaluate::evaluateLevel(TEntrance level) {
  Variant acc(0);
  // Pending values of every level share one stack kept between runs (see
  // pending_), so a run allocates nothing for them.
  const size_t base = pending_.size();
  // A level left by an exception (caught by a "/" or "^" further out) drops
  // what it left here.
  struct Unwind {
    std::vector<Pending>& stack;
    size_t base;
    ~Unwind() {
      if (stack.size() > base) stack.erase(stack.begin() + std::ptrdiff_t(base), stack.end());
    }
  } unwind{pending_, base};
  while (!atEnd()) {
    const TTokenItem& item = items_[current_];
    const bool sum = item.id == t_arit && (item.op == u'+' || item.op == u'-');
    if (level != TEntrance::teOperation && (sum || item.id == t_e || item.id == t_ou)) {
      pending_.push_back({std::move(acc), sum ? item.op.unicode() : item.id});
      acc = Variant(0);
      ++current_;
    } else {
      step(acc, level);
    }
    if (level == TEntrance::teOperation || atEnd()) break;
    const int id = currentId();
    if (id == t_endlin) break;
    if (level == TEntrance::teMethod && (id == t_TOKEN_3 || id == t_TOKEN_4)) break;
  }
  while (pending_.size() > base) {
    const Pending p = std::move(pending_.back());
    pending_.pop_back();
    if (p.op == t_e || p.op == t_ou)
      acc = logical(p.op == t_e, p.left, acc);
    else
      acc = arithmetic(char(p.op), p.left, acc);
  }
  return acc;
}

void TEvaluate::step(Variant& acc, TEntrance level) {
  const TTokenItem& item = items_[current_];
  switch (item.id) {
    case t_TOKEN_2:
      ++current_;
      acc = evaluateLevel(TEntrance::teMethod);
      if (currentId() == t_TOKEN_3) ++current_;
      return;
    case t_TOKEN_3:
    case t_TOKEN_4:
      // Left for the caller of a group; at statement level the grammar
      // never lets them appear, and stepping over them keeps the walk going.
      if (level == TEntrance::teNone) ++current_;
      return;
    case t_id: {
      if (current_ + 1 < items_.size() && items_[current_ + 1].id == t_TOKEN_5) {
        ++current_;
        return;
      }
      const TVariable* variable = variableAt(current_);
      if (!variable)
        throw ESemanticError(QStringLiteral("Variável inexistente \"%1\"").arg(item.lexeme), item.pos);
      acc = variable->value;
      ++current_;
      return;
    }
    case t_TOKEN_5: {
      const bool hasTarget = current_ > 0;
      const size_t target = current_ - 1;
      const QString name = hasTarget ? items_[target].lexeme : QString();
      ++current_;
      Variant value = evaluateLevel(level);
      assignVariable(hasTarget ? variableAt(target) : nullptr, name, value);
      acc = std::move(value);
      return;
    }
    case OBJECT_FIELD: {
      TObjectSupport& object = getObjectSupport(item.lexeme);
      Variant value;
      getObjectValue(item, object, value);
      acc = std::move(value);
      ++current_;
      return;
    }
    case t_num:
    case t_date:
    case t_string:
    case t_verdadeiro:
    case t_falso:
      acc = item.value;
      ++current_;
      return;
    case FUNC:
      acc = callFunction();
      return;
    case t_arit:
      stepArithmetic(acc, level);
      return;
    case t_logic: {
      const QChar op = item.op;
      ++current_;
      const Variant right = evaluateLevel(TEntrance::teOperation);
      acc = Variant(compareWith(op, acc, right));
      return;
    }
    case t_e:
    case t_ou: {
      const bool isAnd = item.id == t_e;
      ++current_;
      acc = logical(isAnd, acc, evaluateLevel(level));
      return;
    }
    case t_se:
      runSe();
      return;
    case t_percorra:
      runPercorra();
      return;
    case t_endlin:
      return;
    default:
      ++current_;
  }
}

void TEvaluate::stepArithmetic(Variant& acc, TEntrance level) {
  const QChar op = items_[current_].op;
  ++current_;
  const size_t operandStart = current_;
  // A failed operand of "/" or "^" leaves the walk inside it: resume after it.
  auto skipOperand = [&]() {
    current_ = operandStart;
    if (atEnd()) return;
    const int id = currentId();
    ++current_;
    if (id != t_TOKEN_2 && id != FUNC) return;
    if (id == FUNC) ++current_;  // its "("
    int depth = 1;
    while (!atEnd() && depth > 0) {
      const int inner = currentId();
      if (inner == t_TOKEN_2) ++depth;
      if (inner == t_TOKEN_3) --depth;
      if (inner == t_endlin) return;
      ++current_;
    }
  };
  switch (op.unicode()) {
    case '*':
      acc = arithmetic('*', acc, evaluateLevel(TEntrance::teOperation));
      return;
    case '/':
      try {
        const Variant divisor = evaluateLevel(TEntrance::teOperation);
        acc = isZero(divisor) ? Variant(0) : arithmetic('/', acc, divisor);
      } catch (const rtl::Exception&) {
        skipOperand();
        acc = Variant(0);
      }
      return;
    case '^':
      try {
        const double base = toFloat(acc);
        const double power = std::pow(base, toFloat(evaluateLevel(TEntrance::teOperation)));
        acc = std::isfinite(power) ? Variant(power) : Variant(0);
      } catch (const rtl::Exception&) {
        skipOperand();
        acc = Variant(0);
      }
      return;
    default:  // "+" or "-" at operand level
      acc = arithmetic(char(op.unicode()), acc, evaluateLevel(level));
  }
}

Variant TEvaluate::callFunction() {
  const auto cached = functionAt_.find(current_);
  const TFunction* function =
      cached != functionAt_.end() ? cached->second : getFunction(items_[current_].lexeme);
  current_ += 2;  // the name and "("
  TFunctionArgs args;
  while (!atEnd() && currentId() != t_TOKEN_3 && currentId() != t_endlin) {
    args.push_back(evaluateLevel(TEntrance::teMethod));
    if (currentId() == t_TOKEN_4)
      ++current_;
    else if (currentId() != t_TOKEN_3)
      break;
  }
  if (currentId() == t_TOKEN_3) ++current_;
  if (!function) return Variant();
  if (!fDebug) return function->execute(args);

  const int position = atEnd() ? (items_.empty() ? -1 : items_.back().pos) : items_[current_].pos;
  const int count = int(args.size());
  if ((function->paramCount == -1 && count == 0) ||
      (function->paramCount >= 0 && count != function->paramCount))
    throw ESemanticError(
        QStringLiteral("Número incorreto de parâmetros para a função \"%1\"").arg(function->name), position);
  for (int i = 0; i < count && !function->paramType.empty(); ++i) {
    const TFormulaType type = function->paramType[std::min<size_t>(i, function->paramType.size() - 1)];
    if (!varIsCompatibleType(args[i], type))
      throw ESemanticError(
          QStringLiteral("Tipo incorreto de parâmetros para a função \"%1\"").arg(function->name), position);
  }
  return valueByType(function->returnType);
}

void TEvaluate::runStatementsUntil(int stop1, int stop2) {
  while (!atEnd()) {
    const int id = currentId();
    if (id == stop1 || id == stop2) return;
    if (id == t_endlin)
      ++current_;
    else
      evaluateLevel(TEntrance::teNone);
  }
}

size_t endOfSe(const std::vector<TTokenItem>& items, size_t from, bool stopAtSenao) {
  int depth = 0;
  size_t at = from;
  for (; at < items.size(); ++at) {
    const int id = items[at].id;
    if (id == t_se) {
      ++depth;
    } else if (id == t_fimse) {
      if (depth == 0) break;
      --depth;
    } else if (id == t_senao && depth == 0 && stopAtSenao) {
      break;
    }
  }
  return at;
}

void TEvaluate::skipToEndOfSe(bool stopAtSenao) {
  // The items never change after loading: where a skip from here ends is
  // found once and kept.
  std::vector<uint32_t>& known = stopAtSenao ? skipToSenao_ : skipToFimse_;
  if (known.size() != items_.size() + 1) known.assign(items_.size() + 1, kUnknownSkip);
  uint32_t& end = known[current_];
  if (end != kUnknownSkip) {
    current_ = end;
    return;
  }
  const size_t at = endOfSe(items_, current_, stopAtSenao);
  end = uint32_t(at);
  current_ = at;
}

void TEvaluate::runSe() {
  ++current_;
  const Variant condition = evaluateLevel(TEntrance::teNone);
  if (condition.type() != Variant::Type::Boolean) {
    const int position = atEnd() ? -1 : items_[current_].pos;
    throw ESemanticError(QStringLiteral("Tipo de dado incorreto"), position);
  }
  if (condition.toBool()) {
    runStatementsUntil(t_senao, t_fimse);
    if (!fDebug) skipToEndOfSe(false);
  } else {
    if (!fDebug) skipToEndOfSe(true);
    if (currentId() == t_senao) ++current_;
    runStatementsUntil(t_fimse, t_fimse);
  }
  if (!atEnd()) ++current_;
}

void TEvaluate::runPercorra() {
  ++current_;
  TObjectSupport& object = getObjectSupport(atEnd() ? QString() : items_[current_].lexeme);
  const size_t bodyStart = current_ + 2;

  Variant key;
  auto sameKey = [&]() {
    return compareValues(object.query->FieldByName(object.keyField).Value(), key) == 0;
  };
  bool hasRow = fDebug;
  if (!fDebug && object.query && object.foreignField) {
    key = object.foreignField->Value();
    hasRow = object.query->Locate(object.keyField, key);
  }
  while (hasRow) {
    current_ = bodyStart;
    runStatementsUntil(t_fimpercorra, t_fimpercorra);
    if (fDebug) break;
    object.query->Next();
    hasRow = !object.query->Eof() && sameKey();
  }

  current_ = bodyStart;
  int depth = 0;
  for (; !atEnd(); ++current_) {
    const int id = currentId();
    if (id == t_percorra) ++depth;
    if (id == t_fimpercorra) {
      if (depth == 0) break;
      --depth;
    }
  }
  if (!atEnd()) ++current_;
}

}  // namespace kelpo::formula

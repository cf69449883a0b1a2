// The compiled form of a formula. The compiler follows exactly the walk of
// evaluateLevel/step over the items (what each level consumes depends on the
// items alone), recording what the walk would do instead of doing it; a run
// then replays the record. Wherever the walk's course could depend on values
// in a way the record cannot follow, the formula is left to the walk.
#include "formula/language/AnalysisError.h"
#include "formula/language/Evaluate.h"
#include "platform/rtl/Exception.h"

#include <cmath>

namespace kelpo::formula {

using rtl::Variant;

struct TEvaluate::Level {
  struct Segment {
    std::vector<Step> steps;
    int op = 0;  // '+', '-', t_e or t_ou joining it to the next segment
  };
  std::vector<Segment> segments;
};

struct TEvaluate::Step {
  enum class Kind {
    Skip,
    Literal,
    Variable,
    Group,
    Call,
    Arithmetic,
    Divide,
    Power,
    Compare,
    Logical,
    Assign,
    Se
  };
  Kind kind = Kind::Skip;
  size_t item = 0;  // the item it came from (variable, literal, function, assignment target)
  QChar op;
  bool hasTarget = false;
  size_t end = 0;     // the walk's position after it (positions of errors)
  int errorPos = -1;  // SE: where a condition of the wrong type is reported
  const TFunction* function = nullptr;
  TNumber number;  // literal: its value, when a number
  bool numberLiteral = false;
  // Arithmetic and comparison whose right side is one number literal (1)
  // or one variable (2): read in place, without running a level.
  int direct = 0;
  size_t directItem = 0;
  TNumber directNumber;
  std::unique_ptr<Level> inner;  // group, operand, right side, SE condition
  std::vector<Level> list;       // call arguments; SE: the statements of the true branch
  std::vector<Level> otherList;  // SE: the statements of the false branch
};

struct TEvaluate::Program {
  std::vector<Level> statements;
};

namespace {

struct NotCompilable {};

}  // namespace

// The compiler: one method per walk function, each consuming the items the
// walk consumes.
class FormulaCompiler {
 public:
  using Level = TEvaluate::Level;
  using Step = TEvaluate::Step;

  FormulaCompiler(const std::vector<TTokenItem>& items,
                  const std::unordered_map<size_t, const TFunction*>& functions,
                  const std::function<const TFunction*(const QString&)>& lookup)
      : items_(items), functions_(functions), lookup_(lookup) {}

  std::vector<Level> program() {
    std::vector<Level> statements;
    while (!atEnd()) {
      const size_t start = at_;
      statements.push_back(level(TEntrance::teNone));
      if (id() == t_endlin) ++at_;
      if (at_ == start) throw NotCompilable();
    }
    return statements;
  }

 private:
  bool atEnd() const { return at_ >= items_.size(); }
  int id() const { return atEnd() ? DOLLAR : items_[at_].id; }
  int idAt(size_t i) const { return i >= items_.size() ? DOLLAR : items_[i].id; }

  Level level(TEntrance entrance) {
    Level out;
    out.segments.emplace_back();
    while (!atEnd()) {
      const TTokenItem& item = items_[at_];
      const bool sum = item.id == t_arit && (item.op == u'+' || item.op == u'-');
      if (entrance != TEntrance::teOperation && (sum || item.id == t_e || item.id == t_ou)) {
        out.segments.back().op = sum ? item.op.unicode() : item.id;
        out.segments.emplace_back();
        ++at_;
      } else {
        const size_t before = at_;
        out.segments.back().steps.push_back(step(entrance));
        if (at_ == before && entrance == TEntrance::teNone && id() != t_endlin) throw NotCompilable();
      }
      if (entrance == TEntrance::teOperation || atEnd()) break;
      const int next = id();
      if (next == t_endlin) break;
      if (entrance == TEntrance::teMethod && (next == t_TOKEN_3 || next == t_TOKEN_4)) break;
    }
    return out;
  }

  static void markDirect(Step& s) {
    const Level& inner = *s.inner;
    if (inner.segments.size() != 1 || inner.segments.front().steps.size() != 1) return;
    const Step& only = inner.segments.front().steps.front();
    if (only.kind == Step::Kind::Literal && only.numberLiteral) {
      s.direct = 1;
      s.directNumber = only.number;
    } else if (only.kind == Step::Kind::Variable) {
      s.direct = 2;
      s.directItem = only.item;
    }
  }

  std::unique_ptr<Level> operand() { return std::make_unique<Level>(level(TEntrance::teOperation)); }

  // Where the walk resumes after a failed operand of "/" or "^".
  size_t skipOperand(size_t from) const {
    size_t i = from;
    if (i >= items_.size()) return i;
    const int first = items_[i].id;
    ++i;
    if (first != t_TOKEN_2 && first != FUNC) return i;
    if (first == FUNC) ++i;
    int depth = 1;
    while (i < items_.size() && depth > 0) {
      const int inner = items_[i].id;
      if (inner == t_TOKEN_2) ++depth;
      if (inner == t_TOKEN_3) --depth;
      if (inner == t_endlin) return i;
      ++i;
    }
    return i;
  }

  Step step(TEntrance entrance) {
    Step s;
    const TTokenItem& item = items_[at_];
    s.item = at_;
    switch (item.id) {
      case t_TOKEN_2:
        ++at_;
        s.kind = Step::Kind::Group;
        s.inner = std::make_unique<Level>(level(TEntrance::teMethod));
        if (id() == t_TOKEN_3) ++at_;
        return s;
      case t_TOKEN_3:
      case t_TOKEN_4:
        if (entrance == TEntrance::teNone) ++at_;
        return s;
      case t_id:
        if (idAt(at_ + 1) == t_TOKEN_5) {
          ++at_;
          return s;
        }
        s.kind = Step::Kind::Variable;
        ++at_;
        return s;
      case t_TOKEN_5:
        s.kind = Step::Kind::Assign;
        s.hasTarget = at_ > 0;
        s.item = at_ - (s.hasTarget ? 1 : 0);
        ++at_;
        s.inner = std::make_unique<Level>(level(entrance));
        s.end = at_;
        return s;
      case t_num:
      case t_date:
      case t_string:
      case t_verdadeiro:
      case t_falso:
        s.kind = Step::Kind::Literal;
        s.numberLiteral = TNumber::holds(item.value);
        if (s.numberLiteral) s.number = TNumber::of(item.value);
        ++at_;
        return s;
      case FUNC: {
        s.kind = Step::Kind::Call;
        const auto cached = functions_.find(at_);
        s.function = cached != functions_.end() ? cached->second : lookup_(item.lexeme);
        at_ += 2;
        while (!atEnd() && id() != t_TOKEN_3 && id() != t_endlin) {
          s.list.push_back(level(TEntrance::teMethod));
          if (id() == t_TOKEN_4)
            ++at_;
          else if (id() != t_TOKEN_3)
            break;
        }
        if (id() == t_TOKEN_3) ++at_;
        return s;
      }
      case t_arit: {
        s.op = item.op;
        ++at_;
        const size_t start = at_;
        s.inner = operand();
        if (s.op == u'/' || s.op == u'^') {
          // A failed operand resumes the walk where skipOperand says: only
          // where that is the operand's end does the record follow it.
          if (skipOperand(start) != at_) throw NotCompilable();
          s.kind = s.op == u'/' ? Step::Kind::Divide : Step::Kind::Power;
        } else {
          s.kind = Step::Kind::Arithmetic;
        }
        markDirect(s);
        return s;
      }
      case t_logic:
        s.kind = Step::Kind::Compare;
        s.op = item.op;
        ++at_;
        s.inner = operand();
        markDirect(s);
        return s;
      case t_e:
      case t_ou:
        s.kind = Step::Kind::Logical;
        s.op = item.id == t_e ? u'E' : u'O';
        ++at_;
        s.inner = std::make_unique<Level>(level(entrance));
        return s;
      case t_se:
        return se();
      case t_endlin:
        return s;
      case OBJECT_FIELD:
      case t_percorra:
        throw NotCompilable();
      default:
        ++at_;
        return s;
    }
  }

  std::vector<Level> statementsUntil(int stop1, int stop2) {
    std::vector<Level> out;
    while (!atEnd()) {
      const int current = id();
      if (current == stop1 || current == stop2) break;
      if (current == t_endlin) {
        ++at_;
        continue;
      }
      const size_t before = at_;
      out.push_back(level(TEntrance::teNone));
      if (at_ == before) throw NotCompilable();
    }
    return out;
  }

  // Where skipToEndOfSe ends from `from`.
  size_t endOfSe(size_t from, bool stopAtSenao) const { return formula::endOfSe(items_, from, stopAtSenao); }

  Step se() {
    Step s;
    s.kind = Step::Kind::Se;
    s.item = at_;
    ++at_;
    s.inner = std::make_unique<Level>(level(TEntrance::teNone));
    s.errorPos = atEnd() ? -1 : items_[at_].pos;
    const size_t conditionEnd = at_;
    s.list = statementsUntil(t_senao, t_fimse);
    // The false branch starts where the walk's skip from the condition ends.
    if (endOfSe(conditionEnd, true) != at_) throw NotCompilable();
    if (id() == t_senao) {
      const size_t senao = at_;
      ++at_;
      s.otherList = statementsUntil(t_fimse, t_fimse);
      if (endOfSe(senao, false) != at_) throw NotCompilable();
    }
    if (!atEnd()) ++at_;
    return s;
  }

  const std::vector<TTokenItem>& items_;
  const std::unordered_map<size_t, const TFunction*>& functions_;
  const std::function<const TFunction*(const QString&)>& lookup_;
  size_t at_ = 0;
};

void TEvaluate::compile() {
  compileTried_ = true;
  try {
    const std::function<const TFunction*(const QString&)> lookup = [this](const QString& name) {
      return getFunction(name);
    };
    auto program = std::make_shared<Program>();
    program->statements = FormulaCompiler(items_, functionAt_, lookup).program();
    program_ = std::move(program);
  } catch (const NotCompilable&) {
    program_.reset();
  }
}

Variant TEvaluate::runProgram() {
  const std::shared_ptr<const Program> program = program_;  // a host may load again while it runs
  runText_.clear();
  runPending_.clear();
  runArgsDepth_ = 0;
  for (RunSlot& slot : runSlots_) slot.valid = slot.dirty = false;  // hosts set values between runs
  struct Flush {
    TEvaluate& self;
    ~Flush() { self.flushSlots(true); }
  } flush{*this};
  for (const Level& statement : program->statements) runLevel(statement);
  flushSlots(true);
  return variables_.front().value;  // `resultado`, declared first
}

void TEvaluate::flushSlots(bool forget) {
  for (RunSlot& slot : runSlots_) {
    if (slot.dirty) slot.variable->value = slot.number.toVariant();
    slot.dirty = false;
    if (forget) slot.valid = false;
  }
}

TEvaluate::RunValue TEvaluate::readVariable(size_t item) {
  TVariable* variable = variableAt(item);
  if (!variable)
    throw ESemanticError(QStringLiteral("Variável inexistente \"%1\"").arg(items_[item].lexeme),
                         items_[item].pos);
  if (variable->slot >= 0 && runSlots_[size_t(variable->slot)].valid)
    return RunValue{runSlots_[size_t(variable->slot)].number, nullptr};
  if (!TNumber::holds(variable->value)) return runValue(variable->value);
  RunSlot& slot = slotOf(*variable);
  slot.number = TNumber::of(variable->value);
  slot.valid = true;
  return RunValue{slot.number, nullptr};
}

TEvaluate::RunSlot& TEvaluate::slotOf(TVariable& variable) {
  if (variable.slot < 0) {
    variable.slot = int(runSlots_.size());
    runSlots_.push_back(RunSlot{&variable, TNumber(), false, false});
  }
  return runSlots_[size_t(variable.slot)];
}

TEvaluate::RunValue TEvaluate::runValue(const Variant& value) {
  RunValue out;
  if (TNumber::holds(value)) {
    out.number = TNumber::of(value);
  } else {
    runText_.push_back(value);
    out.text = &runText_.back();
  }
  return out;
}

TEvaluate::RunValue TEvaluate::runArithmetic(char op, const RunValue& a, const RunValue& b) {
  if (!a.text && !b.text) return RunValue{arithmetic(op, a.number, b.number), nullptr};
  return runValue(arithmetic(op, asVariant(a), asVariant(b)));
}

TEvaluate::RunValue TEvaluate::rightSide(const Step& s) {
  if (s.direct == 1) return RunValue{s.directNumber, nullptr};
  if (s.direct == 2) return readVariable(s.directItem);
  return runLevel(*s.inner);
}

TEvaluate::RunValue TEvaluate::runLevel(const Level& level) {
  RunValue acc;
  acc.number = TNumber::integer(0);
  if (level.segments.size() == 1) {
    for (const Step& s : level.segments.front().steps) runStep(s, acc);
    return acc;
  }
  const size_t base = runPending_.size();
  struct Unwind {
    std::vector<RunPending>& stack;
    size_t base;
    ~Unwind() { stack.resize(base); }
  } unwind{runPending_, base};
  for (size_t i = 0; i < level.segments.size(); ++i) {
    const Level::Segment& segment = level.segments[i];
    if (i > 0) {
      runPending_.push_back({acc, level.segments[i - 1].op});
      acc = RunValue{TNumber::integer(0), nullptr};
    }
    for (const Step& s : segment.steps) runStep(s, acc);
  }
  while (runPending_.size() > base) {
    const RunPending p = runPending_.back();
    runPending_.pop_back();
    if (p.op == t_e || p.op == t_ou) {
      if (!p.left.text && !acc.text)
        acc = RunValue{logical(p.op == t_e, p.left.number, acc.number), nullptr};
      else
        acc = runValue(logical(p.op == t_e, asVariant(p.left), asVariant(acc)));
    } else {
      acc = runArithmetic(char(p.op), p.left, acc);
    }
  }
  return acc;
}

void TEvaluate::runStep(const Step& s, RunValue& acc) {
  using Kind = Step::Kind;
  switch (s.kind) {
    case Kind::Skip:
      return;
    case Kind::Literal:
      if (s.numberLiteral)
        acc = RunValue{s.number, nullptr};
      else
        acc = RunValue{TNumber(), &items_[s.item].value};
      return;
    case Kind::Variable:
      acc = readVariable(s.item);
      return;
    case Kind::Group:
      acc = runLevel(*s.inner);
      return;
    case Kind::Call: {
      // One argument list per depth of nested calls, kept between runs.
      if (runArgs_.size() <= runArgsDepth_) runArgs_.emplace_back();
      TFunctionArgs& args = runArgs_[runArgsDepth_];
      struct Depth {
        size_t& depth;
        ~Depth() { --depth; }
      } depth{++runArgsDepth_};
      args.clear();
      for (const Level& a : s.list) args.push_back(asVariant(runLevel(a)));
      flushSlots(true);  // the function may read or set variables by name
      acc = s.function ? runValue(s.function->execute(args)) : RunValue{};
      return;
    }
    case Kind::Arithmetic:
      acc = runArithmetic(char(s.op.unicode()), acc, rightSide(s));
      return;
    case Kind::Divide:
      try {
        const RunValue divisor = runLevel(*s.inner);
        const bool zero = divisor.text ? isZero(*divisor.text) : isZero(divisor.number);
        acc = zero ? RunValue{TNumber::integer(0), nullptr} : runArithmetic('/', acc, divisor);
      } catch (const rtl::Exception&) {
        acc = RunValue{TNumber::integer(0), nullptr};
      }
      return;
    case Kind::Power:
      try {
        const double base = acc.text ? toFloat(*acc.text) : toFloat(acc.number);
        const RunValue exponent = runLevel(*s.inner);
        const double power =
            std::pow(base, exponent.text ? toFloat(*exponent.text) : toFloat(exponent.number));
        acc = RunValue{std::isfinite(power) ? TNumber::real(power) : TNumber::integer(0), nullptr};
      } catch (const rtl::Exception&) {
        acc = RunValue{TNumber::integer(0), nullptr};
      }
      return;
    case Kind::Compare: {
      const RunValue right = rightSide(s);
      const bool result = !acc.text && !right.text ? compareWith(s.op, acc.number, right.number)
                                                   : compareWith(s.op, asVariant(acc), asVariant(right));
      acc = RunValue{TNumber::boolean(result), nullptr};
      return;
    }
    case Kind::Logical: {
      const RunValue right = runLevel(*s.inner);
      if (!acc.text && !right.text)
        acc = RunValue{logical(s.op == u'E', acc.number, right.number), nullptr};
      else
        acc = runValue(logical(s.op == u'E', asVariant(acc), asVariant(right)));
      return;
    }
    case Kind::Assign: {
      const RunValue value = runLevel(*s.inner);
      current_ = s.end;  // where the walk reports a value of the wrong type
      TVariable* variable = s.hasTarget ? variableAt(s.item) : nullptr;
      if (variable && !value.text && value.number.type != Variant::Type::Null &&
          (variable->varType == ftUndefined || varIsCompatibleType(value.number.type, variable->varType))) {
        // As assignVariable, into the variable's slot.
        if (variable->varType == ftUndefined) variable->varType = typeCodeOf(value.number.toVariant());
        RunSlot& slot = slotOf(*variable);
        slot.number = value.number;
        slot.valid = slot.dirty = true;
        acc = value;
        return;
      }
      if (variable && variable->slot >= 0)
        runSlots_[size_t(variable->slot)].valid = runSlots_[size_t(variable->slot)].dirty = false;
      assignVariable(s.hasTarget ? variableAt(s.item) : nullptr,
                     s.hasTarget ? items_[s.item].lexeme : QString(), asVariant(value));
      acc = value;
      return;
    }
    case Kind::Se: {
      const RunValue condition = runLevel(*s.inner);
      if (condition.text || condition.number.type != Variant::Type::Boolean)
        throw ESemanticError(QStringLiteral("Tipo de dado incorreto"), s.errorPos);
      for (const Level& statement : condition.number.b ? s.list : s.otherList) runLevel(statement);
      return;
    }
  }
}

}  // namespace kelpo::formula

// The compiled form of a formula. The compiler follows exactly the walk of
// evaluateLevel/step over the items (what each level consumes depends on the
// items alone), recording what the walk would do instead of doing it, as a
// tree of levels and steps; the tree is then flattened into a list of
// instructions on numbered registers, which a run replays. Wherever the
// walk's course could depend on values in a way the record cannot follow,
// the formula is left to the walk.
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

// One instruction of the flat form. Registers are numbered from 0; a
// level's value lands in the register its caller names.
struct TEvaluate::Instr {
  enum class Op : uint8_t {
    Number,          // dst = k
    Text,            // dst = the text literal of `item`
    Variable,        // dst = the variable of slot a
    VariableByName,  // dst = the variable `item` names (none when compiled)
    Arithmetic,      // dst = a op b
    ArithmeticK,     // dst = a op k
    ArithmeticV,     // dst = a op the variable of slot b
    Divide,          // dst = a / b, 0 for a zero divisor
    DivideK,         // dst = a / k, the same
    DivideV,         // dst = a / the variable of slot b, the same
    PowerBase,       // a = a as a float (the base of "^", read before its exponent)
    Power,           // dst = a ^ b
    Compare,         // dst = a op b
    CompareK,        // dst = a op k
    CompareV,        // dst = a op the variable of slot b
    Logical,         // dst = a E/OU b (op 'E' or 'O')
    Assign,          // the variable of `item` (none: hasTarget false) = a; dst = a
    Branch,          // a must be a boolean: false goes to target
    Jump,            // to target
    Call,            // dst = function(a .. a + count - 1)
  };
  Op op = Op::Number;
  char ch = 0;  // operator
  bool hasTarget = false;
  uint32_t dst = 0, a = 0, b = 0;
  uint32_t target = 0;  // Branch, Jump: instruction; Call: argument count
  size_t item = 0;
  size_t end = 0;  // Assign: the walk's position after it
  int pos = -1;    // Branch: where a condition of the wrong type is reported
  TNumber k;
  const TFunction* function = nullptr;
  bool leftSlot = false;  // a is the slot of a variable, not a register
  // Assign: the slot of its variable once known (the variable may only
  // come to exist at the first run).
  mutable int slot = -1;
};

struct TEvaluate::Program {
  std::vector<Instr> code;
  // "/" and "^" give 0 when their operand or the operation fails: an
  // exception raised by an instruction in [begin, end] sets dst to 0 and
  // the run goes on after end. Nested ranges: the innermost holds.
  struct Guard {
    uint32_t begin, end, dst;
  };
  std::vector<Guard> guards;
  uint32_t registers = 1;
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

// Flattens the tree of levels and steps into instructions. Registers are
// handed out like a stack: a step's temporaries are free again once it ends.
class FormulaLowering {
 public:
  using Level = TEvaluate::Level;
  using Step = TEvaluate::Step;
  using Instr = TEvaluate::Instr;
  using Op = Instr::Op;

  FormulaLowering(TEvaluate& evaluator, TEvaluate::Program& program)
      : evaluator_(evaluator), program_(program) {}

  void statements(const std::vector<Level>& list) {
    for (const Level& statement : list) {
      const uint32_t sink = take();
      level(statement, sink, false);
      next_ = sink;
    }
  }

 private:
  uint32_t take() {
    const uint32_t r = next_++;
    if (next_ > program_.registers) program_.registers = next_;
    return r;
  }

  Instr& push(Op op, uint32_t dst) {
    program_.code.emplace_back();
    Instr& in = program_.code.back();
    in.op = op;
    in.dst = dst;
    return in;
  }

  uint32_t here() const { return uint32_t(program_.code.size()); }

  void level(const Level& l, uint32_t dst, bool wanted = true) {
    if (l.segments.size() == 1) {
      segment(l.segments.front(), dst, wanted);
      return;
    }
    // The segments' values wait in consecutive registers and are combined
    // right to left, as the walk's pending values are.
    const uint32_t saved = next_;
    std::vector<uint32_t> regs;
    regs.reserve(l.segments.size());
    for (size_t i = 0; i < l.segments.size(); ++i) {
      const uint32_t r = i == 0 ? dst : take();
      regs.push_back(r);
      segment(l.segments[i], r, true);
    }
    for (size_t i = l.segments.size() - 1; i-- > 0;) {
      const int op = l.segments[i].op;
      Instr& in = push(op == t_e || op == t_ou ? Op::Logical : Op::Arithmetic, regs[i]);
      in.ch = op == t_e ? 'E' : (op == t_ou ? 'O' : char(op));
      in.a = regs[i];
      in.b = regs[i + 1];
    }
    next_ = saved;
  }

  static bool overwrites(const Step& s) {
    using Kind = Step::Kind;
    return s.kind == Kind::Literal || s.kind == Kind::Variable || s.kind == Kind::Group ||
           s.kind == Kind::Call || s.kind == Kind::Assign;
  }

  static bool readsAcc(const Step& s) {
    using Kind = Step::Kind;
    return s.kind == Kind::Arithmetic || s.kind == Kind::Compare || s.kind == Kind::Divide ||
           s.kind == Kind::Power || s.kind == Kind::Logical;
  }

  // The variable a step reads in place, if it is bound now.
  TVariable* boundVariable(const Step& s) const {
    return s.kind == Step::Kind::Variable ? evaluator_.variableAt(s.item) : nullptr;
  }

  // A segment's value starts as 0, written only where a step reads it
  // first or where the value is wanted (a statement's value is not).
  void segment(const Level::Segment& segment, uint32_t acc, bool wanted) {
    bool defined = false;
    const std::vector<Step>& steps = segment.steps;
    for (size_t i = 0; i < steps.size(); ++i) {
      const Step& s = steps[i];
      // A variable followed by an operation whose right side is read in
      // place: the operation reads the variable in place too.
      if (i + 1 < steps.size() && steps[i + 1].direct != 0 && boundVariable(s)) {
        const Step& next = steps[i + 1];
        if (next.kind == Step::Kind::Arithmetic || next.kind == Step::Kind::Compare ||
            next.kind == Step::Kind::Divide) {
          const size_t first = here();
          step(next, acc);
          if (here() == first + 1 && program_.code.back().op != Op::Arithmetic &&
              program_.code.back().op != Op::Compare && program_.code.back().op != Op::Divide) {
            Instr& in = program_.code.back();
            in.leftSlot = true;
            in.a = uint32_t(evaluator_.slotOf(*evaluator_.variableAt(s.item)).variable->slot);
            defined = true;
            ++i;
            continue;
          }
          // Not fused after all: take the code back and go the plain way.
          program_.code.resize(first);
          if (!program_.guards.empty() && program_.guards.back().begin >= first) program_.guards.pop_back();
        }
      }
      if (!defined && readsAcc(s)) {
        push(Op::Number, acc).k = TNumber::integer(0);
        defined = true;
      }
      step(s, acc);
      if (overwrites(s)) defined = true;
    }
    if (!defined && wanted) push(Op::Number, acc).k = TNumber::integer(0);
  }

  void variable(size_t item, uint32_t dst) {
    TVariable* variable = evaluator_.variableAt(item);
    if (!variable) {
      push(Op::VariableByName, dst).item = item;
      return;
    }
    push(Op::Variable, dst).a = uint32_t(evaluator_.slotOf(*variable).variable->slot);
  }

  // The right side of an arithmetic step or a comparison into `acc`.
  void binary(const Step& s, uint32_t acc, Op op, Op opK, Op opV) {
    if (s.direct == 1) {
      Instr& in = push(opK, acc);
      in.ch = char(s.op.unicode());
      in.a = acc;
      in.k = s.directNumber;
      return;
    }
    if (s.direct == 2)
      if (TVariable* variable = evaluator_.variableAt(s.directItem)) {
        Instr& in = push(opV, acc);
        in.ch = char(s.op.unicode());
        in.a = acc;
        in.b = uint32_t(evaluator_.slotOf(*variable).variable->slot);
        return;
      }
    const uint32_t right = take();
    if (s.direct == 2)
      variable(s.directItem, right);
    else
      level(*s.inner, right);
    Instr& in = push(op, acc);
    in.ch = char(s.op.unicode());
    in.a = acc;
    in.b = right;
    next_ = right;
  }

  void guard(uint32_t begin, uint32_t dst) { program_.guards.push_back({begin, here() - 1, dst}); }

  void step(const Step& s, uint32_t acc) {
    using Kind = Step::Kind;
    switch (s.kind) {
      case Kind::Skip:
        return;
      case Kind::Literal:
        if (s.numberLiteral)
          push(Op::Number, acc).k = s.number;
        else
          push(Op::Text, acc).item = s.item;
        return;
      case Kind::Variable:
        variable(s.item, acc);
        return;
      case Kind::Group:
        level(*s.inner, acc);
        return;
      case Kind::Call: {
        const uint32_t base = next_;
        for (size_t i = 0; i < s.list.size(); ++i) take();
        for (size_t i = 0; i < s.list.size(); ++i) level(s.list[i], base + uint32_t(i));
        Instr& in = push(Op::Call, acc);
        in.a = base;
        in.target = uint32_t(s.list.size());
        in.function = s.function;
        next_ = base;
        return;
      }
      case Kind::Arithmetic:
        binary(s, acc, Op::Arithmetic, Op::ArithmeticK, Op::ArithmeticV);
        return;
      case Kind::Compare:
        binary(s, acc, Op::Compare, Op::CompareK, Op::CompareV);
        return;
      case Kind::Divide: {
        const uint32_t begin = here();
        TVariable* variable = s.direct == 2 ? evaluator_.variableAt(s.directItem) : nullptr;
        if (s.direct == 1 || variable) {
          Instr& in = push(s.direct == 1 ? Op::DivideK : Op::DivideV, acc);
          in.a = acc;
          in.k = s.directNumber;
          if (variable) in.b = uint32_t(evaluator_.slotOf(*variable).variable->slot);
          guard(begin, acc);
          return;
        }
        const uint32_t right = take();
        level(*s.inner, right);
        Instr& in = push(Op::Divide, acc);
        in.a = acc;
        in.b = right;
        guard(begin, acc);
        next_ = right;
        return;
      }
      case Kind::Power: {
        const uint32_t begin = here();
        push(Op::PowerBase, acc).a = acc;
        const uint32_t right = take();
        level(*s.inner, right);
        Instr& in = push(Op::Power, acc);
        in.a = acc;
        in.b = right;
        guard(begin, acc);
        next_ = right;
        return;
      }
      case Kind::Logical: {
        const uint32_t right = take();
        level(*s.inner, right);
        Instr& in = push(Op::Logical, acc);
        in.ch = s.op == u'E' ? 'E' : 'O';
        in.a = acc;
        in.b = right;
        next_ = right;
        return;
      }
      case Kind::Assign: {
        level(*s.inner, acc);
        Instr& in = push(Op::Assign, acc);
        in.a = acc;
        in.hasTarget = s.hasTarget;
        in.item = s.item;
        in.end = s.end;
        if (s.hasTarget)
          if (TVariable* variable = evaluator_.variableAt(s.item)) evaluator_.slotOf(*variable);
        return;
      }
      case Kind::Se: {
        const uint32_t condition = take();
        level(*s.inner, condition);
        const uint32_t branch = here();
        Instr& in = push(Op::Branch, 0);
        in.a = condition;
        in.pos = s.errorPos;
        next_ = condition;
        statements(s.list);
        if (s.otherList.empty()) {
          program_.code[branch].target = here();
          return;
        }
        const uint32_t jump = here();
        push(Op::Jump, 0);
        program_.code[branch].target = here();
        statements(s.otherList);
        program_.code[jump].target = here();
        return;
      }
    }
  }

  TEvaluate& evaluator_;
  TEvaluate::Program& program_;
  uint32_t next_ = 0;
};

void TEvaluate::compile() {
  compileTried_ = true;
  try {
    const std::function<const TFunction*(const QString&)> lookup = [this](const QString& name) {
      return getFunction(name);
    };
    const std::vector<Level> tree = FormulaCompiler(items_, functionAt_, lookup).program();
    auto program = std::make_shared<Program>();
    FormulaLowering(*this, *program).statements(tree);
    program_ = std::move(program);
  } catch (const NotCompilable&) {
    program_.reset();
  }
}

Variant TEvaluate::runProgram() {
  const Program& program = *program_;  // loadTokens keeps it while a run is under way
  // A function may run this formula again: the inner run leaves the outer
  // run's text, arguments and registers alone.
  const bool outermost = runDepth_ == 0;
  if (outermost) {
    if (!runText_.empty()) runText_.clear();
    runArgsDepth_ = 0;
    retiredPrograms_.clear();
  }
  for (RunSlot& slot : runSlots_) slot.valid = slot.dirty = false;  // hosts set values between runs
  struct Depth {
    int& depth;
    ~Depth() { --depth; }
  } depth{++runDepth_};
  struct Flush {
    TEvaluate& self;
    ~Flush() { self.flushSlots(true); }
  } flush{*this};
  std::vector<RunValue> own;
  RunValue* regs = nullptr;
  if (outermost) {
    if (runRegs_.size() < program.registers) runRegs_.resize(program.registers);
    regs = runRegs_.data();
  } else {
    own.resize(program.registers);
    regs = own.data();
  }
  runCode(program, regs);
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

TEvaluate::RunValue TEvaluate::readSlot(RunSlot& slot) {
  if (slot.valid) return RunValue{slot.number, nullptr};
  const Variant& value = slot.variable->value;
  switch (value.type()) {
    case Variant::Type::Null:
      slot.number = TNumber();
      break;
    case Variant::Type::Boolean:
      slot.number = TNumber::boolean(value.toBool());
      break;
    case Variant::Type::Integer:
      slot.number = TNumber::integer(value.toInt64());
      break;
    case Variant::Type::Float:
      slot.number = TNumber::real(value.toDouble());
      break;
    case Variant::Type::Currency:
      slot.number = TNumber::money(value.toCurrency());
      break;
    case Variant::Type::DateTime:
      slot.number = TNumber::date(value.toDateTime());
      break;
    default:
      return runValue(value);
  }
  slot.valid = true;
  return RunValue{slot.number, nullptr};
}

TEvaluate::RunValue TEvaluate::readVariable(size_t item) {
  TVariable* variable = variableAt(item);
  if (!variable)
    throw ESemanticError(QStringLiteral("Variável inexistente \"%1\"").arg(items_[item].lexeme),
                         items_[item].pos);
  return readSlot(slotOf(*variable));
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

void TEvaluate::assignCompiled(const Instr& in, const RunValue& value) {
  current_ = in.end;  // where the walk reports a value of the wrong type
  TVariable* variable = in.hasTarget ? variableAt(in.item) : nullptr;
  if (variable && in.slot < 0) in.slot = slotOf(*variable).variable->slot;
  if (variable && !value.text && value.number.type != Variant::Type::Null &&
      (variable->varType == ftUndefined || varIsCompatibleType(value.number.type, variable->varType))) {
    // As assignVariable, into the variable's slot.
    if (variable->varType == ftUndefined) variable->varType = typeCodeOf(value.number.toVariant());
    RunSlot& slot = slotOf(*variable);
    slot.number = value.number;
    slot.valid = slot.dirty = true;
    return;
  }
  if (variable && variable->slot >= 0)
    runSlots_[size_t(variable->slot)].valid = runSlots_[size_t(variable->slot)].dirty = false;
  assignVariable(variable, in.hasTarget ? items_[in.item].lexeme : QString(), asVariant(value));
}

namespace {

// A stored relational code applied to the sign of a comparison, as
// compareWith does.
constexpr uint32_t kDirectArgs = 4;

inline bool relation(char op, int c) {
  switch (op) {
    case '=':
      return c == 0;
    case '>':
      return c > 0;
    case '<':
      return c < 0;
    case '}':
      return c >= 0;
    case '{':
      return c <= 0;
    default:
      return c != 0;
  }
}

}  // namespace

TEvaluate::RunValue TEvaluate::callFunction(const Instr& in, const RunValue* regs) {
  // A function with a form on numbers takes them in place: it reads no
  // variables, so none need writing back first.
  if (in.function && in.function->direct && in.target <= kDirectArgs) {
    TNumber numbers[kDirectArgs];
    bool allNumbers = true;
    for (uint32_t i = 0; i < in.target && allNumbers; ++i) {
      const RunValue& v = regs[in.a + i];
      allNumbers = !v.text;
      numbers[i] = v.number;
    }
    TNumber out;
    if (allNumbers && in.function->direct(numbers, in.target, out)) return RunValue{out, nullptr};
  }
  // One argument list per depth of calls under way, kept between runs.
  if (runArgs_.size() <= runArgsDepth_) runArgs_.emplace_back();
  TFunctionArgs& args = runArgs_[runArgsDepth_];
  struct Depth {
    size_t& depth;
    ~Depth() { --depth; }
  } depth{++runArgsDepth_};
  args.clear();
  for (uint32_t i = 0; i < in.target; ++i) args.push_back(asVariant(regs[in.a + i]));
  flushSlots(true);  // the function may read or set variables by name
  return in.function ? runValue(in.function->execute(args)) : RunValue{};
}

void TEvaluate::runCode(const Program& program, RunValue* regs) {
  using Op = Instr::Op;
  const Instr* const code = program.code.data();
  const size_t count = program.code.size();
  size_t pc = 0;
  for (;;) {
    try {
      // Each instruction goes on to the next through its own jump: the
      // processor learns what follows each kind of instruction.
      static const void* const kLabels[] = {
          &&op_Number,      &&op_Text,        &&op_Variable, &&op_VariableByName, &&op_Arithmetic,
          &&op_ArithmeticK, &&op_ArithmeticV, &&op_Divide,   &&op_DivideK,        &&op_DivideV,
          &&op_PowerBase,   &&op_Power,       &&op_Compare,  &&op_CompareK,       &&op_CompareV,
          &&op_Logical,     &&op_Assign,      &&op_Branch,   &&op_Jump,           &&op_Call};
      const Instr* in = nullptr;
#define DISPATCH                    \
  do {                              \
    if (pc >= count) goto finished; \
    in = &code[pc];                 \
    goto* kLabels[size_t(in->op)];  \
  } while (0)
#define NEXT  \
  do {        \
    ++pc;     \
    DISPATCH; \
  } while (0)
      DISPATCH;
    op_Number:
      regs[in->dst] = RunValue{in->k, nullptr};
      NEXT;
    op_Text:
      regs[in->dst] = RunValue{TNumber(), &items_[in->item].value};
      NEXT;
    op_Variable:
      regs[in->dst] = slotValue(runSlots_[in->a]);
      NEXT;
    op_VariableByName:
      regs[in->dst] = readVariable(in->item);
      NEXT;
    op_Arithmetic : {
      const RunValue left = in->leftSlot ? slotValue(runSlots_[in->a]) : regs[in->a];
      const RunValue& right = regs[in->b];
      TNumber out;
      if (!left.text && !right.text && quickArithmetic(in->ch, left.number, right.number, out))
        regs[in->dst] = RunValue{out, nullptr};
      else
        regs[in->dst] = runArithmetic(in->ch, left, right);
      NEXT;
    }
    op_ArithmeticV : {
      const RunValue left = in->leftSlot ? slotValue(runSlots_[in->a]) : regs[in->a];
      const RunValue right = slotValue(runSlots_[in->b]);
      TNumber out;
      if (!left.text && !right.text && quickArithmetic(in->ch, left.number, right.number, out))
        regs[in->dst] = RunValue{out, nullptr};
      else
        regs[in->dst] = runArithmetic(in->ch, left, right);
      NEXT;
    }
    op_ArithmeticK : {
      const RunValue left = in->leftSlot ? slotValue(runSlots_[in->a]) : regs[in->a];
      TNumber out;
      if (!left.text && quickArithmetic(in->ch, left.number, in->k, out))
        regs[in->dst] = RunValue{out, nullptr};
      else
        regs[in->dst] = runArithmetic(in->ch, left, RunValue{in->k, nullptr});
      NEXT;
    }
    op_Divide:
    op_DivideK:
    op_DivideV : {
      const RunValue divisor = in->op == Op::DivideK   ? RunValue{in->k, nullptr}
                               : in->op == Op::DivideV ? slotValue(runSlots_[in->b])
                                                       : regs[in->b];
      const RunValue dividend = in->leftSlot ? slotValue(runSlots_[in->a]) : regs[in->a];
      TNumber out;
      if (!divisor.text && !dividend.text && divisor.number.type == Variant::Type::Currency &&
          divisor.number.i != 0 && quickArithmetic('/', dividend.number, divisor.number, out)) {
        regs[in->dst] = RunValue{out, nullptr};
        NEXT;
      }
      const bool zero = divisor.text ? isZero(*divisor.text) : isZero(divisor.number);
      regs[in->dst] = zero ? RunValue{TNumber::integer(0), nullptr} : runArithmetic('/', dividend, divisor);
      NEXT;
    }
    op_PowerBase : {
      const RunValue& base = regs[in->a];
      regs[in->dst] =
          RunValue{TNumber::real(base.text ? toFloat(*base.text) : toFloat(base.number)), nullptr};
      NEXT;
    }
    op_Power : {
      const RunValue& exponent = regs[in->b];
      const double power =
          std::pow(regs[in->a].number.f, exponent.text ? toFloat(*exponent.text) : toFloat(exponent.number));
      regs[in->dst] = RunValue{std::isfinite(power) ? TNumber::real(power) : TNumber::integer(0), nullptr};
      NEXT;
    }
    op_Compare:
    op_CompareK:
    op_CompareV : {
      const RunValue left = in->leftSlot ? slotValue(runSlots_[in->a]) : regs[in->a];
      const RunValue right = in->op == Op::CompareK   ? RunValue{in->k, nullptr}
                             : in->op == Op::CompareV ? slotValue(runSlots_[in->b])
                                                      : regs[in->b];
      const QChar op(uchar(in->ch));
      int c = 0;
      bool result;
      if (!left.text && !right.text && quickCompare(left.number, right.number, c))
        result = relation(in->ch, c);
      else
        result = !left.text && !right.text ? compareWith(op, left.number, right.number)
                                           : compareWith(op, asVariant(left), asVariant(right));
      regs[in->dst] = RunValue{TNumber::boolean(result), nullptr};
      NEXT;
    }
    op_Logical : {
      const RunValue left = in->leftSlot ? slotValue(runSlots_[in->a]) : regs[in->a];
      const RunValue& right = regs[in->b];
      const bool isAnd = in->ch == 'E';
      if (!left.text && !right.text)
        regs[in->dst] = RunValue{logical(isAnd, left.number, right.number), nullptr};
      else
        regs[in->dst] = runValue(logical(isAnd, asVariant(left), asVariant(right)));
      NEXT;
    }
    op_Assign : {
      // The value stays where it is: regs[in->dst] is register a. Its parts are
      // read one by one, as the instructions before wrote them.
      const RunValue& value = regs[in->a];
      const Variant::Type type = value.number.type;
      if (in->slot >= 0 && !value.text && type != Variant::Type::Null) {
        // A number into a variable whose type takes it: only its slot changes.
        RunSlot& slot = runSlots_[size_t(in->slot)];
        const TFormulaType declared = slot.variable->varType;
        if (declared != ftUndefined && varIsCompatibleType(type, declared)) {
          current_ = in->end;
          slot.number.type = type;
          slot.number.i = value.number.i;
          slot.valid = slot.dirty = true;
          NEXT;
        }
      }
      assignCompiled(*in, value);
      NEXT;
    }
    op_Branch : {
      const RunValue& condition = regs[in->a];
      if (condition.text || condition.number.type != Variant::Type::Boolean)
        throw ESemanticError(QStringLiteral("Tipo de dado incorreto"), in->pos);
      if (!condition.number.b) {
        pc = in->target;
        DISPATCH;
      }
      NEXT;
    }
    op_Jump:
      pc = in->target;
      DISPATCH;
    op_Call:
      // Out of line: the call keeps objects with destructors, which a
      // computed jump may not leave.
      regs[in->dst] = callFunction(*in, regs);
      NEXT;
#undef NEXT
#undef DISPATCH
    finished:
      return;
    } catch (const rtl::Exception&) {
      // The innermost guard around the instruction that raised.
      const Program::Guard* inner = nullptr;
      for (const Program::Guard& g : program.guards)
        if (g.begin <= pc && pc <= g.end && (!inner || g.begin >= inner->begin)) inner = &g;
      if (!inner) throw;
      regs[inner->dst] = RunValue{TNumber::integer(0), nullptr};
      pc = inner->end + 1;
    }
  }
}

}  // namespace kelpo::formula

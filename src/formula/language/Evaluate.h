// The formula interpreter: the tokens of one formula turned once into a
// list of items, the formula's variables, functions and objects, and a walk
// over the list from left to right each time `evaluate` runs. Contexts
// derive from it and declare their names in `loadDefs`.
#pragma once

#include "core/base/StrPointer.h"
#include "formula/language/FormulaValue.h"
#include "formula/language/Lexico.h"
#include "platform/rtl/Variant.h"

#include <QString>
#include <deque>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

namespace kelpo::core {
class TTabela;
}
namespace kelpo::db {
class DataSet;
class Field;
}  // namespace kelpo::db

namespace kelpo::formula {

// Item kinds beyond the token kinds.
inline constexpr int FUNC = -1;         // a function call
inline constexpr int OBJECT_FIELD = 6;  // object.field, one item

// Stored codes of the relational operators.
inline constexpr QChar IGUAL = u'=';
inline constexpr QChar MAIOR = u'>';
inline constexpr QChar MENOR = u'<';
inline constexpr QChar MAIOR_IGUAL = u'}';
inline constexpr QChar MENOR_IGUAL = u'{';
inline constexpr QChar DIFERENTE = u'#';

struct TTokenItem {
  int id = 0;
  int pos = 0;
  QString lexeme;
  rtl::Variant value;
  QChar op;  // first character of the lexeme: the operator of t_arit and t_logic
};

// Where the SE block that `from` lies in continues: its SENAO (when
// `stopAtSenao`) or its FIMSE, skipping nested blocks; the item count when
// neither comes.
size_t endOfSe(const std::vector<TTokenItem>& items, size_t from, bool stopAtSenao);

// A variable of the formula. Hosts keep the reference addVariable or
// getVariable gives and set `value` before each run, or set it by name.
struct TVariable {
  QString name;
  TFormulaType varType = ftUndefined;
  rtl::Variant value;
  int slot = -1;  // its typed slot in compiled runs, once it has one
};

using TFunctionArgs = std::vector<rtl::Variant>;
using TFunctionCall = std::function<rtl::Variant(const TFunctionArgs& args)>;
// The same function on numbers, for compiled runs: false leaves the call to
// `execute`. Only for functions that read no variables and have no effect
// beyond their result.
using TNumberCall = bool (*)(const TNumber* args, size_t count, TNumber& out);

struct TFunction {
  QString name;
  TFormulaType returnType = ftInteger;
  int paramCount = 0;  // -1: one or more
  std::vector<TFormulaType> paramType;
  TFunctionCall execute;
  TNumberCall direct = nullptr;
};

// An object whose fields a formula reads as object.field. The interpreter
// never owns the dataset or the dictionary table.
struct TObjectSupport {
  db::DataSet* query = nullptr;
  const core::TTabela* table = nullptr;
  bool supportRelation = false;
  QString keyField;                   // field of `query` matched in a loop
  db::Field* foreignField = nullptr;  // field of the outer object the loop matches
};

enum class TEntrance { teNone, teMethod, teOperation };

class TEvaluate {
 public:
  // Declares `resultado`, the built-in names, and loads the lexer's tokens.
  // EConvertError when a date literal is no calendar date.
  TEvaluate(TLexico& tokens, TFormulaType resultType);
  virtual ~TEvaluate();
  TEvaluate(const TEvaluate&) = delete;
  TEvaluate& operator=(const TEvaluate&) = delete;

  // Runs the formula and returns the value of `resultado`.
  virtual rtl::Variant evaluate();

  // Validation mode: every statement runs once with typed placeholders.
  bool fDebug = false;
  void setDebug(bool debug) { fDebug = debug; }
  // Off, runs walk the items as validation does: the reference the compiled
  // form is checked against. On by default.
  void setCompiledForm(bool on) { compiledForm_ = on; }

  TVariable& addVariable(const QString& name, TFormulaType varType, const rtl::Variant& value);
  TVariable* getVariable(const QString& name);  // exact, lower-case name
  bool existsVariable(const QString& name) const;
  void setVariableValue(const QString& name, const rtl::Variant& value);

  TFunction& addFunction(const QString& name, TFormulaType returnType, TFunctionCall call,
                         std::vector<TFormulaType> paramType, int paramCount);
  const TFunction* getFunction(const QString& name) const;  // exact, lower-case name
  bool existsFunction(const QString& name) const;

  TObjectSupport& addObject(const QString& name);
  bool existsObject(const QString& name) const;
  TObjectSupport& getObjectSupport(const QString& name);  // ESemanticError when unknown
  bool supportRelation(const QString& name) const;

  const std::vector<TTokenItem>& items() const { return items_; }

 protected:
  struct DeferLoad {};
  // For contexts: declares `resultado` only; the context's constructor calls
  // loadTokens once its own members exist, so its loadDefs runs.
  TEvaluate(TFormulaType resultType, DeferLoad);
  void loadTokens(TLexico& tokens);

  virtual void loadDefs();
  virtual void getObjectValue(const TTokenItem& item, TObjectSupport& object, rtl::Variant& value);

  // Arguments by position for the functions: a missing one raises the
  // wrong-count message of the function instead of being read.
  const rtl::Variant& arg(const TFunctionArgs& args, size_t index, const QString& function) const;

 private:
  void registerBuiltins();
  TVariable* variableAt(size_t index);  // the variable an identifier item names, cached
  void assignVariable(TVariable* variable, const QString& name, const rtl::Variant& value);
  rtl::Variant evaluateLevel(TEntrance level);
  void step(rtl::Variant& acc, TEntrance level);
  void stepArithmetic(rtl::Variant& acc, TEntrance level);
  rtl::Variant callFunction();
  void runStatementsUntil(int stop1, int stop2);
  void skipToEndOfSe(bool stopAtSenao);
  void runSe();
  void runPercorra();

  // The compiled form (EvaluateCompiled.cpp): the same walk done once over
  // the items into a flat list of instructions on numbered registers, which
  // a run follows without reading tokens again. Formulas with objects or
  // PERCORRA, and validation mode, keep the walk.
  struct Level;
  struct Step;
  struct Instr;
  struct Program;
  friend class FormulaLowering;
  // A value during a run: a number in place, or text (or bytes) held by a
  // literal or by runText_.
  // Copies go part by part: a register is read soon after it is written,
  // and a read as wide as two writes would wait for both to land.
  struct RunValue {
    TNumber number;
    const rtl::Variant* text = nullptr;
    RunValue() = default;
    RunValue(TNumber n, const rtl::Variant* t) : text(t) { set(n); }
    RunValue(const RunValue& o) : text(o.text) { set(o.number); }
    RunValue& operator=(const RunValue& o) {
      set(o.number);
      text = o.text;
      return *this;
    }
    void set(const TNumber& n) {
      number.type = n.type;
      number.i = n.i;
    }
  };
  void compile();
  rtl::Variant runProgram();
  void runCode(const Program& program, RunValue* regs);
  RunValue runValue(const rtl::Variant& value);  // keeps text in runText_
  static rtl::Variant asVariant(const RunValue& value) {
    return value.text ? *value.text : value.number.toVariant();
  }
  RunValue runArithmetic(char op, const RunValue& a, const RunValue& b);
  // Numbers of variables during a compiled run: read from `value` once,
  // written back when the run ends and before each function call (functions
  // may read variables by name).
  struct RunSlot {
    TVariable* variable = nullptr;
    TNumber number;
    bool valid = false;
    bool dirty = false;
  };
  std::vector<RunSlot> runSlots_;
  void flushSlots(bool forget);
  RunSlot& slotOf(TVariable& variable);
  RunValue readVariable(size_t item);
  RunValue readSlot(RunSlot& slot);
  RunValue slotValue(RunSlot& slot) { return slot.valid ? RunValue{slot.number, nullptr} : readSlot(slot); }
  void assignCompiled(const Instr& in, const RunValue& value);
  // Runs a call instruction: a numeric form in place when the function has
  // one and every argument is a number, else through the general path.
  RunValue callFunction(const Instr& in, const RunValue* regs);
  // Text a run computed or read from a variable; emptied when a run starts.
  std::deque<rtl::Variant> runText_;
  // Registers of the run under way, kept between runs.
  std::vector<RunValue> runRegs_;
  int runDepth_ = 0;  // compiled runs under way
  // Programs replaced while a run of theirs was under way.
  std::vector<std::shared_ptr<const Program>> retiredPrograms_;
  // Argument lists of the calls under way, one per depth, kept between runs.
  std::deque<TFunctionArgs> runArgs_;
  size_t runArgsDepth_ = 0;
  std::shared_ptr<const Program> program_;
  bool compileTried_ = false;
  bool compiledForm_ = true;
  friend class FormulaCompiler;
  bool atEnd() const { return current_ >= items_.size(); }
  int currentId() const { return atEnd() ? DOLLAR : items_[current_].id; }

  std::vector<TTokenItem> items_;
  size_t current_ = 0;
  // Where skipToEndOfSe ends from each item, found on first use.
  static constexpr uint32_t kUnknownSkip = UINT32_MAX;
  std::vector<uint32_t> skipToSenao_, skipToFimse_;
  // "+", "-", E and OU take everything to their right up to the end of the
  // level: the left values wait here and are combined right to left.
  struct Pending {
    rtl::Variant left;
    int op = 0;  // '+', '-', t_e, t_ou
  };
  std::vector<Pending> pending_;
  std::deque<TVariable> variables_;
  std::vector<TVariable*> variableCache_;  // by item index
  std::deque<TFunction> functions_;
  std::unordered_map<size_t, const TFunction*> functionAt_;  // call items by index
  core::TStringPointerList objects_;                         // lower-case name -> record of objectRecords_
  std::vector<std::unique_ptr<TObjectSupport>> objectRecords_;
};

}  // namespace kelpo::formula

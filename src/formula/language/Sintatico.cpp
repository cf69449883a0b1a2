#include "formula/language/Sintatico.h"

#include "formula/language/AnalysisError.h"
#include "formula/language/Lexico.h"
#include "formula/language/Semantico.h"

// The grammar derives, for an expression, either an arithmetic expression
// (operands joined by + - * / ^, parentheses around arithmetic expressions)
// or a logical one (comparisons joined by E and OU, parentheses around
// logical expressions). Operands are literals, variables, object fields,
// calls, and chains of them joined by relational operators; a bare variable,
// VERDADEIRO, FALSO or a chain with a relational operator reads both ways.
// Each piece is parsed once and carries the readings it still admits; a
// token that fits none of them is the syntax error. Right after ":=", a
// parenthesised group (or a group opening directly inside it) that reads
// both ways is taken as logical, so an arithmetic operator may not follow it.

namespace kelpo::formula {

namespace {

// Diagnostic numbers of the error sites, shown in "Erro estado n".
enum ErrorState : int {
  eEndOfText = 1,
  eStatement = 2,
  eAfterName = 3,
  eEndOfStatement = 4,
  eSeBranch = 5,
  eAfterSenao = 6,
  ePercorraName = 7,
  ePercorraLine = 8,
  ePercorraEnd = 9,
  eOperand = 10,
  eFieldName = 11,
  eCloseGroup = 12,
  eCloseCall = 13,
  eReading = 14,
  eOperator = 15,
  eSeLine = 16,
  eTooDeep = 17,
};

// Deeper nesting than any real formula; stops a runaway text before the
// stack does.
constexpr int kMaxDepth = 400;

}  // namespace

TSintatico::~TSintatico() = default;

void TSintatico::parse(TLexico& scanner, TSemantico& semanticAnalyser) {
  scanner_ = &scanner;
  semantic_ = &semanticAnalyser;
  depth_ = 0;
  previous_.reset();
  current_.reset();
  scanner.setPosition(1);
  shift();
  programa();
}

void TSintatico::shift() {
  previous_ = std::move(current_);
  current_ = scanner_->nextToken();
  if (current_) return;
  const int position = previous_ ? previous_->getPosition() + int(previous_->getLexeme().size()) : 0;
  current_ = std::make_unique<TToken>(DOLLAR, QStringLiteral("$"), position);
}

void TSintatico::error(int state) const {
  throw ESyntaticError(QStringLiteral("Erro estado %1").arg(state), current_->getPosition());
}

void TSintatico::expect(int id, int state) {
  if (kind() != id) error(state);
  shift();
}

void TSintatico::action(int number) {
  semantic_->executeAction(number, *previous_);
}

void TSintatico::programa() {
  if (kind() == t_endlin) shift();
  listaComandos();
  if (kind() != DOLLAR) error(eEndOfText);
}

void TSintatico::listaComandos() {
  while (kind() == t_id || kind() == t_se || kind() == t_percorra) {
    comando();
    expect(t_endlin, eEndOfStatement);
  }
}

void TSintatico::comando() {
  if (++depth_ > kMaxDepth) error(eTooDeep);
  switch (kind()) {
    case t_se:
      comandoSe();
      break;
    case t_percorra:
      comandoPercorra();
      break;
    default:
      shift();  // the identifier
      if (kind() == t_TOKEN_5) {
        action(1);
        shift();
        sequence(kBoth, true);
      } else if (kind() == t_TOKEN_2) {
        action(2);
        shift();
        argumentos();
      } else {
        error(eAfterName);
      }
  }
  --depth_;
}

void TSintatico::comandoSe() {
  shift();  // SE
  sequence(kLogic, false);
  expect(t_endlin, eSeLine);
  listaComandos();
  if (kind() == t_senao) {
    shift();
    expect(t_endlin, eAfterSenao);
    listaComandos();
  }
  expect(t_fimse, eSeBranch);
}

void TSintatico::comandoPercorra() {
  shift();  // PERCORRA
  if (kind() != t_id) error(ePercorraName);
  shift();
  if (kind() != t_endlin) error(ePercorraLine);
  action(6);
  shift();
  listaComandos();
  expect(t_fimpercorra, ePercorraEnd);
}

void TSintatico::argumentos() {
  if (++depth_ > kMaxDepth) error(eTooDeep);
  for (;;) {
    sequence(kArith, false);
    if (kind() != t_TOKEN_4) break;
    shift();
  }
  expect(t_TOKEN_3, eCloseCall);
  --depth_;
}

int TSintatico::sequence(int allowed, bool assignmentHead) {
  int reading = term(allowed, assignmentHead);
  for (;;) {
    if (kind() == t_arit) {
      if (!(reading & kArith)) error(eOperator);
      reading = kArith;
      shift();
      term(kArith, false);
    } else if (kind() == t_e || kind() == t_ou) {
      if (!(reading & kLogic)) error(eOperator);
      reading = kLogic;
      shift();
      term(kLogic, false);
    } else {
      return reading;
    }
  }
}

int TSintatico::term(int allowed, bool assignmentHead) {
  if (kind() == t_TOKEN_2) {
    if (++depth_ > kMaxDepth) error(eTooDeep);
    shift();
    int reading = sequence(allowed, assignmentHead);
    expect(t_TOKEN_3, eCloseGroup);
    --depth_;
    if (assignmentHead && reading == kBoth) reading = kLogic;
    return reading;
  }
  int reading = atom();
  while (kind() == t_logic) {
    shift();
    atom();
    reading = kBoth;
  }
  if (!(reading & allowed)) error(eReading);
  return reading & allowed;
}

int TSintatico::atom() {
  switch (kind()) {
    case t_num:
    case t_string:
      shift();
      return kArith;
    case t_date:
      shift();
      action(4);
      return kArith;
    case t_verdadeiro:
    case t_falso:
      shift();
      return kBoth;
    case t_id:
      shift();
      if (kind() == t_TOKEN_2) {
        action(2);
        shift();
        argumentos();
        return kArith;
      }
      if (kind() == t_TOKEN_6) {
        action(5);
        shift();
        if (kind() != t_id) error(eFieldName);
        shift();
        return kArith;
      }
      action(3);
      return kBoth;
    default:
      error(eOperand);
  }
}

}  // namespace kelpo::formula

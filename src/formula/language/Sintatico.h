// The formula parser. It builds nothing: it accepts or rejects the token
// stream and runs the semantic actions at their points, left to right.
// Hand-written recursive descent over the language's grammar; where the
// grammar is ambiguous the accepted set is the one stored formulas rely on
// (see Sintatico.cpp).
#pragma once

#include "formula/language/Token.h"

#include <memory>

namespace kelpo::formula {

class TLexico;
class TSemantico;

class TSintatico {
 public:
  TSintatico() = default;
  ~TSintatico();

  // Resets the scanner to position 1 and parses the whole input; raises
  // ELexicalError, ESyntaticError or ESemanticError at the first error.
  void parse(TLexico& scanner, TSemantico& semanticAnalyser);

 private:
  // Which readings a piece of expression admits: arithmetic, logical, both.
  enum Reading : int { kArith = 1, kLogic = 2, kBoth = 3 };

  int kind() const { return current_->getId(); }
  void shift();
  void expect(int id, int state);
  [[noreturn]] void error(int state) const;
  void action(int number);

  void programa();
  void listaComandos();
  void comando();
  void comandoSe();
  void comandoPercorra();
  void argumentos();
  int sequence(int allowed, bool assignmentHead);
  int term(int allowed, bool assignmentHead);
  int atom();

  TLexico* scanner_ = nullptr;
  TSemantico* semantic_ = nullptr;
  std::unique_ptr<TToken> current_;
  std::unique_ptr<TToken> previous_;
  int depth_ = 0;
};

}  // namespace kelpo::formula

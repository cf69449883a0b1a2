// A token of the formula language: its kind, its text as written and where
// it starts (1-based).
#pragma once

#include <QString>

namespace kelpo::formula {

enum TTokenId : int {
  EPSILON = 0,
  DOLLAR = 1,     // end of input; made by the parser, never by the lexer
  t_TOKEN_2 = 2,  // (
  t_TOKEN_3 = 3,  // )
  t_TOKEN_4 = 4,  // ,
  t_TOKEN_5 = 5,  // :=
  t_TOKEN_6 = 6,  // .
  t_id = 7,
  t_num = 8,
  t_arit = 9,
  t_date = 10,
  t_logic = 11,
  t_endlin = 12,
  t_string = 13,
  t_e = 14,
  t_ou = 15,
  t_se = 16,
  t_senao = 17,
  t_fimse = 18,
  t_percorra = 19,
  t_fimpercorra = 20,
  t_verdadeiro = 21,
  t_falso = 22,
};

class TToken {
 public:
  TToken(int id, QString lexeme, int position) : id_(id), lexeme_(std::move(lexeme)), position_(position) {}
  int getId() const { return id_; }
  const QString& getLexeme() const { return lexeme_; }
  int getPosition() const { return position_; }

 private:
  int id_;
  QString lexeme_;
  int position_;
};

}  // namespace kelpo::formula

// Edit masks "mask;save;blank": the mask text, whether literal characters
// are saved with the value (1, the default) or not (0), and the character
// shown in empty positions ('_' by default).
//   required: 0 digit, L letter, A letter or digit, C any character
//   optional: 9 digit, l letter, a letter or digit, c any character, # digit or sign
//   \x literal x; > upper case, < lower case, <> no conversion (from there on);
//   ! optional positions left blank go first (values are right-aligned);
//   : and / the time and date separators; _ a literal blank; anything else a literal.
#pragma once

#include <QChar>
#include <QString>
#include <QStringView>
#include <vector>

namespace kelpo::rtl {

class EditMask {
 public:
  explicit EditMask(QStringView editMask);

  bool savesLiterals() const { return saveLiterals_; }
  QChar blank() const { return blank_; }
  int length() const { return int(positions_.size()); }  // positions shown

  // The text a masked edit shows for a stored value: the value carries the
  // literals when the mask saves them, otherwise its characters fill the
  // editable positions in order. Empty positions show the blank character.
  QString display(QStringView value) const;
  // The value stored for a shown text: literals dropped unless saved, blank
  // characters turned into spaces. No trimming.
  QString strip(QStringView editText) const;
  // Whether a shown text fills the mask: every required position holds a
  // valid character, optional ones a valid character or a blank, literals
  // in place.
  bool isComplete(QStringView editText) const;

  // The shown text with `blank` in empty positions and no case conversion.
  QString format(QStringView value, QChar blank) const;

  // Whether a user types at a shown position (false for literals and past the end).
  bool isEditable(int position) const;
  // Whether a character may be typed at a shown position: digits where the
  // mask wants digits, letters (either case) where it wants letters; a
  // space leaves an optional position empty. Literal positions take nothing.
  bool accepts(int position, QChar c) const;

 private:
  enum class Kind { Literal, Required, Optional };
  enum class Case { Keep, Upper, Lower };
  struct Position {
    Kind kind;
    QChar ch;  // the literal, or the mask character
    Case caseMode;
  };
  static bool fits(const Position& p, QChar c);

  std::vector<Position> positions_;
  bool saveLiterals_ = true;
  QChar blank_ = u'_';
  bool blanksFirst_ = false;
};

// The value shown through the mask, empty positions as spaces.
QString FormatMaskText(QStringView editMask, QStringView value);

}  // namespace kelpo::rtl

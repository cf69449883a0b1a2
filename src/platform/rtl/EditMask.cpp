#include "platform/rtl/EditMask.h"

#include "platform/rtl/FormatSettings.h"

namespace kelpo::rtl {

namespace {

// Splits "mask;save;blank" at the separators that are not escaped.
std::vector<QStringView> fields(QStringView text) {
  std::vector<QStringView> out;
  qsizetype start = 0;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] == u'\\') {
      ++i;
    } else if (text[i] == u';' && out.size() < 2) {
      out.push_back(text.mid(start, i - start));
      start = i + 1;
    }
  }
  out.push_back(text.mid(start));
  return out;
}

}  // namespace

EditMask::EditMask(QStringView editMask) {
  auto f = fields(editMask);
  if (f.size() > 1 && !f[1].isEmpty()) saveLiterals_ = f[1][0] != u'0';
  if (f.size() > 2 && !f[2].isEmpty()) blank_ = f[2][0];

  const auto& fs = FormatSettings();
  QStringView mask = f[0];
  Case caseMode = Case::Keep;
  for (qsizetype i = 0; i < mask.size(); ++i) {
    QChar c = mask[i];
    switch (c.unicode()) {
      case u'!':
        blanksFirst_ = true;
        break;
      case u'>':
        if (i + 1 < mask.size() && mask[i + 1] == u'<') {
          caseMode = Case::Keep;
          ++i;
        } else {
          caseMode = Case::Upper;
        }
        break;
      case u'<':
        if (i + 1 < mask.size() && mask[i + 1] == u'>') {
          caseMode = Case::Keep;
          ++i;
        } else {
          caseMode = Case::Lower;
        }
        break;
      case u'\\':
        if (i + 1 < mask.size()) positions_.push_back({Kind::Literal, mask[++i], caseMode});
        break;
      case u'0':
      case u'L':
      case u'A':
      case u'C':
        positions_.push_back({Kind::Required, c, caseMode});
        break;
      case u'9':
      case u'l':
      case u'a':
      case u'c':
      case u'#':
        positions_.push_back({Kind::Optional, c, caseMode});
        break;
      case u':':
        positions_.push_back({Kind::Literal, fs.TimeSeparator, caseMode});
        break;
      case u'/':
        positions_.push_back({Kind::Literal, fs.DateSeparator, caseMode});
        break;
      case u'_':
        positions_.push_back({Kind::Literal, u' ', caseMode});
        break;
      default:
        positions_.push_back({Kind::Literal, c, caseMode});
    }
  }
}

bool EditMask::fits(const Position& p, QChar c) {
  switch (p.ch.toUpper().unicode()) {
    case u'0':
    case u'9':
      return c.isDigit();
    case u'#':
      return c.isDigit() || c == u'+' || c == u'-';
    case u'L':
      return c.isLetter();
    case u'A':
      return c.isLetterOrNumber();
    default:
      return true;
  }
}

bool EditMask::isEditable(int position) const {
  return position >= 0 && position < length() && positions_[size_t(position)].kind != Kind::Literal;
}

bool EditMask::accepts(int position, QChar c) const {
  if (!isEditable(position)) return false;
  const Position& p = positions_[size_t(position)];
  if (p.kind == Kind::Optional && c == u' ') return true;
  return fits(p, c);
}

QString EditMask::format(QStringView value, QChar blank) const {
  QString out;
  out.reserve(qsizetype(positions_.size()));
  if (saveLiterals_) {
    // the value carries the literals: align it position by position
    qsizetype at = 0;
    for (const auto& p : positions_) {
      if (p.kind == Kind::Literal) {
        if (at < value.size() && value[at] == p.ch) ++at;
        out += p.ch;
      } else {
        out += at < value.size() ? value[at++] : blank;
      }
    }
    return out;
  }
  qsizetype editable = 0;
  for (const auto& p : positions_) editable += p.kind != Kind::Literal;
  qsizetype skip = blanksFirst_ && value.size() < editable ? editable - value.size() : 0;
  qsizetype at = 0;
  for (const auto& p : positions_) {
    if (p.kind == Kind::Literal) {
      out += p.ch;
    } else if (skip > 0) {
      --skip;
      out += blank;
    } else {
      out += at < value.size() ? value[at++] : blank;
    }
  }
  return out;
}

QString EditMask::display(QStringView value) const {
  QString out = format(value, blank_);
  for (size_t i = 0; i < positions_.size(); ++i) {
    const auto& p = positions_[i];
    if (p.kind == Kind::Literal) continue;
    if (out[qsizetype(i)] == u' ') out[qsizetype(i)] = blank_;  // a stored blank shows as the blank character
    if (p.caseMode == Case::Upper) out[qsizetype(i)] = out[qsizetype(i)].toUpper();
    if (p.caseMode == Case::Lower) out[qsizetype(i)] = out[qsizetype(i)].toLower();
  }
  return out;
}

QString EditMask::strip(QStringView editText) const {
  QString out;
  for (size_t i = 0; i < positions_.size(); ++i) {
    const auto& p = positions_[i];
    QChar c = qsizetype(i) < editText.size() ? editText[qsizetype(i)] : blank_;
    if (p.kind == Kind::Literal) {
      if (saveLiterals_) out += p.ch;
    } else {
      out += c == blank_ ? QChar(u' ') : c;
    }
  }
  return out;
}

bool EditMask::isComplete(QStringView editText) const {
  if (editText.size() > qsizetype(positions_.size())) return false;
  for (size_t i = 0; i < positions_.size(); ++i) {
    const auto& p = positions_[i];
    QChar c = qsizetype(i) < editText.size() ? editText[qsizetype(i)] : blank_;
    bool empty = c == blank_ || c == u' ';
    switch (p.kind) {
      case Kind::Literal:
        if (c != p.ch) return false;
        break;
      case Kind::Required:
        if (empty || !fits(p, c)) return false;
        break;
      case Kind::Optional:
        if (!empty && !fits(p, c)) return false;
        break;
    }
  }
  return true;
}

QString FormatMaskText(QStringView editMask, QStringView value) {
  return EditMask(editMask).format(value, u' ');
}

}  // namespace kelpo::rtl

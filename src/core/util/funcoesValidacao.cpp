#include "core/util/funcoesValidacao.h"

#include "core/util/Util.h"

#include <array>

namespace kelpo::core {
namespace {

int digit(QChar c) {
  return (c >= u'0' && c <= u'9') ? c.unicode() - u'0' : -1;
}

QString removeFirst(QString s, QChar c) {
  const qsizetype i = s.indexOf(c);
  if (i >= 0) s.remove(i, 1);
  return s;
}

bool isAtom(char16_t c) {
  if (c >= 128 && c <= 255) return true;
  if ((c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z')) return true;
  return QStringView(u"!#$%&'*+-=?^_`{|}~").contains(QChar(c));
}
bool isLabelStart(char16_t c) {
  return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}
bool isLabel(char16_t c) {
  return isLabelStart(c) || (c >= u'0' && c <= u'9');
}

}  // namespace

bool SoNumeros(QStringView texto) {
  for (QChar c : texto)
    if (digit(c) < 0) return false;
  return true;
}

bool validarCEI(QStringView texto) {
  QString s = removeFirst(removeFirst(removeFirst(texto.toString(), u'-'), u'/'), u'.').trimmed();
  if (s.size() != 12 || s == u"000000000000" || !SoNumeros(s)) return false;
  static constexpr std::array<int, 11> kPesos{7, 4, 1, 8, 5, 2, 1, 6, 3, 7, 4};
  int soma = 0;
  for (int i = 0; i < 11; ++i) soma += digit(s[i]) * kPesos[size_t(i)];
  const int dois = soma % 100;  // the last two digits ("0" and the sum under 10)
  const int c = (dois / 10 + dois % 10) % 10;
  const int dv = c == 0 ? 0 : 10 - c;
  return dv == digit(s[11]);
}

bool validarPIS(QStringView texto) {
  if (texto.size() != 11 || !SoNumeros(texto)) return false;
  static constexpr std::array<int, 10> kPesos{3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
  int soma = 0;
  for (int i = 0; i < 10; ++i) soma += digit(texto[i]) * kPesos[size_t(i)];
  const int r = soma % 11;
  return (r > 1 ? 11 - r : 0) == digit(texto[10]);
}

QString RetornaDigitoAgencia(QStringView codigo) {
  static constexpr std::array<int, 4> kPesos{6, 7, 8, 9};
  int soma = 0;
  for (int i = 0; i < 4 && i < codigo.size(); ++i) soma += std::max(digit(codigo[i]), 0) * kPesos[size_t(i)];
  const int r = soma % 11;
  return r == 10 ? QStringLiteral("0") : QString::number(r);
}

bool validarEmail(QStringView texto) {
  int state = 1;
  int partes = 1;
  for (QChar qc : texto) {
    const char16_t c = qc.unicode();
    switch (state) {
      case 1:
      case 6:
        if (isAtom(c))
          state = 2;
        else if (c == u'"')
          state = 3;
        else
          return false;
        break;
      case 2:
        if (isAtom(c)) break;
        if (c == u'@')
          state = 7;
        else if (c == u'.')
          state = 6;
        else
          return false;
        break;
      case 3:
        if (c == u'"')
          state = 5;
        else if (c == u'\\')
          state = 4;
        else if (c > 255 || c == 13)
          return false;
        break;
      case 4:
        state = 3;
        break;
      case 5:
        if (c == u'@')
          state = 7;
        else if (c == u'.')
          state = 6;
        else
          return false;
        break;
      case 7:
        if (!isLabelStart(c)) return false;
        state = 8;
        break;
      case 8:
        if (isLabel(c)) break;
        if (c == u'-') {
          state = 9;
        } else if (c == u'.') {
          state = 7;
          ++partes;
        } else {
          return false;
        }
        break;
      case 9:
        if (isLabel(c))
          state = 8;
        else if (c != u'-')
          return false;
        break;
    }
  }
  return state == 8 && partes >= 2;
}

bool validarURL(const QString& texto) {
  return urlExists(texto);
}

}  // namespace kelpo::core

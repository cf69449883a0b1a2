#include "core/dictionary/SqlLiteral.h"

namespace kelpo::core {

QString sqlLiteral(const QString& text) {
  QString out = text;
  out.replace(QChar('\''), QStringLiteral("''"));
  out.remove(QChar(0));  // the server refuses NUL in text
  return QChar('\'') + out + QChar('\'');
}

QString dollarQuoted(const QString& text) {
  QString tag = QStringLiteral("$kelpo$");
  for (int n = 1; text.contains(tag); ++n) tag = QStringLiteral("$kelpo%1$").arg(n);
  return tag + text + tag;
}

}  // namespace kelpo::core

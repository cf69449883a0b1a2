#include "platform/db/SqlQuote.h"

#include <QStringList>

namespace kelpo::db {

namespace {

bool isPlainIdentifier(const QString& name) {
  if (name.isEmpty()) return false;
  for (qsizetype i = 0; i < name.size(); ++i) {
    const char16_t c = name[i].unicode();
    const bool letter = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'_';
    const bool digit = (c >= u'0' && c <= u'9') || c == u'$';
    if (!letter && !(digit && i > 0)) return false;
  }
  return true;
}

}  // namespace

QString quoteName(const QString& name) {
  QString text = isPlainIdentifier(name) ? name.toLower() : name;
  text.replace(u'"', QLatin1String("\"\""));
  return u'"' + text + u'"';
}

QString quoteQualifiedName(const QString& name) {
  const qsizetype dot = name.indexOf(u'.');
  if (dot < 0) return quoteName(name);
  return quoteName(name.left(dot)) + u'.' + quoteName(name.mid(dot + 1));
}

}  // namespace kelpo::db

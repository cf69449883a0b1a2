#include "core/sync/ArquivosLog.h"

#include <QFile>
#include <QTextStream>

namespace kelpo::core {

QStringList lerLinhas(const QString& caminho) {
  QStringList out;
  QFile f(caminho);
  if (!f.open(QIODevice::ReadOnly)) return out;
  QTextStream in(&f);
  while (!in.atEnd()) out << in.readLine();
  return out;
}

bool gravarTexto(const QString& caminho, const QString& texto) {
  QFile f(caminho);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  return f.write(texto.toUtf8()) >= 0;
}

bool gravarLinhas(const QString& caminho, const QStringList& linhas) {
  QString texto;
  for (const QString& l : linhas) texto += l + QStringLiteral("\r\n");
  return gravarTexto(caminho, texto);
}

}  // namespace kelpo::core

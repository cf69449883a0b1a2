#include "ui/pickers/NiveisMascara.h"

namespace kelpo::ui {

QStringList divisoesMascara(const QString& mask) {
  QString corpo = mask;
  corpo.chop(4);
  return corpo.split(QStringLiteral("\\."), Qt::SkipEmptyParts);
}

int nivelCodigo(const QStringList& divisoes, const QString& codigo) {
  int soma = 0;
  for (int i = 0; i < divisoes.size(); ++i) {
    soma += int(divisoes[i].size());
    if (soma == codigo.size()) return i + 1;
  }
  return -1;
}

}  // namespace kelpo::ui

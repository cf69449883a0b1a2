#include "ui/shell/forms/Logomarca.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPixmap>

namespace kelpo::ui::shell {

bool loadImageLogo(const QString& base, QLabel* imagem, const QString& pasta) {
  if (!imagem) return false;
  const QDir dir(pasta.isEmpty() ? QCoreApplication::applicationDirPath() : pasta);
  for (const char* extensao : {".JPG", ".BMP"}) {
    const QString caminho = dir.filePath(base + QLatin1String(extensao));
    if (!QFileInfo::exists(caminho)) continue;
    QPixmap figura;
    if (!figura.load(caminho)) return false;
    imagem->setPixmap(figura);
    return true;
  }
  return false;
}

bool carregarLogoProduto(QLabel* imagem) {
  return loadImageLogo(QStringLiteral("OEM-LOGIN"), imagem);
}

bool carregarLogomarca(QLabel* imagem) {
  return loadImageLogo(QStringLiteral("OEM-LOGOMARCA"), imagem);
}

}  // namespace kelpo::ui::shell

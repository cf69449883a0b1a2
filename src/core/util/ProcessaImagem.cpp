#include "core/util/ProcessaImagem.h"

#include <QBuffer>
#include <QFileInfo>
#include <QPainter>
#include <cmath>

namespace kelpo::core {

QByteArray ConvertToJPG(const QImage& imagem, int largura, int altura) {
  QImage fonte = imagem;
  if (largura > 0 && altura > 0) {
    QImage destino(largura, altura, QImage::Format_RGB32);
    destino.fill(Qt::white);
    QPainter p(&destino);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(QRect(0, 0, largura, altura), imagem);
    p.end();
    fonte = destino;
  }
  QByteArray jpeg;
  QBuffer buffer(&jpeg);
  buffer.open(QIODevice::WriteOnly);
  fonte.convertToFormat(QImage::Format_RGB32).save(&buffer, "JPEG", 100);
  return jpeg;
}

bool extensaoImagemAceita(const QString& arquivo) {
  // The whole extension must be one of the list: "jp" merely occurs in it.
  static const QStringList aceitas{QStringLiteral("gif"), QStringLiteral("png"), QStringLiteral("jpg"),
                                   QStringLiteral("jpeg"), QStringLiteral("bmp")};
  return aceitas.contains(QFileInfo(arquivo).suffix().toLower());
}

QSize tamanhoExibicao(QSize natural, QSize tela, QSize minimo) {
  if (natural.isEmpty()) return minimo;
  const double razao = double(natural.width()) / natural.height();
  int w = natural.width(), h = natural.height();
  while (h > tela.height() - 300 || w > tela.width() - 200) {
    h -= 50;
    if (h < 0) {
      h = natural.height() - 300;
      w = tela.width() - 200;
      break;
    }
    w = int(std::lround(h * razao));
  }
  while (h < minimo.height() || w < minimo.width()) {
    h += 20;
    w = int(std::lround(h * razao));
  }
  return {w, h};
}

QRect recorteSelecao(const QRect& quadro, int alturaRotulo, QSize natural, QSize exibido) {
  if (exibido.isEmpty()) return {};
  const int x = (quadro.left() + 6) * natural.width() / exibido.width();
  const int y = (quadro.top() - alturaRotulo - 3) * natural.height() / exibido.height();
  const int w = (quadro.width() - 6) * natural.width() / exibido.width();
  const int h = (quadro.height() - 7) * natural.height() / exibido.height();
  return {x, y, w, h};
}

}  // namespace kelpo::core

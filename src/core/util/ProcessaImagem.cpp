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

int zonaQuadro(QPoint p, QSize quadro) {
  const int coluna = p.x() <= 5 ? 0 : (p.x() >= quadro.width() - 10 ? 2 : 1);
  const int linha = p.y() <= 5 ? 0 : (p.y() >= quadro.height() - 10 ? 2 : 1);
  static constexpr int kZonas[3][3] = {{7, 8, 9}, {4, 5, 6}, {1, 2, 3}};
  return kZonas[linha][coluna];
}

QRect redimensionarQuadro(int zona, const QRect& inicio, QPoint delta, double razao, QSize imagem) {
  if (zona == 5) return inicio.translated(delta);
  if (zona < 1 || zona > 9 || zona == 7) return inicio;
  const bool esquerda = zona == 4 || zona == 1;
  const bool direita = zona == 6 || zona == 3 || zona == 9;
  const bool topo = zona == 8 || zona == 9;
  const bool base = zona == 2 || zona == 1 || zona == 3;
  int largura = inicio.width() + (direita ? delta.x() : 0) - (esquerda ? delta.x() : 0);
  int altura = inicio.height() + (base ? delta.y() : 0) - (topo ? delta.y() : 0);
  altura = std::max(altura, 20);
  largura = std::max(largura, int(std::lround(razao * 20)));
  if (largura >= imagem.width()) {
    largura = imagem.width();
    altura = int(std::lround(largura / razao));
  } else if (altura >= imagem.height()) {
    altura = imagem.height();
    largura = int(std::lround(altura * razao));
  } else if (zona == 8 || zona == 2 || zona == 9 || zona == 3) {
    largura = int(std::lround(razao * altura));
  } else {
    altura = int(std::lround(largura / razao));
  }
  // The side opposite the dragged one stays in place.
  const int x = esquerda ? inicio.right() + 1 - largura : inicio.left();
  const int y = topo ? inicio.bottom() + 1 - altura : inicio.top();
  return {x, y, largura, altura};
}

}  // namespace kelpo::core

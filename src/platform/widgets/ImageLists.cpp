#include "platform/widgets/ImageLists.h"

#include <QHash>
#include <QPainter>
#include <QPainterPath>

namespace kelpo::widgets {

namespace {

enum class Simbolo {
  Visto,
  Xis,
  Interrogacao,
  Exclamacao,
  Info,
  Porta,
  Planilha,
  SetaCima,
  SetaBaixo,
  Caixa,
  CaixaMarcada,
  Circulo,
  Cadeado,
  Refazer,
  Todos,
  Proibido,
  AlertaDisco
};

// One pictogram on a transparent square of `lado` pixels.
QPixmap desenhar(Simbolo s, const QColor& cor, int lado = 16, int altura = 0) {
  if (altura <= 0) altura = lado;
  QPixmap pm(lado, altura);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF r(1.5, 1.5 + (altura - lado) / 2.0, lado - 3, lado - 3);
  QPen caneta(cor, lado / 8.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  auto texto = [&](const QString& t, const QColor& fundo) {
    p.setPen(Qt::NoPen);
    p.setBrush(fundo);
    p.drawEllipse(r);
    QFont f = p.font();
    f.setBold(true);
    f.setPixelSize(int(lado * 0.7));
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(r, Qt::AlignCenter, t);
  };
  switch (s) {
    case Simbolo::Visto: {
      p.setPen(caneta);
      QPainterPath c;
      c.moveTo(r.left() + r.width() * 0.1, r.center().y());
      c.lineTo(r.left() + r.width() * 0.4, r.bottom() - r.height() * 0.15);
      c.lineTo(r.right() - r.width() * 0.05, r.top() + r.height() * 0.15);
      p.drawPath(c);
      break;
    }
    case Simbolo::Xis:
      p.setPen(caneta);
      p.drawLine(r.topLeft() + QPointF(2, 2), r.bottomRight() - QPointF(2, 2));
      p.drawLine(r.topRight() + QPointF(-2, 2), r.bottomLeft() + QPointF(2, -2));
      break;
    case Simbolo::Interrogacao:
      texto(QStringLiteral("?"), cor);
      break;
    case Simbolo::Info:
      texto(QStringLiteral("i"), cor);
      break;
    case Simbolo::AlertaDisco:
      texto(QStringLiteral("!"), cor);
      break;
    case Simbolo::Exclamacao: {
      QPolygonF tri{QPointF(r.center().x(), r.top()), r.bottomRight(), r.bottomLeft()};
      p.setPen(QPen(cor.darker(130), 1));
      p.setBrush(cor);
      p.drawPolygon(tri);
      p.setPen(QPen(Qt::black, lado / 9.0, Qt::SolidLine, Qt::RoundCap));
      p.drawLine(QPointF(r.center().x(), r.top() + r.height() * 0.35),
                 QPointF(r.center().x(), r.top() + r.height() * 0.65));
      p.drawPoint(QPointF(r.center().x(), r.top() + r.height() * 0.82));
      break;
    }
    case Simbolo::Porta:
      p.setPen(QPen(cor, 1.5));
      p.setBrush(cor.lighter(160));
      p.drawRect(r.adjusted(r.width() * 0.2, 0, -r.width() * 0.2, 0));
      p.setBrush(cor);
      p.drawEllipse(QPointF(r.right() - r.width() * 0.32, r.center().y()), 1, 1);
      break;
    case Simbolo::Planilha:
      p.setPen(QPen(cor.darker(140), 1));
      p.setBrush(Qt::white);
      p.drawRect(r);
      for (int i = 1; i < 3; ++i) {
        p.drawLine(QPointF(r.left(), r.top() + r.height() * i / 3),
                   QPointF(r.right(), r.top() + r.height() * i / 3));
        p.drawLine(QPointF(r.left() + r.width() * i / 3, r.top()),
                   QPointF(r.left() + r.width() * i / 3, r.bottom()));
      }
      p.fillRect(QRectF(r.left(), r.top(), r.width(), r.height() / 3), cor);
      break;
    case Simbolo::SetaCima:
    case Simbolo::SetaBaixo: {
      const bool cima = s == Simbolo::SetaCima;
      QPolygonF tri =
          cima ? QPolygonF{QPointF(r.center().x(), r.top() + 3), QPointF(r.right() - 2, r.bottom() - 3),
                           QPointF(r.left() + 2, r.bottom() - 3)}
               : QPolygonF{QPointF(r.left() + 2, r.top() + 3), QPointF(r.right() - 2, r.top() + 3),
                           QPointF(r.center().x(), r.bottom() - 3)};
      p.setPen(Qt::NoPen);
      p.setBrush(cor);
      p.drawPolygon(tri);
      break;
    }
    case Simbolo::Caixa:
    case Simbolo::CaixaMarcada:
      p.setPen(QPen(cor, 1));
      p.setBrush(Qt::white);
      p.drawRect(r.adjusted(1, 1, -1, -1));
      if (s == Simbolo::CaixaMarcada) {
        p.setPen(QPen(cor, lado / 8.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        QPainterPath c;
        c.moveTo(r.left() + 3, r.center().y());
        c.lineTo(r.center().x() - 1, r.bottom() - 3);
        c.lineTo(r.right() - 3, r.top() + 3);
        p.drawPath(c);
      }
      break;
    case Simbolo::Circulo:
      p.setPen(QPen(cor.darker(140), 1));
      p.setBrush(cor);
      p.drawEllipse(r.adjusted(2, 2, -2, -2));
      break;
    case Simbolo::Cadeado:
      p.setPen(QPen(cor, 1.5));
      p.setBrush(Qt::NoBrush);
      p.drawArc(QRectF(r.left() + r.width() * 0.25, r.top(), r.width() * 0.5, r.height() * 0.6), 0, 180 * 16);
      p.setBrush(cor);
      p.drawRect(QRectF(r.left() + r.width() * 0.15, r.top() + r.height() * 0.4, r.width() * 0.7,
                        r.height() * 0.55));
      break;
    case Simbolo::Refazer:
      p.setPen(caneta);
      p.drawArc(r.adjusted(2, 2, -2, -2), 30 * 16, 300 * 16);
      p.drawLine(QPointF(r.right() - 2, r.top() + 2), QPointF(r.right() - 2, r.center().y() - 1));
      break;
    case Simbolo::Todos:
      p.setPen(caneta);
      for (int i = 0; i < 2; ++i) {
        const double dx = i * r.width() * 0.3;
        p.drawLine(QPointF(r.left() + dx, r.center().y()),
                   QPointF(r.left() + r.width() * 0.3 + dx, r.bottom() - 2));
        p.drawLine(QPointF(r.left() + r.width() * 0.3 + dx, r.bottom() - 2),
                   QPointF(r.left() + r.width() * 0.7 + dx, r.top() + 2));
      }
      break;
    case Simbolo::Proibido:
      p.setPen(caneta);
      p.drawEllipse(r.adjusted(1, 1, -1, -1));
      p.drawLine(r.topLeft() + QPointF(3, 3), r.bottomRight() - QPointF(3, 3));
      break;
  }
  return pm;
}

QIcon icone(Simbolo s, const QColor& cor) {
  return QIcon(desenhar(s, cor));
}

// The disabled image of a strip: the same shape in grey.
QPixmap cinza(const QPixmap& normal) {
  QImage img = normal.toImage().convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) {
      const QRgb px = img.pixel(x, y);
      if (qAlpha(px) == 0) continue;
      const int g = 128 + qGray(px) / 4;
      img.setPixel(x, y, qRgba(g, g, g, qAlpha(px)));
    }
  return QPixmap::fromImage(img);
}

struct Listas {
  QHash<int, ImageList> listas;
  QHash<QString, QPixmap> kinds;
};

Listas& criar() {
  static Listas l = [] {
    Listas r;
    ImageList icones;
    icones.Set(kIconeExportarExcel, icone(Simbolo::Planilha, QColor(0x21, 0x73, 0x46)));
    icones.Set(kIconeErro, icone(Simbolo::Xis, QColor(0xC0, 0x20, 0x20)));
    icones.Set(kIconeAdvertencia, icone(Simbolo::Exclamacao, QColor(0xF2, 0xC0, 0x1E)));
    icones.Set(kIconeCritica, icone(Simbolo::Info, QColor(0x2A, 0x6E, 0xBB)));
    icones.Set(kIconeAfastado, icone(Simbolo::Circulo, QColor(0xE0, 0x8A, 0x00)));
    icones.Set(kIconeAtivo, icone(Simbolo::Circulo, QColor(0x3C, 0xB0, 0x44)));
    icones.Set(kIconeFerias, icone(Simbolo::Circulo, QColor(0x2A, 0x6E, 0xBB)));
    icones.Set(kIconeInativo, icone(Simbolo::Circulo, QColor(0x90, 0x90, 0x90)));
    r.listas.insert(int(Imagens::imgIcones), icones);
    // By status, in the list's order: ignored, not validated, validated,
    // rejected, awaiting processing, processed with errors, protocolled,
    // processed, processed with warnings, server error, inactive environment,
    // excluded, and the two contribution-difference variants.
    const QColor laranja(0xE0, 0x8A, 0x00);
    ImageList esocial;
    esocial.Add(icone(Simbolo::Proibido, QColor(0x80, 0x80, 0x80)));
    esocial.Add(icone(Simbolo::Interrogacao, QColor(0x90, 0x90, 0x90)));
    esocial.Add(icone(Simbolo::Visto, QColor(0x2A, 0x6E, 0xBB)));
    esocial.Add(icone(Simbolo::Xis, QColor(0xC0, 0x20, 0x20)));
    esocial.Add(icone(Simbolo::Refazer, laranja));
    esocial.Add(icone(Simbolo::Exclamacao, QColor(0xD0, 0x30, 0x30)));
    esocial.Add(icone(Simbolo::Info, QColor(0x00, 0x80, 0x80)));
    esocial.Add(icone(Simbolo::Visto, QColor(0x2E, 0x8B, 0x2E)));
    esocial.Add(icone(Simbolo::Exclamacao, QColor(0xF2, 0xC0, 0x1E)));
    esocial.Add(icone(Simbolo::AlertaDisco, QColor(0x8B, 0x00, 0x00)));
    esocial.Add(icone(Simbolo::Circulo, QColor(0xC8, 0xC8, 0xC8)));
    esocial.Add(icone(Simbolo::Xis, QColor(0x70, 0x70, 0x70)));
    esocial.Add(icone(Simbolo::Visto, laranja));
    esocial.Add(icone(Simbolo::Exclamacao, laranja));
    r.listas.insert(int(Imagens::imgESocial), esocial);
    ImageList botoes;
    botoes.Add(icone(Simbolo::Porta, QColor(0x8A, 0x5A, 0x2B)));
    botoes.Add(icone(Simbolo::Xis, QColor(0xC0, 0x20, 0x20)));
    r.listas.insert(int(Imagens::imgButtons), botoes);
    ImageList caixas;
    caixas.Add(icone(Simbolo::Caixa, QColor(0x40, 0x40, 0x40)));
    caixas.Add(icone(Simbolo::CaixaMarcada, QColor(0x20, 0x20, 0x20)));
    caixas.Add(icone(Simbolo::Caixa, QColor(0xA0, 0xA0, 0xA0)));
    caixas.Add(icone(Simbolo::CaixaMarcada, QColor(0xA0, 0xA0, 0xA0)));
    r.listas.insert(int(Imagens::imgCheckBox), caixas);
    ImageList processos;
    processos.Add(icone(Simbolo::Circulo, QColor(0x3C, 0xB0, 0x44)));
    processos.Add(icone(Simbolo::Circulo, QColor(0x90, 0x90, 0x90)));
    processos.Add(icone(Simbolo::Visto, QColor(0x2A, 0x6E, 0xBB)));
    processos.Add(icone(Simbolo::Cadeado, QColor(0xC0, 0x20, 0x20)));
    r.listas.insert(int(Imagens::imgProcessos), processos);
    ImageList ordem;
    ordem.Add(icone(Simbolo::SetaCima, QColor(0x40, 0x40, 0x40)));
    ordem.Add(icone(Simbolo::SetaBaixo, QColor(0x40, 0x40, 0x40)));
    r.listas.insert(int(Imagens::imgOrdem), ordem);

    const struct {
      const char* nome;
      Simbolo s;
      QColor cor;
    } kinds[] = {{"BBOK", Simbolo::Visto, QColor(0x2E, 0x8B, 0x2E)},
                 {"BBCANCEL", Simbolo::Xis, QColor(0xC0, 0x20, 0x20)},
                 {"BBHELP", Simbolo::Interrogacao, QColor(0x2A, 0x6E, 0xBB)},
                 {"BBYES", Simbolo::Visto, QColor(0x2E, 0x8B, 0x2E)},
                 {"BBNO", Simbolo::Proibido, QColor(0xC0, 0x20, 0x20)},
                 {"BBCLOSE", Simbolo::Porta, QColor(0x8A, 0x5A, 0x2B)},
                 {"BBABORT", Simbolo::Xis, QColor(0xC0, 0x20, 0x20)},
                 {"BBRETRY", Simbolo::Refazer, QColor(0x2E, 0x8B, 0x2E)},
                 {"BBIGNORE", Simbolo::Exclamacao, QColor(0xF2, 0xC0, 0x1E)},
                 {"BBALL", Simbolo::Todos, QColor(0x2E, 0x8B, 0x2E)}};
    for (const auto& k : kinds) {
      const int altura = QLatin1String(k.nome) == QLatin1String("BBALL") ? 19 : 18;
      const QPixmap normal = desenhar(k.s, k.cor, 18, altura);
      QPixmap strip(36, altura);
      strip.fill(Qt::transparent);
      QPainter p(&strip);
      p.drawPixmap(0, 0, normal);
      p.drawPixmap(18, 0, cinza(normal));
      p.end();
      r.kinds.insert(QLatin1String(k.nome), strip);
    }
    return r;
  }();
  return l;
}

}  // namespace

const ImageList& imageList(Imagens lista) {
  static const ImageList vazia;
  const Listas& l = criar();
  const auto it = l.listas.find(int(lista));
  return it == l.listas.end() ? vazia : *it;
}

QIcon imagem(Imagens lista, int index) {
  return imageList(lista).Icon(index);
}

QPixmap glyphKind(const QString& nome) {
  return criar().kinds.value(nome);
}

}  // namespace kelpo::widgets

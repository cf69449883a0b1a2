#include "ui/controls/forms/VPanel.h"

#include <QLinearGradient>
#include <QPainter>
#include <QStyleOptionGroupBox>
#include <cmath>

namespace kelpo::ui {

// ---- section panel -------------------------------------------------------------

TVPanel::TVPanel(QWidget* parent) : QWidget(parent) {
  fixedFont_ = font();
  fixedFont_.setBold(true);
}

void TVPanel::SetCaption(const QString& c) {
  caption_ = c;
  update();
}

void TVPanel::SetColor(const QColor& c) {
  color_ = c;
  update();
}

void TVPanel::SetBorderColor(const QColor& c) {
  borderColor_ = c;
  update();
}

void TVPanel::SetFixedFont(const QFont& f, const QColor& color) {
  fixedFont_ = f;
  fixedColor_ = color;
  update();
}

int TVPanel::bandTop(int x) {
  switch (x) {
    case 1:
      return 4;
    case 2:
    case 3:
      return 2;
    default:
      return 1;
  }
}

void TVPanel::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), color_);
  p.setPen(QPen(borderColor_, 1));
  p.setBrush(color_);
  p.drawRoundedRect(rect().adjusted(0, 0, -1, -1), 5, 5);
  for (int x = 1; x <= 22; ++x) {
    const int y = bandTop(x);
    p.drawLine(x, y, x, height() - y - 1);
  }
  if (caption_.isEmpty()) return;
  p.setFont(fixedFont_);
  p.setPen(fixedColor_);
  const QFontMetrics fm(fixedFont_);
  const int th = fm.height(), tw = fm.horizontalAdvance(caption_);
  p.translate(std::lround((22 - th) / 2.0), std::lround((tw + height()) / 2.0));
  p.rotate(-90);
  p.drawText(0, fm.ascent(), caption_);
}

// ---- group box -----------------------------------------------------------------

void TKelpoGroupBox::SetColor(const QColor& c) {
  color_ = c;
  update();
}

void TKelpoGroupBox::SetFontColor(const QColor& c) {
  fontColor_ = c;
  update();
}

void TKelpoGroupBox::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setFont(font());
  const QFontMetrics fm(font());
  const int h = fm.height();
  QStyleOptionGroupBox opt;
  initStyleOption(&opt);
  opt.text.clear();
  opt.rect = rect().adjusted(0, h / 2, 0, 0);
  opt.subControls = QStyle::SC_GroupBoxFrame;
  style()->drawComplexControl(QStyle::CC_GroupBox, &opt, &p, this);
  if (title().isEmpty()) return;
  const QString texto = QString(title()).remove(u'&');
  const QRect caixa(8, 0, fm.horizontalAdvance(texto), h);
  p.fillRect(caixa, color_);
  p.setPen(fontColor_);
  p.drawText(caixa, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, texto);
}

// ---- gradient panel --------------------------------------------------------------

TNewPanel::TNewPanel(QWidget* parent) : QWidget(parent) {
  start_ = end_ = palette().color(QPalette::Active, QPalette::Highlight);
}

void TNewPanel::SetCaption(const QString& c) {
  caption_ = c;
  update();
}

void TNewPanel::SetAlignment(Qt::Alignment a) {
  alignment_ = a;
  update();
}

void TNewPanel::SetShadowCaption(bool on) {
  shadow_ = on;
  update();
}

void TNewPanel::SetGradientDirection(TGradientDirection d) {
  if (d != direction_) {
    direction_ = d;
    update();
  }
}

void TNewPanel::SetColorGradientStart(const QColor& c) {
  if (c != start_) {
    start_ = c;
    update();
  }
}

void TNewPanel::SetColorGradientEnd(const QColor& c) {
  if (c != end_) {
    end_ = c;
    update();
  }
}

void TNewPanel::SetFontColor(const QColor& c) {
  fontColor_ = c;
  update();
}

QPoint TNewPanel::captionOrigin() const {
  const QFontMetrics fm(font());
  const int w = fm.horizontalAdvance(caption_), h = fm.height();
  int x = width() / 2 - w / 2;
  if (alignment_ & Qt::AlignLeft) x = 9;
  if (alignment_ & Qt::AlignRight) x = width() - w - 9;
  return {x, int(std::trunc(height() / 2.0 - h / 2.0))};
}

void TNewPanel::paintEvent(QPaintEvent*) {
  QPainter p(this);
  QLinearGradient g(0, 0, direction_ == gdHorizontal ? width() : 0, direction_ == gdVertical ? height() : 0);
  g.setColorAt(0, start_);
  g.setColorAt(1, end_);
  p.fillRect(rect(), g);
  if (caption_.isEmpty()) return;
  p.setFont(font());
  const QPoint o = captionOrigin();
  const int flags = Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop;
  if (shadow_) {
    p.setPen(Qt::black);
    p.drawText(QRect(o.x() - 2, o.y() + 2, width() - o.x(), height() - o.y()), flags, caption_);
  }
  p.setPen(fontColor_);
  p.drawText(QRect(o, QPoint(width(), height())), flags, caption_);
}

}  // namespace kelpo::ui

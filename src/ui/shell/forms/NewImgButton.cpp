#include "ui/shell/forms/NewImgButton.h"

#include <QPainter>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

namespace kelpo::ui::shell {

TNewImgButton::TNewImgButton(QWidget* parent) : TImageButton(parent) {
  setFlat(true);
  setAttribute(Qt::WA_Hover);
}

void TNewImgButton::SetPicture(const QPixmap& picture) {
  picture_ = picture;
  if (!picture_.isNull()) setFixedSize(picture_.size());
  setAttribute(Qt::WA_OpaquePaintEvent, !picture_.isNull() && !picture_.hasAlphaChannel());
  update();
}

int TNewImgButton::opacidade() const {
  if (underMouse() || (hasFocus() && isEnabled())) return 255;
  return isEnabled() ? 216 : 114;
}

void TNewImgButton::paintEvent(QPaintEvent*) {
  QPainter p(this);
  if (!picture_.isNull()) {
    const int alfa = opacidade();
    p.setOpacity(alfa / 255.0);
    if (alfa == 255)
      p.drawPixmap(DestRect(), picture_);
    else
      p.drawPixmap(rect(), picture_);
    p.setOpacity(1.0);
  }
  if (hasFocus()) {
    QStyleOptionFocusRect foco;
    foco.initFrom(this);
    foco.rect = DestRect().isEmpty() ? rect().adjusted(2, 2, -2, -2) : DestRect().adjusted(2, 2, -2, -2);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &foco, &p, this);
  }
}

}  // namespace kelpo::ui::shell

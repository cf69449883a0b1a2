// The main window's picture tile: only its picture, fully opaque under the
// mouse or with the focus, faded otherwise, more when disabled.
#pragma once

#include "ui/controls/forms/ImageButton.h"

#include <QPixmap>

namespace kelpo::ui::shell {

class TNewImgButton : public TImageButton {
 public:
  explicit TNewImgButton(QWidget* parent = nullptr);

  // Copies the picture and takes its size.
  void SetPicture(const QPixmap& picture);
  const QPixmap& Picture() const { return picture_; }
  QRect DestRect() const { return QRect(0, 0, picture_.width(), picture_.height()); }
  // The opacity the picture is drawn with now (0-255).
  int opacidade() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QPixmap picture_;
};

}  // namespace kelpo::ui::shell

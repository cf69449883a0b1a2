// Painted containers: a white section panel with a rounded border and its
// caption written upwards in a coloured band on the left; a group box whose
// caption takes the box's own font and background colours; and a panel with
// a two-colour gradient and a caption that may cast a shadow.
#pragma once

#include <QColor>
#include <QFont>
#include <QGroupBox>
#include <QWidget>

namespace kelpo::ui {

class TVPanel : public QWidget {
  Q_OBJECT

 public:
  explicit TVPanel(QWidget* parent = nullptr);

  QString Caption() const { return caption_; }
  void SetCaption(const QString& c);
  QColor Color() const { return color_; }
  void SetColor(const QColor& c);
  QColor BorderColor() const { return borderColor_; }
  void SetBorderColor(const QColor& c);
  QFont FixedFont() const { return fixedFont_; }
  QColor FixedFontColor() const { return fixedColor_; }
  void SetFixedFont(const QFont& f, const QColor& color);

  // The band's line at x (1 to 22) runs from the returned y to Height - y.
  static int bandTop(int x);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString caption_;
  QColor color_ = Qt::white;
  QColor borderColor_ = QColor(5, 145, 228);
  QFont fixedFont_;
  QColor fixedColor_ = Qt::white;
};

class TKelpoGroupBox : public QGroupBox {
  Q_OBJECT

 public:
  using QGroupBox::QGroupBox;
  QColor Color() const { return color_; }
  void SetColor(const QColor& c);
  QColor FontColor() const { return fontColor_; }
  void SetFontColor(const QColor& c);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QColor color_ = Qt::white;
  QColor fontColor_ = Qt::black;
};

enum TGradientDirection { gdHorizontal, gdVertical };

class TNewPanel : public QWidget {
  Q_OBJECT

 public:
  explicit TNewPanel(QWidget* parent = nullptr);

  QString Caption() const { return caption_; }
  void SetCaption(const QString& c);
  void SetAlignment(Qt::Alignment a);
  bool ShadowCaption() const { return shadow_; }
  void SetShadowCaption(bool on);
  TGradientDirection GradientDirection() const { return direction_; }
  void SetGradientDirection(TGradientDirection d);
  void SetColorGradientStart(const QColor& c);
  void SetColorGradientEnd(const QColor& c);
  QColor FontColor() const { return fontColor_; }
  void SetFontColor(const QColor& c);
  // Where the caption starts.
  QPoint captionOrigin() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString caption_;
  Qt::Alignment alignment_ = Qt::AlignHCenter;
  bool shadow_ = false;
  TGradientDirection direction_ = gdVertical;
  QColor start_;
  QColor end_;
  QColor fontColor_ = Qt::white;
};

}  // namespace kelpo::ui

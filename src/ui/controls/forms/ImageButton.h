// The program's action button: a glyph beside the caption, preset kinds
// (OK, Cancel, Help, Close, ...) that set the default, cancel and modal
// result, and a press that is ignored while the previous press of the same
// button is still being handled. Screens connect to `acionado`, which the
// guard protects; a press also applies the button's modal result to its form.
#pragma once

#include "platform/widgets/ModalResult.h"

#include <QPixmap>
#include <QPushButton>

namespace kelpo::ui {

enum TImageButtonKind {
  bkCustom,
  bkOK,
  bkCancel,
  bkHelp,
  bkYes,
  bkNo,
  bkClose,
  bkAbort,
  bkRetry,
  bkIgnore,
  bkAll
};
enum TButtonLayout { blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom };

class TImageButton : public QPushButton {
  Q_OBJECT

 public:
  explicit TImageButton(QWidget* parent = nullptr);
  TImageButton(const QString& caption, QWidget* parent = nullptr);

  // A stored kind other than bkCustom reads back only while the default,
  // cancel, modal result and glyph still are its preset.
  TImageButtonKind Kind() const;
  void SetKind(TImageButtonKind kind);

  // A strip of up to four images (normal, disabled, down, exclusive); a
  // width that is a whole multiple of the height (below 5) gives the count.
  void SetGlyph(const QPixmap& glyph);
  const QPixmap& Glyph() const { return glyph_; }
  int NumGlyphs() const { return numGlyphs_; }
  void SetNumGlyphs(int n);

  widgets::TModalResult ModalResult() const { return modalResult_; }
  void SetModalResult(widgets::TModalResult r) { modalResult_ = r; }
  bool Cancel() const { return cancel_; }
  void SetCancel(bool on) { cancel_ = on; }

  TButtonLayout Layout() const { return layout_; }
  void SetLayout(TButtonLayout layout);
  int Margin() const { return margin_; }
  void SetMargin(int margin) {
    if (margin >= -1) margin_ = margin;
  }
  int Spacing() const { return spacing_; }
  void SetSpacing(int spacing) { spacing_ = spacing; }

  bool Running() const { return fBotaoClicado; }

 signals:
  void acionado();

 private:
  void Click();
  void aplicarGlyph();

  bool fBotaoClicado = false;
  TImageButtonKind kind_ = bkCustom;
  bool modifiedGlyph_ = false;
  QPixmap glyph_;
  int numGlyphs_ = 1;
  widgets::TModalResult modalResult_ = widgets::mrNone;
  bool cancel_ = false;
  TButtonLayout layout_ = blGlyphLeft;
  int margin_ = -1;
  int spacing_ = 4;
};

}  // namespace kelpo::ui

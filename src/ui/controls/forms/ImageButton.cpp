#include "ui/controls/forms/ImageButton.h"

#include "platform/widgets/Desktop.h"
#include "platform/widgets/Form.h"
#include "platform/widgets/ImageLists.h"

#include <QIcon>
#include <QVariant>

namespace kelpo::ui {

namespace {

struct Preset {
  bool isDefault;
  bool cancel;
  widgets::TModalResult modalResult;
  const char* glyph;
};

const Preset& preset(TImageButtonKind k) {
  static const Preset presets[] = {
      {false, false, widgets::mrNone, ""},          {true, false, widgets::mrOk, "BBOK"},
      {false, true, widgets::mrCancel, "BBCANCEL"}, {false, false, widgets::mrNone, "BBHELP"},
      {true, false, widgets::mrYes, "BBYES"},       {false, true, widgets::mrNo, "BBNO"},
      {false, false, widgets::mrNone, "BBCLOSE"},   {false, false, widgets::mrAbort, "BBABORT"},
      {false, false, widgets::mrRetry, "BBRETRY"},  {false, false, widgets::mrIgnore, "BBIGNORE"},
      {false, false, widgets::mrAll, "BBALL"}};
  return presets[int(k)];
}

widgets::Form* formDe(QWidget* w) {
  for (QWidget* p = w ? w->parentWidget() : nullptr; p; p = p->parentWidget())
    if (auto* f = qobject_cast<widgets::Form*>(p)) return f;
  return nullptr;
}

}  // namespace

TImageButton::TImageButton(QWidget* parent) : QPushButton(parent) {
  setAutoDefault(false);
  connect(this, &QPushButton::clicked, this, &TImageButton::Click);
}

TImageButton::TImageButton(const QString& caption, QWidget* parent) : TImageButton(parent) {
  setText(caption);
}

void TImageButton::Click() {
  if (fBotaoClicado) return;
  fBotaoClicado = true;
  struct Libera {
    bool& b;
    ~Libera() { b = false; }
  } libera{fBotaoClicado};
  if (kind_ == bkHelp) {
    for (QWidget* w = this; w; w = w->parentWidget()) {
      const QString url = w->property("helpKeyword").toString();
      if (!url.isEmpty()) {
        widgets::OpenUrl(url);
        return;
      }
    }
  } else if (kind_ == bkClose) {
    if (widgets::Form* f = formDe(this)) {
      f->Close();
      return;
    }
  }
  emit acionado();
  if (modalResult_ != widgets::mrNone)
    if (widgets::Form* f = formDe(this)) f->SetModalResult(modalResult_);
}

TImageButtonKind TImageButton::Kind() const {
  if (kind_ == bkCustom) return bkCustom;
  const Preset& p = preset(kind_);
  if (isDefault() != p.isDefault || cancel_ != p.cancel || modalResult_ != p.modalResult || modifiedGlyph_)
    return bkCustom;
  return kind_;
}

void TImageButton::SetKind(TImageButtonKind kind) {
  if (kind != bkCustom) {
    const Preset& p = preset(kind);
    setDefault(p.isDefault);
    cancel_ = p.cancel;
    modalResult_ = p.modalResult;
    glyph_ = widgets::glyphKind(QLatin1String(p.glyph));
    numGlyphs_ = 2;
    modifiedGlyph_ = false;
    aplicarGlyph();
  }
  kind_ = kind;
}

void TImageButton::SetGlyph(const QPixmap& glyph) {
  glyph_ = glyph;
  if (!glyph.isNull() && glyph.height() > 0 && glyph.width() % glyph.height() == 0) {
    const int n = glyph.width() / glyph.height();
    numGlyphs_ = n < 5 ? n : 1;
  }
  modifiedGlyph_ = true;
  aplicarGlyph();
}

void TImageButton::SetNumGlyphs(int n) {
  if (n <= 0) return;
  numGlyphs_ = std::min(n, 4);
  aplicarGlyph();
}

void TImageButton::SetLayout(TButtonLayout layout) {
  layout_ = layout;
  setLayoutDirection(layout == blGlyphRight ? Qt::RightToLeft : Qt::LeftToRight);
}

void TImageButton::aplicarGlyph() {
  if (glyph_.isNull()) {
    setIcon({});
    return;
  }
  const int w = glyph_.width() / numGlyphs_;
  QIcon icon;
  icon.addPixmap(glyph_.copy(0, 0, w, glyph_.height()), QIcon::Normal);
  if (numGlyphs_ >= 2) icon.addPixmap(glyph_.copy(w, 0, w, glyph_.height()), QIcon::Disabled);
  if (numGlyphs_ >= 3) icon.addPixmap(glyph_.copy(2 * w, 0, w, glyph_.height()), QIcon::Active);
  setIcon(icon);
  setIconSize(QSize(w, glyph_.height()));
}

}  // namespace kelpo::ui

#include "platform/widgets/MaskEdit.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QKeyEvent>

namespace kelpo::widgets {

namespace {

// Never a literal of a mask, so it marks the editable positions.
constexpr QChar kEditableMark(0xE000);

}  // namespace

MaskEdit::MaskEdit(QWidget* parent) : QLineEdit(parent) {
  connect(this, &QLineEdit::textEdited, this, [this] {
    if (!mask_) emit userEdited();
  });
}

void MaskEdit::SetEditMask(const QString& editMask) {
  const QString value = Text();
  maskText_ = editMask;
  if (editMask.isEmpty()) {
    mask_.reset();
    template_.clear();
    setMaxLength(32767);
    setText(value);
    return;
  }
  mask_.emplace(editMask);
  template_ = mask_->format(QString(), kEditableMark);
  setMaxLength(mask_->length());
  // Drag and drop and the context menu would bypass the positions.
  setDragEnabled(false);
  setAcceptDrops(false);
  setContextMenuPolicy(Qt::NoContextMenu);
  SetText(value);
}

QString MaskEdit::Text() const {
  return mask_ ? mask_->strip(text()) : text();
}

void MaskEdit::SetText(const QString& value) {
  if (!mask_) {
    setText(value);
    return;
  }
  setText(mask_->display(value));
  setCursorPosition(firstEmpty());
}

int MaskEdit::firstEmpty() const {
  const QString shown = text();
  for (int i = 0; i < shown.size(); ++i)
    if (isEditable(i) && (shown[i] == mask_->blank() || shown[i] == u' ')) return i;
  return std::max(nextEditable(0), 0);
}

void MaskEdit::Clear() {
  SetText(QString());
}

bool MaskEdit::isEditable(int position) const {
  return mask_ && mask_->isEditable(position);
}

bool MaskEdit::IsBlank() const {
  if (!mask_) return text().isEmpty();
  const QString shown = text();
  for (int i = 0; i < template_.size() && i < shown.size(); ++i)
    if (isEditable(i) && shown[i] != mask_->blank() && shown[i] != u' ') return false;
  return true;
}

bool MaskEdit::IsComplete() const {
  return !mask_ || mask_->isComplete(text());
}

int MaskEdit::nextEditable(int from) const {
  for (int i = std::max(from, 0); i < template_.size(); ++i)
    if (isEditable(i)) return i;
  return -1;
}

int MaskEdit::previousEditable(int before) const {
  for (int i = std::min(before, int(template_.size())) - 1; i >= 0; --i)
    if (isEditable(i)) return i;
  return -1;
}

void MaskEdit::blankRange(int from, int to) {
  QString shown = text();
  for (int i = from; i < to && i < shown.size(); ++i)
    if (isEditable(i)) shown[i] = mask_->blank();
  setText(shown);
}

void MaskEdit::typeText(const QString& typed) {
  QString shown = text();
  int at = cursorPosition();
  const bool hadSelection = hasSelectedText();
  if (hadSelection) {
    at = selectionStart();
    for (int i = at; i < at + int(selectedText().size()) && i < shown.size(); ++i)
      if (isEditable(i)) shown[i] = mask_->blank();
  }
  bool changed = false;
  bool moved = false;
  for (QChar c : typed) {
    if (c.unicode() < 32) continue;
    const int p = nextEditable(at);
    if (p < 0) break;
    // A literal typed where the mask shows it steps over it ("01/02" into "99/99").
    int literal = -1;
    for (int i = at; i < p && literal < 0; ++i)
      if (template_[i] == c) literal = i;
    if (literal >= 0) {
      at = literal + 1;
      moved = true;
      continue;
    }
    if (!mask_->accepts(p, c)) continue;  // refused: the position keeps what it had
    shown[p] = c;
    at = p + 1;
    changed = true;
  }
  if (!changed && !moved) return;
  const bool edited = changed || hadSelection;
  // The mask's case rules (> and <) apply to what was typed.
  if (edited) setText(mask_->display(mask_->strip(shown)));
  const int next = nextEditable(at);
  setCursorPosition(next < 0 ? int(template_.size()) : next);
  if (edited) emit userEdited();
}

void MaskEdit::keyPressEvent(QKeyEvent* event) {
  if (!mask_ || isReadOnly()) {
    QLineEdit::keyPressEvent(event);
    return;
  }
  if (event == QKeySequence::Paste) {
    typeText(QApplication::clipboard()->text());
    return;
  }
  if (event == QKeySequence::Cut || event == QKeySequence::Undo || event == QKeySequence::Redo ||
      event == QKeySequence::DeleteEndOfWord || event == QKeySequence::DeleteStartOfWord ||
      event == QKeySequence::DeleteEndOfLine) {
    return;
  }
  const int cursor = cursorPosition();
  switch (event->key()) {
    case Qt::Key_Backspace: {
      if (hasSelectedText()) {
        const int from = selectionStart();
        blankRange(from, from + int(selectedText().size()));
        setCursorPosition(from);
      } else if (const int p = previousEditable(cursor); p >= 0) {
        blankRange(p, p + 1);
        setCursorPosition(p);
      }
      emit userEdited();
      return;
    }
    case Qt::Key_Delete: {
      const int from = hasSelectedText() ? selectionStart() : nextEditable(cursor);
      const int to = hasSelectedText() ? from + int(selectedText().size()) : from + 1;
      if (from >= 0) {
        blankRange(from, to);
        setCursorPosition(from);
      }
      emit userEdited();
      return;
    }
    default:
      break;
  }
  const QString typed = event->text();
  const bool command = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
  if (!command && !typed.isEmpty() && typed[0].unicode() >= 32) {
    typeText(typed);
    return;
  }
  QLineEdit::keyPressEvent(event);
}

void MaskEdit::focusInEvent(QFocusEvent* event) {
  QLineEdit::focusInEvent(event);
  // A click puts the cursor where it lands; otherwise typing starts at the
  // first empty position.
  if (mask_ && event->reason() != Qt::MouseFocusReason) setCursorPosition(firstEmpty());
}

void MaskEdit::inputMethodEvent(QInputMethodEvent* event) {
  if (!mask_ || isReadOnly()) {
    QLineEdit::inputMethodEvent(event);
    return;
  }
  // Composed text goes through the positions like typed text; nothing is
  // shown while it is being composed.
  if (!event->commitString().isEmpty()) typeText(event->commitString());
  event->accept();
}

}  // namespace kelpo::widgets

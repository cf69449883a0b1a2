// A line edit with an edit mask in the run-time library's syntax
// ("!99/99/0000;1;_"): typed characters fill the editable positions in
// order and skip the literals, a character the position does not take (a
// letter where a digit goes) is refused, and typing a literal moves past
// it; Backspace and Delete blank a position and leave the literals.
// Without a mask it is a plain line edit.
#pragma once

#include "platform/rtl/EditMask.h"

#include <QLineEdit>
#include <optional>

namespace kelpo::widgets {

class MaskEdit : public QLineEdit {
  Q_OBJECT

 public:
  explicit MaskEdit(QWidget* parent = nullptr);

  void SetEditMask(const QString& editMask);
  const QString& EditMask() const { return maskText_; }
  bool HasMask() const { return mask_.has_value(); }

  // The value: the shown text stripped of what the mask does not save.
  QString Text() const;
  void SetText(const QString& value);
  // The text as shown, literals and blanks included.
  QString EditText() const { return text(); }

  bool IsBlank() const;     // no editable position filled
  bool IsComplete() const;  // every required position filled, the others valid
  void Clear();

 signals:
  // The user changed the text (typing, deleting, pasting).
  void userEdited();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;

 private:
  void typeText(const QString& text);
  void blankRange(int from, int to);
  int nextEditable(int from) const;
  int firstEmpty() const;  // the first editable position without a character
  int previousEditable(int before) const;
  bool isEditable(int position) const;

  QString maskText_;
  std::optional<rtl::EditMask> mask_;
  QString template_;  // the empty shown text: literals, and a marker where a user types
};

}  // namespace kelpo::widgets

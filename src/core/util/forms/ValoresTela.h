// What a screen's controls leave in the stores of remembered values: each
// kind of control has one stored form (the text of an edit, the position
// chosen in a radio group, "1"/"0" for a check box, ...), under the
// control's component name. A given non-empty value is stored in place of
// the control's own state. The picker frames, which live above this layer,
// describe themselves through IValorGravado.
#pragma once

#include "platform/rtl/DateTime.h"

#include <QString>
#include <QtGlobal>

class QCheckBox;
class QComboBox;
class QDateTimeEdit;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;
class QWidget;

namespace kelpo::widgets {
class ComboBoxEx;
class DBLookupComboBox;
class DBRadioGroup;
class MaskEdit;
}  // namespace kelpo::widgets

namespace kelpo::core {

class TSessaoUsuario;
class TVariavelRotina;

// A control that knows its own stored form (the picker frames). The
// implementer is a QObject: its component name keys the value.
class IValorGravado {
 public:
  virtual ~IValorGravado() = default;
  // The control's state in its stored form.
  virtual QString valorGravado() = 0;
  // False when the control always stores its own state (a level range).
  virtual bool aceitaValorInformado() const { return true; }
  // Puts back a saved, non-empty text; controls that only report it do nothing.
  virtual void restaurarValorGravado(const QString& salvo) {}
};

// Person types in a saved text: the letters F, E, D, A, S, T, P, R and C
// are bits 0 to 8; the empty text stands for all nine.
inline constexpr quint16 kTodosTiposPessoa = 0x1FF;
quint16 tiposPessoaDoTexto(const QString& salvo);

// Stores of one screen, in the database.
void GravaValor(TVariavelRotina& store, QLineEdit* controle, const QString& valor = {});
void GravaValor(TVariavelRotina& store, widgets::MaskEdit* controle, const QString& valor = {});
void GravaValor(TVariavelRotina& store, QComboBox* controle, const QString& valor = {});
void GravaValor(TVariavelRotina& store, widgets::ComboBoxEx* controle, const QString& valor = {});
void GravaValor(TVariavelRotina& store, QPlainTextEdit* controle, const QString& valor = {});
void GravaValor(TVariavelRotina& store, widgets::DBRadioGroup* controle, const QString& valor = {});
void GravaValor(TVariavelRotina& store, QCheckBox* controle, const QString& valor = {});
void GravaValor(TVariavelRotina& store, QRadioButton* controle, const QString& valor = {});
void GravaValor(TVariavelRotina& store, widgets::DBLookupComboBox* controle, const QString& valor = {});
void GravaValor(TVariavelRotina& store, QDateTimeEdit* controle, const QString& valor = {});
void GravaValor(TVariavelRotina& store, IValorGravado& frame, const QString& valor = {});

// The saved text ("" when none) of the text-like controls.
QString LeValor(TVariavelRotina& store, const QLineEdit* controle);
QString LeValor(TVariavelRotina& store, const QComboBox* controle);
QString LeValor(TVariavelRotina& store, const QPlainTextEdit* controle);
QString LeValor(TVariavelRotina& store, const widgets::DBLookupComboBox* controle);
// "0" when nothing is saved.
QString LeValor(TVariavelRotina& store, const widgets::DBRadioGroup* controle);
// True when "1" is saved.
bool LeValor(TVariavelRotina& store, const QCheckBox* controle);
bool LeValor(TVariavelRotina& store, const QRadioButton* controle);
// The saved date and time; 0 when nothing is saved; EConvertError when the
// saved text no longer reads as a date.
rtl::TDateTime LeValor(TVariavelRotina& store, const QDateTimeEdit* controle);
// The saved text; a non-empty one is also put back into the frame.
QString LeValor(TVariavelRotina& store, IValorGravado& frame);
// The person types saved for a check list of types; all nine when none.
quint16 LeValorTiposPessoa(TVariavelRotina& store, IValorGravado& frame);

// The session's store: values by component name across every screen.
// `valor` empty stores the control's state: the text of edits and combos,
// the position of a radio group or an image combo, "1"/"0" of a check box
// or radio button; a control of any other kind keeps what was stored.
void GravaValor(TSessaoUsuario& store, QWidget* controle, const QString& valor = {});
QString LeValor(TSessaoUsuario& store, const QLineEdit* controle);
QString LeValor(TSessaoUsuario& store, const QComboBox* controle);
QString LeValor(TSessaoUsuario& store, const widgets::DBRadioGroup* controle);  // "0" when none
bool LeValor(TSessaoUsuario& store, const QCheckBox* controle);
bool LeValor(TSessaoUsuario& store, const QRadioButton* controle);

}  // namespace kelpo::core

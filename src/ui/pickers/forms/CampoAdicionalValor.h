// A small dialog asking for one value in an editor suited to its kind
// (one-line text, multi-line text, whole number, date, time or money),
// starting from the current value. informaValor runs it and hands the new
// value back as text.
#pragma once

#include "ui/forms/FrmModelo.h"

class QDateTimeEdit;
class QLabel;
class QPlainTextEdit;
class QSpinBox;
class QToolButton;

namespace kelpo::core {
class IField;
}

namespace kelpo::ui {

class TMaskEditData;

enum TTypesAcept { taText, taMemo, taInt, taDate, taTime, taValor };

class TFormCampoAdicionalValor : public TFormModelo {
  Q_OBJECT

 public:
  explicit TFormCampoAdicionalValor(QWidget* parent = nullptr);

  QLabel* Label1;
  TMaskEditData* txtValor;
  QPlainTextEdit* txtMemo;
  QSpinBox* txtInteiro;
  QDateTimeEdit* dtTimeValor;
  QToolButton* btnLimparValor;

  // Shows the kind's editor with the current value; a value the kind cannot
  // read raises EConvertError. taValor needs the column (its precision and size).
  void setTipo(TTypesAcept tipo, const QString& valor, bool podeLimpar, const core::IField* coluna);
  // The editor's content as text; empty when the user chose to clear it.
  QString resultado() const;
  bool limpo() const { return clearedField; }

  void btnSalvarClick() override;

 private:
  TTypesAcept fTipo = taText;
  bool clearedField = false;
};

// Asks for a value of the kind; true and `resultado` set when confirmed,
// false with `resultado` untouched when cancelled. Empty `label` and
// `caption` keep the dialog's own texts.
bool informaValor(TTypesAcept tipo, const QString& valorAtual, QString& resultado, const QString& label = {},
                  bool podeLimpar = false, const QString& caption = {}, const core::IField* campo = nullptr);

}  // namespace kelpo::ui

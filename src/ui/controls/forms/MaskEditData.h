// The program's edit box for values of a declared kind: plain text, a money
// amount with a fixed number of decimals, a date or a time. In money mode it
// shows the amount with thousands separators and the currency symbol while
// the user is elsewhere, a plain number while the user types, takes only the
// characters of a number and sits right-aligned.
#pragma once

#include "platform/rtl/Currency.h"
#include "platform/rtl/Variant.h"
#include "platform/widgets/MaskEdit.h"

namespace kelpo::ui {

enum TDataType { tText, tCurrency, tDate, tShortTime, tLongTime };
enum TDataAlign { daLeftJustify, daRightJustify };

class TMaskEditData : public widgets::MaskEdit {
  Q_OBJECT

 public:
  explicit TMaskEditData(QWidget* parent = nullptr);

  TDataType DataType() const { return FDataType; }
  void setDataType(TDataType tipo);
  TDataAlign DataAlign() const { return FAlignment; }
  void setDataAlign(TDataAlign alinhamento);
  bool ShowMoeda() const { return FShowMoeda; }
  void setShowMoeda(bool mostrar) { FShowMoeda = mostrar; }
  int Decimais() const { return FDecimals; }
  // Rounds and shows the current amount again with the new decimals.
  void setDecimais(int decimais);

  // The amount; 0 while none was set.
  rtl::Currency getCurrencyValue() const;
  // Rounds to the decimals (ties to even) and shows it formatted, in any mode.
  void setCurrencyValue(rtl::Currency valor);

 signals:
  // The standard exit, after the typed amount was formatted and stored.
  void saiu();

 protected:
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void aplicarAlinhamento();

  rtl::Variant FValue;
  TDataType FDataType = tText;
  TDataAlign FAlignment = daLeftJustify;
  bool FShowMoeda = true;
  int FDecimals = 2;
};

// A date or time format as an edit mask of digits: "dd/mm/yyyy" -> "00/00/0000;1;_".
QString mascaraDoFormato(const QString& formato);

}  // namespace kelpo::ui

#include "ui/controls/forms/MaskEditData.h"

#include "platform/rtl/FloatFormat.h"
#include "platform/rtl/FormatSettings.h"

#include <QFocusEvent>
#include <QKeyEvent>

namespace kelpo::ui {

namespace {

// The amount as the user types it: decimal comma, no thousands separators,
// no trailing zeros.
QString numeroSimples(const rtl::Variant& valor) {
  if (valor.type() != rtl::Variant::Type::Currency) return QStringLiteral("0");
  return rtl::CurrToStr(valor.toCurrency());
}

}  // namespace

QString mascaraDoFormato(const QString& formato) {
  QString corpo;
  for (const QChar c : formato)
    corpo += QStringLiteral("dmyhns").contains(c.toLower()) ? QLatin1Char('0') : c;
  return corpo + QStringLiteral(";1;_");
}

TMaskEditData::TMaskEditData(QWidget* parent) : widgets::MaskEdit(parent) {}

void TMaskEditData::setDataType(TDataType tipo) {
  if (tipo == FDataType) return;
  FDataType = tipo;
  const rtl::TFormatSettings& fs = rtl::FormatSettings();
  switch (tipo) {
    case tText:
      SetEditMask(QString());
      FValue = rtl::Variant(QString());
      break;
    case tCurrency:
      setCurrencyValue(rtl::Currency());
      break;
    case tDate:
      SetEditMask(mascaraDoFormato(fs.ShortDateFormat));
      Clear();
      FValue = rtl::Variant(QString());
      break;
    case tShortTime:
    case tLongTime:
      SetEditMask(mascaraDoFormato(tipo == tShortTime ? fs.ShortTimeFormat : fs.LongTimeFormat));
      Clear();
      FValue = rtl::Variant(QString());
      break;
  }
  setDataAlign(tipo == tCurrency ? daRightJustify : daLeftJustify);
  aplicarAlinhamento();
}

void TMaskEditData::setDataAlign(TDataAlign alinhamento) {
  if (alinhamento == FAlignment) return;
  FAlignment = alinhamento;
  aplicarAlinhamento();
}

void TMaskEditData::aplicarAlinhamento() {
  // Right alignment is for reading; the user types from the left.
  setAlignment(FAlignment == daRightJustify && !hasFocus() ? Qt::AlignRight | Qt::AlignVCenter
                                                           : Qt::AlignLeft | Qt::AlignVCenter);
}

void TMaskEditData::setDecimais(int decimais) {
  FDecimals = qBound(0, decimais, 4);
  if (FValue.type() == rtl::Variant::Type::Currency) setCurrencyValue(FValue.toCurrency());
}

rtl::Currency TMaskEditData::getCurrencyValue() const {
  return FValue.type() == rtl::Variant::Type::Currency ? FValue.toCurrency() : rtl::Currency();
}

void TMaskEditData::setCurrencyValue(rtl::Currency valor) {
  SetEditMask(QString());
  const rtl::Currency arredondado = valor.rounded(FDecimals);
  FValue = rtl::Variant(arredondado);
  const QString numero = rtl::CurrToStrF(arredondado, rtl::TFloatFormat::ffNumber, FDecimals);
  SetText(FShowMoeda ? rtl::FormatSettings().CurrencyString + numero : numero);
}

void TMaskEditData::focusInEvent(QFocusEvent* event) {
  if (FDataType == tCurrency) {
    SetEditMask(QString());
    SetText(numeroSimples(FValue));
  }
  widgets::MaskEdit::focusInEvent(event);
  aplicarAlinhamento();
}

void TMaskEditData::focusOutEvent(QFocusEvent* event) {
  if (FDataType == tCurrency) {
    QString texto = Text().trimmed();
    const QString simbolo = rtl::FormatSettings().CurrencyString;
    if (texto.startsWith(simbolo)) texto = texto.mid(simbolo.size());
    setCurrencyValue(rtl::Currency::fromString(texto).value_or(rtl::Currency()));
  }
  widgets::MaskEdit::focusOutEvent(event);
  aplicarAlinhamento();
  emit saiu();
}

void TMaskEditData::keyPressEvent(QKeyEvent* event) {
  if (FDataType == tCurrency && event->text().size() == 1) {
    const QChar c = event->text().front();
    const QChar separador = rtl::FormatSettings().DecimalSeparator;
    if (c.unicode() >= 32 && c.unicode() <= 255) {
      const bool numero = c.isDigit() || c == QLatin1Char('+') || c == QLatin1Char('-') ||
                          (c == separador && !text().contains(separador));
      if (!numero) {
        event->accept();
        return;
      }
    }
  }
  widgets::MaskEdit::keyPressEvent(event);
}

}  // namespace kelpo::ui

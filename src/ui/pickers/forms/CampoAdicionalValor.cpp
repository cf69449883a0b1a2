#include "ui/pickers/forms/CampoAdicionalValor.h"

#include "core/dictionary/Campo.h"
#include "platform/rtl/DateFormat.h"
#include "platform/rtl/FloatFormat.h"
#include "platform/rtl/StrConvert.h"
#include "ui/controls/forms/MaskEditData.h"

#include <QDateTimeEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <limits>

namespace kelpo::ui {

TFormCampoAdicionalValor::TFormCampoAdicionalValor(QWidget* parent) : TFormModelo(parent) {
  setObjectName(QStringLiteral("FormCampoAdicionalValor"));
  SetCaption(QStringLiteral("Valor"));
  ControleAcesso1->ControlaAcesso = false;
  auto* l = new QVBoxLayout(client());
  Label1 = new QLabel(QStringLiteral("Informe o valor do campo"), client());
  Label1->setObjectName(QStringLiteral("Label1"));
  l->addWidget(Label1);
  auto* linha = new QHBoxLayout;
  txtValor = new TMaskEditData(client());
  txtValor->setObjectName(QStringLiteral("txtValor"));
  txtMemo = new QPlainTextEdit(client());
  txtMemo->setObjectName(QStringLiteral("txtMemo"));
  txtMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  txtInteiro = new QSpinBox(client());
  txtInteiro->setObjectName(QStringLiteral("txtInteiro"));
  txtInteiro->setRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
  dtTimeValor = new QDateTimeEdit(client());
  dtTimeValor->setObjectName(QStringLiteral("dtTimeValor"));
  btnLimparValor = new QToolButton(client());
  btnLimparValor->setObjectName(QStringLiteral("btnLimparValor"));
  btnLimparValor->setToolTip(QStringLiteral("Limpar valor"));
  btnLimparValor->setAutoRaise(true);
  btnLimparValor->setIcon(style()->standardIcon(QStyle::SP_DialogResetButton));
  btnLimparValor->hide();
  connect(btnLimparValor, &QToolButton::clicked, this, [this] {
    clearedField = true;
    SetModalResult(widgets::mrOk);
  });
  for (QWidget* w : std::initializer_list<QWidget*>{txtValor, txtMemo, txtInteiro, dtTimeValor}) {
    w->hide();
    linha->addWidget(w, 1);
  }
  linha->addWidget(btnLimparValor);
  l->addLayout(linha);
  btnSalvar->setText(QStringLiteral("&OK"));
  resize(300, 120);
}

void TFormCampoAdicionalValor::setTipo(TTypesAcept tipo, const QString& valor, bool podeLimpar,
                                       const core::IField* coluna) {
  fTipo = tipo;
  switch (tipo) {
    case taText:
      txtValor->setDataType(tText);
      txtValor->SetText(valor);
      txtValor->show();
      break;
    case taMemo:
      txtMemo->setPlainText(valor);
      txtMemo->show();
      resize(txtMemo->x() + txtMemo->width() + 15, txtMemo->y() + txtMemo->height() + 40 + 40);
      break;
    case taInt:
      txtInteiro->setValue(valor.isEmpty() ? 0 : rtl::StrToInt(valor));
      txtInteiro->show();
      break;
    case taDate:
      dtTimeValor->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
      dtTimeValor->setDate(rtl::ToQDateTime(valor.isEmpty() ? rtl::Date() : rtl::StrToDate(valor)).date());
      dtTimeValor->show();
      btnLimparValor->setVisible(podeLimpar);
      break;
    case taTime:
      dtTimeValor->setDisplayFormat(QStringLiteral("HH:mm:ss"));
      dtTimeValor->setTime(rtl::ToQDateTime(valor.isEmpty() ? rtl::Now() : rtl::StrToTime(valor)).time());
      dtTimeValor->show();
      break;
    case taValor:
      txtValor->setDataType(tCurrency);
      if (coluna) {
        txtValor->setDecimais(coluna->getPrecisao());
        txtValor->setMaxLength(coluna->getTamanho() + 1);
      }
      txtValor->setCurrencyValue(valor.isEmpty() ? rtl::Currency() : rtl::StrToCurr(valor));
      txtValor->show();
      break;
  }
}

QString TFormCampoAdicionalValor::resultado() const {
  if (clearedField) return {};
  switch (fTipo) {
    case taText:
      return txtValor->Text();
    case taMemo:
      return txtMemo->toPlainText();
    case taInt:
      return QString::number(txtInteiro->value());
    case taDate:
      return rtl::DateToStr(rtl::FromQDateTime(QDateTime(dtTimeValor->date(), QTime(0, 0))));
    case taTime:
      return rtl::TimeToStr(rtl::FromQDateTime(QDateTime(QDate(1899, 12, 30), dtTimeValor->time())));
    case taValor:
      return rtl::CurrToStr(txtValor->getCurrencyValue());
  }
  return {};
}

void TFormCampoAdicionalValor::btnSalvarClick() {
  TFormModelo::btnSalvarClick();
  SetModalResult(widgets::mrOk);
}

bool informaValor(TTypesAcept tipo, const QString& valorAtual, QString& resultado, const QString& label,
                  bool podeLimpar, const QString& caption, const core::IField* campo) {
  auto form = widgets::Form::create<TFormCampoAdicionalValor>();
  form->setTipo(tipo, valorAtual, podeLimpar, campo);
  if (!label.isEmpty()) form->Label1->setText(label);
  if (!caption.isEmpty()) form->SetCaption(caption);
  if (form->ShowModal() != widgets::mrOk) return false;
  resultado = form->resultado();
  return true;
}

}  // namespace kelpo::ui

#include "core/util/forms/ValoresTela.h"

#include "core/util/Variavel.h"
#include "core/util/uSessaoUsuario.h"
#include "platform/rtl/DateFormat.h"
#include "platform/rtl/StrConvert.h"
#include "platform/widgets/ComboBoxEx.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/DBRadioGroup.h"
#include "platform/widgets/MaskEdit.h"

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>

namespace kelpo::core {

namespace {

constexpr char kSiglasTipos[] = "FEDASTPRC";

QString nomeDe(const QObject* controle) {
  return controle ? controle->objectName() : QString();
}

QString nomeDe(const IValorGravado& frame) {
  return nomeDe(dynamic_cast<const QObject*>(&frame));
}

void gravar(TVariavelRotina& store, const QObject* controle, const QString& valor, const QString& proprio) {
  store.Salvar(nomeDe(controle), valor.isEmpty() ? proprio : valor);
}

QString marcado(bool checked) {
  return checked ? QStringLiteral("1") : QStringLiteral("0");
}

}  // namespace

quint16 tiposPessoaDoTexto(const QString& salvo) {
  if (salvo.isEmpty()) return kTodosTiposPessoa;
  quint16 tipos = 0;
  for (int i = 0; kSiglasTipos[i]; ++i)
    if (salvo.contains(QLatin1Char(kSiglasTipos[i]))) tipos |= quint16(1u << i);
  return tipos;
}

void GravaValor(TVariavelRotina& store, QLineEdit* controle, const QString& valor) {
  gravar(store, controle, valor, controle->text());
}

void GravaValor(TVariavelRotina& store, widgets::MaskEdit* controle, const QString& valor) {
  gravar(store, controle, valor, controle->Text());
}

void GravaValor(TVariavelRotina& store, QComboBox* controle, const QString& valor) {
  gravar(store, controle, valor, controle->currentText());
}

void GravaValor(TVariavelRotina& store, widgets::ComboBoxEx* controle, const QString& valor) {
  gravar(store, controle, valor, QString::number(controle->currentIndex()));
}

void GravaValor(TVariavelRotina& store, QPlainTextEdit* controle, const QString& valor) {
  gravar(store, controle, valor, controle->toPlainText());
}

void GravaValor(TVariavelRotina& store, widgets::DBRadioGroup* controle, const QString& valor) {
  gravar(store, controle, valor, QString::number(controle->ItemIndex()));
}

void GravaValor(TVariavelRotina& store, QCheckBox* controle, const QString& valor) {
  gravar(store, controle, valor, marcado(controle->isChecked()));
}

void GravaValor(TVariavelRotina& store, QRadioButton* controle, const QString& valor) {
  gravar(store, controle, valor, marcado(controle->isChecked()));
}

void GravaValor(TVariavelRotina& store, widgets::DBLookupComboBox* controle, const QString& valor) {
  const rtl::Variant chave = controle->KeyValue();
  gravar(store, controle, valor, chave.isNull() ? QString() : chave.toString());
}

void GravaValor(TVariavelRotina& store, QDateTimeEdit* controle, const QString& valor) {
  gravar(store, controle, valor, rtl::DateTimeToStr(rtl::FromQDateTime(controle->dateTime())));
}

void GravaValor(TVariavelRotina& store, IValorGravado& frame, const QString& valor) {
  const QString proprio = frame.valorGravado();
  store.Salvar(nomeDe(frame), frame.aceitaValorInformado() && !valor.isEmpty() ? valor : proprio);
}

QString LeValor(TVariavelRotina& store, const QLineEdit* controle) {
  return store.Ler(nomeDe(controle));
}

QString LeValor(TVariavelRotina& store, const QComboBox* controle) {
  return store.Ler(nomeDe(controle));
}

QString LeValor(TVariavelRotina& store, const QPlainTextEdit* controle) {
  return store.Ler(nomeDe(controle));
}

QString LeValor(TVariavelRotina& store, const widgets::DBLookupComboBox* controle) {
  return store.Ler(nomeDe(controle));
}

QString LeValor(TVariavelRotina& store, const widgets::DBRadioGroup* controle) {
  const QString v = store.Ler(nomeDe(controle));
  return v.isEmpty() ? QStringLiteral("0") : v;
}

bool LeValor(TVariavelRotina& store, const QCheckBox* controle) {
  return store.Ler(nomeDe(controle)) == QLatin1String("1");
}

bool LeValor(TVariavelRotina& store, const QRadioButton* controle) {
  return store.Ler(nomeDe(controle)) == QLatin1String("1");
}

rtl::TDateTime LeValor(TVariavelRotina& store, const QDateTimeEdit* controle) {
  const QString v = store.Ler(nomeDe(controle));
  return v.isEmpty() ? rtl::TDateTime() : rtl::StrToDateTime(v);
}

QString LeValor(TVariavelRotina& store, IValorGravado& frame) {
  const QString v = store.Ler(nomeDe(frame));
  if (!v.isEmpty()) frame.restaurarValorGravado(v);
  return v;
}

quint16 LeValorTiposPessoa(TVariavelRotina& store, IValorGravado& frame) {
  return tiposPessoaDoTexto(store.Ler(nomeDe(frame)));
}

void GravaValor(TSessaoUsuario& store, QWidget* controle, const QString& valor) {
  const QString nome = nomeDe(controle);
  QString v = valor;
  if (v.isEmpty()) {
    // Most derived kinds first: an image combo is a combo, a mask edit an edit.
    if (auto* m = qobject_cast<widgets::MaskEdit*>(controle))
      v = m->Text();
    else if (auto* e = qobject_cast<QLineEdit*>(controle))
      v = e->text();
    else if (auto* x = qobject_cast<widgets::ComboBoxEx*>(controle))
      v = QString::number(x->currentIndex());
    else if (auto* c = qobject_cast<QComboBox*>(controle))
      v = c->currentText();
    else if (auto* g = qobject_cast<widgets::DBRadioGroup*>(controle))
      v = QString::number(g->ItemIndex());
    else if (auto* r = qobject_cast<QRadioButton*>(controle))
      v = marcado(r->isChecked());
    else if (auto* k = qobject_cast<QCheckBox*>(controle))
      v = marcado(k->isChecked());
    else
      v = store.Ler(nome);
  }
  store.Salvar(store.getNomeForm(), v, nome);
}

QString LeValor(TSessaoUsuario& store, const QLineEdit* controle) {
  return store.Ler(nomeDe(controle));
}

QString LeValor(TSessaoUsuario& store, const QComboBox* controle) {
  return store.Ler(nomeDe(controle));
}

QString LeValor(TSessaoUsuario& store, const widgets::DBRadioGroup* controle) {
  const QString v = store.Ler(nomeDe(controle));
  return v.isEmpty() ? QStringLiteral("0") : v;
}

bool LeValor(TSessaoUsuario& store, const QCheckBox* controle) {
  return store.Ler(nomeDe(controle)) == QLatin1String("1");
}

bool LeValor(TSessaoUsuario& store, const QRadioButton* controle) {
  return store.Ler(nomeDe(controle)) == QLatin1String("1");
}

}  // namespace kelpo::core

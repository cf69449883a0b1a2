#include "ui/filters/forms/FiltroPessoaLembrado.h"

#include "core/base/Contexto.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/MaskEdit.h"
#include "ui/access/uUsuario.h"
#include "ui/filters/forms/FrameFiltro.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

namespace kelpo::ui {

namespace {

TUsuario* usuarioDesktop() {
  return dynamic_cast<TUsuario*>(core::contextoAtual().usuario);
}

// The node at `posicao`, counting every node from the top.
QTreeWidgetItem* noNaPosicao(QTreeWidget* arvore, int posicao) {
  int i = 0;
  for (QTreeWidgetItemIterator it(arvore); *it; ++it, ++i)
    if (i == posicao) return *it;
  return nullptr;
}

int posicaoDoNo(QTreeWidget* arvore, const QTreeWidgetItem* no) {
  int i = 0;
  for (QTreeWidgetItemIterator it(arvore); *it; ++it, ++i)
    if (*it == no) return i;
  return -1;
}

void restaurar(QObject* o, const QVariant& valor) {
  if (auto* m = qobject_cast<widgets::MaskEdit*>(o)) {
    if (!valor.toString().trimmed().isEmpty()) m->SetText(valor.toString());
  } else if (auto* e = qobject_cast<QLineEdit*>(o)) {
    if (!valor.toString().trimmed().isEmpty()) e->setText(valor.toString());
  } else if (auto* d = qobject_cast<QDateTimeEdit*>(o)) {
    d->setDateTime(valor.toDateTime());
  } else if (auto* l = qobject_cast<widgets::DBLookupComboBox*>(o)) {
    l->SetKeyValue(valor.isNull() ? rtl::Variant() : rtl::Variant(valor.toString()));
  } else if (auto* c = qobject_cast<QComboBox*>(o)) {
    c->setCurrentIndex(valor.toInt());
  } else if (auto* c = qobject_cast<QCheckBox*>(o)) {
    c->setChecked(valor.toBool());
  } else if (auto* t = qobject_cast<QTreeWidget*>(o)) {
    t->setCurrentItem(noNaPosicao(t, valor.toInt()));
  }
}

QVariant valorDe(QObject* o) {
  if (auto* m = qobject_cast<widgets::MaskEdit*>(o)) return m->Text();
  if (auto* e = qobject_cast<QLineEdit*>(o)) return e->text();
  if (auto* d = qobject_cast<QDateTimeEdit*>(o)) return d->dateTime();
  if (auto* l = qobject_cast<widgets::DBLookupComboBox*>(o)) {
    const rtl::Variant v = l->KeyValue();
    return v.isNull() ? QVariant() : QVariant(v.toString());
  }
  if (auto* c = qobject_cast<QComboBox*>(o)) return c->currentIndex();
  if (auto* c = qobject_cast<QCheckBox*>(o)) return c->isChecked();
  if (auto* t = qobject_cast<QTreeWidget*>(o)) return posicaoDoNo(t, t->currentItem());
  return {};
}

}  // namespace

void carregaAtributos(const TFiltroPessoa& filtro, const QList<QObject*>& controles, TFrameFiltro* frame) {
  for (qsizetype i = 0; i < controles.size() && i < filtro.campos.size(); ++i) {
    try {
      restaurar(controles[i], filtro.campos[i]);
    } catch (const std::exception&) {
      // One control that refuses its value does not stop the others.
    }
  }
  if (frame && filtro.filtro >= 0 && filtro.filtro < frame->cmbFiltros->count())
    frame->cmbFiltros->setCurrentIndex(filtro.filtro);
}

QVariantList valoresAtributos(const QList<QObject*>& controles) {
  QVariantList valores;
  for (QObject* o : controles) valores << valorDe(o);
  return valores;
}

void SalvaFiltroPessoa(const QObject* form, const QList<QObject*>& controles, const TFrameFiltro* frame) {
  if (TUsuario* u = usuarioDesktop())
    u->SalvaFiltroPessoa(form, valoresAtributos(controles), frame ? frame->cmbFiltros->currentIndex() : 0);
}

void CarregaFiltroPessoa(const QObject* form, const QList<QObject*>& controles, TFrameFiltro* frame) {
  if (TUsuario* u = usuarioDesktop()) carregaAtributos(u->CarregaFiltroPessoa(form), controles, frame);
}

}  // namespace kelpo::ui

#include "ui/forms/UtilControles.h"

#include "core/util/FuncoesControles.h"
#include "core/util/forms/ControlesTela.h"
#include "platform/db/DataSet.h"
#include "platform/widgets/DBEdit.h"
#include "platform/widgets/MaskEdit.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QStyle>

namespace kelpo::ui {

void forceScrollUpdate(QAbstractScrollArea* controle) {
  if (!controle) return;
  controle->resize(controle->width() + 1, controle->height());
  controle->resize(controle->width() - 1, controle->height());
  controle->verticalScrollBar()->setValue(controle->verticalScrollBar()->minimum());
}

void dropDownAutoWidth(QComboBox* combo) {
  core::cmbAjustarTamanho(combo);
}

void loadIconOnImage(const widgets::ImageList& lista, int indice, QLabel* imagem) {
  if (!imagem) return;
  imagem->clear();
  const QIcon icon = lista.Icon(indice);
  if (!icon.isNull()) imagem->setPixmap(icon.pixmap(16, 16));
}

void PreencherComZeros(QLineEdit* objeto, int tamanho) {
  if (objeto) objeto->setText(core::completarComZeros(objeto->text(), tamanho));
}

void PreencherComZeros(widgets::MaskEdit* objeto, int tamanho) {
  if (objeto) objeto->SetText(core::completarComZeros(objeto->Text().trimmed(), tamanho));
}

void CompletarComZeros(widgets::DBEdit* campo) {
  db::Field* f = campo ? campo->Field() : nullptr;
  if (!f || f->IsNull()) return;
  const db::DataSetState s = f->dataSet().State();
  if (s != db::dsEdit && s != db::dsInsert) return;
  const QString completo = core::completarComZeros(f->AsString(), f->Size());
  if (completo != f->AsString()) f->SetAsString(completo);
}

}  // namespace kelpo::ui

#include "ui/pickers/forms/PesquisaTreeView.h"

#include <QApplication>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <exception>

namespace kelpo::ui {

void filtraTreeView(QTreeWidget* treeTela, QTreeWidget* tree, const QString& filtro, bool lockUpdate) {
  if (!treeTela) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const bool pintava = treeTela->updatesEnabled();
  if (lockUpdate) treeTela->setUpdatesEnabled(false);
  try {
    const QString texto = filtro.trimmed().toLower();
    if (!tree) {
      treeTela->clear();
    } else if (!texto.isEmpty()) {
      treeTela->clear();
      for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        QTreeWidgetItem* no = *it;
        const QVariant dados = no->data(0, Qt::UserRole);
        if (!dados.isValid() || !no->text(0).toLower().contains(texto)) continue;
        auto* copia = new QTreeWidgetItem(treeTela, QStringList{no->text(0)});
        copia->setData(0, Qt::UserRole, dados);
        copia->setIcon(0, no->icon(0));
      }
    } else {
      treeTela->clear();
      for (int i = 0; i < tree->topLevelItemCount(); ++i)
        treeTela->addTopLevelItem(tree->topLevelItem(i)->clone());
    }
    if (treeTela->topLevelItemCount() > 0) treeTela->setCurrentItem(treeTela->topLevelItem(0));
  } catch (const std::exception&) {
    // What was filled stays; the screen goes on with it.
  }
  if (lockUpdate) treeTela->setUpdatesEnabled(pintava);
  QApplication::restoreOverrideCursor();
}

void atualizaSelecaoTreeView(QTreeWidget* treeTela, QTreeWidget* tree, bool filtrarPorTexto) {
  if (!treeTela || !tree) return;
  const QTreeWidgetItem* selecionado = treeTela->currentItem();
  if (!selecionado) return;
  for (QTreeWidgetItemIterator it(tree); *it; ++it) {
    QTreeWidgetItem* no = *it;
    const bool igual = filtrarPorTexto ? no->text(0).compare(selecionado->text(0), Qt::CaseInsensitive) == 0
                                       : no->data(0, Qt::UserRole) == selecionado->data(0, Qt::UserRole);
    if (igual) {
      tree->setCurrentItem(no);
      return;
    }
  }
}

}  // namespace kelpo::ui

// Code trees shown twice: a hidden tree holding every node, built once, and
// the visible one the user works in. A search turns the visible tree into a
// flat list of the matching nodes; a selection in the visible tree is carried
// to the hidden one. Both trees share each node's data (Qt::UserRole of
// column 0), which is never copied.
#pragma once

#include <QString>

class QTreeWidget;

namespace kelpo::ui {

// Fills treeTela from tree: with a search text, the nodes (any level) whose
// text holds it, ignoring case, and that carry data, as a flat list; without
// one, the whole tree. The first node ends selected. lockUpdate suspends the
// visible tree's painting meanwhile. A failure leaves what was filled.
void filtraTreeView(QTreeWidget* treeTela, QTreeWidget* tree, const QString& filtro, bool lockUpdate);

// Selects in tree the first node (in tree order) whose text equals, ignoring
// case, that of treeTela's selected node (filtrarPorTexto) or that carries
// the same data.
void atualizaSelecaoTreeView(QTreeWidget* treeTela, QTreeWidget* tree, bool filtrarPorTexto);

}  // namespace kelpo::ui

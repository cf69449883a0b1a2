// The rules of the several-values dialogs without their widgets: the
// filter a typed search puts on the offered rows, and the levels of a
// hierarchical code taken from its edit mask.
#pragma once

#include "platform/rtl/Variant.h"

#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

namespace kelpo::ui {

// A searched column: its field name and type.
using TColunaPesquisa = std::pair<QString, rtl::Variant::Type>;

// "(codigo = 10) or (nome LIKE '%10%')": the lower-cased text compared with
// every column it converts to (text columns by LIKE, numbers and booleans
// by =, dates by = #date#); columns it does not convert to are skipped.
// Empty when the text is empty or no column takes it. Quotes in the text
// are doubled, so the text never leaves its literal.
QString expressaoPesquisa(const std::vector<TColunaPesquisa>& colunas, const QString& texto);

// The level lengths of a mask such as 9\.99\.999;0;_ : its body split at
// each escaped dot, empty parts dropped -> "9", "99", "999".
QStringList divisoesMascara(const QString& mask);

// The level of a code: the count of parts whose summed lengths equal the
// code's length; -1 when no prefix of the parts does.
int nivelCodigo(const QStringList& divisoes, const QString& codigo);

}  // namespace kelpo::ui

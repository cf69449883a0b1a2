// The levels of a hierarchical code, taken from its edit mask.
#pragma once

#include <QString>
#include <QStringList>

namespace kelpo::ui {

// The level lengths of a mask such as 9\.99\.999;0;_ : its body split at
// each escaped dot, empty parts dropped -> "9", "99", "999".
QStringList divisoesMascara(const QString& mask);

// The level of a code: the count of parts whose summed lengths equal the
// code's length; -1 when no prefix of the parts does.
int nivelCodigo(const QStringList& divisoes, const QString& codigo);

}  // namespace kelpo::ui

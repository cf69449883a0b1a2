#include "core/base/forms/FormTorvik.h"

#include <QLabel>
#include <QStatusBar>

namespace kelpo::core {

TFormTorvik::TFormTorvik(const QString& versao, const QString& status, QWidget* parent)
    : QMainWindow(parent) {
  setObjectName(QStringLiteral("FormTorvik"));
  setWindowTitle(QStringLiteral("Torvik %1").arg(versao));
  auto* rotulo = new QLabel(status, this);
  rotulo->setObjectName(QStringLiteral("lblConexao"));
  statusBar()->addWidget(rotulo);
  resize(1024, 700);
}

}  // namespace kelpo::core

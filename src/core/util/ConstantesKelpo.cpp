#include "core/util/ConstantesKelpo.h"

#include "platform/app/StartupConfig.h"
#include "platform/rtl/IniFile.h"

#include <QFileInfo>
#include <QObject>
#include <QVariant>

namespace kelpo::core {

QString TKelpoSoftware::urlBaseAjuda() {
  return app::installationSetting("KELPO_URL_AJUDA", u"AJUDA", u"URL");
}

QString TKelpoSoftware::GetURLWiki(const QString& idWiki) {
  return urlBaseAjuda() + QStringLiteral("doku.php?id=%1").arg(idWiki);
}

void TKelpoSoftware::SetURLWiki(QObject* objForm, const QString& idWiki) {
  objForm->setProperty("helpType", QStringLiteral("keyword"));
  objForm->setProperty("helpKeyword", GetURLWiki(idWiki));
}

}  // namespace kelpo::core

// Addresses of the help pages. The base address is the installation
// setting KELPO_URL_AJUDA (the environment) or [AJUDA] URL of Config.ini;
// no default is built in.
#pragma once

#include <QString>

class QObject;

namespace kelpo::core {

class TKelpoSoftware {
 public:
  static QString urlBaseAjuda();
  // The base address followed by "doku.php?id=<idWiki>".
  static QString GetURLWiki(const QString& idWiki);
  // Binds a form's help to a page: its help type becomes keyword and its help
  // keyword the page's address (the properties "helpType" and "helpKeyword",
  // which the help key of a form opens).
  static void SetURLWiki(QObject* objForm, const QString& idWiki);
};

}  // namespace kelpo::core

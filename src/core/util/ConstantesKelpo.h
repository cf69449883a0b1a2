// Addresses of the help pages. The base address is the installation
// setting KELPO_URL_AJUDA (the environment) or [AJUDA] URL of Config.ini;
// no default is built in.
#pragma once

#include <QString>

namespace kelpo::core {

class TKelpoSoftware {
 public:
  static QString urlBaseAjuda();
  // The base address followed by "doku.php?id=<idWiki>".
  static QString GetURLWiki(const QString& idWiki);
};

}  // namespace kelpo::core

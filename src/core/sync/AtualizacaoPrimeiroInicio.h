// What a first start runs once the essential structure stands: the structure
// update with the default data of a new database. The update lives above this
// layer and installs itself here; without it a first start stops at the
// essential structure.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace kelpo::core {

class TConnection;
class TDBAnalyser;

struct TAtualizacaoPrimeiroInicio {
  // Returns what to report; an empty list is a clean run.
  std::function<QStringList(TConnection&, TDBAnalyser&, const QString& pastaLogs)> executar;
};

}  // namespace kelpo::core

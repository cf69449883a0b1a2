#include "ConfigEsquema.h"

#include <QFile>
#include <stdexcept>

namespace kelpo::test {

ConfigEsquema::ConfigEsquema(const ScratchSchema& schema)
    : anterior_(qgetenv("KELPO_CONFIG")), havia_(qEnvironmentVariableIsSet("KELPO_CONFIG")) {
  QFile f(arquivo());
  if (!f.open(QIODevice::WriteOnly)) throw std::runtime_error("Config.ini de teste não foi criado");
  f.write(QByteArray("[DATABASE]\r\nultimobanco=KELPO\r\n[KELPO]\r\nservidor=") + qgetenv("PGHOST") +
          "\r\nporta=" + qgetenv("PGPORT") + "\r\ndatabase=" + qgetenv("PGDATABASE") +
          "\r\nusuario=" + qgetenv("PGUSER") + "\r\nschema=" + schema.name().toUtf8() + "\r\n");
  f.close();
  qputenv("KELPO_CONFIG", arquivo().toUtf8());
}

ConfigEsquema::~ConfigEsquema() {
  if (havia_)
    qputenv("KELPO_CONFIG", anterior_);
  else
    qunsetenv("KELPO_CONFIG");
}

}  // namespace kelpo::test

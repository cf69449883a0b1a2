// How any code asks which modules are active and which one is current. The
// shell implements IProgramas and sets programasI when its main window is
// created.
#pragma once

#include "core/base/CodigosSistema.h"

#include <QString>
#include <QStringList>
#include <array>

namespace kelpo::core {

// The general module's code; its value lives with the system's other codes.
inline const QString& CODIGO_MODULO_GERAL = MODULO_GERAL;

class IProgramas {
 public:
  virtual ~IProgramas() = default;
  virtual QStringList getModulosAtivos() const = 0;
  virtual QString getNomeModuloAtual() const = 0;
  virtual QString getSiglaModuloAtual() const = 0;
  virtual void setModuloAtual(const QString& programa) = 0;
  virtual QString getNomeModulo(const QString& siglaModulo) const = 0;
  virtual bool temModuloAtivo(const QString& siglaModulo) const = 0;

  QStringList modulosAtivos() const { return getModulosAtivos(); }
  QString nomeModuloAtual() const { return getNomeModuloAtual(); }
  QString siglaModuloAtual() const { return getSiglaModuloAtual(); }
};

// Not owned; null until the main window sets it.
extern IProgramas* programasI;

struct TModulo {
  QString codigo;
  QString nome;
};

// The system's modules, in their fixed order.
const std::array<TModulo, 10>& MODULOS();

}  // namespace kelpo::core

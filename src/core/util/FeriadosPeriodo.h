// The holidays of a period, as the working-day functions ask for them. The
// rows come from the hook TGanchoFeriados, which the holiday register
// installs at start-up (tests install their own); without it there are no
// holidays.
#pragma once

#include "platform/rtl/DateTime.h"

#include <QString>
#include <functional>
#include <vector>

namespace kelpo::core {

struct TFeriado {
  int dia = 0;
  int mes = 0;
  int ano = 0;           // 0: every year
  QString estado;        // empty: every state
  QString codMunicipio;  // empty: every municipality
  int idSindicato = -1;  // -1: every union
};

// Installed in core::ganchos().
struct TGanchoFeriados {
  // Returns the holidays that may fall between the two dates.
  std::function<std::vector<TFeriado>(rtl::TDateTime de, rtl::TDateTime ate)> feriados;
};

class TFeriadosPeriodo {
 public:
  // Raises what the provider raises (a database error, say).
  TFeriadosPeriodo(rtl::TDateTime de, rtl::TDateTime ate);
  // Days outside the loaded period are never holidays.
  bool isFeriado(rtl::TDateTime data, const QString& estado, const QString& codMunicipio,
                 int idSindicato) const;

 private:
  rtl::TDateTime de_, ate_;
  std::vector<TFeriado> feriados_;
};

}  // namespace kelpo::core

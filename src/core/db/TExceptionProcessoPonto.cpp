#include "core/db/TExceptionProcessoPonto.h"

#include "platform/rtl/DateFormat.h"

namespace kelpo::core {

TExceptionProcessoPonto::TExceptionProcessoPonto(const QString& usuario, rtl::TDateTime dataHora,
                                                 const QString& maquina)
    : EKelpoException(
          QStringLiteral("O processamento do ponto está sendo executado por %1 na máquina %2 desde %3. "
                         "Tente novamente mais tarde.")
              .arg(usuario, maquina, rtl::FormatDateTime(u"c", dataHora))),
      usuario_(usuario),
      maquina_(maquina) {}

}  // namespace kelpo::core

#include "ui/esocial/forms/StatusESocialNavegador.h"

#include "core/base/Ganchos.h"
#include "ui/esocial/uStatusESocial.h"
#include "ui/forms/FraDbNavigator.h"

namespace kelpo::ui::esocial {

void instalarStatuseSocial() {
  core::ganchos().instalar(ui::TStatuseSocial{[] { return TStatuseSocial::GetInstance()->ambienteAtivo(); },
                                              [](const QString& codigo) {
                                                bool ok = false;
                                                const int status = codigo.trimmed().toInt(&ok);
                                                if (!ok) return QString();
                                                const TStatuseSocial* s = TStatuseSocial::GetInstance();
                                                return s->GetDescricaoByIconIndex(s->GetIconIndex(status));
                                              }});
}

}  // namespace kelpo::ui::esocial

// Checks a login against `usuarios` or the directory and hands out the
// user's API token for the device. The desktop's login dialog and idle lock
// drive it; the web API runs its own variant.
#pragma once

#include "ui/api/ApiAbstractBusiness.h"

namespace kelpo::ui::shell {

enum class TVarianteLogin { Torvik, Ulmec };

class TApiComumLoginUsuarioBusiness : public api::TApiAbstractBusiness {
 public:
  // What the desktop sends as `dispositivo`.
  static constexpr const char* kDispositivoDesktop = "Plataforma Kelpo - Desktop";

  explicit TApiComumLoginUsuarioBusiness(TVarianteLogin variante = TVarianteLogin::Torvik);
  QString GetName() const override { return QStringLiteral("LoginUsuario"); }

 protected:
  void PrepareBusiness() override;
  void ExecValidation() override;
  void ExecMethod() override;

 private:
  bool senhaConfere(const QString& armazenada) const;

  TVarianteLogin fVariante;
  bool fIsLDAPAtivo = false;
  bool fTabelaTokenOk = false;
  int fIdUsuario = -1;
  QString fLoginUsuario;
  QString fNomeUsuario;
  QString fEmailUsuario;
  QString fSenhaPura;  // the deciphered password, for the directory and the hash
  QString fToken;      // as given, trimmed
  QString fDispositivo;
  QString fTokenHash;  // of the device's current token
  rtl::TDateTime fDataHoraExp;
};

}  // namespace kelpo::ui::shell

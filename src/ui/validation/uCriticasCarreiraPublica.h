// Rules of a public career (carreiras_publicas).
#pragma once

#include "ui/validation/uCriticasGeral.h"

namespace kelpo::ui {

class TCriticasCarreiraPublica : public TCriticasGeral {
 public:
  using TCriticasGeral::TCriticasGeral;
  QString GetID() const override { return ID_CRITICA_CARREIRAPUBLICA; }
  bool Validate() override;
  void SetTipoValidacao(TValidacaoTipo value) { fTipoValidacao = value; }

 protected:
  void LoadRelacaoGrupoCampo() override;

 private:
  bool livreNoRegistro(const QString& campo) const { return FieldExists(campo) && livre(campo); }

  TValidacaoTipo fTipoValidacao = vtCadastro;
};

}  // namespace kelpo::ui

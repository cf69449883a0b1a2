// Rules of a call to intermittent work (a row of pessoas_contratos_trabalho).
#pragma once

#include "ui/validation/uCriticasGeral.h"

namespace kelpo::ui {

class TCriticasContratoTrabalho : public TCriticasGeral {
 public:
  using TCriticasGeral::TCriticasGeral;
  QString GetID() const override { return ID_CRITICA_CONVOCACAO_TRAB_INTERMITENTE; }
  // False when an error or a critique was collected; warnings do not count.
  bool Validate() override;
  void SetTipoValidacao(TValidacaoTipo value) { fTipoValidacao = value; }

 protected:
  void LoadRelacaoGrupoCampo() override;

 private:
  void DoValidacoesCadastro();
  // Present in the record and not required of the routine.
  bool PodeValidar(const QString& campo) const { return FieldExists(campo) && !IsCampoObrigatorio(campo); }
  bool vazio(const QString& campo) const;

  TValidacaoTipo fTipoValidacao = vtCadastro;
};

}  // namespace kelpo::ui

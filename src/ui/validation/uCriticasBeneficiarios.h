// Rules of the beneficiaries of a public employer's own pension regime:
// retired servants and pensioners, paid persons without the worker-only
// checks.
#pragma once

#include "ui/validation/uCriticasRemunerado.h"

namespace kelpo::ui {

class TCriticasBeneficiarios : public TCriticasRemunerado {
 public:
  using TCriticasRemunerado::TCriticasRemunerado;
  bool Validate() override;

 protected:
  void DoValidarPIS() override {}
  void DoValidacoesCadastro() override;
  void ValidarGrupoCeletista() override {}
  void ValidarGrupoSucessaoVinculo() override {}
  void ValidarTipoRegimeJornada() override {}
  void ValidarCategoriaEsocial() override {}
  void DoValidarTrabalhadorCedido() override {}
  void DoValidarTipoAdmissao() override {}
  virtual void DoValidarBeneficiario();
  virtual void DoValidarEstabelecimento();
};

class TCriticasPensionista : public TCriticasBeneficiarios {
 public:
  using TCriticasBeneficiarios::TCriticasBeneficiarios;
  QString GetID() const override { return ID_CRITICA_PENSIONISTA; }

 protected:
  void DoValidacoesCadastro() override;
  void doValidarDadosPensao();
};

class TCriticasServidorAposentado : public TCriticasBeneficiarios {
 public:
  using TCriticasBeneficiarios::TCriticasBeneficiarios;
  QString GetID() const override { return ID_CRITICA_SERVIDORAPOSENTADO; }

 protected:
  void DoValidacoesCadastro() override;
  void DoValidarAposentado();
};

}  // namespace kelpo::ui

// Rules of people paid by a public employer: the public servant (employee
// rules plus the public-body ones) and the statutory servant (appointment,
// taking office, entry into service, provision, legal nature, phase-in of
// the non-periodic events, segregation plan, education-financing data).
#pragma once

#include "ui/validation/uCriticasFuncionario.h"

namespace kelpo::ui {

class TCriticasRemuneradoPublico : public TCriticasFuncionario {
 public:
  using TCriticasFuncionario::TCriticasFuncionario;
  QString GetID() const override { return ID_CRITICA_REMUNERADOPUBLICO; }

 protected:
  void LoadRelacaoGrupoCampo() override;
  void DoValidacoesCadastro() override { TCriticasFuncionario::DoValidacoesCadastro(); }
  void DoValidacoesESocial() override;
  bool isRemuneradoPublico() const override { return true; }
  void doValidarAbonoPermanencia();
};

class TCriticasEstatutario : public TCriticasRemuneradoPublico {
 public:
  using TCriticasRemuneradoPublico::TCriticasRemuneradoPublico;
  QString GetID() const override { return ID_CRITICA_ESTATUTARIO; }
  bool Validate() override;

 protected:
  void LoadRelacaoGrupoCampo() override;
  void DoValidacoesCadastro() override;
  void DoValidacoesESocial() override;
  void ValidarGrupoEstatutario() override;
  void DoValidarDataNomeacao();
  void DoValidarDataPosse();
  void DoValidarDataEntradaExercicio();
  void DoValidarNaturezaJuridica();
  void DoValidarSiope();
  void DoValidarInfoEstatutario();
  void DoValidarDataEntradaExercicioEsocial();
};

}  // namespace kelpo::ui

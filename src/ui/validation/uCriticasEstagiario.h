// Rules of an intern: the paid-person rules, the weekly hours and the
// contract, and for the intern category the internship block of the eSocial
// event (nature, level, end, institution, integration agent, supervisor).
#pragma once

#include "ui/validation/uCriticasRemunerado.h"

namespace kelpo::ui {

class TCriticasEstagiario : public TCriticasRemunerado {
 public:
  TCriticasEstagiario(const QString& rotina, db::DataSet* dataset, const QString& tabela = {});
  TCriticasEstagiario(const QString& rotina, const QString& tabela, const Json& json);
  QString GetID() const override { return ID_CRITICA_ESTAGIARIO; }
  bool Validate() override;

 protected:
  void DoValidacoesCadastro() override;
  void DoValidacoesESocial() override;
  void ValidarGrupoCeletista() override {}
  void DoValidacoesSagres() override {}
  void ValidarCategoriaBolsista();
  // The internship contract; the person's contract group stays as it is.
  void ValidarGrupoContratoEstagio();
  void ValidarGrupoInstituicao();
  void ValidarGrupoAgenteIntegracao();
  void ValidarGrupoSupervisor();
  void DoValidarCargaHoraria();
  void DoValidarContratoTrabalho();
};

}  // namespace kelpo::ui

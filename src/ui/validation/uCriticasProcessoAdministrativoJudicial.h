// Rules of an administrative or judicial process and its suspension entries.
#pragma once

#include "ui/validation/uCriticasGeral.h"

namespace kelpo::ui {

class TCriticasProcessoAdministrativoJudicial : public TCriticasGeral {
 public:
  using TCriticasGeral::TCriticasGeral;
  QString GetID() const override { return ID_CRITICA_PROCESSOADMINISTRATIVOJUDICIAL; }
  bool Validate() override;
  void SetTipoValidacao(TValidacaoTipo value) { fTipoValidacao = value; }
  // One row per suspension (codsuspensao, indsuspensao, datadecisao); not owned.
  void SetDataSetInformacoesSuspensao(db::DataSet* dataset) { fInformacoesSuspensao = dataset; }

 protected:
  void LoadRelacaoGrupoCampo() override {}

 private:
  void DoValidacoesComum();
  void DoValidarInforSuspensao();
  void DoValidarHierarquia();
  void DoValidacoesESocial();

  TValidacaoTipo fTipoValidacao = vtCadastro;
  db::DataSet* fInformacoesSuspensao = nullptr;
};

}  // namespace kelpo::ui

// Rules of a tax lotation (type, FPAS, other entities and the processes
// that suspend their contributions).
#pragma once

#include "ui/validation/uCriticasGeral.h"

namespace kelpo::ui {

class TCriticasLotacaoTributaria : public TCriticasGeral {
 public:
  using TCriticasGeral::TCriticasGeral;
  QString GetID() const override { return ID_CRITICA_LOTACAO_TRIBUTARIA; }
  bool Validate() override;
  void SetTipoValidacao(TValidacaoTipo value) { fTipoValidacao = value; }
  // The lotation's judicial processes; not owned.
  void setDsProcessos(db::DataSet* dsProcessos) { fProcessos = dsProcessos; }
  void setQuantSelecionadosEnvio(int pValor) { fQuantSelecionadosEnvio = pValor; }

 protected:
  void LoadRelacaoGrupoCampo() override;

 private:
  void doValidacoesCadastro();
  void doValidacoesESocial();

  TValidacaoTipo fTipoValidacao = vtTodos;
  db::DataSet* fProcessos = nullptr;
  int fQuantSelecionadosEnvio = 0;
};

}  // namespace kelpo::ui

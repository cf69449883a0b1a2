// Rules of a payroll event (fp_eventos): identification, incidences, value
// limits, collective scope, HomologNet code, calculation stage and eSocial
// rubric data.
#pragma once

#include "ui/validation/uCriticasGeral.h"

namespace kelpo::ui {

class TCriticasEvento : public TCriticasGeral {
 public:
  using TCriticasGeral::TCriticasGeral;
  QString GetID() const override { return ID_CRITICA_EVENTO; }
  bool Validate() override;
  void setTipoValidacao(TValidacaoTipo value) { fTipoValidacao = value; }
  // The event's contribution/income-tax and FGTS processes; not owned, no rule reads them.
  void setProcessos(db::DataSet* cpir, db::DataSet* fgts) {
    fProcessosCpIr = cpir;
    fProcessosFgts = fgts;
  }

  // Lists of ";"-separated codes: only known codes, and at least one.
  static bool isProcessValid(const QString& lista);
  static bool IsColabValid(const QString& lista);

 protected:
  void LoadRelacaoGrupoCampo() override;

 private:
  void DoValidacoesCadastro();
  void DoValidacoesESocial();
  QString texto(const char* campo) const;
  double numero(const char* campo) const;

  TValidacaoTipo fTipoValidacao = vtCadastro;
  db::DataSet* fProcessosCpIr = nullptr;
  db::DataSet* fProcessosFgts = nullptr;
};

}  // namespace kelpo::ui

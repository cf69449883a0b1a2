// Rules of a department or division and of the tax lotations linked to it.
#pragma once

#include "ui/validation/uCriticasGeral.h"

namespace kelpo::ui {

class TCriticasDepartamento : public TCriticasGeral {
 public:
  // `dsLotacoes`: one row per linked lotation (field codHierarquia); may be null; not owned.
  TCriticasDepartamento(const QString& rotina, db::DataSet* dataSet, db::DataSet* dsLotacoes,
                        const QString& tabela = {})
      : TCriticasGeral(rotina, dataSet, tabela), dsLotacoes(dsLotacoes) {}
  using TCriticasGeral::TCriticasGeral;
  QString GetID() const override { return ID_CRITICA_DEPARTAMENTO; }
  bool Validate() override;
  void setDsLotacoes(db::DataSet* valor) { dsLotacoes = valor; }

 protected:
  void LoadRelacaoGrupoCampo() override {}

 private:
  void DoValidacoesComuns();
  void DoValidacoesCadastro();
  void doValidarCodigo();

  db::DataSet* dsLotacoes = nullptr;
};

}  // namespace kelpo::ui

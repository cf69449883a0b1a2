// Rules of a collaborator (working for the employer off its payroll, with a
// position in a department and weighted characteristics) and of an
// outsourced worker.
#pragma once

#include "ui/validation/uControlesDepartamentoValidacao.h"
#include "ui/validation/uCriticasPessoa.h"

namespace kelpo::ui {

class TCriticasColaborador : public TCriticasPessoa {
 public:
  TCriticasColaborador(const QString& rotina, db::DataSet* dataset, const QString& tabela = {});
  TCriticasColaborador(const QString& rotina, const QString& tabela, const Json& json);
  ~TCriticasColaborador() override;
  QString GetID() const override { return ID_CRITICA_COLABORADOR; }
  bool Validate() override;
  void SetDataSetCaracteristica(std::unique_ptr<db::DataSet> dataset);

 protected:
  void DoValidacoesCadastro() override;
  void DoValidacoesESocial() override { TCriticasPessoa::DoValidacoesESocial(); }
  void LoaderDataSets() override;
  void DoValidarControleDepartamentos();
  void DoValidarPesosCaracteristicas();

  std::unique_ptr<IControlesDepartamentoValidacao> fControleDepartamento;
  std::unique_ptr<db::DataSet> fCaracteristicas;

 private:
  void carregarCaracteristicas();
};

class TCriticasTerceiro : public TCriticasColaborador {
 public:
  using TCriticasColaborador::TCriticasColaborador;
  QString GetID() const override { return ID_CRITICA_TERCEIRO; }

 protected:
  void DoValidacoesCadastro() override;
};

}  // namespace kelpo::ui

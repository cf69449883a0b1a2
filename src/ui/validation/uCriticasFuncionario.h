// Rules of an employee: readmission, minors, schooling and CTPS, category,
// link, workload, unemployment insurance, union, transfer, part-time hours,
// establishment and tax lotation, duplicate eSocial registration, and the
// eSocial rules of the labour-law regime, the contract, temporary workers,
// work schedule and succession of employment.
#pragma once

#include "platform/db/DataSet.h"
#include "ui/validation/uCriticasRemunerado.h"

namespace kelpo::ui {

class TCriticasFuncionario : public TCriticasRemunerado {
 public:
  TCriticasFuncionario(const QString& rotina, db::DataSet* dataset, const QString& tabela = {});
  TCriticasFuncionario(const QString& rotina, const QString& tabela, const Json& json);
  ~TCriticasFuncionario() override;
  QString GetID() const override { return ID_CRITICA_FUNCIONARIO; }
  bool Validate() override;
  void SetDataSetSucessaoVinculo(std::unique_ptr<db::DataSet> dataset) {
    fSucessaoVinculo = std::move(dataset);
  }
  db::DataSet* GetDataSetSucessaoVinculo() const { return fSucessaoVinculo.get(); }

 protected:
  void DoValidacoesCadastro() override;
  void DoValidacoesESocial() override;
  void ValidarGrupoInfoTrabalhadorComuns() override;
  void ValidarGrupoSucessaoVinculo() override;
  void LoaderDataSets() override;
  virtual void DoValidarMenorIdade();
  virtual void DoValidarJornadaPonto();
  virtual void doValidarVinculoRegPrev();
  virtual void ValidarEscalaTrabalho();

  void DoValidarReadmissao();
  void DoValidarTransferenciaEntrada();
  void DoValidarContratoTrabalho();
  void DoValidarEstabelecimentoLotacao();
  void DoValidarGrupoCeletista();
  void DoValidarContratoEsocial();
  void DoValidarTrabalhadorTemporario();
  void ValidarGrupoSucessaoVinculoEsocial();

  std::unique_ptr<db::DataSet> fSucessaoVinculo;

 private:
  void carregarSucessao();
  void validarClt();
  // Another active person of the company with the same eSocial registration,
  // described in lines; empty when there is none.
  QString GetFuncFoundMatriculaESocial(const QString& codHierarquia, const QString& matricula) const;
};

}  // namespace kelpo::ui

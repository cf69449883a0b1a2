// Rules of a person with a professional link to an employer: position,
// department and its controls, supplier code of the partner ERP, badge as
// integration key, group admission, eSocial category and registration, and
// the dates of registration and contract changes.
#pragma once

#include "ui/validation/uControlesDepartamentoValidacao.h"
#include "ui/validation/uCriticasPessoa.h"

namespace kelpo::ui {

class TCriticasProfissional : public TCriticasPessoa {
 public:
  TCriticasProfissional(const QString& rotina, db::DataSet* dataset, const QString& tabela = {});
  TCriticasProfissional(const QString& rotina, const QString& tabela, const Json& json);
  ~TCriticasProfissional() override;
  QString GetID() const override { return ID_CRITICA_PROFISSIONAL; }

 protected:
  void DoValidacoesCadastro() override;
  void DoValidacoesESocial() override;
  void ValidarGrupoContrato() override;
  virtual void ValidarCategoriaEsocial();

  void DoValidarControleDepartamentos();
  void DoValidarFornecedorQuenda();
  void DoValidarIntegracaoGAtec();
  void DoValidarModuloCargosSalarios() {}
  void DoValidarAdmissaoEmGrupo();
  void validarMatriculaESocial();
  void ValidarDataAlteracaoCadastro();
  void ValidarDataAlteracaoContrato();
  // Not a candidate: the record lacks `candidatoFuncionario` or it is "N".
  bool naoCandidato() const;

  std::unique_ptr<IControlesDepartamentoValidacao> fControleDepartamento;
};

}  // namespace kelpo::ui

// Rules of partners and directors (a paid person) and of autonomous workers
// (a professional without admission, salary or vouchers).
#pragma once

#include "ui/validation/uCriticasRemunerado.h"

namespace kelpo::ui {

class TCriticasSocioDiretor : public TCriticasRemunerado {
 public:
  TCriticasSocioDiretor(const QString& rotina, db::DataSet* dataset, const QString& tabela = {});
  TCriticasSocioDiretor(const QString& rotina, const QString& tabela, const Json& json);
  QString GetID() const override { return ID_CRITICA_SOCIODIRETOR; }
  bool Validate() override;

 protected:
  void DoValidacoesCadastro() override;
  void DoValidacoesESocial() override;
};

class TCriticasAutonomo : public TCriticasProfissional {
 public:
  TCriticasAutonomo(const QString& rotina, db::DataSet* dataset, const QString& tabela = {});
  TCriticasAutonomo(const QString& rotina, const QString& tabela, const Json& json);
  QString GetID() const override { return ID_CRITICA_AUTONOMO; }
  bool Validate() override;

 protected:
  void LoadRelacaoGrupoCampo() override;
  void DoValidacoesCadastro() override;
  void DoValidacoesESocial() override;
  void ValidarGrupoRemuneracao() override {}
  void ValidarNaturezaAtividade();
  void ValidarDataInicio();
};

}  // namespace kelpo::ui

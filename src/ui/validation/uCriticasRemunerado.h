// Rules of a paid person: admission, salary, payment group, salary table,
// vouchers, public-body and audit-court data, and the complementary data of
// seconded workers, elected officials and union leaders.
#pragma once

#include "ui/validation/uCriticasProfissional.h"

namespace kelpo::ui {

class TCriticasRemunerado : public TCriticasProfissional {
 public:
  TCriticasRemunerado(const QString& rotina, db::DataSet* dataset, const QString& tabela = {})
      : TCriticasProfissional(rotina, dataset, tabela) {}
  TCriticasRemunerado(const QString& rotina, const QString& tabela, const Json& json)
      : TCriticasProfissional(rotina, tabela, json) {}
  QString GetID() const override { return ID_CRITICA_REMUNERADO; }
  // The record is a candidate being made an employee.
  void SetEfetivacao(bool value) { fEfetivacaoCandidato = value; }

 protected:
  void DoValidacoesCadastro() override;
  void DoValidacoesESocial() override;
  void ValidarGrupoTrabComVinculo() override;
  virtual void doValidarInformacoesComplementares();
  virtual void DoValidarValeRefeicao();
  virtual void DoValidarValeTransporte();
  virtual void DoValidarTrabalhadorCedido();
  virtual void DoValidarMandatoEletivo();
  virtual void DoValidarDirigenteSindical();
  virtual void DoValidarTipoAdmissao();
  virtual void DoValidarDataAdmissao();
  virtual void DoValidacoesSagres();

  void DoValidarTabelaSalarial();
  void DoValidarRemuneracao();
  void DoValidarRemuneracaoEsocial();
  void DoValidarTempoServico();
  void DoValidarAtoPessoal19();
  void DoValidarOrgaoPublico();
  // The public-servant validators and their descendants.
  virtual bool isRemuneradoPublico() const { return false; }

  bool fEfetivacaoCandidato = false;

 private:
  // The complementary-data rules of one category family, one message per column.
  void validarComplementares(const QStringList& categorias, const std::vector<const char*>& mensagens);
};

}  // namespace kelpo::ui

// Rules of the employer register (hierarquias): a two-character code is a
// head office, longer codes are its divisions.
#pragma once

#include "ui/validation/uCriticasGeral.h"

namespace kelpo::ui {

class TCriticasHierarquia : public TCriticasGeral {
 public:
  using TCriticasGeral::TCriticasGeral;
  QString GetID() const override { return ID_CRITICA_HIERARQUIA; }
  bool Validate() override;
  void SetTipoValidacao(TValidacaoTipo value) { fTipoValidacao = value; }

 protected:
  void LoadRelacaoGrupoCampo() override;

 private:
  bool isESocial() const { return fTipoValidacao != vtCadastro; }
  void DoValidacoesCadastro();
  void DoValidacoesESocial();
  void validarInscricao();
  void validarMudancaInscricao();
  void validarResponsavel();
  void validarSMT();
  void validarDadosIsencao();
  void validarAtividade();
  void validarOrgaoPublico();
  bool isMatriz() const;
  QString getInscricaoMatriz() const;
  void existeMatrizMesmaInscricao();

  TValidacaoTipo fTipoValidacao = vtCadastro;
};

}  // namespace kelpo::ui

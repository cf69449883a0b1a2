// Rules of a collaborator's temporary leave (pessoas_movimentacoes): dates,
// limits of its movement type, collisions, paid-leave balance, disease
// windows, blocked payroll processes and the eSocial leave data.
#pragma once

#include "ui/validation/uCriticasGeral.h"

namespace kelpo::ui {

class TCriticasAfastamentoTemporario : public TCriticasGeral {
 public:
  using TCriticasGeral::TCriticasGeral;
  QString GetID() const override { return ID_CRITICA_AFASTAMENTO_TEMPORARIO; }
  bool Validate() override;
  void SetTipoValidacao(TValidacaoTipo value) { fTipoValidacao = value; }

  // The eSocial category rule of a leave motive: an empty text when the
  // category may take it, else the code and message.
  struct TRegraCategoria {
    QString codigo, mensagem;
  };
  static TRegraCategoria regraCategoria(const QString& motivo, const QString& categoria, bool rescisao);

 protected:
  void LoadRelacaoGrupoCampo() override {}

 private:
  void DoValidacoesComuns();
  void DoValidacoesCadastro();
  void DoValidacoesESocial();
  bool PermiteAlterarMovimentacaoX();
  int GetDiasMovCid(rtl::TDateTime inicio);
  bool dataNula(const char* campo) const;
  rtl::TDateTime data(const char* campo) const;

  TValidacaoTipo fTipoValidacao = vtCadastro;
  QString CNPJEmpregador;
};

}  // namespace kelpo::ui

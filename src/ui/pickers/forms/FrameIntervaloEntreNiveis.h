// One code, a from-to range or a list of codes behind a check box: the
// check-box search frame for the initial code with an embedded search frame
// for the final one. Dates and amounts become named parameters the screen
// binds.
#pragma once

#include "ui/pickers/forms/FramePesquisaModelo.h"

namespace kelpo::ui {

class TFrameIntervaloEntreNiveis : public TFramePesquisaModeloMultiplosCheck {
  Q_OBJECT

 public:
  explicit TFrameIntervaloEntreNiveis(QWidget* parent = nullptr);

  TFramePesquisaModeloBase* FramePesquisaModeloBase2;

  QString gettiposelecao() override;
  QString getwhere(const QString& alias, const QString& field) override;
  void setConfigFrame(const QString& labelTitulo, const QString& tabela, const QString& campoCodigo,
                      const QString& campoDescricao, const rtl::Variant& codigoValor,
                      const QString& formClass, TTipoRetorno tipoRetorno, const QString& mask,
                      const QString& codValorUltimo) override;
  void setpreenchercomzeros(bool valor) override;
  void setEnableControls() override;
  void getValidacao(QStringList* erro, QStringList* advert, const QString& mensInicial) override;
  QString getvalores();
  // Both ends are preselected; a choice of several keys empties the end.
  void btnSelecionarVariosClick() override;

  // A single value or a range is remembered as "from-to" (5 as "5-5"), a
  // multiple selection as its codes, ";"-separated; the frame's own state
  // is always what is stored.
  QString valorGravado() override;
  bool aceitaValorInformado() const override { return false; }
  void restaurarValorGravado(const QString& salvo) override;

 private:
  QString valorInicial();
  QString valorFinal();
};

}  // namespace kelpo::ui

// The code field with a search button and a read-only description through
// which screens pick a register by its code. Typed codes are zero-padded to
// the column's width and looked up in the offered rows; F2 or the button
// opens the register's list form in query mode. The several-values variant
// adds a title and a button for choosing several codes (the count is shown
// in place of a description); the check-box variant puts the whole frame
// behind a check box that switches the filter on and off.
#pragma once

#include "core/util/forms/ValoresTela.h"
#include "ui/pickers/forms/FrameModelo.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QToolButton;

namespace kelpo::widgets {
class MaskEdit;
}

namespace kelpo::ui {

class TFramePesquisaModeloBase : public TFrameModeloDBPesquisa {
  Q_OBJECT

 public:
  explicit TFramePesquisaModeloBase(QWidget* parent = nullptr);

  widgets::MaskEdit* txtCodigo;
  QToolButton* btnPesquisar;
  QLineEdit* txtDescricao;

  QString gettiposelecao() override { return QStringLiteral("U"); }
  void setMask(const QString& valor) override;
  void clearmask() override;
  QString getwhere(const QString& alias, const QString& field) override;
  void setConfigFrame(const QString& labelTitulo, const QString& tabela, const QString& campoCodigo,
                      const QString& campoDescricao, const rtl::Variant& codigoValor,
                      const QString& formClass, TTipoRetorno tipoRetorno, const QString& mask,
                      const QString& codValorUltimo) override;

  virtual void ativaDesativaControles(bool ativar);
  virtual void CodigoEnter();
  virtual void PesquisarClick();
  virtual void CodigoExit(QObject* sender);
  virtual void setpreenchercomzeros(bool valor) { preenchercomzeros = valor; }
  virtual void clearFrame();
  virtual void setHideBotoesManutencao(bool value) { fOcultarManutencao = value; }

  void SetFrame(db::DataSet* valor);
  rtl::Variant getvalor();
  bool isNull() const;
  void undo();

 signals:
  // After a lookup, a search or a several-values choice, with what caused it.
  void onSelect(QObject* sender);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void txtCodigoChange();
  bool localizar(const QString& codigo);

  bool preenchercomzeros = false;
  bool fOcultarManutencao = false;
};

class TFramePesquisaModeloMultiplos : public TFramePesquisaModeloBase, public core::IValorGravado {
  Q_OBJECT

 public:
  explicit TFramePesquisaModeloMultiplos(QWidget* parent = nullptr);

  QLabel* Label1;
  QToolButton* btnSelecionarVarios;

  QString gettiposelecao() override;
  void setConfigFrame(const QString& labelTitulo, const QString& tabela, const QString& campoCodigo,
                      const QString& campoDescricao, const rtl::Variant& codigoValor,
                      const QString& formClass, TTipoRetorno tipoRetorno, const QString& mask,
                      const QString& codValorUltimo) override;
  void ativaDesativaControles(bool ativar) override;
  void clearFrame() override;
  // Brings the row in line with the selected keys: none, one shown, or the count.
  void configurarSelecaoMultipla();
  void MudaImagemBotao();
  // The several-values dialog over the selected keys, then the row brought
  // in line and onSelect.
  virtual void btnSelecionarVariosClick();

  // Remembered as the selected codes, ";"-separated; restored in multiple mode.
  QString valorGravado() override;
  void restaurarValorGravado(const QString& salvo) override;
};

class TFramePesquisaModeloMultiplosCheck : public TFramePesquisaModeloMultiplos {
  Q_OBJECT

 public:
  explicit TFramePesquisaModeloMultiplosCheck(QWidget* parent = nullptr);

  QCheckBox* chkHabilita;

  void setConfigFrame(const QString& labelTitulo, const QString& tabela, const QString& campoCodigo,
                      const QString& campoDescricao, const rtl::Variant& codigoValor,
                      const QString& formClass, TTipoRetorno tipoRetorno, const QString& mask,
                      const QString& codValorUltimo) override;
  virtual void setEnableControls();
  // With the box checked and no description: "<mensInicial> : Valor deve ser
  // informado" into erro when given, else "... não foi informado" into advert.
  virtual void getValidacao(QStringList* erro, QStringList* advert, const QString& mensInicial);
  bool getHabilitado();

 private:
  void chkHabilitaClick();
};

}  // namespace kelpo::ui

// The base of the list screens: a grid over the register's rows, a search
// edit that narrows them 250 ms after the last key, and the buttons
// Incluir, Consultar, Excluir, Selecionar and Fechar. In query mode a
// caller opens the list to pick one record. Deleting asks first and runs
// in a transaction.
#pragma once

#include "core/util/PesquisaGrid.h"
#include "ui/forms/FrmModeloDados.h"

class QLabel;
class QLineEdit;
class QTimer;

namespace kelpo::db {
class Connection;
}

namespace kelpo::ui {

class TFormModeloLista : public TFormModeloConsultavel {
  Q_OBJECT

 public:
  explicit TFormModeloLista(QWidget* parent = nullptr);
  ~TFormModeloLista() override;

  QLabel* Label3;
  QLineEdit* txtPesquisa;
  widgets::DBGrid* DBGrid1;
  TImageButton* btnAlterar;
  TImageButton* btnExcluir;
  TImageButton* btnSelecionar;

  void setConsulta(bool consulta) override;
  bool isConsulta() const { return consulta; }
  void setHideBotoesManutencao(bool hide);
  bool isHideBotoesManutencao() const { return hideBotoesManutencao; }

  virtual void excluir();
  virtual void iniciarTransacao();
  virtual void comitarTransacao();
  virtual void voltarTransacao();
  virtual widgets::DBGrid* getDBGrid() const { return DBGrid1; }

  void btnSalvarClick() override;
  virtual void btnExcluirClick();
  virtual void btnSelecionarClick();
  // Runs the pending search now (the timer's handler).
  void aplicarFiltro();
  // What the last search built.
  const core::TFiltroPesquisa& ultimaPesquisa() const { return ultimaPesquisa_; }
  QTimer* timerPesquisa() const { return fTimer; }

 protected:
  void FormShow() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void txtPesquisaKeyUp();
  void doAcaoDblClickGrid();
  bool doAcaoKeyDownGrid(int key, Qt::KeyboardModifiers shift);
  void DataSource1DataChange();
  db::Connection* conexaoPrincipal() const;

  QTimer* fTimer = nullptr;
  bool consulta = false;
  bool hideBotoesManutencao = false;
  bool duploClickGrid = false;
  bool transacaoPropria_ = false;
  core::TFiltroPesquisa ultimaPesquisa_;
};

}  // namespace kelpo::ui

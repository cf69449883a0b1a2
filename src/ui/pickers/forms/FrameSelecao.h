// The frames in which the user moves rows of a register between "available"
// and "selected". The offered rows are copied into an in-memory dataset, the
// selected ones into a second with the same columns plus
// "registroPreExistente" (true on a row that came from the preselected
// keys), and the keys of the selected rows (their code column) are handed
// back. The linear frame shows both sides as grids with four move buttons
// and a live search; its dialog and abrirformselecaolinear run the whole
// exchange for a caller.
#pragma once

#include "platform/widgets/DataSetModel.h"
#include "ui/forms/FrmModelo.h"
#include "ui/pickers/forms/FrameModelo.h"

class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QToolButton;

namespace kelpo::db {
class MemDataSet;
}
namespace kelpo::widgets {
class DBGrid;
class DataSource;
}  // namespace kelpo::widgets

namespace kelpo::ui {

class TFrameModeloDBSelecao : public TFrameModeloDBPesquisa {
  Q_OBJECT

 public:
  explicit TFrameModeloDBSelecao(QWidget* parent = nullptr);
  ~TFrameModeloDBSelecao() override;

  QLabel* Label1;
  QLabel* Label3;
  QLineEdit* txtPesquisa;
  QLabel* Label2;
  widgets::DBGrid* DBGridSelecionados;
  std::unique_ptr<db::MemDataSet> tmpSelecionados;
  std::unique_ptr<db::MemDataSet> tmpSelecao;
  widgets::DataSource* dsSelecionados;
  widgets::DataSource* dsSelecao;

  using TFrameModeloDBPesquisa::setConfigFrame;
  // Builds both sides from the table (or the builder given before) and
  // takes the preselected keys from `selecionados`, which ends empty.
  virtual void setConfigFrame(const QString& TituloFrame, const QString& tabela, const QStringList& campos,
                              const QStringList& camposTitulos, const QString& mask,
                              QStringList& selecionados);

  QString gettiposelecao() override { return QStringLiteral("M"); }
  QStringList& getSelecionados() override;
  // Only the column reference: these frames give no condition.
  QString getwhere(const QString& alias, const QString& field) override;
  // The frame's key list from the selected rows, in their order.
  virtual void putSelecionados();
  // The same, then every key appended to `selecionados`.
  virtual void putSelecionados(QStringList& selecionados);
  // Drops the selected rows the user added.
  void CancelarSelecao();
  // Copies the current row of `de` into `para` with the given origin flag.
  static void copiarLinha(db::DataSet& de, db::DataSet& para, bool preExistente);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  virtual void montarColumnsGrid(const QString& titulo, const QString& campo);
  virtual void txtPesquisaKeyUp();
  // The area below the search row: the available side goes before the
  // selected grid.
  QHBoxLayout* corpo() const { return corpo_; }
  // Moves `ds` to the row whose code is `codigo`.
  bool localizarCodigo(db::DataSet& ds, const QString& codigo) const;
  QString codigoAtual(const db::DataSet& ds) const;
  // Each preselected key found among the available rows gets a selected
  // copy marked pre-existing; unless `manterDisponivel` the row leaves the
  // available side. Keys not found are dropped.
  void preencherSelecionados(bool manterDisponivel);

  std::vector<widgets::GridColumn> colunasSelecionados_;

 private:
  void criarQuerysTemporarias(const QString& campos);

  QHBoxLayout* corpo_;
};

class TFrameSelecaoLinearModelo : public TFrameModeloDBSelecao {
  Q_OBJECT

 public:
  explicit TFrameSelecaoLinearModelo(QWidget* parent = nullptr);

  widgets::DBGrid* DBGridSelecao;
  QGroupBox* GroupBox1;
  QToolButton* btnSelecionaTodos;
  QToolButton* btnSeleciona;
  QToolButton* btnNaoSeleciona;
  QToolButton* btnNaoSelecionaNenhum;

  using TFrameModeloDBSelecao::setConfigFrame;
  void setConfigFrame(const QString& TituloFrame, const QString& tabela, const QStringList& campos,
                      const QStringList& camposTitulos, const QString& mask,
                      QStringList& selecionados) override;

  // Moves the current available row to the selected side (flg: the key
  // list is refreshed by the caller).
  void Seleciona(bool flg);
  void NaoSeleciona(bool flg);
  void SelecionaTodos();
  void NaoSelecionaNenhum();
  // Filters the available rows by the search text.
  void Pesquisar();
  // The filter the last search put on the available rows; empty when none.
  const QString& filtroPesquisa() const { return filtroPesquisa_; }

 protected:
  void montarColumnsGrid(const QString& titulo, const QString& campo) override;
  void txtPesquisaKeyUp() override;

 private:
  std::vector<widgets::GridColumn> colunasSelecao_;
  QString filtroPesquisa_;
};

class TFormFrameSelecaoLinear : public TFormModelo {
  Q_OBJECT

 public:
  explicit TFormFrameSelecaoLinear(QWidget* parent = nullptr);

  TFrameSelecaoLinearModelo* FrameSelecaoLinear;

  void btnSalvarClick() override;
  void btnCancelarClick() override;
};

// Lets the user choose rows of `tabela` (or of the builder's query), the
// keys in `selecionados` preselected; on return the list holds the keys of
// the final selection, whichever button closed the dialog (a cancel drops
// only what the user added).
void abrirformselecaolinear(const QString& TituloFrame, const QString& tabela, const QStringList& campos,
                            const QStringList& camposTitulos, QStringList& selecionados,
                            const QString& filtro = {}, const QString& camposadicionais = {});
void abrirformselecaolinear(const QString& TituloFrame, core::TQueryBuilder* builder,
                            const QStringList& campos, const QStringList& camposTitulos,
                            QStringList& selecionados, const QString& filtro = {},
                            const QString& camposadicionais = {});

}  // namespace kelpo::ui

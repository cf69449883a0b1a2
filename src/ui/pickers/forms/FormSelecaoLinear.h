// Picking several rows of a dataset the caller already holds: the rows
// stand in two grids, "Selecionar" on the left and "Selecionado" on the
// right, each with its own quick search; the caller's keys start on the
// right, and however the dialog closes the caller's list becomes the keys
// of the right grid.
#pragma once

#include "ui/forms/FrmModelo.h"

#include <QStringList>
#include <memory>

class QGroupBox;
class QLineEdit;
class QToolButton;

namespace kelpo::db {
class DataSet;
class MemDataSet;
}  // namespace kelpo::db
namespace kelpo::widgets {
class DBGrid;
class DataSource;
}  // namespace kelpo::widgets

namespace kelpo::ui {

class TFormSelecaoLinear : public TFormModelo {
  Q_OBJECT

 public:
  explicit TFormSelecaoLinear(QWidget* parent = nullptr);
  ~TFormSelecaoLinear() override;

  QGroupBox* gbSelecionar;
  QLineEdit* txtPesquisaSelecionar;
  widgets::DBGrid* DBGridSelecao;
  QToolButton* btnSelecionaTodos;
  QToolButton* btnSeleciona;
  QToolButton* btnNaoSelecionaNenhum;
  QToolButton* btnNaoSeleciona;
  QGroupBox* gbSelecionado;
  QLineEdit* txtPesquisaSelecionado;
  widgets::DBGrid* DBGridSelecionados;
  std::unique_ptr<db::MemDataSet> tmpSelecionar;
  std::unique_ptr<db::MemDataSet> tmpSelecionado;

  // Copies the caller's rows to the left and moves the given keys right.
  void preparar(db::DataSet& origem, const QString& campoChave, const QStringList& campos,
                const QStringList& titulos, const QStringList& chaves);
  // The keys of the right grid, in its order.
  QStringList chavesSelecionadas() const;

  void addSelecao();
  void removeSelecao();
  void selecionarTodos();
  void naoSelecionarNenhum();

 protected:
  void FormShow() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Moves the current row of `de` to `para` unless `para` holds its key;
  // false when it stays.
  bool mover(db::DataSet& de, db::DataSet& para);
  bool temChave(db::DataSet& ds, const QString& valor) const;
  void atualizarBotoes();

  QStringList sCampos, sTitulos;
  QString chave;
  widgets::DataSource* dsSelecionar;
  widgets::DataSource* dsSelecionado;
};

// Lets the user pick rows of `dataset` (only read) by `chave`, showing
// `campos` under `titulos`; `selecionados` holds the starting keys and ends
// with the chosen ones, in key order.
void criarSelecaoLinear(db::DataSet& dataset, const QString& chave, const QStringList& campos,
                        const QStringList& titulos, QStringList& selecionados);

}  // namespace kelpo::ui

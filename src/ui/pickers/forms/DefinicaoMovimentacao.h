// Employment situations with their movements as a two-level tree of check
// marks, optionally preceded by "Sem movimentação (Ativo)": the caller's
// movement codes start marked, and the codes left marked are handed back.
#pragma once

#include "ui/forms/FrmModelo.h"

#include <QStringList>
#include <memory>
#include <optional>

class QCheckBox;
class QTreeWidget;
class QTreeWidgetItem;

namespace kelpo::db {
class DataSet;
}

namespace kelpo::ui {

class TFormDefinicaoMovimentacao : public TFormModelo {
  Q_OBJECT

 public:
  explicit TFormDefinicaoMovimentacao(QWidget* parent = nullptr);
  ~TFormDefinicaoMovimentacao() override;

  QTreeWidget* Tree;
  QCheckBox* CheckBoxMarcaDesmarcaSituacoes;

  void setOpcoes(db::DataSet* opcoes, bool ativoSemMovimentacao);
  void MontarArvore();
  // The node's state step: with `inverter` its mark flips; its children
  // follow it and its situation is settled from all its movements.
  void MarcaDesmarca(QTreeWidgetItem* no, bool inverter);
  // The marked movements in tree order, and "" for the active entry.
  QStringList GetMovimentacoes() const;
  // 1 unmarked, 2 marked, 3 partly marked.
  static int imagem(const QTreeWidgetItem* no);
  static QString codigo(const QTreeWidgetItem* no);
  QTreeWidgetItem* no(const QString& codigo) const;

  void btnSalvarClick() override;

 protected:
  void FormShow() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void definir(QTreeWidgetItem* no, int imagem);
  void CheckBoxClick();
  void atualizarMarcaTodos();

  db::DataSet* dataSetOpcoes = nullptr;
  bool addOpcaoAtivoSemMovimentacao = false;
  bool MarcaDesmarcaTodos = true;
  QTreeWidgetItem* ativo_ = nullptr;
};

// The marked codes when confirmed; nothing when cancelled or when it fails.
std::optional<QStringList> mostrarDefinicaoSitucaoMovimentacao(db::DataSet* opcoesSelecionadas,
                                                               bool lOpcaoAtivoSemMovimentacao);

}  // namespace kelpo::ui

// Codes of hierarchical registers are stored without separators; their edit
// mask tells how many characters each level takes. This frame shows such a
// register as a tree built from the code lengths: ticking a node ticks its
// branch and puts the rows on the selected side, a search turns the tree
// into a flat list of matches, and inactive rows can be hidden (the choice
// is remembered per user). abrirformhierarquico runs the whole exchange.
#pragma once

#include "ui/pickers/forms/FrameSelecao.h"

#include <QStringList>
#include <memory>
#include <vector>

class QCheckBox;
class QTreeWidget;
class QTreeWidgetItem;

namespace kelpo::core {
class TVariavelRotina;
}

namespace kelpo::ui {

// The data both trees share for a node.
struct TItemTreeView {
  QString codigo;
  bool Selecionado = false;
};

class TFrameSelecaoHieraquicoModelo : public TFrameModeloDBSelecao {
  Q_OBJECT

 public:
  explicit TFrameSelecaoHieraquicoModelo(QWidget* parent = nullptr);
  ~TFrameSelecaoHieraquicoModelo() override;

  QTreeWidget* TreeTela;
  QCheckBox* CheckBoxMarcaDesmarcaItems;
  QCheckBox* CheckBoxMostrarInativos;

  using TFrameModeloDBSelecao::setConfigFrame;
  void setConfigFrame(const QString& TituloFrame, const QString& tabela, const QStringList& campos,
                      const QStringList& camposTitulos, const QString& mask,
                      QStringList& selecionados) override;
  // Codes shown disabled; give them before the configuration. Not owned.
  void setDesabilitados(const QStringList* desabilitados) { fDesabilitados = desabilitados; }
  // The inactive option: the box's caption (blank hides it), the status
  // column and its inactive value as written in a filter (a number or a
  // quoted text). Call after the configuration.
  void setListarInativos(const QString& Texto, const QString& Campo, const QString& valorInativo);
  int getNivel(const QString& codigo) const;

  // Toggles a visible node and its branch (the user's tick).
  void MarcaDesmarca(QTreeWidgetItem* no);
  // 1 unticked, 2 ticked.
  static int imagem(const QTreeWidgetItem* no);
  static bool desabilitado(const QTreeWidgetItem* no);
  static TItemTreeView* item(const QTreeWidgetItem* no);
  // The visible node whose code is `codigo`.
  QTreeWidgetItem* noVisivel(const QString& codigo) const;
  QTreeWidget* arvoreCompleta() const { return tree; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void txtPesquisaKeyUp() override;

 private:
  void carregaArvoreNiveis();
  int construirNivel(QTreeWidgetItem* pai, const std::vector<std::pair<QString, QString>>& linhas, int i);
  bool itemDesabilitado(const QTreeWidgetItem* no) const;
  void aplicar(QTreeWidgetItem* no, bool marcado, bool raiz);
  void incluirSelecionado(const QString& codigo);
  void excluirSelecionado(const QString& codigo);
  void redefineArvoreSelecao();
  void atualizarMarcaTodos();
  void CheckBoxMarcaDesmarcaItemsClick();
  void CheckBoxMostrarInativosClick();
  void definirMarca(QTreeWidgetItem* no, bool marcado, bool desabilitado);

  QTreeWidget* tree;
  bool MarcaDesmarcaTodos = false;
  QString pesquisaAnt;
  const QStringList* fDesabilitados = nullptr;
  std::unique_ptr<core::TVariavelRotina> Variavel;
  QString fChave;
  QString fCampoStatus, fValorInativoStatus;
  QStringList divisoes;
  std::vector<std::unique_ptr<TItemTreeView>> itens_;
};

class TFormFrameSelecaoHierarquica : public TFormModelo {
  Q_OBJECT

 public:
  explicit TFormFrameSelecaoHierarquica(QWidget* parent = nullptr);

  TFrameSelecaoHieraquicoModelo* FrameSelecaoHieraquico;

  void btnSalvarClick() override;
  void btnCancelarClick() override;
};

// The hierarchical counterpart of abrirformselecaolinear; Texto, Campo and
// ValorInativo are the inactive option (see setListarInativos).
void abrirformhierarquico(const QString& TituloFrame, const QString& tabela, const QStringList& campos,
                          const QStringList& camposTitulos, const QString& mask, QStringList& selecionados,
                          const QString& filtro = {}, const QString& camposadicionais = {},
                          const QString& Texto = {}, const QString& Campo = {},
                          const QString& ValorInativo = {});

}  // namespace kelpo::ui

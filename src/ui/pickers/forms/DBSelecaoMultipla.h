// Any list screen as a multiple-choice dialog: the rows and grid columns of
// a list form (created, never shown) in a grid with a check column; the
// ticked rows come back by key with the fields the caller asked for.
#pragma once

#include "platform/rtl/Variant.h"
#include "ui/forms/FrmModeloDados.h"

#include <QMap>
#include <QStringList>
#include <set>

class QLabel;
class QLineEdit;

namespace kelpo::ui {

class TDBSelectGrid;

struct TDBSelecaoMultiplaPack {
  QString Titulo;
  QString Tabela;
  QString Chave;  // the key field of the list's dataset
  db::DataSet* DataSet = nullptr;
  QStringList Campos;  // returned for every ticked row; blank names skipped
  QStringList Colunas;
  QString Lista;  // the list form's registered class name
  // In: the keys to tick at the start. Out: each ticked row's fields by lower-case name.
  QMap<QString, QMap<QString, rtl::Variant>> Selecionados;
};

class TFormDBSelecaoMultipla : public TFormModeloDados {
  Q_OBJECT

 public:
  explicit TFormDBSelecaoMultipla(QWidget* parent = nullptr);

  QLineEdit* txtPesquisa;
  TDBSelectGrid* grdSelecao;
  QLabel* lblTotalSelecionados;

  // True when confirmed, with pack.Selecionados rewritten; false leaves it as it was.
  static bool selecionar(TDBSelecaoMultiplaPack& pack);

  void btnSalvarClick() override;

 protected:
  void FormCreate() override;
  void FormShow() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void atualizarTotal();
  // Ticks survive a search that hides their rows: the grid forgets hidden
  // rows, so the dialog keeps them.
  void guardarMarcas();
  void reaplicarMarcas();
  void pesquisar(const QString& texto);

  std::set<int64_t> marcas_;
};

}  // namespace kelpo::ui

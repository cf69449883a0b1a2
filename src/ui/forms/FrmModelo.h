// The root of the program's screens: an access check at creation (a refused
// form never runs its creation code and answers Cancel without showing),
// sorting of every data grid by its column titles with the sorted column
// highlighted, "Exportar para Excel" in every grid's context menu, the
// uniform keys (Esc cancels, Enter moves on), the screen's name in the
// database session's audit context whenever it is activated, and the module
// window's shadow while it is shown.
#pragma once

#include "platform/widgets/DataSetModel.h"
#include "platform/widgets/Form.h"
#include "ui/controls/forms/ImageButton.h"
#include "ui/forms/ControleAcesso.h"

#include <QColor>
#include <QPointer>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class QFrame;
class QHBoxLayout;
class QPushButton;
class QVBoxLayout;

namespace kelpo::core {
class TQueryBuilder;
}
namespace kelpo::db {
class DataSet;
class Field;
}  // namespace kelpo::db
namespace kelpo::widgets {
class DBGrid;
class DataSource;
}  // namespace kelpo::widgets

namespace kelpo::ui {

// The module window's darkening while one of its screens is open; without
// it nothing is darkened.
struct TSombraModulo {
  std::function<void()> mostraSombra;
  std::function<void()> escondeSombra;
};

// The state the form keeps per configured grid.
struct TEvents {
  QString Nome;
  QPointer<widgets::DBGrid> grid;
  std::function<void(int column)> OnTitleClick;  // the grid's own handler
  widgets::DataSetModel::CellColorHook OnDrawColumnCellEvent;
  std::function<void()> OnColumnMoved;
  int IndiceColunaAnterior = -1;
  QColor CorAnteriorColuna = Qt::white;
  int ordem = 0;                // 0 ascending, 1 descending
  std::map<int, QColor> cores;  // column colours other than white
};

class TFormModelo : public widgets::Form {
  Q_OBJECT

 public:
  explicit TFormModelo(QWidget* parent = nullptr);
  ~TFormModelo() override;

  // Builds a form whose refusal, if any, shows no message.
  template <class T, class... Args>
  static std::unique_ptr<T> CreateAcesso(bool disableShowMessages, Args&&... args) {
    auto form = std::make_unique<T>(std::forward<Args>(args)...);
    auto* base = static_cast<TFormModelo*>(form.get());
    base->fDisableShowMessages = disableShowMessages;
    form->Create();
    base->fDisableShowMessages = false;
    return form;
  }
  bool temAcesso() const { return !IsRefused(); }

  widgets::DataSource* DSMain() const { return getInternalDSMain(); }
  // The screen's working query builder; screens create, run and free it.
  core::TQueryBuilder* getBuilder() const { return getInternalBuilder(); }
  std::unique_ptr<core::TQueryBuilder> builder;
  // The logged user's id; 0 when nobody is logged in.
  int getUserId() const;
  TControleAcesso* ControleAcesso1;
  int idRelatorioVisualizacao = 0;
  QColor colorColumnOrder = QColor(0xF0, 0xF0, 0xF0);

  // The area above the button bar, where screens put their controls.
  QWidget* client() const { return client_; }
  QFrame* Shape3;
  TImageButton* btnSalvar;
  TImageButton* btnCancelar;
  // Puts a button into the bar, to the left of `before` (none: rightmost).
  void addBotao(QPushButton* botao, QPushButton* before = nullptr);
  // The left end of the bar (the record navigator sits there).
  QHBoxLayout* barraEsquerda() const { return barraEsquerda_; }

  // Grid configuration and its state.
  void ConfiguraComponente(QWidget* componente);
  int getEvento(const QString& nomeGrid) const;
  const TEvents* evento(const QString& nomeGrid) const;
  QColor corColuna(const widgets::DBGrid* grid, int column) const;
  // The grid's own cell colouring, run after the form's.
  void definirCorCelulas(widgets::DBGrid* grid, widgets::DataSetModel::CellColorHook hook);
  void ExportarExcelClick(widgets::DBGrid* grid);

  virtual void btnSalvarClick();
  virtual void btnCancelarClick();

  // The text of a phone field: 8 or 9 digits shown with their dash while
  // the record is browsed, as typed while it is edited.
  static QString textTelefone(const db::Field& campo);

  // The class name the audit context records ("TFormX").
  QString nomeClasse() const;

 protected:
  virtual widgets::DataSource* getInternalDSMain() const { return nullptr; }
  virtual core::TQueryBuilder* getInternalBuilder() const { return builder.get(); }
  // The person-type choice of the screen's person pickers, remembered for
  // the logged user under each frame's name.
  virtual void salvarStatusTipoPessoa();
  virtual void alterarStatusTipoPessoa();
  virtual void antesDefinirAcessos() {}

  void beforeCreate() override;
  void FormKeyDown(int& key, Qt::KeyboardModifiers shift) override;
  void FormCreate() override;
  void FormShow() override;
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void DBGridTitleClick(const QString& nome, int column);
  void CustomMovedColumn(const QString& nome);
  TEvents* eventoMut(const QString& nomeGrid);

  bool fDisableShowMessages = false;
  bool sombraMostrada_ = false;
  quint64 serial_;
  QWidget* client_;
  QHBoxLayout* barra_;
  QHBoxLayout* barraEsquerda_;
  std::vector<TEvents> fDbgrid;
};

}  // namespace kelpo::ui

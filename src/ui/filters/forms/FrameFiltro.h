// The small frame through which a screen offers its stored user filters: a
// list of the filters the user may use on the screen and a "..." button
// that opens the list of filters. The frame applies the chosen filter by
// re-running the host's main dataset with the filter added to the host's
// query builder (execute), or by adding it to a report's builder and
// creating the report's query (aplicarFiltro). Conditions that ask their
// value from the user go through the value prompt. The list of filters and
// the prompt are found by class name in the form registry.
#pragma once

#include "platform/widgets/Form.h"

#include <QFrame>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class QComboBox;
class QGroupBox;
class QLabel;
class QScrollArea;
class QToolButton;
class QVBoxLayout;

namespace kelpo::core {
class TQueryBuilder;
}
namespace kelpo::db {
class Query;
}
namespace kelpo::widgets {
class DataSource;
class MaskEdit;
}  // namespace kelpo::widgets

namespace kelpo::ui {

class TFormModelo;

// The value typed in a filter value edit; empty when the user left it out
// (a date mask with nothing typed included).
QString valorDigitado(const widgets::MaskEdit* edit);

// The message a host receives after the list of filters closed.
inline constexpr int MSG_FILTROS_ALTERADOS = 1149;

// The value prompt as the frame sees it.
class TAbstractSearchInfoUser : public widgets::Form {
  Q_OBJECT

 public:
  using widgets::Form::Form;
  // One answer per asked condition of the filter, in condition order; an
  // empty list when the user cancelled.
  virtual QStringList getValInfosUser(int idFiltro) = 0;
  virtual void setLimite(int limite) = 0;
};

class TFormSearchInfoUser : public TAbstractSearchInfoUser {
  Q_OBJECT

 public:
  explicit TFormSearchInfoUser(QWidget* parent = nullptr);
  ~TFormSearchInfoUser() override;

  QStringList getValInfosUser(int idFiltro) override;
  void setLimite(int limite) override;

  void btnSalvarClick();
  void btnCancelarClick();

  QScrollArea* scrSearch;
  QLabel* lblLimite;
  QPushButton* btnSalvar;
  QPushButton* btnCancelar;
  std::vector<QGroupBox*> groupBoxs;
  std::vector<QLabel*> labels;
  std::vector<widgets::MaskEdit*> edits;

 private:
  QWidget* linhas_;
  QVBoxLayout* layoutLinhas_;
  std::vector<QString> descricoes_;
  QStringList FSearch;
};

class TFrameFiltro : public QFrame {
  Q_OBJECT

 public:
  using TChangeCombo = std::function<void()>;

  // A parent inside a screen makes the screen the host and loads its list.
  explicit TFrameFiltro(QWidget* parent = nullptr);
  ~TFrameFiltro() override;

  void setDataSource(widgets::DataSource* ds) { fDataSource = ds; }
  void setBuilder(core::TQueryBuilder* builder) { fAbstractQueryBuilder = builder; }
  void setIdFiltro(int id) { fidFiltro = id; }
  void setExecute(bool executar) { fExecute = executar; }
  bool showUserFilterOnChange() const { return fExecute; }
  void setAfterChange(TChangeCombo handler) { fAfterChange = std::move(handler); }
  void setOnChangeFrame(TChangeCombo handler) { fOnChangeFrame = std::move(handler); }

  void setIdFiltroSelecionado(int id);
  int getIdFiltroSelecionado() const;
  void loadData();
  void execute();
  // The builder's query, opened, with the chosen filter added in place of
  // the builder's extras (cleared whatever `limparFiltro` says); null when
  // the filter cannot be applied. The caller owns the query.
  std::unique_ptr<db::Query> aplicarFiltro(core::TQueryBuilder* builder, bool limparFiltro);

  void cmbFiltrosChange();
  void btnFiltersClick();

  // The frame's loading step: takes the host screen and loads its list.
  void Loaded();
  TFormModelo* host() const { return form; }

  QToolButton* btnFilters;
  QComboBox* cmbFiltros;

 private:
  // Renders filter `id` onto `builder`, asking the prompt when needed.
  enum class Render { Aplicado, Cancelado, Falha };
  Render renderizar(int id, core::TQueryBuilder& builder);
  void selecionarNenhum();

  TFormModelo* form = nullptr;
  QString rotina_;
  int idUsuario_ = 0;
  TChangeCombo fAfterChange;
  TChangeCombo fOnChangeFrame;
  bool fExecute = true;
  widgets::DataSource* fDataSource = nullptr;
  int fidFiltro = 0;
  core::TQueryBuilder* fAbstractQueryBuilder = nullptr;
  bool carregando_ = false;
};

}  // namespace kelpo::ui

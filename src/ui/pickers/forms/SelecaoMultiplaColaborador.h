// The dialog through which a screen lets the user choose several people
// (every kind the system keeps but candidates): the left grid lists the
// people the dialog's filters match, the user moves them to the right grid
// one by one or all at once, and "&Selecionar" hands back the identifiers
// of everybody in the right grid. The caller may narrow the person types,
// hide filter tabs, preset one filter code, pass a previous selection, add
// conditions of its own and read fields of the chosen people afterwards.
#pragma once

#include "platform/rtl/Variant.h"
#include "ui/forms/FrmModeloDados.h"

#include <QStringList>
#include <array>
#include <memory>
#include <optional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QTabWidget;
class QToolButton;

namespace kelpo::core {
class TQueryBuilder;
}
namespace kelpo::db {
class MemDataSet;
class Query;
}  // namespace kelpo::db
namespace kelpo::widgets {
class DBGrid;
}

namespace kelpo::ui {

class TFrameFiltro;
class TFramePesquisaModeloMultiplos;
class TFrameTipoPessoaSel;

struct TFiltroPesquisa {
  bool fpHierarquia = true;
  bool fpDepartamento = true;
  bool fpCentroCusto = true;
  bool fpNicelAlcada = true;
  bool fpCargo = true;
  bool fpFuncao = true;
  bool fpGrupoPagamento = true;
  bool fpGrupoBatimento = true;
  bool fpEquipes = false;
  bool fpPersonalizado = true;
};

struct TFiltro {
  int tfSelecaoFiltro = 0;
  QString tfCodigoFiltro;
};

inline constexpr int TAB_HIERARQUIA = 0;
inline constexpr int TAB_DEPARTAMENTO = 1;
inline constexpr int TAB_CENTROCUSTO = 2;
inline constexpr int TAB_NIVELALCADA = 3;
inline constexpr int TAB_CARGO = 4;
inline constexpr int TAB_FUNCAO = 5;
inline constexpr int TAB_GRUPOPAGAMENTO = 6;
inline constexpr int TAB_GRUPOBATIMENTO = 7;
inline constexpr int TAB_EQUIPE = 8;
inline constexpr int TAB_PERSONALIZADO = 9;

class TFormSelecaoMultiplaColaborador : public TFormModeloDados {
  Q_OBJECT

 public:
  explicit TFormSelecaoMultiplaColaborador(QWidget* parent = nullptr);
  ~TFormSelecaoMultiplaColaborador() override;

  // Letters separated by commas or blanks; F, E, D, A, S, T, P and R are
  // understood. `permiteApenasHabilitados`: the list offers only these.
  void setTipoPessoaPadrao(const QString& tipos, bool permiteApenasHabilitados);
  void setApenasAtivo(bool apenasAtivo);
  void setPesquisa(const TFiltroPesquisa& p);
  void setTipoFiltro(const TFiltro& f) { tipoFiltro = f; }
  void setColabSelecionados(const QStringList& ids);
  void setInColabSelecionados(const QString& ids);
  void setCheckSelecionados(bool marcar);
  void setGruposPagamento(const QString& relacaoId);
  // A condition on the people table: the query receives "and p." and it.
  void addFiltro(const QString& filtro);
  // Added as given (with its own leading " and ") when not blank.
  void SetFiltrosExtras(const QString& filtro) { fFiltrosExtras = filtro; }

  const QStringList& getSelecionados() const { return selecionados; }
  QString getInSelecionados() const { return inIdsSelect; }
  rtl::Variant GetCampoSelecionadoPorID(int id, const QString& field);
  const QStringList* getFiltrosAdicionais() const {
    return filtrosAdicionais ? &*filtrosAdicionais : nullptr;
  }

  // The people query; only the previous selection when asked.
  std::unique_ptr<core::TQueryBuilder> getBuilderPessoas(bool apenasSelecionados);
  void onSelectFiltro();
  void selecionar();
  void naoSelecionar();
  void selecionarTodos();
  void naoSelecionarTodos();
  void btnSalvarClick() override;
  void chkApenasAtivosClick();
  void chkMostrarSelecionadosClick();

  QTabWidget* pageControl;
  std::array<TFramePesquisaModeloMultiplos*, 9> frames{};
  TFrameFiltro* FrameFiltro1;
  TFrameTipoPessoaSel* frameTipoPessoa;
  QLineEdit* txtPesquisa;
  widgets::DBGrid* dbgSelecao;
  widgets::DBGrid* dbgSelecionados;
  QToolButton* btnSelecionaTodos;
  QToolButton* btnSelecionar;
  QToolButton* btnNaoSelecionar;
  QToolButton* btnNaoSelecionarTodos;
  QLabel* lblQtdColab;
  QLabel* lblSelecionados;
  QCheckBox* chkMostrarSelecionados;
  QCheckBox* chkApenasAtivos;
  db::MemDataSet& selecao() { return *tmpSelecao; }
  db::MemDataSet& selecionadosDataSet() { return *tmpSelecionados; }

 protected:
  void FormCreate() override;
  void FormShow() override;

 private:
  std::unique_ptr<db::Query> consultarPessoas(bool apenasSelecionados);
  void carregarColaboradores();
  void carregarSelecionados();
  void preencherSelecionados();
  void AtualizarQtdColab();
  void atualizaTituloPageControl();
  void aplicarAbas();

  QStringList idSelecionados;
  bool falhaFiltro = false;
  QString inIdsSelect;
  int IdFiltro = 0;
  QStringList selecionados;
  std::optional<QStringList> filtrosAdicionais;
  QStringList gruposPagamento;
  bool ativarConsultaFiltro = false;
  bool apenasAtivos = false;
  bool fAlterouAba = false;
  TFiltroPesquisa pesquisa;
  TFiltro tipoFiltro;
  QString fFiltrosExtras;
  std::unique_ptr<core::TQueryBuilder> builderFiltro;
  std::unique_ptr<db::MemDataSet> tmpSelecao;
  std::unique_ptr<db::MemDataSet> tmpSelecionados;
  widgets::DataSource* dsSelecionados;
};

}  // namespace kelpo::ui

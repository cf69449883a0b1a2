// The access check a form carries: its main access point, the grids whose
// include, query, change and delete controls follow the user's rights and
// the current record, and single controls tied to one operation of a point.
// The user's rights come from the access catalogue the program installs
// (TCatalogoAcesso); without one every right is held.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <vector>

class QWidget;

namespace kelpo::widgets {
class DBGrid;
}

namespace kelpo::ui {

// The logged user's rights. `temAcesso` with an empty operation asks for any
// access to the point; group -1 is the unrestricted group.
struct TCatalogoAcesso {
  std::function<bool(const QString& ponto, const QString& operacao)> temAcesso;
  std::function<int()> getIdGrupo;
};

enum class TVisibilidade { vDesabilitar, vOcultar };

struct TGridAcesso {
  QString PontoAcesso;
  QPointer<widgets::DBGrid> DBGrid;
  QPointer<QWidget> CtrlInclusao, CtrlConsulta, CtrlAlteracao, CtrlExclusao;
  // Rights recorded by DefinirAcesso.
  bool inclusao = true, consulta = true, alteracao = true, exclusao = true;
  // The entry follows its data source's changes: only the first entry on a
  // data source does.
  bool segue = false;
};

struct TPontoAcessoItem {
  QString PontoAcesso;
  QPointer<QWidget> Componente;
  QString Operacao;
  TVisibilidade Visibilidade = TVisibilidade::vDesabilitar;
  bool permitido = true;
};

class TControleAcesso : public QObject {
  Q_OBJECT

 public:
  explicit TControleAcesso(QObject* parent = nullptr) : QObject(parent) {}
  ~TControleAcesso() override { ClearGrids(); }

  QString PontoPrincipal;
  bool ControlaAcesso = true;

  bool modoConsulta() const { return modoConsulta_; }
  void setModoConsulta(bool on);

  void addGrid(TGridAcesso item);
  void addPontoAcesso(TPontoAcessoItem item) { pontos_.push_back(std::move(item)); }
  void ClearGrids();
  std::vector<TGridAcesso>& Grids() { return grids_; }

  // Checks the main point; false when the user may not open the form (after
  // the refusal message, unless `disableShowMessages`). Otherwise records
  // and applies the rights.
  bool DefinirAcesso(bool disableShowMessages);
  void PermitirAcoes();
  bool temAcesso(const QWidget* componente) const;

 private:
  void aplicarGrid(TGridAcesso& g);

  bool modoConsulta_ = false;
  std::vector<TGridAcesso> grids_;
  std::vector<TPontoAcessoItem> pontos_;
};

}  // namespace kelpo::ui

// The base of the record screens: viewing, changing and inserting one
// record, with the inputs disabled while viewing. Screens fill the record
// through the hooks load and setup (record to controls), getup (controls to
// record), validar (false stops a save) and salvar. The modal result is OK
// once a save went through. The mandatory-fields variant paints the labels
// of the fields its routine lists in `camposobrigatorios` red.
#pragma once

#include "ui/forms/FrmModeloDados.h"

#include <QDateTime>
#include <QSet>
#include <memory>

namespace kelpo::ui {

class TFrameDbNavigator;

enum TEstadoCadastro { ecInclusao, ecAlteracao, ecConsulta };

// The audit-log viewer, filtered by user, table, key, field, value and dates
// (empty: no filter); installed by the program, without it nothing opens.
struct TVisualizadorLog {
  std::function<void(const QString& usuario, const QString& tabela, const QString& chave,
                     const QString& campo, const QString& valorCampo, const QDateTime& inicio,
                     const QDateTime& fim)>
      abrir;
};
void visualizaLogRegistroSelecionado(const QString& usuario, const QString& tabela = {},
                                     const QString& chave = {}, const QString& campo = {},
                                     const QString& valorCampo = {}, const QDateTime& inicio = {},
                                     const QDateTime& fim = {});

class TCriticasGeral;

class TFormModeloCadastro : public TFormModeloDados {
  Q_OBJECT

 public:
  explicit TFormModeloCadastro(QWidget* parent = nullptr);
  ~TFormModeloCadastro() override;

  TImageButton* btnAlterar;
  TFrameDbNavigator* FrameDbNavigator1;

  TEstadoCadastro Estado() const { return fEstado; }
  virtual void setEstado(TEstadoCadastro estado);
  bool Saved() const { return fSaved; }

  widgets::TModalResult ShowModal() override;
  void cancelar() override;

  virtual void visualizarLog();
  virtual bool validar() { return true; }
  virtual void getup() {}
  virtual void load() {}
  virtual void setup() {}
  virtual void salvar();
  virtual void AfterChange() {}

  // Switches the inputs below `container` (none: the whole form) off, and
  // back on; controls given to addUncontroledControls are never touched.
  void disableItems(QWidget* container = nullptr);
  void enableItems(QWidget* container = nullptr);
  void addUncontroledControls(QWidget* control);

  virtual void btnAlterarClick();
  void btnSalvarClick() override;
  void btnCancelarClick() override;
  void OnChange();

 protected:
  void FormKeyPress(QChar& key) override;

  // The register's validator, for descendants that validate through one;
  // the form owns it.
  std::unique_ptr<TCriticasGeral> fObjCriticas;

 private:
  void disableIn(QWidget* container);
  bool controlado(QWidget* w) const;

  TEstadoCadastro fEstado = ecConsulta;
  bool fSaved = false;
  std::vector<QPointer<QWidget>> controledItems;
  QSet<QString> unControledItems;
};

class TFormModeloCadastroCamposObrigatorios : public TFormModeloCadastro {
  Q_OBJECT

 public:
  using TFormModeloCadastro::TFormModeloCadastro;

 protected:
  void FormCreate() override;
};

}  // namespace kelpo::ui

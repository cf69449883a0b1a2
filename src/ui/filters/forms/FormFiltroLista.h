// The list of the stored filters the logged user may use on one screen:
// creating, opening, changing and deleting them. Only a filter's creator
// may open it for change or delete it, even when it is shared.
#pragma once

#include "ui/forms/FrmModeloLista.h"

namespace kelpo::ui {

class TFormFiltroLista : public TFormModeloLista {
  Q_OBJECT

 public:
  // `owner`: the screen the filters are for; its name is the routine.
  explicit TFormFiltroLista(QWidget* owner = nullptr);
  ~TFormFiltroLista() override;

  // The builder the editor offers columns of; none takes the owner's.
  void setFBuilder(core::TQueryBuilder* b) { fBuilder_ = b; }
  core::TQueryBuilder* getBaseBuilder() const { return baseBuilder; }

  // OK when at least one filter was saved from the list, however it closes.
  widgets::TModalResult ShowModal() override;
  void excluir() override;
  void btnSalvarClick() override;
  void btnAlterarClick();

  // The owner caption of filters whose creator has no user record.
  static QString proprietarioSistema();

 protected:
  void FormShow() override;

 private:
  void listar();
  void abrirEditor(int idFiltro);
  void dadosAlterados();

  QString rotina;
  widgets::TModalResult resultModal = widgets::mrCancel;
  core::TQueryBuilder* baseBuilder = nullptr;
  core::TQueryBuilder* fBuilder_ = nullptr;
};

}  // namespace kelpo::ui

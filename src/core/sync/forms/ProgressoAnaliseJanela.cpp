#include "core/sync/forms/ProgressoAnaliseJanela.h"

#include "platform/widgets/ProgressDialog.h"

namespace kelpo::core {

void TProgressoAnaliseJanela::setTitulo(const QString& texto) {
  janela_.SetTitle(texto);
  widgets::ProgressDialog::ProcessMessages();
}

void TProgressoAnaliseJanela::setSubTitulo(const QString& texto) {
  janela_.SetSubTitle(texto);
  widgets::ProgressDialog::ProcessMessages();
}

void TProgressoAnaliseJanela::setMaximo(int maximo) {
  maximo_ = maximo;
  janela_.SetMaximum(maximo);
}

void TProgressoAnaliseJanela::passo() {
  janela_.StepIt();
  widgets::ProgressDialog::ProcessMessages();
}

void TProgressoAnaliseJanela::mostrarCancelar() {
  janela_.ShowCancelButton(true);
}

bool TProgressoAnaliseJanela::cancelado() const {
  return janela_.Cancelled();
}

}  // namespace kelpo::core

// The synchroniser's progress shown in the program's progress window: the
// run moves its bar, sets its texts and polls its cancel button.
#pragma once

#include "core/sync/TDBAnalyser.h"

namespace kelpo::widgets {
class ProgressDialog;
}

namespace kelpo::core {

class TProgressoAnaliseJanela : public IProgressoAnalise {
 public:
  explicit TProgressoAnaliseJanela(widgets::ProgressDialog& janela) : janela_(janela) {}

  void setTitulo(const QString& texto) override;
  void setSubTitulo(const QString& texto) override;
  void setMaximo(int maximo) override;
  int maximo() const override { return maximo_; }
  void passo() override;
  void mostrarCancelar() override;
  bool cancelado() const override;

 private:
  widgets::ProgressDialog& janela_;
  int maximo_ = 0;
};

}  // namespace kelpo::core

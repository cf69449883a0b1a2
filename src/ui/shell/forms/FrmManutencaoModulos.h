// Switching the suite's modules on and off, for the built-in administrator.
#pragma once

#include "ui/forms/FrmModelo.h"

#include <vector>

class QCheckBox;
class QTableWidget;

namespace kelpo::ui::shell {

class TFormManutencaoModulos : public TFormModelo {
  Q_OBJECT

 public:
  explicit TFormManutencaoModulos(QWidget* parent = nullptr);

  struct TLinhaModulo {
    QString codigo, nome;
    bool ativo = false;
  };
  const std::vector<TLinhaModulo>& linhas() const { return linhas_; }

  QTableWidget* grdModulos;
  QCheckBox* chkMarcarTodos;

  // Toggles the row's mark.
  void alternar(int linha);
  void marcarTodos(bool marcar);
  // Writes the marks into `modulos`: a changed mark updates its row, a new
  // mark inserts one; an unmarked module without a row stays without one.
  void btnSalvarClick() override;

 protected:
  void FormCreate() override;

 private:
  void mostrarLinha(int linha);
  void atualizarMarcarTodos();

  std::vector<TLinhaModulo> linhas_;
};

void registrarManutencaoModulos();

}  // namespace kelpo::ui::shell

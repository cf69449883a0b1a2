// The legend of the eSocial status pictures: every picture a status column
// can show, with what it means, and the colour mark of a record queued for
// exclusion.
#pragma once

#include "platform/widgets/Form.h"

class QPushButton;
class QScrollArea;

namespace kelpo::ui::esocial {

class TFormStatuseSocial : public widgets::Form {
  Q_OBJECT

 public:
  explicit TFormStatuseSocial(QWidget* parent = nullptr);

  QScrollArea* scbIndicadores;
  QPushButton* btnFechar;

  // The entries, top to bottom: title and explanation.
  struct TEntrada {
    int imagem;  // index of the eSocial image list; -1 for the colour mark
    QString titulo;
    QString explicacao;
  };
  static std::vector<TEntrada> entradas();
};

// Opens the legend modally; it is freed when closed.
void ShowLegenda();

}  // namespace kelpo::ui::esocial

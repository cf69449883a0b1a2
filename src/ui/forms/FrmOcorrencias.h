// The one dialog that shows errors, findings and warnings together, an icon
// per kind, detail lines under their message; errors hide "&Continuar".
#pragma once

#include "core/base/Contexto.h"
#include "core/base/forms/InteracaoDesktop.h"
#include "platform/widgets/ImageLists.h"
#include "ui/forms/FrmModelo.h"

class QLabel;
class QTableWidget;

namespace kelpo::ui {

// Icons of the rows are indexes of the shared icon list; -1: a detail line.
using widgets::kIconeAdvertencia;
using widgets::kIconeCritica;
using widgets::kIconeErro;

class TFormOcorrencias : public TFormModelo {
  Q_OBJECT

 public:
  explicit TFormOcorrencias(QWidget* parent = nullptr);

  QLabel* lblOcorrencias;
  QTableWidget* lstOcorrencias;
  TImageButton* ImageButton1;

  // Fills the grid: errors, then findings, then warnings.
  void preencher(const core::TListaOcorrencias* erros, const core::TListaOcorrencias* advertencias,
                 const core::TListaOcorrencias* criticas);
  int icone(int row) const;
  // The text of every row, each followed by a carriage return.
  QString textoCopia() const;
  void btnSalvarClick() override;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void adicionar(const core::TListaOcorrencias* lista, int icone);
};

bool Ocorrencias(const core::TListaOcorrencias* oErros, const core::TListaOcorrencias* oAdvertencias,
                 const core::TListaOcorrencias* oCriticas, const QString& Titulo = {},
                 bool OnlyBtnClose = false);

// The desktop's way of answering logic: the message boxes of the desktop
// interaction, with the occurrence dialog for occurrence lists.
class TInteracaoFormularios : public core::TInteracaoDesktop {
 public:
  using core::TInteracaoDesktop::ocorrencias;
  bool ocorrencias(const core::TListaOcorrencias* erros, const core::TListaOcorrencias* advertencias,
                   const core::TListaOcorrencias* criticas, const QString& titulo,
                   bool onlyBtnClose) override {
    return Ocorrencias(erros, advertencias, criticas, titulo, onlyBtnClose);
  }
};

}  // namespace kelpo::ui

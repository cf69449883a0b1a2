// The desktop's preview of a printed run: the report preview with, while the
// archive window's class is registered and the run is not an archived one,
// the "Arquivar relatório" button that opens it.
#pragma once

#include "platform/report/forms/ReportPreview.h"

class QAction;

namespace kelpo::ui::reports {

class TPreviewRelatorio : public report::ReportPreview {
  Q_OBJECT

 public:
  TPreviewRelatorio(report::RenderedDocument documento, QString titulo, int idRelatorio, bool arquivada,
                    QWidget* parent = nullptr);

  int idRelatorio() const { return idRelatorio_; }
  const QString& titulo() const { return titulo_; }
  // Null when the preview offers no archiving.
  QAction* acaoArquivar() const { return acaoArquivar_; }
  void arquivar();

 private:
  int idRelatorio_;
  QString titulo_;
  QAction* acaoArquivar_ = nullptr;
};

// Installs the preview as the print road's presenter, and registers the
// archive window.
void instalarApresentadorRelatorio();

}  // namespace kelpo::ui::reports

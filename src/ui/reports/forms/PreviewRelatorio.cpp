#include "ui/reports/forms/PreviewRelatorio.h"

#include "core/base/Contexto.h"
#include "core/base/Ganchos.h"
#include "platform/rtl/Exception.h"
#include "platform/widgets/FormRegistry.h"
#include "ui/reports/forms/FrmRBArchiver.h"
#include "ui/reports/reportModule.h"

#include <QAction>
#include <QStyle>
#include <QToolBar>

namespace kelpo::ui::reports {

namespace {
const QString kClasseArquivo = QStringLiteral("TFormRBArchiver");
}

TPreviewRelatorio::TPreviewRelatorio(report::RenderedDocument documento, QString titulo, int idRelatorio,
                                     bool arquivada, QWidget* parent)
    : report::ReportPreview(std::move(documento), parent),
      idRelatorio_(idRelatorio),
      titulo_(std::move(titulo)) {
  setWindowTitle(titulo_);
  if (arquivada || !widgets::FormClassRegistered(kClasseArquivo)) return;
  acaoArquivar_ = toolBar()->addAction(style()->standardIcon(QStyle::SP_DialogSaveButton),
                                       QStringLiteral("Arquivar relatório"));
  acaoArquivar_->setObjectName(QStringLiteral("btnArquivar"));
  acaoArquivar_->setToolTip(QStringLiteral("Arquivar relatório"));
  connect(acaoArquivar_, &QAction::triggered, this, &TPreviewRelatorio::arquivar);
}

void TPreviewRelatorio::arquivar() {
  try {
    widgets::CreateFormByName(kClasseArquivo, this)->ShowModal();
  } catch (const rtl::Exception& e) {
    core::mostrarMensagem(e.Message(), QStringLiteral("Atenção"));
  }
}

void instalarApresentadorRelatorio() {
  widgets::RegisterFormClass<TFormRBArchiver>(kClasseArquivo);
  core::ganchos().instalar(TApresentadorRelatorio{
      [](const report::RenderedDocument& documento, const QString& titulo, int, bool arquivada, int id) {
        TPreviewRelatorio preview(documento, titulo, id, arquivada);
        preview.exec();
      }});
}

}  // namespace kelpo::ui::reports

#include "ui/forms/ExportarPlanilha.h"

#include "platform/rtl/Exception.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DataSource.h"
#include "platform/widgets/Desktop.h"
#include "platform/widgets/MessageDialogs.h"
#include "ui/forms/FrmProgresso.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>

namespace kelpo::ui {

core::TFieldsExcel camposExportacao(const widgets::DBGrid& grid) {
  core::TFieldsExcel campos;
  const widgets::DataSetModel& model = grid.Model();
  const QHeaderView* header = grid.horizontalHeader();
  for (int visual = 0; visual < model.columnCount(); ++visual) {
    const int column = header->logicalIndex(visual);
    const int fi = model.FieldIndex(column);
    if (fi < 0) continue;
    const QString campo = model.DataSet()->Fields(fi).FieldName();
    if (campo == QLatin1String("idPessoa")) continue;
    campos.add(campo, model.headerData(column, Qt::Horizontal, Qt::DisplayRole).toString(),
               grid.columnWidth(column));
  }
  return campos;
}

bool exportDataSetToExcel(widgets::DBGrid* grid, QWidget* dono, const QString& nomeArquivo,
                          const QString& nomePlanilha, const core::TFieldsExcel* campos,
                          const core::TOpcoesPlanilha& opcoes) {
  db::DataSet* ds = grid && grid->dataSource() ? grid->dataSource()->DataSet() : nullptr;
  if (!ds) return false;
  QString arquivo =
      widgets::SaveFileName(QStringLiteral("Exportar para Excel"), nomeArquivo + QStringLiteral(".xlsx"),
                            QStringLiteral("Formato Excel (*.xlsx)"), dono);
  if (arquivo.isEmpty()) return false;
  const QFileInfo info(arquivo);
  arquivo = info.dir().filePath(info.completeBaseName() + QStringLiteral(".xlsx"));
  if (QFileInfo::exists(arquivo) &&
      widgets::MessageDlg(QStringLiteral("O arquivo %1 já existe, deseja substituir?").arg(arquivo),
                          widgets::MsgDlgType::Confirmation, widgets::mbYesNo) != widgets::mrYes)
    return false;
  const core::TFieldsExcel colunas = campos ? *campos : camposExportacao(*grid);
  try {
    if (ds->RecordCount() >= core::kLinhasPorGuia) {
      TFormProgresso progresso(dono);
      progresso.Create();
      progresso.SetCaption(QStringLiteral("Exportação de dados"));
      progresso.SetTitle(QStringLiteral("Gerando Dados..."));
      progresso.SetSubTitle(QStringLiteral("Preparando dados da guia: 1"));
      progresso.setOnProgresso([&](QProgressBar* barra) {
        barra->setMaximum(ds->RecordCount());
        QString guiaAtual;
        core::gravarPlanilhaExcel(
            *ds, colunas, arquivo, nomePlanilha,
            [&](int feitas, int, const QString& guia) {
              if (guia != guiaAtual) {
                guiaAtual = guia;
                progresso.SetSubTitle(QStringLiteral("Exportando dados para guia: ") + guia);
              }
              if (feitas % 1000 == 0) {
                barra->setValue(feitas);
                widgets::ProgressDialog::ProcessMessages();
              }
            },
            opcoes);
      });
      progresso.ShowModal();
    } else {
      QApplication::setOverrideCursor(Qt::WaitCursor);
      struct Restaura {
        ~Restaura() { QApplication::restoreOverrideCursor(); }
      } restaura;
      core::gravarPlanilhaExcel(*ds, colunas, arquivo, nomePlanilha, {}, opcoes);
    }
  } catch (const rtl::Exception& e) {
    widgets::MessageDlg(QStringLiteral("Não foi possível gerar a planilha: ") + e.Message(),
                        widgets::MsgDlgType::Error, widgets::mbOK, widgets::mrNone, QStringLiteral("ERRO"));
    return false;
  }
  if (QFileInfo::exists(arquivo)) widgets::OpenFile(arquivo);
  return true;
}

}  // namespace kelpo::ui

// The export of a grid's rows to a workbook the user chooses: the file is
// always a real workbook named ".xlsx", an existing one is replaced only
// after asking, large lists show a progress window while their sheets are
// written, and the workbook is opened when done.
#pragma once

#include "core/util/ExportacaoExcel.h"

class QWidget;

namespace kelpo::widgets {
class DBGrid;
}

namespace kelpo::ui {

// The columns of a grid that an export writes: those whose field exists,
// in the order shown, never "idPessoa".
core::TFieldsExcel camposExportacao(const widgets::DBGrid& grid);

// False when the user gave up or the workbook could not be written (the
// failure has been shown). `opcoes`: the totals row and the format callbacks.
bool exportDataSetToExcel(widgets::DBGrid* grid, QWidget* dono, const QString& nomeArquivo,
                          const QString& nomePlanilha, const core::TFieldsExcel* campos = nullptr,
                          const core::TOpcoesPlanilha& opcoes = {});

}  // namespace kelpo::ui

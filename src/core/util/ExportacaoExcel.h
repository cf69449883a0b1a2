// The export of a dataset's rows into a workbook: the columns a list
// describes, a header row, and large datasets spread over several sheets
// ("X_1", "X_2", ...) of at most 65001 rows under their header, as the
// sheets of the older format allowed; up to 65000 rows go into one sheet
// named as asked.
#pragma once

#include "platform/db/DataSet.h"
#include "platform/files/XlsxWorkbook.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace kelpo::core {

struct campoExcel {
  QString campo;
  QString titulo;
  int width = 0;   // pixels
  QString format;  // carried, not applied
};
using TCamposExcel = std::vector<campoExcel>;

class TFieldsExcel {
 public:
  void add(const QString& campo, const QString& titulo, int width = 0, const QString& format = {}) {
    campos.push_back({campo, titulo, width, format});
  }
  const TCamposExcel& getCampos() const { return campos; }

 private:
  TCamposExcel campos;
};

inline constexpr int kLinhasPorGuia = 65001;

// Called after every row with the rows done, the total and the sheet being filled.
using TProgressoExportacao = std::function<void(int feitas, int total, const QString& guia)>;

using TFormatoCelula = files::XlsxWorkbook::CellFormat;
// The look of a column's cells, asked once per column before the rows
// (`coluna` counts the written columns from 0).
using TFormatoColunaExcel = std::function<void(int coluna, const campoExcel& campo, TFormatoCelula& formato)>;
// The look of one cell, starting from its column's; `linha` counts the
// sheet's rows from 1 (0 is the header); `campo` is null on the totals row.
using TFormatoCelulaExcel =
    std::function<void(int linha, int coluna, const db::Field* campo, TFormatoCelula& formato)>;

struct TOpcoesPlanilha {
  // A last row under the data, with the sum of every numeric column, or of
  // those whose field name occurs in `camposATotalizar` when it is given.
  bool totalizarCampos = false;
  QString camposATotalizar;
  TFormatoCelulaExcel onCellFormat;
  TFormatoColunaExcel onExportColumnFormat;
};

// Writes the visible rows of `dados`, from the first, to the workbook at
// `arquivo` (replaced); the cursor ends where it was. Columns whose field
// the dataset lacks are left out. Returns the names of the sheets written.
// Raises rtl::Exception (files::EXlsxError) when the file cannot be written.
QStringList gravarPlanilhaExcel(db::DataSet& dados, const TFieldsExcel& campos, const QString& arquivo,
                                const QString& nomePlanilha, const TProgressoExportacao& progresso = {},
                                const TOpcoesPlanilha& opcoes = {});

}  // namespace kelpo::core

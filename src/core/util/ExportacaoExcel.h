// The export of a dataset's rows into a workbook: the columns a list
// describes, a header row, and large datasets spread over several sheets
// ("X_1", "X_2", ...) of at most 65001 rows under their header, as the
// sheets of the older format allowed; up to 65000 rows go into one sheet
// named as asked.
#pragma once

#include "platform/db/DataSet.h"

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

// Writes the visible rows of `dados`, from the first, to the workbook at
// `arquivo` (replaced); the cursor ends where it was. Columns whose field
// the dataset lacks are left out. Returns the names of the sheets written.
// Raises rtl::Exception (files::EXlsxError) when the file cannot be written.
QStringList gravarPlanilhaExcel(db::DataSet& dados, const TFieldsExcel& campos, const QString& arquivo,
                                const QString& nomePlanilha, const TProgressoExportacao& progresso = {});

}  // namespace kelpo::core

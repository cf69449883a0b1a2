// Writes a worksheet in the Excel 2.x binary format, record by record: a
// whole dataset as text cells under an optional header row, or one line at a
// time of typed cells (numbers, dates, texts).
#pragma once

#include "platform/rtl/TypeCodes.h"
#include "platform/rtl/Variant.h"

#include <QFile>
#include <QString>
#include <cstdint>
#include <vector>

namespace kelpo::db {
class DataSet;
}

namespace kelpo::ui {

struct TDadosExport {
  int column;
  rtl::Variant valor;
  rtl::TFieldType tipo;
};

struct TWidthColumn {
  int column;
  uint16_t width;
};

class TExportToExcel {
 public:
  // The file is `AFileName` with its extension replaced by ".xls".
  TExportToExcel(const QString& AFileName, bool createFile);
  // Ends the file (when it is open) and closes it.
  ~TExportToExcel();
  TExportToExcel(const TExportToExcel&) = delete;
  TExportToExcel& operator=(const TExportToExcel&) = delete;

  // Creates the file anew and writes the opening records; tells the user and
  // answers false when it cannot be created.
  bool configure();
  void setTotalCellLine(int total) { FTotalCell = total; }
  void setTotalRows(int total) { FTotalRows = total; }  // before configure
  void putLine() { ++FRow; }
  void clearLine() { FDadosLine.clear(); }
  void addDadosColumn(int Celula, const rtl::Variant& valor, rtl::TFieldType tipo);
  // Writes the buffered cells at columns 0, 1, ... of the current row and
  // empties the buffer; false when a value could not be written.
  bool whiteLine();
  void setCellWidth(int Cell, uint8_t Width, rtl::TFieldType fieldType);
  // Every record of `ADataSet` from the current one on, as text cells.
  bool ExportDataSet(db::DataSet& ADataSet, bool HeaderCell);

  const QString& fileName() const { return FFileName; }
  uint16_t row() const { return FRow; }

 private:
  void writeRecord(uint16_t tipo, const QByteArray& dados);
  void writeLabel(uint16_t row, uint16_t col, const QString& texto, const char atributos[3]);
  void writeNumber(uint16_t row, uint16_t col, double valor, char formato);
  void writeWidth(int col, uint16_t width);

  bool FCreateFile;
  uint16_t FRow = 0;
  int FTotalRows = 0;
  int FTotalCell = 0;
  QFile FDataFile;
  QString FFileName;
  db::DataSet* FDataSet = nullptr;
  std::vector<TDadosExport> FDadosLine;
  std::vector<TWidthColumn> FWidthColumn;
};

}  // namespace kelpo::ui

// A workbook written as an .xlsx file, sheet by sheet and row by row: text,
// numbers and dates (day numbers shown with a date format), bold headers
// and column widths. Rows go out as they are written, so a sheet of many
// thousand rows takes little memory; each sheet is written top to bottom.
#pragma once

#include "platform/rtl/DateTime.h"
#include "platform/rtl/Exception.h"

#include <QHash>
#include <QString>

struct lxw_workbook;
struct lxw_worksheet;
struct lxw_format;

namespace kelpo::files {

class EXlsxError : public rtl::Exception {
 public:
  using rtl::Exception::Exception;
};

class XlsxWorkbook {
 public:
  // How a cell is shown: a number format in the workbook's notation
  // ("#,##0.00", "dd/mm/yyyy"; empty: general) and bold text.
  struct CellFormat {
    QString numFormat;
    bool bold = false;
    bool operator==(const CellFormat&) const = default;
  };

  explicit XlsxWorkbook(const QString& path);  // EXlsxError when the file cannot be started
  ~XlsxWorkbook();
  XlsxWorkbook(const XlsxWorkbook&) = delete;
  XlsxWorkbook& operator=(const XlsxWorkbook&) = delete;

  // A new sheet that the writes below go to. The name is made valid: at
  // most 31 characters, none of []:*?/\ .
  void addSheet(const QString& name);
  int sheetCount() const { return sheets_; }

  void writeString(int row, int column, const QString& text, bool bold = false);
  void writeNumber(int row, int column, double value);
  void writeString(int row, int column, const QString& text, const CellFormat& format);
  void writeNumber(int row, int column, double value, const CellFormat& format);
  void writeDate(int row, int column, rtl::TDateTime value);
  // Width in pixels.
  void setColumnWidth(int column, int pixels);

  // Writes the file; EXlsxError when it cannot. Called by the destructor
  // too, where a failure is dropped.
  void close();

  static QString validSheetName(const QString& name);

 private:
  lxw_worksheet* sheet() const;
  lxw_format* format(const CellFormat& format);  // null for the default look
  void check(int error, const char* what) const;

  lxw_workbook* workbook_ = nullptr;
  lxw_worksheet* sheet_ = nullptr;
  lxw_format* bold_ = nullptr;
  lxw_format* date_ = nullptr;
  lxw_format* dateTime_ = nullptr;
  QHash<QString, lxw_format*> formats_;  // by number format and weight
  int sheets_ = 0;
  QString path_;
};

}  // namespace kelpo::files

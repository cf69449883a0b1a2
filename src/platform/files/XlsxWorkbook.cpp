#include "platform/files/XlsxWorkbook.h"

#include <xlsxwriter.h>

#include <QByteArray>
#include <cmath>

namespace kelpo::files {

XlsxWorkbook::XlsxWorkbook(const QString& path) : path_(path) {
  lxw_workbook_options options{};
  options.constant_memory = LXW_TRUE;
  const QByteArray name = path.toLocal8Bit();
  workbook_ = workbook_new_opt(name.constData(), &options);
  if (!workbook_) throw EXlsxError(QStringLiteral("Não foi possível criar a planilha %1.").arg(path));
  bold_ = workbook_add_format(workbook_);
  format_set_bold(bold_);
  date_ = workbook_add_format(workbook_);
  format_set_num_format(date_, "dd/mm/yyyy");
  dateTime_ = workbook_add_format(workbook_);
  format_set_num_format(dateTime_, "dd/mm/yyyy hh:mm:ss");
}

XlsxWorkbook::~XlsxWorkbook() {
  try {
    close();
  } catch (const std::exception&) {
  }
}

QString XlsxWorkbook::validSheetName(const QString& name) {
  QString s = name;
  for (QChar& c : s)
    if (QStringView(u"[]:*?/\\").contains(c)) c = u'_';
  s = s.left(31);
  return s.isEmpty() ? QStringLiteral("Planilha") : s;
}

void XlsxWorkbook::addSheet(const QString& name) {
  if (!workbook_) throw EXlsxError(QStringLiteral("A planilha já foi fechada."));
  const QByteArray n = validSheetName(name).toUtf8();
  lxw_worksheet* nova = workbook_add_worksheet(workbook_, n.constData());
  if (!nova) throw EXlsxError(QStringLiteral("Nome de guia inválido ou repetido: %1").arg(name));
  sheet_ = nova;
  ++sheets_;
}

lxw_worksheet* XlsxWorkbook::sheet() const {
  if (!sheet_) throw EXlsxError(QStringLiteral("Nenhuma guia foi criada na planilha."));
  return sheet_;
}

void XlsxWorkbook::check(int error, const char* what) const {
  if (error != LXW_NO_ERROR)
    throw EXlsxError(
        QStringLiteral("%1: %2").arg(QLatin1String(what), QString::fromUtf8(lxw_strerror(lxw_error(error)))));
}

void XlsxWorkbook::writeString(int row, int column, const QString& text, bool bold) {
  writeString(row, column, text, CellFormat{.bold = bold});
}

void XlsxWorkbook::writeNumber(int row, int column, double value) {
  writeNumber(row, column, value, CellFormat{});
}

lxw_format* XlsxWorkbook::format(const CellFormat& f) {
  if (f.numFormat.isEmpty()) return f.bold ? bold_ : nullptr;
  const QString key = (f.bold ? QStringLiteral("b:") : QStringLiteral("n:")) + f.numFormat;
  lxw_format*& slot = formats_[key];
  if (!slot) {
    if (!workbook_) throw EXlsxError(QStringLiteral("A planilha já foi fechada."));
    slot = workbook_add_format(workbook_);
    format_set_num_format(slot, f.numFormat.toUtf8().constData());
    if (f.bold) format_set_bold(slot);
  }
  return slot;
}

void XlsxWorkbook::writeString(int row, int column, const QString& text, const CellFormat& f) {
  const QByteArray t = text.toUtf8();
  check(worksheet_write_string(sheet(), lxw_row_t(row), lxw_col_t(column), t.constData(), format(f)),
        "escrita de texto");
}

void XlsxWorkbook::writeNumber(int row, int column, double value, const CellFormat& f) {
  check(worksheet_write_number(sheet(), lxw_row_t(row), lxw_col_t(column), value, format(f)),
        "escrita de número");
}

void XlsxWorkbook::writeDate(int row, int column, rtl::TDateTime value) {
  // Day numbers count from 30/12/1899 as the workbook's own serial dates do.
  const double d = value.dayNumber();
  check(worksheet_write_number(sheet(), lxw_row_t(row), lxw_col_t(column), d,
                               d == std::floor(d) ? date_ : dateTime_),
        "escrita de data");
}

void XlsxWorkbook::setColumnWidth(int column, int pixels) {
  check(worksheet_set_column_pixels(sheet(), lxw_col_t(column), lxw_col_t(column),
                                    uint32_t(std::max(pixels, 0)), nullptr),
        "largura de coluna");
}

void XlsxWorkbook::close() {
  if (!workbook_) return;
  lxw_workbook* wb = workbook_;
  workbook_ = nullptr;
  sheet_ = nullptr;
  formats_.clear();                                       // freed with the workbook
  if (sheets_ == 0) workbook_add_worksheet(wb, nullptr);  // a workbook needs one sheet
  const lxw_error e = workbook_close(wb);
  if (e != LXW_NO_ERROR)
    throw EXlsxError(QStringLiteral("Não foi possível gravar a planilha %1: %2")
                         .arg(path_, QString::fromUtf8(lxw_strerror(e))));
}

}  // namespace kelpo::files

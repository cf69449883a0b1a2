// A text-mode printer: pages of a fixed grid of characters (the pay slips
// use 136 columns by 33 lines), written as plain text or as a PDF in a
// monospaced font. Rows and columns count from 1.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

namespace kelpo::report {

class TextDevice {
 public:
  enum class Align { Left, Right };

  explicit TextDevice(int columns = 136, int rows = 33);

  int columns() const { return columns_; }
  int rows() const { return rows_; }
  int pageCount() const { return int(pages_.size()); }

  void newPage();
  // Writes `text` at (row, column) on the current page (a first page opens
  // by itself). With width > 0 the text is cut or padded to that width,
  // aligned left or right. What falls outside the grid is dropped.
  void write(int row, int column, const QString& text, int width = 0, Align align = Align::Left);

  QString line(int page, int row) const;  // always `columns` characters
  // Every page, rows joined by CR LF, trailing blanks kept, pages separated
  // by a form feed.
  QString toText() const;
  QByteArray toPdf(const QString& family = QStringLiteral("Courier New")) const;  // needs a QGuiApplication

 private:
  int columns_;
  int rows_;
  std::vector<QStringList> pages_;
};

}  // namespace kelpo::report

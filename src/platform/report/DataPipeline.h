// One data pipeline of a render: a cursor of its own over a data set, so
// that one data set may feed several pipelines and the data set's own cursor
// never moves. A detail pipeline sees only the rows whose link fields hold
// the values of its master's current row.
#pragma once

#include "platform/rtl/Variant.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

namespace kelpo::db {
class DataSet;
}

namespace kelpo::report {

class DataPipeline {
 public:
  // `dataSet` must stay open and unchanged while the render runs.
  DataPipeline(QString name, const db::DataSet& dataSet);
  DataPipeline(QString name, std::unique_ptr<db::DataSet> owned);
  ~DataPipeline();

  const QString& name() const { return name_; }
  const db::DataSet& dataSet() const { return *dataSet_; }

  // Links this pipeline to `master` on `fields` (the same names on both sides).
  void setMaster(DataPipeline* master, QStringList fields);
  DataPipeline* master() const { return master_; }
  const QStringList& linkFields() const { return linkFields_; }

  // Moves to the first row: of every row, or of the rows linked to the
  // master's current row.
  void first();
  void next();
  bool eof() const { return position_ >= int(rows_.size()); }
  int rowCount() const { return int(rows_.size()); }
  bool hasField(const QString& field) const;
  bool hasNext() const { return position_ + 1 < int(rows_.size()); }
  // A value of the row after the current one; null when there is none.
  rtl::Variant peek(const QString& field) const;
  // A value of the current row; null past the end. EReportError when the
  // field does not exist.
  rtl::Variant value(const QString& field) const;

  // The values of `fields` in every row that first() would visit now, row
  // by row, leaving the cursor where it is (a chart over the rows of a
  // pipeline printing in a band of its own).
  std::vector<std::vector<rtl::Variant>> rowsInScope(const QStringList& fields);

  // "a;b;" -> a, b. Text after the last ";" is ignored, so "a;b" links only
  // a; a text without any ";" is one field name.
  static QStringList parseLinkFields(const QString& text);

 private:
  int fieldIndex(const QString& field) const;
  int findFieldIndex(const QString& field) const;  // -1 when absent
  QString keyOf(const std::vector<int>& fields, int row, bool& hasNull) const;
  QString masterKey(bool& hasNull) const;
  void buildLinkIndex();

  QString name_;
  std::unique_ptr<db::DataSet> owned_;
  const db::DataSet* dataSet_;
  DataPipeline* master_ = nullptr;
  QStringList linkFields_;
  std::vector<int> linkIndexes_;                // in this data set
  std::vector<int> masterLinkIndexes_;          // in the master's
  QHash<QString, std::vector<int>> linkIndex_;  // link values -> rows
  bool linkIndexBuilt_ = false;
  mutable QHash<QString, int> fieldCache_;
  std::vector<int> rows_;
  std::vector<int> allRows_;
  int position_ = 0;
};

}  // namespace kelpo::report

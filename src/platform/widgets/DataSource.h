// Connects data-aware controls and grids to one DataSet: it tells them when
// the dataset opens, closes, moves or changes state, puts the dataset into
// edit when a control starts changing a value (AutoEdit), and asks the
// controls to hand over what they hold before a record is written.
//
// A dataset destroyed first detaches itself: the controls then show nothing.
//
// Field links are called directly, before the signals go out: a link may
// raise (a field the dataset lacks, a value the field refuses), and an
// exception must never cross a Qt signal emission. It reaches the code that
// opened, moved or posted the dataset instead.
#pragma once

#include "platform/db/DataSet.h"

#include <QObject>
#include <QPointer>
#include <vector>

namespace kelpo::widgets {

class FieldDataLink;

class DataSource : public QObject, public db::DataSetObserver {
  Q_OBJECT

 public:
  explicit DataSource(QObject* parent = nullptr);
  explicit DataSource(db::DataSet* dataSet, QObject* parent = nullptr);
  ~DataSource() override;

  void SetDataSet(db::DataSet* dataSet);
  db::DataSet* DataSet() const { return dataSet_; }
  db::DataSetState State() const { return dataSet_ ? dataSet_->State() : db::dsInactive; }
  bool Active() const { return dataSet_ && dataSet_->Active(); }
  bool Editing() const { return State() == db::dsEdit || State() == db::dsInsert; }

  bool AutoEdit() const { return autoEdit_; }
  void SetAutoEdit(bool on) { autoEdit_ = on; }

  // Puts the dataset into edit when it browses and AutoEdit is on; true
  // when the current record can take values afterwards.
  bool Edit();
  // The bound controls write the values they hold into the fields.
  void UpdateRecord();

  // Called by a link as it binds to this source or lets go of it.
  void addLink(FieldDataLink* link);
  void removeLink(FieldDataLink* link);
 signals:
  void stateChange();    // inactive, browse, edit or insert
  void dataChange();     // the current record moved, changed or was read again
  void updateData();     // hand over pending values now
  void dataSetChange();  // another dataset (or none) was attached

 protected:
  void rowChanged(db::DataSet& dataSet) override;
  void dataChanged(db::DataSet& dataSet, int row) override;
  void reset(db::DataSet& dataSet) override;
  void stateChanged(db::DataSet& dataSet) override;
  void destroyed(db::DataSet& dataSet) override;

 private:
  void announceDataSet();
  void linksDataChange();
  void linksStateChange();
  // A copy: a link may bind or let go while it is told.
  std::vector<QPointer<FieldDataLink>> linksNow() const { return links_; }

  db::DataSet* dataSet_ = nullptr;
  std::vector<QPointer<FieldDataLink>> links_;
  bool autoEdit_ = true;
};

}  // namespace kelpo::widgets

#include "platform/widgets/CheckTree.h"

#include "platform/widgets/ImageList.h"

#include <QTreeWidgetItemIterator>

namespace kelpo::widgets {

namespace {
constexpr int kImageRole = Qt::UserRole + 1;
constexpr int kDataRole = Qt::UserRole + 2;
}  // namespace

CheckTree::CheckTree(QWidget* parent) : QTreeWidget(parent) {
  setHeaderHidden(true);
  connect(this, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item, int column) {
    if (column == 0 && OnCheckChange) OnCheckChange(item);
  });
}

QTreeWidgetItem* CheckTree::AddItem(QTreeWidgetItem* parent, const QString& text, int imageIndex,
                                    const QVariant& data) {
  auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(this);
  item->setText(0, text);
  // Qt derives a parent's state from its children (partly checked when they differ).
  item->setFlags(item->flags() | Qt::ItemIsUserCheckable | Qt::ItemIsAutoTristate);
  item->setCheckState(0, Qt::Unchecked);
  item->setData(0, kDataRole, data);
  SetImageIndex(item, imageIndex);
  return item;
}

void CheckTree::SetImageIndex(QTreeWidgetItem* item, int imageIndex) {
  item->setData(0, kImageRole, imageIndex);
  item->setIcon(0, images_ ? images_->Icon(imageIndex) : QIcon());
}

int CheckTree::ImageIndex(const QTreeWidgetItem* item) const {
  const QVariant v = item->data(0, kImageRole);
  return v.isValid() ? v.toInt() : -1;
}

CheckState CheckTree::State(const QTreeWidgetItem* item) {
  switch (item->checkState(0)) {
    case Qt::Checked:
      return CheckState::Checked;
    case Qt::PartiallyChecked:
      return CheckState::PartlyChecked;
    default:
      return CheckState::Unchecked;
  }
}

void CheckTree::SetState(QTreeWidgetItem* item, CheckState state) {
  item->setCheckState(0, state == CheckState::Checked         ? Qt::Checked
                         : state == CheckState::PartlyChecked ? Qt::PartiallyChecked
                                                              : Qt::Unchecked);
}

QVariant CheckTree::Data(const QTreeWidgetItem* item) {
  return item->data(0, kDataRole);
}

QList<QTreeWidgetItem*> CheckTree::CheckedItems() const {
  QList<QTreeWidgetItem*> out;
  for (QTreeWidgetItemIterator it(const_cast<CheckTree*>(this)); *it; ++it)
    if ((*it)->checkState(0) == Qt::Checked) out.append(*it);
  return out;
}

void CheckTree::SetAllChecked(bool checked) {
  for (int i = 0; i < topLevelItemCount(); ++i)
    topLevelItem(i)->setCheckState(0, checked ? Qt::Checked : Qt::Unchecked);
}

}  // namespace kelpo::widgets

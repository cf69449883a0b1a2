// A tree whose items carry check boxes and images. Ticking a parent ticks
// its whole branch; a parent whose children differ shows partly checked.
#pragma once

#include <QTreeWidget>
#include <functional>

namespace kelpo::widgets {

class ImageList;

enum class CheckState { Unchecked, PartlyChecked, Checked };

class CheckTree : public QTreeWidget {
  Q_OBJECT

 public:
  explicit CheckTree(QWidget* parent = nullptr);

  // Images of the items by index; the list must outlive the tree.
  void SetImages(const ImageList* images) { images_ = images; }

  // A new item under `parent` (top level when null), unchecked.
  QTreeWidgetItem* AddItem(QTreeWidgetItem* parent, const QString& text, int imageIndex = -1,
                           const QVariant& data = {});
  void SetImageIndex(QTreeWidgetItem* item, int imageIndex);
  int ImageIndex(const QTreeWidgetItem* item) const;

  static CheckState State(const QTreeWidgetItem* item);
  static void SetState(QTreeWidgetItem* item, CheckState state);
  static QVariant Data(const QTreeWidgetItem* item);

  // Items whose box is ticked, in tree order.
  QList<QTreeWidgetItem*> CheckedItems() const;
  void SetAllChecked(bool checked);

  // Called after the user or code changes an item's check state.
  std::function<void(QTreeWidgetItem* item)> OnCheckChange;

 private:
  const ImageList* images_ = nullptr;
};

}  // namespace kelpo::widgets

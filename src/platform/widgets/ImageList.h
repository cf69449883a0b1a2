// Images addressed by index, as the screens name them ("image 92 of the
// icon list"). An index outside the list gives a null icon.
#pragma once

#include <QIcon>
#include <vector>

namespace kelpo::widgets {

class ImageList {
 public:
  int Add(const QIcon& icon) {
    icons_.push_back(icon);
    return int(icons_.size()) - 1;
  }
  void Set(int index, const QIcon& icon) {
    if (index < 0) return;
    if (index >= int(icons_.size())) icons_.resize(size_t(index) + 1);
    icons_[size_t(index)] = icon;
  }
  QIcon Icon(int index) const {
    return index >= 0 && index < int(icons_.size()) ? icons_[size_t(index)] : QIcon();
  }
  int Count() const { return int(icons_.size()); }

 private:
  std::vector<QIcon> icons_;
};

}  // namespace kelpo::widgets

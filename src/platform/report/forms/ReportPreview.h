// The preview of a rendered report: page navigation, zoom, print and save
// as PDF. It shows a document already rendered, so it works the same for a
// fresh run and for an archived one.
#pragma once

#include "platform/report/RenderedDocument.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QPrinter;
class QScrollArea;
class QToolBar;
class QToolButton;

namespace kelpo::report {

class ReportPreview : public QDialog {
  Q_OBJECT

 public:
  explicit ReportPreview(RenderedDocument document, QWidget* parent = nullptr);

  const RenderedDocument& document() const { return document_; }
  int currentPage() const { return page_; }  // 0-based
  void setPage(int page);
  // Zoom in percent of the page's real size; kFitPage and kFitWidth follow the window.
  static constexpr int kFitPage = -1;
  static constexpr int kFitWidth = -2;
  void setZoom(int zoom);
  int zoom() const { return zoom_; }
  // Further actions of the caller (such as archiving the run) join the toolbar.
  QToolBar* toolBar() const { return toolBar_; }

  void printTo(QPrinter& printer, int firstPage = 0, int lastPage = 0) const;
  void saveAsPdf(const QString& path) const;  // EInOutError on failure

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void print();
  void save();
  void showPage();
  double dotsPerMm() const;

  RenderedDocument document_;
  int page_ = 0;
  int zoom_ = 100;
  QToolBar* toolBar_;
  QToolButton* first_;
  QToolButton* previous_;
  QToolButton* next_;
  QToolButton* last_;
  QLabel* pageLabel_;
  QComboBox* zoomBox_;
  QScrollArea* scroll_;
  QLabel* image_;
};

}  // namespace kelpo::report

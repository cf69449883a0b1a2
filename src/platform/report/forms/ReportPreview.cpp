#include "platform/report/forms/ReportPreview.h"

#include "platform/report/ReportOutput.h"
#include "platform/rtl/Exception.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace kelpo::report {

namespace {

QToolButton* button(QToolBar* bar, const QString& name, const QString& text, const QString& hint) {
  auto* b = new QToolButton(bar);
  b->setObjectName(name);
  b->setText(text);
  b->setToolTip(hint);
  bar->addWidget(b);
  return b;
}

// The folder of the last PDF saved in this run, else the home folder.
QString& lastFolder() {
  static QString folder = QDir::homePath();
  return folder;
}

}  // namespace

ReportPreview::ReportPreview(RenderedDocument document, QWidget* parent)
    : QDialog(parent), document_(std::move(document)) {
  setObjectName("ReportPreview");
  setWindowTitle(document_.title.isEmpty()
                     ? QStringLiteral("Visualização do relatório")
                     : QStringLiteral("Visualização do relatório - %1").arg(document_.title));
  setWindowState(Qt::WindowMaximized);
  toolBar_ = new QToolBar(this);
  toolBar_->setObjectName("tbrPreview");
  auto* printButton = button(toolBar_, "btnImprimir", QStringLiteral("Imprimir"), QStringLiteral("Imprimir"));
  auto* saveButton =
      button(toolBar_, "btnSalvarPdf", QStringLiteral("PDF"), QStringLiteral("Salvar como PDF"));
  toolBar_->addSeparator();
  zoomBox_ = new QComboBox(toolBar_);
  zoomBox_->setObjectName("cbxZoom");
  zoomBox_->addItem(QStringLiteral("Página inteira"), kFitPage);
  zoomBox_->addItem(QStringLiteral("Largura da página"), kFitWidth);
  for (int z : {50, 75, 100, 150, 200}) zoomBox_->addItem(QStringLiteral("%1%").arg(z), z);
  zoomBox_->setCurrentIndex(zoomBox_->findData(100));
  toolBar_->addWidget(zoomBox_);
  toolBar_->addSeparator();
  first_ = button(toolBar_, "btnPrimeira", QStringLiteral("|<"), QStringLiteral("Primeira página"));
  previous_ = button(toolBar_, "btnAnterior", QStringLiteral("<"), QStringLiteral("Página anterior"));
  pageLabel_ = new QLabel(toolBar_);
  pageLabel_->setObjectName("lblPagina");
  toolBar_->addWidget(pageLabel_);
  next_ = button(toolBar_, "btnProxima", QStringLiteral(">"), QStringLiteral("Próxima página"));
  last_ = button(toolBar_, "btnUltima", QStringLiteral(">|"), QStringLiteral("Última página"));

  scroll_ = new QScrollArea(this);
  scroll_->setObjectName("scrPagina");
  scroll_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  scroll_->setBackgroundRole(QPalette::Dark);
  image_ = new QLabel;
  image_->setObjectName("imgPagina");
  scroll_->setWidget(image_);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(toolBar_);
  layout->addWidget(scroll_, 1);

  connect(first_, &QToolButton::clicked, this, [this] { setPage(0); });
  connect(previous_, &QToolButton::clicked, this, [this] { setPage(page_ - 1); });
  connect(next_, &QToolButton::clicked, this, [this] { setPage(page_ + 1); });
  connect(last_, &QToolButton::clicked, this, [this] { setPage(document_.pageCount() - 1); });
  connect(zoomBox_, &QComboBox::activated, this,
          [this](int index) { setZoom(zoomBox_->itemData(index).toInt()); });
  connect(printButton, &QToolButton::clicked, this, &ReportPreview::print);
  connect(saveButton, &QToolButton::clicked, this, &ReportPreview::save);
  resize(900, 700);
  showPage();
}

void ReportPreview::setPage(int page) {
  page_ = std::clamp(page, 0, std::max(0, document_.pageCount() - 1));
  showPage();
}

void ReportPreview::setZoom(int zoom) {
  zoom_ = zoom;
  const int index = zoomBox_->findData(zoom);
  if (index >= 0) zoomBox_->setCurrentIndex(index);
  showPage();
}

double ReportPreview::dotsPerMm() const {
  const double screen = logicalDpiX() / 25.4;
  const QSize room = scroll_->viewport()->size() - QSize(8, 8);
  if (zoom_ == kFitWidth) return room.width() / document_.pageWidth;
  if (zoom_ == kFitPage)
    return std::min(room.width() / document_.pageWidth, room.height() / document_.pageHeight);
  return screen * zoom_ / 100.0;
}

void ReportPreview::showPage() {
  const int count = document_.pageCount();
  pageLabel_->setText(QStringLiteral(" Página %1 de %2 ").arg(count ? page_ + 1 : 0).arg(count));
  first_->setEnabled(page_ > 0);
  previous_->setEnabled(page_ > 0);
  next_->setEnabled(page_ + 1 < count);
  last_->setEnabled(page_ + 1 < count);
  if (!count) return;
  const double k = std::max(0.5, dotsPerMm());
  QImage image(QSize(int(document_.pageWidth * k), int(document_.pageHeight * k)), QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    paintPage(painter, document_, page_, k);
  }
  image_->setPixmap(QPixmap::fromImage(image));
  image_->resize(image.size());
}

void ReportPreview::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  if (zoom_ < 0) showPage();
}

void ReportPreview::printTo(QPrinter& printer, int firstPage, int lastPage) const {
  printDocument(printer, document_, firstPage, lastPage);
}

void ReportPreview::saveAsPdf(const QString& path) const {
  writePdf(document_, path);
}

void ReportPreview::print() {
  QPrinter printer(QPrinter::HighResolution);
  printer.setDocName(document_.title);
  QPrintDialog dialog(&printer, this);
  dialog.setMinMax(1, document_.pageCount());
  if (dialog.exec() != QDialog::Accepted) return;
  try {
    printTo(printer, printer.fromPage(), printer.toPage());
  } catch (const rtl::Exception& e) {
    QMessageBox::critical(this, QStringLiteral("Erro"), e.Message());
  }
}

void ReportPreview::save() {
  const QString name = (document_.title.isEmpty() ? QStringLiteral("relatorio") : document_.title) + ".pdf";
  const QString path =
      QFileDialog::getSaveFileName(this, QStringLiteral("Salvar como PDF"), QDir(lastFolder()).filePath(name),
                                   QStringLiteral("PDF (*.pdf)"));
  if (path.isEmpty()) return;
  lastFolder() = QFileInfo(path).absolutePath();
  try {
    saveAsPdf(path);
  } catch (const rtl::Exception& e) {
    QMessageBox::critical(this, QStringLiteral("Erro"), e.Message());
  }
}

}  // namespace kelpo::report

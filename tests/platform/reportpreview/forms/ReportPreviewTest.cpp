#include "fixtures/QStringPrinter.h"
#include "platform/db/MemDataSet.h"
#include "platform/report/Report.h"
#include "platform/report/forms/ReportPreview.h"

#include <gtest/gtest.h>
#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

namespace kelpo::report {
namespace {

// Three pages of a list with a page header and "Página n de m".
RenderedDocument threePages() {
  db::MemDataSet data;
  data.AddField("nome", rtl::Variant::Type::String);
  data.AddField("valor", rtl::Variant::Type::Currency);
  data.CreateDataSet();
  for (int i = 1; i <= 60; ++i) {
    data.Append();
    data.FieldByName("nome").SetAsString(QStringLiteral("Colaborador %1 — Conceição").arg(i));
    data.FieldByName("valor").SetAsCurrency(rtl::Currency::fromInt64(1000 + i));
    data.Post();
  }
  const auto component = [](ComponentKind kind, double left, const QString& textOrField) {
    Component c;
    c.kind = kind;
    c.left = left;
    c.width = 80;
    c.height = 6;
    (kind == ComponentKind::Label ? c.text : c.field) = textOrField;
    return c;
  };
  ReportTemplate t;
  t.name = "Lista de colaboradores";
  Band header{BandKind::PageHeader,
              {},
              {},
              12,
              false,
              {},
              {component(ComponentKind::Label, 0, "LISTA DE COLABORADORES")}};
  header.components[0].font.bold = true;
  header.components[0].font.pointSize = 14;
  Component line;
  line.kind = ComponentKind::Line;
  line.top = 10;
  line.width = 190;
  header.components.push_back(line);
  // An embedded logo: a small blue square.
  QImage logo(40, 40, QImage::Format_RGB32);
  logo.fill(Qt::darkBlue);
  QBuffer png;
  png.open(QIODevice::WriteOnly);
  logo.save(&png, "PNG");
  Component image;
  image.kind = ComponentKind::Image;
  image.imageData = png.data();
  image.left = 180;
  image.width = 10;
  image.height = 8;
  header.components.push_back(image);
  Band detail{BandKind::Detail, {}, {}, 10, false, {}, {component(ComponentKind::DataField, 0, "nome")}};
  Component value = component(ComponentKind::DataField, 110, "valor");
  value.displayFormat = "R$ #,##0.00";
  value.align = Align::Right;
  detail.components.push_back(value);
  Component pageOf;
  pageOf.kind = ComponentKind::SystemValue;
  pageOf.system = SystemValueKind::PageNofM;
  pageOf.left = 150;
  pageOf.width = 40;
  pageOf.height = 6;
  t.body.bands = {header, detail, Band{BandKind::PageFooter, {}, {}, 10, false, {}, {pageOf}}};
  Report report(t);
  report.setDataSets({&data});
  return report.render();
}

TEST(ReportPreview, NavigatesZoomsPrintsAndSaves) {
  ReportPreview preview(threePages());
  preview.show();
  auto* label = preview.findChild<QLabel*>("lblPagina");
  auto* next = preview.findChild<QToolButton*>("btnProxima");
  auto* last = preview.findChild<QToolButton*>("btnUltima");
  auto* previous = preview.findChild<QToolButton*>("btnAnterior");
  auto* image = preview.findChild<QLabel*>("imgPagina");
  ASSERT_TRUE(label && next && last && previous && image);
  EXPECT_EQ(label->text().trimmed(), "Página 1 de 3");
  EXPECT_FALSE(previous->isEnabled());

  // A screenshot of the whole first page, for review.
  preview.setZoom(ReportPreview::kFitPage);
  const QString shot = QDir::current().filePath("report-preview.png");
  ASSERT_TRUE(preview.grab().save(shot));
  EXPECT_GT(QFile(shot).size(), 0);
  std::cout << "preview screenshot: " << shot.toStdString() << std::endl;

  QTest::mouseClick(next, Qt::LeftButton);
  EXPECT_EQ(label->text().trimmed(), "Página 2 de 3");
  QTest::mouseClick(last, Qt::LeftButton);
  EXPECT_EQ(label->text().trimmed(), "Página 3 de 3");
  EXPECT_FALSE(next->isEnabled());

  preview.setZoom(100);
  const int width100 = image->width();
  preview.setZoom(200);
  EXPECT_NEAR(image->width(), 2 * width100, 2);

  QTemporaryDir dir;
  preview.saveAsPdf(dir.filePath("salvo.pdf"));
  QFile saved(dir.filePath("salvo.pdf"));
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  EXPECT_TRUE(saved.readAll().startsWith("%PDF"));

  // Printing goes through the same painter; a PDF printer stands in for paper.
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(dir.filePath("impresso.pdf"));
  preview.printTo(printer, 2, 3);
  EXPECT_GT(QFile(dir.filePath("impresso.pdf")).size(), 0);
}

}  // namespace
}  // namespace kelpo::report

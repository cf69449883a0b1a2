// Small builders of templates and data sets for the report tests.
#pragma once

#include "platform/db/MemDataSet.h"
#include "platform/report/RenderedDocument.h"
#include "platform/report/ReportTemplate.h"

#include "fixtures/QStringPrinter.h"

#include <gtest/gtest.h>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <memory>

namespace kelpo::report::test {

inline Component label(const QString& text, double left, double top = 0, double width = 60) {
  Component c;
  c.kind = ComponentKind::Label;
  c.text = text;
  c.left = left;
  c.top = top;
  c.width = width;
  c.height = 5;
  return c;
}

inline Component field(const QString& name, double left, const QString& format = {},
                       const QString& pipeline = {}) {
  Component c;
  c.kind = ComponentKind::DataField;
  c.field = name;
  c.pipeline = pipeline;
  c.displayFormat = format;
  c.left = left;
  c.width = 60;
  c.height = 5;
  return c;
}

inline Component systemValue(SystemValueKind kind, double left) {
  Component c;
  c.kind = ComponentKind::SystemValue;
  c.system = kind;
  c.left = left;
  c.width = 60;
  c.height = 5;
  return c;
}

inline Component total(const QString& fieldName, const QString& pipeline, const QString& resetGroup,
                       double left, const QString& format = QStringLiteral("R$ #,##0.00")) {
  Component c = field(fieldName, left, format, pipeline);
  c.kind = ComponentKind::Total;
  c.resetGroup = resetGroup;
  return c;
}

inline Band band(BandKind kind, double height, std::vector<Component> components, const QString& group = {}) {
  Band b;
  b.kind = kind;
  b.height = height;
  b.group = group;
  b.components = std::move(components);
  return b;
}

// A data set in memory: field definitions, then rows of values.
inline std::unique_ptr<db::MemDataSet> memData(
    const std::vector<std::pair<QString, rtl::Variant::Type>>& fields,
    const std::vector<std::vector<rtl::Variant>>& rows) {
  auto ds = std::make_unique<db::MemDataSet>();
  for (const auto& [name, type] : fields) ds->AddField(name, type);
  ds->CreateDataSet();
  for (const auto& row : rows) {
    ds->Append();
    for (size_t i = 0; i < row.size(); ++i) ds->Fields(int(i)).SetValue(row[i]);
    ds->Post();
  }
  ds->First();
  return ds;
}

// The text of a PDF as pdftotext reads it, layout kept.
inline QString pdfText(const QByteArray& pdf) {
  QTemporaryDir dir;
  const QString path = dir.filePath("r.pdf");
  QFile file(path);
  file.open(QIODevice::WriteOnly);
  file.write(pdf);
  file.close();
  QProcess p;
  p.start("pdftotext", {"-layout", "-enc", "UTF-8", path, "-"});
  p.waitForFinished(30000);
  return QString::fromUtf8(p.readAllStandardOutput());
}

// Asserts that the texts appear in `text` in this order.
inline ::testing::AssertionResult inOrder(const QString& text, const QStringList& expected) {
  qsizetype from = 0;
  for (const auto& e : expected) {
    const qsizetype at = text.indexOf(e, from);
    if (at < 0)
      return ::testing::AssertionFailure()
             << "\"" << e.toStdString() << "\" missing after position " << from << " in:\n"
             << text.toStdString();
    from = at + e.size();
  }
  return ::testing::AssertionSuccess();
}

}  // namespace kelpo::report::test

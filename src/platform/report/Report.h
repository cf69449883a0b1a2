// One run of a report template: the caller's data sets bound to the
// template's pipelines, links, typed parameters and, for pipelines with SQL
// of their own, the caller's connection. All state belongs to the
// object, so renders on several threads at once share nothing but the
// registry of script functions. Rendering needs a QGuiApplication (the web
// API runs one on the offscreen platform).
#pragma once

#include "platform/report/RenderedDocument.h"
#include "platform/report/ReportCapture.h"
#include "platform/report/ReportTemplate.h"
#include "platform/rtl/Variant.h"

#include <QString>
#include <memory>
#include <vector>

namespace kelpo::db {
class Connection;
class DataSet;
}  // namespace kelpo::db

namespace kelpo::report {

class DataPipeline;

class Report {
 public:
  explicit Report(ReportTemplate reportTemplate);
  ~Report();
  Report(const Report&) = delete;
  Report& operator=(const Report&) = delete;

  const ReportTemplate& reportTemplate() const { return template_; }

  // Data set i (from 0) feeds pipeline "DBPipeline<i+1>"; data sets beyond
  // the fifteenth are ignored. The caller keeps them open until render ends.
  void setDataSets(const std::vector<const db::DataSet*>& dataSets);
  void setDataSet(const QString& pipeline, const db::DataSet& dataSet);
  // Links `detail` to `master` by a field list written "a;b;" (see
  // DataPipeline::parseLinkFields). An empty list removes the link.
  void setLink(const QString& detail, const QString& master, const QString& linkFields);
  // Detail link n (1..14) of the print call: pipeline n+1 under pipeline 1.
  void setFieldLink(int n, const QString& linkFields);

  // The connection the template's own SQL runs on, read-only, one statement.
  void setConnection(db::Connection* connection) { connection_ = connection; }
  void setStatementTimeout(int milliseconds) { statementTimeout_ = milliseconds; }

  // EReportError when the template does not declare `name`; the value is
  // converted to the declared type (EConvertError when it cannot be).
  void setParameter(const QString& name, const rtl::Variant& value);
  rtl::Variant parameter(const QString& name) const;  // null when not set

  // With true, an empty master raises EReportNoData instead of printing the
  // title and summary alone.
  void setRaiseWhenEmpty(bool raise) { raiseWhenEmpty_ = raise; }

  // Under a ReportCaptureScope of this thread, records capture() in it and
  // returns a document without pages.
  RenderedDocument render();

  // What a run gets: the rows of every pipeline (running the template's own
  // SQL as a render would), the links and the declared parameters.
  ReportCapture capture();

 private:
  struct Link {
    QString detail, master, fields;
  };
  std::vector<std::unique_ptr<DataPipeline>> openPipelines();
  std::unique_ptr<db::DataSet> runTemplateSql(const PipelineDef& def);

  ReportTemplate template_;
  std::vector<std::pair<QString, const db::DataSet*>> dataSets_;
  std::vector<Link> links_;
  std::vector<std::pair<QString, rtl::Variant>> parameters_;
  db::Connection* connection_ = nullptr;
  int statementTimeout_ = 300000;
  bool raiseWhenEmpty_ = false;
};

}  // namespace kelpo::report

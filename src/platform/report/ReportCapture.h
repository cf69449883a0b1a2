// A destination that records what a run of a report was given instead of
// drawing it: the rows of each pipeline, the master/detail links and the
// parameters. Tests of the screens that print check what a screen hands to
// the engine through it.
#pragma once

#include "platform/report/ReportTemplate.h"
#include "platform/rtl/Variant.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace kelpo::report {

struct CapturedPipeline {
  QString name;
  QString sql;  // the template's own SELECT, when the rows came from it
  QStringList fields;
  std::vector<QStringList> rows;  // values as text, null as empty, in the data set's order
};

struct CapturedLink {
  QString detail;
  QString master;
  QString text;        // the field list as given ("idPessoa;")
  QStringList fields;  // the fields it links by
};

struct CapturedParameter {
  QString name;
  ParamType type = ParamType::String;
  rtl::Variant value;  // after conversion to the declared type
  bool given = false;  // false: declared by the template, never set
};

struct ReportCapture {
  QString reportName;
  std::vector<CapturedPipeline> pipelines;
  std::vector<CapturedLink> links;  // the caller's replace the template's of the same detail
  std::vector<CapturedParameter> parameters;

  // Case-insensitive; null when absent.
  const CapturedPipeline* pipeline(const QString& name) const;
  const CapturedLink* linkOf(const QString& detail) const;
  const CapturedParameter* parameter(const QString& name) const;

  // Everything above as lines of text, to compare with an expected text.
  QString toText() const;
};

// While a scope lives, every Report::render() on its thread records its run
// here and returns a document without pages. Scopes nest; the innermost
// records.
class ReportCaptureScope {
 public:
  ReportCaptureScope();
  ~ReportCaptureScope();
  ReportCaptureScope(const ReportCaptureScope&) = delete;
  ReportCaptureScope& operator=(const ReportCaptureScope&) = delete;

  const std::vector<ReportCapture>& runs() const { return runs_; }
  void record(ReportCapture capture) { runs_.push_back(std::move(capture)); }

  static ReportCaptureScope* current();  // of this thread; null when none

 private:
  ReportCaptureScope* outer_;
  std::vector<ReportCapture> runs_;
};

}  // namespace kelpo::report

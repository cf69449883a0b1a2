#include "platform/report/ReportCapture.h"

#include "platform/rtl/StrUtils.h"

namespace kelpo::report {

namespace {

thread_local ReportCaptureScope* currentScope = nullptr;

template <typename T>
const T* findNamed(const std::vector<T>& list, const QString& name, QString T::*key) {
  for (const auto& item : list)
    if (rtl::SameText(item.*key, name)) return &item;
  return nullptr;
}

}  // namespace

const CapturedPipeline* ReportCapture::pipeline(const QString& name) const {
  return findNamed(pipelines, name, &CapturedPipeline::name);
}

const CapturedLink* ReportCapture::linkOf(const QString& detail) const {
  return findNamed(links, detail, &CapturedLink::detail);
}

const CapturedParameter* ReportCapture::parameter(const QString& name) const {
  return findNamed(parameters, name, &CapturedParameter::name);
}

QString ReportCapture::toText() const {
  QStringList lines{QStringLiteral("report %1").arg(reportName)};
  for (const auto& p : pipelines) {
    lines << QStringLiteral("pipeline %1 (%2)").arg(p.name, p.fields.join(QStringLiteral(", ")));
    for (const auto& row : p.rows) lines << QStringLiteral("  ") + row.join(QStringLiteral(" | "));
  }
  for (const auto& l : links)
    lines
        << QStringLiteral("link %1 -> %2 by %3").arg(l.detail, l.master, l.fields.join(QStringLiteral(", ")));
  for (const auto& p : parameters)
    lines << QStringLiteral("parameter %1 %2 = %3")
                 .arg(p.name, parameterTypeName(p.type),
                      p.given ? p.value.toString() : QStringLiteral("(not set)"));
  return lines.join(u'\n');
}

ReportCaptureScope::ReportCaptureScope() : outer_(currentScope) {
  currentScope = this;
}

ReportCaptureScope::~ReportCaptureScope() {
  currentScope = outer_;
}

ReportCaptureScope* ReportCaptureScope::current() {
  return currentScope;
}

}  // namespace kelpo::report

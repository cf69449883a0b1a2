#include "platform/report/Report.h"

#include "platform/db/UserSql.h"

#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include "platform/report/DataPipeline.h"
#include "platform/report/ReportError.h"
#include "platform/report/ReportLayout.h"
#include "platform/rtl/StrUtils.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <algorithm>

namespace kelpo::report {

using rtl::Variant;

namespace {

Variant convertParameter(const Variant& value, ParamType type) {
  if (value.isNull()) return value;
  switch (type) {
    case ParamType::Integer:
      return Variant(value.toInt64());
    case ParamType::Float:
      return Variant(value.toDouble());
    case ParamType::Currency:
      return Variant(value.toCurrency());
    case ParamType::Boolean:
      return Variant(value.toBool());
    case ParamType::Date:
      return Variant::fromDateTime(rtl::DateOf(value.toDateTime()));
    case ParamType::Time:
      return Variant::fromDateTime(rtl::TimeOf(value.toDateTime()));
    case ParamType::DateTime:
      return Variant::fromDateTime(value.toDateTime());
    default:
      return Variant(value.toString());
  }
}

}  // namespace

Report::Report(ReportTemplate reportTemplate) : template_(std::move(reportTemplate)) {}
Report::~Report() = default;

void Report::setDataSets(const std::vector<const db::DataSet*>& dataSets) {
  for (size_t i = 0; i < dataSets.size() && i < size_t(kMaxPipelines); ++i)
    if (dataSets[i]) setDataSet(defaultPipelineName(int(i) + 1), *dataSets[i]);
}

void Report::setDataSet(const QString& pipeline, const db::DataSet& dataSet) {
  for (auto& [name, ds] : dataSets_)
    if (rtl::SameText(name, pipeline)) {
      ds = &dataSet;
      return;
    }
  dataSets_.emplace_back(pipeline, &dataSet);
}

void Report::setLink(const QString& detail, const QString& master, const QString& linkFields) {
  std::erase_if(links_, [&](const Link& l) { return rtl::SameText(l.detail, detail); });
  if (!DataPipeline::parseLinkFields(linkFields).isEmpty()) links_.push_back({detail, master, linkFields});
}

void Report::setFieldLink(int n, const QString& linkFields) {
  if (n < 1 || n >= kMaxPipelines) return;
  setLink(defaultPipelineName(n + 1), defaultPipelineName(1), linkFields);
}

void Report::setParameter(const QString& name, const Variant& value) {
  const ParameterDef* def = template_.findParameter(name);
  if (!def)
    throw EReportError(QStringLiteral("O parâmetro \"%1\" não está declarado no relatório \"%2\"")
                           .arg(name, template_.name));
  const Variant converted = convertParameter(value, def->type);
  for (auto& [n, v] : parameters_)
    if (rtl::SameText(n, def->name)) {
      v = converted;
      return;
    }
  parameters_.emplace_back(def->name, converted);
}

Variant Report::parameter(const QString& name) const {
  for (const auto& [n, v] : parameters_)
    if (rtl::SameText(n, name)) return v;
  return {};
}

std::unique_ptr<db::DataSet> Report::runTemplateSql(const PipelineDef& def) {
  if (!connection_)
    throw EReportError(QStringLiteral("Pipeline \"%1\": o relatório não recebeu uma conexão").arg(def.name));
  // Every declared parameter can be a marker; one not given binds null.
  db::Params params;
  for (const auto& p : template_.parameters) params.set(p.name, parameter(p.name));
  db::UserSqlOptions options;
  options.statementTimeoutMs = statementTimeout_;
  try {
    return db::OpenUserSql(*connection_, def.sql, params, options).rows;
  } catch (const db::EUserSqlError& e) {
    throw EReportError(QStringLiteral("Pipeline \"%1\": %2").arg(def.name, e.Message()));
  }
}

std::vector<std::unique_ptr<DataPipeline>> Report::openPipelines() {
  std::vector<std::unique_ptr<DataPipeline>> pipelines;
  for (const auto& [name, ds] : dataSets_) pipelines.push_back(std::make_unique<DataPipeline>(name, *ds));
  const auto find = [&](const QString& name) -> DataPipeline* {
    for (auto& p : pipelines)
      if (rtl::SameText(p->name(), name)) return p.get();
    return nullptr;
  };
  for (const auto& def : template_.pipelines)
    if (!def.sql.trimmed().isEmpty() && !find(def.name))
      pipelines.push_back(std::make_unique<DataPipeline>(def.name, runTemplateSql(def)));

  const auto link = [&](const QString& detailName, const QString& masterName, const QString& fields) {
    DataPipeline* detail = find(detailName);
    DataPipeline* master = find(masterName);
    if (!detail || !master) return;  // a link to a pipeline without data links nothing
    detail->setMaster(master, DataPipeline::parseLinkFields(fields));
  };
  // The caller's link replaces the template's for the same detail, even one
  // naming fields the caller's data sets do not have.
  const auto callerLinks = [&](const QString& detail) {
    return std::any_of(links_.begin(), links_.end(),
                       [&](const Link& l) { return rtl::SameText(l.detail, detail); });
  };
  for (const auto& def : template_.pipelines)
    if (!def.master.isEmpty() && !callerLinks(def.name)) link(def.name, def.master, def.linkFields);
  for (const auto& l : links_) link(l.detail, l.master, l.fields);
  return pipelines;
}

ReportCapture Report::capture() {
  ReportCapture result;
  result.reportName = template_.name;
  for (const auto& pipeline : openPipelines()) {
    CapturedPipeline& p = result.pipelines.emplace_back();
    p.name = pipeline->name();
    const bool given = std::any_of(dataSets_.begin(), dataSets_.end(),
                                   [&](const auto& d) { return rtl::SameText(d.first, p.name); });
    if (const PipelineDef* def = template_.findPipeline(p.name); def && !given) p.sql = def->sql;
    const db::DataSet& data = pipeline->dataSet();
    for (int f = 0; f < data.FieldCount(); ++f) p.fields << data.Fields(f).FieldName();
    for (int row = 0; row < data.RecordCount(); ++row) {
      QStringList& values = p.rows.emplace_back();
      for (int f = 0; f < data.FieldCount(); ++f) values << data.valueAt(row, f).toString();
    }
  }
  const auto addLink = [&](const QString& detail, const QString& master, const QString& text) {
    std::erase_if(result.links, [&](const CapturedLink& l) { return rtl::SameText(l.detail, detail); });
    result.links.push_back({detail, master, text, DataPipeline::parseLinkFields(text)});
  };
  for (const auto& def : template_.pipelines)
    if (!def.master.isEmpty()) addLink(def.name, def.master, def.linkFields);
  for (const auto& l : links_) addLink(l.detail, l.master, l.fields);
  for (const auto& def : template_.parameters) {
    const bool given = std::any_of(parameters_.begin(), parameters_.end(),
                                   [&](const auto& p) { return rtl::SameText(p.first, def.name); });
    result.parameters.push_back({def.name, def.type, parameter(def.name), given});
  }
  return result;
}

RenderedDocument Report::render() {
  if (ReportCaptureScope* scope = ReportCaptureScope::current()) {
    scope->record(capture());
    RenderedDocument empty;
    empty.title = template_.name;
    empty.pageWidth = template_.page.pageWidth();
    empty.pageHeight = template_.page.pageHeight();
    return empty;
  }
  if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
    throw EReportError(
        QStringLiteral("A geração de relatórios requer uma aplicação gráfica (QGuiApplication)"));
  auto pipelines = openPipelines();
  std::vector<DataPipeline*> raw;
  for (auto& p : pipelines) raw.push_back(p.get());
  ReportLayout layout(template_, raw, [this](const QString& name) -> const Variant* {
    for (const auto& [n, v] : parameters_)
      if (rtl::SameText(n, name)) return &v;
    for (const auto& def : template_.parameters)  // declared but not given: null
      if (rtl::SameText(def.name, name)) {
        static const Variant null;
        return &null;
      }
    return nullptr;
  });
  if (raiseWhenEmpty_) {
    const QString master =
        template_.body.pipeline.isEmpty() ? defaultPipelineName(1) : template_.body.pipeline;
    for (auto* p : raw)
      if (rtl::SameText(p->name(), master) && p->dataSet().RecordCount() == 0) throw EReportNoData();
  }
  return layout.run();
}

}  // namespace kelpo::report

// Lays a template's bands out on pages: groups with their headers and
// footers, detail and child bands, sub-reports, columns, keep-together,
// stretching memos split across pages, totals, and page numbers filled in a
// second pass once the page count is known.
#pragma once

#include "platform/report/RenderedDocument.h"
#include "platform/report/ReportTemplate.h"
#include "platform/rtl/Variant.h"

#include <QHash>
#include <QImage>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class QFontMetricsF;

namespace kelpo::report {

class DataPipeline;
class Expression;

class ReportLayout {
 public:
  using ParameterLookup = std::function<const rtl::Variant*(const QString& name)>;

  ReportLayout(const ReportTemplate& reportTemplate, std::vector<DataPipeline*> pipelines,
               ParameterLookup parameters);
  ~ReportLayout();

  // The master pipeline must be the pipeline of the template's body.
  RenderedDocument run();

 private:
  struct Total {
    QString pipeline;
    rtl::Currency money;
    double number = 0;
    bool isFloat = false;
    int64_t count = 0;
  };
  struct Pending {
    int page;
    size_t item;
    SystemValueKind kind;
  };
  struct OpenGroup {
    const Section* section;
    const Group* group;
    DataPipeline* pipeline;
  };

  void runSection(const Section& section, DataPipeline& pipeline, bool top);
  void printBands(const Section& section, BandKind kind, DataPipeline* pipeline, const QString& group = {});
  void printBand(const Band& band, DataPipeline* pipeline, bool inColumns);
  void startPage();
  void finishPage();
  void printPageFooter();
  void collectTotals(const Section& section, const QString& pipeline);
  void accumulate(DataPipeline& pipeline);
  void resetTotals(const QString& group);

  DataPipeline* pipelineNamed(const QString& name) const;
  rtl::Variant resolve(const QString& name, DataPipeline* context) const;
  const Expression& expression(const QString& text);
  bool visible(const QString& rule, DataPipeline* context);
  QString componentText(const Component& c, DataPipeline* context);
  QString formatValue(const rtl::Variant& value, const QString& format) const;
  ChartData chartOf(const Component& c, DataPipeline* context);
  QStringList wrap(const QString& text, const FontSpec& font, double width);
  double lineHeight(const FontSpec& font);
  const QFontMetricsF& metrics(const FontSpec& font);

  const ReportTemplate& template_;
  std::vector<DataPipeline*> pipelines_;
  ParameterLookup parameters_;
  RenderedDocument doc_;
  QImage measureDevice_;
  std::map<QString, std::unique_ptr<QFontMetricsF>> metrics_;
  QHash<QString, std::shared_ptr<Expression>> expressions_;
  std::map<const Component*, Total> totals_;
  std::map<const Component*, QString> totalGroups_;
  std::vector<Pending> pending_;
  std::vector<OpenGroup> openGroups_;
  const Band* pageHeader_ = nullptr;
  const Band* pageFooter_ = nullptr;
  DataPipeline* master_ = nullptr;
  rtl::TDateTime now_;
  bool pageOpen_ = false;
  bool repeating_ = false;
  double y_ = 0;
  double columnTop_ = 0;
  double columnMaxY_ = 0;
  int column_ = 0;
};

}  // namespace kelpo::report

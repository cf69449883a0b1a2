// The report template: page set-up, data pipelines, parameters and banded
// sections of components. Stored as bytes (indented JSON, so a person can
// diff two versions); geometry is in millimetres.
#pragma once

#include "platform/report/BarCode.h"
#include "platform/report/Chart.h"

#include <QByteArray>
#include <QString>
#include <vector>

namespace kelpo::report {

enum class Orientation { Portrait, Landscape };

struct PageSetup {
  QString paper = "A4";     // "A4", "Letter", "Legal" or "Custom"
  double paperWidth = 210;  // used with "Custom"
  double paperHeight = 297;
  Orientation orientation = Orientation::Portrait;
  double marginLeft = 10, marginTop = 10, marginRight = 10, marginBottom = 10;
  int columns = 1;  // detail bands fill one column down, then the next
  double columnGap = 0;

  double pageWidth() const;  // after orientation
  double pageHeight() const;
  double printableWidth() const { return pageWidth() - marginLeft - marginRight; }
  double printableHeight() const { return pageHeight() - marginTop - marginBottom; }
  double columnWidth() const;
};

enum class Align { Left, Center, Right };

// Border flags of a component.
enum Border { BorderLeft = 1, BorderTop = 2, BorderRight = 4, BorderBottom = 8, BorderAll = 15 };

struct FontSpec {
  QString family = "Arial";
  double pointSize = 10;
  bool bold = false;
  bool italic = false;
};

enum class ComponentKind {
  Label,       // fixed `text`
  DataField,   // `pipeline`.`field`, shown through `displayFormat`
  Expression,  // `expression`, may call registered script functions
  Memo,        // `text` or a field; word-wraps and, with `stretch`, grows the band
  Image,       // `imageData`, or the bytes of a field
  Line,        // from the top-left to the bottom-right corner (horizontal when height is 0)
  Rectangle,
  SystemValue,  // page number, page count, "Página n de m", date, time
  Total,        // `aggregate` of a field over a group or the whole report
  BarCode,      // interleaved 2 of 5 of `expression`, `field` or `text`
  Chart,  // `chart` of `categoryField` and `valueField` over every row of `pipeline`; `text` is its title
};

enum class SystemValueKind { PageNumber, PageCount, PageNofM, Date, Time, DateTime };
enum class Aggregate { Sum, Count };

struct Component {
  ComponentKind kind = ComponentKind::Label;
  QString name;
  double left = 0, top = 0, width = 0, height = 0;
  FontSpec font;
  Align align = Align::Left;
  int borders = 0;  // Border flags
  double borderWidth = 0.2;
  QString text;
  QString pipeline;  // empty: the pipeline of the section
  QString field;
  QString displayFormat;  // FormatFloat / FormatDateTime pattern
  QString expression;
  QString visibleIf;  // expression; empty is always visible
  bool wordWrap = false;
  bool stretch = false;
  QByteArray imageData;
  SystemValueKind system = SystemValueKind::PageNumber;
  Aggregate aggregate = Aggregate::Sum;
  QString resetGroup;  // Total: empty sums over the report
  double barRatio = kDefaultBarRatio;
  ChartKind chart = ChartKind::Bar;
  QString categoryField;
  QString valueField;
};

enum class BandKind { Title, PageHeader, GroupHeader, Detail, Child, GroupFooter, Summary, PageFooter };

struct Band {
  BandKind kind = BandKind::Detail;
  QString name;
  QString group;  // group header and footer: the name of their group
  double height = 10;
  bool keepTogether = false;
  QString visibleIf;
  std::vector<Component> components;
};

struct Group {
  QString name;
  QString keyField;           // a field of the section's pipeline; a new value starts a group
  bool newPage = false;       // each group after the first starts a page
  bool repeatHeader = false;  // its header prints again at the top of a continued page
};

// A run of bands over one pipeline. The report is the top section; a
// sub-report prints under each detail row of its parent section, over a
// detail pipeline linked to the parent's pipeline. Child bands print right
// after the band before them.
struct Section {
  QString name;
  QString pipeline;
  std::vector<Group> groups;  // outermost first
  std::vector<Band> bands;
  std::vector<Section> subReports;
};

// A pipeline of the template: its name, and optionally its own SELECT run
// on the caller's connection, and its master with link fields ("a;b;").
struct PipelineDef {
  QString name;
  QString sql;
  QString master;
  QString linkFields;
};

enum class ParamType { String, Integer, Float, Currency, Boolean, Date, Time, DateTime, Memo };

struct ParameterDef {
  QString name;
  ParamType type = ParamType::String;
};

struct ReportTemplate {
  QString name;
  PageSetup page;
  std::vector<PipelineDef> pipelines;
  std::vector<ParameterDef> parameters;
  Section body;

  const ParameterDef* findParameter(const QString& name) const;  // case-insensitive
  const PipelineDef* findPipeline(const QString& name) const;

  QByteArray toBytes() const;
  // EReportError when the bytes are not a template.
  static ReportTemplate fromBytes(const QByteArray& bytes);
};

// The name a stored template uses for a parameter type ("date", "currency").
QString parameterTypeName(ParamType type);

// The names of the pipelines that the caller's data sets feed, in order.
QString defaultPipelineName(int index);  // 1 -> "DBPipeline1"
inline constexpr int kMaxPipelines = 15;

}  // namespace kelpo::report

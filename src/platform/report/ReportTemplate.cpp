#include "platform/report/ReportTemplate.h"

#include "platform/report/ReportError.h"
#include "platform/rtl/StrUtils.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <array>
#include <utility>

namespace kelpo::report {

namespace {

// Enum values are written by name so that a stored template reads well and
// survives a reordering of the enums.
template <typename E, size_t N>
QString enumName(const std::array<std::pair<E, const char*>, N>& names, E value) {
  for (const auto& [e, text] : names)
    if (e == value) return QString::fromLatin1(text);
  return {};
}

template <typename E, size_t N>
E enumValue(const std::array<std::pair<E, const char*>, N>& names, const QJsonValue& value, E fallback) {
  if (value.isUndefined()) return fallback;
  const QString text = value.toString();
  for (const auto& [e, name] : names)
    if (text == QLatin1String(name)) return e;
  throw EReportError(QStringLiteral("Modelo de relatório inválido: valor \"%1\" desconhecido").arg(text));
}

constexpr std::array<std::pair<ComponentKind, const char*>, 11> kComponentKinds{{
    {ComponentKind::Label, "label"},
    {ComponentKind::DataField, "field"},
    {ComponentKind::Expression, "expression"},
    {ComponentKind::Memo, "memo"},
    {ComponentKind::Image, "image"},
    {ComponentKind::Line, "line"},
    {ComponentKind::Rectangle, "rectangle"},
    {ComponentKind::SystemValue, "system"},
    {ComponentKind::Total, "total"},
    {ComponentKind::BarCode, "barCode"},
    {ComponentKind::Chart, "chart"},
}};
constexpr std::array<std::pair<ChartKind, const char*>, 3> kChartKinds{{
    {ChartKind::Pie, "pie"},
    {ChartKind::Bar, "bar"},
    {ChartKind::Line, "line"},
}};
constexpr std::array<std::pair<BandKind, const char*>, 8> kBandKinds{{
    {BandKind::Title, "title"},
    {BandKind::PageHeader, "pageHeader"},
    {BandKind::GroupHeader, "groupHeader"},
    {BandKind::Detail, "detail"},
    {BandKind::Child, "child"},
    {BandKind::GroupFooter, "groupFooter"},
    {BandKind::Summary, "summary"},
    {BandKind::PageFooter, "pageFooter"},
}};
constexpr std::array<std::pair<SystemValueKind, const char*>, 6> kSystemKinds{{
    {SystemValueKind::PageNumber, "pageNumber"},
    {SystemValueKind::PageCount, "pageCount"},
    {SystemValueKind::PageNofM, "pageNofM"},
    {SystemValueKind::Date, "date"},
    {SystemValueKind::Time, "time"},
    {SystemValueKind::DateTime, "dateTime"},
}};
constexpr std::array<std::pair<Align, const char*>, 3> kAligns{{
    {Align::Left, "left"},
    {Align::Center, "center"},
    {Align::Right, "right"},
}};
constexpr std::array<std::pair<Aggregate, const char*>, 2> kAggregates{{
    {Aggregate::Sum, "sum"},
    {Aggregate::Count, "count"},
}};
constexpr std::array<std::pair<ParamType, const char*>, 9> kParamTypes{{
    {ParamType::String, "string"},
    {ParamType::Integer, "integer"},
    {ParamType::Float, "float"},
    {ParamType::Currency, "currency"},
    {ParamType::Boolean, "boolean"},
    {ParamType::Date, "date"},
    {ParamType::Time, "time"},
    {ParamType::DateTime, "dateTime"},
    {ParamType::Memo, "memo"},
}};
constexpr std::array<std::pair<Orientation, const char*>, 2> kOrientations{{
    {Orientation::Portrait, "portrait"},
    {Orientation::Landscape, "landscape"},
}};

// Writes only what differs from the default, to keep stored templates short.
void putText(QJsonObject& o, const char* key, const QString& value) {
  if (!value.isEmpty()) o.insert(QLatin1String(key), value);
}
void putBool(QJsonObject& o, const char* key, bool value) {
  if (value) o.insert(QLatin1String(key), true);
}
QString text(const QJsonObject& o, const char* key) {
  return o.value(QLatin1String(key)).toString();
}
bool flag(const QJsonObject& o, const char* key) {
  return o.value(QLatin1String(key)).toBool();
}
double number(const QJsonObject& o, const char* key, double fallback) {
  return o.value(QLatin1String(key)).toDouble(fallback);
}

QJsonObject componentToJson(const Component& c) {
  QJsonObject o;
  o.insert("kind", enumName(kComponentKinds, c.kind));
  putText(o, "name", c.name);
  o.insert("left", c.left);
  o.insert("top", c.top);
  o.insert("width", c.width);
  o.insert("height", c.height);
  const FontSpec defaults;
  if (c.font.family != defaults.family) o.insert("fontFamily", c.font.family);
  if (c.font.pointSize != defaults.pointSize) o.insert("fontSize", c.font.pointSize);
  putBool(o, "bold", c.font.bold);
  putBool(o, "italic", c.font.italic);
  if (c.align != Align::Left) o.insert("align", enumName(kAligns, c.align));
  if (c.borders) {
    o.insert("borders", c.borders);
    o.insert("borderWidth", c.borderWidth);
  }
  putText(o, "text", c.text);
  putText(o, "pipeline", c.pipeline);
  putText(o, "field", c.field);
  putText(o, "displayFormat", c.displayFormat);
  putText(o, "expression", c.expression);
  putText(o, "visibleIf", c.visibleIf);
  putBool(o, "wordWrap", c.wordWrap);
  putBool(o, "stretch", c.stretch);
  if (!c.imageData.isEmpty()) o.insert("image", QString::fromLatin1(c.imageData.toBase64()));
  if (c.kind == ComponentKind::SystemValue) o.insert("system", enumName(kSystemKinds, c.system));
  if (c.kind == ComponentKind::Total) {
    o.insert("aggregate", enumName(kAggregates, c.aggregate));
    putText(o, "resetGroup", c.resetGroup);
  }
  if (c.kind == ComponentKind::BarCode && c.barRatio != kDefaultBarRatio) o.insert("barRatio", c.barRatio);
  if (c.kind == ComponentKind::Chart) {
    o.insert("chart", enumName(kChartKinds, c.chart));
    putText(o, "categoryField", c.categoryField);
    putText(o, "valueField", c.valueField);
  }
  return o;
}

Component componentFromJson(const QJsonObject& o) {
  Component c;
  c.kind = enumValue(kComponentKinds, o.value("kind"), ComponentKind::Label);
  c.name = text(o, "name");
  c.left = number(o, "left", 0);
  c.top = number(o, "top", 0);
  c.width = number(o, "width", 0);
  c.height = number(o, "height", 0);
  c.font.family = o.value("fontFamily").toString(c.font.family);
  c.font.pointSize = number(o, "fontSize", c.font.pointSize);
  c.font.bold = flag(o, "bold");
  c.font.italic = flag(o, "italic");
  c.align = enumValue(kAligns, o.value("align"), Align::Left);
  c.borders = o.value("borders").toInt(0);
  c.borderWidth = number(o, "borderWidth", c.borderWidth);
  c.text = text(o, "text");
  c.pipeline = text(o, "pipeline");
  c.field = text(o, "field");
  c.displayFormat = text(o, "displayFormat");
  c.expression = text(o, "expression");
  c.visibleIf = text(o, "visibleIf");
  c.wordWrap = flag(o, "wordWrap");
  c.stretch = flag(o, "stretch");
  c.imageData = QByteArray::fromBase64(text(o, "image").toLatin1());
  c.system = enumValue(kSystemKinds, o.value("system"), SystemValueKind::PageNumber);
  c.aggregate = enumValue(kAggregates, o.value("aggregate"), Aggregate::Sum);
  c.resetGroup = text(o, "resetGroup");
  c.barRatio = number(o, "barRatio", kDefaultBarRatio);
  c.chart = enumValue(kChartKinds, o.value("chart"), ChartKind::Bar);
  c.categoryField = text(o, "categoryField");
  c.valueField = text(o, "valueField");
  return c;
}

QJsonObject bandToJson(const Band& b) {
  QJsonObject o;
  o.insert("kind", enumName(kBandKinds, b.kind));
  putText(o, "name", b.name);
  putText(o, "group", b.group);
  o.insert("height", b.height);
  putBool(o, "keepTogether", b.keepTogether);
  putText(o, "visibleIf", b.visibleIf);
  QJsonArray components;
  for (const auto& c : b.components) components.append(componentToJson(c));
  o.insert("components", components);
  return o;
}

Band bandFromJson(const QJsonObject& o) {
  Band b;
  b.kind = enumValue(kBandKinds, o.value("kind"), BandKind::Detail);
  b.name = text(o, "name");
  b.group = text(o, "group");
  b.height = number(o, "height", b.height);
  b.keepTogether = flag(o, "keepTogether");
  b.visibleIf = text(o, "visibleIf");
  for (const auto& c : o.value("components").toArray())
    b.components.push_back(componentFromJson(c.toObject()));
  return b;
}

QJsonObject sectionToJson(const Section& s) {
  QJsonObject o;
  putText(o, "name", s.name);
  putText(o, "pipeline", s.pipeline);
  QJsonArray groups;
  for (const auto& g : s.groups) {
    QJsonObject go;
    go.insert("name", g.name);
    go.insert("keyField", g.keyField);
    putBool(go, "newPage", g.newPage);
    putBool(go, "repeatHeader", g.repeatHeader);
    groups.append(go);
  }
  if (!groups.isEmpty()) o.insert("groups", groups);
  QJsonArray bands;
  for (const auto& b : s.bands) bands.append(bandToJson(b));
  o.insert("bands", bands);
  QJsonArray subs;
  for (const auto& sub : s.subReports) subs.append(sectionToJson(sub));
  if (!subs.isEmpty()) o.insert("subReports", subs);
  return o;
}

Section sectionFromJson(const QJsonObject& o) {
  Section s;
  s.name = text(o, "name");
  s.pipeline = text(o, "pipeline");
  for (const auto& g : o.value("groups").toArray()) {
    const QJsonObject go = g.toObject();
    s.groups.push_back(
        {text(go, "name"), text(go, "keyField"), flag(go, "newPage"), flag(go, "repeatHeader")});
  }
  for (const auto& b : o.value("bands").toArray()) s.bands.push_back(bandFromJson(b.toObject()));
  for (const auto& sub : o.value("subReports").toArray())
    s.subReports.push_back(sectionFromJson(sub.toObject()));
  return s;
}

}  // namespace

double PageSetup::pageWidth() const {
  double w = paperWidth, h = paperHeight;
  if (paper == QLatin1String("A4"))
    w = 210, h = 297;
  else if (paper == QLatin1String("Letter"))
    w = 215.9, h = 279.4;
  else if (paper == QLatin1String("Legal"))
    w = 215.9, h = 355.6;
  return orientation == Orientation::Portrait ? w : h;
}

double PageSetup::pageHeight() const {
  PageSetup turned = *this;
  turned.orientation = orientation == Orientation::Portrait ? Orientation::Landscape : Orientation::Portrait;
  return turned.pageWidth();
}

double PageSetup::columnWidth() const {
  const int n = columns < 1 ? 1 : columns;
  return (printableWidth() - columnGap * (n - 1)) / n;
}

const ParameterDef* ReportTemplate::findParameter(const QString& wanted) const {
  for (const auto& p : parameters)
    if (rtl::SameText(p.name, wanted)) return &p;
  return nullptr;
}

const PipelineDef* ReportTemplate::findPipeline(const QString& wanted) const {
  for (const auto& p : pipelines)
    if (rtl::SameText(p.name, wanted)) return &p;
  return nullptr;
}

QByteArray ReportTemplate::toBytes() const {
  QJsonObject o;
  o.insert("format", "kelpo-report");
  o.insert("version", 1);
  o.insert("name", name);
  QJsonObject pageObject;
  pageObject.insert("paper", page.paper);
  if (page.paper == QLatin1String("Custom")) {
    pageObject.insert("paperWidth", page.paperWidth);
    pageObject.insert("paperHeight", page.paperHeight);
  }
  pageObject.insert("orientation", enumName(kOrientations, page.orientation));
  pageObject.insert("marginLeft", page.marginLeft);
  pageObject.insert("marginTop", page.marginTop);
  pageObject.insert("marginRight", page.marginRight);
  pageObject.insert("marginBottom", page.marginBottom);
  pageObject.insert("columns", page.columns);
  pageObject.insert("columnGap", page.columnGap);
  o.insert("page", pageObject);
  QJsonArray pipes;
  for (const auto& p : pipelines) {
    QJsonObject po;
    po.insert("name", p.name);
    putText(po, "sql", p.sql);
    putText(po, "master", p.master);
    putText(po, "linkFields", p.linkFields);
    pipes.append(po);
  }
  o.insert("pipelines", pipes);
  QJsonArray params;
  for (const auto& p : parameters) {
    QJsonObject po;
    po.insert("name", p.name);
    po.insert("type", enumName(kParamTypes, p.type));
    params.append(po);
  }
  o.insert("parameters", params);
  o.insert("body", sectionToJson(body));
  return QJsonDocument(o).toJson(QJsonDocument::Indented);
}

ReportTemplate ReportTemplate::fromBytes(const QByteArray& bytes) {
  QJsonParseError error;
  const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
  const QJsonObject o = doc.object();
  if (error.error != QJsonParseError::NoError ||
      o.value("format").toString() != QLatin1String("kelpo-report"))
    throw EReportError(QStringLiteral("Modelo de relatório inválido"));
  ReportTemplate t;
  t.name = text(o, "name");
  const QJsonObject po = o.value("page").toObject();
  t.page.paper = po.value("paper").toString(t.page.paper);
  t.page.paperWidth = number(po, "paperWidth", t.page.paperWidth);
  t.page.paperHeight = number(po, "paperHeight", t.page.paperHeight);
  t.page.orientation = enumValue(kOrientations, po.value("orientation"), Orientation::Portrait);
  t.page.marginLeft = number(po, "marginLeft", t.page.marginLeft);
  t.page.marginTop = number(po, "marginTop", t.page.marginTop);
  t.page.marginRight = number(po, "marginRight", t.page.marginRight);
  t.page.marginBottom = number(po, "marginBottom", t.page.marginBottom);
  t.page.columns = po.value("columns").toInt(1);
  t.page.columnGap = number(po, "columnGap", 0);
  for (const auto& p : o.value("pipelines").toArray()) {
    const QJsonObject x = p.toObject();
    t.pipelines.push_back({text(x, "name"), text(x, "sql"), text(x, "master"), text(x, "linkFields")});
  }
  for (const auto& p : o.value("parameters").toArray()) {
    const QJsonObject x = p.toObject();
    t.parameters.push_back({text(x, "name"), enumValue(kParamTypes, x.value("type"), ParamType::String)});
  }
  t.body = sectionFromJson(o.value("body").toObject());
  return t;
}

QString parameterTypeName(ParamType type) {
  return enumName(kParamTypes, type);
}

QString defaultPipelineName(int index) {
  return QStringLiteral("DBPipeline%1").arg(index);
}

}  // namespace kelpo::report

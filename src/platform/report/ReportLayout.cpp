#include "platform/report/ReportLayout.h"

#include "platform/report/DataPipeline.h"
#include "platform/report/Expression.h"
#include "platform/report/ReportError.h"
#include "platform/rtl/DateFormat.h"
#include "platform/rtl/FloatFormat.h"
#include "platform/rtl/StrUtils.h"

#include <QFont>
#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

namespace kelpo::report {

using rtl::Variant;

namespace {

constexpr double kEpsilon = 0.001;
constexpr double kMeasureDpi = 600;

bool sameKey(const Variant& a, const Variant& b) {
  if (a.isNull() || b.isNull()) return a.isNull() && b.isNull();
  const auto numeric = [](const Variant& v) {
    const auto t = v.type();
    return t == Variant::Type::Integer || t == Variant::Type::Float || t == Variant::Type::Currency ||
           t == Variant::Type::DateTime;
  };
  if (numeric(a) && numeric(b)) return a.toDouble() == b.toDouble();
  return a.toString() == b.toString();
}

bool stretches(const Component& c) {
  return c.kind == ComponentKind::Memo && c.stretch;
}

}  // namespace

ReportLayout::ReportLayout(const ReportTemplate& reportTemplate, std::vector<DataPipeline*> pipelines,
                           ParameterLookup parameters)
    : template_(reportTemplate),
      pipelines_(std::move(pipelines)),
      parameters_(std::move(parameters)),
      measureDevice_(1, 1, QImage::Format_RGB32) {
  const int dotsPerMeter = int(std::lround(kMeasureDpi / 0.0254));
  measureDevice_.setDotsPerMeterX(dotsPerMeter);
  measureDevice_.setDotsPerMeterY(dotsPerMeter);
}

ReportLayout::~ReportLayout() = default;

RenderedDocument ReportLayout::run() {
  doc_ = {};
  doc_.title = template_.name;
  doc_.pageWidth = template_.page.pageWidth();
  doc_.pageHeight = template_.page.pageHeight();
  now_ = rtl::Now();
  for (const auto& band : template_.body.bands) {
    if (band.kind == BandKind::PageHeader && !pageHeader_) pageHeader_ = &band;
    if (band.kind == BandKind::PageFooter && !pageFooter_) pageFooter_ = &band;
  }
  const QString masterName =
      template_.body.pipeline.isEmpty() ? defaultPipelineName(1) : template_.body.pipeline;
  master_ = pipelineNamed(masterName);
  collectTotals(template_.body, masterName);
  runSection(template_.body, *master_, true);
  if (!pageOpen_) startPage();
  finishPage();

  // Second pass: the page count is known now.
  const int count = doc_.pageCount();
  for (const auto& p : pending_) {
    QString& text = doc_.pages[size_t(p.page)].items[p.item].text;
    switch (p.kind) {
      case SystemValueKind::PageNumber:
        text = QString::number(p.page + 1);
        break;
      case SystemValueKind::PageCount:
        text = QString::number(count);
        break;
      default:
        text = QStringLiteral("Página %1 de %2").arg(p.page + 1).arg(count);
        break;
    }
  }
  return std::move(doc_);
}

DataPipeline* ReportLayout::pipelineNamed(const QString& name) const {
  for (auto* p : pipelines_)
    if (rtl::SameText(p->name(), name)) return p;
  throw EReportError(QStringLiteral("Pipeline \"%1\" sem dados").arg(name));
}

void ReportLayout::collectTotals(const Section& section, const QString& pipeline) {
  for (const auto& band : section.bands)
    for (const auto& c : band.components)
      if (c.kind == ComponentKind::Total) {
        totals_[&c].pipeline = c.pipeline.isEmpty() ? pipeline : c.pipeline;
        totalGroups_[&c] = c.resetGroup;
      }
  for (const auto& sub : section.subReports) collectTotals(sub, sub.pipeline);
}

void ReportLayout::accumulate(DataPipeline& pipeline) {
  for (auto& [c, total] : totals_) {
    if (!rtl::SameText(total.pipeline, pipeline.name())) continue;
    if (c->aggregate == Aggregate::Count) {
      ++total.count;
      continue;
    }
    const Variant v = pipeline.value(c->field);
    if (v.isNull()) continue;
    ++total.count;
    total.number += v.toDouble();
    if (v.type() == Variant::Type::Float)
      total.isFloat = true;
    else
      total.money = total.money + v.toCurrency();
  }
}

void ReportLayout::resetTotals(const QString& group) {
  for (auto& [c, total] : totals_)
    if (!group.isEmpty() && rtl::SameText(totalGroups_[c], group)) total = Total{total.pipeline};
}

void ReportLayout::runSection(const Section& section, DataPipeline& pipeline, bool top) {
  pipeline.first();
  if (!top && pipeline.eof()) return;
  printBands(section, BandKind::Title, &pipeline);
  const size_t groupCount = section.groups.size();
  size_t startLevel = 0;
  bool firstRow = true;
  while (!pipeline.eof()) {
    for (size_t g = startLevel; g < groupCount; ++g) {
      const Group& group = section.groups[g];
      if (group.newPage && !firstRow && pageOpen_) {
        finishPage();
        startPage();
      }
      resetTotals(group.name);
      printBands(section, BandKind::GroupHeader, &pipeline, group.name);
      openGroups_.push_back({&section, &group, &pipeline});
    }
    accumulate(pipeline);
    printBands(section, BandKind::Detail, &pipeline);
    for (const auto& sub : section.subReports) runSection(sub, *pipelineNamed(sub.pipeline), false);

    // Groups whose key changes at the next row (all of them at the end) close here.
    size_t endLevel = 0;
    if (pipeline.hasNext()) {
      endLevel = groupCount;
      for (size_t g = 0; g < groupCount; ++g) {
        const QString& key = section.groups[g].keyField;
        if (!sameKey(pipeline.value(key), pipeline.peek(key))) {
          endLevel = g;
          break;
        }
      }
    }
    for (size_t g = groupCount; g-- > endLevel;) {
      openGroups_.pop_back();
      printBands(section, BandKind::GroupFooter, &pipeline, section.groups[g].name);
    }
    startLevel = endLevel;
    firstRow = false;
    pipeline.next();
  }
  printBands(section, BandKind::Summary, &pipeline);
}

void ReportLayout::printBands(const Section& section, BandKind kind, DataPipeline* pipeline,
                              const QString& group) {
  const bool inColumns = kind != BandKind::Title && kind != BandKind::Summary;
  bool printing = false;
  for (const auto& band : section.bands) {
    if (band.kind == BandKind::Child) {
      if (printing) printBand(band, pipeline, inColumns);
      continue;
    }
    printing = band.kind == kind && (group.isEmpty() || rtl::SameText(band.group, group));
    if (printing) printBand(band, pipeline, inColumns);
  }
}

void ReportLayout::startPage() {
  doc_.pages.emplace_back();
  pageOpen_ = true;
  column_ = 0;
  y_ = template_.page.marginTop;
  columnTop_ = columnMaxY_ = y_;
  if (pageHeader_) printBand(*pageHeader_, master_, false);
  columnTop_ = columnMaxY_ = y_;
  if (repeating_) return;
  repeating_ = true;
  for (const auto& open : std::vector<OpenGroup>(openGroups_))
    if (open.group->repeatHeader)
      printBands(*open.section, BandKind::GroupHeader, open.pipeline, open.group->name);
  repeating_ = false;
}

void ReportLayout::finishPage() {
  if (!pageOpen_) return;
  printPageFooter();
  pageOpen_ = false;
}

void ReportLayout::printPageFooter() {
  if (!pageFooter_) return;
  y_ = template_.page.pageHeight() - template_.page.marginBottom - pageFooter_->height;
  column_ = 0;
  const Band* footer = pageFooter_;
  pageFooter_ = nullptr;  // the footer itself may use the whole page bottom
  printBand(*footer, master_, false);
  pageFooter_ = footer;
}

void ReportLayout::printBand(const Band& band, DataPipeline* context, bool inColumns) {
  if (!visible(band.visibleIf, context)) return;
  if (!pageOpen_) startPage();
  const PageSetup& page = template_.page;
  const bool columns = page.columns > 1;
  if (columns && !inColumns && band.kind != BandKind::PageHeader && band.kind != BandKind::PageFooter) {
    y_ = std::max(y_, columnMaxY_);
    column_ = 0;
  }

  struct Content {
    const Component* c;
    QString text;
    QStringList lines;
    double lineHeight = 0;
  };
  std::vector<Content> contents;
  double height = band.height;
  bool canSplit = false;
  for (const auto& c : band.components) {
    if (!visible(c.visibleIf, context)) continue;
    Content piece{&c, componentText(c, context)};
    if (c.kind == ComponentKind::Memo || c.wordWrap) {
      piece.lines = wrap(piece.text, c.font, c.width);
      piece.lineHeight = lineHeight(c.font);
      if (stretches(c)) {
        height = std::max(height, c.top + piece.lines.size() * piece.lineHeight);
        canSplit = canSplit || !piece.lines.isEmpty();
      }
    }
    contents.push_back(std::move(piece));
  }
  canSplit = canSplit && !band.keepTogether && band.kind != BandKind::PageHeader &&
             band.kind != BandKind::PageFooter;

  const auto bottom = [&] {
    return page.pageHeight() - page.marginBottom - (pageFooter_ ? pageFooter_->height : 0);
  };
  const auto advance = [&] {
    if (inColumns && columns && column_ + 1 < page.columns) {
      ++column_;
      y_ = columnTop_;
      return;
    }
    finishPage();
    startPage();
  };
  const bool wholeFits = y_ + height <= bottom() + kEpsilon;
  const bool atTop = std::abs(y_ - columnTop_) < kEpsilon;
  if (!wholeFits && !atTop && !canSplit) advance();
  if (!wholeFits && !atTop && canSplit && y_ + height > bottom() + kEpsilon) {
    // Not even the first line of a memo fits here: start the band afresh.
    double firstLine = height;
    for (const auto& p : contents)
      if (stretches(*p.c) && !p.lines.isEmpty()) firstLine = std::min(firstLine, p.c->top + p.lineHeight);
    if (y_ + firstLine > bottom() + kEpsilon) advance();
  }

  double offset = 0;  // how much of the band earlier pages took
  for (bool first = true;; first = false) {
    const double x0 =
        page.marginLeft + (inColumns && columns ? column_ * (page.columnWidth() + page.columnGap) : 0);
    const double available = bottom() - y_;
    const double cut = offset + available;
    const bool last = height - offset <= available + kEpsilon || !canSplit;
    const bool freshPage = std::abs(y_ - columnTop_) < kEpsilon;
    double nextOffset = cut;
    auto& items = doc_.pages.back().items;
    const auto place = [&](PageItem item) { items.push_back(std::move(item)); };
    for (const auto& p : contents) {
      const Component& c = *p.c;
      const QRectF rect(x0 + c.left, y_ + c.top - offset, c.width, c.height);
      if (stretches(c)) {
        int printed = 0;
        for (int k = 0; k < p.lines.size(); ++k) {
          const double top = c.top + k * p.lineHeight;
          if (top + kEpsilon < offset) continue;
          // A fresh page takes at least one line, however tall, if the line starts on it; a memo
          // whose top lies below this page's bottom starts on the next.
          const bool forced = freshPage && printed == 0 && top + kEpsilon < cut;
          if (!last && top + p.lineHeight > cut + kEpsilon && !forced) {
            nextOffset = std::min(nextOffset, top);
            break;
          }
          PageItem line;
          line.rect = QRectF(x0 + c.left, y_ + top - offset, c.width, p.lineHeight);
          line.text = p.lines[k];
          line.font = c.font;
          line.align = c.align;
          place(std::move(line));
          ++printed;
        }
        if (c.borders && printed) {
          PageItem box;
          box.kind = PageItem::Rectangle;
          const double top = std::max(c.top, offset);
          box.rect = QRectF(x0 + c.left, y_ + top - offset, c.width, printed * p.lineHeight);
          box.borders = c.borders;
          box.lineWidth = c.borderWidth;
          place(std::move(box));
        }
        continue;
      }
      if (!first) continue;
      PageItem item;
      item.rect = rect;
      item.font = c.font;
      item.align = c.align;
      item.lineWidth = c.borderWidth;
      switch (c.kind) {
        case ComponentKind::Line:
          item.kind = PageItem::Line;
          place(std::move(item));
          continue;
        case ComponentKind::Rectangle:
          item.kind = PageItem::Rectangle;
          item.borders = c.borders ? c.borders : BorderAll;
          place(std::move(item));
          continue;
        case ComponentKind::BarCode:
          if (p.text.isEmpty()) continue;  // a null value prints no bars
          if (c.barRatio <= 1)
            throw EReportError(QStringLiteral("Código de barras \"%1\": a razão entre barras largas e "
                                              "estreitas deve ser maior que 1")
                                   .arg(c.name));
          item.kind = PageItem::BarCode;
          item.text = interleaved2of5Digits(p.text);
          item.data = QByteArray::number(c.barRatio);
          place(std::move(item));
          continue;
        case ComponentKind::Chart:
          item.kind = PageItem::Chart;
          item.data = chartOf(c, context).toBytes();
          place(std::move(item));
          continue;
        case ComponentKind::Image:
          item.kind = PageItem::Image;
          item.image =
              c.field.isEmpty()
                  ? c.imageData
                  : (c.pipeline.isEmpty() ? context : pipelineNamed(c.pipeline))->value(c.field).toBlob();
          if (!item.image.isEmpty()) place(std::move(item));
          continue;
        default:
          break;
      }
      if (c.borders) {
        PageItem box = item;
        box.kind = PageItem::Rectangle;
        box.borders = c.borders;
        place(std::move(box));
      }
      if (!p.lines.isEmpty()) {
        // A fixed-size box that wraps shows the lines that fit in it.
        for (int k = 0; k < p.lines.size() && (k + 1) * p.lineHeight <= c.height + kEpsilon; ++k) {
          PageItem line = item;
          line.rect = QRectF(rect.left(), rect.top() + k * p.lineHeight, c.width, p.lineHeight);
          line.text = p.lines[k];
          place(std::move(line));
        }
        continue;
      }
      item.text = p.text;
      if (c.kind == ComponentKind::SystemValue &&
          (c.system == SystemValueKind::PageNumber || c.system == SystemValueKind::PageCount ||
           c.system == SystemValueKind::PageNofM))
        pending_.push_back({doc_.pageCount() - 1, items.size(), c.system});
      place(std::move(item));
    }
    if (last) {
      y_ += height - offset;
      break;
    }
    // Never go back; a fresh page always moves on.
    nextOffset = std::max(nextOffset, freshPage ? offset + 10 * kEpsilon : offset);
    offset = nextOffset;
    advance();
  }
  columnMaxY_ = std::max(columnMaxY_, y_);
  if (!inColumns) columnTop_ = std::max(columnTop_, y_);
}

const Expression& ReportLayout::expression(const QString& text) {
  auto it = expressions_.constFind(text);
  if (it != expressions_.constEnd()) return **it;
  auto parsed = std::make_shared<Expression>(text);
  expressions_.insert(text, parsed);
  return *parsed;
}

Variant ReportLayout::resolve(const QString& name, DataPipeline* context) const {
  const int dot = name.indexOf(u'.');
  if (dot > 0) {
    for (auto* p : pipelines_)
      if (rtl::SameText(p->name(), name.left(dot))) return p->value(name.mid(dot + 1));
  }
  if (context && context->hasField(name)) return context->value(name);
  if (const Variant* v = parameters_(name)) return *v;
  throw EReportError(QStringLiteral("Nome \"%1\" desconhecido no relatório").arg(name));
}

bool ReportLayout::visible(const QString& rule, DataPipeline* context) {
  if (rule.trimmed().isEmpty()) return true;
  return isTrue(expression(rule).evaluate([&](const QString& n) { return resolve(n, context); }));
}

QString ReportLayout::formatValue(const Variant& value, const QString& format) const {
  switch (value.type()) {
    case Variant::Type::Null:
    case Variant::Type::Blob:
      return {};
    case Variant::Type::DateTime: {
      const rtl::TDateTime d = value.toDateTime();
      if (rtl::IsNoDate(d)) return {};  // day 0 is "not set"
      return format.isEmpty() ? value.toString() : rtl::FormatDateTime(format, d);
    }
    case Variant::Type::Integer:
    case Variant::Type::Float:
      return format.isEmpty() ? value.toString() : rtl::FormatFloat(format, value.toDouble());
    case Variant::Type::Currency:
      return format.isEmpty() ? value.toString() : rtl::FormatCurr(format, value.toCurrency());
    default:
      return value.toString();
  }
}

ChartData ReportLayout::chartOf(const Component& c, DataPipeline* context) {
  DataPipeline* source = c.pipeline.isEmpty() ? context : pipelineNamed(c.pipeline);
  if (!source) throw EReportError(QStringLiteral("Gráfico \"%1\" sem pipeline").arg(c.name));
  ChartData chart;
  chart.kind = c.chart;
  chart.title = c.text;
  for (const auto& row : source->rowsInScope({c.categoryField, c.valueField}))
    if (!row[1].isNull()) chart.points.push_back({formatValue(row[0], c.displayFormat), row[1].toDouble()});
  return chart;
}

QString ReportLayout::componentText(const Component& c, DataPipeline* context) {
  DataPipeline* source = c.pipeline.isEmpty() ? context : pipelineNamed(c.pipeline);
  switch (c.kind) {
    case ComponentKind::Label:
      return c.text;
    case ComponentKind::Memo:
      if (c.field.isEmpty()) return c.text;
      [[fallthrough]];
    case ComponentKind::DataField:
      if (!source) throw EReportError(QStringLiteral("Campo \"%1\" sem pipeline").arg(c.field));
      return formatValue(source->value(c.field), c.displayFormat);
    case ComponentKind::BarCode:
      if (!c.expression.isEmpty())
        return expression(c.expression)
            .evaluate([&](const QString& n) { return resolve(n, context); })
            .toString();
      if (c.field.isEmpty()) return c.text;
      if (!source) throw EReportError(QStringLiteral("Campo \"%1\" sem pipeline").arg(c.field));
      return source->value(c.field).toString();
    case ComponentKind::Expression:
      return formatValue(
          expression(c.expression).evaluate([&](const QString& n) { return resolve(n, context); }),
          c.displayFormat);
    case ComponentKind::SystemValue:
      switch (c.system) {
        case SystemValueKind::Date:
          return c.displayFormat.isEmpty() ? rtl::DateToStr(now_)
                                           : rtl::FormatDateTime(c.displayFormat, now_);
        case SystemValueKind::Time:
          return c.displayFormat.isEmpty() ? rtl::TimeToStr(now_)
                                           : rtl::FormatDateTime(c.displayFormat, now_);
        case SystemValueKind::DateTime:
          return c.displayFormat.isEmpty() ? rtl::DateTimeToStr(now_)
                                           : rtl::FormatDateTime(c.displayFormat, now_);
        default:
          return {};  // filled once the page count is known
      }
    case ComponentKind::Total: {
      const Total& t = totals_[&c];
      if (c.aggregate == Aggregate::Count) return formatValue(Variant(t.count), c.displayFormat);
      return formatValue(t.isFloat ? Variant(t.number) : Variant(t.money), c.displayFormat);
    }
    default:
      return {};
  }
}

const QFontMetricsF& ReportLayout::metrics(const FontSpec& spec) {
  const QString key =
      QStringLiteral("%1|%2|%3|%4").arg(spec.family).arg(spec.pointSize).arg(spec.bold).arg(spec.italic);
  auto it = metrics_.find(key);
  if (it != metrics_.end()) return *it->second;
  QFont font(spec.family);
  font.setPointSizeF(spec.pointSize);
  font.setBold(spec.bold);
  font.setItalic(spec.italic);
  auto fm = std::make_unique<QFontMetricsF>(font, &measureDevice_);
  return *metrics_.emplace(key, std::move(fm)).first->second;
}

double ReportLayout::lineHeight(const FontSpec& font) {
  return metrics(font).lineSpacing() / kMeasureDpi * 25.4;
}

namespace {

// Breaks a word wider than the box into pieces that fit, appending all but the last to lines and
// returning the last. The pieces grow by per-character advances, so a word of any length breaks
// in linear time; each piece is then measured whole, which accounts for kerning.
QString breakWord(const QString& word, const QFontMetricsF& fm, double limit, QStringList& lines) {
  const auto charLength = [&](int i) { return i + 1 < word.size() && word.at(i).isHighSurrogate() ? 2 : 1; };
  int start = 0;
  for (;;) {
    int end = start;
    double width = 0;
    while (end < word.size()) {
      const int n = charLength(end);
      const double advance = fm.horizontalAdvance(word.mid(end, n));
      if (end > start && width + advance > limit) break;
      width += advance;
      end += n;
    }
    while (end - start > charLength(start) && fm.horizontalAdvance(word.mid(start, end - start)) > limit)
      end -= word.at(end - 1).isLowSurrogate() && end - 2 >= start ? 2 : 1;
    if (end >= word.size()) return word.mid(start);
    lines << word.mid(start, end - start);
    start = end;
  }
}

}  // namespace

QStringList ReportLayout::wrap(const QString& text, const FontSpec& font, double width) {
  const QFontMetricsF& fm = metrics(font);
  const double limit = width / 25.4 * kMeasureDpi;
  QStringList lines;
  QString normalised = text;
  normalised.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(u'\r', u'\n');
  if (normalised.isEmpty()) return lines;
  for (const QString& paragraph : normalised.split(u'\n')) {
    QString line;
    for (const QString& word : paragraph.split(u' ', Qt::SkipEmptyParts)) {
      const QString candidate = line.isEmpty() ? word : line + u' ' + word;
      if (fm.horizontalAdvance(candidate) <= limit) {
        line = candidate;
        continue;
      }
      if (!line.isEmpty()) lines << line;
      line = fm.horizontalAdvance(word) <= limit ? word : breakWord(word, fm, limit, lines);
    }
    lines << line;
  }
  return lines;
}

}  // namespace kelpo::report

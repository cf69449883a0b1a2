#include "platform/db/ParamBinding.h"

#include "platform/db/DatabaseError.h"
#include "platform/db/PgTypes.h"

namespace kelpo::db {

using rtl::Variant;

namespace {

void refuseNul(const QByteArray& text) {
  if (text.contains('\0'))
    throw EDatabaseError(QStringLiteral("Text parameters cannot hold the NUL character"),
                         EDatabaseError::Kind::Usage);
}

// Empty text is NULL.
void bindValue(BoundParams& out, size_t i, const Variant& v, bool typed) {
  using T = Variant::Type;
  QByteArray& text = out.storage[i];
  switch (v.type()) {
    case T::Null:
      if (typed) out.types[i] = pg::kText;
      return;
    case T::String:
      text = v.toString().toUtf8();
      refuseNul(text);
      if (typed) out.types[i] = pg::kText;
      if (text.isEmpty()) return;
      break;
    case T::Boolean:
      text = v.toBool() ? "t" : "f";
      out.types[i] = pg::kBool;
      break;
    case T::Integer: {
      // int4 when it fits: the server widens int4 to bigint and numeric on
      // its own, but never narrows bigint for functions taking int
      // (lpad, repeat, make_date, ...).
      const int64_t value = v.toInt64();
      pg::appendInt64(text, value);
      out.types[i] = value == int64_t(int32_t(value)) ? pg::kInt4 : pg::kInt8;
      break;
    }
    case T::Float:
      pg::appendDouble(text, v.toDouble());
      out.types[i] = pg::kNumeric;
      break;
    case T::Currency:
      pg::appendCurrency(text, v.toCurrency());
      out.types[i] = pg::kNumeric;
      break;
    case T::DateTime:
      pg::appendTimestamp(text, v.toDateTime());
      out.types[i] = pg::kTimestamp;
      break;
    case T::Blob:
      text = v.toBlob();
      out.types[i] = pg::kBytea;
      out.formats[i] = 1;
      out.values[i] = text.constData();  // may hold zero bytes: the length says where it ends
      out.lengths[i] = int(text.size());
      return;
  }
  out.values[i] = text.constData();
  out.lengths[i] = int(text.size());
}

}  // namespace

BoundParams bindParams(const QStringList& markers, const Params& params, const std::vector<bool>& typed) {
  BoundParams out;
  const size_t n = size_t(markers.size());
  out.storage.resize(n);
  out.values.assign(n, nullptr);
  out.lengths.assign(n, 0);
  out.formats.assign(n, 0);
  out.types.assign(n, 0);

  int nextUnnamed = 0;
  auto takeUnnamed = [&]() -> int {
    while (nextUnnamed < params.size() && !params.nameAt(nextUnnamed).isEmpty()) ++nextUnnamed;
    return nextUnnamed < params.size() ? nextUnnamed++ : -1;
  };
  for (size_t i = 0; i < n; ++i) {
    int index = params.indexOf(markers[qsizetype(i)]);
    if (index < 0) index = takeUnnamed();
    if (index < 0) {
      throw EDatabaseError(QStringLiteral("No value for parameter :%1").arg(markers[qsizetype(i)]),
                           EDatabaseError::Kind::Usage);
    }
    if (!params.isArrayAt(index)) {
      bindValue(out, i, params.valueAt(index), i < typed.size() && typed[i]);
      continue;
    }
    out.storage[i] = pg::arrayLiteral(params.arrayAt(index));
    refuseNul(out.storage[i]);
    out.values[i] = out.storage[i].constData();
    out.lengths[i] = int(out.storage[i].size());
  }
  return out;
}

}  // namespace kelpo::db

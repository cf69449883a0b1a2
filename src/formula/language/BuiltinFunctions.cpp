// The general functions and clock variables every formula context offers.
#include "core/base/Contexto.h"
#include "core/util/Util.h"
#include "core/util/UtilDatas.h"
#include "formula/language/AnalysisError.h"
#include "formula/language/Evaluate.h"
#include "formula/language/FormulaHost.h"
#include "platform/rtl/DateFormat.h"
#include "platform/rtl/FloatFormat.h"
#include "platform/rtl/Rounding.h"
#include "platform/rtl/StrConvert.h"

#include <algorithm>
#include <cmath>

namespace kelpo::formula {

using rtl::Currency;
using rtl::TDateTime;
using rtl::Variant;

namespace {

TDateTime dateOf(const Variant& v) {
  return v.toDateTime();
}

// Whole days between two moments, a few microseconds of slack against the
// binary fractions of times of day.
double spanBetween(TDateTime a, TDateTime b) {
  return std::abs(double(rtl::ToMilliseconds(a) - rtl::ToMilliseconds(b))) / double(rtl::kMsPerDay);
}

// The date moved by whole months, the day cut to the target month; the
// target month must lie within the dates' range.
TDateTime addMonths(TDateTime date, int64_t count) {
  int y, m, d;
  rtl::DecodeDate(date, y, m, d);
  const int64_t target = int64_t(y) * 12 + (m - 1) + (count > -240000 && count < 240000 ? count : 240000);
  if (target < 12 || target > 9999 * 12 + 11)
    throw rtl::EConvertError(QStringLiteral("Data fora do intervalo válido"));
  return rtl::IncMonth(date, int(count));
}

QString semEspaco(const QString& text) {
  qsizetype first = 0;
  qsizetype last = text.size() - 1;
  while (first <= last && text.at(first).unicode() <= ' ') ++first;
  while (last >= first && text.at(last).unicode() <= ' ') --last;
  return text.mid(first, last - first + 1);
}

Variant extreme(const TFunctionArgs& args, int wanted) {
  Variant best = args.empty() ? Variant() : args.front();
  for (size_t i = 1; i < args.size(); ++i)
    if (compareValues(args[i], best) == wanted) best = args[i];
  return best;
}

constexpr const char* kMonthNames[] = {"Janeiro", "Fevereiro", "Marco",    "Abril",   "Maio",     "Junho",
                                       "Julho",   "Agosto",    "Setembro", "Outubro", "Novembro", "Dezembro"};

}  // namespace

void TEvaluate::registerBuiltins() {
  const TDateTime serverTime = rtl::TimeOf(serverDateTime());
  addVariable(QStringLiteral("dataatual"), ftDateTime, Variant::fromDateTime(rtl::Date()));
  addVariable(QStringLiteral("horaatual"), ftDateTime, Variant::fromDateTime(serverTime));
  addVariable(QStringLiteral("horaatualtexto"), ftString, Variant(rtl::TimeToStr(serverTime)));

  constexpr TFormulaType I = ftInteger, F = ftFloat, V = ftCurrency, D = ftDateTime, B = ftBoolean,
                         T = ftString;
  auto fn = [this](const char* name, TFormulaType ret, std::vector<TFormulaType> types, int count,
                   TFunctionCall call) -> TFunction& {
    return addFunction(QString::fromLatin1(name), ret, std::move(call), std::move(types), count);
  };
  auto a = [this](const TFunctionArgs& args, size_t i, const char* name) -> const Variant& {
    if (i < args.size()) return args[i];  // the name is only built for the error
    return arg(args, i, QString::fromLatin1(name));
  };

  fn("maximo", V, {V}, -1, [](const TFunctionArgs& x) { return extreme(x, 1); });
  fn("minimo", V, {V}, -1, [](const TFunctionArgs& x) { return extreme(x, -1); });
  fn("media", V, {V}, -1, [a](const TFunctionArgs& x) {
    Variant sum = a(x, 0, "media");
    for (size_t i = 1; i < x.size(); ++i) sum = arithmetic('+', sum, x[i]);
    const Currency mean = toMoney(sum) / Currency::fromInt64(int64_t(x.size()));
    return Variant(mean.rounded(2, Currency::Rounding::HalfAwayFromZero));
  });
  fn("modulo", V, {V, V}, 2, [a](const TFunctionArgs& x) {
    const int64_t divisor = toInteger(a(x, 1, "modulo"));
    const int64_t dividend = toInteger(a(x, 0, "modulo"));
    if (divisor == 0) throw rtl::EMathError(QStringLiteral("Divisão por zero"));
    return Variant(divisor == -1 ? int64_t(0) : dividend % divisor);
  });
  fn("inteiro", V, {V}, 1, [a](const TFunctionArgs& x) {
    const Variant& v = a(x, 0, "inteiro");
    if (v.type() == Variant::Type::Currency) return Variant(v.toCurrency().truncatedToInt());
    if (v.type() == Variant::Type::Integer || v.type() == Variant::Type::Boolean)
      return Variant(toInteger(v));
    return Variant(rtl::Trunc(toFloat(v)));
  }).direct = [](const TNumber* x, size_t count, TNumber& out) {
    if (count != 1) return false;
    if (x[0].type == Variant::Type::Currency)
      out = TNumber::integer(Currency::fromRaw(x[0].i).truncatedToInt());
    else if (x[0].type == Variant::Type::Integer)
      out = x[0];
    else if (x[0].type == Variant::Type::Boolean)
      out = TNumber::integer(x[0].b ? -1 : 0);
    else
      return false;
    return true;
  };
  fn("arredondar", V, {V}, 1, [a](const TFunctionArgs& x) {
    return Variant(toMoney(a(x, 0, "arredondar")).rounded(2, Currency::Rounding::HalfAwayFromZero));
  }).direct = [](const TNumber* x, size_t count, TNumber& out) {
    if (count != 1) return false;
    out = TNumber::money(toMoney(x[0]).rounded(2, Currency::Rounding::HalfAwayFromZero));
    return true;
  };
  fn("ultimoDiaMes", D, {I, I}, -1, [](const TFunctionArgs& x) {
    const QString wrong = QStringLiteral("Parâmetros errados passado para a função \"ultimoDiaMes\"");
    if (x.size() != 2) throw ESemanticError(wrong);
    try {
      const int64_t month = toInteger(x[0]);
      const int64_t year = toInteger(x[1]);
      if (month < 1 || month > 12 || year < 1 || year > 9999) throw ESemanticError(wrong);
      return Variant::fromDateTime(core::UltimoDiaDoMes(rtl::EncodeDate(int(year), int(month), 1)));
    } catch (const rtl::Exception&) {
      throw ESemanticError(wrong);
    }
  });
  auto datePart = [&fn, a](const char* name, int part) {
    fn(name, I, {D}, 1, [a, name, part](const TFunctionArgs& x) {
      int y, m, d;
      rtl::DecodeDate(dateOf(a(x, 0, name)), y, m, d);
      return Variant(part == 0 ? d : (part == 1 ? m : y));
    });
  };
  datePart("dia", 0);
  datePart("mes", 1);
  datePart("ano", 2);
  fn("diasemana", I, {D}, 1, [a](const TFunctionArgs& x) {
    // Day 0 (30/12/1899) was a Saturday; 1 is Monday, 7 Sunday.
    const int64_t day = int64_t(std::floor(dateOf(a(x, 0, "diasemana")).dayNumber()));
    return Variant(int(((day + 5) % 7 + 7) % 7) + 1);
  });
  fn("somadia", D, {D, I}, 2, [a](const TFunctionArgs& x) {
    const TDateTime date = dateOf(a(x, 0, "somadia"));
    return Variant::fromDateTime(checkedDateTime(date.dayNumber() + double(toInteger(a(x, 1, "somadia")))));
  });
  fn("somames", D, {D, I}, 2, [a](const TFunctionArgs& x) {
    const TDateTime date = dateOf(a(x, 0, "somames"));
    return Variant::fromDateTime(addMonths(date, toInteger(a(x, 1, "somames"))));
  });
  fn("somaano", D, {D, I}, 2, [a](const TFunctionArgs& x) {
    const TDateTime date = dateOf(a(x, 0, "somaano"));
    return Variant::fromDateTime(
        addMonths(date, 12 * std::clamp<int64_t>(toInteger(a(x, 1, "somaano")), -20000, 20000)));
  });
  fn("dataVazia", B, {D}, 1, [a](const TFunctionArgs& x) {
    const Variant& v = a(x, 0, "dataVazia");
    if (v.isNull()) return Variant(true);
    if (v.type() == Variant::Type::String) return Variant(v.toString().isEmpty());
    return Variant(isZero(v));
  });
  fn("formatardata", T, {D, T}, 2, [](const TFunctionArgs& x) {
    if (x.size() != 2)
      throw ESemanticError(
          QStringLiteral("Número de parâmetros inválido passado para função \"formatarData\""));
    return Variant(rtl::FormatDateTime(x[1].toString(), dateOf(x[0])));
  });
  fn("idade", I, {D}, 1,
     [a](const TFunctionArgs& x) { return Variant(core::Idade(dateOf(a(x, 0, "idade")))); });
  fn("idadedatabase", I, {D, D}, 2, [a](const TFunctionArgs& x) {
    return Variant(core::Idade(dateOf(a(x, 1, "idadedatabase")), dateOf(a(x, 0, "idadedatabase"))));
  });
  fn("dataParaTexto", T, {D}, 1,
     [a](const TFunctionArgs& x) { return Variant(rtl::DateToStr(dateOf(a(x, 0, "dataParaTexto")))); });
  fn("dataHoraParaTexto", T, {D, T}, 2, [a](const TFunctionArgs& x) {
    const TDateTime date = dateOf(a(x, 0, "dataHoraParaTexto"));
    if (x.size() == 1) return Variant(rtl::DateToStr(date));
    return Variant(rtl::FormatDateTime(x[1].toString(), date));
  });
  fn("textoParaData", D, {T}, 1, [a](const TFunctionArgs& x) {
    return Variant::fromDateTime(rtl::StrToDate(a(x, 0, "textoParaData").toString()));
  });
  fn("textoParaHora", D, {T}, 1, [a](const TFunctionArgs& x) {
    return Variant::fromDateTime(rtl::StrToTime(a(x, 0, "textoParaHora").toString()));
  });
  fn("retiraSimbolos", T, {T}, 1, [a](const TFunctionArgs& x) {
    return Variant(core::RetiraSimbolos(a(x, 0, "retiraSimbolos").toString()));
  });
  fn("numeroParaTexto", T, {F}, 1,
     [a](const TFunctionArgs& x) { return Variant(rtl::FloatToStr(toFloat(a(x, 0, "numeroParaTexto")))); });
  fn("textoParanumero", F, {T}, 1, [a](const TFunctionArgs& x) {
    double value = 0;
    if (!rtl::TryStrToFloat(a(x, 0, "textoParanumero").toString().trimmed(), value)) value = 0;
    return Variant(value);
  });
  fn("nomeMes", T, {F}, 1, [a](const TFunctionArgs& x) {
    const int64_t month = toInteger(a(x, 0, "nomeMes"));
    if (month < 1 || month > 12) return Variant(QString());
    return Variant(QString::fromLatin1(kMonthNames[month - 1]));
  });
  fn("subTexto", T, {T, I, I}, -1, [](const TFunctionArgs& x) {
    if (x.size() != 2 && x.size() != 3)
      throw ESemanticError(QStringLiteral("Número de parâmetros inválido passado para função \"subString\""));
    const QString text = x[0].toString();
    const int64_t start = std::max<int64_t>(toInteger(x[1]), 1);
    if (start > text.size()) return Variant(QString());
    const int64_t count = x.size() == 3 ? toInteger(x[2]) : int64_t(text.size());
    if (count <= 0) return Variant(QString());
    return Variant(text.mid(qsizetype(start - 1), qsizetype(std::min<int64_t>(count, text.size()))));
  });
  fn("tamanho", I, {T}, 1,
     [a](const TFunctionArgs& x) { return Variant(int64_t(a(x, 0, "tamanho").toString().size())); });
  fn("contido", B, {T, T}, 2, [a](const TFunctionArgs& x) {
    return Variant(core::Contido(a(x, 0, "contido").toString(), a(x, 1, "contido").toString()));
  });
  fn("diasEntre", I, {D, D}, 2, [a](const TFunctionArgs& x) {
    const double span = spanBetween(dateOf(a(x, 0, "diasEntre")), dateOf(a(x, 1, "diasEntre")));
    return Variant(int64_t(std::floor(span + 1e-9)));
  });
  fn("mesesEntre", I, {D, D}, 2, [a](const TFunctionArgs& x) {
    const double span = spanBetween(dateOf(a(x, 0, "mesesEntre")), dateOf(a(x, 1, "mesesEntre")));
    return Variant(int64_t(std::floor(span / 30.4375 + 1e-9)));
  });
  fn("caractere", T, {I}, -1, [](const TFunctionArgs& x) {
    QString text;
    for (const Variant& v : x) {
      int64_t code = 0;
      try {
        code = toInteger(v);
      } catch (const rtl::Exception&) {
        throw ESemanticError(QStringLiteral("Parâmetros errados passado para a função \"caractere\""));
      }
      if (code < 0 || code > 0xFFFF)
        throw ESemanticError(QStringLiteral("Parâmetros errados passado para a função \"caractere\""));
      text.append(QChar(char16_t(code)));
    }
    return Variant(text);
  });
  fn("alerta", T, {T}, -1, [this](const TFunctionArgs& x) {
    QString text;
    for (const Variant& v : x) text += v.toString() + u'\r';
    core::mostrarMensagem(text, QString());
    return Variant(QString());
  });
  fn("semEspaco", T, {T}, 1,
     [a](const TFunctionArgs& x) { return Variant(semEspaco(a(x, 0, "semEspaco").toString())); });
  fn("substituir", T, {T, T, T}, 3, [a](const TFunctionArgs& x) {
    QString text = a(x, 0, "substituir").toString();
    const QString old = a(x, 1, "substituir").toString();
    const QString replacement = a(x, 2, "substituir").toString();
    if (!old.isEmpty()) text.replace(old, replacement, Qt::CaseSensitive);
    return Variant(text);
  });
}

}  // namespace kelpo::formula

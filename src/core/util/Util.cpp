#include "core/util/Util.h"

#include "core/dictionary/SqlLiteral.h"
#include "platform/net/HttpClient.h"
#include "platform/rtl/DateFormat.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/FloatFormat.h"
#include "platform/rtl/StrUtils.h"

#include <array>

namespace kelpo::core {
namespace {

// Digits of a text that must be all digits; nullopt otherwise.
std::optional<std::vector<int>> digitsOf(QStringView text) {
  std::vector<int> digits;
  for (QChar c : text) {
    if (c < u'0' || c > u'9') return std::nullopt;
    digits.push_back(c.unicode() - u'0');
  }
  return digits;
}

int checkDigit(int sum) {
  const int r = sum % 11;
  return r < 2 ? 0 : 11 - r;
}

QString translate(QStringView text, QStringView from, QStringView to) {
  QString out = text.toString();
  for (QChar& c : out) {
    const qsizetype i = from.indexOf(c);
    if (i >= 0) c = to[i];
  }
  return out;
}

const QString kSimbolos = QStringLiteral("./()+-,[]\u00A6!\"\u00B4`^~?\\<>$%*&:=_{};@'");

}  // namespace

bool validarCPF(QStringView cpf) {
  const QStringView t = cpf.trimmed();
  if (t.size() != 11 || t == u"00000000000") return false;
  const auto d = digitsOf(t);
  if (!d) return false;
  int s1 = 0, s2 = 0;
  for (int i = 0; i < 9; ++i) s1 += (*d)[size_t(i)] * (10 - i);
  for (int i = 0; i < 10; ++i) s2 += (*d)[size_t(i)] * (11 - i);
  return (*d)[9] == checkDigit(s1) && (*d)[10] == checkDigit(s2);
}

bool validarCNPJ(QStringView cnpj) {
  static constexpr std::array<int, 13> kPesos{6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
  const QStringView t = cnpj.trimmed();
  if (t.size() != 14 || t == u"00000000000000") return false;
  const auto d = digitsOf(t);
  if (!d) return false;
  int s1 = 0, s2 = 0;
  for (int i = 0; i < 12; ++i) s1 += (*d)[size_t(i)] * kPesos[size_t(i) + 1];
  for (int i = 0; i < 13; ++i) s2 += (*d)[size_t(i)] * kPesos[size_t(i)];
  return (*d)[12] == checkDigit(s1) && (*d)[13] == checkDigit(s2);
}

bool validarCAEPF(QStringView) {
  return true;
}

QString UpperCaseAcentos(QStringView expressao) {
  return translate(rtl::UpperCase(expressao), u"àâäåêèëôûãõöòáéíìïîóúçüùñ", u"ÀÂÄÅÊÈËÔÛÃÕÖÒÁÉÍÌÏÎÓÚÇÜÙÑ");
}

QString RetiraAcentos(QStringView expressao) {
  return translate(expressao, u"àâäåëêôûãöõòáéèíìïîóúùçüÀÂÄÅÊÈËÔÛÃÕÖÒÁÉÍÌÏÎÓÚÇÜÙºªÑñ",
                   u"aaaaeeouaoooaeeiiiiouucuAAAAEEEOUAOOOAEIIIIOUCUUoaNn");
}

QString RetiraSimbolos(QStringView expressao, QStringView caracterSubstitui) {
  QString out;
  out.reserve(expressao.size());
  for (QChar c : expressao) {
    if (kSimbolos.contains(c))
      out += caracterSubstitui;
    else
      out += c;
  }
  return out;
}

QString RetornaNumeros(QStringView expressao) {
  QString out;
  for (QChar c : expressao)
    if (c >= u'0' && c <= u'9') out += c;
  return out;
}

QString strPadraoSefip(QStringView str) {
  QString s = RetiraAcentos(RetiraSimbolos(str));
  s.replace(QStringLiteral("  "), QStringLiteral(" "));
  s.replace(QStringLiteral("  "), QStringLiteral(" "));
  return s;
}

QString PrimeiraLetraMaiscula(QStringView str) {
  QString s = rtl::LowerCase(str.trimmed());
  if (s.size() > 1)
    s = s.left(1) + translate(QStringView(s).mid(1), u"ÁÀÉÈÍÌÓÒÚÙÂÊÎÔÛÃÕÄËÏÖÜÇ", u"áàéèíìóòúùâêîôûãõäëïöüç");
  static const QString kAcentuadas = QStringLiteral("áàéèíìóòúùâêîôûãõäëïöüç");
  static const QString kMaiusculas = QStringLiteral("ÁÀÉÈÍÌÓÒÚÙÂÊÎÔÛÃÕÄËÏÖÜÇ");
  for (qsizetype i = 0; i < s.size(); ++i) {
    if (i > 0 && s[i - 1] != u' ') continue;
    if (s[i] >= u'a' && s[i] <= u'z') {
      s[i] = s[i].toUpper();
    } else if (i > 0) {
      // the lowering above must not leave a word with a small initial
      const qsizetype k = kAcentuadas.indexOf(s[i]);
      if (k >= 0) s[i] = kMaiusculas[k];
    }
  }
  return s;
}

QString StrZero(int64_t nValor, int nQuant) {
  const QString s = QString::number(nValor);
  if (s.size() >= nQuant) return s;
  return QString(nQuant - s.size(), u'0') + s;
}

QString PadR(QStringView arg1, int arg2, QStringView arg3) {
  const QStringView t = arg1.trimmed();
  if (t.size() < arg2) return t.toString() + QString(arg2 - t.size(), arg3.isEmpty() ? u' ' : arg3[0]);
  return t.left(std::max(arg2, 0)).toString();
}

QString PadL(QStringView arg1, int arg2, QStringView arg3) {
  const QStringView t = arg1.trimmed();
  if (t.size() < arg2) return QString(arg2 - t.size(), arg3.isEmpty() ? u' ' : arg3[0]) + t.toString();
  return t.left(std::max(arg2, 0)).toString();
}

QString Replicate(QStringView arg1, int arg2) {
  return arg2 <= 0 ? QString() : arg1.toString().repeated(arg2);
}

QString StringInsert(QStringView texto, QStringView valor, int posicao) {
  const qsizetype p = std::clamp<qsizetype>(posicao, 0, texto.size());
  return texto.left(p).toString() + valor.toString() + texto.mid(p).toString();
}

QString StrTran(QStringView arg1, QStringView arg2, QStringView arg3) {
  if (arg2.isEmpty()) return arg1.toString();
  const QString by = arg3.isEmpty() ? QString(arg2.size(), u' ') : arg3.toString();
  return arg1.toString().replace(arg2.toString(), by, Qt::CaseSensitive);
}

bool Contido(QStringView sub, QStringView str) {
  return !sub.isEmpty() && str.contains(sub);
}

bool Contido(QStringView sub, const QStringList& arrayStr) {
  for (const QString& s : arrayStr)
    if (s == sub) return true;
  return false;
}

int CharCount(QStringView str, QChar chr) {
  return int(str.count(chr));
}

bool stringToList(QStringView texto, rtl::TStringList& lista, QChar separador) {
  lista.Clear();
  qsizetype start = 0;
  for (qsizetype i = texto.indexOf(separador); i >= 0; i = texto.indexOf(separador, start)) {
    lista.Add(texto.mid(start, i - start).toString());
    start = i + 1;
  }
  if (start < texto.size()) lista.Add(texto.mid(start).toString());
  return lista.Count() > 0;
}

QString listToString(const rtl::TStringList& lista, QChar separador, bool quoted) {
  QString out;
  for (int i = 0; i < lista.Count(); ++i) {
    if (i > 0) out += separador;
    out += quoted ? sqlLiteral(lista[i]) : QString(lista[i]);
  }
  return out;
}

rtl::Currency porcentagem(rtl::Currency percentual, rtl::Currency valor) {
  const rtl::Currency base = valor.rounded(2, rtl::Currency::Rounding::Truncate);
  // percent (raw/1e4) * amount (raw/1e4) / 100, back in raw units: / 1e6,
  // rounded once to the ten-thousandth, ties to even.
  const __int128 product = __int128(percentual.raw()) * base.raw();
  constexpr __int128 kDiv = 1'000'000;
  __int128 q = product / kDiv;
  const __int128 r = product % kDiv;
  const __int128 twice = (r < 0 ? -r : r) * 2;
  if (twice > kDiv || (twice == kDiv && (q % 2) != 0)) q += product < 0 ? -1 : 1;
  return rtl::Currency::fromRaw(int64_t(q));
}

QString formatoComTamanhoArquivo(int64_t tamanho) {
  if (tamanho <= 1023) return QString::number(tamanho) + QStringLiteral(" Bytes");
  if (tamanho <= 1048575) return rtl::FormatFloat(u"#0.00", double(tamanho) / 1024.0) + QStringLiteral(" KB");
  return rtl::FormatFloat(u"#0.00", double(tamanho) / 1048576.0) + QStringLiteral(" MB");
}

QString ofString(const rtl::Variant& valor, TTipo tipo) {
  if (valor.isNull()) return {};
  switch (tipo) {
    case tcInt:
    case tcLongInt:
      return QString::number(valor.toInt64());
    case tcTime:
      return rtl::TimeToStr(valor.toDateTime());
    case tcTimeStamp:
    case tcDate:
      return rtl::DateTimeToStr(valor.toDateTime());
    case tcDecimal:
      return rtl::FloatToStr(valor.toDouble());
    default:
      return valor.toString();
  }
}

QString getCodigosAtividadeRural(bool quoted) {
  return quoted ? QStringLiteral("'604','744'") : QStringLiteral("604,744");
}

bool isFPASAtividadeRural(QStringView codigo) {
  return Contido(codigo, getCodigosAtividadeRural(false));
}

bool urlExists(const QString& endereco, int timeoutMs) {
  net::HttpRequest request;
  request.url = endereco;
  request.headers = {{"User-Agent", "InetURL:/1.0"}, {"Cache-Control", "no-cache"}, {"Pragma", "no-cache"}};
  request.connectTimeoutMs = timeoutMs;
  request.totalTimeoutMs = timeoutMs;
  try {
    const int status = net::HttpSend(request).status;
    return status == 200 || status == 302;
  } catch (const rtl::Exception&) {
    return false;
  }
}

}  // namespace kelpo::core

#include "core/util/ValorExtenso.h"

#include "core/base/uExceptions.h"
#include "platform/rtl/FloatFormat.h"

#include <array>
#include <cmath>

namespace kelpo::core {
namespace {

const std::array<QString, 10> Unidades{u""_qs,      u"um"_qs,   u"dois"_qs, u"três"_qs, u"quatro"_qs,
                                       u"cinco"_qs, u"seis"_qs, u"sete"_qs, u"oito"_qs, u"nove"_qs};
const std::array<QString, 10> Dez{u"dez"_qs,      u"onze"_qs,    u"doze"_qs,      u"treze"_qs,
                                  u"quatorze"_qs, u"quinze"_qs,  u"dezesseis"_qs, u"dezessete"_qs,
                                  u"dezoito"_qs,  u"dezenove"_qs};
const std::array<QString, 10> Dezenas{u""_qs,         u""_qs,          u"vinte"_qs,    u"trinta"_qs,
                                      u"quarenta"_qs, u"cinquenta"_qs, u"sessenta"_qs, u"setenta"_qs,
                                      u"oitenta"_qs,  u"noventa"_qs};
const std::array<QString, 10> Centenas{
    u""_qs,           u"cem"_qs,        u"duzentos"_qs,   u"trezentos"_qs,  u"quatrocentos"_qs,
    u"quinhentos"_qs, u"seiscentos"_qs, u"setecentos"_qs, u"oitocentos"_qs, u"novecentos"_qs};

// The absolute value as 12 integer digits, a comma and 2 decimals.
QString textoDoValor(int64_t centavos) {
  const int64_t inteiro = centavos / 100;
  if (inteiro >= 1'000'000'000'000LL)
    throw EArgumentoInvalido(QStringLiteral("Valor grande demais para ser escrito por extenso"));
  return QStringLiteral("%1,%2")
      .arg(inteiro, 12, 10, QLatin1Char('0'))
      .arg(centavos % 100, 2, 10, QLatin1Char('0'));
}

QString extenso(int64_t centavos, bool inteiroIgualAUm, bool valorMonetario) {
  if (centavos == 0) return QStringLiteral("Zero");
  const QString t = textoDoValor(centavos);
  const bool temFracao = centavos % 100 != 0;
  QString result;

  const QString bilhoes = Ext3(QStringView(t).mid(0, 3));
  if (!bilhoes.isEmpty()) result = bilhoes + (t.mid(0, 3) == u"001" ? u" bilhão"_qs : u" bilhões"_qs);
  const QString milhoes = Ext3(QStringView(t).mid(3, 3));
  if (!milhoes.isEmpty()) {
    if (!result.isEmpty()) result += u", "_qs;
    result += milhoes + (t.mid(3, 3) == u"001" ? u" milhão"_qs : u" milhões"_qs);
  }
  const QString milhares = Ext3(QStringView(t).mid(6, 3));
  if (!milhares.isEmpty()) {
    if (!result.isEmpty()) result += u", "_qs;
    result += milhares + u" mil"_qs;
  }
  const QString unidades = Ext3(QStringView(t).mid(9, 3));
  if (!unidades.isEmpty()) {
    if (!result.isEmpty()) result += temFracao ? u", "_qs : u" e "_qs;
    result += unidades;
  }
  if (!valorMonetario) return result;

  QString moeda = inteiroIgualAUm ? u" Real"_qs : u" Reais"_qs;
  if (t.mid(6, 6) == u"000000") moeda = u" de Reais"_qs;
  result += moeda;
  result[0] = result[0].toUpper();
  if (centavos / 100 == 0) result.clear();
  const QString cents = Ext3(QString(u'0') + t.mid(13, 2));
  if (!cents.isEmpty()) {
    if (!result.isEmpty()) result += u" e "_qs;
    result += cents + (cents == u"um" ? u" centavo"_qs : u" centavos"_qs);
  }
  return result;
}

}  // namespace

QString Ext3(QStringView parte) {
  if (parte.size() != 3) return {};
  const int c = parte[0].digitValue(), d = parte[1].digitValue(), u = parte[2].digitValue();
  if (c < 0 || d < 0 || u < 0) return {};
  QString result;
  if (c != 0) result = (c == 1 && parte > u"100") ? u"cento"_qs : Centenas[size_t(c)];
  if (d == 1) {
    if (!result.isEmpty()) result += u" e "_qs;
    return result + Dez[size_t(u)];
  }
  if (!result.isEmpty() && d > 0) result += u" e "_qs;
  if (d >= 2) result += Dezenas[size_t(d)];
  if (u > 0) {
    if (!result.isEmpty()) result += u" e "_qs;
    result += Unidades[size_t(u)];
  }
  return result;
}

QString ValorExtenso(rtl::Currency valor, bool valorMonetario) {
  const rtl::Currency abs = valor < rtl::Currency(0) ? -valor : valor;
  const int64_t centavos = abs.rounded(2, rtl::Currency::Rounding::HalfAwayFromZero).raw() / 100;
  return extenso(centavos, valor.truncatedToInt() == 1, valorMonetario);
}

QString ValorExtenso(double valor, bool valorMonetario) {
  if (!std::isfinite(valor) || std::fabs(valor) >= 1e12)
    throw EArgumentoInvalido(QStringLiteral("Valor grande demais para ser escrito por extenso"));
  // Two decimals as the fixed text of the value shows them.
  const auto texto = rtl::FloatToStrF(valor, rtl::TFloatFormat::ffFixed, 18, 2);
  return ValorExtenso(rtl::Currency::fromString(texto).value_or(rtl::Currency()), valorMonetario);
}

}  // namespace kelpo::core

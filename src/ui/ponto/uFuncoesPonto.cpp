#include "ui/ponto/uFuncoesPonto.h"

#include "platform/rtl/Exception.h"
#include "platform/rtl/Rounding.h"
#include "platform/rtl/StrConvert.h"

#include <cmath>
#include <cstdint>

namespace kelpo::ui::ponto {
namespace {

constexpr double kSegundo = 1.0 / 86400.0;

double roundHalfAway(double valor, int casas) {
  const double escala = std::pow(10.0, casas);
  // The small bias absorbs the binary error of values such as 59.994999...
  return std::round(valor * escala + (valor < 0 ? -1e-9 : 1e-9)) / escala;
}

QString doisDigitos(int64_t n) {
  return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

// Hours and whole minutes (rounded to the nearest) of a non-negative amount of
// decimal hours, the minute 60 carried into the hours.
QString textoHoras(double a) {
  int64_t horas = static_cast<int64_t>(std::floor(a));
  const double minutos = roundHalfAway((a - std::floor(a)) * 60.0, 2);
  int64_t inteiros = static_cast<int64_t>(std::round(minutos));
  if (inteiros >= 60) {
    ++horas;
    inteiros = 0;
  }
  return doisDigitos(horas) + QLatin1Char(':') + doisDigitos(inteiros);
}

}  // namespace

double timeToCentesimal(rtl::TDateTime horas) {
  return horas.dayNumber() * 24.0;
}

rtl::TDateTime centesimalToTime(double horas) {
  const double valor = std::fmod(horas, 1.0) / 24.0 + std::trunc(horas) / 24.0;
  const double dia = std::fabs(valor);
  const int64_t ms = static_cast<int64_t>(std::llround((dia - std::floor(dia)) * rtl::kMsPerDay));
  const int64_t s = (ms / 1000) % 60;
  const double sinal = horas > 0 ? 1.0 : -1.0;
  if (s == 0) return rtl::TDateTime(valor);
  if (s < 30) return rtl::TDateTime(valor - double(s) * kSegundo * sinal);
  return rtl::TDateTime(valor + double(60 - s) * kSegundo * sinal);
}

rtl::TDateTime HHMM(rtl::TDateTime horas, bool incluirData) {
  const double a = std::fabs(horas.dayNumber());
  const int64_t ms = static_cast<int64_t>(std::llround((a - std::floor(a)) * rtl::kMsPerDay));
  const int64_t minutosDoDia = ms / 60000 % (24 * 60);
  double resultado = double(minutosDoDia) / (24.0 * 60.0);
  if (incluirData) resultado += std::floor(a);
  return rtl::TDateTime(horas.dayNumber() < 0 ? -resultado : resultado);
}

double ajustarMinutosToFloat(double valor) {
  return std::trunc(valor) + timeToCentesimal(HHMM(centesimalToTime(std::fmod(valor, 1.0)), false));
}

QString floatToTimeString(double valor) {
  const QString texto = textoHoras(std::fabs(valor));
  return valor < 0 ? QLatin1Char('-') + texto : texto;
}

QString CurrToStrTime(rtl::Currency qtdHoras) {
  const double valor = qtdHoras.toDouble();
  const QString texto = textoHoras(std::fabs(valor));
  const bool negativo = qtdHoras.rounded(2, rtl::Currency::Rounding::HalfAwayFromZero) < rtl::Currency();
  return negativo ? QLatin1Char('-') + texto : texto;
}

rtl::Currency StrTimeToCurr(const QString& str) {
  QString texto = str.trimmed();
  const bool negativo = texto.startsWith(QLatin1Char('-'));
  if (negativo) texto.remove(0, 1);
  const int pos = texto.indexOf(QLatin1Char(':'));
  if (pos < 0) return rtl::Currency(-1);
  const double horas = std::trunc(rtl::StrToFloat(texto.left(pos)));
  const double minutos = rtl::StrToFloat(texto.mid(pos + 1));
  const double resultado = horas + roundHalfAway(minutos / 60.0, 2);
  const rtl::Currency valor = rtl::Currency::fromDouble(resultado);
  return negativo ? -valor : valor;
}

QString getTextMais24Horas(rtl::TDateTime totalHoras) {
  // Rounded to nine places first, so that 2.9999999999 counts as three days.
  const double valor = std::round(totalHoras.dayNumber() * 1e9) / 1e9;
  const double a = std::fabs(valor);
  const int64_t ms = static_cast<int64_t>(std::llround(a * rtl::kMsPerDay));
  const int64_t minutos = ms / 60000;
  const QString texto = doisDigitos(minutos / 60) + QLatin1Char(':') + doisDigitos(minutos % 60);
  // A negative total keeps its sign, as the other hour texts do.
  return valor < 0 && minutos > 0 ? QLatin1Char('-') + texto : texto;
}

QString minutesToStrTime(rtl::Currency valor, bool brancoSeZero) {
  const bool negativo = valor < rtl::Currency();
  const rtl::Currency a = negativo ? -valor : valor;
  int64_t horas = (a / rtl::Currency(60)).truncatedToInt();
  const rtl::Currency minutos = a - rtl::Currency(60) * rtl::Currency::fromInt64(horas);
  if (brancoSeZero && horas == 0 && minutos == rtl::Currency()) return {};
  int64_t inteiros = minutos.truncatedToInt();
  if (inteiros == 60) {
    ++horas;
    inteiros = 0;
  }
  const QString texto = doisDigitos(horas) + QLatin1Char(':') + doisDigitos(inteiros);
  return negativo && (horas != 0 || inteiros != 0) ? QLatin1Char('-') + texto : texto;
}

int minutesFromStrTime(const QString& value) {
  const QString texto = value.trimmed();
  const int pos = texto.indexOf(QLatin1Char(':'));
  if (pos < 0) throw rtl::EConvertError(QStringLiteral("'%1' não é um horário válido").arg(texto));
  const QString parteHoras = texto.left(pos);
  const int horas = rtl::StrToInt(parteHoras);
  const int minutos = rtl::StrToInt(texto.mid(pos + 1, 2));
  // "-00:30" has no negative hours to carry the sign: the text does.
  const bool negativo = parteHoras.trimmed().startsWith(QLatin1Char('-'));
  const int total = std::abs(horas) * 60 + minutos;
  return negativo ? -total : total;
}

int centesimalToMinute(rtl::Currency valor) {
  if (valor == rtl::Currency()) return 0;
  const bool negativo = valor < rtl::Currency();
  const rtl::Currency a = negativo ? -valor : valor;
  const int64_t horas = a.truncatedToInt();
  const rtl::Currency fracao = a - rtl::Currency::fromInt64(horas);
  const int64_t minutos = horas * 60 + rtl::Round((fracao * rtl::Currency(60)).toDouble());
  return static_cast<int>(negativo ? -minutos : minutos);
}

bool irregular(int irregularidade, int valor, const QStringList* codigosValidos) {
  const int bit = static_cast<int>(1u << irregularidade);
  if (codigosValidos && !codigosValidos->contains(QString::number(bit))) return false;
  return (valor & bit) == bit;
}

}  // namespace kelpo::ui::ponto

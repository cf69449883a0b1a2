#include "core/util/funcoesDatas.h"

#include "platform/rtl/DateFormat.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/StrConvert.h"

#include <QRegularExpression>
#include <array>
#include <cmath>

namespace kelpo::core {
namespace {

const std::array<QString, 12> kMeses{u"Janeiro"_qs,  u"Fevereiro"_qs, u"Março"_qs,    u"Abril"_qs,
                                     u"Maio"_qs,     u"Junho"_qs,     u"Julho"_qs,    u"Agosto"_qs,
                                     u"Setembro"_qs, u"Outubro"_qs,   u"Novembro"_qs, u"Dezembro"_qs};

bool tryReadNumber(QStringView text, int& out) {
  bool ok = false;
  out = text.toInt(&ok);
  return ok;
}

}  // namespace

bool ValidaData(rtl::TDateTime data) {
  try {
    rtl::StrToDate(rtl::DateToStr(data));
    return true;
  } catch (const rtl::Exception&) {
    return false;
  }
}

bool ValidaData(QStringView value, bool empty) {
  const QString c = value.trimmed().toString().remove(u'/').trimmed();
  if (empty && (value == u"  /  /    " || c.isEmpty())) return true;
  if (value.trimmed() == u"01/01/1899" || c.size() != 8) return false;
  rtl::TDateTime data;
  try {
    data = rtl::StrToDate(value.trimmed());
  } catch (const rtl::Exception&) {
    return false;
  }
  return std::floor(data.dayNumber()) > std::floor(rtl::EncodeDate(1899, 1, 1).dayNumber());
}

bool DataIsEmpty(rtl::TDateTime data) {
  return std::trunc(data.dayNumber()) <= 0;
}

bool DataIsEmpty(QStringView texto) {
  return texto == u"  /  /    " || texto.toString().remove(u'/').trimmed().isEmpty();
}

QString DiaDaSemana(rtl::TDateTime data) {
  static const std::array<QString, 7> kDias{u"Segunda-Feira"_qs, u"Terça-Feira"_qs, u"Quarta-Feira"_qs,
                                            u"Quinta-Feira"_qs,  u"Sexta-Feira"_qs, u"Sábado"_qs,
                                            u"Domingo"_qs};
  if (data == rtl::kNoDate || !ValidaData(data)) return {};
  return kDias[size_t(rtl::ToQDate(rtl::DateOf(data)).dayOfWeek() - 1)];
}

QString SabadoDomingo(rtl::TDateTime data) {
  const int dia = rtl::ToQDate(rtl::DateOf(data)).dayOfWeek();
  if (dia == 7) return QStringLiteral("Domingo");
  if (dia == 6) return QStringLiteral("Sábado");
  return {};
}

QString DataExtenso(rtl::TDateTime data) {
  int y = 0, m = 0, d = 0;
  rtl::DecodeDate(data, y, m, d);
  return QStringLiteral("%1 de %2 de %3").arg(d).arg(kMeses[size_t(m - 1)]).arg(y);
}

QString DataCompleta(rtl::TDateTime data) {
  return DiaDaSemana(data) + QStringLiteral(", ") + DataExtenso(data);
}

QString nomeMes(int mes) {
  if (mes < 1 || mes > 12) return {};
  QString nome = rtl::FormatSettings().LongMonthNames[size_t(mes - 1)];
  if (!nome.isEmpty()) nome[0] = nome[0].toUpper();
  return nome;
}

rtl::TDateTime HHMMSS(rtl::TDateTime valor) {
  const int64_t ms = rtl::ToMilliseconds(rtl::TDateTime(std::fabs(valor.dayNumber()))) % rtl::kMsPerDay;
  const rtl::TDateTime hora = rtl::FromMilliseconds(ms / 1000 * 1000);
  return valor < rtl::kNoDate ? rtl::TDateTime(-hora.dayNumber()) : hora;
}

int mesesEntreDatas(rtl::TDateTime de, rtl::TDateTime ate) {
  int y1 = 0, m1 = 0, d1 = 0, y2 = 0, m2 = 0, d2 = 0;
  rtl::DecodeDate(de, y1, m1, d1);
  rtl::DecodeDate(ate, y2, m2, d2);
  const int meses = (y2 - y1) * 12 + (m2 - m1) + 1;
  return std::max(meses, 0);
}

bool TryStrDateToDateTime(QStringView texto, rtl::TDateTime& data) {
  static const QRegularExpression kIso(QStringLiteral(
      R"(^([\+-]?\d{4}(?!\d{2}\b))((-?)((0[1-9]|1[0-2])(\3([12]\d|0[1-9]|3[01]))?|W([0-4]\d|5[0-2])(-?[1-7])?|)"
      R"((00[1-9]|0[1-9]\d|[12]\d{2}|3([0-5]\d|6[1-6])))([T\s]((([01]\d|2[0-3])((:?)[0-5]\d)?|24\:?00)([\.,]\d+(?!:))?)?)"
      R"((\17[0-5]\d([\.,]\d+)?)?([zZ]|([\+-])([01]\d|2[0-3]):?([0-5]\d)?)?)?)?$)"));
  data = rtl::kNoDate;
  if (!kIso.match(texto).hasMatch()) return false;
  int ano = 0, mes = 0, dia = 0, hora = 0, minuto = 0, segundo = 0;
  if (!tryReadNumber(texto.mid(0, 4), ano) || !tryReadNumber(texto.mid(5, 2), mes) ||
      !tryReadNumber(texto.mid(8, 2), dia))
    return false;
  if (texto.size() > 10 &&
      (!tryReadNumber(texto.mid(11, 2), hora) || !tryReadNumber(texto.mid(14, 2), minuto) ||
       !tryReadNumber(texto.mid(17, 2), segundo)))
    return false;
  rtl::TDateTime d;
  if (!rtl::TryEncodeDate(ano, mes, dia, d)) return false;
  try {
    data = d + rtl::EncodeTime(hora, minuto, segundo, 0).dayNumber();
  } catch (const rtl::Exception&) {
    data = rtl::kNoDate;
    return false;
  }
  return true;
}

}  // namespace kelpo::core

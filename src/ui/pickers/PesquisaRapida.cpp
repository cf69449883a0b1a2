#include "ui/pickers/PesquisaRapida.h"

#include "platform/rtl/Currency.h"
#include "platform/rtl/DateFormat.h"
#include "platform/rtl/StrConvert.h"

#include <QStringList>
#include <optional>

namespace kelpo::ui {

namespace {

std::optional<QString> comoBooleano(const QString& texto) {
  if (texto == QLatin1String("true") || texto == QLatin1String("verdadeiro")) return QStringLiteral("-1");
  if (texto == QLatin1String("false") || texto == QLatin1String("falso")) return QStringLiteral("0");
  int64_t n = 0;
  if (!rtl::TryStrToInt64(texto, n)) return std::nullopt;
  return n != 0 ? QStringLiteral("-1") : QStringLiteral("0");
}

QString comPonto(QString valor) {
  valor.remove(QLatin1Char('.'));
  valor.replace(QLatin1Char(','), QLatin1Char('.'));
  return valor;
}

// One alternative, or nothing when the text does not convert to the column.
std::optional<QString> termo(const QString& campo, rtl::Variant::Type tipo, const QString& texto,
                             const TOpcoesPesquisaRapida& opcoes) {
  switch (tipo) {
    case rtl::Variant::Type::String: {
      QString literal = texto;
      literal.replace(QLatin1Char('\''), QLatin1String("''"));
      return campo + QStringLiteral(" LIKE '%") + literal + QStringLiteral("%'");
    }
    case rtl::Variant::Type::Integer:
    case rtl::Variant::Type::Float:
    case rtl::Variant::Type::Currency:
    case rtl::Variant::Type::Blob: {
      const std::optional<rtl::Currency> valor = rtl::Currency::fromString(texto.trimmed());
      if (!valor) return std::nullopt;
      if (!opcoes.faixaNumerica) return campo + QStringLiteral(" = ") + valor->toString();
      const QString v = comPonto(valor->toString());
      const QString teto =
          v + (v.contains(QLatin1Char('.')) ? QStringLiteral("999") : QStringLiteral(".9999"));
      return QStringLiteral("(") + campo + QStringLiteral(" >= ") + v + QStringLiteral(" and ") + campo +
             QStringLiteral(" <= ") + teto + QStringLiteral(")");
    }
    case rtl::Variant::Type::Boolean: {
      const std::optional<QString> valor = comoBooleano(texto.trimmed());
      if (!valor) return std::nullopt;
      return campo + QStringLiteral(" = ") + *valor;
    }
    case rtl::Variant::Type::DateTime: {
      rtl::TDateTime valor;
      if (!rtl::TryStrToDateTime(texto.trimmed(), valor)) return std::nullopt;
      return campo + QStringLiteral(" = #") +
             (opcoes.dataCurta ? rtl::DateToStr(valor) : rtl::DateTimeToStr(valor)) + QStringLiteral("#");
    }
    case rtl::Variant::Type::Null:
      break;
  }
  return campo + QStringLiteral(" = ") + (opcoes.faixaNumerica ? comPonto(texto) : texto);
}

}  // namespace

QString expressaoPesquisa(const std::vector<TColunaPesquisa>& colunas, const QString& textoDigitado,
                          const TOpcoesPesquisaRapida& opcoes) {
  const QString texto = textoDigitado.toLower();
  const QString filtroForm = opcoes.filtroForm.trimmed();
  if (texto.isEmpty()) return filtroForm;
  QStringList termos;
  for (const auto& [campo, tipo] : colunas) {
    if (campo.isEmpty()) continue;
    std::optional<QString> t = termo(campo, tipo, texto, opcoes);
    if (!t) continue;
    if (!filtroForm.isEmpty()) *t += QStringLiteral(" and ") + filtroForm;
    termos << *t;
  }
  if (termos.isEmpty()) return {};
  return QStringLiteral("(") + termos.join(QStringLiteral(") or (")) + QStringLiteral(")");
}

}  // namespace kelpo::ui

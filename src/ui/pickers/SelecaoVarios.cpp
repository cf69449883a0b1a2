#include "ui/pickers/SelecaoVarios.h"

#include "platform/rtl/Currency.h"
#include "platform/rtl/DateFormat.h"
#include "platform/rtl/StrConvert.h"

namespace kelpo::ui {

namespace {

bool paraBooleano(const QString& texto, bool& valor) {
  if (texto == QLatin1String("true")) return valor = true, true;
  if (texto == QLatin1String("false")) return valor = false, true;
  int64_t n = 0;
  if (!rtl::TryStrToInt64(texto, n)) return false;
  valor = n != 0;
  return true;
}

}  // namespace

QString expressaoPesquisa(const std::vector<TColunaPesquisa>& colunas, const QString& textoDigitado) {
  const QString texto = textoDigitado.toLower();
  if (texto.isEmpty()) return {};
  QStringList termos;
  for (const auto& [campo, tipo] : colunas) {
    if (campo.isEmpty()) continue;
    switch (tipo) {
      case rtl::Variant::Type::String: {
        QString literal = texto;
        literal.replace(QLatin1Char('\''), QLatin1String("''"));
        termos << campo + QStringLiteral(" LIKE '%") + literal + QStringLiteral("%'");
        break;
      }
      case rtl::Variant::Type::Integer:
      case rtl::Variant::Type::Float:
      case rtl::Variant::Type::Currency:
      case rtl::Variant::Type::Blob:
      case rtl::Variant::Type::Null: {
        const std::optional<rtl::Currency> valor = rtl::Currency::fromString(texto.trimmed());
        if (valor) termos << campo + QStringLiteral(" = ") + valor->toString();
        break;
      }
      case rtl::Variant::Type::Boolean: {
        bool valor = false;
        if (paraBooleano(texto.trimmed(), valor))
          termos << campo + (valor ? QStringLiteral(" = -1") : QStringLiteral(" = 0"));
        break;
      }
      case rtl::Variant::Type::DateTime: {
        rtl::TDateTime valor;
        if (rtl::TryStrToDateTime(texto.trimmed(), valor))
          termos << campo + QStringLiteral(" = #") + rtl::DateTimeToStr(valor) + QStringLiteral("#");
        break;
      }
    }
  }
  if (termos.isEmpty()) return {};
  return QStringLiteral("(") + termos.join(QStringLiteral(") or (")) + QStringLiteral(")");
}

QStringList divisoesMascara(const QString& mask) {
  QString corpo = mask;
  corpo.chop(4);
  return corpo.split(QStringLiteral("\\."), Qt::SkipEmptyParts);
}

int nivelCodigo(const QStringList& divisoes, const QString& codigo) {
  int soma = 0;
  for (int i = 0; i < divisoes.size(); ++i) {
    soma += int(divisoes[i].size());
    if (soma == codigo.size()) return i + 1;
  }
  return -1;
}

}  // namespace kelpo::ui

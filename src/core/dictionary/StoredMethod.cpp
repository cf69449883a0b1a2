#include "core/dictionary/StoredMethod.h"

#include "core/dictionary/SqlLiteral.h"

namespace kelpo::core {

namespace {
const QString kQuebra = QStringLiteral("\r\n");
}

TStoredMethod::TStoredMethod(const QString& pNomeMetodo, bool quebrarLinhas)
    : nome_(pNomeMetodo), quebrarLinhas_(quebrarLinhas) {}

QString TStoredMethod::getVariaveis() const {
  return variaveis_.join(quebrarLinhas_ ? kQuebra : QString());
}

QString TStoredMethod::getSql() const {
  return sql_.join(quebrarLinhas_ ? kQuebra : QString());
}

QString TStoredMethod::getAssinatura() const {
  QString out = QStringLiteral("procedure ") + nome_;
  if (!parametros_.isEmpty())
    out += QStringLiteral("( ") + parametros_.join(QStringLiteral(", ")) + QStringLiteral(" )");
  return out;
}

QString TStoredMethod::corpo() const {
  // A transaction clause has no PL/pgSQL form: routines run in their caller's
  // transaction, and work that must outlive it takes a connection of its own.
  QString out = kQuebra;
  if (!variaveis_.isEmpty()) out += QStringLiteral("DECLARE") + kQuebra + getVariaveis() + kQuebra;
  out += QStringLiteral(" BEGIN") + kQuebra + getSql() + kQuebra + QStringLiteral(" END;") + kQuebra;
  return dollarQuoted(out);
}

QString TStoredProcedure::GetMethodCode() const {
  return QStringLiteral("CREATE OR REPLACE PROCEDURE ") + kQuebra + getNome() + QStringLiteral(" ( ") +
         kQuebra + getParametros() + kQuebra + QStringLiteral(" ) LANGUAGE plpgsql AS ") + corpo();
}

QString TStoredFunction::GetMethodCode() const {
  return QStringLiteral("CREATE OR REPLACE FUNCTION ") + kQuebra + getNome() + QStringLiteral(" ( ") +
         kQuebra + getParametros() + kQuebra + QStringLiteral(" ) RETURNS ") + returnType_ +
         QStringLiteral(" LANGUAGE plpgsql AS ") + corpo();
}

QString TStoredFunction::getAssinatura() const {
  QString out = QStringLiteral("function ") + getNome();
  if (!getStringParametros().isEmpty())
    out += QStringLiteral("( ") + getStringParametros().join(QStringLiteral(", ")) + QStringLiteral(" )");
  return out + QStringLiteral(" RETURN ") + returnType_;
}

}  // namespace kelpo::core

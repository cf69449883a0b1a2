#include "formula/language/Semantico.h"

#include "formula/language/AnalysisError.h"
#include "formula/language/Evaluate.h"
#include "platform/rtl/DateTime.h"

namespace kelpo::formula {

namespace {

// "{d/m/yyyy}" as written; the lexer has checked the shape.
bool isCalendarDate(const QString& lexeme) {
  const QStringList parts = lexeme.mid(1, lexeme.size() - 2).split(u'/');
  if (parts.size() != 3) return false;
  rtl::TDateTime date;
  return rtl::TryEncodeDate(parts[2].toInt(), parts[1].toInt(), parts[0].toInt(), date);
}

}  // namespace

void TSemantico::executeAction(int action, const TToken& token) {
  const QString& name = token.getLexeme();
  switch (action) {
    case 1:
      if (!evaluate_.existsVariable(name)) evaluate_.addVariable(name, ftUndefined, rtl::Variant(0));
      return;
    case 2:
      if (!evaluate_.existsFunction(name))
        throw ESemanticError(QStringLiteral("Função \"%1\" desconhecida.").arg(name), token.getPosition());
      return;
    case 3:
      if (!evaluate_.existsVariable(name))
        throw ESemanticError(QStringLiteral("Variável \"%1\" não declarada.").arg(name), token.getPosition());
      return;
    case 4:
      if (!isCalendarDate(name))
        throw ESemanticError(QStringLiteral("Data inválida %1.").arg(name), token.getPosition());
      return;
    case 5:
      if (!evaluate_.existsObject(name))
        throw ESemanticError(QStringLiteral("Objeto \"%1\" não declarado.").arg(name), token.getPosition());
      return;
    case 6:
      if (!evaluate_.existsObject(name))
        throw ESemanticError(QStringLiteral("Objeto \"%1\" não declarado.").arg(name), token.getPosition());
      if (!evaluate_.supportRelation(name))
        throw ESemanticError(QStringLiteral("O objeto \"%1\" não suporta laço.").arg(name),
                             token.getPosition());
      return;
    default:
      return;
  }
}

}  // namespace kelpo::formula

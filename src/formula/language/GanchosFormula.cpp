#include "formula/language/GanchosFormula.h"

#include "core/base/Ganchos.h"
#include "core/db/uConnection.h"
#include "core/util/funcoesEmail.h"
#include "formula/language/FormulaHost.h"
#include "formula/language/GeralEvaluate.h"
#include "formula/language/Semantico.h"
#include "formula/language/Sintatico.h"
#include "platform/db/Connection.h"

namespace kelpo::formula {

namespace {

// The server's clock on the thread's connection; the program's own when the
// thread has none.
rtl::TDateTime relogioDoServidor() {
  try {
    const db::ResultSet r = core::getConnection().Query(QStringLiteral("select localtimestamp(3)"));
    if (!r.rows.empty()) return r.rows.front().at(0).toDateTime();
  } catch (const std::exception&) {
  }
  return rtl::Now();
}

QString senhaPortal(const QString& formula, db::DataSet& colaborador) {
  TLexico lexico(formula);
  TGeralEvaluate contexto(lexico, ftString);
  TSemantico semantico(contexto);
  TSintatico().parse(lexico, semantico);
  contexto.setColaborador(&colaborador);
  return contexto.evaluate().toString();
}

}  // namespace

void instalarGanchosFormula() {
  core::ganchos().instalar(TGanchoRelogioServidor{relogioDoServidor});
  core::ganchos().instalar(core::TGanchoFormulaSenhaPortal{senhaPortal});
}

}  // namespace kelpo::formula

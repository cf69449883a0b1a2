#include "core/schema/EstruturaTorvik.h"
#include "core/schema/modules/DeclaracaoModulos.h"
#include "core/schema/modules/EstruturaModulos.h"
#include "core/schema/payroll/EstruturaFolha.h"

namespace kelpo::core {

using namespace schema;

void declararTabelasModulo(TDatabase& db, std::span<const TabelaDecl> lista,
                           std::span<const AdicaoDecl> adicoes) {
  for (const TabelaDecl& d : lista) {
    db.addTabela(construirTabela(d, db));
    for (const AdicaoDecl& a : adicoes) {
      // A builder that runs without the step owning the table (benefits,
      // say) has nothing to add to.
      if (qstrcmp(a.apos, d.nome) == 0 && db.getTabela(QString::fromUtf8(a.tabela))) adicionar(db, a);
    }
  }
}

}  // namespace kelpo::core

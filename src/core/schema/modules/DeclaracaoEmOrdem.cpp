#include "core/schema/modules/DeclaracaoEmOrdem.h"

#include "core/dictionary/Database.h"
#include "core/schema/payroll/EstruturaFolha.h"

namespace kelpo::core {

using namespace schema;

void declararEmOrdem(TDatabase& db, std::span<const TabelaDecl> lista, std::span<const AdicaoDecl> adicoes,
                     const std::function<void(const TabelaDecl&)>& depois) {
  // An addition to a table whose step did not run (benefits left out, say)
  // has nothing to add to.
  const auto adicionarSeHouver = [&db](const AdicaoDecl& a) {
    if (db.getTabela(QString::fromUtf8(a.tabela))) adicionar(db, a);
  };
  for (const AdicaoDecl& a : adicoes)
    if (!a.apos) adicionarSeHouver(a);
  for (const TabelaDecl& d : lista) {
    db.addTabela(construirTabela(d, db));
    if (depois) depois(d);
    for (const AdicaoDecl& a : adicoes)
      if (a.apos && qstrcmp(a.apos, d.nome) == 0) adicionarSeHouver(a);
  }
}

TModuloDoPasso::TModuloDoPasso(TDatabase& db, const QString& sigla, bool abrir)
    : db_(db), anterior_(db.posicaoModulo()) {
  if (abrir)
    db.addModulo(sigla);
  else
    db.setPosicaoModulo(sigla);
}

TModuloDoPasso::~TModuloDoPasso() {
  if (anterior_ >= 0 && anterior_ < int(db_.tabelasModulos().size()))
    db_.setPosicaoModulo(db_.tabelasModulos().at(anterior_).NomeModulo);
}

}  // namespace kelpo::core

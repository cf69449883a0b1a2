#include "core/schema/modules/DeclaracaoEmOrdem.h"

#include "core/dictionary/Database.h"
#include "core/schema/payroll/EstruturaFolha.h"

namespace kelpo::core {

using namespace schema;

void declararEmOrdem(TDatabase& db, std::span<const TabelaDecl> lista, std::span<const AdicaoDecl> adicoes,
                     const std::function<void(const TabelaDecl&)>& depois) {
  for (const AdicaoDecl& a : adicoes)
    if (!a.apos) adicionar(db, a);
  for (const TabelaDecl& d : lista) {
    db.addTabela(construirTabela(d, db));
    if (depois) depois(d);
    for (const AdicaoDecl& a : adicoes)
      if (a.apos && qstrcmp(a.apos, d.nome) == 0) adicionar(db, a);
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

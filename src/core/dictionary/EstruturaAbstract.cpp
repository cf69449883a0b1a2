#include "core/dictionary/EstruturaAbstract.h"

#include "core/dictionary/DictionaryError.h"

namespace kelpo::core {

TEstruturaAbstract::TEstruturaAbstract() : estrutura_(std::make_unique<TDatabase>()) {}

TEstruturaAbstract::~TEstruturaAbstract() {
  // Views hold their builders' text only; the dictionary goes first.
  estrutura_.reset();
  builders_.clear();
}

IViewQueryBuilder* TEstruturaAbstract::addBuilder(std::unique_ptr<IViewQueryBuilder> builder) {
  builders_.push_back(std::move(builder));
  return builders_.back().get();
}

void TEstruturaAbstract::ClonarTabela(const QString& tabNome, TTabela& tabela) const {
  TTabela* origem = estrutura_->getTabela(tabNome);
  if (!origem) throw EDictionaryError(QStringLiteral("Tabela \"%1\" não declarada.").arg(tabNome));
  tabela.addCampos(origem->getCampos());
}

void TEstruturaAbstract::putFieldNull(TTabela& tabela) {
  for (TCampo* c : tabela.getCampos())
    if (c->getNulo() == tcNotNull && c->getTipo() != tcAutoInt) c->setNulo(tcNull);
}

}  // namespace kelpo::core

// The program's data dictionary once built. A builder fills a TDatabase, then
// the dictionary is frozen and published whole: any thread reads the
// published one without locks and keeps the one it read for as long as it
// holds the pointer, while a later publication serves later readers.
#pragma once

#include <memory>

namespace kelpo::core {

class TDatabase;
class TEstruturaAbstract;

// The builder's dictionary, read-only; the pointer keeps the builder (and the
// query builders its views are built on) alive.
std::shared_ptr<const TDatabase> congelarEstrutura(std::unique_ptr<TEstruturaAbstract> estrutura);

// The published dictionary, or null while none is.
std::shared_ptr<const TDatabase> dicionarioPublicado();

// Publishes `dicionario` (null withdraws the current one) and returns the
// one it replaces.
std::shared_ptr<const TDatabase> publicarDicionario(std::shared_ptr<const TDatabase> dicionario);

}  // namespace kelpo::core

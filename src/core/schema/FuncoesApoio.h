// Functions the stored code the program generates calls in place of the server's own: "today"
// that tests can move (kelpo_agora, kelpo_hoje, see platform/db/SessionClock.h) and durations
// counted in full from day 0 (kelpo_duracao, kelpo_duracao_texto, kelpo_duracao_minutos, the
// rules of platform/rtl/Duration.h).
#pragma once

#include "core/dictionary/StoredMethod.h"

#include <memory>
#include <vector>

namespace kelpo::core {

// The synchroniser installs them on every run, before views and triggers, essential runs included.
std::vector<std::unique_ptr<TStoredFunction>> criarFuncoesApoio();

}  // namespace kelpo::core

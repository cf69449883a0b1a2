// Queues the eSocial table event of a register row (key and table). The
// eSocial side installs the sender at start-up; without it nothing is queued.
#pragma once

#include <QString>
#include <functional>

namespace kelpo::core {

struct TEnvioRegistroTabelaESocial {
  std::function<void(const QString& chave, const QString& tabela)> enviar;
};

// Its errors, findings and warnings are not reported.
void enfileirarRegistroESocial(const QString& chave, const QString& tabela);

}  // namespace kelpo::core

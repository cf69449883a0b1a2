#include "core/update/EnvioRegistroESocial.h"

#include "core/base/Ganchos.h"

namespace kelpo::core {

void enfileirarRegistroESocial(const QString& chave, const QString& tabela) {
  const auto envio = ganchos().obter<TEnvioRegistroTabelaESocial>();
  if (!envio || !envio->enviar) return;
  try {
    envio->enviar(chave, tabela);
  } catch (const std::exception&) {
  }
}

}  // namespace kelpo::core

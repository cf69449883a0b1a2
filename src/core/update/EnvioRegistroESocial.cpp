#include "core/update/EnvioRegistroESocial.h"

#include "core/base/Ganchos.h"
#include "platform/db/Connection.h"

namespace kelpo::core {

void enfileirarRegistroESocial(db::Connection& conexao, const QString& chave, const QString& tabela) {
  const auto envio = ganchos().obter<TEnvioRegistroTabelaESocial>();
  if (!envio || !envio->enviar) return;
  db::Savepoint ponto(conexao);
  try {
    envio->enviar(conexao, chave, tabela);
    ponto.release();
  } catch (const std::exception&) {
    // rolled back with the savepoint
  }
}

}  // namespace kelpo::core

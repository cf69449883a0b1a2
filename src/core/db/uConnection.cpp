#include "core/db/uConnection.h"

#include "core/base/uExceptions.h"
#include "core/base/Contexto.h"
#include "core/db/InterfaceConnection.h"

namespace kelpo::core {

db::Connection& getConnection() {
  if (db::Connection* propria = contextoAtual().conexao) return *propria;
  if (Conexao)
    if (db::Connection* padrao = Conexao->getConnection()) return *padrao;
  throw EConnectionException(QStringLiteral("Não há conexão com o banco de dados."));
}

IConexao* getConnInterface() {
  return Conexao;
}

}  // namespace kelpo::core

// The migration steps by name ("Classe.metodo", as the schedule names them).
#pragma once

#include <QString>

namespace kelpo::db {
class Connection;
}

namespace kelpo::core {

class IProgressoAnalise;

using TNotificaProgresso = void (*)(db::Connection& conexao, IProgressoAnalise* progresso);

enum class TTipoPasso {
  dadosPadrao,  // default data: safe to run again, runs on every update that queues it
  conversao,    // changes live data once: marked when done, skipped afterwards
};

struct TPasso {
  QString nome;
  TTipoPasso tipo = TTipoPasso::dadosPadrao;
  TNotificaProgresso executar = nullptr;  // null: not built yet; the run logs it as pending
};

// Null for a name the registry does not know.
const TPasso* passoRegistrado(const QString& nome);

}  // namespace kelpo::core

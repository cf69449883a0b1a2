// What the payroll and time-keeping competence holders share: the messages
// that announce a change to the module windows and the choice of a
// competence when none is asked for.
#pragma once

#include "core/db/uCompetencia.h"

#include <QString>
#include <functional>

namespace kelpo::db {
class Connection;
}

namespace kelpo::core {

// The current competence changed: the main windows refill their selector.
inline constexpr int WM_COMPETENCIA_ALTERADA = 1124;
// The remembered competence had no open work: the holders moved on.
inline constexpr int WM_COMPETENCIA_AVANCADA = 1125;

enum class TDestinoAviso { FormAtivo, FormPrincipal };

// Installed by the desktop, which posts the message to the window named;
// without it (tests, the web API) nothing is announced.
struct TAvisoCompetencia {
  std::function<void(int mensagem, TDestinoAviso destino)> enviar;
};
void avisarCompetencia(int mensagem, TDestinoAviso destino);

// The connection a holder reads through: the given one, else the thread's.
db::Connection& conexaoCompetencia(db::Connection* conexao);

// Loads the row of `competencias` with that id into `c` (id 0 and no row:
// undefined); true when the row exists.
bool carregarCompetencia(TCompetencia& c, int id);

// The choice of a competence without an id, shared by both holders.
struct TEscolhaCompetencia {
  QString tabelaAbertas;      // fp_processos or pt_periodos
  int grupoPagamento = 0;     // restricts fp_processos to one payment group
  bool lembrada = false;      // the remembered month filters the first pass
  bool podeEsquecer = false;  // something is remembered and may be forgotten
  int anoLembrado = 0;
  int mesLembrado = 0;
  std::function<void()> esquecer;  // empties the remembered values
};
struct TCompetenciaEscolhida {
  int id = 0, mes = 0, ano = 0;
  bool avancou = false;  // the remembered month was forgotten
};
TCompetenciaEscolhida escolherCompetencia(const TEscolhaCompetencia& escolha);

// The text of the warning shown when the holder moved on.
QString textoCompetenciaAvancada(const TCompetencia& nova);

}  // namespace kelpo::core

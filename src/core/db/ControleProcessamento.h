// Named processing locks that keep long runs (payroll calculation, period
// closing, time processing) from running twice. A lock is a row of
// controle_processamento plus a session advisory lock that its holder keeps
// on a lock connection of its own: while the advisory lock is held the
// holder is alive and is refused; a row whose advisory lock is free is stale
// and is taken over. Testing and taking run in one transaction behind a row
// lock, so two sessions never both win.
#pragma once

#include "platform/rtl/DateTime.h"

#include <QString>

namespace kelpo::db {
class Connection;
}

namespace kelpo::core {

inline constexpr int SEGUNDOS_OCIOSO = 60;

struct TOpcoesBloqueio {
  bool grava = true;  // take the lock; false only tests it
  // Ask the user before taking over a holder idle beyond SEGUNDOS_OCIOSO;
  // without it such a holder is taken over.
  bool apresentarMensagem = false;
  QString mensagem;  // the question: its "%s" become the holder's machine and idle seconds
};

struct TResultadoBloqueio {
  bool obtido = false;  // free (taken, with grava)
  // The holder, when refused and known.
  QString usuario;
  QString maquina;
  rtl::TDateTime dataHora;
  bool apresentouMensagem = false;  // the holder was found idle beyond SEGUNDOS_OCIOSO
  explicit operator bool() const { return obtido; }
};

// Tests the lock `rotina` and, with `grava`, takes it. Refused when another
// live session holds it, or when the user answered No to taking an idle
// holder over.
TResultadoBloqueio tentarProcessamento(const QString& rotina, const TOpcoesBloqueio& opcoes = {});
// The same with out arguments.
bool iniciarProcessamento(const QString& rotina, QString& usuarioProcesso, QString& maquina,
                          rtl::TDateTime& dataHora, bool& apresentouMensagem, bool apresentarMensagem,
                          const QString& mensagem, bool grava);
// Lets a lock this session holds go (its row and its advisory lock); a lock
// it does not hold, or an absent one, is left as it is.
void finalizarProcessamento(const QString& rotina);
// The time-processing lock of a period (collective) or of one person in it;
// raises TExceptionProcessoPonto when another session holds it.
void iniciarProcessamentoPonto(bool individual, int idPeriodo, int idPessoa);
QString getUsuarioConectado();

// Releases a lock taken with iniciarProcessamento when the work ends, on
// every path out of it, failures included.
class TLiberaProcessamento {
 public:
  explicit TLiberaProcessamento(QString rotina) : rotina_(std::move(rotina)) {}
  ~TLiberaProcessamento();
  TLiberaProcessamento(const TLiberaProcessamento&) = delete;
  TLiberaProcessamento& operator=(const TLiberaProcessamento&) = delete;

 private:
  QString rotina_;
};

// The lock connection of the current thread: the context's, else one of the
// thread's own on the settings of its work connection. Lock calls open the
// thread's own again when they find it lost (a server restart).
db::Connection& getConexaoBloqueios();

}  // namespace kelpo::core

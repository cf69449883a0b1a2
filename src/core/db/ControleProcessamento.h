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

// Tests the lock `rotina` and, with `grava`, takes it. False means another
// live session holds it (or the user answered No to taking an idle holder
// over); the out arguments then name the holder. `apresentouMensagem` is true
// when the holder was found idle beyond 60 seconds.
bool iniciarProcessamento(const QString& rotina, QString& usuarioProcesso, QString& maquina,
                          rtl::TDateTime& dataHora, bool& apresentouMensagem, bool apresentarMensagem,
                          const QString& mensagem, bool grava);
// Deletes the lock row and lets the advisory lock go; an absent lock is nothing.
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

// The lock connection of the current thread.
db::Connection& getConexaoBloqueios();

}  // namespace kelpo::core

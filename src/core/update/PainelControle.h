// The control panel's own rows: notification groups, notifications (stored
// queries with the text engine's tags) and the calendar of statutory
// deadlines. Each row is written by code, so the system's rows are repaired
// on every run while users keep their own rows and their on/off choice.
#pragma once

#include <QString>
#include <QStringList>
#include <span>

namespace kelpo::db {
class Connection;
}

namespace kelpo::core {

struct TGrupoPainel {
  const char* codigo;
  const char* nome;
};

struct TNotificacaoPainel {
  const char* codigo;
  const char* grupo;  // code of the group row
  const char* nome;
  QStringList modulos;
  QString consulta;
  bool sistemaSoAoCriar = false;  // "sistema" is set only when the row is created
};

struct TCalendarioPainel {
  const char* codigo;
  const char* nome;
  QString descricao;
  int dia;
  int mes;  // 0: every month
  const char* formulario = nullptr;
};

namespace painel {
std::span<const TGrupoPainel> grupos();
// In write order.
std::span<const TNotificacaoPainel> notificacoes();
std::span<const TNotificacaoPainel> notificacoesVacinas();
const TNotificacaoPainel& feriasVencidasAtualizacao();
std::span<const TCalendarioPainel> calendario();

// Block 10 of the fixed rows: groups, notifications, calendar.
void gravarPainelControle(db::Connection& conexao);
// Upserts one notification under the group row `idGrupo`; `ptePermitido`
// decides whether a "PTE" module row may be added.
void gravarNotificacao(db::Connection& conexao, const TNotificacaoPainel& n, qint64 idGrupo,
                       bool ptePermitido);
}  // namespace painel

}  // namespace kelpo::core

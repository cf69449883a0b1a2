#include "core/db/ControleProcessamento.h"

#include "core/base/ApiUtil.h"
#include "core/base/Contexto.h"
#include "core/db/TExceptionProcessoPonto.h"
#include "core/db/uConnection.h"
#include "platform/db/Connection.h"
#include "platform/db/DatabaseError.h"

#include <memory>
#include <optional>

namespace kelpo::core {
namespace {

thread_local std::unique_ptr<db::Connection> tConexaoBloqueios;

const QString kChave = QStringLiteral("hashtextextended(:rotina, 0)");

struct LinhaBloqueio {
  QString nomeComputador;
  int64_t processo = 0;
  QString usuario;
  rtl::TDateTime dataHora;
};

// The session holding the advisory lock of `rotina`; 0 when it is free.
int titularDoBloqueio(db::Connection& c, const QString& rotina) {
  const db::ResultSet r = c.Query(
      QStringLiteral(
          "select l.pid from pg_locks l, (select %1 as k) k where l.locktype = 'advisory' and l.granted "
          "and l.objsubid = 1 and l.classid = ((k.k >> 32) & 4294967295)::oid "
          "and l.objid = (k.k & 4294967295)::oid limit 1")
          .arg(kChave),
      {{QStringLiteral("rotina"), rotina}});
  return r.rows.empty() ? 0 : int(r.rows[0][0].toInt64());
}

// Idle seconds of the session that wrote the row, when it still exists: the
// same process id started no later than the row was written.
std::optional<int> sessaoDoTitular(db::Connection& c, const LinhaBloqueio& linha) {
  if (linha.processo == 0) return std::nullopt;
  db::Params p;
  p.set(QStringLiteral("pid"), linha.processo);
  p.set(QStringLiteral("desde"), rtl::Variant::fromDateTime(linha.dataHora));
  const db::ResultSet r = c.Query(
      QStringLiteral(
          "select case when state = 'idle' then extract(epoch from now() - state_change)::int else 0 end "
          "from pg_stat_activity where pid = :pid "
          "and date_trunc('second', backend_start)::timestamp <= :desde::timestamp + interval '1 second'"),
      p);
  if (r.rows.empty()) return std::nullopt;
  return int(r.rows[0][0].toInt64());
}

QString formatarMensagem(QString mensagem, const QString& maquina, int segundos) {
  for (const QString& valor : {maquina, QString::number(segundos)}) {
    const qsizetype pos = mensagem.indexOf(QLatin1String("%s"));
    if (pos < 0) break;
    mensagem.replace(pos, 2, valor);
  }
  return mensagem;
}

struct Tentativa {
  bool resultado = true;
  bool perguntar = false;  // a question must be asked outside the transaction
  int segundosOcioso = 0;
  std::optional<LinhaBloqueio> linha;
};

// One pass inside a transaction on the lock connection. `aceitouTomar` is the
// user's Yes to taking over the idle holder `linhaAceita`.
Tentativa tentar(db::Connection& c, const QString& rotina, bool grava, bool apresentarMensagem,
                 const std::optional<LinhaBloqueio>& linhaAceita, bool& apresentouMensagem) {
  Tentativa t;
  const int euPid = c.BackendPid();
  const QString minhaMaquina = getNomeComputador();
  const QString usuario = getUsuarioConectado();
  db::Params proprios;
  proprios.set(QStringLiteral("rotina"), rotina);
  proprios.set(QStringLiteral("maquina"), minhaMaquina);
  proprios.set(QStringLiteral("processo"), euPid);
  proprios.set(QStringLiteral("usuario"), usuario);

  bool inserido = false;
  if (grava)
    inserido = c.Execute(QStringLiteral("insert into controle_processamento "
                                        "(rotina, dataHoraProcesso, nomeComputador, processo, usuario) "
                                        "values (:rotina, localtimestamp, :maquina, :processo, :usuario) "
                                        "on conflict (rotina) do nothing"),
                         proprios) == 1;
  // Takers of the same name wait here until this transaction ends.
  const db::ResultSet r = c.Query(QStringLiteral("select nomeComputador, processo, usuario, dataHoraProcesso "
                                                 "from controle_processamento where rotina = :rotina%1")
                                      .arg(grava ? QStringLiteral(" for update") : QString()),
                                  {{QStringLiteral("rotina"), rotina}});
  if (!r.rows.empty()) {
    const db::Row& row = r.rows[0];
    t.linha = LinhaBloqueio{row[0].toString(), row[1].isNull() ? 0 : row[1].toInt64(), row[2].toString(),
                            row[3].toDateTime()};
  }
  const int titular = titularDoBloqueio(c, rotina);
  if (titular != 0 && titular != euPid) {
    t.resultado = false;  // a live holder is never taken over
    // Its row is gone (deleted by hand): the row just read is this session's own.
    if (inserido) t.linha.reset();
  } else if (t.linha && !inserido && titular == 0) {
    // The row is stale: its holder let the lock go or its session ended.
    if (const auto ocioso = sessaoDoTitular(c, *t.linha)) {
      const bool mesmoTitular = linhaAceita && linhaAceita->processo == t.linha->processo &&
                                linhaAceita->nomeComputador == t.linha->nomeComputador;
      t.resultado = false;
      t.segundosOcioso = *ocioso;
      if (*ocioso > SEGUNDOS_OCIOSO) {
        apresentouMensagem = true;
        if (!apresentarMensagem || mesmoTitular)
          t.resultado = true;
        else
          t.perguntar = true;
      }
    }
  }
  if (t.resultado && grava) {
    if (titular != euPid) {
      const db::ResultSet a = c.Query(QStringLiteral("select pg_try_advisory_lock(%1)").arg(kChave),
                                      {{QStringLiteral("rotina"), rotina}});
      t.resultado = a.rows.at(0).at(0).toBool();
    }
    if (t.resultado && !inserido)
      c.Execute(QStringLiteral("update controle_processamento set dataHoraProcesso = localtimestamp, "
                               "nomeComputador = :maquina, processo = :processo, usuario = :usuario "
                               "where rotina = :rotina"),
                proprios);
  }
  return t;
}

// One pass of a lock call in a transaction of its own.
Tentativa passar(db::Connection& c, const QString& rotina, const TOpcoesBloqueio& opcoes,
                 const std::optional<LinhaBloqueio>& aceita, bool& apresentouMensagem) {
  c.BeginTrans();
  try {
    Tentativa t = tentar(c, rotina, opcoes.grava, opcoes.apresentarMensagem, aceita, apresentouMensagem);
    if (t.resultado)
      c.CommitTrans();
    else
      c.RollbackTrans();
    return t;
  } catch (...) {
    try {
      if (c.InTransaction()) c.RollbackTrans();
    } catch (...) {
      // a lost connection has ended the transaction already
    }
    throw;
  }
}

// Runs `trabalho` on the lock connection. The thread's own connection, found
// lost (a server restart, its backend terminated), is opened again and the
// work runs once more: its advisory locks died with the old session.
template <class F>
auto naConexaoBloqueios(F&& trabalho) {
  try {
    return trabalho(getConexaoBloqueios());
  } catch (const db::EDatabaseError& e) {
    if (e.kind() != db::EDatabaseError::Kind::Connection || contextoAtual().conexaoBloqueios ||
        !tConexaoBloqueios)
      throw;
  }
  tConexaoBloqueios.reset();
  return trabalho(getConexaoBloqueios());
}

}  // namespace

QString getUsuarioConectado() {
  const IUsuarioLogado* usuario = contextoAtual().usuario;
  return usuario ? usuario->login() : QString();
}

db::Connection& getConexaoBloqueios() {
  if (db::Connection* propria = contextoAtual().conexaoBloqueios) return *propria;
  if (!tConexaoBloqueios) tConexaoBloqueios = std::make_unique<db::Connection>(getConnection().params());
  return *tConexaoBloqueios;
}

TResultadoBloqueio tentarProcessamento(const QString& rotina, const TOpcoesBloqueio& opcoes) {
  TResultadoBloqueio resultado;
  std::optional<LinhaBloqueio> aceita;
  for (int passo = 0; passo < 2; ++passo) {
    const Tentativa t = naConexaoBloqueios(
        [&](db::Connection& c) { return passar(c, rotina, opcoes, aceita, resultado.apresentouMensagem); });
    // No transaction stays open while the user thinks: ask, then try again.
    if (t.perguntar && passo == 0) {
      const QString texto = formatarMensagem(opcoes.mensagem, t.linha->nomeComputador, t.segundosOcioso);
      if (perguntar(texto, QStringLiteral("Processos"), TResposta::Nao) == TResposta::Sim) {
        aceita = t.linha;
        continue;
      }
    }
    resultado.obtido = t.resultado;
    if (!t.resultado && t.linha) {
      resultado.usuario = t.linha->usuario;
      resultado.maquina = t.linha->nomeComputador;
      resultado.dataHora = t.linha->dataHora;
    }
    return resultado;
  }
  return resultado;
}

bool iniciarProcessamento(const QString& rotina, QString& usuarioProcesso, QString& maquina,
                          rtl::TDateTime& dataHora, bool& apresentouMensagem, bool apresentarMensagem,
                          const QString& mensagem, bool grava) {
  const TResultadoBloqueio r = tentarProcessamento(rotina, {grava, apresentarMensagem, mensagem});
  apresentouMensagem = r.apresentouMensagem;
  if (!r.obtido) {
    usuarioProcesso = r.usuario;
    maquina = r.maquina;
    dataHora = r.dataHora;
  }
  return r.obtido;
}

void finalizarProcessamento(const QString& rotina) {
  naConexaoBloqueios([&](db::Connection& c) {
    // Only the holder lets go: another session's call would hand a live lock to a third.
    if (titularDoBloqueio(c, rotina) != c.BackendPid()) return;
    c.Execute(QStringLiteral("delete from controle_processamento where rotina = :rotina"),
              {{QStringLiteral("rotina"), rotina}});
    c.Query(QStringLiteral("select pg_advisory_unlock(%1)").arg(kChave),
            {{QStringLiteral("rotina"), rotina}});
  });
}

TLiberaProcessamento::~TLiberaProcessamento() {
  try {
    finalizarProcessamento(rotina_);
  } catch (...) {
    // a lost lock connection has let the advisory lock go already
  }
}

void iniciarProcessamentoPonto(bool individual, int idPeriodo, int idPessoa) {
  const QString coletivo = QStringLiteral("processamento_ponto_") + QString::number(idPeriodo);
  if (individual) {
    const TResultadoBloqueio r = tentarProcessamento(coletivo, {.grava = false});
    if (!r) throw TExceptionProcessoPonto(r.usuario, r.dataHora, r.maquina);
  }
  const QString rotina = individual ? coletivo + QLatin1Char('_') + QString::number(idPessoa) : coletivo;
  const TResultadoBloqueio r = tentarProcessamento(rotina);
  if (!r) throw TExceptionProcessoPonto(r.usuario, r.dataHora, r.maquina);
}

}  // namespace kelpo::core

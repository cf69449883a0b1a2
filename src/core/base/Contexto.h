// The current context of a thread: the connection its work reads through,
// the logged user, the payroll and time competences and the way it reaches
// the user. The desktop's main thread sets the program's context; every
// background thread and every web-API request sets one of its own. Nothing
// is owned here: whoever sets a context keeps its parts alive.
#pragma once

#include "core/base/Ocorrencias.h"

#include <QString>
#include <QStringList>

namespace kelpo::db {
class Connection;
}

namespace kelpo::core {

class TCompetencia;

// What the runtime core needs of the logged user.
class IUsuarioLogado {
 public:
  virtual ~IUsuarioLogado() = default;
  virtual int id() const = 0;
  virtual int idGrupo() const = 0;
  virtual QString login() const = 0;
  // The user sees only some employers or departments.
  virtual bool hasRestricoes() const = 0;
  virtual QStringList getListaHierarquias() const = 0;
  virtual QStringList getListaHierarquiasLotacao() const = 0;
  virtual QStringList getListaDepartamentos() const = 0;

  // Processing screens that must see every record suspend the restrictions
  // while they exist: a single switch, not a count.
  void setIgnorarFiltroPainel(bool ignorar) { ignorarFiltroPainel_ = ignorar; }
  bool getIgnorarFiltroPainel() const { return ignorarFiltroPainel_; }
  // The restrictions in force: none while suspended.
  bool restricoesAtivas() const { return !ignorarFiltroPainel_ && hasRestricoes(); }

 private:
  bool ignorarFiltroPainel_ = false;
};

enum class TResposta { Sim, Nao, Cancelar };

// What a write loop does with a record that already exists.
enum class TAcaoExistente { Manter, Substituir, Incluir };

// The only way logic shows a message, asks a question or reports progress. The desktop answers
// with message boxes and its progress window; tests and the web API answer headlessly
// (TInteracaoSemTela). Every question carries the answer a headless caller gives, and the
// defaults below are those headless answers.
class IInteracao {
 public:
  virtual ~IInteracao() = default;
  virtual void mensagem(const QString& texto, const QString& titulo) = 0;
  // A yes/no question; `padrao` (Sim or Nao) is the answer a headless caller
  // gives.
  virtual TResposta pergunta(const QString& texto, const QString& titulo, TResposta padrao) = 0;
  // A question that may also be cancelled. Without a cancel button of its
  // own, an implementation asks it as a yes/no question.
  virtual TResposta perguntaComCancelar(const QString& texto, const QString& titulo, TResposta padrao) {
    return pergunta(texto, titulo, padrao == TResposta::Cancelar ? TResposta::Nao : padrao);
  }
  // Shows errors, warnings and findings together (any list may be absent);
  // true when the user chose to continue. Nothing to show answers true at
  // once; with errors the answer is false. Without a window (this default)
  // anything to show answers false.
  virtual bool ocorrencias(const TListaOcorrencias* erros, const TListaOcorrencias* advertencias,
                           const TListaOcorrencias* criticas, const QString& titulo, bool onlyBtnClose) {
    return !haOcorrencias(erros, advertencias, criticas);
  }
  // A choice among options: the index of the one chosen, -1 when the user gives up.
  virtual int escolha(const QString& texto, const QString& titulo, const QStringList& opcoes, int padrao) {
    return padrao;
  }
  virtual TAcaoExistente acaoExistente(const QString& texto, const QString& titulo, TAcaoExistente padrao) {
    return padrao;
  }
  // The occurrences a piece of work found, shown together at its end.
  virtual void ocorrencias(const QString& titulo, const QStringList& linhas) {
    if (!linhas.isEmpty()) mensagem(linhas.join(QLatin1Char('\n')), titulo);
  }
  // Progress of a long piece of work; `cancelado` asks whether the user asked it to stop.
  virtual void progresso(const QString& texto, int posicao, int maximo) {}
  virtual bool cancelado() { return false; }
};

// Headless answers: questions take their default, messages and occurrences are kept in order.
class TInteracaoSemTela : public IInteracao {
 public:
  void mensagem(const QString& texto, const QString& titulo) override { mensagens_ << texto; }
  TResposta pergunta(const QString& texto, const QString& titulo, TResposta padrao) override {
    return padrao;
  }
  TResposta perguntaComCancelar(const QString& texto, const QString& titulo, TResposta padrao) override {
    return padrao;
  }
  const QStringList& mensagens() const { return mensagens_; }

 private:
  QStringList mensagens_;
};

struct TContexto {
  db::Connection* conexao = nullptr;  // null: the default connection
  // Where processing-lock rows and advisory locks live, apart from the work's
  // transaction; null: a connection of the thread's own, opened on first use.
  db::Connection* conexaoBloqueios = nullptr;
  IUsuarioLogado* usuario = nullptr;
  TCompetencia* competenciaFolha = nullptr;
  TCompetencia* competenciaPonto = nullptr;
  IInteracao* interacao = nullptr;  // null: messages are dropped, questions take their default
};

TContexto& contextoAtual();

// Sets the thread's context for the life of the object and restores the
// previous one afterwards.
class TContextoScope {
 public:
  explicit TContextoScope(const TContexto& contexto);
  ~TContextoScope();
  TContextoScope(const TContextoScope&) = delete;
  TContextoScope& operator=(const TContextoScope&) = delete;

 private:
  TContexto anterior_;
};

// Shortcuts over the current context.
void mostrarMensagem(const QString& texto, const QString& titulo);
TResposta perguntar(const QString& texto, const QString& titulo, TResposta padrao);
bool mostrarOcorrencias(const TListaOcorrencias* erros, const TListaOcorrencias* advertencias,
                        const TListaOcorrencias* criticas, const QString& titulo = {},
                        bool onlyBtnClose = false);

}  // namespace kelpo::core

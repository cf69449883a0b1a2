#include "core/sync/TDBAnalyser.h"

#include "core/esocial_staging/VersaoESocial.h"

#include "core/base/uExceptions.h"
#include "core/dictionary/TabelaDdl.h"
#include "core/schema/FuncoesApoio.h"
#include "core/schema/ManutencaoLog.h"
#include "core/sync/ArquivosLog.h"
#include "core/sync/CatalogoPostgres.h"
#include "platform/db/Connection.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLocale>

namespace kelpo::core {

namespace {

bool contem(const QStringList& lista, const QString& nome) {
  return lista.contains(nome.trimmed(), Qt::CaseInsensitive);
}

}  // namespace

TDBAnalyser::TDBAnalyser(db::Connection& conexao, const TDatabase* estrutura)
    : fConexao(&conexao), estrutura_(estrutura) {}

TDBAnalyser::~TDBAnalyser() = default;

void TDBAnalyser::setProgresso(IProgressoAnalise* progresso) {
  progresso_ = progresso ? progresso : &semProgresso_;
}

QString TDBAnalyser::pastaLogs() const {
  return pastaLogs_.isEmpty() ? QDir::currentPath() : pastaLogs_;
}

void TDBAnalyser::executar(const QString& sql) {
  fConexao->Execute(sql);
}

void TDBAnalyser::etapa(const std::function<void()>& passo) {
  db::Savepoint sp(*fConexao);
  passo();
  sp.release();
}

void TDBAnalyser::semFalha(const std::function<void()>& passo) {
  try {
    etapa(passo);
  } catch (const std::exception&) {
  }
}

void TDBAnalyser::incProgressMax() {
  progresso_->setMaximo(progresso_->maximo() + 1);
}

void TDBAnalyser::mostrar(const QString& subtitulo) {
  progresso_->setSubTitulo(subtitulo);
}

void TDBAnalyser::passoProgresso() {
  progresso_->passo();
}

void TDBAnalyser::analyse(TTabela* tabela) {
  if (!tabela) return;
  tabelaUnica = tabela;
  try {
    analyse(true, false);
  } catch (...) {
    tabelaUnica = nullptr;
    throw;
  }
  tabelaUnica = nullptr;
}

void TDBAnalyser::analyse(const QString& tabela) {
  if (!estrutura_) return;
  analyse(estrutura_->getTabela(tabela));
}

void TDBAnalyser::analyse(bool raiseExceptions, bool essencial, TAoFalhar aoFalhar) {
  fRaiseExceptions = raiseExceptions;
  fEssencial = essencial;
  try {
    executarAnalise(aoFalhar);
  } catch (...) {
    liberarConsultas();
    throw;
  }
  liberarConsultas();
}

void TDBAnalyser::garantirSequencesESocial() {
  executar(QStringLiteral(
      "create sequence if not exists sq_id_esocial start with 1 increment by 1 maxvalue 99999 cycle"));
  executar(QStringLiteral("create sequence if not exists sq_lotes_esocial start with 1 increment by 1"));
}

void TDBAnalyser::executarAnalise(TAoFalhar aoFalhar) {
  progresso_->setTitulo(QStringLiteral("Analisando estrutura de dados..."));
  clearHistory();
  const QStringList existentes = getTableSchema(tabelaUnica ? tabelaUnica->getNome() : QString());

  TTabelas tabelas;
  TViews views;
  TTriggers triggers;
  TTriggersESocial triggersESocial;
  TStoredProcedures procedures;
  TJobs jobs;
  if (tabelaUnica) {
    tabelas.push_back(tabelaUnica);
  } else if (estrutura_) {
    tabelas = estrutura_->getTabelas();
    views = estrutura_->getViews();
    triggers = estrutura_->getTriggers();
    triggersESocial = estrutura_->GetTriggersESocial();
    procedures = estrutura_->getStoredProcedures();
    jobs = estrutura_->getJobs();
  }

  // Whatever happens from here on, the jobs run again.
  struct Reativar {
    TDBAnalyser& a;
    const TJobs& jobs;
    ~Reativar() {
      for (TJob* j : jobs) a.StartJob(*j);
    }
  } reativar{*this, jobs};
  for (TJob* j : jobs) StopJob(*j);
  // A job that still runs is waited for before the transaction opens.
  jobsCancelados_.clear();
  if (!fEssencial)
    for (TJob* j : jobs)
      if (!aguardarJob(*j)) jobsCancelados_.insert(j);

  fErrorAnalyse = false;
  fDataObject.clear();
  fErrorMessage.clear();

  // The run is one transaction: a failure keeps the steps done before it
  // (each step has its own savepoint), or nothing when asked, and leaves no
  // trigger disabled.
  fConexao->BeginTrans();
  try {
    garantirSequencesESocial();
    trabalhoProtegido(existentes, tabelas, views, triggers, triggersESocial, procedures, jobs);
  } catch (const std::exception& e) {
    try {
      if (aoFalhar == TAoFalhar::desfazerTudo) {
        clearHistory();  // nothing it reported stays
        fConexao->RollbackTrans();
      } else {
        fConexao->CommitTrans();
      }
    } catch (const std::exception&) {
      // The failure came outside a step and the server rolled the run back.
    }
    if (fRaiseExceptions)
      throw EDBStructureException(QStringLiteral("Ocorreu uma falha na atualização da estrutura de dados"),
                                  &e);
    fErrorAnalyse = true;
    fErrorMessage = fDataObject + QStringLiteral("Erro: ") + exceptionMessage(e);
    return;
  } catch (...) {
    fConexao->RollbackTrans();
    throw;
  }
  fConexao->CommitTrans();
}

void TDBAnalyser::trabalhoProtegido(const QStringList& existentes, const TTabelas& tabelas,
                                    const TViews& views, const TTriggers& triggers,
                                    const TTriggersESocial& triggersESocial,
                                    const TStoredProcedures& procedures, const TJobs& jobs) {
  std::vector<std::unique_ptr<TPackage>> esocial;
  if (!fEssencial && packagesESocial_) esocial = packagesESocial_();
  progresso_->setMaximo(int(views.size() + 2 * tabelas.size() + triggers.size() + esocial.size() +
                            triggersESocial.size() + jobs.size()));
  carregarConsultas();

  if (!tabelaUnica && estrutura_)
    for (const TType& t : estrutura_->getTypes()) etapa([&] { typeAnalyse(t.name, t.definition); });
  // Views, triggers and packages call these in place of the server's clock and time arithmetic.
  if (!tabelaUnica && estrutura_)
    for (const auto& f : criarFuncoesApoio()) etapa([&] { StoredProcedureAnalyse(*f); });

  if (!views.empty()) soltarViews(views);

  for (TTabela* t : tabelas) {
    mostrar(t->getDescricao());
    etapa([&] {
      if (contem(existentes, t->getNome())) {
        tableAnalyse(*t);
        primaryKeyAnalyse(*t);
        if (fTriggersDesativadas) reativarTriggers(t);
      } else {
        createTable(*t);
      }
      indexAnalyse(*t);
    });
    passoProgresso();
  }

  auto pacotes = [&](bool comSpec) {
    if (!estrutura_) return;
    for (const auto& [chave, fabrica] : estrutura_->Packages()) {
      std::unique_ptr<TPackage> p = fabrica();
      if (!p) continue;
      mostrar(QStringLiteral("Instalando pacote ") + p->GetName());
      if (comSpec) packageAnalyse(*p, ppSpec);
      packageAnalyse(*p, ppBody);
    }
  };
  pacotes(true);

  for (TView* v : views) {
    mostrar(v->getDescricao());
    etapa([&] {
      if (contem(existentes, v->getNome()))
        viewAnalyse(*v);
      else
        createView(*v);
    });
    passoProgresso();
  }

  pacotes(false);

  for (TTabela* t : tabelas) {
    mostrar(t->getDescricao());
    // A table that declares no key has nothing to check: no savepoint for it.
    if (!t->getForeignKeys().empty()) etapa([&] { foreignKeysAnalyse(*t); });
    if (!tabelaUnica && t->temTriggerLog()) {
      std::unique_ptr<TTrigger> trigger = TManutencaoLog::criarTriggerLog(*t);
      mostrar(trigger->getNomeTrigger());
      etapa([&] { triggerAnalyse(*trigger); });
    }
    passoProgresso();
  }

  for (TTrigger* t : triggers) {
    mostrar(t->getNomeTrigger());
    etapa([&] { triggerAnalyse(*t); });
    passoProgresso();
  }

  for (const QString& nome : existentes) {
    TTabela* t = estrutura_ ? estrutura_->getTabela(nome) : nullptr;
    if (fTriggersDesativadas) reativarTriggers(t);
  }

  if (!fEssencial) {
    bool falhou = false;
    QStringList log;
    const QString caminho = QDir(pastaLogs()).filePath(QStringLiteral("pck_error.log"));
    for (const auto& p : esocial) {
      fDataObject = QStringLiteral("Instalação do pacote ") + p->GetName() + CR;
      mostrar(QStringLiteral("Instalando pacote ") + p->GetName());
      packageAnalyse(*p, ppSpec);
      packageAnalyse(*p, ppBody);
      const QStringList erros = errosPacote(*p);
      if (!erros.isEmpty()) {
        if (log.isEmpty()) {
          log = lerLinhas(caminho);
          log << QStringLiteral("\r\r");
        }
        log << QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")) + ' ' +
                   QString(130, '-');
        log << erros;
      }
      if (!checkPackageIntegrity(*p, true)) falhou = true;
      passoProgresso();
    }
    if (!log.isEmpty()) gravarLinhas(caminho, log);
    if (falhou)
      throw EBaseException(QStringLiteral(
          "Não foi possivel atualizar os pacotes de regras do eSocial. Por favor entre em contato "
          "com a equipe de suporte para maiores informações."));
    for (TTriggerESocial* t : triggersESocial) {
      analisarTriggerESocial(*t);
      passoProgresso();
    }
    for (TStoredMethod* p : procedures) {
      mostrar(p->getNome());
      etapa([&] { StoredProcedureAnalyse(*p); });
      passoProgresso();
    }
    for (TJob* j : jobs) {
      if (jobsCancelados_.contains(j))
        relatar(QStringLiteral("ATENÇÃO! Serviço (job) %1 não validado (cancelado pelo usuário).")
                    .arg(j->getName()));
      else
        etapa([&] { jobAnalyse(*j); });
      passoProgresso();
    }
  }

  UpdateDynIndexes();
}

void TDBAnalyser::analisarTriggerESocial(TTriggerESocial& t) {
  auto* g = dynamic_cast<IGeradorTriggerESocial*>(&t);
  if (!g) return;
  if (PodeGerarTrigger(g->GetTabelaPaiESocial())) {
    fDataObject = QStringLiteral("Criando trigger ") + t.GetNomeTrigger() + CR;
    std::unique_ptr<TTrigger> trigger = g->GetTrigger();
    if (!trigger) return;  // no generator of trigger code registered
    mostrar(trigger->getNomeTrigger());
    etapa([&] { triggerAnalyse(*trigger); });
    if (g->GetSubCadastro() || g->isValidacaoExclusao()) return;
    std::unique_ptr<TTrigger> status = g->GetTriggerContoleStatus();
    if (!status) return;
    fDataObject = QStringLiteral("Criando trigger ") + status->getNomeTrigger() + CR;
    mostrar(status->getNomeTrigger());
    etapa([&] { triggerAnalyse(*status); });
    return;
  }
  for (const QString& nome : {t.GetNomeTrigger(), g->GetNomeTriggerControleStatus()})
    semFalha([&] { removerTriggerESocial(nome); });
}

void TDBAnalyser::removerTriggerESocial(const QString& nome) {
  if (nome.trimmed().isEmpty()) return;
  // The trigger lives on its source table, not on the staging table: the
  // catalogue says which table holds it and which function it calls.
  const db::ResultSet r = fConexao->Query(
      QStringLiteral("select quote_ident(c.relname), g.tgfoid::regprocedure::text, "
                     "(select count(1) from pg_trigger o where o.tgfoid = g.tgfoid and o.oid <> g.oid) "
                     "from pg_trigger g join pg_class c on c.oid = g.tgrelid "
                     "where not g.tgisinternal and g.tgname = :nome and c.relnamespace = ") +
          catalogo::kEsquema,
      db::Params{{QStringLiteral("nome"), nome.trimmed().toLower()}});
  for (const db::Row& linha : r.rows) {
    fDataObject = QStringLiteral("Removendo trigger ") + nome + CR;
    mostrar(QStringLiteral("Removendo trigger: ") + nome);
    executar(QStringLiteral("drop trigger %1 on %2").arg(nomeSql(nome), linha.at(0).toString()));
    if (linha.at(2).toInt64() == 0)
      executar(QStringLiteral("drop function if exists ") + linha.at(1).toString());
    relatar(QStringLiteral("Trigger %1 removida.").arg(nome));
  }
}

bool TDBAnalyser::PodeGerarTrigger(const QString& tabela) {
  bool pode = false;
  semFalha([&] { pode = esocial::tabelaDeVersaoAtiva(*fConexao, tabela); });
  return pode;
}

void TDBAnalyser::viewAnalyse(TView& view) {
  fDataObject = QStringLiteral("Analisando view ") + view.getNome();
  executar(QStringLiteral("drop view if exists ") + nomeSql(view.getNome()));
  createView(view);
}

void TDBAnalyser::createView(TView& view) {
  fDataObject = QStringLiteral("Criando view ") + view.getNome();
  executar(viewSql(view));
  relatar(QStringLiteral("Criada a view \"%1\".").arg(view.getNome()));
}

}  // namespace kelpo::core

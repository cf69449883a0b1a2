// Program objects of the PostgreSQL synchroniser: triggers, routines, types,
// packages with their compilation check, and scheduler jobs.
#include "core/base/uExceptions.h"
#include "core/dictionary/SqlLiteral.h"
#include "core/dictionary/TabelaDdl.h"
#include "core/sync/ArquivosLog.h"
#include "core/sync/TDBPostgresAnalyser.h"
#include "platform/db/Connection.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QThread>

namespace kelpo::core {

void TDBPostgresAnalyser::triggerAnalyse(const TTrigger& trigger) {
  fDataObject = QStringLiteral("Criando trigger ") + trigger.getNomeTrigger() +
                QStringLiteral(" na tabela ") + trigger.getTabela() + CR;
  // The trigger carries the digest of the code that made it: a trigger whose
  // code has not changed since is left as it is.
  const QString codigo = trigger.getTriggerCode();
  const QString assinatura =
      QStringLiteral("kelpo:") +
      QString::fromLatin1(QCryptographicHash::hash(codigo.toUtf8(), QCryptographicHash::Md5).toHex());
  const QString chave =
      trigger.getTabela().trimmed().toLower() + "." + trigger.getNomeTrigger().trimmed().toLower();
  try {
    if (assinaturasTriggers_.value(chave) != assinatura) {
      executar(codigo);
      executar(
          QStringLiteral("comment on trigger %1 on %2 is %3")
              .arg(nomeSql(trigger.getNomeTrigger()), nomeSql(trigger.getTabela()), sqlLiteral(assinatura)));
      assinaturasTriggers_.insert(chave, assinatura);
    }
  } catch (...) {
    relatar(QStringLiteral("Falha na criação da trigger %1.").arg(trigger.getNomeTrigger()));
    throw;
  }
  relatar(QStringLiteral("Trigger %1 validada.").arg(trigger.getNomeTrigger()));
}

void TDBPostgresAnalyser::StoredProcedureAnalyse(const TStoredMethod& procedure) {
  fDataObject = QStringLiteral("Criando procedimento ") + procedure.getNome() + CR;
  try {
    executar(procedure.GetMethodCode());
  } catch (...) {
    relatar(QStringLiteral("Falha na criação da procedure %1.").arg(procedure.getNome()));
    throw;
  }
  relatar(QStringLiteral("Procedure %1 validada.").arg(procedure.getNome()));
}

void TDBPostgresAnalyser::typeAnalyse(const QString& name, const QString& definition) {
  // A type is created once: one in use cannot be replaced.
  if (fConexao
          ->Query(QStringLiteral("select to_regtype(:nome) is not null"),
                  db::Params{{QStringLiteral("nome"), name.toLower()}})
          .rows.at(0)
          .at(0)
          .toBool())
    return;
  // A collection type becomes a domain over an array; any other definition
  // is a composite type.
  const QString corpo = definition.trimmed();
  fDataObject = QStringLiteral("Criando tipo ") + name + CR;
  if (corpo.startsWith(QLatin1String("table of "), Qt::CaseInsensitive))
    executar(QStringLiteral("create domain %1 as %2[]").arg(nomeSql(name), corpo.mid(9).trimmed()));
  else
    executar(QStringLiteral("create type %1 as %2").arg(nomeSql(name), corpo));
  relatar(QStringLiteral("Criado o tipo %1.").arg(name));
}

void TDBPostgresAnalyser::registrarErros(const TPackage& package, const QString& texto) {
  errosInstalacao_[package.GetName()] << texto;
}

bool TDBPostgresAnalyser::packageAnalyse(TPackage& package, TPackagePart part) {
  fDataObject = QStringLiteral("Instalando pacote ") + package.GetName() + CR;
  if (part == ppSpec) errosInstalacao_.remove(package.GetName());
  const QString sql = part == ppSpec   ? package.GetSpecSQL()
                      : part == ppBody ? package.GetBodySQL()
                                       : package.GetContextSQL();
  bool ok = true;
  // A package that does not compile does not stop the run: its errors go
  // to the logs and the integrity check decides.
  try {
    etapa([&] { executar(sql); });
  } catch (const std::exception& e) {
    ok = false;
    registrarErros(package, exceptionMessage(e));
  }
  if (part == ppBody) relatar(QStringLiteral("Pacote %1 instalado.").arg(package.GetName()));
  return ok;
}

QStringList TDBPostgresAnalyser::errosPacote(const TPackage& package) {
  QStringList out;
  auto erro = [&](const QString& texto, int linha, int posicao, const QString& numero) {
    out << QStringLiteral("Package name: ") + package.GetName() << QStringLiteral("Description: ") + texto
        << QStringLiteral("Line(position): %1(%2)").arg(linha).arg(posicao)
        << QStringLiteral("Message number: ") + numero << QStringLiteral("\r");
  };
  for (const QString& e : errosInstalacao_.value(package.GetName())) erro(e, 0, 0, QString());
  try {
    db::Savepoint sp(*fConexao);
    const db::ResultSet r = fConexao->Query(
        QStringLiteral(
            "select p.proname, coalesce(r.lineno, 0), coalesce(r.position, 0), r.message, "
            "coalesce(r.sqlstate, '') from pg_proc p join pg_namespace n on n.oid = p.pronamespace join "
            "pg_language l on l.oid = p.prolang cross join lateral plpgsql_check_function_tb(p.oid) r "
            "where n.nspname = :esquema and l.lanname = 'plpgsql' and p.prorettype <> "
            "'trigger'::regtype and r.level = 'error'"),
        db::Params{{QStringLiteral("esquema"), package.GetName().toLower()}});
    sp.release();
    for (const db::Row& row : r.rows)
      erro(row.at(0).toString() + QStringLiteral(": ") + row.at(3).toString(), int(row.at(1).toInt64()),
           int(row.at(2).toInt64()), row.at(4).toString());
  } catch (const std::exception& e) {
    erro(exceptionMessage(e), 0, 0, QString());
  }
  return out;
}

bool TDBPostgresAnalyser::pacoteIntegro(const TPackage& package) {
  const bool existe = !fConexao
                           ->Query(QStringLiteral("select 1 from pg_namespace where nspname = :esquema"),
                                   db::Params{{QStringLiteral("esquema"), package.GetName().toLower()}})
                           .rows.empty();
  return existe && errosPacote(package).isEmpty();
}

void TDBPostgresAnalyser::logCompilacao(const QString& comentario, const QStringList& saida) {
  const QString caminho = QDir(pastaLogs()).filePath(QStringLiteral("pck_compile.log"));
  QStringList log;
  if (QFile::exists(caminho)) log << lerLinhas(caminho) << QStringLiteral("\r\r");
  if (!comentario.trimmed().isEmpty()) log << comentario;
  log << saida;
  gravarLinhas(caminho, log);
}

bool TDBPostgresAnalyser::checkPackageIntegrity(TPackage& package, bool rewrite) {
  const bool integro = pacoteIntegro(package);
  if (integro || !rewrite) return integro;
  const QDir pasta(pastaLogs());
  const QString spec = pasta.filePath(package.GetName() + QStringLiteral("_spec.sql"));
  const QString body = pasta.filePath(package.GetName() + QStringLiteral("_body.sql"));
  gravarTexto(spec, package.GetSpecSQL() + QStringLiteral("\r\n"));
  gravarTexto(body, package.GetBodySQL() + QStringLiteral("\r\n"));
  errosInstalacao_.remove(package.GetName());
  for (const QString& script : {spec, body}) {
    QStringList saida;
    QString texto;
    for (const QString& l : lerLinhas(script)) texto += l + '\n';
    try {
      etapa([&] { executar(texto); });
    } catch (const std::exception& e) {
      saida << exceptionMessage(e);
      registrarErros(package, exceptionMessage(e));
    }
    // What the checker finds in the installed routines is this run's output.
    if (script == body && saida.isEmpty()) saida << errosPacote(package);
    logCompilacao(QStringLiteral("> Compilando Package: ") + package.GetName(), saida);
  }
  if (!pacoteIntegro(package)) return false;
  QFile::remove(spec);
  QFile::remove(body);
  return true;
}

void TDBPostgresAnalyser::StopJob(const TJob& job) {
  semFalha([&] {
    fConexao->Query(
        QStringLiteral("select cron.alter_job(jobid, active := false) from cron.job where jobname = :nome"),
        db::Params{{QStringLiteral("nome"), job.getName().trimmed().toUpper()}});
  });
}

void TDBPostgresAnalyser::StartJob(const TJob& job) {
  semFalha([&] {
    fConexao->Query(
        QStringLiteral("select cron.alter_job(jobid, active := true) from cron.job where jobname = :nome"),
        db::Params{{QStringLiteral("nome"), job.getName().trimmed().toUpper()}});
  });
}

bool TDBPostgresAnalyser::aguardarJob(const TJob& job) {
  const QString nome = job.getName().trimmed().toUpper();
  bool existe = false;
  bool rodando = false;
  auto consultar = [&] {
    semFalha([&] {
      const db::ResultSet r = fConexao->Query(
          QStringLiteral(
              "select exists(select 1 from cron.job where jobname = :nome), exists(select 1 from "
              "cron.job_run_details d join cron.job j on j.jobid = d.jobid where j.jobname = :nome and "
              "d.status in ('starting', 'running'))"),
          db::Params{{QStringLiteral("nome"), nome}});
      existe = r.rows.at(0).at(0).toBool();
      rodando = r.rows.at(0).at(1).toBool();
    });
  };
  consultar();
  while (existe) {
    if (progresso().cancelado()) return false;
    if (!rodando) break;
    mostrar(QStringLiteral("A atualização do serviço (job) poderá ser realizada novamente."));
    progresso().mostrarCancelar();
    // A pause between looks: the job's own session needs the server too.
    QThread::msleep(esperaJobMs_);
    existe = rodando = false;
    consultar();
  }
  return true;
}

void TDBPostgresAnalyser::jobAnalyse(TJob& job) {
  fDataObject = QStringLiteral("Criando serviço (job) %1").arg(job.getName()) + CR;
  mostrar(QStringLiteral("Criando serviço (job) %1").arg(job.getName()));
  executar(job.getJobCode());
  relatar(QStringLiteral("Serviço (job) %1 validado.").arg(job.getName()));
}

}  // namespace kelpo::core

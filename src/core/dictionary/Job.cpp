#include "core/dictionary/Job.h"

#include "core/dictionary/DictionaryError.h"
#include "core/dictionary/SqlLiteral.h"

#include <QHash>

namespace kelpo::core {

TJob::TJob(const QString& name, const QString& jobType, const QString& startDate, bool status)
    : jobType_(jobType), startDate_(startDate), status_(status) {
  setName(name);
}

void TJob::setName(const QString& name) {
  name_ = name.toUpper();
  if (name_.size() > 15)
    throw EDictionaryError(QStringLiteral("O nome do job não pode ter mais de 15 caracteres."));
}

QString TJob::getComando() const {
  const QString acao = action_.join(QString());
  if (jobType_.compare(QLatin1String("STORED_PROCEDURE"), Qt::CaseInsensitive) == 0)
    return QStringLiteral("call %1()").arg(acao.trimmed());
  QString bloco = acao.trimmed();
  if (!bloco.startsWith(QLatin1String("begin"), Qt::CaseInsensitive) &&
      !bloco.startsWith(QLatin1String("declare"), Qt::CaseInsensitive))
    bloco = QStringLiteral("begin ") + bloco + QStringLiteral(" end;");
  return QStringLiteral("do ") + dollarQuoted(bloco);
}

namespace {
// FREQ=MINUTELY;INTERVAL=5;BYHOUR=...: the parts of a calendar expression.
QHash<QString, QString> partes(const QString& expr) {
  QHash<QString, QString> out;
  for (const QString& p : expr.split(';', Qt::SkipEmptyParts)) {
    const int eq = p.indexOf('=');
    if (eq > 0) out.insert(p.left(eq).trimmed().toUpper(), p.mid(eq + 1).trimmed().toUpper());
  }
  return out;
}

QString dias(const QString& byDay) {
  static const QHash<QString, QString> nomes{{"SUN", "0"}, {"MON", "1"}, {"TUE", "2"}, {"WED", "3"},
                                             {"THU", "4"}, {"FRI", "5"}, {"SAT", "6"}};
  QStringList out;
  for (const QString& d : byDay.split(',', Qt::SkipEmptyParts)) {
    if (!nomes.contains(d.trimmed())) return {};
    out << nomes.value(d.trimmed());
  }
  return out.join(',');
}
}  // namespace

QString TJob::getCronSchedule() const {
  if (repeatInterval_.trimmed().isEmpty()) return QStringLiteral("* * * * *");
  const auto p = partes(repeatInterval_);
  const QString freq = p.value("FREQ");
  const int intervalo = p.value("INTERVAL", "1").toInt();
  const QString passo = intervalo > 1 ? QStringLiteral("*/%1").arg(intervalo) : QStringLiteral("*");
  const QString minuto = p.value("BYMINUTE", "0");
  const QString hora = p.value("BYHOUR", "0");
  QString cron;
  if (freq == "MINUTELY")
    cron = passo + " * * * *";
  else if (freq == "HOURLY")
    cron = minuto + " " + passo + " * * *";
  else if (freq == "DAILY")
    cron = minuto + " " + hora + " " + passo + " * *";
  else if (freq == "WEEKLY" && !dias(p.value("BYDAY", "MON")).isEmpty())
    cron = minuto + " " + hora + " * * " + dias(p.value("BYDAY", "MON"));
  else if (freq == "MONTHLY")
    cron = minuto + " " + hora + " " + p.value("BYMONTHDAY", "1") + " " + passo + " *";
  if (cron.isEmpty() || intervalo < 1)
    throw EDictionaryError(
        QStringLiteral("Intervalo de repetição do job %1 não suportado: %2").arg(name_, repeatInterval_));
  return cron;
}

QString TJob::getJobCode() const {
  const QString nome = sqlLiteral(name_.trimmed());
  QString comando = getComando();
  if (repeatInterval_.trimmed().isEmpty())
    comando += QStringLiteral("; select cron.unschedule(%1)").arg(nome);
  QString out =
      QStringLiteral("select cron.unschedule(jobid) from cron.job where jobname = %1;\r\n").arg(nome);
  out += QStringLiteral("select cron.schedule(%1, %2, %3);")
             .arg(nome, sqlLiteral(getCronSchedule()), sqlLiteral(comando));
  return out;
}

}  // namespace kelpo::core

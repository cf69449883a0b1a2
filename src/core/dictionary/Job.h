// Scheduler jobs of the dictionary, run by the database's cron scheduler.
#pragma once

#include <QString>
#include <QStringList>

namespace kelpo::core {

class TJob {
 public:
  TJob(const QString& name, const QString& jobType, const QString& startDate, bool status);

  // Stored in upper case; more than 15 characters is refused after storing.
  void setName(const QString& name);
  QString getName() const { return name_; }
  void setJobType(const QString& v) { jobType_ = v; }
  QString getJobType() const { return jobType_; }
  void setStartDate(const QString& v) { startDate_ = v; }
  QString getStartDate() const { return startDate_; }
  void setRepeatInterval(const QString& v) { repeatInterval_ = v; }
  QString getRepeatInterval() const { return repeatInterval_; }
  void setComments(const QString& v) { comments_ = v; }
  QString getComments() const { return comments_; }
  void setPriority(int v) { priority_ = v; }
  int getPriority() const { return priority_; }
  void setStatus(bool v) { status_ = v; }
  bool getStatus() const { return status_; }
  // The action text, its lines joined with no separator.
  QStringList& Action() { return action_; }
  const QStringList& Action() const { return action_; }

  // The command the scheduler runs: a PL/pgSQL block for "PLSQL_BLOCK", a
  // procedure call for "STORED_PROCEDURE".
  QString getComando() const;
  // The schedule in cron form, from the calendar expression; a job without
  // one runs at the next minute and then unschedules itself.
  QString getCronSchedule() const;
  // Drops any job of that name, then schedules this one.
  QString getJobCode() const;

 private:
  QString name_;
  QString jobType_;
  QString startDate_;
  QString repeatInterval_;
  QString comments_;
  int priority_ = 3;
  QStringList action_;
  bool status_;
};

}  // namespace kelpo::core

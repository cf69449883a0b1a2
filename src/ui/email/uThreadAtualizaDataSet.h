// Keeps an in-memory copy of a query fresh: every two seconds the query is
// read again and copied into the data set, which stays on the row it was on
// (or on the same position when that row is gone). Each refresh runs on the
// thread that owns the data sets, between events, so the grids showing them
// never see a half-copied set.
#pragma once

#include <QObject>
#include <QTimer>

namespace kelpo::db {
class DataSet;
class MemDataSet;
class Query;
}  // namespace kelpo::db

namespace kelpo::ui {

class TThreadAtualizaDataSet : public QObject {
 public:
  explicit TThreadAtualizaDataSet(QObject* parent = nullptr);
  void setConsulta(db::Query* consulta) { pConsulta = consulta; }
  void setDataset(db::MemDataSet* dataset) { pDataset = dataset; }
  void start();
  void stop();
  bool isRunning() const { return timer_.isActive(); }
  // One refresh now; failures are left for the next one.
  void atualizar();

 private:
  db::Query* pConsulta = nullptr;
  db::MemDataSet* pDataset = nullptr;
  QTimer timer_;
};

// Copies the query into the data set, keeping the current row by its `id`.
void copiarMantendoLinha(db::Query& consulta, db::MemDataSet& dataset);

}  // namespace kelpo::ui

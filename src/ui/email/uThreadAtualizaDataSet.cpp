#include "ui/email/uThreadAtualizaDataSet.h"

#include "platform/db/Field.h"
#include "platform/db/MemDataSet.h"
#include "platform/db/Query.h"

namespace kelpo::ui {

TThreadAtualizaDataSet::TThreadAtualizaDataSet(QObject* parent) : QObject(parent) {
  timer_.setInterval(2000);
  connect(&timer_, &QTimer::timeout, this, [this] { atualizar(); });
}

void TThreadAtualizaDataSet::start() {
  timer_.start();
}

void TThreadAtualizaDataSet::stop() {
  timer_.stop();
}

void TThreadAtualizaDataSet::atualizar() {
  if (!pConsulta || !pDataset) return;
  try {
    copiarMantendoLinha(*pConsulta, *pDataset);
  } catch (const std::exception&) {
    // the next refresh tries again
  }
}

void copiarMantendoLinha(db::Query& consulta, db::MemDataSet& dataset) {
  const bool tinha = dataset.Active() && !dataset.IsEmpty();
  const int posicao = tinha ? dataset.RecNo() : 0;
  const db::Field* campoId = tinha ? dataset.FindField(QStringLiteral("id")) : nullptr;
  const rtl::Variant id = campoId ? campoId->Value() : rtl::Variant();
  consulta.Close();
  consulta.Open();
  dataset.DisableControls();
  dataset.CopyFrom(consulta);
  const bool mesma = !id.isNull() && dataset.Locate(QStringLiteral("id"), id);
  if (!mesma && posicao > 0 && !dataset.IsEmpty()) dataset.SetRecNo(std::min(posicao, dataset.RecordCount()));
  dataset.EnableControls();
}

}  // namespace kelpo::ui

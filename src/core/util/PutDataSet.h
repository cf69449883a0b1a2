// Copies a dataset's structure and rows into an in-memory dataset.
#pragma once

#include <functional>

namespace kelpo::db {
class DataSet;
class MemDataSet;
}  // namespace kelpo::db

namespace kelpo::core {

// Decides, on the source row, whether it is copied.
using PodeCopiarRegistro = std::function<bool(const db::DataSet& origem)>;
// Runs on the destination row after its values are set, before it is posted.
using AcaoAdicional = std::function<void(db::MemDataSet& destino, const db::DataSet& origem)>;
// Adds field definitions to the destination before it is created.
using AdicionarCampos = std::function<void(db::MemDataSet& destino)>;

// The destination is recreated with the source's fields (and the added
// ones); the source keeps its current row.
void PutDataSet(db::MemDataSet& pDsDestino, db::DataSet& pDsOrigem, PodeCopiarRegistro podeCopiar = {},
                AcaoAdicional onAcaoAdicional = {}, AdicionarCampos adicionarCampos = {});

}  // namespace kelpo::core

// The snapshot of a salary table that the salary-table screen keeps when
// the user asks for it: one history row of the table and copies of its
// bands and promotion rules linked to it. It works on the screen's datasets.
#pragma once

namespace kelpo::db {
class DataSet;
}

namespace kelpo::core {

void Salvar_Historicos(db::DataSet& tabelaSalariosHistoricos, db::DataSet& faixasSalariaisHistoricos,
                       db::DataSet& regrasHorizontaisHistoricos, db::DataSet& regrasVerticaisHistoricos,
                       db::DataSet& tabelaSalario, db::DataSet& faixasSalariais,
                       db::DataSet& regrasHorizontais, db::DataSet& regrasVerticais);

}  // namespace kelpo::core

#include "core/util/forms/FuncoesGrid.h"

#include "platform/db/DataSet.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DataSource.h"
#include "platform/widgets/StringGrid.h"

#include <QLineEdit>

namespace kelpo::core {

namespace {

// The fields of the grid's columns, in column order.
QStringList camposDasColunas(const widgets::DBGrid& grid, const db::DataSet& dataSet) {
  QStringList campos;
  const widgets::DataSetModel& modelo = grid.Model();
  for (int coluna = 0; coluna < modelo.columnCount(); ++coluna) {
    const int indice = modelo.FieldIndex(coluna);
    if (indice >= 0) campos << dataSet.Fields(indice).FieldName();
  }
  return campos;
}

db::DataSet* dataSetDe(const widgets::DBGrid* grid) {
  if (!grid || !grid->dataSource()) return nullptr;
  return grid->dataSource()->DataSet();
}

}  // namespace

TFiltroPesquisa LocalizarTextoGrid(widgets::DBGrid* grid, const QString& texto, const QString& getfiltro) {
  db::DataSet* dataSet = dataSetDe(grid);
  if (!dataSet) return {};
  return aplicarPesquisa(*dataSet, texto, camposDasColunas(*grid, *dataSet), getfiltro,
                         TModoNumericoPesquisa::Igual);
}

TFiltroPesquisa pesquisaGrid(widgets::DBGrid* grid, QLineEdit* Sender,
                             const std::function<QString()>& getFiltro) {
  return LocalizarTextoGrid(grid, Sender ? Sender->text() : QString(), getFiltro ? getFiltro() : QString());
}

int IncluirColuna(widgets::StringGrid* grid, const QString& nomeColuna, int tamanhoColuna) {
  if (grid->ColCount() == 0) grid->SetColCount(1);
  const int coluna = grid->ColCount() - 1;
  if (grid->RowCount() == 0) grid->SetRowCount(1);
  grid->SetCells(coluna, 0, nomeColuna);
  grid->setColumnWidth(coluna, tamanhoColuna);
  grid->SetColCount(coluna + 2);
  return coluna;
}

}  // namespace kelpo::core

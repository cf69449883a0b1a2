// The one entry point through which the system exchanges files through
// user-defined layouts: reads the layout, runs the export or the import,
// and gathers their occurrences, counters and the keys of rows not written.
#pragma once

#include "core/base/Ocorrencias.h"
#include "formula/layouts/RemessaLayout.h"

#include <QStringList>
#include <memory>
#include <vector>

namespace kelpo::db {
class DataSet;
class Query;
}  // namespace kelpo::db

namespace kelpo::formula {

class TProcessarLayouts {
 public:
  TProcessarLayouts(const QString& codigoLayout, const QString& nomeArquivoTxt,
                    db::DataSet* dataSet = nullptr);
  ~TProcessarLayouts();

  QString codigoLayout, nomeArquivoTxt;
  // Import: the data set that receives the rows; after the import, the one
  // the rows went to (a query the import opened is kept in `dataSetProprio`).
  db::DataSet* dataSet = nullptr;
  std::unique_ptr<db::Query> dataSetProprio;

  bool mostrarCriticas = true;
  bool checarCriticas = true;
  bool exibeProgress = true;
  bool usarSqlNaInclusao = false;
  bool formatoExcel = false;

  void SetArrayDataSet(const std::vector<db::DataSet*>& dataSets) { ArrayDataSets = dataSets; }
  void SetArrayTabelas(const QStringList& tabelas) { ArrayTabelas = tabelas; }
  void putCamposChaves(const QStringList& campos) { camposChaves = campos; }
  void setCompetencia(int mes, int ano) {
    fMes = mes;
    fAno = ano;
  }

  bool execute();
  const TArrayOfArrayVariant& getValorCamposIgnorados() const { return fValorCamposIgnorados; }

  QString tipoLayout, tipoCampo, separadorCampos, tabelaLayout;
  int idFiltro = 0;
  bool processarPaiSemFilho = false;
  core::TOcorrencias logErro;
  int totalRegistrosGerados = 0;
  int totalRegistrosRejeitados = 0;

 private:
  std::vector<db::DataSet*> ArrayDataSets;
  QStringList ArrayTabelas, camposChaves;
  int fMes = 0, fAno = 0;
  TArrayOfArrayVariant fValorCamposIgnorados;
};

// A value as the key text of a row not written.
QString textoChave(const rtl::Variant& valor);

}  // namespace kelpo::formula

// Reads a text file through an import layout: for each record in order,
// every line its conditions accept is cut into the record's fields,
// checked, converted and stored as a row of the layout's table, through a
// data set or an insert statement with bound parameters.
#pragma once

#include "core/base/Ocorrencias.h"
#include "formula/language/LayoutEvaluate.h"
#include "formula/layouts/DefinicaoLayout.h"

#include <QStringList>
#include <memory>

namespace kelpo::db {
class Connection;
class DataSet;
class Query;
}  // namespace kelpo::db

namespace kelpo::core {
class TTabela;
}

namespace kelpo::formula {

class TRetornoLayout {
 public:
  // `dataSet` receives the rows; null lets the import open a query over the table.
  TRetornoLayout(db::DataSet* dataSet, const TLayout& layout, const QString& nomeArquivoTxt);
  ~TRetornoLayout();
  TRetornoLayout(const TRetornoLayout&) = delete;
  TRetornoLayout& operator=(const TRetornoLayout&) = delete;

  bool mostrarCriticas = false;
  bool exibeProgress = true;
  bool usarSqlNaInclusao = false;

  // False when the file does not exist or a record pass failed (its rows
  // are rolled back and the error kept among the occurrences).
  bool Execute();
  const core::TOcorrencias& getOcorrencias() const { return fOcorrencias; }
  db::DataSet* getDataSet() const { return fDataSet; }
  // The query the import opened when the caller gave no data set.
  std::unique_ptr<db::Query> tomarDataSetProprio();

  int totalRegistrosGerados = 0;
  int totalRegistrosRejeitados = 0;

 private:
  void processaRegistros(const TLayoutRegistro& registro, TLayoutEvaluate* condicao);
  bool processaLinha(const TLayoutRegistro& registro, const QString& linha);
  bool validaChaveUnica();
  // The referenced table that lacks the value; empty when the value is found.
  QString verificarChaveEstrangeira(const TLayoutCampo& campo, const rtl::Variant& valor);
  int tipoColuna(const QString& campo) const;

  db::DataSet* fDataSet;
  std::unique_ptr<db::Query> proprio_;
  const TLayout& layout_;
  QString nomeArquivoTxt;
  core::TOcorrencias fOcorrencias;
  QStringList arquivoTexto;
  const core::TTabela* tabela_ = nullptr;
  std::unique_ptr<TLayoutEvaluate> formulaValidacao;
  TContextosLayout formulasRegistro;
  int nLinhaRegistro = 0;
  db::Connection* conexao_ = nullptr;
};

}  // namespace kelpo::formula

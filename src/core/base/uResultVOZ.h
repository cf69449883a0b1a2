// Reads the JSON answer of a REST call as a status, as text, as a list of
// name and value pairs, or as in-memory datasets (with the sub-queries that
// nested arrays hold).
#pragma once

#include "core/base/uRestWS.h"

#include <QString>
#include <QStringList>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace kelpo::db {
class MemDataSet;
}

namespace kelpo::core {

struct TJsonPair {
  QString name;
  TJson value;
};

struct TCampoWS {
  QString campo;
  TJson valor;
  QString ValorString;
};
using TCamposWS = std::vector<TCampoWS>;

class TResultVOZ {
 public:
  // The answer is not copied: it must outlive this reader.
  explicit TResultVOZ(const TJson& jsonResult);
  ~TResultVOZ();

  bool getReturn() const;
  std::optional<TJsonPair> getResult() const;
  // Like getResult, with the third pair; for an answer of the "result" pair
  // alone, also lists "name : value" lines of its printed form in `aLista`.
  std::optional<TJsonPair> getResultErro(QStringList& aLista) const;
  QString getStringResult() const;
  QString getStringResult(const QString& campo) const;
  std::vector<TCamposWS> getListResult() const;
  // Text fields named after the pairs of the (first) object; with
  // addRegPadrao an integer "idRestReg" numbers the rows from 1. Arrays
  // inside become sub-query datasets (getSubConsulta). The caller owns it.
  std::unique_ptr<db::MemDataSet> getDataSetResult(const std::optional<TJsonPair>& jsPair, bool addRegPadrao);
  db::MemDataSet* getSubConsulta(const QString& nomeCampo) const;  // null when absent

  // A value as the answer prints it: texts without quotes.
  static QString textoDe(const TJson& valor);

 private:
  void addInfoSubConsulta(const QString& nome, const TJson& linhas, int idRestReg);

  const TJson& fJSONResult;
  std::map<QString, std::unique_ptr<db::MemDataSet>> fSubConsultas;
};

}  // namespace kelpo::core

// The result envelope of every business object and the body of every web-API
// answer: a result value and four lists of named items, rendered as one JSON
// object with fixed keys. dsToJson turns a data set into JSON for lists.
#pragma once

#include "ui/api/ApiTipos.h"

#include <QByteArray>
#include <QMap>
#include <memory>

namespace kelpo::ui::api {

using TResultItems = TBrennItemList<TBrennResultItem>;

enum TRegraCampoDs2Json { rcIgnorar, rcApenas };

// A column filled from a sub-query filtered by the key column of each row.
struct TSubCampo {
  QString fNome;
  QString fCampochave;
  db::DataSet* fConsulta = nullptr;  // open; not owned
  bool fDadosNoCampo = false;        // the member holds only the "_dados" array
  const QString& getCampoChave() const { return fCampochave; }
  db::DataSet* getConsulta() const { return fConsulta; }
};
using TSubCampos = QMap<QString, TSubCampo>;  // keyed by the column's field name, lower case

// "yyyy-mm-dd hh:mm:ss", "yyyy-mm-dd" and "yyyy-mm-dd hh:mm".
QString formatarDataHoraJson(rtl::TDateTime value);
QString formatarDataJson(rtl::TDateTime value);
QString formatarDataHoraMinutoJson(rtl::TDateTime value);

TJson dsToJson(db::DataSet* dataSet, bool asObjeto, const TSubCampos* subCampos = nullptr,
               TRegraCampoDs2Json regra = rcIgnorar, const QString& campos = {}, bool ignorarNulos = false);
// The rendering of a list result ("_cabecalho", "_total", "_dados", ...).
TJson listResultToJson(const TBrennListDBResult& lista);

class TBrennResult {
 public:
  TBrennResult();
  TBrennResult(const TBrennResult&) = delete;
  TBrennResult& operator=(const TBrennResult&) = delete;

  void SetResult(bool value);
  void SetResult(int value);
  void SetResult(const QString& value);
  void SetResult(TJson value);
  void SetResult(std::unique_ptr<db::DataSet> dataSet);       // freed afterwards, also on failure
  void SetResultStream(const QByteArray& bytes);              // a JSON array of byte numbers
  void SetResult(std::unique_ptr<TBrennListDBResult> lista);  // null: no result
  void SetNilResult() { fResult.reset(); }
  void freeResult() { fResult.reset(); }
  const std::optional<TJson>& getResult() const { return fResult; }
  QByteArray toStream() const;  // the bytes of a stream result

  // Each makes the result an object (or keeps an array) before adding.
  void AddResult(const QString& name, TJson value);
  void AddResult(const QString& name, const QString& value);
  void AddResult(const QString& name, const char* value) { AddResult(name, QString::fromUtf8(value)); }
  void AddResult(const QString& name, int value);
  void AddResult(const QString& name, bool value);
  void AddResult(const QString& name, rtl::TDateTime dateTime);  // always the full moment
  void AddResultDate(const QString& name, rtl::TDateTime date);  // null for day 0 and before
  void AddResult(const QString& name, std::unique_ptr<db::DataSet> dataSet);

  void AddHeader(const QString& name, const QString& value);
  void AddHeader(const QString& name, TJson value);
  void AddParam(const QString& name, const QString& value);
  void AddParam(const QString& name, TJson value);
  void AddError(const QString& code, const QString& text, const QString& reference);
  void AddError(TBrennMessage* message, bool owned);
  void AddMessage(const QString& code, const QString& text, const QString& reference);
  void AddMessage(TBrennMessage* message, bool owned);
  void ClearErrors() { fErrors.Clear(); }
  void ClearMessages() { fMessages.Clear(); }
  bool ExistsErrors() const { return fErrors.Count() > 0; }
  bool ExistsMessages() const { return fMessages.Count() > 0; }
  const TResultItems& GetErrors() const { return fErrors; }
  const TResultItems& GetMessages() const { return fMessages; }

  // Members in the order _framework, _params, _erro, _msg, result; the
  // result value and header values move into it.
  TJson toJson();

 private:
  std::optional<TJson> fResult;
  TResultItems fMessages{true};
  TResultItems fErrors{true};
  TResultItems fHeaders{true};
  TResultItems fParams{true};

  TJson& resultadoComposto();
  void adicionar(const QString& name, TJson value);
};

}  // namespace kelpo::ui::api

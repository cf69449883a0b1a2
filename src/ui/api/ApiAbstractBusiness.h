// Base of every business object: named parameters, validation that collects
// coded errors and messages, the work itself, and a result rendered as the
// JSON envelope. Desktop register screens and the web API's controllers both
// drive it.
#pragma once

#include "platform/db/DataSet.h"
#include "ui/api/BrennResult.h"

#include <variant>

namespace kelpo::ui::api {

using TValueParams = TBrennItemList<TBrennValue>;

class TApiAbstractBusiness {
 public:
  // Stands for the whole result among the stored values.
  static constexpr const char* kSetResult = "BRENN_SET_RESULT";

  explicit TApiAbstractBusiness(bool p2Plano = false);
  virtual ~TApiAbstractBusiness();
  TApiAbstractBusiness(const TApiAbstractBusiness&) = delete;
  TApiAbstractBusiness& operator=(const TApiAbstractBusiness&) = delete;

  void setToken(const QString& token) { fToken = token; }
  const QString& getToken() const { return fToken; }
  void set2Plano(bool value) { f2Plano = value; }
  void setProcInfo(const TBrennProcessInfo& info) { fProcInfo = info; }
  const TBrennProcessInfo& getProcInfo() const { return fProcInfo; }
  void setPublic(bool value) { fPublic = value; }
  bool getPublic() const { return fPublic; }
  void SetStatus(bool value) { fResult = value; }
  virtual QString GetName() const;

  // Names are trimmed and lower-cased; a name already present keeps its first value.
  void addParameter(const QString& name, const rtl::Variant& value);
  void addParameter(const QString& name, TBrennValue* value);  // taken over
  void addParameter(const QString& name, std::shared_ptr<TJson> object);
  void loadParameters(const TValueParams& params);
  void clearParameters() { fParameters.Clear(); }
  bool paramExists(const QString& name) const;
  bool paramIsEmpty(const QString& name) const;
  bool paramIsNull(const QString& name) const;
  QString paramAsString(const QString& name) const;
  int paramAsInteger(const QString& name) const;
  rtl::Currency paramAsCurrency(const QString& name) const;
  rtl::TDateTime paramAsDateTime(const QString& name) const;
  bool paramAsBoolean(const QString& name) const;
  const TJson* paramAsJSONObject(const QString& name) const;
  const TJson* paramAsJSONArray(const QString& name) const;

  // An empty reference becomes the business's name. Messages with an empty
  // code or text, or a code already present, are dropped; errors never are.
  void addError(const QString& code, const QString& message, const QString& reference = {});
  void addMessage(const QString& code, const QString& message, const QString& reference = {});
  void clearErrors() { fErrors.Clear(); }
  void clearMessages() { fMessages.Clear(); }
  bool hasErrors() const { return fErrors.Count() > 0; }
  bool hasMessages() const { return fMessages.Count() > 0; }
  const TResultItems& getErrors() const { return fErrors; }
  const TResultItems& getMessages() const { return fMessages; }
  bool getStatus() const { return !hasErrors() && fResult; }

  // Result values, in the order they were stored.
  struct TJsonNull {};
  struct TData {
    rtl::TDateTime valor;
  };
  struct TDataHora {
    rtl::TDateTime valor;
  };
  struct TStream {
    QByteArray bytes;
  };
  using TValor = std::variant<TJsonNull, QString, bool, int64_t, TDataHora, TData, TJson, TStream,
                              std::shared_ptr<db::DataSet>, std::shared_ptr<TBrennListDBResult>>;
  void addValorChave(const QString& chave, TValor objeto);  // replaces what the key held
  void setResult(bool value) { addValorChave(kSetResult, value); }
  void setResult(int value) { addValorChave(kSetResult, int64_t(value)); }
  void setResult(const QString& value) { addValorChave(kSetResult, value); }
  void setResult(TJson value) { addValorChave(kSetResult, std::move(value)); }
  void setResult(std::unique_ptr<db::DataSet> value) {
    addValorChave(kSetResult, std::shared_ptr<db::DataSet>(std::move(value)));
  }
  void setResult(std::unique_ptr<TBrennListDBResult> value) {
    addValorChave(kSetResult, std::shared_ptr<TBrennListDBResult>(std::move(value)));
  }
  void setResultStream(const QByteArray& bytes) { addValorChave(kSetResult, TStream{bytes}); }
  void setResult() { addValorChave(kSetResult, TJsonNull{}); }
  void addResult(const QString& name, const QString& value) { addValorChave(name, value); }
  void addResult(const QString& name, const char* value) { addValorChave(name, QString::fromUtf8(value)); }
  void addResult(const QString& name, rtl::TDateTime value) { addValorChave(name, TDataHora{value}); }
  void addResult(const QString& name, int value) { addValorChave(name, int64_t(value)); }
  void addResult(const QString& name, bool value) { addValorChave(name, value); }
  void addResult(const QString& name, TJson value) { addValorChave(name, std::move(value)); }
  void addResult(const QString& name, std::unique_ptr<db::DataSet> value) {
    addValorChave(name, std::shared_ptr<db::DataSet>(std::move(value)));
  }
  void addResultDate(const QString& name, rtl::TDateTime value) { addValorChave(name, TData{value}); }

  QString AsString(const QString& name = kSetResult) const;
  int AsInteger(const QString& name = kSetResult) const;
  int64_t AsInt64(const QString& name = kSetResult) const;
  TBrennListDBResult* AsListDBResult(const QString& name = kSetResult) const;

  // The envelope, built on the first call from the stored values; errors and
  // messages are copied in on every call. Owned by the business.
  TBrennResult& getReturn();

  // Validation, then the work; a failed validation raises
  // EInvalidRequestException and leaves the errors for getReturn.
  void execute();
  void ExecuteJSONValidation();
  bool isValidated();

 protected:
  virtual void PrepareBusiness() {}
  virtual void ExecMethod() {}
  virtual void BeforeExecMethod() {}
  virtual void AfterExecMethod() {}
  virtual void ExecValidation();
  virtual bool ExecJSONValidation() { return true; }
  virtual bool isUsuarioAutorizado() const;

 private:
  TBrennProcessInfo fProcInfo;
  std::vector<std::pair<QString, TValor>> fValueList;
  std::unique_ptr<TBrennResult> fCurrentResult;
  TResultItems fMessages{true};
  TResultItems fErrors{true};
  bool fResult = false;
  bool f2Plano = false;
  QString fToken;
  TValueParams fParameters{true};
  bool fPublic = false;

  const TValor* valor(const QString& name) const;
  const TBrennVariantValue* variante(const QString& name) const;
  const TBrennJSONValue* json(const QString& name) const;
};

}  // namespace kelpo::ui::api

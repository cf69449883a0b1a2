// Small shared types of the web-API layer: parameter values, the keyed item
// list, named result items, coded messages and the list result of a
// dictionary query that the result envelope renders.
#pragma once

#include "core/base/uRestWS.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Variant.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

class QThread;

namespace kelpo::db {
class DataSet;
}
namespace kelpo::core {
class TCampo;
}

namespace kelpo::ui::api {

using core::TJson;

class TBrennValue {
 public:
  virtual ~TBrennValue() = default;
  virtual bool IsObject() const = 0;
  virtual bool IsEmpty() const = 0;
  virtual QString AsString() const = 0;
};

class TBrennVariantValue : public TBrennValue {
 public:
  explicit TBrennVariantValue(const rtl::Variant& value) : fValue(value) {}
  bool IsObject() const override { return false; }
  bool IsEmpty() const override;  // the text, trimmed, is empty (null included)
  QString AsString() const override;
  rtl::Variant GetValue() const { return fValue; }
  bool IsNull() const { return fValue.isNull(); }

 private:
  rtl::Variant fValue;
};

// Shares the JSON value with whoever handed it over.
class TBrennJSONValue : public TBrennValue {
 public:
  explicit TBrennJSONValue(std::shared_ptr<TJson> value) : fValue(std::move(value)) {}
  bool IsObject() const override { return true; }
  bool IsEmpty() const override { return !fValue; }
  QString AsString() const override;
  const std::shared_ptr<TJson>& GetValue() const { return fValue; }

 private:
  std::shared_ptr<TJson> fValue;
};

// Keyed list in insertion order: keys compare ignoring case, duplicates are
// kept and a look-up finds the first. Frees its objects when it owns them.
template <class T>
class TBrennItemList {
 public:
  explicit TBrennItemList(bool ownsObjects) : fOwnsObjects(ownsObjects) {}
  ~TBrennItemList() { Clear(); }
  TBrennItemList(const TBrennItemList&) = delete;
  TBrennItemList& operator=(const TBrennItemList&) = delete;

  int Count() const { return int(fItens.size()); }
  const QString& Key(int index) const { return fItens[size_t(index)].chave; }
  bool ContainsKey(const QString& key) const { return IndexOf(key) >= 0; }
  bool ContainsKey(const QString& key, int& position) const {
    position = IndexOf(key);
    return position >= 0;
  }
  int IndexOf(const QString& key) const {
    for (size_t i = 0; i < fItens.size(); ++i)
      if (fItens[i].chave.compare(key, Qt::CaseInsensitive) == 0) return int(i);
    return -1;
  }
  T* GetItem(const QString& key) const {
    const int i = IndexOf(key);
    return i < 0 ? nullptr : fItens[size_t(i)].objeto;
  }
  T* GetItem(int position) const {
    return position >= 0 && position < Count() ? fItens[size_t(position)].objeto : nullptr;
  }
  void AddObject(const QString& key, T* object) { fItens.push_back({key, object}); }
  void AddObject(T* object) { AddObject(QString(), object); }
  void Clear() {
    if (fOwnsObjects)
      for (auto& e : fItens) delete e.objeto;
    fItens.clear();
  }
  bool OwnsObjects() const { return fOwnsObjects; }

 private:
  struct Entrada {
    QString chave;
    T* objeto;
  };
  bool fOwnsObjects;
  std::vector<Entrada> fItens;
};

// An error or message (code, text, where it was raised) or an envelope
// header or parameter (name, text or JSON value).
class TBrennResultItem {
 public:
  TBrennResultItem(const QString& name, const QString& value, const QString& reference)
      : fItemName(name), fItemValue(value), fItemReference(reference) {}
  TBrennResultItem(const QString& name, TJson object, const QString& reference)
      : fItemName(name), fItemReference(reference), fItemObject(std::move(object)) {}

  const QString& ItemName() const { return fItemName; }
  const QString& ItemValue() const { return fItemValue; }
  const QString& ItemReference() const { return fItemReference; }
  const std::optional<TJson>& ItemObject() const { return fItemObject; }
  std::optional<TJson>& ItemObject() { return fItemObject; }
  QString GetDescription() const { return fItemName + QStringLiteral(": ") + fItemValue; }

 private:
  QString fItemName;
  QString fItemValue;
  QString fItemReference;
  std::optional<TJson> fItemObject;
};

// A coded message; descendants fix code and text.
class TBrennMessage {
 public:
  virtual ~TBrennMessage() = default;
  const QString& MessageCode() const { return fMessageCode; }
  const QString& MessageText() const { return fMessageText; }
  const QString& ReferenceText() const { return fReferenceText; }

 protected:
  TBrennMessage(const QString& code, const QString& text, const QString& reference)
      : fMessageCode(code), fMessageText(text), fReferenceText(reference) {}

 private:
  QString fMessageCode, fMessageText, fReferenceText;
};

// One column of a list result; the dictionary field is not owned.
class TBrennItemHeader {
 public:
  TBrennItemHeader(const QString& fieldId, const QString& fieldName, const core::TCampo* campo,
                   const QString& titulo)
      : fFieldID(fieldId), fFieldName(fieldName), fCampo(campo), fTitulo(titulo) {}
  const QString& GetFieldID() const { return fFieldID; }
  const QString& GetFieldName() const { return fFieldName; }
  const core::TCampo* GetCampo() const { return fCampo; }
  const QString& GetTitulo() const { return fTitulo; }

 private:
  QString fFieldID, fFieldName;
  const core::TCampo* fCampo;
  QString fTitulo;
};

using THeaderList = TBrennItemList<TBrennItemHeader>;
using TDicionarioList = TBrennItemList<const core::TCampo>;

// The result of a list query. When it owns its objects, it frees the data
// set, the header and the dictionary list.
class TBrennListDBResult {
 public:
  explicit TBrennListDBResult(bool ownsObjects) : fOwnsObjects(ownsObjects) {}
  ~TBrennListDBResult();
  TBrennListDBResult(const TBrennListDBResult&) = delete;
  TBrennListDBResult& operator=(const TBrennListDBResult&) = delete;

  db::DataSet* GetDataset() const { return fDataSet; }
  void SetDataset(db::DataSet* value) { fDataSet = value; }
  THeaderList* GetHeader() const { return fHeader; }
  void SetHeader(THeaderList* value) { fHeader = value; }
  TDicionarioList* GetDicionario() const { return fDicionario; }
  void SetDicionario(TDicionarioList* value) { fDicionario = value; }
  const QStringList& GetFiltros() const { return fFiltros; }
  void SetFiltros(const QStringList& value) { fFiltros = value; }
  const QStringList& GetCondicoes() const { return fCondicoes; }
  void SetCondicoes(const QStringList& value) { fCondicoes = value; }
  const QStringList& GetOrdenacao() const { return fOrdenacao; }
  void SetOrdenacao(const QStringList& value) { fOrdenacao = value; }
  const QStringList& GetAgrupamento() const { return fAgrupamento; }
  void SetAgrupamento(const QStringList& value) { fAgrupamento = value; }
  quint16 GetHistMes() const { return fHistMes; }
  quint16 GetHistAno() const { return fHistAno; }
  const QString& GetHistProcesso() const { return fHistProcesso; }
  void SetModoHistorico(quint16 mes, quint16 ano, const QString& processo) {
    fHistMes = mes;
    fHistAno = ano;
    fHistProcesso = processo;
  }

  // Keys of the header entries whose field id is `realName` (trimmed, any case).
  static QStringList GetFieldNameFromHeader(const QString& realName, const THeaderList* header);
  static bool ExistsFieldOnHeader(const QString& fieldId, const THeaderList* header);

 private:
  bool fOwnsObjects;
  TDicionarioList* fDicionario = nullptr;
  THeaderList* fHeader = nullptr;
  db::DataSet* fDataSet = nullptr;
  QStringList fFiltros, fCondicoes, fOrdenacao, fAgrupamento;
  quint16 fHistMes = 0, fHistAno = 0;
  QString fHistProcesso;
};

// An asynchronous API process; the web API fills it.
struct TBrennProcessInfo {
  int Id = 0;
  QString Api;
  QString Nome;
  quint64 ThreadId = 0;
  rtl::TDateTime DataHoraInicio;
  QString Status;
  int IdUsuario = 0;
  QString LoginUsuario;
  QString Servidor;
  bool Publico = false;
  QThread* Thread = nullptr;
};

}  // namespace kelpo::ui::api

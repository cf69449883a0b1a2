// The record picker of the register screens: a code typed into a register
// is looked up in the list form of the register it refers to without
// showing it, or the list opens in query mode for the user to pick a
// record; the record's fields are copied into named values. The list form
// is created on first need, once, and refused forms answer false without
// showing anything.
#pragma once

#include "core/util/ListValues.h"
#include "platform/rtl/TypeCodes.h"
#include "platform/rtl/Variant.h"
#include "platform/widgets/Form.h"
#include "ui/forms/FrmModeloDados.h"

#include <QStringList>
#include <memory>
#include <type_traits>
#include <vector>

namespace kelpo::ui {

struct TParametroLocalizacao {
  QString nome;  // the field located
  rtl::TFieldType tipo = rtl::TFieldType::ftString;
  rtl::Variant valor;
};

struct TLocalizacao {
  bool preenchido = false;  // any locate value is filled
  bool encontrado = false;
};

// Locates the values in the fields of their names (all at once, exact
// match); the cursor moves to the record found.
TLocalizacao localizarRegistro(db::DataSet* dataSet, const std::vector<TParametroLocalizacao>& parametros);
// Null, zero numbers and the empty text; dates and booleans never are.
bool valorLocalizacaoVazio(const rtl::Variant& valor);
// OK, Yes, All, Yes to all and Continue.
bool resultadoPositivo(widgets::TModalResult resultado);

template <class T>
class TListaGenerica {
  static_assert(std::is_base_of_v<TFormModeloConsultavel, T>, "the list form must be searchable");

 public:
  explicit TListaGenerica(bool createForm = false) {
    if (createForm) CanCreateObject();
  }
  TListaGenerica(const TListaGenerica&) = delete;
  TListaGenerica& operator=(const TListaGenerica&) = delete;

  void AddListFields(const QStringList& campos) {
    fListFields.clear();
    for (const QString& c : campos) AddListField(c);
  }
  void AddListField(const QString& campo) {
    if (!campo.trimmed().isEmpty()) fListFields << campo;
  }
  void AddLocateValue(const QString& campo, rtl::TFieldType tipo, const rtl::Variant& valor) {
    TParametroLocalizacao* p = parametro(campo);
    if (!p) p = &fLocateParams.emplace_back();
    *p = {campo, tipo, valor};
  }
  void SetLocateValue(const QString& campo, const rtl::Variant& valor) {
    if (TParametroLocalizacao* p = parametro(campo)) p->valor = valor;
  }
  void SetFilter(const QString& expression) {
    if (fFormulario && fFormulario->dataSet()) fFormulario->setFiltro(expression);
  }
  bool Filtered() const {
    return fFormulario && fFormulario->dataSet() && fFormulario->dataSet()->Filtered();
  }

  // Creates the list form when needed; false when the user may not use it.
  bool CanCreateObject() {
    if (!fFormulario) {
      fFormulario = widgets::Form::create<T>(nullptr);
      if (!fFormulario->IsRefused()) fFormulario->setConsulta(true);
      fListValues = std::make_unique<core::TListValues>(
          QString::fromLatin1(fFormulario->metaObject()->className()).section(QStringLiteral("::"), -1));
    }
    return !fFormulario->IsRefused();
  }

  bool LoadByClick() {
    if (!CanCreateObject()) return false;
    localizarRegistro(getDataSet(), fLocateParams);
    if (!resultadoPositivo(fFormulario->ShowModal())) return false;
    if (db::DataSet* ds = getDataSet()) fListValues->LoadFromDataSet(*ds);
    return true;
  }

  bool LoadByLocate(bool canShowScreen = true) {
    if (!CanCreateObject()) return false;
    const TLocalizacao r = localizarRegistro(getDataSet(), fLocateParams);
    if (!r.preenchido) return false;
    if (r.encontrado) {
      fListValues->LoadFromDataSet(*getDataSet(), fListFields);
      return true;
    }
    return canShowScreen && LoadByClick();
  }

  // Exist once the list form does.
  core::TListValues& ListValues() const { return *fListValues; }
  T* GetFormLista() const { return fFormulario.get(); }
  db::DataSet* getDataSet() const { return fFormulario ? fFormulario->dataSet() : nullptr; }
  const QStringList& listFields() const { return fListFields; }

 private:
  TParametroLocalizacao* parametro(const QString& campo) {
    for (TParametroLocalizacao& p : fLocateParams)
      if (p.nome == campo) return &p;
    return nullptr;
  }

  std::unique_ptr<T> fFormulario;
  std::unique_ptr<core::TListValues> fListValues;
  QStringList fListFields;
  std::vector<TParametroLocalizacao> fLocateParams;
};

}  // namespace kelpo::ui

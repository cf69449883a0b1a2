// The bridge from a register screen to a validation business object: the
// screen's record becomes the JSON record "_form", the business object runs,
// and what it found is shown in the occurrence dialog.
#pragma once

#include "ui/api/ApiAbstractBusiness.h"

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>

namespace kelpo::db {
class DataSet;
}

namespace kelpo::ui {

using TApiAbstractBusinessClass = std::function<std::unique_ptr<api::TApiAbstractBusiness>()>;
using EOnSetSubCadastro = std::function<void(nlohmann::ordered_json& pForm)>;
using EOnAddBusinessParam = std::function<void(api::TApiAbstractBusiness& pBusiness)>;
using EOnAfterExecMethod = std::function<void(bool pResult, api::TApiAbstractBusiness& pBusiness)>;

template <class T>
TApiAbstractBusinessClass classeBusiness() {
  return [] { return std::make_unique<T>(); };
}

class TApiBusinessCommons {
 public:
  // True when nothing blocks saving: nothing was found, or the user chose to
  // continue past warnings. Errors, and any failure of the validation (shown
  // as "500: Erro interno - ..."), answer false.
  static bool Validate(const TApiAbstractBusinessClass& pBusinessClass, const db::DataSet* pDataSet,
                       const EOnSetSubCadastro& pOnSetSubCadastro = {},
                       const EOnAddBusinessParam& pOnAddBusinessParam = {},
                       const EOnAfterExecMethod& pOnAfterExecMethod = {});
  // The record of a dataset: its state as "tipoValidacao" ("0" inserting,
  // "1" editing, nothing otherwise), "apivalidacao" ("2" with an active
  // eSocial layout, else "0"), then each field under its trimmed lower-case
  // name (the first of a name wins): null as null, dates as
  // "yyyy-mm-dd hh:nn:ss,zzz", anything else as text.
  static nlohmann::ordered_json registroDoDataSet(const db::DataSet& pDataSet);
};

}  // namespace kelpo::ui

#include "ui/validation/uApiCommonsBusiness.h"

#include "core/base/Contexto.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "platform/rtl/DateFormat.h"
#include "ui/esocial/FuncoesESocial.h"

#include <exception>

namespace kelpo::ui {

namespace {

using Json = nlohmann::ordered_json;

std::string utf8(const QString& s) {
  return s.toStdString();
}

// The result's errors and messages as "code: text"; with neither, the
// failure (when there was one) as an internal error.
bool mostrarResultado(api::TApiAbstractBusiness& business, const QString* falha) {
  core::TListaOcorrencias erros, advertencias;
  const api::TResultItems& e = business.getErrors();
  for (int i = 0; i < e.Count(); ++i) erros.append({e.GetItem(i)->GetDescription(), {}});
  const api::TResultItems& m = business.getMessages();
  for (int i = 0; i < m.Count(); ++i) advertencias.append({m.GetItem(i)->GetDescription(), {}});
  if (erros.isEmpty() && advertencias.isEmpty() && falha)
    erros.append(
        {QStringLiteral("%1: %2 - %3").arg(500).arg(QStringLiteral("Erro interno"), falha->trimmed()), {}});
  // Errors never let the caller go on, whatever the dialog answered.
  return core::mostrarOcorrencias(&erros, &advertencias, nullptr) && erros.isEmpty();
}

}  // namespace

Json TApiBusinessCommons::registroDoDataSet(const db::DataSet& pDataSet) {
  Json form = Json::object();
  if (pDataSet.State() == db::dsInsert) form["tipoValidacao"] = "0";
  if (pDataSet.State() == db::dsEdit) form["tipoValidacao"] = "1";
  form["apivalidacao"] = esocial::iseSocialAtivo() ? "2" : "0";
  for (int i = 0; i < pDataSet.FieldCount(); ++i) {
    const db::Field& f = pDataSet.Fields(i);
    const std::string chave = utf8(f.FieldName().trimmed().toLower());
    if (form.contains(chave)) continue;
    if (f.IsNull())
      form[chave] = nullptr;
    else if (f.DataType() == rtl::Variant::Type::DateTime)
      form[chave] = utf8(rtl::FormatDateTime(u"yyyy-mm-dd hh:nn:ss,zzz", f.AsDateTime()));
    else
      form[chave] = utf8(f.AsString());
  }
  return form;
}

bool TApiBusinessCommons::Validate(const TApiAbstractBusinessClass& pBusinessClass,
                                   const db::DataSet* pDataSet, const EOnSetSubCadastro& pOnSetSubCadastro,
                                   const EOnAddBusinessParam& pOnAddBusinessParam,
                                   const EOnAfterExecMethod& pOnAfterExecMethod) {
  const std::unique_ptr<api::TApiAbstractBusiness> business = pBusinessClass();
  auto form = std::make_shared<Json>(pDataSet ? registroDoDataSet(*pDataSet) : Json::object());
  business->clearParameters();
  bool resposta = false;
  try {
    if (pOnSetSubCadastro) pOnSetSubCadastro(*form);
    business->addParameter(QStringLiteral("_form"), form);
    if (pOnAddBusinessParam) pOnAddBusinessParam(*business);
    business->execute();
    resposta = mostrarResultado(*business, nullptr);
  } catch (const std::exception& e) {
    const QString falha = QString::fromUtf8(e.what());
    resposta = mostrarResultado(*business, &falha);
  }
  if (pOnAfterExecMethod) pOnAfterExecMethod(resposta, *business);
  return resposta;
}

}  // namespace kelpo::ui

#include "ui/api/ApiAbstractBusiness.h"

#include "core/base/uBrennExceptions.h"
#include "platform/rtl/StrConvert.h"
#include "ui/api/ApiCommons.h"
#include "ui/api/ApiSessao.h"

#include <cxxabi.h>
#include <cstdlib>
#include <typeinfo>

namespace kelpo::ui::api {

namespace {

QString chaveParametro(const QString& name) {
  return name.trimmed().toLower();
}

template <class... F>
struct Visitante : F... {
  using F::operator()...;
};
// Spelled out for compilers without deduction for aggregates.
template <class... F>
Visitante(F...) -> Visitante<F...>;

}  // namespace

TApiAbstractBusiness::TApiAbstractBusiness(bool p2Plano) : f2Plano(p2Plano) {}

TApiAbstractBusiness::~TApiAbstractBusiness() = default;

QString TApiAbstractBusiness::GetName() const {
  const char* bruto = typeid(*this).name();
  int status = 0;
  char* nome = abi::__cxa_demangle(bruto, nullptr, nullptr, &status);
  QString texto = QString::fromLatin1(status == 0 && nome ? nome : bruto);
  std::free(nome);
  return texto.section(QStringLiteral("::"), -1);
}

void TApiAbstractBusiness::addParameter(const QString& name, TBrennValue* value) {
  std::unique_ptr<TBrennValue> dono(value);
  const QString chave = chaveParametro(name);
  if (fParameters.ContainsKey(chave)) return;
  fParameters.AddObject(chave, dono.release());
}

void TApiAbstractBusiness::addParameter(const QString& name, const rtl::Variant& value) {
  addParameter(name, new TBrennVariantValue(value));
}

void TApiAbstractBusiness::addParameter(const QString& name, std::shared_ptr<TJson> object) {
  addParameter(name, new TBrennJSONValue(std::move(object)));
}

void TApiAbstractBusiness::loadParameters(const TValueParams& params) {
  for (int i = 0; i < params.Count(); ++i) {
    const TBrennValue* v = params.GetItem(i);
    if (const auto* j = dynamic_cast<const TBrennJSONValue*>(v))
      addParameter(params.Key(i), j->GetValue());
    else if (const auto* var = dynamic_cast<const TBrennVariantValue*>(v))
      addParameter(params.Key(i), var->GetValue());
  }
}

bool TApiAbstractBusiness::paramExists(const QString& name) const {
  return fParameters.ContainsKey(chaveParametro(name));
}

bool TApiAbstractBusiness::paramIsEmpty(const QString& name) const {
  const TBrennValue* v = fParameters.GetItem(chaveParametro(name));
  return !v || v->IsEmpty();
}

bool TApiAbstractBusiness::paramIsNull(const QString& name) const {
  const TBrennValue* v = fParameters.GetItem(chaveParametro(name));
  if (!v) return true;
  const auto* var = dynamic_cast<const TBrennVariantValue*>(v);
  return var && var->IsNull();
}

const TBrennVariantValue* TApiAbstractBusiness::variante(const QString& name) const {
  return dynamic_cast<const TBrennVariantValue*>(fParameters.GetItem(chaveParametro(name)));
}

const TBrennJSONValue* TApiAbstractBusiness::json(const QString& name) const {
  return dynamic_cast<const TBrennJSONValue*>(fParameters.GetItem(chaveParametro(name)));
}

QString TApiAbstractBusiness::paramAsString(const QString& name) const {
  if (paramIsEmpty(name)) return {};
  const TBrennVariantValue* v = variante(name);
  return v ? v->AsString() : QString();
}

int TApiAbstractBusiness::paramAsInteger(const QString& name) const {
  if (paramIsEmpty(name)) return 0;
  bool ok = false;
  const int n = paramAsString(name).trimmed().toInt(&ok);
  return ok ? n : 0;
}

rtl::Currency TApiAbstractBusiness::paramAsCurrency(const QString& name) const {
  const TBrennVariantValue* v = variante(name);
  if (paramIsEmpty(name) || !v) return 0;
  QString texto = v->AsString().trimmed();
  const int ponto = texto.indexOf(u'.');
  if (ponto >= 0) texto[ponto] = u',';
  try {
    return rtl::StrToCurr(texto);
  } catch (const std::exception&) {
    return 0;
  }
}

rtl::TDateTime TApiAbstractBusiness::paramAsDateTime(const QString& name) const {
  if (paramIsEmpty(name)) return {};
  if (const TBrennVariantValue* v = variante(name); v && v->GetValue().type() == rtl::Variant::Type::DateTime)
    return v->GetValue().toDateTime();
  rtl::TDateTime data;
  return TApiCommonsUtils::TryStrDateToDateTime(paramAsString(name), data) ? data : rtl::TDateTime();
}

bool TApiAbstractBusiness::paramAsBoolean(const QString& name) const {
  if (paramIsEmpty(name)) return false;
  const QString t = paramAsString(name).trimmed().toLower();
  return t == u"true" || t == u"1" || t == u"s" || t == u"sim";
}

const TJson* TApiAbstractBusiness::paramAsJSONObject(const QString& name) const {
  const TBrennJSONValue* j = json(name);
  return j && j->GetValue() && j->GetValue()->is_object() ? j->GetValue().get() : nullptr;
}

const TJson* TApiAbstractBusiness::paramAsJSONArray(const QString& name) const {
  const TBrennJSONValue* j = json(name);
  return j && j->GetValue() && j->GetValue()->is_array() ? j->GetValue().get() : nullptr;
}

void TApiAbstractBusiness::addError(const QString& code, const QString& message, const QString& reference) {
  const QString ref = reference.trimmed().isEmpty() ? GetName() : reference;
  fErrors.AddObject(code, new TBrennResultItem(code, message, ref));
}

void TApiAbstractBusiness::addMessage(const QString& code, const QString& message, const QString& reference) {
  if (code.trimmed().isEmpty() || message.trimmed().isEmpty()) return;
  const QString c = code.trimmed().toUpper();
  for (int i = 0; i < fMessages.Count(); ++i)
    if (fMessages.GetItem(i)->ItemName().trimmed().toUpper() == c) return;
  const QString ref = reference.trimmed().isEmpty() ? GetName() : reference;
  fMessages.AddObject(code, new TBrennResultItem(code, message, ref));
}

void TApiAbstractBusiness::addValorChave(const QString& chave, TValor objeto) {
  for (auto& [k, v] : fValueList)
    if (k.compare(chave, Qt::CaseInsensitive) == 0) {
      v = std::move(objeto);
      return;
    }
  fValueList.emplace_back(chave, std::move(objeto));
}

const TApiAbstractBusiness::TValor* TApiAbstractBusiness::valor(const QString& name) const {
  for (const auto& [k, v] : fValueList)
    if (k.compare(name, Qt::CaseInsensitive) == 0) return &v;
  return nullptr;
}

QString TApiAbstractBusiness::AsString(const QString& name) const {
  const TValor* v = valor(name);
  const QString* t = v ? std::get_if<QString>(v) : nullptr;
  return t ? *t : QString();
}

int64_t TApiAbstractBusiness::AsInt64(const QString& name) const {
  const TValor* v = valor(name);
  const int64_t* n = v ? std::get_if<int64_t>(v) : nullptr;
  return n ? *n : 0;
}

int TApiAbstractBusiness::AsInteger(const QString& name) const {
  return int(AsInt64(name));
}

TBrennListDBResult* TApiAbstractBusiness::AsListDBResult(const QString& name) const {
  const TValor* v = valor(name);
  const auto* l = v ? std::get_if<std::shared_ptr<TBrennListDBResult>>(v) : nullptr;
  return l ? l->get() : nullptr;
}

TBrennResult& TApiAbstractBusiness::getReturn() {
  if (!fCurrentResult) {
    fCurrentResult = std::make_unique<TBrennResult>();
    TBrennResult& r = *fCurrentResult;
    for (const auto& item : fValueList) {
      // Named, not bound: lambdas below capture the key.
      const QString& chave = item.first;
      const auto& valor = item.second;
      const bool todo = chave == QLatin1String(kSetResult);
      std::visit(Visitante{
                     [&](const TJsonNull&) {
                       todo ? r.SetResult(TJson(nullptr)) : r.AddResult(chave, TJson(nullptr));
                     },
                     [&](const QString& t) { todo ? r.SetResult(t) : r.AddResult(chave, t); },
                     [&](bool b) { todo ? r.SetResult(b) : r.AddResult(chave, b); },
                     [&](int64_t n) { todo ? r.SetResult(TJson(n)) : r.AddResult(chave, TJson(n)); },
                     [&](const TDataHora& d) { r.AddResult(chave, d.valor); },
                     [&](const TData& d) { r.AddResultDate(chave, d.valor); },
                     [&](const TJson& j) { todo ? r.SetResult(j) : r.AddResult(chave, j); },
                     [&](const TStream& s) { r.SetResultStream(s.bytes); },
                     [&](const std::shared_ptr<db::DataSet>& ds) {
                       TJson j = dsToJson(ds.get(), false);
                       todo ? r.SetResult(std::move(j)) : r.AddResult(chave, std::move(j));
                     },
                     [&](const std::shared_ptr<TBrennListDBResult>& l) {
                       if (l)
                         r.SetResult(listResultToJson(*l));
                       else
                         r.SetNilResult();
                     },
                 },
                 valor);
    }
    if (fValueList.empty()) r.SetResult(getStatus());
  }
  TBrennResult& r = *fCurrentResult;
  r.ClearErrors();
  r.ClearMessages();
  for (int i = 0; i < fErrors.Count(); ++i) {
    const TBrennResultItem& e = *fErrors.GetItem(i);
    r.AddError(e.ItemName(), e.ItemValue(), e.ItemReference());
  }
  for (int i = 0; i < fMessages.Count(); ++i) {
    const TBrennResultItem& m = *fMessages.GetItem(i);
    r.AddMessage(m.ItemName(), m.ItemValue(), m.ItemReference());
  }
  return r;
}

void TApiAbstractBusiness::ExecValidation() {
  if (!isUsuarioAutorizado())
    addError(QStringLiteral("A01"), QStringLiteral("Token de acesso não autorizado"));
}

bool TApiAbstractBusiness::isUsuarioAutorizado() const {
  const QString login = TApiCommonsSessao::getUsuarioLogin().toLower();
  return login != u"integra_revidov" && login != u"integra_vazez";
}

static const char* const kNaoValidados = "Os parâmetros informados não foram devidamente validados";

void TApiAbstractBusiness::execute() {
  try {
    clearErrors();
    clearMessages();
    PrepareBusiness();
    ExecValidation();
    if (hasErrors()) throw core::EInvalidRequestException(QString::fromUtf8(kNaoValidados));
    BeforeExecMethod();
    ExecMethod();
    SetStatus(true);
    AfterExecMethod();
  } catch (...) {
    SetStatus(false);
    throw;
  }
}

void TApiAbstractBusiness::ExecuteJSONValidation() {
  try {
    clearErrors();
    clearMessages();
    PrepareBusiness();
    if (!ExecJSONValidation()) throw core::EInvalidRequestException(QString::fromUtf8(kNaoValidados));
    SetStatus(true);
  } catch (...) {
    SetStatus(false);
    if (!f2Plano) throw;
  }
}

bool TApiAbstractBusiness::isValidated() {
  clearErrors();
  clearMessages();
  ExecValidation();
  return getStatus();
}

}  // namespace kelpo::ui::api

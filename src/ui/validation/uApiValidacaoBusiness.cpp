#include "ui/validation/uApiValidacaoBusiness.h"

#include "platform/rtl/StrConvert.h"
#include "ui/validation/UCriticasAfastamentoTemporario.h"
#include "ui/validation/uCriticasBeneficiarios.h"
#include "ui/validation/uCriticasColaborador.h"
#include "ui/validation/uCriticasContratoTrabalho.h"
#include "ui/validation/uCriticasEstagiario.h"
#include "ui/validation/uCriticasEstatutario.h"
#include "ui/validation/uCriticasExclusaoS3000.h"
#include "ui/validation/uCriticasFuncionario.h"
#include "ui/validation/uCriticasSocioDiretor.h"

namespace kelpo::ui {

namespace {

using Json = nlohmann::ordered_json;

const QString kPessoas = QStringLiteral("pessoas");

QString textoDe(const Json& v) {
  if (v.is_string()) return QString::fromStdString(v.get<std::string>());
  if (v.is_null()) return {};
  return QString::fromStdString(v.dump());
}

template <class T>
std::unique_ptr<TCriticasGeral> pessoaPorTipo(const QString& rotina, const Json& form) {
  auto v = std::make_unique<T>(rotina, kPessoas, form);
  v->SetTipoValidacao(tipoValidacaoDoRegistro(form));
  return v;
}

}  // namespace

TValidacaoTipo tipoValidacaoDoRegistro(const Json& form) {
  const Json* valor = nullptr;
  for (auto it = form.begin(); it != form.end(); ++it)
    if (QString::fromStdString(it.key()).toUpper() == u"APIVALIDACAO") valor = &it.value();
  if (!valor) return vtTodos;
  switch (rtl::StrToInt(textoDe(*valor).trimmed())) {
    case 0:
      return vtCadastro;
    case 1:
      return vtESocial;
    default:
      return vtTodos;
  }
}

const Json& TApiValidacaoBusiness::formulario() const {
  static const Json vazio = Json::object();
  const Json* form = paramAsJSONObject(QStringLiteral("_form"));
  return form ? *form : vazio;
}

void TApiValidacaoBusiness::ExecValidation() {
  TApiAbstractBusiness::ExecValidation();
  const std::unique_ptr<TCriticasGeral> validador = criarValidador(formulario());
  if (validador->Validate()) return;
  validador->LoadCriticas([this](const QString& codigo, const QString& texto,
                                 const QString& referencia) { addError(codigo, texto, referencia); },
                          [this](const QString& codigo, const QString& texto, const QString& referencia) {
                            addMessage(codigo, texto, referencia);
                          });
}

std::unique_ptr<TCriticasGeral> TApiValidarESocialEstagiarioBusiness::criarValidador(const Json& form) {
  return pessoaPorTipo<TCriticasEstagiario>(QStringLiteral("FormEstagiario"), form);
}

std::unique_ptr<TCriticasGeral> TApiValidarESocialFuncionarioBusiness::criarValidador(const Json& form) {
  auto v = std::make_unique<TCriticasFuncionario>(QStringLiteral("FormFuncionario"), kPessoas, form);
  v->SetEfetivacao(fEfetivacaoCandidato);
  v->SetTipoValidacao(tipoValidacaoDoRegistro(form));
  return v;
}

std::unique_ptr<TCriticasGeral> TApiValidarESocialEstatutarioBusiness::criarValidador(const Json& form) {
  return pessoaPorTipo<TCriticasEstatutario>(QStringLiteral("FormEstatutario"), form);
}

std::unique_ptr<TCriticasGeral> TApiValidarESocialSocioDiretorBusiness::criarValidador(const Json& form) {
  return pessoaPorTipo<TCriticasSocioDiretor>(QStringLiteral("FormSocioDiretor"), form);
}

std::unique_ptr<TCriticasGeral> TApiValidarESocialAutonomoBusiness::criarValidador(const Json& form) {
  return pessoaPorTipo<TCriticasAutonomo>(QStringLiteral("FormAutonomo"), form);
}

std::unique_ptr<TCriticasGeral> TApiValidarESocialPensionistaBusiness::criarValidador(const Json& form) {
  return pessoaPorTipo<TCriticasPensionista>(QStringLiteral("FormPensionista"), form);
}

std::unique_ptr<TCriticasGeral> TApiValidarESocialServidorAposentadoBusiness::criarValidador(
    const Json& form) {
  return pessoaPorTipo<TCriticasServidorAposentado>(QStringLiteral("FormServidorAposentado"), form);
}

std::unique_ptr<TCriticasGeral> TApiValidarESocialColaboradorBusiness::criarValidador(const Json& form) {
  auto v = std::make_unique<TCriticasColaborador>(QStringLiteral("FormColaboradores"), kPessoas, form);
  v->SetTipoValidacao(vtCadastro);
  return v;
}

std::unique_ptr<TCriticasGeral> TApiValidarESocialAfastamentoTemporario::criarValidador(const Json& form) {
  auto v = std::make_unique<TCriticasAfastamentoTemporario>(QStringLiteral("FormAfastamentosColaborador"),
                                                            QStringLiteral("pessoas_movimentacoes"), form);
  v->SetTipoValidacao(vtTodos);
  return v;
}

std::unique_ptr<TCriticasGeral> TApiValidarEsocialExclusaoS3000::criarValidador(const Json& form) {
  return std::make_unique<TCriticasExclusaoS3000>(paramAsString(QStringLiteral("rotina")),
                                                  paramAsString(QStringLiteral("tabela")), form);
}

void TApieSocialValidarContratoTrabalho::PrepareBusiness() {
  const Json* form = paramAsJSONObject(QStringLiteral("_form"));
  fDataForm = form ? *form : Json::object();
}

void TApieSocialValidarContratoTrabalho::ExecValidation() {
  TCriticasContratoTrabalho v(QStringLiteral("FormContratoTrabalhoManutencao"),
                              QStringLiteral("pessoas_contratos_trabalho"), fDataForm);
  v.SetTipoValidacao(vtTodos);
  fValido = v.Validate();
  SetStatus(fValido);
  if (v.HasOcorrencias())
    v.LoadCriticas([this](const QString& codigo, const QString& texto,
                          const QString& referencia) { addError(codigo, texto, referencia); },
                   [this](const QString& codigo, const QString& texto, const QString& referencia) {
                     addMessage(codigo, texto, referencia);
                   });
}

void TApieSocialValidarContratoTrabalho::ExecMethod() {
  setResult(fValido);
}

}  // namespace kelpo::ui
